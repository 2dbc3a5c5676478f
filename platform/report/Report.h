#pragma once
// The banded report: an A4 or Letter page in millimetres, bands that print once, per page, per
// group or per row of a dataset, and the pages they produce. One layout draws through QPainter to
// the preview, a printer or a PDF file.
//
//     Report r;
//     r.setDataSet(&query);
//     auto& h = r.addBand(BandType::PageHeader);
//     h.Height = 12;
//     h.addLabel(0, 2, 60, 6, "Ordens de compra");
//     auto& d = r.addBand(BandType::Detail);
//     d.Height = 5;
//     d.addText(0, 0, 30, 5, "ID_ORDEM_COMPRA_GADO");
//     d.addText(32, 0, 30, 5, "VALOR", "##,###,##0.00").Alignment = Align::Right;
//     r.exportPdf("/tmp/ordens.pdf");
#include "platform/report/Elements.h"

#include <QDateTime>
#include <QRectF>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace korva::report {

class Report;

// "Página 1 de 3" in the module's language, as the preview's status line and the page
// counters of the reports show it.
QString TextoPaginaDe(int pagina, int total);

enum class BandType {
    Title,         // once, at the top of the first page (under the page header)
    PageHeader,    // top of every page
    ColumnHeader,  // under the page header of every page
    GroupHeader,   // when a group's key changes (see Report::addGroup)
    Detail,        // once per row of the report's dataset
    GroupFooter,   // after the last row of a group
    Summary,       // once, after the last row
    PageFooter,    // bottom of every page
    Child,         // printed right after its parent band (see Band::addChild)
};

enum class Orientation { Portrait, Landscape };
// The sheet a report is laid out on and printed on.
enum class Paper { A4, Letter };

struct Margins {
    double left = 10, top = 10, right = 10, bottom = 10;  // mm
};

// What element texts may ask while a band is laid out.
struct GenContext {
    int pageNumber = 0;
    int pageCount = 0;     // 0 until every page is known (see Report::TwoPass)
    int recordNumber = 0;  // 1-based row of the detail being printed, 0 outside details
    QDateTime printDateTime;
    QString title;
};

class Band {
  public:
    Band(Report* report, BandType type);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType type() const { return m_type; }
    Report& report() const { return *m_report; }
    Band* parentBand() const { return m_parent; }

    QString Name;
    double Height = 10;  // mm; grows with stretching memos
    bool Visible = true;
    QColor Color;  // background; invalid = none
    bool FrameTop = false, FrameBottom = false, FrameLeft = false, FrameRight = false;
    double FrameWidth = 0.25;  // mm
    QColor FrameColor = Qt::black;

    // Runs before the band is laid out: may change texts, add or remove elements, or set
    // `print` to false to leave the band out this time.
    std::function<void(Band& band, bool& print)> BeforePrint;
    std::function<void(Band& band)> AfterPrint;

    // Elements (owned by the band).
    Label& addLabel(double x, double y, double w, double h, const QString& caption);
    DBText& addText(double x, double y, double w, double h, const QString& field,
                    const QString& mask = {});
    DBText& addText(double x, double y, double w, double h, db::Dataset* ds, const QString& field,
                    const QString& mask = {});
    Memo& addMemo(double x, double y, double w, double h, const QString& text = {});
    Memo& addDBMemo(double x, double y, double w, double h, const QString& field,
                    db::Dataset* ds = nullptr);
    SysVar& addSysVar(double x, double y, double w, double h, SysVarKind kind,
                      const QString& prefix = {});
    Calc& addCalc(double x, double y, double w, double h, const QString& field,
                  CalcKind function = CalcKind::Sum, const QString& mask = {});
    Image& addImage(double x, double y, double w, double h);
    Shape& addShape(double x, double y, double w, double h, ShapeKind form = ShapeKind::Rectangle);
    Shape& addLine(double x, double y, double w) {  // horizontal
        return addShape(x, y, w, 0, ShapeKind::HorLine);
    }
    Shape& addVLine(double x, double y, double h) {
        return addShape(x, y, 0, h, ShapeKind::VertLine);
    }
    // Takes an element made elsewhere.
    Element& add(std::unique_ptr<Element> e);
    // Removes and destroys the element (no-op when it is not on this band).
    void removeElement(Element* e);
    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }
    Element* findElement(const QString& name) const;
    // Right edge of the rightmost element (0 when empty).
    double rightEdge() const;
    // Usable width of the band: the page width inside the margins.
    double width() const;

    // A report of its own (dataset, title, column header, detail, groups, summary) printed
    // after this band's elements, at `x` mm from the band's left; its rows flow over pages.
    Report& addSubReport(double x = 0);
    const std::vector<std::unique_ptr<Report>>& subReports() const { return m_subReports; }
    // A band printed right after this one (and after its sub-reports); it decides on its
    // own whether it prints.
    Band& addChild();
    const std::vector<std::unique_ptr<Band>>& children() const { return m_children; }

  private:
    template <class T>
    T& make(double x, double y, double w, double h);
    Report* m_report;
    BandType m_type;
    Band* m_parent = nullptr;
    std::vector<std::unique_ptr<Element>> m_elements;
    std::vector<std::unique_ptr<Report>> m_subReports;
    std::vector<std::unique_ptr<Band>> m_children;
};

// A break of the detail rows on a key: a header before the first row of every run of equal
// keys and a footer after its last row. Groups nest in the order they were added.
class Group {
  public:
    Group(Report* report, QString field, std::function<QVariant()> expression);
    QString Field;                         // break on this field's value...
    std::function<QVariant()> Expression;  // ...or on this (evaluated on the row)
    bool NewPage = false;                  // every group but the first starts a new page
    Band& Header();
    Band& Footer();
    Band* header() const { return m_header.get(); }
    Band* footer() const { return m_footer.get(); }
    QVariant key(const db::Dataset* ds) const;

