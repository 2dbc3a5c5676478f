#pragma once
// TF_OrdemCompra: the purchase-order list of one company and production line, shown as a
// day-by-day slaughter calendar. Its MainTable is the order row every order window edits.
#include "frame/bases/EntryGrid5.h"
#include "orders/list/SlaughterCalendar.h"
#include "orders/list/ValidacaoOrdemSql.h"
#include "platform/ui/DBControls.h"
#include "ui_OrdemCompra.h"

#include <QIcon>
#include <map>

namespace korva::orders {

class TF_OrdemCompraPesquisa;
class TF_OrdemCompraDetalhe;
class TransicoesOrdem;

// The client area is the Designer layout OrdemCompra.ui; its controls are members through
// Ui::TF_OrdemCompra: the line selector DBLookupComboBox1 ("Linha Produção"), the base date
// cxDatePeriodo ("Data Base"), the calendar DBPlanner2, the bottom bar ToolBar2 with
// SpeedButton1 "&Fechar", SpeedButton2 "&Cancelar", SpeedButton3 "C&alcular", SpeedButton4
// "A&provar" and the legend Label3 … Label9, and the extra tool-bar buttons b_enviar,
// btnReprogramar and btnFecharPrevisao, which the window moves into the strip.
class TF_OrdemCompra : public frame::TF_EntryGrid5, public Ui::TF_OrdemCompra {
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

    TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa = nullptr;

    bool reposicionar_calendario = false;
    QString form;

    // The selected production line and its company (0 when none is selected).
    qint64 LinhaSelecionada() const;
    qint64 EmpresaSelecionada() const;
    // The base date; the server's date while the editor is empty.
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
    bool ValidaPropriedade(qint64 id_proprietario, qint64 id_propriedade);
    // A slaughter into a third party's stock needs a warehouse of the rancher.
    bool validarOCTerceiro();
    // The transitions bound to the bottom buttons; a button without one stays disabled.
    std::map<ui::SpeedButton*, std::function<void()>> Transicoes;
    // Glyph of a hidden image ("ImageFechar" …), as the bottom buttons show it.
    QIcon Imagem(const QString& name) const;

    // Situation changes of the current order, run on the list's row alone, with no window
    // built for them (transitions/OrdemCompraTransicoes.cpp).
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // The approval the list's "A&provar" runs once the re-login and the permission passed.
    bool AprovaOrdem();
    // Close and its follow-up in one transaction; false when no procedure ran.
    bool FechaOrdem(TransicoesOrdem& transicoes);
    void fecharOrdemCompraGado(TransicoesOrdem& transicoes);
    void validaFormaPagamento(qint64 id_ordem_compra);
    bool ValidaPlanejamentos();
    bool validarParametrizacaoAprovacaoPrecoAcimaTabela();
    // The row of the order read again from the database (in edit when `editar`); false when
    // the list no longer shows it.
    bool ReleOrdem(const QVariant& numero, bool editar);
    // The session's user, as the list read it with its approval permission.
    QString UsuarioConectado() const;
    // Documents of the order (reports/OrdemCompraDocumentos.cpp).
    void B_PrintClick() override;
    void gravaPDFOrdemCompra(qint64 AIdOrdemCompraGado);
    void gerarAnexoParaAprovacao();
    void gerarAnexoParaAprovacao(qint64 id_ordem_compra);
    void b_enviarClick();
    // The slaughter-forecast and reprogramming dialogs.
    void btnFecharPrevisaoClick();
    void btnReprogramarClick();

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
    void Q_Parametro_CompraAfterOpen();
    // The calendar item of the list's current row: day, position, text and colours.
    void DBPeriodSource1FieldsToItem(CalendarItem& Item);
    void DBPlanner2ItemDblClick(qint64 key);

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void FormLanguageChanged() override;

  private:
    QString m_usuario;  // read once when the list is shown (the session keeps its user)
    void montaLayout();
    void atualizaCalendario();
    void atualizaItemCalendario(int row);
    // The list's row of one order read again by the list's statement for that order alone;
    // false when the statement cannot be narrowed or the order left the list.
    bool releUmaLinha(const QVariant& numero);
    std::unique_ptr<db::Query> m_umaOrdem;
    void desativaComandosFuturos();
    std::unique_ptr<db::Query> m_parametroCompra, m_parametros, m_permissao, m_empresa, m_verifica,
        m_total;
    std::map<QString, QIcon> m_imagens;
};

// The list window the host opened last (null when none).
extern TF_OrdemCompra* F_OrdemCompra;
// The name the host entry asks for the purchase-order list by.
inline const QString kJanelaOrdemCompra = QStringLiteral("F_OrdemCompra");
// Enters the list among the module's exported windows, for Ex_F_OrdemCompra.
void RegistraOrdemCompra();

}  // namespace korva::orders
