// The lot page's prints: the weighing list or romaneio of the focused lot by the company's
// layout, and the settlement statement of the chosen lots.
#include "documents/reports/RomaneioAbateH.h"
#include "documents/reports/RomaneioLayoutM.h"
#include "documents/reports/TF_OrdemCompraDetalheRomaneioAbate.h"
#include "documents/statement/TF_OrdemCompraDetalheRelAdiantamento.h"
#include "documents/weighing/Romaneio.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/lots/DespachoRomaneio.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "platform/db/Errors.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Controls.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/CxGrid.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace korva::orders {

namespace {

// The macro only marks the text for translation and leaves it in Portuguese, so the lookup happens
// when the message is shown. All three no-data exits of SpeedButton3Click use this one message.
constexpr TextoTraduzivel kSemDados{
    "TF_OrdemCompraLotesAbate",
    QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate", "Não há dados para impressão do relatório!")};

// The settlement partners of a lot: the lots of every non-cancelled settlement that holds it.
const QString kAcertoLote = QStringLiteral(R"(/*PRG# 3362*/
SELECT DISTINCT l.id_lote_abate AS ID_LOTE_ABATE, l.numero_lote
  FROM korva_pec.acerto_lote al
  JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto AND coalesce(a.situacao_acerto, 'A') <> 'C'
  JOIN korva_pec.acerto_lote outro ON outro.id_acerto = a.id_acerto
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = outro.id_lote_abate
 WHERE al.id_lote_abate = :ID_LOTE_ABATE
 ORDER BY l.numero_lote, l.id_lote_abate)");

// A report in the preview window, released whatever happens.
void previa(QWidget* dono, report::Report& r) {
    // The order of declaration matters: libera is destroyed before preview, so the global
    // F_Preview is null again before the window it pointed to is deleted. This also holds when
    // Execute throws.
    auto preview = std::make_unique<report::TF_Preview>(dono);
    report::F_Preview = preview.get();
    struct Libera {
        ~Libera() { report::F_Preview = nullptr; }
    } libera;
    preview->Execute(r);
}

}  // namespace

void TF_OrdemCompraLotesAbate::preparaImpressao() {
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    // Several lots may be chosen for one settlement statement.
    cxGrid2->table()->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole-row selection goes with this mode, because lotesSelecionados asks for selectedRows,
    // which returns only rows selected in full. With single cells selected, the chosen lots would
    // come back empty.
    cxGrid2->table()->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Pending edits of the lot and its price lines are written before anything prints; a refusal
// stops the print.
void TF_OrdemCompraLotesAbate::postaLotes() {
    // Price lines go before their lot. A dataset that is neither editing nor inserting is passed
    // over, and an exception from Post leaves through the calling click before any report is
    // opened.
    for (db::Query* q : {&Q_LoteAbatePreco, &Q_LoteAbate})
        if (q->State() == db::DatasetState::Edit || q->State() == db::DatasetState::Insert)
            q->Post();
}

// A company without a parameter row gets false, as does a value other than 1. SpeedButton5Click
// hands this method to the statement window as a callback, so the query runs when that window asks
// for it.
bool TF_OrdemCompraLotesAbate::AgruparPorIdade() {
    Consulta c(QStringLiteral(
                   "/*PRG# 3362*/ SELECT acerto_por_idade_animal FROM "
                   "korva_pec.parametro_ordem_compra_gado WHERE codigo_empresa = :CODIGO_EMPRESA"),
               {{"CODIGO_EMPRESA", empresa()}});
    return !c.vazia() && c["acerto_por_idade_animal"].AsInteger() == 1;
}

// Ids are read by moving the page's own lot cursor, which is why a const method needs the
// const_cast. Grid row i is taken to be record i + 1, so the grid must list the lots in dataset
// order.
std::vector<qint64> TF_OrdemCompraLotesAbate::lotesSelecionados() const {
    std::vector<qint64> lotes;
    QItemSelectionModel* sel = cxGrid2->table()->selectionModel();
    if (!sel) return lotes;
    QModelIndexList linhas = sel->selectedRows();
    // Qt gives no promise about the order of selected rows. Sorting puts them in grid order: rows
    // picked as 4 and then 1 give the lots of records 2 and 5.
    std::sort(linhas.begin(), linhas.end());
    auto& q = const_cast<db::Query&>(Q_LoteAbate);
    const int atual = q.RecNo();
    for (const QModelIndex& i : linhas) {
        q.SetRecNo(i.row() + 1);
        lotes.push_back(q.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger());
    }
    // Puts the cursor back on the focused lot; a record number of 0 or less means there was no row
    // to return to.
    if (atual > 0) q.SetRecNo(atual);
    return lotes;
}

// Prints by the configured layout. H opens its own data and returns early, while the others must
// first find a carcass weighing. After that check N goes to its window, M to the preview, and the
// remaining layouts to the text printing routines.
void TF_OrdemCompraLotesAbate::SpeedButton3Click() {
    postaLotes();
    // Tested after the post, so pending edits are written even when no lot is focused and nothing
    // prints.
    if (!id_lote_abate) return;
    const DespachoRomaneio d =
        despachoRomaneio(frame::BuscaConfiguracao(QStringLiteral("LAYOUT_ROMANEIO_ORDEM_COMPRA")));
    if (d.romaneio == Romaneio::LayoutH) {
        documents::RomaneioAbateH h(documents::RomaneioAbateH::Titulo::RomaneioDeAbate);
        // Layout H decides for itself whether there is data, so it is tried before the weighing
        // query. When it reports none, the abort must leave the handler, or the preview below
        // would open on an empty report.
        if (!h.Abre({idOrdem(), id_lote_abate, false})) {
            ui::MessageDlg(kSemDados, ui::mtInformation, ui::mbOK);
            db::abortSilently();
        }
        previa(window(), h.rbRelatorioRomaneioAbate());
        return;
    }
    // Every other layout starts from the lot's carcass weighings; layout I lists only those
    // with a slaughter record.
    Consulta carcacas(
        QStringLiteral("/*PRG# 3362*/ SELECT max(c.id_carcaca_pesagem) AS ULTIMA FROM "
                       "korva_pec.carcaca_pesagem c WHERE c.id_lote_abate = :ID_LOTE_ABATE "
                       "AND (:SO_ABATIDAS = 0 OR EXISTS (SELECT 1 FROM korva_pec.registro_abate r "
                       "WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem))"),
        {{"ID_LOTE_ABATE", id_lote_abate},
         {"SO_ABATIDAS", d.romaneio == Romaneio::LayoutI ? 1 : 0}});
    // An aggregate without GROUP BY returns one row even when nothing matches, so the test is for
    // a null maximum and not for an empty result. For layout I, a lot that has weighings but no
    // slaughter record also ends here.
    if (carcacas["ULTIMA"].IsNull()) {
        ui::MessageDlg(kSemDados, ui::mtInformation, ui::mbOK);
        return;
    }
    if (d.romaneio == Romaneio::LayoutN) {
        std::unique_ptr<documents::TF_OrdemCompraDetalheRomaneioAbate> n(
            ui::Form::make<documents::TF_OrdemCompraDetalheRomaneioAbate>(window()));
        // The window is reached through its global while it runs. As in previa, the guard declared
        // after the pointer clears the global first, and only then is the window deleted.
        documents::F_OrdemCompraDetalheRomaneioAbate = n.get();
        struct Libera {
            ~Libera() { documents::F_OrdemCompraDetalheRomaneioAbate = nullptr; }
        } libera;
        n->visualizarRomaneio(id_lote_abate);
        return;
    }
    if (d.romaneio == Romaneio::LayoutM) {
        documents::RomaneioLayoutM m;
        // The lot has weighings by now, yet the layout's own opening can still find nothing, so
        // the message and the abort are needed a second time.
        if (!m.Abre(id_lote_abate)) {
            ui::MessageDlg(kSemDados, ui::mtInformation, ui::mbOK);
            db::abortSilently();
        }
        previa(window(), m.ppLayout_M());
        return;
    }
    // The text lists: each sets the printer's page up, opens and closes the job itself, and
    // shows the print dialog.
    documents::ContextoRomaneio c;
    c.IdLoteAbate = id_lote_abate;
    c.UltimaCabeca = carcacas["ULTIMA"].AsInteger();
    c.CodigoEmpresa = empresa();
    c.Imprimir = true;
    // H, M and N have returned already, so the default prints the standard list for whatever
    // dispatch value has no case here.
    switch (d.romaneio) {
        case Romaneio::LayoutI:
            documents::ImprimeRomaneioLayoutI(c);
            break;
        case Romaneio::LayoutJ:
            documents::ImprimeRomaneioLayoutJ(c);
            break;
        case Romaneio::LayoutK:
            documents::ImprimeRomaneioLayoutK(c);
            break;
        case Romaneio::LayoutL:
            documents::ImprimeRomaneioLayoutL(c);
            break;
        case Romaneio::LayoutG:
            documents::ImprimeRomaneioLayoutG(c);
            break;
        default:
            documents::ImprimeRomaneioPadrao(c);
            break;
    }
}

// Fills the statement window from the order and the page, works out which lots the statement
// covers, leaves their ids in key list 1 and only then shows the window. The starting lots are
// widened by the lots that share a settlement with them.
void TF_OrdemCompraLotesAbate::SpeedButton5Click() {
    postaLotes();
    if (!id_lote_abate) return;
    std::unique_ptr<documents::TF_OrdemCompraDetalheRelAdiantamento> w(
        ui::Form::make<documents::TF_OrdemCompraDetalheRelAdiantamento>(window()));
    documents::F_OrdemCompraDetalheRelAdiantamento = w.get();
    w->vORDEM_COMPRA = idOrdem();
    w->vFILTRA_LOTE_ABATE = true;
    w->vPOSSUI_CONTRATO =
        m_frame.Ordem().FieldByName(QStringLiteral("ID_CONTRATO_MP")).AsInteger() > 0;
    w->vIMPRIME_RECIBO_UNICO = ckbReciboUnico->Checked();
    w->vALIQUOTA_FUNRURAL = m_frame.AliquotaFunrural();
    w->AgruparPorIdade = [this] { return AgruparPorIdade(); };

    // Filled only for a single receipt; otherwise lotesIniciais receives an empty list here and
    // has the focused and the selected lots to go by.
    std::vector<qint64> todos;
    if (w->vIMPRIME_RECIBO_UNICO) {
        const int atual = Q_LoteAbate.RecNo();
        Q_LoteAbate.DisableControls();
        for (Q_LoteAbate.First(); !Q_LoteAbate.Eof(); Q_LoteAbate.Next())
            todos.push_back(Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger());
        // The row is restored while the controls are still disabled, so the grid does not follow
        // the walk through the lots and comes back on the focused one.
        if (atual > 0) Q_LoteAbate.SetRecNo(atual);
        Q_LoteAbate.EnableControls();
    }
    const std::vector<qint64> inicio =
        lotesIniciais(w->vIMPRIME_RECIBO_UNICO, id_lote_abate, lotesSelecionados(), todos);
    // Runs parallel to inicio: entry n holds the partners of starting lot n. A lot without a
    // settlement still adds an empty list, which keeps the positions aligned. The query returns
    // the lot itself too, so lot 5 settled together with 8 gives 5 and 8.
    std::vector<std::vector<qint64>> parceiros;
    for (qint64 lote : inicio) {
        Consulta c(kAcertoLote, {{"ID_LOTE_ABATE", lote}});
        std::vector<qint64> p;
        for (c.q->First(); !c.q->Eof(); c.q->Next()) p.push_back(c["ID_LOTE_ABATE"].AsInteger());
        parceiros.push_back(std::move(p));
    }
    // Key list 1 holds the statement's lots as a set.
    frame::LimpaClausulaIn(1);
    // The list is cleared first because keys are added one at a time; ids left from an earlier use
    // would otherwise join this statement.
    for (qint64 lote : lotesDoAcerto(inicio, parceiros)) frame::InsereClausulaIn(1, lote);
    w->ShowModal();
}

}  // namespace korva::orders
