#pragma once
// The parts every bank page of the modality window is assembled from: the favoured party, a
// credit to an account, a bank slip, a bill with bar code, a tax without bar code, a vehicle
// tax, a PIX payment, a cheque order, the payer strip and a tracked slip's bar-code parts (DDA).
// Each is a layout file of its own whose controls carry neutral names and the column they show
// (property "DataField"); the bank's descriptor renames them to the names the bank page is known
// by.
#include <QWidget>

namespace korva::modalidades {

enum class TipoParte {
    Favorecido,
    Credito,
    Boleto,
    Contas,
    Tributo,
    Ipva,
    Pix,
    Cheque,
    Pagador,
    Dda
};

// A new part of the kind, as a child of `pai`.
QWidget* CriaParte(TipoParte tipo, QWidget* pai);
// Sets the texts of a part's layout again in the active language (its option lists back to
// the layout's own).
void RetraduzParte(QWidget* parte);

}  // namespace korva::modalidades
