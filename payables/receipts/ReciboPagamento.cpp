/*
 * Draws payment receipts on report bands that are refilled for each receipt row. The constructor
 * prepares the queries, the logo and the bands; detalheBeforePrint then reads what the row's payee
 * was paid, through leHistorico in layouts C and D, and decides whether the row prints. The
 * drawing itself is done by via, once per copy. The second band reads no payment query: it reuses
 * valorPago, extenso, the phrase and the text lists, with m_imprimiu telling whether they hold a
 * receipt, so the first band has to be prepared before it.
 */
#include "payables/receipts/ReciboPagamento.h"

#include "frame/routines/U_KORVA.h"
#include "frame/routines/ValorExtenso.h"
#include "payables/receipts/ReciboSql.h"
#include "platform/db/Decimal.h"

#include <algorithm>

namespace korva::payables {

using report::Align;
using report::Band;

namespace {

// With the 3 mm gap added to each, two copies take 278 mm. A4 is 297 mm high and two margins of
// 6.35 mm leave 284.3, so raising this by more than about 3 mm no longer lets both copies share a
// page.
constexpr double kAlturaVia = 136;  // mm: the least a copy takes, two on an A4 page

// Takes the literals with accents, so the source has to stay in UTF-8.
QString linha(const char* texto) {
    return QString::fromUtf8(texto);
}

}  // namespace

// The receipt and company data are kept by reference and must outlive the report. The payment
// queries just get their SQL here; they are opened row by row, once the payee is known.
ReciboPagamento::ReciboPagamento(LayoutRecibo layout, db::Query& recibo, const db::Dataset& empresa,
                                 QString listaValorLiquidado, QVariant data)
    : m_layout(layout),
      m_recibo(recibo),
      m_empresa(empresa),
      m_lista(std::move(listaValorLiquidado)),
      m_data(std::move(data)) {
    Name = QStringLiteral("ppReport_") + NomeLayout(layout);
    ReportTitle = QStringLiteral("Recibo");
    setOrientation(report::Orientation::Portrait);
    const double margem = layout == LayoutRecibo::F ? 5.08 : 6.35;
    setMargins(margem, margem, margem, margem);
    Q_Pagamento.Name = QStringLiteral("Q_Pagamento");
    Q_Pagamento.SetSQL(sql::Pagamento());
    Q_FormaPagamento.Name = QStringLiteral("Q_FormaPagamento");
    Q_FormaPagamento.SetSQL(sql::FormaPagamento());
    Q_HistoricoPagamento.Name = QStringLiteral("Q_HistoricoPagamento");
    Q_HistoricoPagamento.SetSQL(sql::HistoricoPagamentoRecibo());
    // A company without a logo prints its receipts without one.
    try {
        // Loaded once and drawn on both copies; an exception while loading counts as having no
        // logo.
        if (auto logo = frame::CarregaLogotipoEmpresa()) m_logo = *logo;
    } catch (...) {
    }
    setDataSet(&m_recibo);
    Detalhe = &addBand(report::BandType::Detail);
    Detalhe->Name = QStringLiteral("Detalhe");
    Detalhe->Height = kAlturaVia;
    Detalhe->BeforePrint = [this](Band& b, bool& print) { print = detalheBeforePrint(b); };
    // The second copy follows the first, on the same page when both fit.
    if (DuasVias(layout)) {
        SegundaVia = &Detalhe->addChild();
        SegundaVia->Name = QStringLiteral("SegundaVia");
        SegundaVia->Height = kAlturaVia;
        // The elements of the previous receipt go first, or the copies would pile up on the band.
        // The height is set anew each time because the number of lines varies from receipt to
        // receipt.
        SegundaVia->BeforePrint = [this](Band& b, bool& print) {
            while (!b.elements().empty()) b.removeElement(b.elements().back().get());
            print = m_imprimiu;
            if (print) b.Height = via(b, 0, linha("2ª Via")) + 3;
        };
    }
}

bool ReciboPagamento::detalheBeforePrint(Band& b) {
    while (!b.elements().empty()) b.removeElement(b.elements().back().get());
    // Cleared before the early returns below, so a skipped row suppresses its second copy too.
    m_imprimiu = false;
    // The client's code, or the supplier's for a title without a client; the payment queries
    // filter on the same expression.
    const QVariant payee = m_recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    // Layout D: one receipt per run of rows of the same payee.
    if (m_layout == LayoutRecibo::D && m_recibo.RecNo() > 1 && payee == m_payeeAnterior)
        return false;
    // Comparing with the last row is enough because Recibo() orders by payee name and code, which
    // keeps a payee's rows adjacent. The RecNo test above makes the first row count as new even if
    // this field still holds a payee from an earlier pass.
    m_payeeAnterior = payee;
    // The default phrase; leHistorico replaces it in layouts C and D.
    m_frase = QStringLiteral("referente ao pagamento do(s):");
    m_formas.clear();
    m_titulosObs.clear();
    m_observacoes.clear();
    if (m_layout == LayoutRecibo::C || m_layout == LayoutRecibo::D) {
        leHistorico();
    } else {
        // Both queries take the same two parameters because the total is a sum wrapped around the
        // very SQL that lists the lines. They are closed first so that they run again for this
        // payee.
        for (db::Query* q : {&Q_Pagamento, &Q_FormaPagamento}) {
            q->Close();
            q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(payee);
            q->ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).SetValue(m_lista);
        }
        Q_Pagamento.Open();
        // The SQL sum over no lines is null; read as zero, it makes the row print nothing.
        valorPago =
            db::Decimal::fromFieldOr0(Q_Pagamento.FieldByName(QStringLiteral("VALOR_PAGO")));
        if (m_layout == LayoutRecibo::F) {
            Q_FormaPagamento.Open();
            for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next()) {
                const auto t = [&](const char* n) {
                    return Q_FormaPagamento.FieldByName(QString::fromLatin1(n)).AsString();
                };
                // The SQL pads type and document to fixed widths, so these joined strings form
                // columns in a fixed-pitch font.
                m_formas << t("TEXTO_TIPO") + QStringLiteral("  ") + t("TEXTO_DOCUMENTO") +
                                QStringLiteral("  ") + t("TEXTO_DATA") + QStringLiteral("  ") +
                                t("TEXTO_VALOR");
            }
        }
    }
    // A payee with nothing paid gets no receipt; the words spell the amount printed in figures.
    if (!(db::Decimal() < valorPago)) return false;
    // Reached with an amount above zero only. A payment of 500 and its reversal of -500 add up to
    // 0 and have already returned false.
    extenso = frame::ValorPorExtenso(valorPago);
    b.Height = via(b, 0, linha("1ª Via")) + 3;
    m_imprimiu = true;
    return true;
}

