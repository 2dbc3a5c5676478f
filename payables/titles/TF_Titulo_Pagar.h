#pragma once
// TF_Titulo_Pagar: the payable titles list. It owns the one edit query of payable titles,
// Q_TituloPagar, with its update object, its criteria and field search, the defaults of a new
// title, the checks before a title is stored and the edit rule; the detail window
// F_Titulo_Pagar_Detalhe edits its current row. No window of the module shows it: the advance
// page holds it hidden while it inserts or reopens an advance's title (TituloAdiantamento.h);
// the stand-in host program shows it for trying its browse commands.
#include "frame/bases/EntryGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TCF_Titulo_Pagar;
}

namespace korva::ui {
class ComboBox;
class CheckBox;
class Edit;
class RadioButton;
}  // namespace korva::ui

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

class TF_Titulo_Pagar : public frame::TF_EntryGrid2 {
    Q_OBJECT
  public:
    explicit TF_Titulo_Pagar(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar() override;

    db::Query Q_TituloPagar;
    db::UpdateSQL UpdateSQL1;
    db::DataSource DS_TituloPagar;
    db::Query Q_Empresa;

    QString sql_titulo_pagar;
    bool titulo = false;
    bool v_atualiza_modalidade = false;
    QString v_origem = QStringLiteral("O");

    // The search panel: state that callers set, and the search they run.
    ui::ComboBox* Combo_Empresa;
    ui::CheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    ui::ComboBox *ComboBox1, *ComboBox2;
    ui::Edit* Word_Search;
    ui::RadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    ui::SpeedButton *B_Pesquisa, *B_Recibo, *b_solicitacao;
    ui::DBGrid* DBGrid1;

    // Both windows are owned by this one: its release (Free) frees them first, its destructor
    // frees what is still there.
    QPointer<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;
    // The receipts' payment-date window, which owns the receipt reports.
    QPointer<TF_Titulo_Pagar_DataPagamento> F_Titulo_Pagar_DataPagamento;

    // Opens the list on one title (chave > 0) or on the titles of the state parameters, as the
    // advance page does: company "all", the session user, the states given.
    void AbreTitulo(qint64 chave, bool todosEstados);
    // The search button: the designed statement again, the panel's state, the list opened.
    void B_PesquisaClick();
    void Combo_EmpresaCloseUp();
    void CheckBox4Click();
    void CheckBox2Click();
    void ComboBox1Change();
    // The company chosen in the company box (0 for "<Todas>").
    qint64 EmpresaEscolhida() const;
    void EscolheEmpresa(qint64 codigo);

    // habilitarDataEmissao: the issue date of a new title of origin "D" may be typed.
    bool habilitarDataEmissao(const db::Dataset& titulo);
    // The edit rule: opens the current title for change or only for viewing.
    void B_AlteraClick() override;
    void B_NovoClick();
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    // Marks the titles chosen in the grid as asked for a cheque, after their page printed.
    void b_solicitacaoClick();
    // "&Recibo": the receipts of the titles selected in the grid, on the screen (the button) or
    // on the printer (any other caller).
    void B_ReciboClick(bool doBotao = true);
    // The audit row; with auditing on the text is kept.
    void Registra_Log_Korva(QString& log, const QString& action, const QString& form);

  protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormLanguageChanged() override;

  private:
    void PreparaConsulta();
    // The search lists in the module's language, the choices kept.
    void TraduzListasPesquisa();
    static QStringList Traduzidos(const QStringList& fontes);
    // The operator of the search as the statement knows it (its Portuguese source).
    QString OperadorEscolhido() const;
    std::optional<QVariant> ValorDaPesquisa();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarAfterInsert();
    void Q_TituloPagarAfterScroll();
    void Q_TituloPagarBeforePost();
    void Q_TituloPagarAfterPost();
    void Q_TituloPagarAfterEdit();
    void Q_TituloPagarBeforeDelete();
    void DBGrid1DrawColumnCell(ui::CellDrawInfo& info);
    void PreencheEmpresas();
    int DiasEmissaoTituloAvulso();

    std::unique_ptr<Ui::TCF_Titulo_Pagar> ui;
    bool m_marcandoPagFor = false;
    QString m_usuario;
    // The list statement of the last shape built (PreparaConsulta), and what it was built from.
    QString m_formaSql;
    QString m_baseSql;
    QStringList m_linhasSql;
};

}  // namespace korva::payables
