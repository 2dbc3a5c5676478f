/*
 * Runs the lots page of a purchase order: a grid of lots above, the price lines of the focused lot
 * below, and the totals and buttons that follow from both. Abre sets up what depends on the order
 * and its parameters and then loads the lots; from there each change of the focused lot reads its
 * settlements, reopens the price lines, recomputes the totals and reapplies the buttons, in that
 * order. Plain rule functions decide what is enabled, and this class gathers their inputs from the
 * datasets. The current lot's id, its advances and the head counts are kept in members that the
 * later steps read.
 */
#include "orders/lots/TF_OrdemCompraLotesAbate.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/routines/U_KORVA.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/lots/LoteAbateSql.h"
#include "orders/lots/LotesAbateColunas.h"
#include "orders/lots/TF_OrdemCompraDetalheJustificativa.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "orders/TituloTraduzido.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_OrdemCompraLotesAbate.h"

#include <QCoreApplication>
#include <algorithm>

namespace korva::orders {

namespace {

using namespace lotes;

const ui::Traducao t("TF_OrdemCompraLotesAbate");

const QString kMoeda = QStringLiteral("##,###,##0.00");

// The lot's place and cancel flag as the statement spells them, shown in the module's language.
void situacoesNoIdioma(db::Dataset& lotes) {
    // The literals have to match the texts the statement returns, because they serve both as the
    // value looked for and as the translation key.
    db::ValoresTraduzidos(lotes.FieldByName(QStringLiteral("SITUACAO_LOTE_GRID")),
                          "TF_OrdemCompraLotesAbate",
                          {QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "ABATIDO"),
                           QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "CURRAL")});
    db::ValoresTraduzidos(lotes.FieldByName(QStringLiteral("SITUACAO_LOTE_DESCRICAO")),
                          "TF_OrdemCompraLotesAbate",
                          {QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Sim"),
                           QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Não")});
}

// Columns the "Peso Vivo" tab hides ("Desc(Kg)" the other way round).
const char* const kSoCarcaca[] = {"CLASSIFICACAO", "DESCONTO_CLASSIFICACAO",
                                  "UNIDADE_DESC",  "DESCRICAO",
                                  "FaixaIdade",    "RASTREADO",
                                  "VALOR_BONUS",   "UNIDADE_BONUS"};

}  // namespace

// ---------------------------------------------------------------- creation

TF_OrdemCompraLotesAbate::TF_OrdemCompraLotesAbate(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent),
      m_frame(frame),
      m_db(db::Database::byAlias(QStringLiteral("Data_Base"))),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraLotesAbate>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraLotesAbate"));
    m_ui->setupUi(this);
    Ui::TCF_OrdemCompraLotesAbate& u = *m_ui;
    PageControlPrecosLote = u.PageControlPrecosLote;
    TabSheetPesoMorto = u.TabSheetPesoMorto, TabSheetPesoVivo = u.TabSheetPesoVivo;
    SpeedButton1 = u.SpeedButton1, SpeedButton2 = u.SpeedButton2, SpeedButton3 = u.SpeedButton3;
    SpeedButton4 = u.SpeedButton4, SpeedButton5 = u.SpeedButton5;
    b_LiberaFaturamento = u.b_LiberaFaturamento;
    btnCancelaLote = u.btnCancelaLote, btnRetornaLote = u.btnRetornaLote;
    DBMemoObservacaoAcerto = u.DBMemoObservacaoAcerto, ckbReciboUnico = u.ckbReciboUnico;
    pnlTotais = u.pnlTotais, Panel3 = u.Panel3, lblFunruralLote = u.lblFunruralLote;
    DBEditValorComissao = u.DBEditValorComissao;
    u.splitterLotes->setStretchFactor(0, 2);
    u.splitterLotes->setStretchFactor(1, 5);
    u.splitterLotes->setSizes({150, 450});

    // The order matters: preparaLotes creates DS_LoteAbate, which the memo below is bound to, and
    // both calls need the tab sheets and panels fetched from the form above.
    preparaLotes();
    preparaPrecos();
    DBMemoObservacaoAcerto->SetDataSource(DS_LoteAbate);
    DBMemoObservacaoAcerto->SetDataField(QStringLiteral("OBSERVACOES_ACERTO"));
    DBEditValorComissao->SetDataSource(m_frame.DS_Ordem());
    DBEditValorComissao->SetDataField(QStringLiteral("VALOR_COMISSAO"));
    DBEditValorComissao->SetEnabled(false);
    preparaNegociacao();

    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    btnCancelaLote->OnClick = [this] { btnCancelaLoteClick(); };
    btnRetornaLote->OnClick = [this] { btnRetornaLoteClick(); };
    PageControlPrecosLote->OnChange = [this] { PageControlPrecosLoteChange(); };
    b_LiberaFaturamento->OnClick = [this] { b_LiberaFaturamentoClick(); };
    // Starts disabled like the commission editor; aplicaBotoesLote decides on both once a lot has
    // the focus.
    b_LiberaFaturamento->SetEnabled(false);
    preparaPesagemEEscala();
    preparaImpressao();
    // Cancel and return stay hidden until aplicaBotoesCancelamento has seen a lot, since which of
    // them fits depends on that lot's situation.
    btnCancelaLote->Hide();
    btnRetornaLote->Hide();
}

// The order's weighing and weight basis, frozen with the other negotiation data by a release.
void TF_OrdemCompraLotesAbate::preparaNegociacao() {
    SpeedButton39 = m_ui->SpeedButton39;
    DBCheckBox2 = m_ui->DBCheckBox2;
    cxDBRadioGroupNegociacao = m_ui->cxDBRadioGroupNegociacao;
    SpeedButton39->OnClick = [this] { SpeedButton39Click(); };
    DBCheckBox2->SetDataSource(m_frame.DS_Ordem());
    DBCheckBox2->SetDataField(QStringLiteral("Pesar Balança"));
    DBCheckBox2->ValueChecked = QStringLiteral("1");
    DBCheckBox2->ValueUnchecked = QStringLiteral("0");
    DBCheckBox2->Reset();
    cxDBRadioGroupNegociacao->SetColumns(2);
    // The position in this list is the item index: index 0 writes "1" (carcass weight) into "Peso
    // Morto" and index 1 writes "0" (live weight). The click handler relies on this order.
    cxDBRadioGroupNegociacao->SetValues({QStringLiteral("1"), QStringLiteral("0")});
    cxDBRadioGroupNegociacao->SetDataSource(m_frame.DS_Ordem());
    cxDBRadioGroupNegociacao->SetDataField(QStringLiteral("Peso Morto"));
    cxDBRadioGroupNegociacao->OnClick = [this] { cxDBRadioGroupNegociacaoClick(); };
}

