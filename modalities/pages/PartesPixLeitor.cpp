/*
 * Finishes a newly built part according to its kind, the bank's record and the sub-page. A PIX
 * part may have its QR-code controls hidden, a slip or bills part may gain a reader indicator, and
 * other kinds stay as they are.
 */
#include "modalities/pages/PartesPixLeitor.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/pages/PaginaBanco.h"

#include <QGridLayout>

namespace korva::modalidades {

namespace {

// A PIX strip without its QR code.
bool semQrCode(const DescritorBanco& d) {
    // An unset cnab240 counts as false and looks the bank up with an empty layout. A bank that is
    // not found keeps its QR code.
    const RegistroBanco* b = BancoDaModalidade(
        d.codigo, d.cnab240.value_or(false) ? regras::kLeiauteCnab240 : QString());
    return b && b->pixSemQrCode;
}

// The indicator beside the bar-code field, in the cell after it when the part's grid leaves it
// free, else on a row of its own.
void poeIndicador(const IndicadorLeitor& i, QWidget* parte, QWidget* codigo) {
    QWidget* faixa = CriaIndicadorLeitor(i, parte);
    auto* grade = qobject_cast<QGridLayout*>(parte->layout());
    const int indice = grade && codigo ? grade->indexOf(codigo) : -1;
    // The index is also -1 when the field sits in a nested layout, since indexOf sees direct items
    // only.
    if (indice < 0) {
        if (parte->layout()) parte->layout()->addWidget(faixa);
        return;
    }
    int linha = 0, coluna = 0, linhas = 1, colunas = 1;
    grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
    // A field at row 3, column 1 spanning 2 columns tests cell (3, 3). If that is taken,
    // rowCount() is the index of the first row below the grid. The column span of -1 stretches the
    // strip to the right edge.
    if (grade->itemAtPosition(linha, coluna + colunas))
        grade->addWidget(faixa, grade->rowCount(), 0, 1, -1);
    else
        grade->addWidget(faixa, linha, coluna + colunas, 1, -1);
}

}  // namespace

void CompletaParte(const DescritorBanco& d, const QString& subPagina, TipoParte tipo,
                   QWidget* parte) {
    if (!parte) return;
    if (tipo == TipoParte::Pix && semQrCode(d)) {
        for (const char* neutro : {"memoQRCode", "lblQRCode"})
            if (QWidget* w = ControleNeutro(parte, QLatin1String(neutro))) w->hide();
        return;
    }
    if (tipo != TipoParte::Boleto && tipo != TipoParte::Contas) return;
    if (const IndicadorLeitor* i = IndicadorDaSubPagina(subPagina))
        poeIndicador(
            *i, parte,
            ControleNeutro(parte, tipo == TipoParte::Boleto ? QStringLiteral("edtCodBar")
                                                            : QStringLiteral("edtCodBarCtaTri")));
}

}  // namespace korva::modalidades
