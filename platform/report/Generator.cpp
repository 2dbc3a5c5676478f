/*
 * Turns a report and its dataset into finished pages. run() opens the first page and walks the
 * root section; each row's bands are measured into item lists relative to the band, then placed at
 * the current height, which may close the page and open the next in the middle of a band. The
 * vertical position, the bottom limit and the flag for body content are shared by all of these
 * steps and start afresh with each page. Sub-reports recurse through the same path under their
 * parent band. Cancelling travels up as an exception, so guards along the way restore datasets and
 * the list of open sub-reports.
 */
#include "platform/report/Generator.h"

#include "platform/db/Dataset.h"
#include "platform/report/Fonts.h"

#include <algorithm>
#include <cmath>

namespace korva::report {
namespace {

// Tolerance for sums of millimetres in floating point: a band that fills the remaining room
// exactly must not move to the next page over a rounding error.
constexpr double kEps = 0.01;  // mm

// Thrown by endPage() and caught in run(). Unwinding through iterate() and runSection() runs their
// guards.
struct Cancelled {};

// Walks a dataset for the report without the controls following every row, and puts it
// back on the row it was on, whatever happens.
class DatasetGuard {
  public:
    explicit DatasetGuard(db::Dataset& ds) : m_ds(ds), m_bookmark(ds.GetBookmark()) {
        m_ds.DisableControls();
    }
    ~DatasetGuard() {
        // This destructor also runs while Cancelled unwinds, when a second exception leaving it
        // would end the program. EnableControls() stands outside the try block so that it still
        // balances the constructor's DisableControls() when going back to the row fails.
        try {
            if (m_bookmark && m_ds.Active() && m_ds.BookmarkValid(m_bookmark))
                m_ds.GotoBookmark(m_bookmark);
        } catch (...) {
            // The position is a courtesy; the report's own error (if any) is what counts.
        }
        m_ds.EnableControls();
    }

