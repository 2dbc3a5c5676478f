#pragma once
// TF_Banco: the bank register's list, on its cached main query. "&Novo", "&Altera" and
// "&Exclui" hand the query to the bank's record window; before a bank row is posted its
// default account is looked up by number among the bank's own agencies.
#include "frame/bases/EntryGrid5.h"

#include <memory>

namespace Ui {
class TCF_Banco;
}

namespace korva::payables {

class TF_BancoDetalhe;

class TF_Banco : public frame::TF_EntryGrid5 {
    Q_OBJECT
  public:
    explicit TF_Banco(QWidget* owner = nullptr);
    ~TF_Banco() override;

    ui::DBGrid* DBGrid1;
    TF_BancoDetalhe* F_BancoDetalhe = nullptr;

    void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // Re-reads the list.
    void B_LocalizaClick() override;
    void MainTableBeforePost();

  protected:
    void FormCreate() override;
    void FormDestroy() override;

  private:
    std::unique_ptr<Ui::TCF_Banco> m_ui;
};

}  // namespace korva::payables
