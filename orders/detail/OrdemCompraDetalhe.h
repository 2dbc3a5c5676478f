#pragma once
// TF_OrdemCompraDetalhe: the record window of one purchase order. It edits the list's order
// row (MainTable, shared, not copied) and holds the pages; this frame owns the show, close and
// save sequences, the page visibility, the toolbar states and the signature-card panel. Each
// page is a class of its own that reaches the frame through FrameOrdem.
//
// Pages of later work are present in the page control and disabled.
#include "frame/bases/DetailGrid5.h"
#include "orders/detail/EstadoDetalhe.h"
#include "orders/FrameOrdem.h"
#include "orders/detail/PaginaAdiada.h"
#include "orders/transitions/TransicoesOrdem.h"

#include <QColor>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TCF_OrdemCompraDetalhe;
}

namespace korva::ui {
class DBGrid;
class PageControl;
class TabSheet;
class Panel;
class Label;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompra;
class TF_OrdemCompraCabecalho;
class TF_OrdemCompraPesoVivoLote;
class TF_OrdemCompraAdiantamentos;
class TF_OrdemCompraContasBancarias;
class TF_OrdemCompraPrecoContratual;
class TF_OrdemCompraDetalheItens;
class TF_OrdemCompraDetalhePrecosNegociados;
class TF_OrdemCompraDetalheFormaPagamento;
class TF_OrdemCompraDetalheTabelaDesconto;
class TF_OrdemCompraPesoVivo;
class TF_OrdemCompraLotesAbate;
class TF_OrdemCompraVinculoRecebimento;
class TF_OrdemCompraPropriedadeRecebimento;
class TF_OrdemCompraRecebimento;
class TF_OrdemCompraMonitoramentoTac;
class TF_OrdemCompraMonitoramento;

class TF_OrdemCompraDetalhe : public frame::TF_DetailGrid5, public FrameOrdem {
    Q_OBJECT
  public:
    TF_OrdemCompraDetalhe(QWidget* owner, TF_OrdemCompra& lista);
    ~TF_OrdemCompraDetalhe() override;

    ui::PageControl *PageControl2, *PageControl1, *pageControlItens, *pgContratos;
    ui::PageControl* PageControlPrecosLote = nullptr;  // the lots page's, once it was built
    ui::ToolBar* ToolBar2;
    ui::SpeedButton *SpeedButton25, *SpeedButton28, *SpeedButton38, *btnModificar,
        *btnCalcularAcerto_OLD, *btnAcerto;
    ui::SpeedButton* bVisualizarCartaoAssinatura;
    TF_OrdemCompraCabecalho* Cabecalho;
    ui::DBGrid* grdGuiaRecolhimento;
    // The pages under the first tab's header are built with the window; the others when
    // their tab is first shown or a caller reaches them (PaginaAdiada.h).
    PaginaAdiada<TF_OrdemCompraPesoVivoLote> PesoVivoLote;                 // "Peso Vivo" per lot
    PaginaAdiada<TF_OrdemCompraAdiantamentos> Adiantamentos;               // "Adiantamentos"
    PaginaAdiada<TF_OrdemCompraContasBancarias> ContasBancarias;           // "Contas Bancárias"
    PaginaAdiada<TF_OrdemCompraPrecoContratual> PrecoContratual;           // "Preço Contratual"
    TF_OrdemCompraDetalheItens* Itens;                                     // "&Itens"
    PaginaAdiada<TF_OrdemCompraDetalhePrecosNegociados> PrecosNegociados;  // "Preços Negociados"
    PaginaAdiada<TF_OrdemCompraDetalheFormaPagamento> FormaPagamento;      // "Forma de Pagamento"
    PaginaAdiada<TF_OrdemCompraDetalheTabelaDesconto> TabelaDesconto;      // "&Tabela de Descontos"
    PaginaAdiada<TF_OrdemCompraPesoVivo> PesoVivo;         // "Peso Vivo" of the whole order
    PaginaAdiada<TF_OrdemCompraLotesAbate> LotesAbate;     // "Lotes Abate": lots and their prices
    TF_OrdemCompraVinculoRecebimento* VinculoRecebimento;  // pnlOrdemRecebimento
    TF_OrdemCompraPropriedadeRecebimento* PropriedadeRecebimento;  // "Propriedade Recebimento"
    PaginaAdiada<TF_OrdemCompraRecebimento> Recebimento;           // "Recebimento"
    TF_OrdemCompraMonitoramentoTac* MonitoramentoTac;              // pnlNumeroMonitoramentoTac
    TF_OrdemCompraMonitoramento* Monitoramento;                    // "Monitoramento"