  private:
    db::Dataset& m_ds;
    db::Bookmark m_bookmark;
};

// Texts, pictures and horizontal lines move whole to the next page when a band is cut;
// fills, frames and vertical lines are cut with it.
bool atomic(const PageItem& it) {
    switch (it.kind) {
        case PageItem::Kind::Text:
        case PageItem::Kind::Image:
            return true;
        case PageItem::Kind::Shape:
            return it.shape == ShapeKind::HorLine;
        case PageItem::Kind::Fill:
            return false;
    }
    // Reached only by a value outside the enum; such an item is kept whole.
    return true;
}

PageItem shapeItem(ShapeKind form, QRectF r, double pen, QColor penColor, QColor brush) {
    PageItem it;
    it.kind = PageItem::Kind::Shape;
    it.shape = form;
    it.rect = r;
    it.penWidth = pen;
    it.pen = penColor;
    it.brush = brush;
    return it;
}

}  // namespace

// The report and the progress callback are held by reference and must outlive the generator. A
// knownPageCount of 0 means the total is not known yet, which makes layoutText() emit late items
// for it.
Generator::Generator(Report& root, const Report::Progress& progress, int knownPageCount,
                     const QDateTime& printTime)
    : m_root(root), m_progress(progress), m_pages(root.m_pages) {
    m_ctx.pageCount = knownPageCount;
    m_ctx.printDateTime = printTime;
    m_ctx.title = root.ReportTitle;
}

// Pages of an earlier run are dropped first. On cancelling, the pages made so far stay in the
// report and AfterPrint is not called.
bool Generator::run() {
    m_pages.clear();
    try {
        if (m_root.BeforePrint) m_root.BeforePrint(m_root);
        for (Calc* c : m_root.m_calcs) c->reset();
        db::Dataset* ds = m_root.dataSet();
        // A report without a dataset does not count as empty: iterate() prints its detail once.
        // With an empty dataset and PrintIfEmpty set, the page still gets its title, headers,
        // summary and footer, but no detail.
        const bool empty = ds && (!ds->Active() || ds->IsEmpty());
        if (!empty || m_root.PrintIfEmpty) {
            startPage();
            runSection(m_root, m_root.margins().left, true);
            endPage(true);
        }
        if (m_root.AfterPrint) m_root.AfterPrint(m_root);
        return true;
    } catch (const Cancelled&) {
        return false;
    }
}

// Runs one report's bands from start to end. For the root, startPage() has already printed the
// title and column header as page furniture and run() has reset the calcs; a sub-report does both
// here, with its bands flowing as body content.
void Generator::runSection(Report& r, double x, bool isRoot) {
    if (!isRoot) {
        if (r.BeforePrint) r.BeforePrint(r);
        for (Calc* c : r.m_calcs) c->reset();
        if (Band* t = r.band(BandType::Title)) printBand(*t, x, Flow::Body);
        if (Band* ch = r.band(BandType::ColumnHeader)) printBand(*ch, x, Flow::Body);
        // Registered only after its own column header has printed. Were it open earlier, a page
        // break caused by that header would print it once from startPage() and again here.
        m_openSubs.push_back({&r, x});
    }
    // Pops the entry on every way out, exceptions included. It lives until the function ends, so a
    // summary that spills onto a new page still gets the sub-report's column header there.
    struct Pop {
        std::vector<OpenSub>* subs;
        bool active;
        ~Pop() {
            if (active) subs->pop_back();
        }
    } pop{&m_openSubs, !isRoot};

    iterate(r, r.dataSet(), x);
    if (Band* s = r.band(BandType::Summary)) printBand(*s, x, Flow::Body);
    if (!isRoot && r.AfterPrint) r.AfterPrint(r);
}

// Prints the rows with their group headers and footers. Groups are ordered from outermost (0) to
// innermost, and a change in one group also closes and reopens all groups inside it.
void Generator::iterate(Report& r, db::Dataset* ds, double x) {
    const auto& groups = r.m_groups;
    const int n = int(groups.size());
    Band* detail = r.band(BandType::Detail);

    if (!ds) {  // no data: the detail prints once
        for (auto& g : groups)
            if (g->header()) printBand(*g->header(), x, Flow::Body);
        m_ctx.recordNumber = 1;
        if (detail) printBand(*detail, x, Flow::Body);
        for (Calc* c : r.m_calcs) c->accumulate(m_ctx);
        for (int i = n - 1; i >= 0; --i)
            if (Band* f = groups[i]->footer()) {
                printBand(*f, x, Flow::Body);
                resetCalcsIn(*f);
            }
        m_ctx.recordNumber = 0;
        return;
    }
    // Without rows not even the group headers print, and the dataset is left untouched.
    if (!ds->Active() || ds->IsEmpty()) return;

    DatasetGuard guard(*ds);
    ds->First();
    std::vector<QVariant> keys(n), next(n);
    int level = 0;  // outermost group whose header is due
    bool first = true;
    while (!ds->Eof()) {
        for (int i = level; i < n; ++i) keys[i] = groups[i]->key(ds);
        // The break comes after the footers of the closed groups and before the new headers. It is
        // skipped on the first row and on a page without body content, which would otherwise be
        // left blank.
        if (!first && m_pageHasBody) {
            bool breakPage = false;
            for (int i = level; i < n; ++i) breakPage = breakPage || groups[i]->NewPage;
            if (breakPage) newPage();
        }
        for (int i = level; i < n; ++i)
            if (Band* h = groups[i]->header()) printBand(*h, x, Flow::Body);

        m_ctx.recordNumber = ds->RecNo();
        if (detail) printBand(*detail, x, Flow::Body);
        // Accumulated before the footers below, so that a group's total includes its last row.
        for (Calc* c : r.m_calcs) c->accumulate(m_ctx);

        // Footers print while the dataset still stands on the group's last row.
        const int row = ds->CurrentRow();
        // Index of the outermost group that ends with this row; n means none does. With two groups
        // and keys (A,1) followed by (A,2) it becomes 1 and only the inner footer prints. (A,1)
        // followed by (B,1) gives 0, closing both although the inner key is equal.
        int changed = n;
        // After the last row there is nothing to compare with, so all groups close.
        if (row + 1 >= ds->RecordCount()) {
            changed = 0;
        } else if (n > 0) {
            ds->withRow(row + 1, [&] {
                for (int i = 0; i < n; ++i) next[i] = groups[i]->key(ds);
            });
            for (int i = 0; i < n; ++i)
                if (next[i] != keys[i]) {
                    changed = i;
                    break;
                }
        }
        // Innermost footer first, mirroring the headers. Its calcs are reset only after it has
        // printed, so the next group starts anew.
        for (int i = n - 1; i >= changed; --i)
            if (Band* f = groups[i]->footer()) {
                printBand(*f, x, Flow::Body);
                resetCalcsIn(*f);
            }
        // The groups just closed are the ones whose keys and headers are due on the next row; with
        // n the loops above do nothing.
        level = changed;
        first = false;
        ds->Next();
    }
    m_ctx.recordNumber = 0;
}

// Measures and places a band, then its sub-reports, then its children. The handler can veto this
// printing through `print` or hide the band, hence the second test of Visible. Children are
// printed even when the band itself is not; sub-reports only when it is.
void Generator::printBand(Band& b, double x, Flow flow) {
    bool print = b.Visible;
    if (print && b.BeforePrint) b.BeforePrint(b, print);
    if (print && b.Visible) {
        Laid laid = layout(b);
        place(laid, x, flow);
        // After a whole placement the items are moved-from, after a cut they are still filled;
        // clearing covers both and keeps the capacity. The list is handed back before the
        // sub-reports run, so their bands can already reuse it.
        laid.items.clear();
        m_spareItems.push_back(std::move(laid.items));
        if (b.AfterPrint) b.AfterPrint(b);
        for (auto& sub : b.subReports()) runSection(*sub, x + sub->m_subX, false);
    }
    for (auto& child : b.children()) printBand(*child, x, flow);
}

// Turns a text element into a background fill and one item per line, relative to the band. Wrapped
// text can raise the band's height; single-line text leaves it alone.
void Generator::layoutText(const TextElement& te, const Band& b, Laid& out) {
    // The total is unknown during this run, so only the prefix is stored and the item is marked
    // through `late`.
    const bool late = te.kind() == ElementKind::SysVar &&
                      static_cast<const SysVar&>(te).dependsOnPageCount() && m_ctx.pageCount == 0;
    QString s;
    if (late) {
        const auto& sv = static_cast<const SysVar&>(te);
        s = sv.Prefix;
    } else {
        s = te.text(m_ctx);
    }
    double x = te.Left, w = te.Width;
    if (te.AlignToBand) {
        x = 0;
        w = b.width();
    }
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.font = te.Font;
    item.align = te.Alignment;

    // Called before the text items are added, so the fill precedes them in the list. It reads x
    // and w by reference and must run before AutoSize changes them.
    auto background = [&](double height) {
        if (te.Transparent) return;
        PageItem fill;
        fill.kind = PageItem::Kind::Fill;
        fill.rect = QRectF(x, te.Top, w, height);
        fill.brush = te.Color;
        out.items.push_back(fill);
    };

    if (te.WordWrap && !late) {
        QStringList lines = wrapText(te.Font, s, w);
        const double lh = lineHeight(te.Font);
        // Without stretching, lines beyond the element's height are dropped, but one is always
        // kept. A height of 10 with lines of 4 holds 2; a height of 3 still holds 1.
        if (!te.AutoStretch) {
            const int fit = std::max(1, int(std::floor((te.Height + kEps) / lh)));
            if (lines.size() > fit) lines = lines.mid(0, fit);
        }
        // An empty text must not stretch the element by a blank line.
        if (lines.size() == 1 && lines.front().isEmpty()) lines.clear();
        const double h = te.AutoStretch ? std::max(te.Height, lines.size() * lh) : te.Height;
        out.height = std::max(out.height, te.Top + h);
        background(h);
        // Each line is an item of its own, so a tall band can be cut between lines. Blank lines
        // add no item but keep their space, since the position comes from the index.
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty()) continue;
            item.text = lines[i];
            item.rect = QRectF(x, te.Top + i * lh, w, lh);
            out.items.push_back(item);
        }
        return;
    }

    // The pair is replaced first, so that a Windows line break becomes one space and not two.
    if (s.contains(u'\n') || s.contains(u'\r'))
        s.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            .replace(u'\n', u' ')
            .replace(u'\r', u' ');
    background(te.Height);
    if (late) {
        item.late = static_cast<const SysVar&>(te).Data == SysVarKind::PageCount ? 1 : 2;
    } else if (te.AutoSize) {
        // The box shrinks or grows to the text while its anchor stays put. With x 10, width 30 and
        // a text 20 wide, right alignment gives x 20 and centring gives x 15.
        const double tw = textWidth(te.Font, s);
        if (te.Alignment == Align::Right)
            x = x + w - tw;
        else if (te.Alignment == Align::Center)
            x = x + (w - tw) / 2;
        w = tw;
    } else {
        s = cutToWidth(te.Font, s, w);
    }
    // A late item is kept even with an empty prefix, because its number is still to come.
    if (s.isEmpty() && !late) return;
    item.text = s;
    item.rect = QRectF(x, te.Top, w, te.Height);
    out.items.push_back(item);
}

