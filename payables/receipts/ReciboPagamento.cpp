#include "payables/receipts/ReciboPagamento.h"

#include "frame/routines/U_KORVA.h"
#include "frame/routines/ValorExtenso.h"
#include "payables/receipts/ReciboSql.h"
#include "platform/db/Decimal.h"

namespace korva::payables {

using report::Align;
using report::Band;

namespace {

constexpr double kAlturaVia = 138;  // mm: two copies on an A4 page

QString linha(const char* texto) {
    return QString::fromUtf8(texto);
}

}  // namespace

ReciboPagamento::ReciboPagamento(LayoutRecibo layout, db::Query& recibo, const db::Dataset& empresa,
                                 QString listaValorLiquidado)
    : m_layout(layout),
      m_recibo(recibo),
      m_empresa(empresa),
      m_lista(std::move(listaValorLiquidado)) {
    Name = QStringLiteral("ppReport_") + NomeLayout(layout);
    ReportTitle = QStringLiteral("Recibo");
    setOrientation(report::Orientation::Portrait);
    const double margem = layout == LayoutRecibo::F ? 5.08 : 6.35;
    setMargins(margem, margem, margem, margem);
    Q_Pagamento.Name = QStringLiteral("Q_Pagamento");
    Q_Pagamento.SetSQL(sql::Pagamento());
    Q_FormaPagamento.Name = QStringLiteral("Q_FormaPagamento");
    Q_FormaPagamento.SetSQL(sql::FormaPagamento());
    // A company without a logo prints its receipts without one.
    try {
        if (auto logo = frame::CarregaLogotipoEmpresa()) m_logo = *logo;
    } catch (...) {
    }
    setDataSet(&m_recibo);
    Detalhe = &addBand(report::BandType::Detail);
    Detalhe->Name = QStringLiteral("Detalhe");
    Detalhe->Height = 2 * kAlturaVia + 4;
    Detalhe->BeforePrint = [this](Band& b, bool& print) { print = detalheBeforePrint(b); };
}

bool ReciboPagamento::detalheBeforePrint(Band& b) {
    while (!b.elements().empty()) b.removeElement(b.elements().back().get());
    const QVariant payee = m_recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    for (db::Query* q : {&Q_Pagamento, &Q_FormaPagamento}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(payee);
        q->ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).SetValue(m_lista);
    }
    Q_Pagamento.Open();
    valorPago = db::Decimal::fromFieldOr0(Q_Pagamento.FieldByName(QStringLiteral("VALOR_PAGO")));
    // A payee with nothing paid gets no receipt; the words spell the amount printed in figures.
    if (!(db::Decimal() < valorPago)) return false;
    extenso = frame::ValorPorExtenso(valorPago);
    QStringList formas;
    if (m_layout == LayoutRecibo::F) {
        Q_FormaPagamento.Open();
        for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next()) {
            const auto t = [&](const char* n) {
                return Q_FormaPagamento.FieldByName(QString::fromLatin1(n)).AsString();
            };
            formas << t("TEXTO_TIPO") + QStringLiteral("  ") + t("TEXTO_DOCUMENTO") +
                          QStringLiteral("  ") + t("TEXTO_DATA") + QStringLiteral("  ") +
                          t("TEXTO_VALOR");
        }
    }
    via(b, 0, linha("1ª Via"), formas);
    via(b, kAlturaVia + 4, linha("2ª Via"), formas);
    return true;
}

