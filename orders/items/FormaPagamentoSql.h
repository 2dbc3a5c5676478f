#pragma once
// Statements of the payment forms of an order and of the daily purchase limit.
#include <QString>

namespace korva::orders::sql {

// The cash of the first seven business days from :data_base (up to the business day the
// financial module gives for the base date + 30) for :codigo_empresa, in date order: the limit
// rows of each day summed, zeros for a day without one. Limit rows of later days never count.
QString AlcadaCompraDiaria();

}  // namespace korva::orders::sql
