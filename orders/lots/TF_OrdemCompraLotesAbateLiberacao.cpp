// The release of the focused lot to invoicing from the lots page, and its undo.
#include "orders/list/OrdemCompra.h"
#include "orders/lots/LotesAbateColunas.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/CxGrid.h"

#include <QCoreApplication>
#include <QPainter>

namespace korva::orders {

using namespace lotes;

namespace {

const ui::Traducao t("TF_OrdemCompraLotesAbate");

// ImageAvanca: the forward arrow of the release mode.
QIcon imagemAvanca() {
    QPixmap pm(16, 16);
    // A new pixmap has undefined content, so it is made transparent before the arrow is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGreen, 2));
    // The shaft ends at (13, 8), and both strokes of the head start four pixels above and below it
    // and meet at that same point.
    p.drawLine(2, 8, 13, 8);
    p.drawLine(9, 4, 13, 8);
    p.drawLine(9, 12, 13, 8);
    return QIcon(pm);
}

// vLiberandoFaturamento while the handler runs, cleared however it ends.
struct Liberando {
    // Held by reference, so the frame must outlive the handler's scope.
    FrameOrdem& frame;
    explicit Liberando(FrameOrdem& f) : frame(f) { frame.LiberandoFaturamento(true); }
    ~Liberando() { frame.LiberandoFaturamento(false); }
};

}  // namespace

// The flag says what the next click will do, not what state the lot is in: true makes the button
// release the lot, false makes it undo a release. Hint, glyph and flag are changed together here
// so that they cannot disagree.
void TF_OrdemCompraLotesAbate::aplicaModoLiberacao(bool liberacao) {
    liberado_faturamento = liberacao;
    // The untranslated text is what is kept; the translation is made when the hint is set.
    m_dicaLiberacao =
        liberacao ? QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate",
                                      "Libera Ordem de Compra para o Faturamento.")
                  : QT_TRANSLATE_NOOP("TF_OrdemCompraLotesAbate",
                                      "Desfaz Liberação da Ordem de Compra para o Faturamento.");
    b_LiberaFaturamento->SetHint(t(m_dicaLiberacao));
    b_LiberaFaturamento->SetGlyph(
        liberacao ? imagemAvanca() : m_frame.Lista().Imagem(QStringLiteral("ImageRetorna")));
    b_LiberaFaturamento->setProperty(
        "Glyph", liberacao ? QStringLiteral("ImageAvanca") : QStringLiteral("ImageRetorna"));
}

// Gathers in one value what the release and its undo need from the order row, the focused lot and
// the parameters. The order and lot datasets must be open and on the right row, and pending edits
// written, since the fields are read as they stand.
ContextoLiberacao TF_OrdemCompraLotesAbate::contextoLiberacao() const {
    db::Query& o = m_frame.Ordem();
    auto campo = [&](const char* nome) -> db::Field& {
        return o.FieldByName(QString::fromUtf8(nome));
    };
    ContextoLiberacao c;
    c.idOrdemCompra = idOrdem();
    c.codigoEmpresa = empresa();
    c.idLote = Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
    c.numeroLote = Q_LoteAbate.FieldByName(QStringLiteral("NUMERO_LOTE")).AsString();
    c.dataAbate = campo("Data Abate").AsDateTime();
    c.dataEmissao = campo("Data").AsDateTime().date();
    c.uf = campo("UF").AsString();
    c.pesoMorto = pesoMorto();
    c.utilizaContratoMp = compra("UTILIZA_CONTRATO_MP");
    c.idContratoMp = campo("ID_CONTRATO_MP").AsInteger();
    c.liberadoParaAcerto = int(campo("liberado_para_acerto").AsInteger());
    c.controleDesconto = compra("CONTROLE_DESCONTO") == 1;
    // isHidden is true only for a widget hidden explicitly. An editor on a page that is not
    // showing therefore still counts as visible, which isVisible would deny.
    c.comissaoVisivel = !DBEditValorComissao->isHidden();
    c.comissaoVazia = campo("VALOR_COMISSAO").IsNull();
    c.cota.utilizaLiberacaoPreco = compra("UTILIZA_LIBERACAO_PRECO");
    c.cota.utilizaContratoMp = c.utilizaContratoMp;
    c.cota.validarCotaOc = compra("VALIDAR_COTA_OC");
    const db::Query& pc = m_frame.ParametroCompra();
    // With the parameter dataset closed, the method check gets an empty string instead of a read
    // from a closed query.
    c.cota.validarCotaMetodo =
        ativo(pc) ? pc.FieldByName(QStringLiteral("VALIDAR_COTA_METODO")).AsString() : QString();
    c.cotaAbateDataDigitacao = parametro("COTA_ABATE_DATA_DIGITACAO");
    const db::Field& liberacao = Q_LoteAbate.FieldByName(QStringLiteral("DATA_LIBERACAO_FAT"));
    // The release date and the settlement flag under visto are the state this page last loaded; a
    // lot without a date leaves the field at its default.
    if (!liberacao.IsNull()) c.visto.liberacao = liberacao.AsDateTime();
    c.visto.acerto = m_existeAcerto;
    return c;
}

