/*
 * Builds the printed form of an advance by placing labels in the bands of a report page. All of it
 * happens in the constructor, which reads both datasets as it goes and keeps no reference to them.
 * A local row writer draws each block of captions and values and returns the height reached, so
 * the next block, the box around the payee and the body's own height follow from the rows above
 * them.
 */
#include "orders/advances/FichaAdiantamento.h"

#include "frame/routines/U_KORVA.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

// Blank only when both parts are empty; with one missing the separator stays, so "12" and an empty
// name give "12 - ".
QString par(const QString& codigo, const QString& nome) {
    if (codigo.isEmpty() && nome.isEmpty()) return {};
    return codigo + QStringLiteral(" - ") + nome;
}

}  // namespace

FichaAdiantamento::FichaAdiantamento(const db::Dataset& a, const db::Dataset& o,
                                     const QString& especie, const QString& forma) {
    Name = QStringLiteral("ppReport1");
    // The preview's caption follows the clerk's language; the page reads in Portuguese.
    ReportTitle =
        QCoreApplication::translate("FichaAdiantamento", "Adiantamento Ordem Compra Matéria-Prima");
    setMargins(6.35, 6.35, 6.35, 6.35);
    auto va = [&](const char* n) { return a.FieldByName(QString::fromUtf8(n)).DisplayText(); };
    auto vo = [&](const char* n) { return o.FieldByName(QString::fromUtf8(n)).DisplayText(); };
    const double w = bandWidth();

    QRLabel1->Caption = QStringLiteral("Adiantamento Ordem Compra Matéria-Prima");
    QRLabel1->Font.bold = true;
    report::Band& cab = *PageHeaderBand1;
    const double y0 = report::px(56);
    // Four rows of 6 take 24 below y0, which leaves 2 above the header's lower edge; another row
    // needs more height here.
    cab.Height = y0 + 26;
    QRShape1->Top = cab.Height - 1;
    struct Linha {
        const char* rotulo;
        QString valor;
    };
    // y is a copy that moves 6 per row and comes back as the first free position: six body rows
    // from 4 return 40. The value starts 2 past its caption's width.
    auto linhas = [&](report::Band& b, double y, const std::vector<Linha>& ls, double x = 0,
                      double rotulo = 48) {
        for (const Linha& l : ls) {
            auto& r = b.addLabel(x, y, rotulo, 5, QString::fromUtf8(l.rotulo));
            r.Font.bold = true;
            b.addLabel(x + rotulo + 2, y, w - x - rotulo - 4, 5, l.valor);
            y += 6;
        }
        return y;
    };
    linhas(cab, y0,
           {{"Adiantamento da Ordem de Compra:", va("ID_ORDEM_COMPRA_GADO")},
            {"Assessor Pecuário:", par(vo("Código Assessor"), vo("Assessor Pecuário"))},
            {"Pecuarista:", par(vo("Código Pecuarista"), vo("Pecuarista"))},
            {"Propriedade:", par(vo("ID_PROPRIEDADE_RURAL"), vo("Propriedade Rural"))}},
           0, 62);

    report::Band& corpo = addBand(report::BandType::Detail);
    corpo.Name = QStringLiteral("DetailBand1");
    double y = linhas(corpo, 4,
                      {{"Data Pagamento:", va("Data Pagamento")},
                       {"Tipo:", va("Tipo")},
                       {"Valor:", va("Valor")},
                       {"Espécie Título:", especie},
                       {"Conta Contábil:", par(va("CODIGO_EMPENHO"), va("DESCRICAO_EMPENHO"))},
                       {"Local:", par(va("CODIGO_EMPRESA_LOCAL"), va("RAZAO_SOCIAL_EMPRESA"))}});
    y += 4;
    const double topo = y;
    auto& titulo = corpo.addLabel(4, y + 1, 60, 6, QStringLiteral("Favorecido"));
    titulo.Font.bold = true;
    titulo.Font.size = 11;
    y = linhas(corpo, y + 9,
               {{"Nome:", va("Favorecido")},
                {"Banco:", par(va("Banco"), va("Nome Banco"))},
                {"Agência:", va("Agência") + QStringLiteral("    Dígito: ") + va("DIGITO_AGENCIA")},
                {"Conta:", va("Conta Corrente") + QStringLiteral("    Dígito: ") +
                               va("DIGITO_CONTA_CORRENTE")},
                {"CNPJ/CPF:", va("CNPJ_CPF_FAVORECIDO")},
                {"Tipo:", forma}},
               4);
    // Drawn once the rows are placed, since its height depends on them: topo is 44 and the rows
    // end at 89, giving 47.
    corpo.addShape(0, topo, w, y - topo + 2);
    corpo.Height = y + 6;

    // The footer names the user who printed it.
    auto& usuario = PageFooterBand1->addLabel(report::px(260), QRLabel2->Top, report::px(160),
                                              report::px(14), frame::RetornaUsuario());
    // The whole font is copied first; the other way round the copy would overwrite the weight.
    usuario.Font = QRLabel2->Font;
    usuario.Font.bold = false;
}

}  // namespace korva::orders