// Expects m_formas, m_titulosObs and m_observacoes to have been emptied by the caller, since it
// only appends. On a day without payments it leaves the amount at zero, and the caller then prints
// no receipt.
void ReciboPagamento::leHistorico() {
    db::Query& h = Q_HistoricoPagamento;
    h.Close();
    h.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .SetValue(m_recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    h.ParamByName(QStringLiteral("DATA")).SetValue(m_data);
    h.Open();
    valorPago = db::Decimal();
    m_frase.clear();
    if (h.IsEmpty()) return;
    // The query's first row decides the phrase for the whole receipt, so the query's order matters
    // here.
    m_frase = FraseRecibo(int(h.FieldByName(QStringLiteral("QTD_BAIXAS")).AsInteger()),
                          h.FieldByName(QStringLiteral("DATA_BAIXA")).AsDate(),
                          h.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDate());
    // The total is a window sum repeated on each row, so the first row is enough. It covers all
    // the day's payments: with six of them layout C lists four, yet the amount includes all six.
    valorPago = db::Decimal::fromFieldOr0(h.FieldByName(QStringLiteral("TOTAL_VALOR_LIQUIDO")));
    // Layout C lists the first four payments and up to four observations, each under its
    // title's label when the title differs from the previous observation's.
    const bool c = m_layout == LayoutRecibo::C;
    QVariant tituloAnterior;
    for (h.First(); !h.Eof(); h.Next()) {
        if (!c || m_formas.size() < 4)
            m_formas << h.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        const QString obs = h.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
        if (!c || obs.isEmpty() || m_observacoes.size() >= 4) continue;
        const QVariant titulo = h.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
        // Label and text are appended as a pair, so one index serves both lists. Observations on
        // titles 7, 7 and 9 get the labels of 7, an empty one, and 9. The null starting value
        // makes the first observation show its label.
        m_titulosObs << (titulo != tituloAnterior
                             ? h.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                             : QString());
        m_observacoes << obs;
        tituloAnterior = titulo;
    }
}

// Places everything in millimetres relative to y, with yy as the running line position. It reads
// the current receipt row and the fields filled by detalheBeforePrint, and returns the bottom edge
// so that the caller can size the band.
double ReciboPagamento::via(Band& b, double y, const QString& nomeVia) {
    const QStringList& formas = m_formas;
    const bool f = m_layout == LayoutRecibo::F;
    const auto e = [&](const char* n) {
        // The names need UTF-8 decoding because one of the company's columns is called "Endereço".
        return m_empresa.FieldByName(QString::fromUtf8(n)).AsString();
    };
    const auto r = [&](const char* n) {
        return m_recibo.FieldByName(QString::fromUtf8(n)).AsString();
    };
    const double w = bandWidth();
    const QString valor = db::formatMoney(valorPago);
    // 1. The logo and the framed caption.
    auto& logo = b.addImage(3, y + 3, 30, 16);
    logo.Stretch = false;
    logo.Picture = m_logo;
    b.addShape(w - 42, y + 3, 38, 10);
    auto& titulo = b.addLabel(w - 42, y + 4, 38, 8, QStringLiteral("  Recibo"));
    titulo.Font.size = 16;
    titulo.Font.bold = true;
    titulo.Alignment = Align::Center;
    // 2. The company, and the amount received at the right.
    double yy = y + 21;
    const auto campo = [&](double x, const QString& rotulo, const QString& texto, double largura) {
        auto& l = b.addLabel(x, yy, 27, 4.5, rotulo);
        l.Font.size = 7.5;
        l.Font.bold = true;
        auto& v = b.addLabel(x + 27, yy, largura - 27, 4.5, texto);
        v.Font.size = 7.5;
    };
    const double larguraEmpresa = w - 60;
    campo(3, QStringLiteral("Fone/Fax"), e("FAX"), larguraEmpresa);
    yy += 4.4;
    campo(3, QStringLiteral("Empresa"), e("RAZAO_SOCIAL"), larguraEmpresa);
    yy += 4.4;
    // The column named "Filial" holds street and number, and "Endereço" below holds city and
    // postal code; the aliases come from EmpresaReport().
    campo(3, f ? linha("Endereço") : QStringLiteral("Filial"), e("Filial"), larguraEmpresa);
    yy += 4.4;
    campo(3, QString(), e("Endereço"), larguraEmpresa);
    yy += 4.4;
    campo(3, f ? linha("Inscrição Estadual") : QStringLiteral("Inscr. Est."),
          f ? e("INSCRICAO_ESTADUAL_FORMATADO") : e("INSCRICAO_ESTADUAL"), larguraEmpresa);
    yy += 4.4;
    campo(3, QStringLiteral("CNPJ"), f ? e("CGC_FORMATADO") : e("CGC"), larguraEmpresa);
    b.addShape(w - 52, y + 21, 48, 22);
    auto& rotuloValor = b.addLabel(w - 50, y + 22, 44, 5, QStringLiteral("Valor Recebido"));
    rotuloValor.Font.bold = true;
    rotuloValor.Alignment = Align::Center;
    auto& caixa = b.addLabel(w - 50, y + 32, 44, 7, QStringLiteral("R$ ") + valor);
    caixa.Font.size = 12;
    caixa.Font.bold = true;
    caixa.Alignment = Align::Right;
    // 3 and 4. The declaration, the amount and the amount in words.
    yy = y + 48;
    // Returns the label so that callers can change its font, height or position after it is placed
    // at yy.
    const auto texto = [&](double x, double largura, const QString& s, bool negrito = false) {
        auto& l = b.addLabel(x, yy, largura, 5, s);
        l.Font.bold = negrito;
        return &l;
    };
    texto(3, w - 6,
          f ? linha("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
            : linha("DECLARO, para os devidos fins de direito, ter recebido da firma"));
    yy += 5.5;
    texto(3, w - 80, e("RAZAO_SOCIAL"), true);
    texto(w - 76, 72, linha("a importância líquida de R$ ") + valor, true);
    yy += 5.5;
    auto* palavras = texto(3, w - 6, extenso, true);
    // The words may wrap onto a second line; the 10 mm height and the 11 mm step keep them clear
    // of the phrase below.
    palavras->WordWrap = true;
    palavras->Height = 10;
    yy += 11;
    // 5 and 6. What it pays.
    texto(3, w - 6, m_frase);
    yy += 5.5;
    texto(3, 24, linha("Título(s):"));
    // The SQL joins the numbers of the payee's titles into one string, as it does for the issue
    // and due dates.
    texto(27, w - 30, r("NUMERO_TITULO"), true);
    yy += 5;
    texto(3, 30, f ? linha("Data de Emissão:") : linha("Emissão(ões):"));
    texto(33, w - 36, r("EMISSAO"), true);
    if (m_layout == LayoutRecibo::E) {
        yy += 5;
        texto(3, 30, linha("Vencimento(s):"));
        texto(33, w - 36, r("VENCIMENTO"), true);
    }
    if (m_layout == LayoutRecibo::C || m_layout == LayoutRecibo::D) {
        yy += 6;
        texto(3, w - 6, linha("Através das formas de pagamento:"));
        for (const QString& forma : formas) {
            yy += 4.5;
            texto(6, w - 9, forma)->Font.size = 7.5;
        }
    }
    if (m_layout == LayoutRecibo::C && !m_observacoes.isEmpty()) {
        yy += 5.5;
        texto(3, w - 6, linha("Observações:"));
        for (qsizetype i = 0; i < m_observacoes.size(); ++i) {
            yy += 4.5;
            texto(6, 48, m_titulosObs[i])->Font.size = 7.5;
            texto(56, w - 59, m_observacoes[i])->Font.size = 7.5;
        }
    }
    if (f) {
        yy += 6;
        texto(3, w - 6, linha("Através das formas de Pagamento:"));
        for (const QString& forma : formas) {
            yy += 4.5;
            auto* l = texto(6, w - 9, forma);
            l->Font.size = 7;
            // Needed for the padded columns to line up; a proportional font would make them
            // ragged.
            l->Font.family = QStringLiteral("Monospace");
        }
        yy += 5.5;
        texto(3, 24, linha("Observação:"));
        auto* obs = texto(27, w - 30, r("OBSERVACAO"));
        obs->WordWrap = true;
        obs->Height = 9;
    }
    // 8. The closing sentence (layout F: the full quittance only for the paid titles).
    yy += 6;
    // The flag is 1 for titles with a settlement date and 0 for those without. Outside layout F it
    // is not looked at and the full quittance is printed.
    const bool quitacao = !f || r("BAIXA_LIQUIDADA") != u"0";
    auto* fecho = texto(3, w - 6,
                        quitacao ? linha("Por ser verdade, firmo o presente recibo, dando ampla, "
                                         "geral e irrevogável quitação, nada mais tendo a "
                                         "receber. ")
                                 : linha("Por ser verdade, firmo o presente recibo. "));
    fecho->WordWrap = true;
    fecho->Height = 10;
    // 9 to 11. Place and date; the payee at the left, the signature at the right.
    yy += 10;
    texto(3, w - 6, (f ? e("CIDADE_UF") : e("CIDADE")) + QStringLiteral(",") + r("ATUAL_EMISSAO"));
    yy += 7;
    const double linhaAssinatura = yy + 5;
    b.addLine(w / 2 + 10, linhaAssinatura, w / 2 - 20);
    auto* assinatura = texto(w / 2 + 10, w / 2 - 20, QStringLiteral("Assinatura"));
    // The label was placed at yy, so it is moved below the line it belongs to.
    assinatura->Top = linhaAssinatura + 1;
    assinatura->Font.italic = true;
    assinatura->Alignment = Align::Center;
    const double esquerda = w / 2 + 4;
    texto(3, esquerda, QStringLiteral("Nome  ") + r("RAZAO_SOCIAL_FORNECEDOR"));
    yy += 4.2;
    texto(3, esquerda, linha("Endereço  ") + r("ENDERECO_FORNECEDOR"));
    yy += 4.2;
    texto(3, esquerda, QStringLiteral("Cidade  ") + r("CIDADE_FORNECEDOR"));
    yy += 4.2;
    texto(3, esquerda, QStringLiteral("CPF/CNPJ: ") + r("CGC"));
    auto* v = texto(w - 34, 30, nomeVia, true);
    v->Alignment = Align::Right;
    // Layout B ends at 123.1 mm and is stretched to 136. Layout C with four payments and four
    // observations reaches 170.6, so its second copy goes to another page.
    const double fim = std::max(yy + 7, y + kAlturaVia);
    // The frame comes last because its height depends on where the text ended.
    b.addShape(0, y, w, fim - y);
    return fim;
}

}  // namespace korva::payables