// The "Peso Vivo" tab of the lot prices only for a live-weight negotiation.
void TF_OrdemCompraLotesAbate::cxDBRadioGroupNegociacaoClick() {
    // Index 1 stands for the value "0" of "Peso Morto". Abre takes the same decision from the
    // stored field, so the two have to agree.
    TabSheetPesoVivo->SetTabVisible(cxDBRadioGroupNegociacao->ItemIndex() == 1);
}

// The grids and editors are child widgets, and Qt deletes those in the QWidget base destructor,
// after this class's own members are gone. Detaching them here keeps them from reaching for a
// dataset that no longer exists.
TF_OrdemCompraLotesAbate::~TF_OrdemCompraLotesAbate() {
    DBCheckBox2->SetDataSource(nullptr);
    cxDBRadioGroupNegociacao->SetDataSource(nullptr);
    DBMemoObservacaoAcerto->SetDataSource(nullptr);
    DBEditValorComissao->SetDataSource(nullptr);
    cxGrid1DBBandedTableView1->SetDataSource(nullptr);
    cxGrid2DBTableView1->SetDataSource(nullptr);
}

// Sets up the lot dataset, its events and its grid. Posting a row leads to Q_LoteAbateAfterPost,
// which writes it, and moving to another row reloads all that hangs on the focused lot. While
// m_abrindo is set the move is ignored, so that rows passed during loading do not each reopen
// prices and totals.
void TF_OrdemCompraLotesAbate::preparaLotes() {
    Q_LoteAbate.Name = QStringLiteral("Q_LoteAbate");
    Q_LoteAbate.setDatabase(&m_db);
    PreparaLoteAbate(Q_LoteAbate, UPD_LoteAbate);
    Q_LoteAbate.AfterPost.add(this, [this](db::Dataset&) { Q_LoteAbateAfterPost(); });
    Q_LoteAbate.AfterScroll.add(this, [this](db::Dataset&) {
        if (!m_abrindo) cxGrid2DBTableView1FocusedRecordChanged();
    });
    // The EU flag is posted, and so written, as soon as it changes.
    Q_LoteAbate.AfterOpen.add(this, [this](db::Dataset& ds) {
        // Attached on each open together with the translated texts. The handler runs while the
        // field is still being changed, so it leaves the post to postaLogo, which queues it.
        ds.FieldByName(QStringLiteral("HABILITADO_UE")).OnChange = [this](db::Field&) {
            postaLogo(Q_LoteAbate);
        };
        situacoesNoIdioma(ds);
    });
    // The grid's own inserting and deleting are switched off below; these two handlers also stop
    // an insert or delete that reaches the dataset by another way, without showing a message.
    Q_LoteAbate.BeforeInsert.add(this, [](db::Dataset&) { db::abortSilently(); });
    Q_LoteAbate.BeforeDelete.add(this, [](db::Dataset&) { db::abortSilently(); });
    DS_LoteAbate = new db::DataSource(&Q_LoteAbate, this);
    DS_LoteAbate->setObjectName(QStringLiteral("DS_LoteAbate"));
    cxGrid2 = new ui::CxGrid(m_ui->pnlGradeLotes, false);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    m_ui->layout_pnlGradeLotes->addWidget(cxGrid2);
    cxGrid2DBTableView1 = cxGrid2->View();
    cxGrid2DBTableView1->SetDataSource(DS_LoteAbate);
    cxGrid2DBTableView1->SetInserting(false);
    cxGrid2DBTableView1->SetDeleting(false);
    colunasLotes();
}