// Collects a band's items relative to its top-left corner. The height starts at the designed one
// and elements can only raise it, so fill and frames, which need the final height, are made last.
Generator::Laid Generator::layout(Band& b) {
    Laid out;
    if (!m_spareItems.empty()) {
        out.items = std::move(m_spareItems.back());
        m_spareItems.pop_back();
    }
    out.height = b.Height;
    for (auto& e : b.elements()) {
        if (!e->Visible || !e->Enabled) continue;
        switch (e->kind()) {
            case ElementKind::Label:
            case ElementKind::DBText:
            case ElementKind::Memo:
            case ElementKind::SysVar:
            case ElementKind::Calc:
                layoutText(static_cast<const TextElement&>(*e), b, out);
                break;
            case ElementKind::Image: {
                const auto& im = static_cast<const Image&>(*e);
                if (im.Picture.isNull()) break;
                PageItem it;
                it.kind = PageItem::Kind::Image;
                it.rect = QRectF(im.Left, im.Top, im.Width, im.Height);
                it.image = im.Picture;
                it.stretch = im.Stretch;
                out.items.push_back(it);
                break;
            }
            case ElementKind::Shape: {
                const auto& sh = static_cast<const Shape&>(*e);
                QRectF r(sh.Left, sh.Top, sh.Width, sh.Height);
                // Lines get no thickness in the rectangle; the pen width carries it.
                if (sh.Form == ShapeKind::HorLine) r.setHeight(0);
                if (sh.Form == ShapeKind::VertLine) r.setWidth(0);
                out.items.push_back(shapeItem(sh.Form, r, sh.PenWidth, sh.PenColor, sh.BrushColor));
                break;
            }
        }
    }
    const double w = b.width();
    if (b.Color.isValid()) {
        PageItem fill;
        fill.kind = PageItem::Kind::Fill;
        fill.rect = QRectF(0, 0, w, out.height);
        fill.brush = b.Color;
        // Put at the front, so the band's colour comes before its elements in the list.
        out.items.insert(out.items.begin(), fill);
    }
    const double fw = b.FrameWidth;
    const QColor fc = b.FrameColor;
    if (b.FrameTop)
        out.items.push_back(shapeItem(ShapeKind::HorLine, QRectF(0, 0, w, 0), fw, fc, {}));
    if (b.FrameBottom)
        out.items.push_back(shapeItem(ShapeKind::HorLine, QRectF(0, out.height, w, 0), fw, fc, {}));
    if (b.FrameLeft)
        out.items.push_back(
            shapeItem(ShapeKind::VertLine, QRectF(0, 0, 0, out.height), fw, fc, {}));
    if (b.FrameRight)
        out.items.push_back(
            shapeItem(ShapeKind::VertLine, QRectF(w, 0, 0, out.height), fw, fc, {}));
    return out;
}

