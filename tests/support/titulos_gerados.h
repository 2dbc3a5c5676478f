#pragma once
// Generated payable titles for the list's tests and benchmarks: a number of titles spread over
// a number of companies the connected roles may see, with every value the list computes from
// (fines, daily interest, discounts of both kinds, rebates, slip fees, foreign currencies,
// exchange contracts), paid, open and overdue, with bank payments before and after today,
// invoice settlements, reversals, approvals, modalities and electronic-payment rows.
#include <libpq-fe.h>

namespace korva::test {

// The first generated key; titles are kTituloGerado + 1 .. kTituloGerado + quantidade.
inline constexpr long kTituloGerado = 2'000'000;

// Adds the titles to the database on `c` (the demo's companies 1 and 2, and companies 3 up to
// `empresas` created for it, each open to the connected role and to korva_user), then
// analyses the tables the list reads.
void geraTitulosPagar(PGconn* c, int quantidade, int empresas);

}  // namespace korva::test
