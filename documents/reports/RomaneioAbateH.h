#pragma once
// The slaughter romaneio of a set of lots: every carcass with its two halves, their weights
// and the classification range, the total line, the summary by species, classification,
// typification and quality, and the summary by species. The lot page prints it for one lot
// ("Romaneio de Abate"); the settlement e-mail attaches it for the chosen lots ("Romaneo de
// Faena"). Both summaries cover every lot of the romaneio.
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <memory>

namespace korva::documents {

struct LotesRomaneio {
    qint64 ordem = 0;
    qint64 lote = 0;      // one lot; 0 for the lots below
    bool filtra = false;  // the lots of key list 1; false: every lot of the order
};

class RomaneioAbateH {
  public:
    enum class Titulo { RomaneioDeAbate, RomaneoDeFaena };
    explicit RomaneioAbateH(Titulo titulo);
    ~RomaneioAbateH();

    db::Query Q_RomaneioAbate, Q_ResumoRomaneioAbate, Q_ResumoRomaneioAbate2;

    // Reopens the carcass list and, after it (Q_RomaneioAbateAfterOpen), both summaries for
    // the same lots. False when the lots have no carcass.
    bool Abre(const LotesRomaneio& lotes);
    report::Report& rbRelatorioRomaneioAbate() { return *m_report; }

    // The header's captions in the report's language.
    static QString titulo(Titulo t);

  private:
    void monta(Titulo t);
    void rbRelatorioRomaneioAbateBeforePrint();
    void ppHeaderBand3BeforePrint();
    std::unique_ptr<report::Report> m_report;
    report::Image* m_logo = nullptr;
    report::Label* m_usuario = nullptr;
    LotesRomaneio m_lotes;
};

}  // namespace korva::documents