// Copies the item, since a fill or frame may go onto several pages and the original must keep its
// band coordinates.
void Generator::put(const PageItem& item, double dx, double dy) {
    PageItem copy = item;
    copy.rect.translate(dx, dy);
    m_pages.back().items.push_back(std::move(copy));
}

void Generator::place(Laid& laid, double x, Flow flow) {
    // The band whole where it stands: its items move onto the page.
    const auto putWhole = [&] {
        auto& items = m_pages.back().items;
        for (auto& it : laid.items) {
            it.rect.translate(x, m_y);
            items.push_back(std::move(it));
        }
        m_y += laid.height;
    };
    // Headers and footers go where they stand, without a check for room: a page break here would
    // call startPage() from within itself.
    if (flow == Flow::Page) {
        putWhole();
        return;
    }
    // With 30 mm left, a band of 40 moves to a new page. If the page has no body content yet, a
    // new one would offer no more room, so the band is cut below instead.
    if (laid.height > m_bottom - m_y + kEps && m_pageHasBody) newPage();
    if (laid.height <= m_bottom - m_y + kEps) {
        putWhole();
        m_pageHasBody = true;
        return;
    }

    // Taller than a whole page: cut it at a height where no text or picture is split.
    auto emitSlice = [&](double start, double end, bool last) {
        // Maps the band's height `start` to the current position on the page.
        const double dy = m_y - start;
        for (auto& it : laid.items) {
            // An uncut item belongs to the slice that holds its top. The tolerance is subtracted
            // at both limits, so an item right at the cut goes to the next slice and is neither
            // lost nor doubled.
            if (atomic(it)) {
                if (it.rect.top() >= start - kEps && (last || it.rect.top() < end - kEps))
                    put(it, x, dy);
                continue;
            }
            const double top = std::max(it.rect.top(), start);
            const double bottom = last ? it.rect.bottom() : std::min(it.rect.bottom(), end);
            if (bottom < top - kEps || (it.rect.height() > 0 && bottom <= top)) continue;
            // Flat shapes have no area to clip and follow the same rule by their top.
            if (it.rect.height() == 0 &&
                (it.rect.top() < start - kEps || (!last && it.rect.top() >= end - kEps)))
                continue;
            PageItem piece = it;
            piece.rect.setTop(top);
            piece.rect.setBottom(std::max(top, bottom));
            put(piece, x, dy);
        }
    };
    double start = 0;
    for (;;) {
        // At least 1 mm, so that the loop advances even when header and footer leave no room.
        const double room = std::max(1.0, m_bottom - m_y);
        const double end = start + room;
        if (laid.height <= end + kEps) {
            emitSlice(start, laid.height, true);
            m_y += laid.height - start;
            m_pageHasBody = true;
            return;
        }
        double cut = end;
        // Moves the cut up to the top of an item it would split, and repeats because the higher
        // cut may split another. With the cut at 100, a text from 95 to 105 moves it to 95; a
        // picture from 60 to 97 then moves it to 60. An item at the very start of the slice is
        // passed over, so the cut stays beyond `start`; if too tall, it runs past the limit.
        for (bool moved = true; moved;) {
            moved = false;
            for (auto& it : laid.items)
                if (atomic(it) && it.rect.top() > start + kEps && it.rect.top() < cut - kEps &&
                    it.rect.bottom() > cut + kEps) {
                    cut = it.rect.top();
                    moved = true;
                }
        }
        emitSlice(start, cut, false);
        m_y += cut - start;
        m_pageHasBody = true;
        newPage();
        start = cut;
    }
}

