/*
 * Builds and owns the tree of bands, groups, elements and sub-reports that describes a report,
 * works out its page geometry, and starts the layout that turns the tree into pages. The add
 * methods create each object on the heap and hand back a reference, which stays good for as long
 * as the owner holds the object, however many siblings follow. Calc elements are also listed,
 * unowned, in their report's m_calcs, so adding and destroying one must keep that list in step. A
 * sub-report takes its sheet size and page numbers from its parent. prepare() runs the Generator
 * and sets the flags the output methods check before reusing pages.
 */
#include "platform/report/Report.h"

#include "platform/db/Dataset.h"
#include "platform/report/Generator.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace korva::report {

// The markers are numbered, so a translation may put the total first. drawPage passes index + 1:
// index 0 of three pages gives "Página 1 de 3".
QString TextoPaginaDe(int pagina, int total) {
    return QCoreApplication::translate("Report", "Página %1 de %2").arg(pagina).arg(total);
}

// ---------------------------------------------------------------- Band

Band::Band(Report* report, BandType type) : m_report(report), m_type(type) {}

// The report must still be alive here, its m_calcs included; otherwise it would keep pointers to
// destroyed totals.
Band::~Band() {
    for (auto& e : m_elements)
        if (e->kind() == ElementKind::Calc) m_report->unregisterCalc(static_cast<Calc*>(e.get()));
}

template <class T>
T& Band::make(double x, double y, double w, double h) {
    auto e = std::make_unique<T>();
    e->setBounds(x, y, w, h);
    return static_cast<T&>(add(std::move(e)));
}

// Every element enters the band here, including those from make(), so this is the one place where
// a Calc gets registered. The kind is read before the move, which leaves e null.
Element& Band::add(std::unique_ptr<Element> e) {
    e->m_band = this;
    if (e->kind() == ElementKind::Calc) m_report->registerCalc(static_cast<Calc*>(e.get()));
    m_elements.push_back(std::move(e));
    return *m_elements.back();
}

Label& Band::addLabel(double x, double y, double w, double h, const QString& caption) {
    Label& l = make<Label>(x, y, w, h);
    l.Caption = caption;
    return l;
}

DBText& Band::addText(double x, double y, double w, double h, const QString& field,
                      const QString& mask) {
    return addText(x, y, w, h, nullptr, field, mask);
}

DBText& Band::addText(double x, double y, double w, double h, db::Dataset* ds, const QString& field,
                      const QString& mask) {
    DBText& t = make<DBText>(x, y, w, h);
    t.DataSet = ds;
    t.DataField = field;
    t.DisplayFormat = mask;
    return t;
}

Memo& Band::addMemo(double x, double y, double w, double h, const QString& text) {
    Memo& m = make<Memo>(x, y, w, h);
    // Splitting an empty string would give one empty line, so Lines is then left as the Memo made
    // it. "a\nb" gives two lines.
    if (!text.isEmpty()) m.Lines = text.split(u'\n');
    return m;
}

Memo& Band::addDBMemo(double x, double y, double w, double h, const QString& field,
                      db::Dataset* ds) {
    Memo& m = make<Memo>(x, y, w, h);
    m.DataField = field;
    m.DataSet = ds;
    return m;
}

SysVar& Band::addSysVar(double x, double y, double w, double h, SysVarKind kind,
                        const QString& prefix) {
    SysVar& s = make<SysVar>(x, y, w, h);
    s.Data = kind;
    s.Prefix = prefix;
    return s;
}

Calc& Band::addCalc(double x, double y, double w, double h, const QString& field, CalcKind function,
                    const QString& mask) {
    Calc& c = make<Calc>(x, y, w, h);
    c.DataField = field;
    c.Function = function;
    c.DisplayFormat = mask;
    return c;
}

Image& Band::addImage(double x, double y, double w, double h) {
    return make<Image>(x, y, w, h);
}

Shape& Band::addShape(double x, double y, double w, double h, ShapeKind form) {
    Shape& s = make<Shape>(x, y, w, h);
    s.Form = form;
    return s;
}

void Band::removeElement(Element* e) {
    auto it = std::find_if(m_elements.begin(), m_elements.end(),
                           [e](const std::unique_ptr<Element>& p) { return p.get() == e; });
    if (it == m_elements.end()) return;
    // Must come before the erase, which destroys the element and leaves e dangling.
    if (e->kind() == ElementKind::Calc) m_report->unregisterCalc(static_cast<Calc*>(e));
    m_elements.erase(it);
}

// Ignores case and returns the first match in the order of adding; an empty name finds the first
// element whose Name is empty.
Element* Band::findElement(const QString& name) const {
    for (auto& e : m_elements)
        if (e->Name.compare(name, Qt::CaseInsensitive) == 0) return e.get();
    return nullptr;
}

double Band::rightEdge() const {
    double r = 0;
    for (auto& e : m_elements) r = std::max(r, e->right());
    return r;
}

double Band::width() const {
    return m_report->bandWidth();
}

Report& Band::addSubReport(double x) {
    auto sub = std::make_unique<Report>();
    // The link through which the sub-report gets its page size, width and page numbers. Its own
    // bands register their totals with the sub-report, not with this band's report.
    sub->m_parent = m_report;
    sub->m_subX = x;
    m_subReports.push_back(std::move(sub));
    return *m_subReports.back();
}

