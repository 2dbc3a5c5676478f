#pragma once
// Lays a report's bands out into pages (internal to the engine).
#include "platform/report/Report.h"

namespace korva::report {

class Generator {
  public:
    Generator(Report& root, const Report::Progress& progress, int knownPageCount,
              const QDateTime& printTime);
    // Fills root's pages; false when the progress callback cancelled.
    bool run();

  private:
    struct Laid {
        double height = 0;
        std::vector<PageItem> items;  // relative to the band's top-left corner
    };
    struct OpenSub {
        Report* report;
        double x;
    };
    enum class Flow { Page, Body };

    void runSection(Report& r, double x, bool isRoot);
    void iterate(Report& r, db::Dataset* ds, double x);
    void printBand(Band& b, double x, Flow flow);
    Laid layout(Band& b);
    void layoutText(const TextElement& te, const Band& b, Laid& out);
    void place(Laid& laid, double x, Flow flow);
    void put(const PageItem& item, double dx, double dy);
    void startPage();
    void endPage(bool last);
    void newPage();
    void resetCalcsIn(const Band& b);

    Report& m_root;
    const Report::Progress& m_progress;
    std::vector<RenderedPage>& m_pages;
    GenContext m_ctx;
    double m_y = 0, m_bottom = 0;
    bool m_pageHasBody = false;
    std::vector<OpenSub> m_openSubs;
    // Item lists of bands laid out before, emptied, kept for the next bands: a band is laid
    // out for every row, and a list that grows anew for each costs an allocation per item or two.
    std::vector<std::vector<PageItem>> m_spareItems;
};

}  // namespace korva::report
