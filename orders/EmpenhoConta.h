#pragma once
// The commitment of a payment under the unified chart of accounts, shared by the advances and
// the settlement installments.
#include "platform/db/Database.h"

namespace korva::orders {

// Whether a commitment code is a ledger account of the unified chart that the financial
// module sees for the company: an active financial commitment whose code is an account
// without children of the company or of a company that has it as a branch.
bool EmpenhoContaValida(db::Database& db, qint64 codigoEmpenho, qint64 codigoEmpresa);

}  // namespace korva::orders
