#pragma once
// The search dialog of the order list: order number, assessor, rancher of the order or of the
// settlement invoice, species, a period of one of four dates and the situations. "Localizar"
// (F9) writes them into the list's parameters and reopens it; the dialog stays open.
#include "frame/module/NumEdit.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "ui_OrdemCompraPesquisa.h"

#include <memory>

namespace korva::orders {

class TF_OrdemCompra;

// A small tool window that stays on top, with "&Sair" (Esc) and "&Localizar" (F9).
class TF_Pesquisa5 : public ui::Form {
    Q_OBJECT
  public:
    explicit TF_Pesquisa5(QWidget* owner = nullptr);
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Sair1;
    ui::MenuItem* Localizar1;

  protected:
    virtual void LocalizarClick() {}
};

// The layout of the search dialog: OrdemCompraPesquisa.ui, whose controls are members
// through Ui::TCF_OrdemCompraPesquisa (pages TabSheet3 "Detalhes", TabSheet1 "Período" and
// TabSheet2 "Situação" of PageControl1, the search button SpeedButton1 and the fields of the
// pages).
class TCF_OrdemCompraPesquisa : public TF_Pesquisa5, public Ui::TCF_OrdemCompraPesquisa {
    Q_OBJECT
  public:
    explicit TCF_OrdemCompraPesquisa(QWidget* owner = nullptr);
};

class TF_OrdemCompraPesquisa : public TCF_OrdemCompraPesquisa {
    Q_OBJECT
  public:
    explicit TF_OrdemCompraPesquisa(TF_OrdemCompra* lista);
    ~TF_OrdemCompraPesquisa() override;

    db::Query* Q_Tipo_Entidade;
    db::Query* Q_Entidade;
    db::Query* Q_EspecieGado;
    db::DataSource* DS_EspecieGado;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void NumEdit4Exit();
    void NumEdit5Exit();
    void NumEdit1Exit();
    void CheckBox7Click();

    // The entities (ID_ENTIDADE) of the assessor and the rancher last confirmed.
    qint64 assessor = 0;
    qint64 proprietario = 0;

  protected:
    void FormShow() override;
    void LocalizarClick() override { SpeedButton1Click(); }

  private:
    qint64 tipoEntidade(const char* coluna);
    void pesquisaEntidade(frame::TNumEdit* campo, const char* tipo);
    bool validaEntidade(frame::TNumEdit* campo, ui::Label* nome, const char* tipo, qint64& id);
    void pecuaristaExit(frame::TNumEdit* campo, ui::Label* nome, frame::TNumEdit* parceiro,
                        ui::SpeedButton* botaoParceiro);
    TF_OrdemCompra* m_lista;
    std::unique_ptr<db::Query> m_tipo, m_entidade, m_especie;
};

}  // namespace korva::orders
