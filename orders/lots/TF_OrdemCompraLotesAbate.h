#pragma once
// The "Lotes Abate" page of the order detail window: the slaughter lots of the order with
// their settlement note and EU flag, cancel and return of a lot for invoicing, and, for the
// focused lot, its price lines on the tabs "Carcaças Abatidas" and "Peso Vivo" with the lot's
// totals. The prices are read-only until "Altera Preços do Lote" and a re-login open the
// columns the parameters allow; a changed line is checked and written at once, with its
// reason where one is required. The release to invoicing (and its undo) follows the lot-button
// rule, as do the carcass-weighing generation, the reclassification and the slaughter
// schedule. The prints dispatch on the company's romaneio layout and open the settlement
// statement of the chosen lots.
#include "orders/FrameOrdem.h"
#include "orders/lots/LiberacaoFaturamento.h"
#include "orders/lots/LoteAbateDados.h"
#include "platform/db/DataSource.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraLotesAbate;
}

namespace korva::ui {
class CxGrid;
class CxGridTableView;
class GridColumn;
class SpeedButton;
class PageControl;
class TabSheet;
class Label;
class CheckBox;
class Panel;
class DBMemo;
class DBEdit;
class DBCheckBox;
class CxDBRadioGroup;
class PopupMenu;
class MenuItem;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraLotesAbate : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraLotesAbate(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraLotesAbate() override;

    db::Query Q_LoteAbate, Q_LoteAbatePreco, Q_EspecieGado, Q_EspecieGadoPauta;
    db::UpdateSQL UPD_LoteAbate;
    db::DataSource *DS_LoteAbate, *DS_LoteAbatePreco, *DS_EspecieGado, *DS_EspecieGadoPauta;
    TotaisLote Q_TotalLAPreco;  // the totals panel's figures

    ui::CxGrid *cxGrid2, *cxGrid1;  // lots, price lines
    ui::CxGridTableView *cxGrid2DBTableView1, *cxGrid1DBBandedTableView1;
    ui::PageControl* PageControlPrecosLote;
    ui::TabSheet *TabSheetPesoMorto, *TabSheetPesoVivo;
    ui::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5,
        *b_LiberaFaturamento, *btnCancelaLote, *btnRetornaLote;
    ui::DBMemo* DBMemoObservacaoAcerto;
    ui::CheckBox* ckbReciboUnico;  // "Imprimir recibo único"
    ui::Panel *pnlTotais, *Panel3;
    ui::Label* lblFunruralLote;
    ui::DBEdit* DBEditValorComissao;
    ui::SpeedButton* SpeedButton39;                // the slaughter schedule of the lot's day
    ui::DBCheckBox* DBCheckBox2;                   // "Pesar no Balanção" ("Pesar Balança")
    ui::CxDBRadioGroup* cxDBRadioGroupNegociacao;  // "Peso Morto": carcass or live weight

    // Window state of the prices.
    Decimal quantidade_anterior, quantidade_inicial;
    bool login_alteracao_LoteAbatePreco = false;
    bool permite_alterar_precos_lote = false;
    qint64 id_lote_abate = 0;
    bool liberado_faturamento = true;  // the release button releases (false: it undoes)
    // After a release or its undo (and after the question was answered No): the controls that
    // follow the lot's release refresh themselves.
    std::function<void()> AoMudarLiberacao;

    // "Lotes Abate" became the active page: the lots again, the first one focused, the price
    // mode off.
    void Abre();
    // The page was left: the price mode ends.
    void Sai();
    // A lot or a price line left in edit is posted (each post writes at once).
    void PostaPendente();

    // Commands.
    void SpeedButton1Click();  // "Altera Preços do Lote"
    void btnCancelaLoteClick();
    void btnRetornaLoteClick();
    void PageControlPrecosLoteChange();
    void b_LiberaFaturamentoClick();  // release or undo, by liberado_faturamento
    // AtualizaPesoLiquido: the net weight of the focused line from its column validations.
    void AtualizaPesoLiquido();

    // The lot grid's focus change, in its order.
    void cxGrid2DBTableView1FocusedRecordChanged();

    // The weighing and schedule commands of the focused lot (TF_OrdemCompraLotesAbatePesagem).
    ui::PopupMenu* PopupMenuLotes;  // "&Detalhe" and the hidden "Visualizar Tudo"
    ui::MenuItem* VisualizarTudo1;  // Ctrl+Shift+F12: shows or hides SpeedButton2 after a login
    void SpeedButton2Click();       // "Gera Pesagem das Carcaças"
    void SpeedButton4Click();       // "Alterar Classificação"
    void SpeedButton39Click();      // the slaughter schedule of the focused lot's day
    void VisualizarTudo1Click();
    void cxDBRadioGroupNegociacaoClick();
    void BloqueiaGradePrecosLote();
    void HabilitaValorComissao(bool habilita);

    // The prints of the focused lot (TF_OrdemCompraLotesAbateImpressao).
    void SpeedButton3Click();  // "Imprime Romaneio de Abate": by LAYOUT_ROMANEIO_ORDEM_COMPRA
    void SpeedButton5Click();  // "Imprimir Acerto": the statement of the chosen lots
    // Whether the company settles by the animals' age (ACERTO_POR_IDADE_ANIMAL).
    bool AgruparPorIdade();
    // The lots selected in the lot grid (several rows for a single receipt).
    std::vector<qint64> lotesSelecionados() const;

  private:
    void preparaNegociacao();
    void preparaPesagemEEscala();
    void preparaImpressao();
    void postaLotes();
    void reabreLotes(qint64 idLote);
    void preparaLotes();
    void preparaPrecos();
    void colunasLotes();
    void colunasPrecos();
    void AbrePrecos();
    void AbreTotais();
    void mostraTotais();  // the totals panel from Q_TotalLAPreco
    void mostraTextos();  // the texts the page sets itself, in the window's language
    void leQuantidadeInicial();
    void aplicaBotoesLote(bool mudancaDeFoco);
    void aplicaBotoesCancelamento();
    void aplicaModoLiberacao(bool liberacao);
    ContextoLiberacao contextoLiberacao() const;
    void aplicaVisibilidadeAba();
    void aplicaColunas(const ColunasEditaveis& c);
    void somenteLeitura();
    void Q_LoteAbateAfterPost();
    void Q_LoteAbatePrecoBeforePost();
    void Q_LoteAbatePrecoAfterPost();
    void Q_LoteAbatePrecoAfterScroll();
    void validaCelula(ui::GridColumn& coluna, QString& valor);
    void recalcula();
    void postaLogo(db::Query& q);
    void pesquisa(ui::GridColumn& coluna);
    void alteraSituacao(bool cancelar);
    ContextoLinhaPreco contexto();
    ParametrosEdicao parametrosEdicao() const;
    LinhaEdicao linhaEdicao() const;
    ParametrosTotal parametrosTotal() const;
    int compra(const char* nome) const;
    int parametro(const char* nome) const;
    bool pesoMorto() const;
    qint64 idOrdem() const;
    qint64 empresa() const;
    ui::GridColumn* coluna(ColunaPreco c) const;

    FrameOrdem& m_frame;
    db::Database& m_db;
    std::unique_ptr<Ui::TCF_OrdemCompraLotesAbate> m_ui;
    bool m_abrindo = false;
    bool m_aguardaLiberacao = false;
    bool m_digitado = false;
    Decimal m_adiantamento;
    bool m_existeAcerto = false;
    // The price grid's bands with their Portuguese titles, titled again on a language change.
    std::vector<std::pair<int, const char*>> m_bandas;
    const char* m_legendaValor = nullptr;   // "Valor Bruto" or "Valor Total" of the totals
    const char* m_dicaLiberacao = nullptr;  // the release button's hint, as last set
};

}  // namespace korva::orders