// Creates the lot columns from a table. A column's object name is the view's name plus the field
// in upper case, so "quantidade_graxaria" becomes "cxGrid2DBTableView1QUANTIDADE_GRAXARIA"; Abre
// and the focus handler find columns by such names, so renaming a field here means changing them
// too.
void TF_OrdemCompraLotesAbate::colunasLotes() {
    auto* v = cxGrid2DBTableView1;
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    const Coluna colunas[] = {
        {"NUMERO_LOTE", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Lote"), 50},
        {"PECUARISTA", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Pecuarista"), 170},
        {"PROCEDENCIA", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Procedência"), 150},
        {"ESPECIE", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Espécie(s)"), 54},
        {"QUANTIDADE", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Qtde Recebida"), 80},
        {"quantidade_graxaria", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Graxaria"), 60},
        {"DATA", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Data Abate"), 80},
        {"SEQUENCIA", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Sequência"), 65},
        {"SITUACAO_LOTE_GRID", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Situação"), 70},
        {"HABILITADO_UE",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Habilitado União Européia"), 150},
        {"SITUACAO_LOTE_DESCRICAO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Cancelado"), 65},
    };
    for (const Coluna& c : colunas) {
        const QString campo = QLatin1String(c.campo);
        ui::GridColumn* col = v->CreateColumn(
            QStringLiteral("cxGrid2DBTableView1") + campo.toUpper(), campo, t(c.titulo), c.largura);
        TituloTraduzido(*this, *col, "TF_OrdemCompraLotesAbate", c.titulo);
        // The EU flag is the one column left editable here; the focus handler then locks it again
        // for a lot whose property may not carry the flag.
        col->SetReadOnly(campo != u"HABILITADO_UE");
    }
    ui::GridColumn* ue = v->FindColumn(QStringLiteral("cxGrid2DBTableView1HABILITADO_UE"));
    ue->SetEditor(ui::ColumnEditor::CheckBox);
    // Cancelled lots in red.
    v->OnCustomDrawCell = [this](ui::CellDrawInfo& info) {
        if (Q_LoteAbate.FieldByName(QStringLiteral("SITUACAO_LOTE_ABATE")).AsString() == u"C")
            info.textColor = Qt::red;
    };
    // A click also sets the current id, which covers a click on the row that already has the
    // focus, where no scroll takes place.
    cxGrid2->OnCellClick = [this](ui::GridColumn&) {
        if (ativo(Q_LoteAbate))
            id_lote_abate = Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
    };
}

// Sets up the price lines, the two species lookups and the single grid that both weight tabs
// share. The statement gets its parameters in AbrePrecos and the lookups theirs in Abre, so
// nothing is opened here.
void TF_OrdemCompraLotesAbate::preparaPrecos() {
    auto& q = Q_LoteAbatePreco;
    q.Name = QStringLiteral("Q_LoteAbatePreco");
    q.setDatabase(&m_db);
    q.SetSQL(sql::LinhasPrecoLote);
    // Posted lines stay in the dataset's cache until they are applied, which keeps the write to
    // the database a step of its own after the post.
    q.CachedUpdates = true;
    q.AfterOpen.add(this, [](db::Dataset& ds) {
        ds.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral("##,###,##0.0");
        for (const char* nome :
             {"PESO", "TOTAL_GERAL", "DESPESAS", "VALOR_TOTAL_GERAL", "DESCONTO",
              "DESCONTO_CLASSIFICACAO", "PERCENTUAL_APROVEITAMENTO", "PESO_LIQUIDO",
              "DESCONTO EFETUADO", "VALOR_DESCONTO_FUNRURAL", "VALOR_BONUS", "VALOR_NEGOCIADO",
              "UNITARIO_CALCULADO", "DESCONTO_PESO", "VALOR_BASE", "VALOR_BONUS_DESCONTO",
              "ACRESCIMO_HABILITACAO"})
            ds.FieldByName(QLatin1String(nome)).DisplayFormat = kMoeda;
        // The adjusted unit value shows at least two and at most eight decimals: 7.5 appears with
        // two, 7.12345 with all five. Forcing it to two like the amounts above would hide part of
        // the value that is multiplied into the total.
        ds.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat =
            QStringLiteral("##,########,##0.00######");
        ds.FieldByName(QStringLiteral("TOTAL")).DisplayFormat = QStringLiteral("##,###,##0.0000");
    });
    // A species chosen in "Espécie Pauta" or "Espécie Nota" is posted at once.
    q.AfterOpen.add(this, [this](db::Dataset& ds) {
        for (const char* nome : {"ESPECIE_PAUTA", "ID_ESPECIE_GADO_NOTA"})
            ds.FieldByName(QLatin1String(nome)).OnChange = [this](db::Field&) {
                // Queued rather than posted on the spot, because the lookup that changed the field
                // is still at work when this runs.
                postaLogo(Q_LoteAbatePreco);
            };
    });
    // Lines come from the database; none is added or removed here.
    q.BeforeInsert.add(this, [](db::Dataset&) { db::abortSilently(); });
    // As with the lots, the dataset refuses the delete itself, whatever the grid allows.
    q.BeforeDelete.add(this, [](db::Dataset&) { db::abortSilently(); });
    q.BeforePost.add(this, [this](db::Dataset&) { Q_LoteAbatePrecoBeforePost(); });
    q.AfterPost.add(this, [this](db::Dataset&) { Q_LoteAbatePrecoAfterPost(); });
    q.AfterScroll.add(this, [this](db::Dataset&) { Q_LoteAbatePrecoAfterScroll(); });
    DS_LoteAbatePreco = new db::DataSource(&q, this);
    DS_LoteAbatePreco->setObjectName(QStringLiteral("DS_LoteAbatePreco"));
    DS_LoteAbatePreco->AutoEdit = false;  // only the price mode edits

    Q_EspecieGado.Name = QStringLiteral("Q_EspecieGado");
    Q_EspecieGado.setDatabase(&m_db);
    Q_EspecieGado.SetSQL(sql::EspeciesNotaOrdem);
    Q_EspecieGadoPauta.Name = QStringLiteral("Q_EspecieGadoPauta");
    Q_EspecieGadoPauta.setDatabase(&m_db);
    Q_EspecieGadoPauta.SetSQL(sql::EspeciesPautaOrdem);
    DS_EspecieGado = new db::DataSource(&Q_EspecieGado, this);
    DS_EspecieGadoPauta = new db::DataSource(&Q_EspecieGadoPauta, this);

    // The grid is created on the carcass tab, and aplicaVisibilidadeAba moves it to the
    // live-weight tab when that one is active. There is no second grid to keep in step.
    cxGrid1 = new ui::CxGrid(TabSheetPesoMorto, true);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    m_ui->layout_TabSheetPesoMorto->addWidget(cxGrid1);
    cxGrid1DBBandedTableView1 = cxGrid1->View();
    cxGrid1DBBandedTableView1->SetDataSource(DS_LoteAbatePreco);
    cxGrid1DBBandedTableView1->SetInserting(false);
    cxGrid1DBBandedTableView1->SetDeleting(false);
    cxGrid1DBBandedTableView1->SetFooter(true);
    // Runs before the layout callback is registered, since that callback goes through m_bandas,
    // which colunasPrecos fills.
    colunasPrecos();
    // The page's layout and the grids' band titles follow the window's language; then the
    // texts the page sets itself are shown again.
    LayoutTraduzido(*this, *m_ui, [this] {
        // The bands are kept with their untranslated titles, so each change of language translates
        // from the source text and not from the previous translation.
        for (const auto& [banda, titulo] : m_bandas) cxGrid1->SetBandCaption(banda, t(titulo));
        mostraTextos();
    });
}

// Shows again the texts that the code, and not the form's layout, has set. Both keys are stored
// untranslated and may still be null: a null hint leaves the button's hint alone, and a null value
// caption means Abre has not run.
void TF_OrdemCompraLotesAbate::mostraTextos() {
    if (m_dicaLiberacao) b_LiberaFaturamento->SetHint(t(m_dicaLiberacao));
    if (!m_legendaValor) return;  // not opened yet: the layout's own texts stand
    m_ui->Label75->SetCaption(t(m_legendaValor));
    lblFunruralLote->SetCaption(formatFixed(m_frame.AliquotaFunrural(), 2));
    mostraTotais();
}

// Builds the price columns in two bands, the weighing and the entry invoice. The pesagem band is
// added first, which makes it band 0, the index aplicaVisibilidadeAba uses to change its width.
void TF_OrdemCompraLotesAbate::colunasPrecos() {
    auto* v = cxGrid1DBBandedTableView1;
    const int pesagem = v->AddBand(t("Pesagem")), nota = v->AddBand(t("Nota Fiscal de Entrada"));
    // Keeps each band's index beside its untranslated title for the language callback in
    // preparaPrecos.
    m_bandas = {{pesagem, QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Pesagem")},
                {nota, QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Nota Fiscal de Entrada")}};
    struct Coluna {
        const char* nome;
        const char* campo;
        const char* titulo;
        int banda;
        int largura;
    };
    // The first text is the suffix of the column's object name, the second the dataset field, and
    // they may differ: "FaixaIdade" shows DESC_IDADE and "DESCONTOEFETUADO" shows "DESCONTO
    // EFETUADO". The suffix has to stay equal to what nomeColuna returns, or coluna no longer
    // finds the column of a rule.
    const Coluna colunas[] = {
        {"ESPECIEPESAGEM", "ESPECIE PESAGEM",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Espécie"), pesagem, 90},
        {"CLASSIFICACAO", "CLASSIFICACAO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Clas."),
         pesagem, 90},
        {"DESCONTO_CLASSIFICACAO", "DESCONTO_CLASSIFICACAO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Desc"), pesagem, 45},
        {"UNIDADE_DESC", "UNIDADE_DESCONTO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Unidade"), pesagem, 25},
        {"TIPIFICACAO", "TIPIFICACAO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Tipif."),
         pesagem, 45},
        {"DESCONTO", "DESCONTO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Desc(%)"), pesagem,
         50},
        {"DESCRICAO", "DESCRICAO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Qualid"), pesagem,
         70},
        {"FaixaIdade", "DESC_IDADE", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Idade"),
         pesagem, 60},
        {"QUANTIDADE", "QUANTIDADE", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Qtde"), pesagem,
         45},
        {"PESO", "PESO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Peso Bruto"), pesagem, 80},
        {"RASTREADO", "RASTREADO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Ras."), pesagem,
         35},
        {"DESCONTOEFETUADO", "DESCONTO EFETUADO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Desc(%)"), pesagem, 50},
        {"VALOR_BONUS", "VALOR_BONUS", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Bônus"),
         pesagem, 50},
        {"UNIDADE_BONUS", "UNIDADE_BONUS", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Unidade"),
         pesagem, 25},
        {"PESO_LIQUIDO", "PESO_LIQUIDO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Peso Líq.(Kg)"), pesagem, 85},
        {"DescontoPeso", "DESCONTO_PESO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Desc(Kg)"),
         pesagem, 60},
        {"ESPECIE_PAUTA", "ESPECIE_PAUTA",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Espécie Pauta"), nota, 90},
        {"ID_ESPECIE_GADO_NOTA", "ID_ESPECIE_GADO_NOTA",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Espécie Nota"), nota, 90},
        {"QUANTIDADE_ACERTO", "QUANTIDADE_ACERTO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Qtde"), nota, 45},
        {"VALOR_BASE", "VALOR_BASE", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Valor Base"),
         nota, 70},
        {"VALOR_BONUS_DESCONTO", "VALOR_BONUS_DESCONTO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Bônus/Desconto"), nota, 85},
        {"UNIDADE_BONUS_DESCONTO", "UNIDADE_BONUS_DESCONTO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Unidade"), nota, 25},
        {"LINHA_ABATE", "LINHA_ABATE",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Classificação"), nota, 90},
        {"HABILITACAO", "HABILITACAO", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Habilitação"),
         nota, 70},
        {"ACRESCIMO_HABILITACAO", "ACRESCIMO_HABILITACAO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Bônus"), nota, 50},
        {"UNIDADE_ACRESCIMO_HABILITACAO", "UNIDADE_ACRESCIMO_HABILITACAO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Unidade"), nota, 25},
        {"VALOR_NEGOCIADO", "VALOR_NEGOCIADO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Unit. Negociado"), nota, 90},
        {"UNITARIO_CALCULADO", "UNITARIO_CALCULADO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Unit. Calculado"), nota, 90},
        {"VALOR_UNITARIO", "VALOR_UNITARIO",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Unit. Ajustado"), nota, 90},
        {"TOTAL", "TOTAL", QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Total"), nota, 95},
        {"VALOR_DESCONTO_FUNRURAL", "VALOR_DESCONTO_FUNRURAL",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Vlr.Funrural"), nota, 80},
        {"PERCENTUAL_ESPECIE", "PERCENTUAL_ESPECIE",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "% Esp."), nota, 50},
        {"PERCENTUAL_TOTAL", "PERCENTUAL_TOTAL",
         QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "% Total"), nota, 55},
    };
    for (const Coluna& c : colunas) {
        ui::GridColumn* col = v->CreateColumn(kPrefixoPreco + QLatin1String(c.nome),
                                              QString::fromUtf8(c.campo), t(c.titulo), c.largura);
        TituloTraduzido(*this, *col, "TF_OrdemCompraLotesAbate", c.titulo);
        col->SetBandIndex(c.banda);
        // One validator serves the whole grid; it is given the column and can tell from it which
        // rule applies.
        col->OnValidate = [this](ui::GridColumn& coluna, QString& valor) {
            validaCelula(coluna, valor);
        };
    }
    // These three are chosen through a search window, so their cells carry a button that leads to
    // pesquisa with the column clicked.
    for (const char* nome : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO"}) {
        ui::GridColumn* col = v->FindColumn(kPrefixoPreco + QLatin1String(nome));
        col->SetEditor(ui::ColumnEditor::ButtonEdit);
        col->OnButtonClick = [this](ui::GridColumn& coluna) { pesquisa(coluna); };
    }
    // The cell stores the species id and shows its description. The pauta and nota columns have
    // separate lists, each opened for the order in Abre.
    coluna(C::EspeciePauta)
        ->SetLookup(DS_EspecieGadoPauta, QStringLiteral("ID_ESPECIE_GADO"),
                    QStringLiteral("DESCRICAO"));
    coluna(C::EspecieNota)
        ->SetLookup(DS_EspecieGado, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    coluna(C::UnitarioAjustado)->SetEditor(ui::ColumnEditor::Currency);
    coluna(C::PesoLiquido)->SetFooterSummary(ui::SummaryKind::Sum, kMoeda);
    coluna(C::PesoBruto)->SetFooterSummary(ui::SummaryKind::Sum, kMoeda);
    // The grid starts locked, so a column can be edited only after the price mode has opened it.
    somenteLeitura();
    // Lines refused by the approval in red; the selected row white on dark blue.
    v->OnCustomDrawCell = [this](ui::CellDrawInfo& info) {
        // The selection is tested first, so a refused line that is also selected shows white on
        // blue and turns red again once the selection leaves it.
        if (info.selected) {
            info.textColor = Qt::white;
            info.background = ui::fromTColor(6956042);
        } else if (Q_LoteAbatePreco.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() ==
                   u"R") {
            info.textColor = Qt::red;
        }
    };
    // Remembers the settlement heads before the user types over them. contexto passes this number
    // to the save rules as the previous quantity; AbrePrecos takes it for the row the grid opens
    // on.
    cxGrid1->OnCellClick = [this](ui::GridColumn& c) {
        if (&c == coluna(C::QuantidadeAcerto) && ativo(Q_LoteAbatePreco))
            quantidade_anterior = Decimal::fromFieldOr0(
                Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")));
    };
}

// Posts the row once the control that changed it is done; in the price mode the line goes
// back into edit.
void TF_OrdemCompraLotesAbate::postaLogo(db::Query& q) {
    // The queued connection runs the post after the current event has ended, when the editor has
    // finished with the field. With this page as the context object, Qt drops the call if the page
    // is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, &q] {
            // The call comes straight from the event loop, which no exception may pass through, so
            // a refused post has to be dealt with in here.
            ui::guarded([this, &q] {
                // By the time the queued call runs, the row may have been posted or cancelled
                // already; a second post would then have nothing to write.
                if (q.State() != db::DatasetState::Edit) return;
                q.Post();
                if (&q == &Q_LoteAbatePreco && login_alteracao_LoteAbatePreco) q.Edit();
            });
        },
        Qt::QueuedConnection);
}

