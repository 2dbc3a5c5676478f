#pragma once
// TF_PesquisaGlobal5Report: the multi-select lookup. The caller fills parametrosPesquisa and
// calls Open; the rows can be narrowed by the word search and by an active/inactive flag, and
// with multiple selection the user ticks the rows to return (the statement's first column,
// "SEL", is the check column; it changes in memory only).
#include "frame/lookups/PesquisaBase.h"
#include "ui_PesquisaGlobal5Report.h"
#include "platform/ui/grid/CxGrid.h"

#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace korva::frame {

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;  // the active-flag column
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

class TF_PesquisaGlobal5Report : public PesquisaColunas, public Ui::TF_PesquisaGlobal5Report {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobal5Report(QWidget* owner = nullptr);

    // With multiple selection: every column of the one row when the result has one row, else
    // column ResultField (counted from 0, so 1 is the first after "SEL") of every ticked row;
    // without: every column of the current row. Nothing (nullopt) when the user cancels or the
    // lookup fails (the failure goes to the application's error handler). The parameters
    // return to their defaults afterwards.
    std::optional<QStringList> Open();

    TParametrosPesquisa parametrosPesquisa;

    ui::CxGridTableView* cxGrid1DBTableView1;
    ui::GridColumn* grdColunSelecionado;
    std::array<ui::GridColumn*, 9> grdColunas;  // the nine data columns
    ui::GridColumn* grdAtivo;
    db::UpdateSQL UpdateSQL1;

    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void cxGrid1DBTableView1CellDblClick();
    void cxGrid1DBTableView1CustomDrawCell(ui::CellDrawInfo& info);

  protected:
    void FormShow() override;
    void Pesquisa() override { B_LocalizaClick(); }
    ui::Control* grade() const override { return cxGrid1; }

  private:
    enum class Marca { Todos, Nenhum, Inverte };
    void PreparaConsulta();
    void InicializaParametros();
    void marca(Marca m);
    bool ativoVisivel() const { return pnlAtivo->Visible(); }
    QString m_campoAtivo;  // the field of the active flag, when the query has it
    std::optional<ColunaConsulta> m_colunaAtivo;
    bool m_carregando = false;
};

inline TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

}  // namespace korva::frame
