#pragma once
// TF_OrdemCompraAdiantamento: the record dialog in which one advance of a purchase order is
// typed. It edits the current row of the order's advance dataset (AdiantamentosOrdem), which
// the advance page hands over through NovoRegistro, AlteraRegistro or ExcluiRegistro; the save
// rules are the dataset's. The dialog checks PIX keys as they are typed and when left, enables
// the payment fields of the chosen payment form, looks up the favoured party's accounts, can
// update the rancher's supplier record with the payment data, and prints the advance form.
#include "frame/bases/DetailGrid5.h"
#include "orders/advances/AdiantamentosOrdem.h"

#include <memory>

namespace Ui {
class TCF_OrdemCompraAdiantamento;
}

namespace korva::ui {
class DBRadioGroup;
class DBMemo;
class DBEdit;
class CheckBox;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraAdiantamento : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    explicit TF_OrdemCompraAdiantamento(AdiantamentosOrdem& adiantamentos,
                                        QWidget* owner = nullptr);
    ~TF_OrdemCompraAdiantamento() override;

    db::Query Q_Especie_Titulo;
    db::DataSource* DS_Especie_Titulo;
    db::Query Q_AdiantamentoICMS;
    int plano_contas_unificado = 0;
    ui::SpeedButton* B_Imprimir;
    // The order row the printed form reads (the list's row); set by the advance page.
    db::Dataset* OrdemLinha = nullptr;

    // The payment controls the handlers below work on.
    ui::DBRadioGroup *DBRadioGroup2, *DBRadioGroup3;  // payment form, PIX key type
    ui::DBMemo* DBMemo1;                              // PIX key
    ui::DBEdit* DBEdit6;                              // bank
    ui::CheckBox* CheckBox1;                          // update the supplier record

    void DBComboBox1Exit();
    void DBEdit2Exit();  // commitment
    void DBEdit3Exit();  // local company
    void DBEdit6Exit();  // bank
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton12Click();
    void DBMemo1KeyPress(QChar& key);
    void DBMemo1Exit();
    void DBRadioGroup1Click();
    void HabilitaDadosBancarios();
    void AtualizaMascaraCnpjCpf();
    void LegendaEmpenho();
    void B_GravaClick() override;
    void B_ImprimirClick();

  protected:
    void FormCreate() override;
    void FormShow() override;

  private:
    QVariant Pesquisa(const QString& sql, int resultado = 1);
    void AtualizaFornecedor();
    db::Field& campo(const char* nome) const;
    std::unique_ptr<Ui::TCF_OrdemCompraAdiantamento> ui;
    AdiantamentosOrdem& m_adiantamentos;
    bool m_comTitulo = false;  // the advance has a payable title: what it was made from stays
};

}  // namespace korva::orders
