#pragma once
// What a band carries: texts (fixed, bound to a field, growing memos, system variables,
// running totals), images, lines and shapes. Positions and sizes are millimetres from the
// band's top-left corner; px() converts the 96-dpi pixels layouts are often drawn in.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace korva::db {
class Dataset;
class Field;
}  // namespace korva::db

namespace korva::report {

class Band;
class Group;
struct GenContext;

// Screen pixels (96 per inch) to millimetres.
constexpr double px(double pixels) {
    return pixels * 25.4 / 96.0;
}
// Millimetres to screen pixels.
constexpr double toPx(double mm) {
    return mm * 96.0 / 25.4;
}

enum class Align { Left, Center, Right };

// Font of a text element. The family is mapped to a metric-stable installed font
// (Arial/Tahoma -> Liberation Sans, Courier New -> Liberation Mono), so a layout measures the
// same on every machine.
struct FontSpec {
    QString family = QStringLiteral("Arial");
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    bool operator==(const FontSpec& o) const {
        return family == o.family && size == o.size && bold == o.bold && italic == o.italic &&
               underline == o.underline && color == o.color;
    }
};

enum class ElementKind { Label, DBText, Memo, SysVar, Calc, Image, Shape };

class Element {
  public:
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    virtual ElementKind kind() const = 0;
    Band* band() const { return m_band; }

    QString Name;
    double Left = 0, Top = 0, Width = 0, Height = 0;  // mm, relative to the band
    bool Visible = true;
    bool Enabled = true;  // a disabled element is not printed either
    int Tag = 0;

    double right() const { return Left + Width; }
    double bottom() const { return Top + Height; }
    void setBounds(double x, double y, double w, double h) {
        Left = x;
        Top = y;
        Width = w;
        Height = h;
    }

  protected:
    Element() = default;

  private:
    friend class Band;
    Band* m_band = nullptr;
};

// Base of every element that prints a text.
class TextElement : public Element {
  public:
    FontSpec Font;
    Align Alignment = Align::Left;
    // Aligned to the whole band width instead of its own rectangle (the title of a page base
    // stays at the right edge when the page turns landscape).
    bool AlignToBand = false;
    // Grows to the width of its text instead of cutting it (left-aligned grows to the right,
    // right-aligned to the left).
    bool AutoSize = false;
    // Breaks the text into lines at word boundaries within the width; with AutoStretch the
    // element (and its band) grows down to hold every line, otherwise lines that do not fit
    // the height are not printed.
    bool WordWrap = false;
    bool AutoStretch = false;
    bool Transparent = true;
    QColor Color = Qt::white;  // background when not transparent

    // The text to print for the current row, page and totals.
    virtual QString text(const GenContext& ctx) const = 0;
};

// A fixed caption.
class Label : public TextElement {
  public:
    ElementKind kind() const override { return ElementKind::Label; }
    QString Caption;
    QString text(const GenContext&) const override { return Caption; }
};

// The field an element found by name last, kept while it is still that field of its dataset:
// a listing's rows read their cells by name from results of a hundred columns and more.
struct CampoAchado {
    const db::Dataset* dataset = nullptr;
    const db::Field* field = nullptr;
    int index = -1;
};

// The value of a field of the current row: the display mask when given (numbers by
// formatFloat, dates by a dd/mm/yyyy hh:nn:ss style mask), else the field's display text.
class DBText : public TextElement {
  public:
    ElementKind kind() const override { return ElementKind::DBText; }
    db::Dataset* DataSet = nullptr;  // null: the dataset of the band's report
    QString DataField;
    QString DisplayFormat;
    QString text(const GenContext& ctx) const override;
    mutable CampoAchado Achado;
};

// A text of several lines that wraps and makes its band grow; fixed or bound to a field.
class Memo : public TextElement {
  public:
    Memo() {
        WordWrap = true;
        AutoStretch = true;
    }
    ElementKind kind() const override { return ElementKind::Memo; }
    QStringList Lines;
    db::Dataset* DataSet = nullptr;  // with DataField set, the field's text replaces Lines
    QString DataField;
    QString text(const GenContext& ctx) const override;
    mutable CampoAchado Achado;
};

enum class SysVarKind {
    Date,          // print date
    Time,          // print time
    DateTime,      // print date and time
    PageNumber,    // "3"
    PageCount,     // "12"
    PageNofM,      // "Página 3 de 12"
    RecordNumber,  // row number of the detail being printed
    ReportTitle,
};

// A value the engine knows: print date and time, page number and count, row number.
// Page counts are filled in when the page is drawn, after every page is known.
class SysVar : public TextElement {
  public:
    ElementKind kind() const override { return ElementKind::SysVar; }
    SysVarKind Data = SysVarKind::DateTime;
    QString Prefix;         // printed before the value ("Página: ")
    QString DisplayFormat;  // date/time mask; default "dd/mm/yyyy hh:nn:ss" and the like
    QString text(const GenContext& ctx) const override;
    bool dependsOnPageCount() const {
        return Data == SysVarKind::PageCount || Data == SysVarKind::PageNofM;
    }
};

enum class CalcKind { Sum, Count, Average, Min, Max };

// A running total over the rows of the report that owns the band: reset after it prints in
// a group or page footer, kept for the whole report elsewhere (summary).
class Calc : public TextElement {
  public:
    ElementKind kind() const override { return ElementKind::Calc; }
    db::Dataset* DataSet = nullptr;
    QString DataField;  // not needed for Count
    CalcKind Function = CalcKind::Sum;
    QString DisplayFormat;
    QString text(const GenContext& ctx) const override;

    double value() const;
    void reset();
    void accumulate(const GenContext& ctx);
    mutable CampoAchado Achado;

  private:
    double m_sum = 0, m_min = 0, m_max = 0;
    long long m_count = 0;
};

// A picture: the company logo from its stored bytes, a stamp...
class Image : public Element {
  public:
    ElementKind kind() const override { return ElementKind::Image; }
    QImage Picture;
    bool Stretch = true;  // fill the rectangle; otherwise keep the proportions, centred
    // Loads the picture from the bytes of an image file (PNG, JPEG, BMP...); false (and an
    // empty picture) when the bytes are not an image.
    bool loadFromData(const QByteArray& bytes);
    void clear() { Picture = QImage(); }
};

enum class ShapeKind { HorLine, VertLine, Rectangle, RoundRect, Ellipse };

// Lines and frames. A horizontal line runs along the top of its rectangle, a vertical one
// along its left side.
class Shape : public Element {
  public:
    ElementKind kind() const override { return ElementKind::Shape; }
    ShapeKind Form = ShapeKind::Rectangle;
    double PenWidth = 0.25;  // mm
    QColor PenColor = Qt::black;
    QColor BrushColor;  // invalid: not filled
};

}  // namespace korva::report
