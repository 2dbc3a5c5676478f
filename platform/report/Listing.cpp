/*
 * Builds tabular listings from a dataset and a list of columns. Two report classes adjust the
 * bands they inherit and add a column header and a detail band; their CriaRelatorio then adds a
 * caption and a data field per column through one shared helper. They differ in how columns are
 * chosen and aligned: one goes by field type and source, the other by the column's own settings.
 * Columns are laid from left to right, and a page that gets too narrow turns to landscape.
 */
#include "platform/report/Listing.h"

#include "platform/db/Dataset.h"

namespace korva::report {

TF_Listagem5* F_Listagem5 = nullptr;
// When set, TF_Listagem::CriaRelatorio fills this instance in place of the one it is called on.
TF_Listagem* F_Listagem = nullptr;

namespace {

constexpr double kGap = px(10);           // between columns
constexpr double kFooterShift = px(328);  // landscape is this much wider
// Keeps a column that ends exactly at the band's edge from being refused over rounding.
constexpr double kEps = 0.001;

// Flags without right or horizontal centre, such as purely vertical ones, give left.
Align fromQt(Qt::Alignment a) {
    if (a & Qt::AlignRight) return Align::Right;
    if (a & Qt::AlignHCenter) return Align::Center;
    return Align::Left;
}

// A field the dataset does not have yields Unknown, which the listing aligns left.
db::FieldType typeOf(db::Dataset* ds, const QString& field) {
    const db::Field* f = ds->FindField(field);
    return f ? f->DataType() : db::FieldType::Unknown;
}

bool isNumber(db::FieldType t) {
    return t == db::FieldType::Integer || t == db::FieldType::Numeric || t == db::FieldType::Float;
}

struct Placement {
    Align label;
    Align data;
};

// Adds one column; turns the page landscape (once) when it overflows a portrait page, and
// takes the column out again when it still does not fit.
void addColumn(TF_Relatorio_Default5& r, Band& header, Band& detail, db::Dataset* ds,
               const ListColumn& col, Placement align, const FontSpec& labelFont,
               const FontSpec& dataFont, double labelTop, double dataTop) {
    // Measured from what the header holds now, so a column taken out leaves no hole and a narrower
    // one after it may still fit.
    const double left = header.elements().empty() ? 0 : header.rightEdge() + kGap;
    const double width = px(col.width);
    Label& label = header.addLabel(left, labelTop, width, header.Height - labelTop, col.caption);
    label.Font = labelFont;
    label.Font.bold = true;
    label.Transparent = true;
    label.AutoSize = false;
    label.Alignment = align.label;
    // Takes position and width from the label, keeping data and caption in line.
    DBText& text = detail.addText(label.Left, dataTop, label.Width, detail.Height - dataTop, ds,
                                  col.fieldName, col.displayMask);
    text.Font = dataFont;
    text.Alignment = align.data;

    if (text.right() > detail.width() + kEps && r.orientation() == Orientation::Portrait) {
        r.setOrientation(Orientation::Landscape);
        r.shiftFooterRight(kFooterShift);
    }
    // Tested again against the band's width after the turn. The page stays landscape even if the
    // column is then removed. Caption and data go together, and neither reference may be used
    // afterwards.
    if (text.right() > detail.width() + kEps) {
        header.removeElement(&label);
        detail.removeElement(&text);
    }
}

}  // namespace

// ---------------------------------------------------------------- TF_Listagem5

TF_Listagem5::TF_Listagem5() {
    Name = QStringLiteral("TF_Listagem5");
    PageHeaderBand1->Height = px(66);
    QRImage1->Height = px(61);
    // Sets the label's lower edge on the bottom of the 66-pixel header.
    QRLabel1->Top = px(66) - QRLabel1->Height;
    QRShape1->Visible = false;
    PageFooterBand1->FrameTop = true;
    QRShape2->Visible = false;

    ColumnHeaderBand1 = &addBand(BandType::ColumnHeader);
    ColumnHeaderBand1->Name = QStringLiteral("ColumnHeaderBand1");
    ColumnHeaderBand1->Height = px(20);
    ColumnHeaderBand1->Color = QColor(0xC0, 0xC0, 0xC0);  // silver
    DetailBand1 = &addBand(BandType::Detail);
    DetailBand1->Name = QStringLiteral("DetailBand1");
    DetailBand1->Height = px(17);
    DetailBand1->Color = Qt::white;
}

void TF_Listagem5::CriaRelatorio(db::Dataset* ds, const std::vector<ListColumn>& columns,
                                 ListSource source) {
    // Without a dataset the report stays as it was.
    if (!ds) return;
    setDataSet(ds);
    FontSpec font;
    font.size = 8;
    for (const ListColumn& col : columns) {
        // Hidden columns are left out for this source only; the others print them too.
        if (source == ListSource::BandedTableView && !col.visible) continue;
        const db::FieldType t = typeOf(ds, col.fieldName);
        bool right = isNumber(t);
        // Numbers are right-aligned for every source, texts and date-times for all but DataGrid. A
        // Text field is thus left-aligned from a DataGrid and right-aligned otherwise.
        if (source != ListSource::DataGrid)
            right = right || t == db::FieldType::Text || t == db::FieldType::DateTime;
        const Align a = right ? Align::Right : Align::Left;
        addColumn(*this, *ColumnHeaderBand1, *DetailBand1, ds, col, {a, a}, font, font, px(3),
                  px(2));
    }
}

// ---------------------------------------------------------------- TF_Listagem

TF_Listagem::TF_Listagem() {
    Name = QStringLiteral("TF_Listagem");
    PageHeaderBand1->Height = px(49);
    QRImage1->Height = px(45);
    // Same placing as in the other listing, for a header of 49 pixels.
    QRLabel1->Top = px(49) - QRLabel1->Height;
    QRShape1->Top = px(47);

    ColumnHeaderBand1 = &addBand(BandType::ColumnHeader);
    ColumnHeaderBand1->Name = QStringLiteral("ColumnHeaderBand1");
    ColumnHeaderBand1->Height = px(18);
    DetailBand1 = &addBand(BandType::Detail);
    DetailBand1->Name = QStringLiteral("DetailBand1");
    DetailBand1->Height = px(14);
}

void TF_Listagem::CriaRelatorio(db::Dataset* ds, const std::vector<ListColumn>& columns) {
    // All changes below go to `target`, bands included; mixing in members of `this` would split
    // the listing over two reports.
    TF_Listagem& target = F_Listagem ? *F_Listagem : *this;
    if (!ds) return;
    target.setDataSet(ds);
    FontSpec font;
    font.size = 9;
    for (const ListColumn& col : columns) {
        // Here hidden columns are always skipped, and caption and data may be aligned differently.
        if (!col.visible) continue;
        addColumn(target, *target.ColumnHeaderBand1, *target.DetailBand1, ds, col,
                  {fromQt(col.titleAlignment), fromQt(col.alignment)}, font, font, px(2), px(0));
    }
}

}  // namespace korva::report
