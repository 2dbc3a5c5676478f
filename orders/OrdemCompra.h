#pragma once
// TF_OrdemCompra: the purchase-order list of one company and production line, shown as a
// day-by-day slaughter calendar. Its MainTable is the order row every order window edits.
#include "frame/bases/EntryGrid5.h"
#include "orders/SlaughterCalendar.h"
#include "orders/ValidacaoOrdemSql.h"
#include "platform/ui/DBControls.h"

#include <QIcon>
#include <map>

namespace korva::orders {

class TF_OrdemCompraPesquisa;

class TF_OrdemCompra : public frame::TF_EntryGrid5 {
    Q_OBJECT
  public:
    explicit TF_OrdemCompra(QWidget* owner = nullptr);
    ~TF_OrdemCompra() override;

    // Parameter queries, keyed by the company of the selected line.
    db::Query* Q_Parametro_Compra;
    db::Query* Q_Parametros;
    db::Query* Q_Permissao;
    db::Query* Q_Empresa;
    db::DataSource* DS_Empresa;
    db::Query* Q_VerificaSituacao;
    db::Query* Q_TotalOrdemCompra;

    ui::DBLookupComboBox* DBLookupComboBox1;  // "Linha Produção"
    ui::CxDateEdit* cxDatePeriodo;            // "Data Base"
    SlaughterCalendar* DBPlanner2;
    ui::ToolBar* ToolBar2;
    ui::SpeedButton* SpeedButton1;  // "&Fechar"
    ui::SpeedButton* SpeedButton2;  // "&Cancelar"
    ui::SpeedButton* SpeedButton3;  // "C&alcular"
    ui::SpeedButton* SpeedButton4;  // "A&provar"
    ui::SpeedButton* b_enviar;
    ui::SpeedButton* btnReprogramar;
    ui::SpeedButton* btnFecharPrevisao;
    TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa = nullptr;

    bool reposicionar_calendario = false;
    QString form;

    // The selected production line and its company (0 when none is selected).
    double LinhaSelecionada() const;
    double EmpresaSelecionada() const;
    QDate DataBase() const;

    void ReposicionarCalendario();
    void AtivaBotoes(db::Query& M_Table);
    // May the current order be changed? Shows the refusal itself.
    bool VerificaSituacao(bool validar_recebimento);
    bool VerificaExisteAbate();
    bool VerificaExisteEscalaAbate();
    // The detail window's item-inclusion switch; the order detail sets it.
    std::function<bool()> habilitaBotaoInclui;
    // What the open detail window tells the save checks, and where they put the focus.
    std::function<EstadoJanela()> EstadoDetalhe;
    std::function<void(const QString& controle)> FocaDetalhe;
    // The checks before the order row is saved or deleted.
    void MainTableBeforePost();
    void MainTableBeforeDelete();
    // The property belongs to the rancher (warns when it does not).
    bool ValidaPropriedade(double id_proprietario, double id_propriedade);
    // A slaughter into a third party's stock needs a warehouse of the rancher.
    bool validarOCTerceiro();
    // The transitions bound to the bottom buttons; a button without one stays disabled.
    std::map<ui::SpeedButton*, std::function<void()>> Transicoes;
    // Glyph of a hidden image ("ImageFechar" …), as the bottom buttons show it.
    QIcon Imagem(const QString& name) const;

    void B_LocalizaClick() override;
    // New, change and delete open the order detail window on the list's row.
    enum class Operacao { Novo, Altera, Exclui };
    void B_NovoClick(Operacao op);
    void B_AlteraClick() override { B_NovoClick(Operacao::Altera); }
    void B_ExcluiClick() override { B_NovoClick(Operacao::Exclui); }
    // An order dragged to another day of the calendar.
    void DBPlanner2ItemMove(qint64 key, const QDate& dia);
    void B_Pesquisa_PrincipalClick();
    void DBLookupComboBox1CloseUp();
    void MainTableAfterInsert();
    void MainTableAfterScroll();
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;
    void MainTableAfterDelete() override;
    void DBPlanner2ItemDblClick(qint64 key);

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

  private:
    void montaLayout();
    void atualizaCalendario();
    void desativaComandosFuturos();
    std::unique_ptr<db::Query> m_parametroCompra, m_parametros, m_permissao, m_empresa, m_verifica,
        m_total;
    std::map<QString, QIcon> m_imagens;
};

// The list window the host opened (null when none).
extern TF_OrdemCompra* F_OrdemCompraLista;
// Lets Ex_F_OrdemCompra create the window.
void RegistraOrdemCompra();

}  // namespace korva::orders