// Finds a column by the name the rules know it under. It depends on the prefix and suffix that
// colunasPrecos used when creating the column.
ui::GridColumn* TF_OrdemCompraLotesAbate::coluna(ColunaPreco c) const {
    return cxGrid1DBBandedTableView1->FindColumn(kPrefixoPreco + QLatin1String(nomeColuna(c)));
}

// ---------------------------------------------------------------- parameters of the order

int TF_OrdemCompraLotesAbate::compra(const char* nome) const {
    // Reads a purchase parameter as an integer and gives 0 when the parameters have no row or the
    // column does not exist. A test such as compra("PROGRAMA_BONUS") == 1 therefore counts a
    // missing parameter as switched off.
    const db::Query& p = m_frame.ParametroCompra();
    if (!ativo(p)) return 0;
    const db::Field* f = p.FindField(QLatin1String(nome));
    return f ? int(f->AsInteger()) : 0;
}

// Works like compra, with the same 0 for a missing row or column, but reads the general
// parameters.
int TF_OrdemCompraLotesAbate::parametro(const char* nome) const {
    const db::Query& p = m_frame.Parametros();
    if (!ativo(p)) return 0;
    const db::Field* f = p.FindField(QLatin1String(nome));
    return f ? int(f->AsInteger()) : 0;
}