Band& Band::addChild() {
    auto child = std::make_unique<Band>(m_report, BandType::Child);
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

// ---------------------------------------------------------------- Group

Group::Group(Report* report, QString field, std::function<QVariant()> expression)
    : Field(std::move(field)), Expression(std::move(expression)), m_report(report) {}

// Created on first use, so header() stays null for a group whose header was never asked for;
// Footer() works alike.
Band& Group::Header() {
    if (!m_header) m_header = std::make_unique<Band>(m_report, BandType::GroupHeader);
    return *m_header;
}

Band& Group::Footer() {
    if (!m_footer) m_footer = std::make_unique<Band>(m_report, BandType::GroupFooter);
    return *m_footer;
}

// Expression wins over Field when both are set. With neither, or with a field but no dataset, the
// key is an invalid QVariant, the same on every row.
QVariant Group::key(const db::Dataset* ds) const {
    if (Expression) return Expression();
    if (!ds || Field.isEmpty()) return {};
    return ds->FieldByName(Field).Value();
}

// ---------------------------------------------------------------- Report

Report::Report() = default;

Report::~Report() {
    // Bands unregister their totals from this report as they go.
    m_groups.clear();
    // Cleared by hand because m_calcs is declared after the groups and bands: left to the implicit
    // destruction it would go first, and the band destructors would then touch a dead vector.
    m_bands.clear();
}

void Report::setMargins(double left, double top, double right, double bottom) {
    m_margins = {left, top, right, bottom};
}

namespace {

// The sheet's short and long sides in millimetres.
std::pair<double, double> ladosDoPapel(Paper p) {
    return p == Paper::Letter ? std::pair(215.9, 279.4) : std::pair(210.0, 297.0);
}

}  // namespace

double Report::pageWidth() const {
    if (m_parent) return m_parent->pageWidth();
    const auto [curto, longo] = ladosDoPapel(m_paper);
    return m_orientation == Orientation::Portrait ? curto : longo;
}

double Report::pageHeight() const {
    if (m_parent) return m_parent->pageHeight();
    const auto [curto, longo] = ladosDoPapel(m_paper);
    return m_orientation == Orientation::Portrait ? longo : curto;
}

// An A4 portrait page with the default margins gives 210 - 10 - 10 = 190 mm. A sub-report at x =
// 20 gets 170, and one nested in it at x = 5 gets 165; their own margins play no part.
double Report::bandWidth() const {
    if (m_parent) return m_parent->bandWidth() - m_subX;
    return pageWidth() - m_margins.left - m_margins.right;
}

Band& Report::addBand(BandType type) {
    if (type == BandType::GroupHeader || type == BandType::GroupFooter) {
        // Group bands go to the group added last, so addGroup has to be called first.
        if (m_groups.empty()) throw db::Error(QStringLiteral("Relatório sem grupo"));
        return type == BandType::GroupHeader ? m_groups.back()->Header()
                                             : m_groups.back()->Footer();
    }
    if (type == BandType::Child) throw db::Error(QStringLiteral("Use Band::addChild"));
    auto& slot = m_bands[type];
    if (!slot) slot = std::make_unique<Band>(this, type);
    return *slot;
}

Band* Report::band(BandType type) const {
    auto it = m_bands.find(type);
    return it == m_bands.end() ? nullptr : it->second.get();
}

// Destroys the band with its elements, so references to them dangle. Group and child bands are not
// kept in m_bands by addBand, so for those types nothing is removed.
void Report::removeBand(BandType type) {
    m_bands.erase(type);
}

Group& Report::addGroup(const QString& field) {
    m_groups.push_back(std::make_unique<Group>(this, field, nullptr));
    return *m_groups.back();
}

Group& Report::addGroup(std::function<QVariant()> expression) {
    m_groups.push_back(std::make_unique<Group>(this, QString(), std::move(expression)));
    return *m_groups.back();
}

int Report::PageNumber() const {
    return m_parent ? m_parent->PageNumber() : m_pageNumber;
}

int Report::PageCount() const {
    return m_parent ? m_parent->PageCount() : m_knownPageCount;
}

void Report::registerCalc(Calc* c) {
    m_calcs.push_back(c);
}

void Report::unregisterCalc(Calc* c) {
    m_calcs.erase(std::remove(m_calcs.begin(), m_calcs.end(), c), m_calcs.end());
}

void Report::clearPages() {
    m_pages.clear();
    // With m_prepared false, an output call lays the pages out again even when told not to
    // regenerate.
    m_prepared = m_complete = false;
}

// The flag stops an event that runs during layout from starting a second one on the same report.
// An exception leaves m_prepared false, so the next output starts afresh; a cancelled run sets it,
// and its partial pages can be reused.
bool Report::prepare(const Progress& progress) {
    if (m_generating)
        throw db::Error(QCoreApplication::translate("Report", "O relatório já está sendo gerado"));
    m_generating = true;
    m_prepared = m_complete = false;
    m_knownPageCount = 0;
    // Its destructor also runs when the Generator throws; without it a failed layout would block
    // every later prepare().
    struct Done {
        Report* r;
        ~Done() {
            r->m_generating = false;
            r->m_pageNumber = 0;
        }
    } done{this};
    // Taken once so that both passes carry the same date and time.
    const QDateTime now = QDateTime::currentDateTime();
    bool finished = Generator(*this, progress, 0, now).run();
    // A cancelled first pass has no full count, so the second is skipped. If the first makes 3
    // pages, PageCount() answers 0 during it and 3 during the second.
    if (finished && TwoPass) {
        const int count = pageCount();
        m_knownPageCount = count;
        finished = Generator(*this, progress, count, now).run();
    }
    m_prepared = true;
    m_complete = finished;
    m_knownPageCount = 0;
    return finished;
}

}  // namespace korva::report
