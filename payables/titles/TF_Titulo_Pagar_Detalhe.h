#pragma once
// TF_Titulo_Pagar_Detalhe: the record window of one payable title. It edits the current row of
// the list's query (TF_Titulo_Pagar::Q_TituloPagar) and owns no row of its own. The header holds
// the company, collection place, species, number, supplier and origin; the tabs are pages of
// their own (PaginaDocumento, PaginaFavorecido, PaginaHistoricoPagamento, PaginaGrade). Each show
// decides which controls the user may change through EstadoDosControles and applies it.
#include "frame/bases/DetailGrid2.h"
#include "payables/titles/EstadoControles.h"
#include "payables/titles/TituloPagarRegras.h"
#include "payables/detail/FrameTitulo.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/ui/Dialogs.h"

#include <functional>
#include <map>
#include <optional>
#include <QVariantList>
#include <memory>

namespace Ui {
class TCF_Titulo_Pagar_Detalhe;
}

namespace korva::ui {
class DBRadioGroup;
class PageControl;
class TabSheet;
}  // namespace korva::ui

namespace korva::payables {

class TF_Titulo_Pagar;
class PaginaDocumento;
class PaginaFavorecido;
class PaginaHistoricoPagamento;
class PaginaGrade;
class PaginaCompensacao;
class PaginaConversao;
class PaginaModalidade;
class PaginaCusto;
class TF_GerarParcelasContasPagar;
class PaginaOcorrencias;
class PaginaAnexos;

// What a caller locks on top of the window's own rules, applied after every show.
struct TravasChamador {
    bool origem = false;       // the origin group read-only and disabled
    bool fornecedor = false;   // supplier field and lookup disabled
    bool novo = false;         // "Novo" and its menu item disabled
    bool escondeNovo = false;  // ... and hidden, its caption blank
    bool valor = false;        // the value read-only
};

inline constexpr TextoTraduzivel MsgNumeroTitulo{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Numero do Titulo Precisa Ser Preenchido !")};
inline constexpr TextoTraduzivel MsgPedidoCheque{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                      "ATENÇÃO: Já foi efetuado um pedido de cheque para este título !")};
inline constexpr TextoTraduzivel MsgPrazoVencimento{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                      "O prazo de vencimento deve ser maior que %1 dias!")};
inline constexpr TextoTraduzivel MsgInformeFornecedor{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Informe o Fornecedor!")};
inline constexpr TextoTraduzivel MsgNotasExcluidas{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                      "As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?")};

class TF_Titulo_Pagar_Detalhe : public frame::TF_DetailGrid2, public FrameTitulo {
    Q_OBJECT
  public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    bool AtivaOuDesativa = false;
    int gerou_parcela = 0;
    QString numero;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    bool nao_gravou = false;
    TravasChamador Travas;
    // Runs in the title's save transaction after the row was written, before the commit: what
    // a caller writes together with the title (the advance's key and link).
    std::function<void()> AoGravar;

    ui::SpeedButton* b_parcela;
    ui::SpeedButton* ToolButton1 = nullptr;
    ui::DBRadioGroup* RG_Origem;
    ui::PageControl* PageControl1;
    PaginaDocumento* Documento;
    PaginaFavorecido* Favorecido;
    PaginaHistoricoPagamento* HistoricoPagamento;
    PaginaGrade *NotaEntrada, *HistoricoCancelamento, *HistoricoAprovacao;
    PaginaCusto* Distribuicao;
    PaginaOcorrencias* Ocorrencias;
    PaginaAnexos* Anexos;
    PaginaCompensacao* Compensacao;
    PaginaConversao* Conversao;
    PaginaGrade *TitulosAdiantamento, *HistoricoCancelamentoPagFor;
    PaginaModalidade* Modalidade;
    Ui::TCF_Titulo_Pagar_Detalhe& ui() { return *m_ui; }

    // FrameTitulo.
    db::Query& Titulo() override;
    db::DataSource* DS_Titulo() override;
    QDate Hoje() override;
    bool Editando() override;
    QVariant Configuracao(const QString& coluna) override;

