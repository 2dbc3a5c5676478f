#pragma once
// The transfer details and tax codes of the bank pages, as names and options added to the
// descriptors: the DOC/TED kind, purposes, account and document types and balance-inquiry
// hours of the Bradesco PagFor sub-pages, the HSBC credit sub-page with its INSS payment code,
// the Santander clearing house and the Unibanco GPS lookups.
#include "modalities/pages/DescritorBanco.h"

namespace korva::modalidades {

void AcrescentaDetalhesPaginas(QList<DescritorBanco>& descritores);

}  // namespace korva::modalidades