    db::Query Q_Parametros;
    db::Query Q_Funcionario;
    db::Query Q_PecuaristaCartaoAssinatura;
    db::Query Qr_OrdemComprasGuia;  // the ICMS collection guides of the order
    db::DataSource* DS_OrdemComprasGuia;

    // Window state.
    bool v_atualizando_situacao = false;
    bool v_releitura_adiada = false;  // the caller reads the row back itself (FechaOrdem)
    bool v_modifica = false;
    qint64 v_id_modifica_oc = 0;
    int gera_faturamento_ordem_compra = 0;
    int digita_funrural_ordem_compra = 0;
    double quantidade_inicial = 0;
    bool vLiberandoFaturamento = false;

    // Toolbar and editor states.
    // `lidos`: the order's facts (EstadoBotoes) read already, else they are read here.
    void AtivaBotoes(db::Query& M_Table, db::Query* lidos = nullptr);
    bool habilitaBotaoInclui() override;
    bool AutorizaAlteracaoNegociacao() override;
    void HabilitaCamposCabecalho(bool Habilita);
    void HabilitaDesconsideraDespesaAcessoria(qint64 IdOrdemCompra);
    void HabilitaBotoesContaBancaria();
    // False when the register flags the favoured account inactive (see ContasFavorecido.h).
    bool ValidaContaFavorecido(qint64 CodEntidade, qint64 Banco, const QString& Agencia,
                               const QString& Conta, int P_Tipo_conta, const QString& P_Tipo_Chave,
                               const QString& P_Chave_PIX);
    // Applies a state record to the controls it names.
    void AplicaEstado(const detalhe::EstadoControles& e);

    // The signature card.
    void ConfiguraCartaoAssinatura();
    // The card's state read last, on the header's panel in the window's language; true when
    // an attached card in force was read.
    bool LegendaCartaoAssinatura();
    bool m_cartaoLido = false;  // the card of the order's rancher was read
    void bVisualizarCartaoAssinaturaClick();
    void AbreCartaoAssinatura();
    // Writes the card file under the temporary folder and opens it; the way it is opened can
    // be replaced (the desktop's handler by default). False when nothing could open it.
    std::function<bool(const QString& caminho)> AbreArquivo;

    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    void PageControl2Change();
    void PageControl1Change();
    void pgContratosChange();
    void pageControlItensChange();
    // Saves the order row and, in the same transaction, what its pages hold for it (items,
    // discount rows, installment values).
    void Grava();

    // FrameOrdem.
    db::Query& Ordem() override { return *MainTable; }
    db::DataSource* DS_Ordem() override;
    db::Query& Parametros() override { return Q_Parametros; }
    db::Query& ParametroCompra() override;
    TF_OrdemCompra& Lista() override { return m_lista; }
    void GravaOrdem() override;
    void GravaOrdem(const std::function<void()>& naTransacao) override;
    void EscreveSemAlterar(const std::function<void()>& escreve) override {
        EscreveExibido(escreve);
    }
    bool OrdemAlterada() override;
    bool AtualizaComissaoItens(bool mudouAssessor) override;
    void AtualizaCartaoAssinatura() override { ConfiguraCartaoAssinatura(); }
    db::Decimal AliquotaFunrural() override;
    db::Decimal DescontoFunrural(const db::Decimal& total, const db::Decimal& atual) override;
    void LiberandoFaturamento(bool sim) override;
    void liberaDadosNegociacao(bool libera) override;
    bool DigitaComissao() override;
    void btnAcertoClick();  // the order's settlements
    void AtualizaVinculoRecebimento() override;

