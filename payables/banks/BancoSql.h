#pragma once
// The statements of the bank register: the list's query and update statements (built from one
// column list), and the slip field map of a bank.
#include "platform/db/Query.h"

namespace korva::payables::sql {

QString Bancos();
void PreparaUpdBanco(db::UpdateSQL& upd);
// Q_Config_Boleto, for :CODIGO_BANCO: ordered by type, then order.
QString ConfigBoleto();
void PreparaUpdConfigBoleto(db::UpdateSQL& upd);

}  // namespace korva::payables::sql