    // The control rule of the show (steps 12 to 33), applied to the window.
    void AtivaDesativaControle();
    // The row read again from the database into the cache; nothing is written.
    void RecarregaTitulo();
    // Refuses a change of the distribution (0 add, 1 change, 2 delete).
    void VerificaPermissaoDistribuicao(int Acao);
    void SugereLocalCobranca();
    // The list's checks call these.
    void Foca(FocoRecusa foco);
    void TravaDataEmissao();
    // A new title's converted values follow its value, currency and issue date (converted
    // again when one changed); false, after the message, when its currency has no rate.
    bool ConversaoEmDia();
    // Inside the save's transaction, the title's row written and so locked (the lock the
    // modality save takes): a title not settled is refused when its net value falls below what
    // its open modality records pay, with the modality page's message.
    void ConfereModalidades();
    // In the same transaction, after the modalities: a stored title of an entry invoice shared
    // out over installments may not rise so that the invoice's titles pay more than it.
    void ConfereNota();
    // In the same transaction, after the entry invoice's distribution followed the value: a
    // changed value that the title's stored distribution lines bind (its species is distributed
    // whole) and they no longer add up to is refused with the distribution's message. The saves
    // the distribution page makes so that its lines can follow a new value are not held to it.
    void ConfereDistribuicao();
    void AposGravarTitulo();
    void AplicaEscolhasOrigem();
    void ExibeDescricaoOrdemVenda();
    void ExibeOrdemVenda();

    void RG_OrigemClick();
    // The base save; a number another title of the company, species and supplier already
    // holds, which the database refuses, is refused with its message and the number focused.
    void Grava() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void DBEdit1Exit();
    void DBEdit15Exit();
    void DBEdit2Exit();
    void DBEdit20Exit();
    void DBEdit13Exit();
    void DBEdit18Exit();
    void RG_OrigemExit();
    void PageControl1Change();
    // Reads the contents of the tab shown when they wait for its first showing.
    void AbreAbaMostrada();
    // The due dates of the current entry invoice, in their own window.
    void SpeedButton6Click();
    void b_MatriculaClick();
    void btnFavorecidoClick();
    void btnOrdemVendaClick();
    // Saves the title and opens the installment window on it.
    void b_parcelaClick();
    TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void FormLanguageChanged() override;

  private:
    // F3 in a code field opens its lookup while the lookup's button is enabled.
    void LigaPesquisasF3();
    // The grids' pop-up items that stand for the buttons of their tabs.
    void CriaMenusDasGrades();
    void LegendasDoTitulo();
    bool m_metodoC = false;  // the billing is METODO_C: the document label reads "Movimento"
    void aplica(const ResultadoControles& r);
    void abreAbas();
    void VerificaEmpresaPermitida(const QVariant& codigo, ui::Control* campo);
    db::Field& f(const char* nome);
    void desvinculaNotas();
    // The due-term check of the close: false (the message shown) when the title is due too soon.
    bool PrazoVencimentoAceito();
    // The title is stored under its key, read on a working connection (a lost one is connected
    // again first); false when it is gone or the server cannot be reached.
    bool TituloGravado();
    // The collection place the user's parameter gives for the title's company.
    std::optional<QVariantList> LocalCobrancaDoUsuario();

    TF_Titulo_Pagar& m_lista;
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Detalhe> m_ui;
    std::map<QString, ui::Control*> m_controles;
    std::vector<ItemOrigem> m_itensOrigem;
    int oldOrigem = -1;
    bool m_desvincularNotas = false;
    // The save under way is the distribution page's, made before its lines follow the value.
    bool m_gravaDaDistribuicao = false;
    // A refused value: the message, the value focused in edit, the save undone.
    [[noreturn]] void recusaValor(const QString& mensagem, ui::MsgDlgType tipo);
    // KORVA.CONFIG_KORVA as the show read it, once; empty outside the show.
    std::map<QString, QVariant> m_configuracao;
    // The server's day as the show read it, once; invalid outside the show.
    QDate m_hoje;
    // What the show read of the title's relations (EstadoRelacoes), for the tabs it fills.
    QVariantList m_relacoes;
    // The tabs whose contents are read when first shown, since the last show.
    std::map<const ui::Control*, std::function<void()>> m_abasPendentes;
};

}  // namespace korva::payables
