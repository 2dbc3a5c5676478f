#pragma once
// TF_BancoDetalhe: the record window of one bank, on the list's main query: code, name, web
// page and default account, the slip field map ("Pagamento Eletrônico", edited row by row in
// TF_BancoConfigBoleto and copied to another bank) and the models: the cheque positions and the
// slip procedure. Every change of the map first saves a bank being edited or inserted.
#include "frame/bases/DetailGrid5.h"
#include "payables/banks/BancoRegras.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <memory>

namespace Ui {
class TCF_BancoDetalhe;
}

namespace korva::payables {

class TF_Banco;
class TF_BancoConfigBoleto;

class TF_BancoDetalhe : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    TF_BancoDetalhe(TF_Banco& lista, QWidget* owner = nullptr);
    ~TF_BancoDetalhe() override;
    Ui::TCF_BancoDetalhe& ui() { return *m_ui; }

    db::Query Q_Config_Boleto;
    db::UpdateSQL Upd_Config_Boleto;
    db::DataSource DS_Config_Boleto;
    TF_BancoConfigBoleto* F_BancoConfigBoleto = nullptr;

    // Re-reads the field map of the bank in the window.
    void AbreConfigBoleto();
    void B_ContaClick();
    void DBEdit4Exit();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void b_copiaClick();
    void b_chequeClick();
    void b_boletoClick();
    void B_GravaClick() override;
    void Q_Config_BoletoAfterInsert();
    qint64 CodigoBanco() const;
    // Focuses the field a refusal of the bank row names.
    void Foca(CampoBanco campo);

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

  private:
    // Saves a bank being edited or inserted and puts it back in edit.
    void gravaBanco();
    TF_Banco& m_lista;
    std::unique_ptr<Ui::TCF_BancoDetalhe> m_ui;
};

}  // namespace korva::payables