    // Situation changes of the order (OrdemCompraDetalheTransicoes.cpp). Each toggles by the
    // situation of M_Table's row and answers true when a procedure ran.
    bool Fechar(db::Query& M_Table);
    bool Cancelar(db::Query& M_Table);
    bool Calcular(db::Query& M_Table);
    bool Aprovar(db::Query& M_Table);
    // Reads the stored row back into the list (the row in edit again when it was).
    void atualizarSituacao();
    QString situacao_ordem_compra(qint64 v_id_ordem_comrpa);
    void IntegraOrdemCompraAnimais(const QString& IdOrdemCompra, const QString& Operacao);
    bool ValidaNumeroMonitoramentoTac();
    void SpeedButton25Click();
    void SpeedButton28Click();
    void SpeedButton38Click();
    void btnModificarClick();
    TransicoesOrdem& Transicoes();

    // Whether the session's g_gerar_registros is set by this window now.
    bool GerandoRegistros() const { return m_gerarRegistros; }

  protected:
    void FormCreate() override;
    std::function<void()> m_naTransacao;  // a page's work inside the order's save
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void FormLanguageChanged() override;

  private:
    // What a page built after the show needs of it: the states, tab visibility and lock the
    // window gave its controls by name, then what the show opens of it (`abre`, once the show
    // ran). The tabs that are shown get their pages built.
    void definePaginasAdiadas();  // OrdemCompraDetalhePaginas.cpp
    template <class T>
    void definePagina(PaginaAdiada<T>& pagina, ui::TabSheet* aba, std::function<T*()> constroi,
                      std::function<void(T&)> abre = {});
    void reaplicaEstados(QWidget& aba);
    void constroiPaginasMostradas();
    bool mostrada(const QWidget* aba) const;
    bool usaContratoMp() const;  // the company prices orders by raw-material contract
    void sequenciaAbertura();
    // What the show reads, gathered from the header and the pages and sent ahead in one
    // round trip each: up to the session's flag (which any statement that writes would
    // drop), then the pages'.
    void antecipaAbertura();
    void antecipaPaginas();
    void gerarRegistros(bool on);
    void visibilidadePaginas();
    void travaSomenteLeitura();
    void pesosDivergentes();
    // The save question of an installment in edit when the order itself has none: "Yes"
    // posts it with its checks (a refusal keeps the window), "No" gives it up.
    void PerguntaPelaParcela(ui::CloseAction& action, TF_OrdemCompraDetalheFormaPagamento& p);
    void reabreLista();
    void abrePaginasItens();
    void bloqueiaEdicaoAlcadaCompra();
    void gravaPaginas();
    int parametro(const char* nome) const;
    db::Field& campo(const char* nome) const;

    TF_OrdemCompra& m_lista;
    std::unique_ptr<Ui::TCF_OrdemCompraDetalhe> m_ui;
    bool m_gerarRegistros = false;
    std::map<QString, QString> m_dicas;  // the states' hints, by control, in Portuguese
    // The last enabled state (and colour) given by name, the tabs' visibility and the
    // read-only lock: applied again to the controls of a page built later.
    struct EstadoDado {
        bool habilitado = true;
        std::optional<QColor> cor;
    };
    std::map<QString, EstadoDado> m_estados;
    std::map<QString, bool> m_abasVisiveis;
    bool m_somenteLeitura = false;
    bool m_aberta = false;  // the show sequence ran: a page built now opens as the show would
    std::vector<std::pair<ui::TabSheet*, std::function<void()>>> m_paginasAdiadas;
    std::unique_ptr<TransicoesOrdem> m_transicoes;
};

}  // namespace korva::orders
