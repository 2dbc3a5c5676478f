#pragma once
// The statements of the slaughter romaneios: the lot report of the preview (its animals, the
// occurrences that took weight off, the priced summary and the valuation), and the carcass
// list with its two summaries that the lot page and the settlement e-mail print over a set of
// lots. Every value goes in as a parameter.
#include <QString>

namespace korva::documents::sql {

// One lot (:id_lote_abate).
QString RelatorioRomaneioN();
QString OcorrenciasRomaneioN();
QString ResumoAbateRomaneioN();
QString NegociacaoRomaneioN();

// The lots of an order (:ID_ORDEM_COMPRA_GADO): every lot (:FILTRA_LOTE_ABATE 0), those of key
// list 1 (1), or the one lot :ID_LOTE_ABATE when it is not 0.
QString RomaneioAbate();
// By species, classification, typification and quality; a carcass is one row of quantity 1,
// or, with the company's desclassification by half, two rows of 0.5 (the first half with
// PESO1, the second with its own typification and quality and PESO2).
QString ResumoRomaneioAbate();
// By species, whole carcasses.
QString ResumoRomaneioAbate2();

// The carcass list of one lot by species (:ID_LOTE_ABATE), its header, the weights in kilos
// and arrobas, the head range and the totals of the lot and of each species. An arroba is 15
// kg, kept to three places after cutting at four: ROUND(TRUNC(kg / 15, 4), 3).
QString LayoutM();
// Per species of the lot (:lote_abate) between the heads :primeira_cabeca and :ultima_cabeca,
// with the lot's sanitary-slaughter animals: total kilos and arrobas, heads, averages.
QString TotalGeralM();
// From the lot's price lines (:id_lote_abate) of the order's weight type: their total; the
// value per species, Σ kg / 15 × unit value; the condemned carcasses (typifications that go to
// rendering) per classification.
QString TotalGeralClassiM();
QString AnimaisDetalheM();
QString CondenadosM();
// The price lines of a species (:id_lote_abate, :id_especie_gado) per classification and unit
// value, the condemned ones left out.
QString ClassificacaoM();

}  // namespace korva::documents::sql