// Runs the release or the undo, whichever mode the button is in, and then brings the page in line
// with the result. A refusal changes nothing further. A withdrawal skips the mode change and the
// reload but still reaches the notification at the end.
void TF_OrdemCompraLotesAbate::b_LiberaFaturamentoClick() {
    if (!b_LiberaFaturamento->Enabled() || !ativo(Q_LoteAbate)) return;
    Liberando liberando(m_frame);
    // 2. Pending edits first; the order row is saved and edited again.
    PostaPendente();
    if (m_frame.Ordem().State() == db::DatasetState::Edit) m_frame.GravaOrdem();
    // Taken after the saves, so it carries the stored values. Its lot id is also what finds the
    // row again after the reload.
    const ContextoLiberacao c = contextoLiberacao();
    const ResultadoLiberacao r =
        liberado_faturamento ? LiberaFaturamento(m_db, c) : DesfazLiberacaoFaturamento(m_db, c);
    if (r == ResultadoLiberacao::Recusada) return;
    if (r == ResultadoLiberacao::Liberada) {
        // 14. The lot's prices are frozen.
        login_alteracao_LoteAbatePreco = false;
        // The login flag has to be off as well: while it is on, Q_LoteAbatePrecoAfterScroll would
        // open the columns again on the next line.
        BloqueiaGradePrecosLote();
        SpeedButton1->SetEnabled(false);
        aplicaModoLiberacao(false);
        m_frame.liberaDadosNegociacao(false);
        HabilitaValorComissao(false);
    } else if (r == ResultadoLiberacao::Desfeita) {
        // Only the button is given back here. The price columns open through SpeedButton1Click,
        // after a new login.
        SpeedButton1->SetEnabled(true);
        aplicaModoLiberacao(true);
        m_frame.liberaDadosNegociacao(true);
        HabilitaValorComissao(true);
    }
    if (r != ResultadoLiberacao::Desistiu) {
        // The lot as it is stored now, on the same row; the buttons follow it.
        AbreLoteAbate(Q_LoteAbate, idOrdem());
        // Reopening loses the position, so the lot is found again by id before the focus handler
        // updates the buttons from it.
        Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), QVariant(double(c.idLote)));
        cxGrid2DBTableView1FocusedRecordChanged();
    }
    if (AoMudarLiberacao) AoMudarLiberacao();
}

}  // namespace korva::orders

namespace korva::orders {

// Every column of the price grid read-only and out of the focus order.
void TF_OrdemCompraLotesAbate::BloqueiaGradePrecosLote() {
    // Read-only alone would still let the focus enter the cells, hence the loop. aplicaColunas
    // reverses both settings when the price mode is entered.
    somenteLeitura();
    for (int i = 0; i < cxGrid1DBBandedTableView1->ColumnCount(); ++i)
        cxGrid1DBBandedTableView1->Columns(i)->SetFocusing(false);
}

// The order's commission value, where the assessor's method has it typed: window colour when
// enabled, menu colour when not.
void TF_OrdemCompraLotesAbate::HabilitaValorComissao(bool habilita) {
    if (DBEditValorComissao->isHidden()) return;
    DBEditValorComissao->SetEnabled(habilita);
    DBEditValorComissao->SetColor(habilita ? ui::colors::clWindow : ui::colors::clMenu);
}

}  // namespace korva::orders
