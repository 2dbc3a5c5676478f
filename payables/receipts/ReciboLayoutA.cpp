/*
 * Prints payment receipts, one detail band for each record of the query it is given. The band has
 * no fixed elements: just before each printing it is emptied and laid out again from the current
 * record. Positions are in millimetres, and a running height carries the layout from the amounts
 * down to the bank and supplier blocks.
 */
#include "payables/receipts/ReciboLayoutA.h"

#include "frame/routines/ValorExtenso.h"
#include "platform/db/Decimal.h"

namespace korva::payables {

using report::Align;
using report::Band;

namespace {

// Three bands take 276 mm of the 284.3 mm left between the margins (297 less twice 6.35), so a
// fourth does not fit.
constexpr double kAltura = 92;  // mm: three receipts on an A4 page

}  // namespace

ReciboLayoutA::ReciboLayoutA(db::Query& recibos) : m_recibos(recibos) {
    Name = QStringLiteral("ppReport4");
    ReportTitle = QStringLiteral("Recibo");
    setOrientation(report::Orientation::Portrait);
    setMargins(6.35, 6.35, 6.35, 6.35);
    setDataSet(&m_recibos);
    Detalhe = &addBand(report::BandType::Detail);
    Detalhe->Name = QStringLiteral("Detalhe");
    Detalhe->Height = kAltura;
    Detalhe->BeforePrint = [this](Band& b, bool&) { detalheBeforePrint(b); };
}

// The same band serves every record, so elements of the previous receipt must go first or the new
// ones would print over them.
void ReciboLayoutA::detalheBeforePrint(Band& b) {
    while (!b.elements().empty()) b.removeElement(b.elements().back().get());
    const auto r = [&](const char* n) {
        return m_recibos.FieldByName(QString::fromUtf8(n)).AsString();
    };
    // A null amount counts as zero, so the line is still printed.
    const auto dinheiro = [&](const char* n) {
        return db::formatMoney(
            db::Decimal::fromFieldOr0(m_recibos.FieldByName(QString::fromUtf8(n))));
    };
    // Each receipt spells its own amount, also when the number repeats the previous one's: what
    // was paid for a title with payments, its value otherwise.
    const bool pago = !m_recibos.FieldByName(QStringLiteral("PAGO")).IsNull();
    // With PAGO filled, VALOR 100 and VALOR_LIQUIDO 95, the words spell 95; with PAGO null they
    // spell 100.
    const db::Decimal valor = db::Decimal::fromFieldOr0(
        m_recibos.FieldByName(pago ? QStringLiteral("VALOR_LIQUIDO") : QStringLiteral("VALOR")));
    // A negative amount is spelled as zero.
    extenso = frame::ValorPorExtenso(valor < db::Decimal() ? db::Decimal() : valor);
    const double w = bandWidth();
    // The frame runs from 1 to 89 mm, which leaves a 3 mm gap before the next receipt.
    b.addShape(0, 1, w, kAltura - 4);
    auto& titulo = b.addLabel(0, 4, w, 8, QStringLiteral("R E C I B O"));
    titulo.Font.size = 14;
    titulo.Font.bold = true;
    titulo.Alignment = Align::Center;
    // The four amount lines move y from 14 to 36; the payer then stands at 38, the words at 44,
    // the reference at 55 and the bank block at 63.
    double y = 14;
    const std::pair<const char*, const char*> linhas[] = {
        {"VALOR .....................", "VALOR"},
        {"ACRÉSCIMOS..........", "ACRESCIMOS"},
        {"DESCONTOS...........", "DESCONTOS"},
        {"LÍQUIDO...................", "VALOR_LIQUIDO"},
    };
    for (const auto& [rotulo, campo] : linhas) {
        b.addLabel(4, y, 45, 5, QString::fromUtf8(rotulo));
        b.addLabel(50, y, 8, 5, QStringLiteral("R$"));
        auto& v = b.addLabel(58, y, 30, 5, dinheiro(campo));
        v.Alignment = Align::Right;
        y += 5.5;
    }
    b.addLabel(w - 90, 14, 86, 5, r("DATA_VENCIMENTO_DESC")).Alignment = Align::Right;
    y += 2;
    b.addLabel(4, y, w - 8, 5, r("RECEBEMOS_DE")).Font.bold = true;
    y += 6;
    b.addLabel(4, y, 34, 5, QStringLiteral("A Importância de :"));
    auto& palavras = b.addLabel(38, y, w - 42, 10, extenso);
    palavras.WordWrap = true;
    palavras.Font.bold = true;
    y += 11;
    b.addLabel(4, y, 24, 5, QStringLiteral("Referente a:"));
    b.addLabel(28, y, w - 32, 5, r("NUMERO_TITULO"));
    y += 8;
    b.addLabel(4, y, 28, 5, QStringLiteral("BANCO"));
    b.addLabel(32, y, 30, 5, r("CODIGO_BANCO"));
    b.addLabel(4, y + 5, 28, 5, QStringLiteral("AGENCIA"));
    b.addLabel(32, y + 5, 30, 5, r("CODIGO_AGENCIA"));
    b.addLabel(4, y + 10, 28, 5, QStringLiteral("C/ CORRENTE"));
    b.addLabel(32, y + 10, 40, 5, r("CONTA_CORRENTE_FORNECEDOR"));
    // The right half has five lines against three on the left, so it sets the height: its last
    // line ends at 63 + 20 + 5 = 88 mm, just inside the frame. Any line added above pushes it out.
    const double x = w / 2;
    b.addLabel(x, y, w / 2 - 4, 5, r("RAZAO_SOCIAL")).Font.bold = true;
    b.addLabel(x, y + 5, w / 2 - 4, 5, r("ENDERECO"));
    b.addLabel(x, y + 10, w / 2 - 4, 5, r("CIDADE") + QStringLiteral(" ") + r("UF"));
    b.addLabel(x, y + 15, w / 2 - 4, 5, QStringLiteral("CNPJ/CPF: ") + r("CGC"));
    b.addLabel(x, y + 20, w / 2 - 4, 5, QStringLiteral("FONE: ") + r("FONE"));
}

}  // namespace korva::payables