// Reads the order's field, not the active tab: a live-weight order can have either tab open, so
// the two are not interchangeable.
bool TF_OrdemCompraLotesAbate::pesoMorto() const {
    return m_frame.Ordem().FieldByName(QStringLiteral("Peso Morto")).AsInteger() == 1;
}

qint64 TF_OrdemCompraLotesAbate::idOrdem() const {
    return m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger();
}

qint64 TF_OrdemCompraLotesAbate::empresa() const {
    return m_frame.Ordem().FieldByName(QStringLiteral("Empresa")).AsInteger();
}

ParametrosTotal TF_OrdemCompraLotesAbate::parametrosTotal() const {
    ParametrosTotal p;
    const db::Query& pc = m_frame.ParametroCompra();
    // Without purchase parameters the unit falls back to the one that "A" stands for in
    // unidadeCompra, so the totals can still be computed.
    p.unidade =
        unidadeCompra(ativo(pc) ? pc.FieldByName(QStringLiteral("UNIDADE_COMPRA")).AsString()
                                : QStringLiteral("A"));
    db::Query& o = m_frame.Ordem();
    p.funruralLivre = o.FieldByName(QStringLiteral("Funrural")).AsInteger() == 1;
    p.aliquotaFunrural = m_frame.AliquotaFunrural();
    p.programaBonus = compra("PROGRAMA_BONUS") == 1;
    p.participaProgramaBonus =
        o.FieldByName(QStringLiteral("PARTICIPA_PROGRAMA_BONUS")).AsInteger() == 1;
    // Taken from the focused lot, unlike the rest, which comes from the order and its parameters.
    // The totals therefore have to be computed again after a change of lot or of this flag.
    p.propriedadeHabilitadoUe =
        ativo(Q_LoteAbate) &&
        Q_LoteAbate.FieldByName(QStringLiteral("HABILITADO_UE")).AsInteger() == 1;
    return p;
}

// Collects the parameters that decide which columns may be edited. validarCotaOc and
// utilizaContratoMp are passed on as numbers, because the rules receive their code and not a yes
// or no. Most of the others need exactly 1, while PESAGEM_ITEM_RECEBIMENTO counts for any value
// but 0: a 2 there gives true, a 2 in CONTROLE_DESCONTO gives false.
ParametrosEdicao TF_OrdemCompraLotesAbate::parametrosEdicao() const {
    ParametrosEdicao p;
    p.validarCotaOc = compra("VALIDAR_COTA_OC");
    p.utilizaLiberacaoPreco = compra("UTILIZA_LIBERACAO_PRECO") == 1;
    p.utilizaContratoMp = compra("UTILIZA_CONTRATO_MP");
    p.controleDesconto = compra("CONTROLE_DESCONTO") == 1;
    p.segmentarAcertoVivoDestino = compra("SEGMENTAR_ACERTO_VIVO_DESTINO") == 1;
    p.pesagemItemRecebimento = parametro("PESAGEM_ITEM_RECEBIMENTO") != 0;
    return p;
}

// Describes the focused line and its lot for the editing rules. With no open price line, the live
// and condemnation marks keep their initial values, and without a lot the release counts as not
// given.
LinhaEdicao TF_OrdemCompraLotesAbate::linhaEdicao() const {
    LinhaEdicao l;
    l.ordemPesoMorto = pesoMorto();
    if (ativo(Q_LoteAbatePreco)) {
        l.linhaVivo =
            Q_LoteAbatePreco.FieldByName(QStringLiteral("TIPO_PESO_LINHA")).AsString() == u"V";
        l.condenacao =
            !Q_LoteAbatePreco.FieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO_CONDENACAO"))
                 .IsNull();
    }
    l.loteLiberadoFaturamento =
        ativo(Q_LoteAbate) &&
        !Q_LoteAbate.FieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).IsNull();
    return l;
}

