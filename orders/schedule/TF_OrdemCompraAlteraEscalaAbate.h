#pragma once
// TF_OrdemCompraAlteraEscalaAbate ("Altera Escala de Abate"): the slaughter schedule of one
// day and production line, opened from the lot page on the day of the order's current lot.
// "&Novo" adds a lot for the order at the end of the day, "&Exclui" deletes a lot that holds
// no pens, weighings or price lines, and the side buttons move a lot one place earlier or
// later. Every change is written at once; an exported day, or a closed schedule that has
// weighings, refuses them.
#include "frame/bases/EntryGrid5.h"

#include <QDateTime>
#include <memory>

namespace Ui {
class TCF_AlteraEscalaAbate;
}

namespace korva::ui {
class DateEdit;
class ComboBox;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraAlteraEscalaAbate : public frame::TF_EntryGrid5 {
    Q_OBJECT
  public:
    struct DadosOrdem {
        qint64 idOrdem = 0;
        qint64 codigoEmpresa = 0;
        qint64 idLinhaProducao = 0;
        QDate dataAbate;    // the detail's current lot's date, else the order's
        qint64 idLote = 0;  // the detail's current lot: the schedule opens on it
        QString pecuarista;
    };

    explicit TF_OrdemCompraAlteraEscalaAbate(QWidget* owner = nullptr);
    ~TF_OrdemCompraAlteraEscalaAbate() override;

    DadosOrdem Ordem;

    ui::ComboBox* cbLinhaProducao;
    ui::DateEdit* edtDataAbate;
    ui::SpeedButton *SpeedButton3, *SpeedButton1;  // advance, delay
    ui::CxGrid* DBGrid1;
    ui::CxGridTableView* DBGrid1DBTableView1;

    // The line and company the window shows.
    qint64 LinhaProducao() const { return m_linha; }
    qint64 Empresa() const { return m_empresa; }
    bool Exportado() const { return m_exportado; }

    void B_LocalizaClick() override;
    void B_ExcluiClick() override;
    void B_NovoClick();
    void SpeedButton3Click();
    void SpeedButton1Click();
    void AtivaBotoes();
    void Reposiciona_Registro(qint64 idLote);

  protected:
    void FormShow() override;

  private:
    void MainTableAfterInsert();
    void move(const char* procedimento);
    void leTravaExportacao();
    void abreTotais();
    QVariant dia() const;
    std::unique_ptr<Ui::TCF_AlteraEscalaAbate> m_ui;
    qint64 m_linha = 0, m_empresa = 0;
    bool m_exportado = false;
    int m_fechamentoEscala = 0;
};

}  // namespace korva::orders
