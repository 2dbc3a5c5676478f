#pragma once
// What the payment-form rules of the bank pages share: each page's rule is in its bank's file
// (modalities/bancos/, the record's `regraForma`), and these pieces write the columns several
// of them write alike.
#include "modalities/rules/PaginaBanco.h"
#include "modalities/rules/Resposta.h"
#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

namespace korva::modalidades::regras::forma {

QVariant Numero(qlonglong n);
QString Utf8(const char* texto);

// The INSS code, the supplier's branch and account (with or without its bank) and the
// contributor, emptied.
void LimpaCodigoInss(Regra& r);
void LimpaContas(Regra& r);
void LimpaBancoEContas(Regra& r);
void LimpaContribuinte(Regra& r);

// A new record of the Real, Itaú and Bradesco CNAB 240 pages: an individual favoured party, a
// CPF contributor and the page's purpose.
void PadraoNovoRegistro(Regra& r, const char* finalidade);

// The PIX transfer takes the supplier's key and key type where the record has none.
void ChavePixDoFornecedor(Regra& r, db::Database& db);

// The entry's text as listed (what the bound choice stores) and its code, when it has one.
QString GravaCodigo(Regra& r, PaginaBanco pagina, int posicao);

}  // namespace korva::modalidades::regras::forma