// Gathers what the save rules need to know about the order around a price line. It is built from
// the current field values and the two remembered head counts, so it should be made anew for each
// save and not kept.
ContextoLinhaPreco TF_OrdemCompraLotesAbate::contexto() {
    ContextoLinhaPreco c;
    db::Query& o = m_frame.Ordem();
    c.idOrdemCompra = idOrdem();
    c.ordemPesoMorto = pesoMorto();
    c.unidade = parametrosTotal().unidade;
    c.idContratoMp = o.FieldByName(QStringLiteral("ID_CONTRATO_MP")).AsInteger();
    c.validarCotaOc = compra("VALIDAR_COTA_OC");
    c.utilizaLiberacaoPreco = compra("UTILIZA_LIBERACAO_PRECO") == 1;
    const db::Query& pc = m_frame.ParametroCompra();
    c.validarCotaMetodo =
        ativo(pc) ? pc.FieldByName(QStringLiteral("VALIDAR_COTA_METODO")).AsString() : QString();
    c.utilizaContratoMp = compra("UTILIZA_CONTRATO_MP");
    c.utilizaMotivoReclassificacao = parametro("UTILIZA_MOTIVO_RECLASSIFICACAO") == 1;
    c.quantidadeAnterior = quantidade_anterior;
    c.quantidadeInicial = quantidade_inicial;
    // The rules call this only when they want a reason, which keeps them free of windows. The
    // dialog writes the reason into the current price line, and the result is true when it was
    // closed with OK; false tells the rules that no reason was given.
    c.justificativa = [this] {
        auto* j = ui::Form::make<TF_OrdemCompraDetalheJustificativa>(Q_LoteAbatePreco, window());
        const bool ok = j->ShowModal() == ui::mrOk;
        j->Free();
        return ok;
    };
    return c;
}

// ---------------------------------------------------------------- opening the page

void TF_OrdemCompraLotesAbate::Abre() {
    // Leaves the price mode first, so an order opened after another does not inherit its editing
    // rights.
    Sai();
    const bool ve = compra("PROGRAMA_BONUS") == 1;
    Panel3->SetVisible(ve);
    cxGrid2DBTableView1->FindColumn(QStringLiteral("cxGrid2DBTableView1HABILITADO_UE"))
        ->SetVisible(ve);
    // When the EU column is hidden, the species column takes over part of its room: 54 wide with
    // the bonus programme, 154 without.
    cxGrid2DBTableView1->FindColumn(QStringLiteral("cxGrid2DBTableView1ESPECIE"))
        ->SetWidth(ve ? 54 : 154);
    m_legendaValor = ve ? QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Valor Bruto")
                        : QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Valor Total");
    m_ui->Label75->SetCaption(t(m_legendaValor));
    // The Funrural figures show only when the parameter asks for them and the order's "Funrural"
    // is 0; with 1 there the order counts as free of it, as parametrosTotal reads it.
    const bool inss = parametro("IMPRIME_INSS") == 1 &&
                      m_frame.Ordem().FieldByName(QStringLiteral("Funrural")).AsInteger() == 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             m_ui->lblDescontoFunrural, m_ui->lblPercFunrural, m_ui->DBText20, lblFunruralLote})
        c->SetVisible(inss);
    lblFunruralLote->SetCaption(formatFixed(m_frame.AliquotaFunrural(), 2));
    // DigitaValorComissao: the commission value only where the assessor's method types it.
    m_ui->lblValorComissao->SetVisible(m_frame.DigitaComissao());
    DBEditValorComissao->SetVisible(m_frame.DigitaComissao());
    coluna(C::ValorFunrural)->SetVisible(parametro("DIGITA_FUNRURAL_ORDEM_COMPRA") != 0);
    TabSheetPesoVivo->SetTabVisible(!pesoMorto());
    // The page opens on the carcass tab for either kind of order. The tab is set before
    // aplicaVisibilidadeAba, which reads the active tab to choose the columns.
    PageControlPrecosLote->SetActivePage(TabSheetPesoMorto);
    aplicaVisibilidadeAba();
    // Both lookups are opened before the lots: loading the lots brings up the price lines, whose
    // species cells need these lists to show a description for the id.
    Q_EspecieGado.Close();
    Q_EspecieGado.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(idOrdem());
    Q_EspecieGado.Open();
    Q_EspecieGadoPauta.Close();
    Q_EspecieGadoPauta.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(idOrdem());
    Q_EspecieGadoPauta.Open();
    reabreLotes(0);
}

// Drops the price mode and the permission and locks the columns. It posts nothing, so a row still
// being edited needs PostaPendente.
void TF_OrdemCompraLotesAbate::Sai() {
    login_alteracao_LoteAbatePreco = false;
    permite_alterar_precos_lote = false;
    somenteLeitura();
}

// Posts the price line first and the lot second. If the line is refused, the abort skips the lot's
// post as well and ends here, because the user has already seen the message. Errors of another
// kind go on to the caller.
void TF_OrdemCompraLotesAbate::PostaPendente() {
    try {
        if (Q_LoteAbatePreco.State() == db::DatasetState::Edit) Q_LoteAbatePreco.Post();
        if (Q_LoteAbate.State() == db::DatasetState::Edit) Q_LoteAbate.Post();
    } catch (const db::Abort&) {
        // refused with its message; the line keeps what was typed
    }
}

// Locks the columns against typing but leaves them focusable, so the user can still move through
// the cells and select lines.
void TF_OrdemCompraLotesAbate::somenteLeitura() {
    for (int i = 0; i < cxGrid1DBBandedTableView1->ColumnCount(); ++i) {
        ui::GridColumn* c = cxGrid1DBBandedTableView1->Columns(i);
        c->SetReadOnly(true);
        c->SetFocusing(true);
    }
}

// ---------------------------------------------------------------- the focused lot