void ReciboPagamento::via(Band& b, double y, const QString& nomeVia, const QStringList& formas) {
    const bool f = m_layout == LayoutRecibo::F;
    const auto e = [&](const char* n) {
        return m_empresa.FieldByName(QString::fromUtf8(n)).AsString();
    };
    const auto r = [&](const char* n) {
        return m_recibo.FieldByName(QString::fromUtf8(n)).AsString();
    };
    const double w = bandWidth();
    const QString valor = db::formatMoney(valorPago);
    b.addShape(0, y, w, kAlturaVia);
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
        auto& l = b.addLabel(x, yy, 22, 4.5, rotulo);
        l.Font.size = 7.5;
        l.Font.bold = true;
        auto& v = b.addLabel(x + 22, yy, largura - 22, 4.5, texto);
        v.Font.size = 7.5;
    };
    const double larguraEmpresa = w - 60;
    campo(3, QStringLiteral("Fone/Fax"), e("FAX"), larguraEmpresa);
    yy += 4.6;
    campo(3, QStringLiteral("Empresa"), e("RAZAO_SOCIAL"), larguraEmpresa);
    yy += 4.6;
    campo(3, f ? linha("Endereço") : QStringLiteral("Filial"), e("Filial"), larguraEmpresa);
    yy += 4.6;
    campo(3, QString(), e("Endereço"), larguraEmpresa);
    yy += 4.6;
    campo(3, f ? linha("Inscrição Estadual") : QStringLiteral("Inscr. Est."),
          f ? e("INSCRICAO_ESTADUAL_FORMATADO") : e("INSCRICAO_ESTADUAL"), larguraEmpresa);
    yy += 4.6;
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
    yy = y + 50;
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
    palavras->WordWrap = true;
    palavras->Height = 10;
    yy += 11;
    // 5 and 6. What it pays.
    texto(3, w - 6, QStringLiteral("referente ao pagamento do(s):"));
    yy += 5.5;
    texto(3, 24, linha("Título(s):"));
    texto(27, w - 30, r("NUMERO_TITULO"), true);
    yy += 5;
    texto(3, 30, f ? linha("Data de Emissão:") : linha("Emissão(ões):"));
    texto(33, w - 36, r("EMISSAO"), true);
    if (m_layout == LayoutRecibo::E) {
        yy += 5;
        texto(3, 30, linha("Vencimento(s):"));
        texto(33, w - 36, r("VENCIMENTO"), true);
    }
    if (f) {
        yy += 6;
        texto(3, w - 6, linha("Através das formas de Pagamento:"));
        for (const QString& forma : formas) {
            yy += 4.5;
            auto* l = texto(6, w - 9, forma);
            l->Font.size = 7;
            l->Font.family = QStringLiteral("Monospace");
        }
        yy += 5.5;
        texto(3, 24, linha("Observação:"));
        auto* obs = texto(27, w - 30, r("OBSERVACAO"));
        obs->WordWrap = true;
        obs->Height = 9;
        yy += 4;
    }
    // 8. The closing sentence (layout F: the full quittance only for the paid titles).
    yy += 7;
    const bool quitacao = !f || r("BAIXA_LIQUIDADA") != u"0";
    auto* fecho = texto(3, w - 6,
                        quitacao ? linha("Por ser verdade, firmo o presente recibo, dando ampla, "
                                         "geral e irrevogável quitação, nada mais tendo a "
                                         "receber. ")
                                 : linha("Por ser verdade, firmo o presente recibo. "));
    fecho->WordWrap = true;
    fecho->Height = 10;
    // 9 to 11. Place and date, signature, the payee.
    yy += 11;
    texto(3, w - 6, (f ? e("CIDADE_UF") : e("CIDADE")) + QStringLiteral(",") + r("ATUAL_EMISSAO"));
    yy = y + kAlturaVia - 30;
    b.addLine(w / 2 - 10, yy, w / 2);
    auto* assinatura = texto(w / 2 - 10, w / 2, QStringLiteral("Assinatura"));
    assinatura->Top = yy + 1;
    assinatura->Font.italic = true;
    assinatura->Alignment = Align::Center;
    yy += 7;
    texto(3, w - 40, QStringLiteral("Nome  ") + r("RAZAO_SOCIAL_FORNECEDOR"));
    yy += 4.5;
    texto(3, w - 40, linha("Endereço  ") + r("ENDERECO_FORNECEDOR"));
    yy += 4.5;
    texto(3, w - 40, QStringLiteral("Cidade  ") + r("CIDADE_FORNECEDOR"));
    yy += 4.5;
    texto(3, w - 40, QStringLiteral("CPF/CNPJ: ") + r("CGC"));
    auto* v = texto(w - 34, 30, nomeVia, true);
    v->Alignment = Align::Right;
}

}  // namespace korva::payables