  private:
    Report* m_report;
    std::unique_ptr<Band> m_header, m_footer;
};

// One laid-out page: what to draw, in millimetres from the paper's top-left corner.
struct PageItem {
    enum class Kind : unsigned char { Text, Shape, Image, Fill };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;  // text; for a late page count, the prefix
    FontSpec font;
    Align align = Align::Left;
    unsigned char late = 0;  // 1: page count, 2: "Página n de m" (filled in when drawn)
    ShapeKind shape = ShapeKind::Rectangle;
    double penWidth = 0;
    QColor pen, brush;
    QImage image;
    bool stretch = true;
};

struct RenderedPage {
    double width = 210, height = 297;  // mm
    std::vector<PageItem> items;
};

enum class Device { Screen, Printer, PdfFile };

class Report {
  public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString Name;
    QString ReportTitle;  // window caption of the preview, PDF title

    // Page. A4 unless set otherwise; the paper and the orientation may change while the
    // layout is being built (a sub-report takes its parent's).
    void setOrientation(Orientation o) { m_orientation = o; }
    Orientation orientation() const { return m_orientation; }
    void setPaper(Paper p) { m_paper = p; }
    Paper paper() const { return m_parent ? m_parent->paper() : m_paper; }
    void setMargins(double left, double top, double right, double bottom);
    Margins margins() const { return m_margins; }
    double pageWidth() const;   // mm
    double pageHeight() const;  // mm
    double bandWidth() const;   // mm inside the margins (a sub-report: right of its offset)

    // Data: the detail band prints once per row; without a dataset it prints once.
    void setDataSet(db::Dataset* ds) { m_dataSet = ds; }
    db::Dataset* dataSet() const { return m_dataSet; }

    // With an empty dataset: print the page bands and the summary anyway, or no page at all.
    bool PrintIfEmpty = true;
    bool PrintFirstPageHeader = true;  // page header also on page 1
    bool PrintLastPageFooter = true;   // page footer also on the last page
    // Lays the pages out twice so that before-print events see the page count.
    bool TwoPass = false;

    // Bands. addBand returns the band of that type, creating it the first time (group
    // bands belong to groups, child bands to their parent).
    Band& addBand(BandType type);
    Band* band(BandType type) const;
    void removeBand(BandType type);
    Group& addGroup(const QString& field);
    Group& addGroup(std::function<QVariant()> expression);
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

    // Events of a whole print (also of each run of a sub-report).
    std::function<void(Report&)> BeforePrint;
    std::function<void(Report&)> AfterPrint;

    // While laying out: the page being filled (1-based) and, in the second pass of a
    // two-pass report, the page count (0 otherwise).
    int PageNumber() const;
    int PageCount() const;
    Report* parentReport() const { return m_parent; }

    // Lays every page out. `progress` runs after each finished page with the number of
    // pages so far; returning false cancels (the pages so far stay, complete() is false).
    // Errors of events and datasets propagate after the datasets are restored.
    using Progress = std::function<bool(int pages)>;
    bool prepare(const Progress& progress = {});
    bool prepared() const { return m_prepared; }
    bool complete() const { return m_complete; }
    bool generating() const { return m_generating; }
    void clearPages();
    int pageCount() const { return int(m_pages.size()); }
    const RenderedPage& page(int index) const { return m_pages.at(index); }

    // Output. Each regenerates the pages unless told to use the ones already made.
    // Draws one page on a painter whose device has `dpi` dots per inch, the paper's corner
    // at `origin` (device pixels).
    void drawPage(QPainter& p, int index, double dpi, QPointF origin = {}) const;
    QImage renderPage(int index, double dpi) const;
    // Writes every page to a PDF file, without any dialog. Throws db::Error when the file
    // cannot be written.
    void exportPdf(const QString& fileName, bool regenerate = true);
    // The same PDF as bytes in memory: no file is written.
    QByteArray pdfBytes(bool regenerate = true);
    // Prints every page (or pages from..to, 1-based) on the printer; false when cancelled.
    bool printTo(QPrinter& printer, bool regenerate = true);
    // Asks for the printer in the print dialog (see dialogs()); false when cancelled.
    bool printWithDialog(QWidget* parent = nullptr, bool regenerate = true);

    // The output of Print(): the screen (preview window), the printer (with or without the
    // print dialog) or a PDF file named TextFileName.
    Device DeviceType = Device::Screen;
    QString TextFileName;
    bool ShowPrintDialog = true;
    void Print(QWidget* parent = nullptr);
    // The engine's own preview window (modal).
    void Preview(QWidget* parent = nullptr);
    enum class Zoom { PageWidth, WholePage, Normal };
    Zoom PreviewZoom = Zoom::PageWidth;

  private:
    friend class Band;
    friend class Generator;
    void registerCalc(Calc* c);
    void unregisterCalc(Calc* c);

    Orientation m_orientation = Orientation::Portrait;
    Paper m_paper = Paper::A4;
    Margins m_margins;
    db::Dataset* m_dataSet = nullptr;
    std::map<BandType, std::unique_ptr<Band>> m_bands;
    std::vector<std::unique_ptr<Group>> m_groups;
    std::vector<Calc*> m_calcs;
    Report* m_parent = nullptr;
    double m_subX = 0;  // offset of a sub-report inside its band

    std::vector<RenderedPage> m_pages;
    bool m_prepared = false, m_complete = false, m_generating = false;
    int m_pageNumber = 0, m_knownPageCount = 0;
};

}  // namespace korva::report
