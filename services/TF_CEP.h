#pragma once
// "Pesquisa CEP": looks a postal code up at the postal-code service (Consulta) and keeps the
// city and the postal code in the local tables, or searches by address in the window
// (Pesquisa) and then looks the chosen code up.
#include "frame/bases/DialogBases.h"
#include "services/WS_CEP.h"

#include <QSpinBox>
#include <QTableWidget>
#include <memory>

namespace Ui {
class TF_CEP;
}  // namespace Ui

namespace korva::services {

struct TDadosCEP {
    qint64 IDCidade = 0;
    QString CodigoMunicipio, CEP, Endereco, UF, Municipio, Bairro;
};

class TF_CEP : public frame::ToolBarWindow {
    Q_OBJECT
  public:
    explicit TF_CEP(QWidget* owner = nullptr);
    ~TF_CEP() override;

    TDadosCEP Dados;

    // 0 found, -1 not found or not "99999-999", 9 communication or database failure.
    int Consulta(const QString& pCEP);
    // The search window; -2 when it is left without a choice.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();

    ui::Edit* edtUf;
    ui::Edit* edtMunic;
    ui::Edit* edtEnd;
    ui::Edit* edtBairro;
    QSpinBox* spnLimite;
    QTableWidget* cxGrid1DBTableView1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Localiza;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem *Pesquisar1, *OK1, *Cancela1;

    void B_LocalizaClick();
    void B_OKClick();
    void B_CancelaClick();

    // The authentication value: MD5 (32 upper-case hexadecimal characters) of the agreed
    // prefix, the installation's identification, the agreed piece and the agreed suffix.
    QString GeraHashAutenticacao(const QString& identificacao);
    QString RetornaIdentificacaoBase();
    QString RetornaInfoSessao();

  private:
    QString hashDaChamada();
    std::unique_ptr<Ui::TF_CEP> m_ui;
};

}  // namespace korva::services