void TF_OrdemCompraLotesAbate::cxGrid2DBTableView1FocusedRecordChanged() {
    // 2. The advances settled with the lot, and whether a settlement holds it.
    m_adiantamento = Decimal();
    // Cleared together with the advances before anything is read, so that an empty grid does not
    // keep the previous lot's settlement.
    m_existeAcerto = false;
    id_lote_abate = ativo(Q_LoteAbate)
                        ? Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger()
                        : 0;
    if (id_lote_abate) {
        auto a = AbreComParametros(m_db, sql::AcertoDoLote,
                                   {{QStringLiteral("ID_LOTE_ABATE"), id_lote_abate}});
        // Has to be known before AbrePrecos, which passes it to the price statement as
        // :ADIANTAMENTO.
        m_adiantamento =
            Decimal::fromFieldOr0(a->FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")));
        m_existeAcerto = a->FieldByName(QStringLiteral("ACERTOS")).AsInteger() > 0;
    }
    // 3. The price lines of the lot.
    AbrePrecos();
    // 4-7. Buttons, the lot's totals and the heads as the lines show them.
    aplicaBotoesCancelamento();
    // The totals read the EU flag of the focused lot through parametrosTotal, so they come after
    // the current lot is settled.
    AbreTotais();
    // The head count is never taken below zero: a QUANTIDADE_TOTAL of -2 becomes 0, as do a null
    // and a lot without lines.
    quantidade_inicial =
        ativo(Q_LoteAbatePreco)
            ? std::max(Decimal(), Decimal::fromFieldOr0(Q_LoteAbatePreco.FieldByName(
                                      QStringLiteral("QUANTIDADE_TOTAL"))))
            : Decimal();
    // True marks a change of focus, which the rules may treat differently from a refresh of the
    // same lot.
    aplicaBotoesLote(true);
    ckbReciboUnico->SetEnabled(ativo(Q_LoteAbate));
    // 8. The EU flag only where the property may be.
    const bool ue =
        ativo(Q_LoteAbate) &&
        Q_LoteAbate.FieldByName(QStringLiteral("PROPRIEDADE_HABILITADO_UE")).AsInteger() != 0;
    // Overrides the general setting of colunasLotes for this lot: editable when the property's
    // flag is not 0, read-only otherwise and when there is no lot.
    cxGrid2DBTableView1->FindColumn(QStringLiteral("cxGrid2DBTableView1HABILITADO_UE"))
        ->SetReadOnly(!ue);
}

// Reopens the price lines for the current lot and the active tab. id_lote_abate and m_adiantamento
// must be set beforehand, as they go in as parameters.
void TF_OrdemCompraLotesAbate::AbrePrecos() {
    auto& q = Q_LoteAbatePreco;
    q.Close();
    // Without a lot the query stays closed, and the ativo tests elsewhere then take their empty
    // branch.
    if (!ativo(Q_LoteAbate)) return;
    const bool vivo = PageControlPrecosLote->ActivePage() == TabSheetPesoVivo;
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(id_lote_abate);
    // The amount travels as decimal text, which avoids the rounding a conversion to a binary
    // floating-point number could bring.
    q.ParamByName(QStringLiteral("ADIANTAMENTO"))
        .SetValue(QVariant(QString::fromStdString(m_adiantamento.toString())));
    // The tab and not the order picks the lines: "V" for the live-weight tab, "M" for the carcass
    // tab.
    q.ParamByName(QStringLiteral("TIPO_PESO"))
        .SetValue(vivo ? QStringLiteral("V") : QStringLiteral("M"));
    q.Open();
    quantidade_anterior =
        ativo(q) ? Decimal::fromFieldOr0(q.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")))
                 : Decimal();
}

// Computes the totals of the current lot and shows them. With an id of 0 the database is not
// asked, and an empty set of totals replaces the previous lot's figures.
void TF_OrdemCompraLotesAbate::AbreTotais() {
    Q_TotalLAPreco =
        id_lote_abate ? TotalLAPreco(m_db, id_lote_abate, parametrosTotal()) : TotaisLote{};
    mostraTotais();
}

// Shows the totals already held in Q_TotalLAPreco without reading anything, which lets
// mostraTextos call it after a change of language. The local t hides the translator of the same
// name inside this method.
void TF_OrdemCompraLotesAbate::mostraTotais() {
    const TotaisLote& t = Q_TotalLAPreco;
    m_ui->lblValorBruto->SetCaption(formatMoney(t.totalGeral));
    m_ui->lblCabecas->SetCaption(formatFixed(t.totalCabecas, 0));
    m_ui->DBText20->SetCaption(formatFixed(t.valorFunrural, 3));
    m_ui->lblPercBonusFidelidade->SetCaption(formatMoney(t.percBonusFidelidade));
    m_ui->lblPercBonusUe->SetCaption(formatMoney(t.percBonusUe));
    m_ui->lblPercBonusQualidade->SetCaption(formatMoney(t.percBonusQualidade));
    m_ui->DBText21->SetCaption(formatMoney(t.bonusFidelidade));
    m_ui->DBText22->SetCaption(formatMoney(t.bonusUe));
    m_ui->lblBonusQualidade->SetCaption(formatMoney(t.bonusQualidade));
    m_ui->DBText17->SetCaption(formatMoney(t.valorLiquido));
}

// Q_TotalLoteAbatePreco: the lot's heads as stored, for the settlement-quantity check.
void TF_OrdemCompraLotesAbate::leQuantidadeInicial() {
    // Set to 0 first, so a call without a current lot does not leave the heads of an earlier one.
    // Unlike the value taken on a change of focus, this one is read from the stored lines.
    quantidade_inicial = Decimal();
    if (!id_lote_abate) return;
    auto q = AbreComParametros(m_db, sql::TotalLoteAbatePreco,
                               {{QStringLiteral("ID_LOTE_ABATE"), id_lote_abate}});
    quantidade_inicial = Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("QUANTIDADE_TOTAL")));
}

// Collects the facts about the focused lot, lets botoesLote decide, and applies the answer.
// Without a lot, the settlement, weighing and release facts keep their initial values, so the rule
// must look at temLote.
void TF_OrdemCompraLotesAbate::aplicaBotoesLote(bool mudancaDeFoco) {
    EntradaBotoesLote e;
    e.temLote = ativo(Q_LoteAbate);
    e.mudancaDeFoco = mudancaDeFoco;
    if (e.temLote) {
        e.acertoEncerrado =
            Q_LoteAbate.FieldByName(QStringLiteral("EXISTE_ACERTO")).AsInteger() == 1;
        e.pesagemEncerrada = !Q_LoteAbate.FieldByName(QStringLiteral("DATA_ENCERRAMENTO")).IsNull();
        e.liberadoFaturamento =
            !Q_LoteAbate.FieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).IsNull();
    }
    e.ordemPesoMorto = pesoMorto();
    e.existeAcerto = m_existeAcerto;
    const BotoesLote b = botoesLote(e);
    SpeedButton1->SetEnabled(b.alteraPrecos);
    DBEditValorComissao->SetEnabled(b.comissao);
    // What the rule would offer the later commands, for when their windows exist.
    SpeedButton2->SetEnabled(b.geraPesagem);
    // The rule's answer is combined with temLote here, since the slip needs a lot to print.
    SpeedButton3->SetEnabled(e.temLote && b.imprimeRomaneio);
    SpeedButton5->SetEnabled(e.temLote);
    SpeedButton4->SetEnabled(b.alteraClassificacao);
    b_LiberaFaturamento->SetEnabled(b.libera);
    aplicaModoLiberacao(b.modoLiberacao);
    // The answer is optional: when the rule gives none, the frame's negotiation fields stay as
    // they are instead of being locked or released.
    if (b.negociacao) m_frame.liberaDadosNegociacao(*b.negociacao);
}

