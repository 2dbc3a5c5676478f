#pragma once
// The slaughter romaneio of one lot by species on a page report: the lot's header, every
// carcass with both halves in kilos and arrobas and the totals of each species; then, for each
// species, its priced classifications, typifications and qualities; the lot's priced total,
// the value of each species and the condemned carcasses.
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <memory>

namespace korva::documents {

class RomaneioLayoutM {
  public:
    RomaneioLayoutM();
    ~RomaneioLayoutM();

    db::Query Q_LayoutM, Q_TotalGeral, Q_TotalGeral_Classi, Q_Animais_Detalhe, Q_Condenados,
        Q_Classificacao, Q_Tipificacao, Q_Qualidade;

    // Reopens the carcass list of the lot and, after it, the priced totals; then the species
    // totals over the list's head range. False when the lot has no carcass.
    bool Abre(qint64 idLoteAbate);
    // The classification, typification and quality of one species of the lot, over the head
    // range of the carcass list (each species group of the report reopens them).
    void AbreEspecie(qint64 idEspecieGado);
    report::Report& ppLayout_M() { return *m_report; }

  private:
    void monta();
    void Q_LayoutMAfterOpen();
    void ppLayout_MBeforePrint();
    void ppGroupHeaderBand2BeforePrint();
    std::unique_ptr<report::Report> m_report;
    report::Image* ppImageLayoutM = nullptr;
    report::Label* ppNomeUsuario = nullptr;
};

}  // namespace korva::documents
