#pragma once
// The number and date patterns of the weighing lists and the fixed-width cells built from
// them. Numbers are exact decimals, rounded half away from zero to the pattern's decimals and
// written with the module's separators (decimal comma, thousands dot).
#include "platform/db/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace korva::documents {

// Patterns of '0' (a digit always written), '#' (a digit written when significant), one '.'
// (the decimal point) and ',' anywhere in the integer part (digit groups of three):
// "0", "000", "0000", "00000", "00.00", "000.00", "0000.00", "000.0", "0000.0", "00000.0",
// "########0.00", "#,##0.00". A number wider than the pattern keeps all its digits.
QString formataNumero(const QString& padrao, const db::Decimal& valor);
// A missing value formats as zero, as the lists always printed it.
QString formataNumero(const QString& padrao, const std::optional<db::Decimal>& valor);

// "DD/MM/YYYY"; empty for a missing date.
QString formataData(const std::optional<QDate>& data);

// Cells of the lists: the formatted text right- or left-aligned in a width, cut to its first
// characters when longer (frame's AlinhaDireita / AlinhaEsquerda).
QString direita(const QString& texto, int largura);
QString esquerda(const QString& texto, int largura);

// A value printed at `coluna` on a line whose next text starts at `seguinte`: its first
// characters, so that one blank stays between them (a long name never runs into a label).
QString ateColuna(const QString& texto, int coluna, int seguinte);
// The column of a value right-aligned to end at `fim` that never starts before `inicio`
// (the column after its label): a value too wide for its cell pushes right, not over the label.
int colunaDireita(const QString& texto, int fim, int inicio);

}  // namespace korva::documents