// Decides which of cancel and return is offered. Without a lot the rule still gets valid input, an
// empty quantity and the situation "A", and the temLote tests below then hide both buttons
// whatever it answers.
void TF_OrdemCompraLotesAbate::aplicaBotoesCancelamento() {
    const bool temLote = ativo(Q_LoteAbate);
    const BotoesCancelamento b = botoesCancelamento(
        parametro("ATIVA_ALCADA_COMPRA") == 1,
        temLote ? Decimal::fromField(Q_LoteAbate.FieldByName(QStringLiteral("QUANTIDADE")))
                : OptDecimal(),
        ativo(Q_LoteAbatePreco),
        temLote ? Q_LoteAbate.FieldByName(QStringLiteral("SITUACAO_LOTE_ABATE")).AsString()
                : QStringLiteral("A"));
    btnCancelaLote->SetVisible(temLote && b.cancelarVisivel);
    btnRetornaLote->SetVisible(temLote && b.retornarVisivel);
    btnCancelaLote->SetEnabled(b.habilitados);
    btnRetornaLote->SetEnabled(b.habilitados);
}

// ---------------------------------------------------------------- lot rows

void TF_OrdemCompraLotesAbate::Q_LoteAbateAfterPost() {
    // Writes the posted row in a transaction, and only then does CommitUpdates clear the cache. In
    // the opposite order, a failed write would lose the change that was still to be stored.
    frame::ExecutaEmTransacao(m_db, [&] { Q_LoteAbate.ApplyUpdates(); }, {});
    Q_LoteAbate.CommitUpdates();
    // The EU flag may just have changed, and the bonus in the totals depends on it.
    AbreTotais();
    if (parametro("ATIVA_ALCADA_COMPRA") == 1) {
        const QString s = m_frame.Ordem().FieldByName(QStringLiteral("SITUACAO")).AsString();
        // The purchase limit is worked out again after the lot is stored, so the routine sees the
        // new data. It is skipped for orders in situation "PE" or "CA" and when the limit control
        // is off.
        if (s != u"PE" && s != u"CA") ReprocessaAlcadaCompra(m_db, empresa(), idOrdem());
    }
}

void TF_OrdemCompraLotesAbate::btnCancelaLoteClick() {
    alteraSituacao(true);
}

void TF_OrdemCompraLotesAbate::btnRetornaLoteClick() {
    alteraSituacao(false);
}

// Cancels or returns the focused lot. What the user sees is copied into a LoteVisto first, because
// reopening the query replaces the current row, and the copied id is needed to find the lot again.
void TF_OrdemCompraLotesAbate::alteraSituacao(bool cancelar) {
    if (!ativo(Q_LoteAbate)) return;
    LoteVisto lote;
    lote.idLote = Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
    lote.numeroLote = Q_LoteAbate.FieldByName(QStringLiteral("NUMERO_LOTE")).AsString();
    // The situation as shown on screen goes along, so the update can tell whether the lot has
    // changed since it was read.
    lote.situacao = Q_LoteAbate.FieldByName(QStringLiteral("SITUACAO_LOTE_ABATE")).AsString();
    lote.idOrdemCompra = idOrdem();
    lote.codigoEmpresa = empresa();
    lote.situacaoOrdem = m_frame.Ordem().FieldByName(QStringLiteral("SITUACAO")).AsString();
    // The grid is frozen while the lot changes and its rows come back.
    cxGrid2->SetEnabled(false);
    try {
        // False means that nothing was changed; the rows are then left as they are and the
        // selection does not move.
        const bool mudou = AlteraSituacaoLote(m_db, lote, cancelar);
        if (mudou) {
            AbreLoteAbate(Q_LoteAbate, idOrdem());
            // Reopening loses the position, so the lot is looked up by id. The focus handler is
            // then called directly, so prices, totals and buttons follow the new situation even if
            // the row position did not change.
            Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), QVariant(double(lote.idLote)));
            cxGrid2DBTableView1FocusedRecordChanged();
        }
    } catch (...) {
        // The grid has to be enabled on this path too, or a failed change would leave it frozen;
        // the error then goes on to the caller.
        cxGrid2->SetEnabled(true);
        throw;
    }
    cxGrid2->SetEnabled(true);
}

// ---------------------------------------------------------------- tabs of the prices

void TF_OrdemCompraLotesAbate::aplicaVisibilidadeAba() {
    // Fits the shared grid to the active tab. The carcass columns and "DescontoPeso" exclude each
    // other, so one of the two sets is always hidden.
    const bool vivo = PageControlPrecosLote->ActivePage() == TabSheetPesoVivo;
    for (const char* nome : kSoCarcaca)
        cxGrid1DBBandedTableView1->FindColumn(kPrefixoPreco + QLatin1String(nome))
            ->SetVisible(!vivo);
    cxGrid1DBBandedTableView1->FindColumn(kPrefixoPreco + QStringLiteral("DescontoPeso"))
        ->SetVisible(vivo);
    cxGrid1DBBandedTableView1->SetBandWidth(0, vivo ? 397 : 696);
    // One grid serves both tabs: it lives on the active one.
    ui::TabSheet* aba = vivo ? TabSheetPesoVivo : TabSheetPesoMorto;
    // Adding the grid to the other tab's layout also changes its parent, so nothing has to be
    // removed from the old tab. The test avoids moving it when it is already in place.
    if (cxGrid1->parentWidget() != aba) aba->layout()->addWidget(cxGrid1);
}

void TF_OrdemCompraLotesAbate::PageControlPrecosLoteChange() {
    // Posted before AbrePrecos closes the query, which would otherwise drop what was typed. If the
    // post is refused by an exception, the rest of the change does not run.
    if (Q_LoteAbatePreco.State() == db::DatasetState::Edit) Q_LoteAbatePreco.Post();
    aplicaVisibilidadeAba();
    AbrePrecos();
    // Reopening ends the edit state, so in price mode the first line goes back into edit. The
    // columns are worked out again because the lines of the other weight type can have different
    // editable cells.
    if (login_alteracao_LoteAbatePreco && ativo(Q_LoteAbatePreco)) {
        Q_LoteAbatePreco.Edit();
        aplicaColunas(
            edicaoNaRolagem(parametrosEdicao(), linhaEdicao(), permite_alterar_precos_lote));
    }
}

}  // namespace korva::orders
