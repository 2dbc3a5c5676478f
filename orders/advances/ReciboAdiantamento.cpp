/*
 * Draws a receipt twice on one page from the same two routines, one for the company block and one
 * for the declaration, each taking a band and a vertical offset. The constructor first fixes the
 * amount in figures, the amount in words and the logo, because both routines print them from
 * members. The first copy is spread over the page header and title bands; the second sits whole in
 * the detail band, with its offsets shifted down past its own company block.
 */
#include "orders/advances/ReciboAdiantamento.h"

#include "frame/routines/U_KORVA.h"
#include "frame/routines/ValorExtenso.h"

#include <QCoreApplication>

namespace korva::orders {

using report::Align;
using report::Band;

namespace {
// Both copies use these heights: the first takes 30 + 2 and 103 + 3, the second 30 + 2 + 103 + 1,
// 274 in all. Raising either one counts twice against the page.
constexpr double kAlturaCabecalho = 30;
constexpr double kAlturaTexto = 103;
}  // namespace

// The datasets are held by reference, so they must live as long as cabecalho and texto can be
// called; here both run inside the constructor, on the rows current at that moment.
ReciboAdiantamento::ReciboAdiantamento(const db::Decimal& valor, const db::Dataset& empresa,
                                       const db::Dataset& ordem)
    : m_empresa(empresa), m_ordem(ordem) {
    Name = QStringLiteral("F_RAdiantamentoRecibo");
    // The preview's caption follows the clerk's language; the page reads in Portuguese.
    ReportTitle = QCoreApplication::translate("ReciboAdiantamento", "Recibo");
    setOrientation(report::Orientation::Portrait);
    setMargins(10, 10, 10, 10);
    PrintFirstPageHeader = true;
    m_valor = db::formatMoney(valor);
    Extenso = frame::ValorPorExtenso(valor);  // upper case, in parentheses
    // A company without a logo prints the receipt without images.
    try {
        // m_logo stays a null image when there is no logo, and a failure while loading it is
        // swallowed, so neither stops the receipt.
        if (auto logo = frame::CarregaLogotipoEmpresa()) m_logo = *logo;
    } catch (...) {
    }

    QRBand2 = &addBand(report::BandType::PageHeader);
    QRBand2->Name = QStringLiteral("QRBand2");
    QRBand2->Height = kAlturaCabecalho + 2;
    cabecalho(*QRBand2, 0);

    QRBand1 = &addBand(report::BandType::Title);
    QRBand1->Name = QStringLiteral("QRBand1");
    QRBand1->Height = kAlturaTexto + 3;
    texto(*QRBand1, 0, QStringLiteral("1ª Via"));

    QRBand3 = &addBand(report::BandType::Detail);
    QRBand3->Name = QStringLiteral("QRBand3");
    QRBand3->Height = kAlturaCabecalho + 2 + kAlturaTexto + 1;
    const double w = bandWidth();
    // The mark lies across the text area of the second copy, from 55 to 95 in the band; the pale
    // grey keeps the declaration over it readable.
    auto& copia = QRBand3->addLabel(0, kAlturaCabecalho + 25, w, 40, QStringLiteral("Cópia"));
    copia.Font.size = 72;
    copia.Font.bold = copia.Font.italic = true;
    copia.Font.color = QColor(215, 215, 215);
    copia.Alignment = Align::Center;
    cabecalho(*QRBand3, 0);
    // The offset is the company block plus a gap of 2, the same distance the first copy gets from
    // its header band's height.
    texto(*QRBand3, kAlturaCabecalho + 2, QStringLiteral("2ª Via"));
}

// Draws three boxes side by side, all kAlturaCabecalho high, with the top at y.
void ReciboAdiantamento::cabecalho(Band& b, double y) {
    auto e = [&](const char* n) { return m_empresa.FieldByName(QString::fromUtf8(n)).AsString(); };
    const double w = bandWidth();
    const double caixaValor = 48, caixaRecibo = 30;
    // The company box takes what the two fixed boxes and two gaps of 2 leave: with a width of 190
    // it is 108, the middle box starts at 110 and the amount box runs from 142 to 190.
    const double caixaEmpresa = w - caixaValor - caixaRecibo - 4;
    b.addShape(0, y, caixaEmpresa, kAlturaCabecalho);
    auto& logo = b.addImage(2, y + 2, 28, kAlturaCabecalho - 4);
    logo.Stretch = false;
    logo.Picture = m_logo;
    const double x = 32;
    struct Linha {
        const char* rotulo;
        QString valor;
    };
    const Linha linhas[] = {
        {"Empresa:", e("RAZAO_SOCIAL")},
        {"Filial:", e("Filial")},
        {"", e("Endereço")},
        {"Inscr. Est.", e("INSCRICAO_ESTADUAL") + QStringLiteral("   Fone/Fax ") + e("FONE")},
        {"CNPJ", e("CGC")},
    };
    // Five rows at steps of 5.2 put the last one at 22.8 and its end at 27.8, inside the box of
    // 30. The address row has an empty caption so that it lines up under the other values.
    double yy = y + 2;
    for (const Linha& l : linhas) {
        auto& r = b.addLabel(x, yy, 17, 5, QString::fromUtf8(l.rotulo));
        r.Font.size = 7.5;
        r.Font.bold = true;
        auto& v = b.addLabel(x + 17, yy, caixaEmpresa - x - 18, 5, l.valor);
        v.Font.size = 7.5;
        yy += 5.2;
    }
    const double xr = caixaEmpresa + 2;
    b.addShape(xr, y, caixaRecibo, kAlturaCabecalho);
    auto& recibo = b.addLabel(xr, y + 10, caixaRecibo, 10, QStringLiteral("Recibo"));
    recibo.Font.size = 16;
    recibo.Font.bold = true;
    recibo.Alignment = Align::Center;
    const double xv = xr + caixaRecibo + 2;
    b.addShape(xv, y, caixaValor, kAlturaCabecalho);
    auto& rotulo = b.addLabel(xv + 2, y + 4, caixaValor - 4, 6, QStringLiteral("Valor Recebido"));
    rotulo.Font.bold = true;
    rotulo.Alignment = Align::Center;
    auto& valor = b.addLabel(xv + 2, y + 14, caixaValor - 4, 8, QStringLiteral("R$ ") + m_valor);
    valor.Font.size = 13;
    valor.Font.bold = true;
    valor.Alignment = Align::Right;
}

// yy is the cursor of the text: labels written before it moves share a row. The last row starts at
// 95 and ends at 101, just inside the frame of 103, so any added row needs a larger kAlturaTexto.
void ReciboAdiantamento::texto(Band& b, double y, const QString& via) {
    auto e = [&](const char* n) { return m_empresa.FieldByName(QString::fromUtf8(n)).AsString(); };
    auto o = [&](const char* n) { return m_ordem.FieldByName(QString::fromUtf8(n)).AsString(); };
    const double w = bandWidth();
    b.addShape(0, y, w, kAlturaTexto);
    double yy = y + 4;
    // Writes at the current yy. A width of 0 means up to 4 before the right edge; the label comes
    // back so the caller can adjust wrapping, height or alignment.
    auto linha = [&](double x, const QString& s, bool negrito = false, double largura = 0) {
        auto& l = b.addLabel(x, yy, largura > 0 ? largura : w - x - 4, 6, s);
        l.Font.bold = negrito;
        return &l;
    };
    linha(4, QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"));
    yy += 6;
    // The name ends at w - 76, 2 before the amount that shares its row.
    linha(4, e("RAZAO_SOCIAL"), true, w - 80);
    linha(w - 74, QStringLiteral("a importância líquida de R$ ") + m_valor, true);
    yy += 7;
    auto* extenso = linha(4, Extenso, true);
    extenso->WordWrap = true;
    // Room for wrapped text; the step of 12 that follows must stay larger than this height.
    extenso->Height = 11;
    yy += 12;
    linha(4, QStringLiteral("referente ao pagamento de:"), false, 48);
    linha(54, QStringLiteral("adiantamento para compras futuras"), true);
    yy += 6;
    linha(4, QStringLiteral("relativo ao negócio de compra de gado de"), false, 70);
    linha(76, o("Pecuarista"), true);
    yy += 6;
    linha(4, QStringLiteral("I.E. Nº ") + o("RG_INSCRICAO"), false, 70);
    linha(76, QStringLiteral("UF ") + o("UF"));
    yy += 8;
    auto* quitacao =
        linha(4, QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, "
                                "geral e irrevogável quitação, nada mais tendo a "
                                "receber."));
    quitacao->WordWrap = true;
    quitacao->Height = 11;
    yy += 14;
    linha(4, e("CIDADE") + QStringLiteral(", ") + o("Emissão"));
    yy += 10;
    b.addLine(w / 2 - 10, yy, w / 2);
    auto* assinatura = linha(w / 2 - 10, QStringLiteral("Assinatura"), false, w / 2);
    // Moved 1 below the rule just drawn, as linha placed it at the same height.
    assinatura->Top = yy + 1;
    assinatura->Font.italic = true;
    assinatura->Alignment = Align::Center;
    yy += 7;
    const double xa = w / 2 - 10;
    linha(xa, QStringLiteral("Nome: ") + o("Pecuarista"));
    yy += 5;
    linha(xa, QStringLiteral("Endereço: ") + o("Propriedade Rural"));
    yy += 5;
    linha(xa, QStringLiteral("Cidade: ") + o("Cidade"));
    yy += 5;
    linha(xa, QStringLiteral("CPF/CNPJ: ") + o("CPF_CNPJ"));
    auto& v = b.addLabel(w - 30, y + kAlturaTexto - 7, 26, 5, via);
    v.Alignment = Align::Right;
    v.Font.bold = true;
}

}  // namespace korva::orders
