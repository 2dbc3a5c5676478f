#pragma once
// The "Modalidade Pagamento" tab of the title detail window: the title's payment-modality
// records (Q_Titulo_Modalidade), the portfolio value still to assign, the defaults of a new
// record and the checks every record passes before it is stored. The records themselves are
// entered in the payment-modality window, which edits this tab's query; until that window is
// installed "Ad&iciona" and "&Modifica" stay disabled, while "Excl&ui" deletes the current
// record in a transaction of its own.
#include "payables/detail/FrameTitulo.h"
#include "payables/satellites/ModalidadeRegras.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TCF_TituloModalidade;
}
namespace korva::ui {
class DBGrid;
class Label;
class MenuItem;
class PopupMenu;
class SpeedButton;
}  // namespace korva::ui

namespace korva::payables {

// What the record checks use of the payment-modality window; the window installs it.
class JanelaModalidade {
  public:
    virtual ~JanelaModalidade() = default;
    // Copies the slip field grid into the record being edited (every row with true).
    virtual void SetaValorCampoBoleto(bool todosCampos) = 0;
    virtual QString leiaute_pagfor() const = 0;
    // Puts the focus in the field a refused record names.
    virtual void Foca(FocoModalidade foco) = 0;
    virtual void NovoRegistro(db::Query& q) = 0;
    virtual void AlteraRegistro(db::Query& q) = 0;
};

// The modality window belongs to a higher room: the modalities module installs how one is
// made when it starts, and each tab makes its own, owned by the tab. Without one installed the
// tab's "Ad&iciona" and "&Modifica" stay disabled.
using CriaJanelaModalidade = std::function<JanelaModalidade*(QWidget* dono, FrameTitulo& titulo)>;
void InstalaJanelaModalidade(CriaJanelaModalidade cria);

// What the tab needs of the detail window besides the title row.
struct ServicosTitulo {
    std::function<void()> grava;                           // the title's save, back in edit
    std::function<void()> calculaValorLiquido;             // Calcula_Valor_Liquido
    std::function<db::Decimal()> pagamentosSemModalidade;  // history restored afterwards
    std::function<void(bool)> habilitaFavorecido;          // the favoured-party field and button
    std::function<QVariant()> codigoFornecedor;            // the supplier field of the window
    // Writes figures the page computed into the title without counting them as the user's
    // change: they are saved with the next one (the window's EscreveExibido).
    std::function<void(const std::function<void()>&)> escreveExibido;
};

class PaginaModalidade : public QWidget {
    Q_OBJECT
  public:
    PaginaModalidade(QWidget* parent, FrameTitulo& frame, ServicosTitulo servicos);
    ~PaginaModalidade() override;
    Ui::TCF_TituloModalidade& ui() { return *m_ui; }

    db::Query Q_Titulo_Modalidade;
    db::UpdateSQL Upd_Titulo_Modalidade;
    db::DataSource DS_Titulo_Modalidade;
    TotaisModalidade Q_Total_Modalidade;
    ui::DBGrid* DBGrid3;
    ui::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    ui::PopupMenu* PopupMenu3;
    ui::MenuItem *MenuItem1, *MenuItem2, *MenuItem3;
    // The portfolio of the last opening.
    Carteira carteira;

    // The modality window, once it exists (not owned).
    void InstalaJanela(JanelaModalidade* janela);
    // Reopens the records and the totals of the title; every opening recomputes the portfolio.
    void Abre();
    // The records closed and bound to the title, for the window to open with others; Conclui
    // then reads the totals, as Abre does after its opening.
    db::Query& Prepara();
    void Conclui();
    // What the detail window's control rule allows the three buttons.
    void Habilita(bool adiciona, bool modifica, bool exclui);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void DBGrid3DblClick();
    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeAfterInsert();
    void Q_Titulo_ModalidadeBeforePost();

  private:
    void reabre();
    void ajustaBotoes();
    FrameTitulo& m_frame;
    ServicosTitulo m_servicos;
    std::unique_ptr<Ui::TCF_TituloModalidade> m_ui;
    JanelaModalidade* m_janela = nullptr;
    bool m_adiciona = false, m_modifica = false, m_exclui = false;
};

}  // namespace korva::payables
