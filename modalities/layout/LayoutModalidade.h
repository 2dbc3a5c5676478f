#pragma once
// The layout pass of the modality window: from the record (paying bank, payment form, FGTS
// box, edit state), the paying bank's remittance layout, the title and its company to the
// screen state, the record writes and the window operations, as a plain function that runs
// no statement. The window runs it after showing the bank page, after every change of the
// payment form or of an FGTS box, and applies what it returns.
#include "modalities/layout/EstadoTela.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korva::db {
class Query;
}

namespace korva::modalidades {

// The remittance layout that sends bank 237 to its CNAB 240 page (matched exactly).
inline const QString kLeiauteCnab240 = QStringLiteral("CNAB 240");

// The whole pass: the common start, the step of the record's paying bank (none for a bank
// without a step of its own) and the common tail that fills or clears the favoured party,
// the payer and the drawer.
SaidaLayout ConfiguraTelaModalidade(const EntradaLayout& entrada);

// The name of the bank step the pass runs for a paying bank and layout; empty when none.
QString PassoDoBanco(qlonglong banco, const QString& leiautePagfor);

// An item of a fixed payment-form list that stands for a payment form: its text and the form.
struct ItemFormaBB {
    QString descricao;
    QString modalidade;
};

// The payment form and its defaults that the chosen item of the paying bank's fixed list gives
// (the item is the record's DESCRICAO_MODALIDADE among the list's items), by the rule of the
// bank's record (RegistroBanco::setaForma); for a bank without one, nothing. The window runs
// it right before the pass; the screen state passes through unchanged.
SaidaLayout SetaFormaDoItem(const EntradaLayout& entrada);

// The Banco do Brasil payment-form combo (dbFormaLancamento), in bancos/Banco001.cpp: its
// items, in order, and its rule, which does nothing unless the paying bank is Banco do Brasil.
const QList<ItemFormaBB>& ItensFormaLancamentoBB();
SaidaLayout SetaModalidadeBB(const EntradaLayout& entrada);

// The per-bank lookup lists of the list-driven pages (payment forms, DOC purposes,
// service-type complements, TED purposes), each read with the paying bank as parameter
// `codigo_banco`.
struct ListaModalidade {
    QString consulta;  // the window's query
    QString visao;
    QStringList colunas;
    QString ordem;  // empty: none
    // The statement, over `origem` when given (a relation with the same columns).
    QString sql(const QString& origem = {}) const;
};
const QList<ListaModalidade>& ListasModalidade();
// Whether the paying bank's page uses the lists: its record has a list scheme.
bool UsaListasModalidade(qlonglong banco);
// Closes, re-parameterises and reopens the window's four list queries (in the order of
// ListasModalidade) for the bank, in one round trip. Database errors pass on.
void CarregaListasModalidade(const QList<db::Query*>& consultas, qlonglong banco);

}  // namespace korva::modalidades