void Generator::startPage() {
    RenderedPage page;
    page.width = m_root.pageWidth();
    page.height = m_root.pageHeight();
    // A page holds about what the one before held.
    if (!m_pages.empty()) page.items.reserve(m_pages.back().items.size());
    // The page must be in the list, with its number set, before any band prints: place() writes to
    // the last page and texts may show the number.
    m_pages.push_back(std::move(page));
    m_ctx.pageNumber = int(m_pages.size());
    m_root.m_pageNumber = m_ctx.pageNumber;

    const Margins mg = m_root.margins();
    Band* footer = m_root.band(BandType::PageFooter);
    m_y = mg.top;
    // The footer's designed height is reserved on every page, also on a last page that prints no
    // footer.
    m_bottom = m_root.pageHeight() - mg.bottom - (footer ? footer->Height : 0);
    m_pageHasBody = false;

    const bool first = m_ctx.pageNumber == 1;
    if (Band* h = m_root.band(BandType::PageHeader); h && (!first || m_root.PrintFirstPageHeader))
        printBand(*h, mg.left, Flow::Page);
    if (Band* t = m_root.band(BandType::Title); t && first) printBand(*t, mg.left, Flow::Page);
    if (Band* ch = m_root.band(BandType::ColumnHeader)) printBand(*ch, mg.left, Flow::Page);
    // Sub-reports interrupted by the break repeat their column headers, outermost first, each at
    // its own offset.
    for (const OpenSub& s : m_openSubs)
        if (Band* ch = s.report->band(BandType::ColumnHeader)) printBand(*ch, s.x, Flow::Page);
}

void Generator::endPage(bool last) {
    Band* footer = m_root.band(BandType::PageFooter);
    if (footer && (!last || m_root.PrintLastPageFooter)) {
        // The footer is printed at a fixed place, so the running position is set aside and
        // restored.
        const double keep = m_y;
        m_y = m_root.pageHeight() - m_root.margins().bottom - footer->Height;
        printBand(*footer, m_root.margins().left, Flow::Page);
        // Calcs in the page footer start anew on each page.
        resetCalcsIn(*footer);
        m_y = keep;
    }
    // The callback gets the number of pages finished so far. Its refusal is ignored on the last
    // page, when there is nothing left to cancel.
    if (m_progress && !m_progress(int(m_pages.size())) && !last) throw Cancelled{};
}

void Generator::newPage() {
    endPage(false);
    startPage();
}

// Reaches child bands too, as they print together with the band.
void Generator::resetCalcsIn(const Band& b) {
    for (auto& e : b.elements())
        if (e->kind() == ElementKind::Calc) static_cast<Calc&>(*e).reset();
    for (auto& c : b.children()) resetCalcsIn(*c);
}

}  // namespace korva::report
