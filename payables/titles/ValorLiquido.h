#pragma once
// The net value of a payable title on a day, in exact decimals: what paying it that day costs,
// with fine and daily interest once late (a due date on a Saturday or Sunday seen on the Monday
// is not late yet), fixed interest, the discount up to its limit day or the daily discount
// before the original due date, the rebate, and the slip fee. The server's
// KORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO follows the same rule.
#include "platform/db/Decimal.h"

#include <QDate>

namespace korva::db {
class Dataset;
}

namespace korva::payables {

struct ValoresTitulo {
    bool liquidado = false;  // DATA_BAIXA set
    db::Decimal valor, abatimento, multa, moraDiaria, valorJuros, desconto, descontoDiario,
        taxaBoleto;
    bool descontoPercentual = true;  // DESC_TIPO_DESCONTO "%"
    QDate vencimentoOriginal;        // invalid when empty
    QDate dataDesconto;              // invalid when empty
};

db::Decimal ValorLiquidoTitulo(const ValoresTitulo& t, const QDate& hoje);

// A title's value in another currency, and a charge given as a percentage of the value, as
// their numeric(15,2) columns store them (ties away from zero): the rules leave them
// unrounded, the column rounds.
db::Decimal ValorConvertido(const db::Decimal& valor, const db::Decimal& taxa);
db::Decimal PercentualDoValor(const db::Decimal& percentual, const db::Decimal& valor);

// The values of the current row of a title dataset (the list query's columns).
ValoresTitulo ValoresDaLinha(const db::Dataset& titulo);

}  // namespace korva::payables
