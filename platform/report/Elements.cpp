/*
 * Produces the text that elements print for the current row and page. DBText, Memo and Calc reach
 * their field through boundField, which remembers the last one found in the element's Achado,
 * while SysVar reads the GenContext. Calc also carries state between calls: accumulate() takes in
 * one row, text() shows the total so far and reset() starts again.
 */
#include "platform/report/Elements.h"

#include "platform/db/Dataset.h"
#include "platform/db/Format.h"
#include "platform/report/Report.h"
#include "platform/report/TextFormat.h"

#include <algorithm>

namespace korva::report {
namespace {

// The element's own dataset wins over the report's; an element not yet in a band has neither and
// yields null.
db::Dataset* datasetOf(const Element& e, db::Dataset* own) {
    if (own) return own;
    return e.band() ? e.band()->report().dataSet() : nullptr;
}

// The bound field, or null when the element is not bound or its dataset is closed. A field
// name the dataset does not have is a layout error and raises it.
const db::Field* boundField(const Element& e, db::Dataset* own, const QString& field,
                            CampoAchado& achado) {
    db::Dataset* ds = datasetOf(e, own);
    if (!ds || field.isEmpty() || !ds->Active()) return nullptr;
    // An empty dataset has no current row to take a value from, unless it reports that it is
    // reading one.
    if (ds->IsEmpty() && !ds->isReadingRow()) return nullptr;
    // The field found before, while the dataset still holds it at its place under its name.
    if (achado.dataset == ds && achado.index >= 0 && achado.index < ds->FieldCount() &&
        &ds->Fields(achado.index) == achado.field &&
        achado.field->FieldName().compare(field, Qt::CaseInsensitive) == 0)
        return achado.field;
    // Reached when the remembered field no longer matches. If the name is unknown this throws
    // before achado is assigned, leaving it unchanged. The stored index lets the check above
    // compare addresses before it dereferences the remembered pointer.
    const db::Field& f = ds->FieldByName(field);
    achado = {ds, &f, f.Index()};
    return &f;
}

}  // namespace

QString DBText::text(const GenContext&) const {
    const db::Field* f = boundField(*this, DataSet, DataField, Achado);
    return f ? fieldText(*f, DisplayFormat) : QString();
}

QString Memo::text(const GenContext&) const {
    // Once DataField is set, Lines is ignored even if no field can be read; the memo is then
    // empty.
    if (!DataField.isEmpty()) {
        const db::Field* f = boundField(*this, DataSet, DataField, Achado);
        return f ? f->DisplayText() : QString();
    }
    return Lines.join(u'\n');
}

QString SysVar::text(const GenContext& ctx) const {
    QString value;
    switch (Data) {
        case SysVarKind::Date:
            value = formatDateTime(
                DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : DisplayFormat,
                ctx.printDateTime);
            break;
        case SysVarKind::Time:
            value =
                formatDateTime(DisplayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : DisplayFormat,
                               ctx.printDateTime);
            break;
        case SysVarKind::DateTime:
            value = formatDateTime(
                DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : DisplayFormat,
                ctx.printDateTime);
            break;
        case SysVarKind::PageNumber:
            value = QString::number(ctx.pageNumber);
            break;
        case SysVarKind::PageCount:
            value = QString::number(ctx.pageCount);
            break;
        case SysVarKind::PageNofM:
            value = TextoPaginaDe(ctx.pageNumber, ctx.pageCount);
            break;
        case SysVarKind::RecordNumber:
            value = QString::number(ctx.recordNumber);
            break;
        case SysVarKind::ReportTitle:
            value = ctx.title;
            break;
    }
    return Prefix + value;
}

double Calc::value() const {
    switch (Function) {
        case CalcKind::Sum:
            return m_sum;
        case CalcKind::Count:
            return double(m_count);
        case CalcKind::Average:
            // With no rows counted the average is 0, which avoids dividing by zero.
            return m_count ? m_sum / double(m_count) : 0;
        case CalcKind::Min:
            return m_min;
        case CalcKind::Max:
            return m_max;
    }
    return 0;
}

void Calc::reset() {
    m_sum = m_min = m_max = 0;
    m_count = 0;
}

// Null values are skipped altogether: rows 10, null, 20 give sum 30, count 2 and average 15.
// Without a DataField just the count advances, so the other functions stay at 0.
void Calc::accumulate(const GenContext&) {
    if (DataField.isEmpty()) {
        ++m_count;  // a count of rows
        return;
    }
    const db::Field* f = boundField(*this, DataSet, DataField, Achado);
    if (!f || f->IsNull()) return;
    const double v = f->AsFloat();
    // The first value seeds both extremes. Comparing with the initial zeros would give a minimum
    // of 0 for 5 and 8. This relies on reset() clearing m_count.
    if (m_count == 0) {
        m_min = m_max = v;
    } else {
        m_min = std::min(m_min, v);
        m_max = std::max(m_max, v);
    }
    m_sum += v;
    ++m_count;
}

QString Calc::text(const GenContext&) const {
    const double v = value();
    if (!DisplayFormat.isEmpty()) return db::formatFloat(DisplayFormat, v);
    return db::floatToStr(v);
}

bool Image::loadFromData(const QByteArray& bytes) {
    // Cleared before the empty check, so a load without bytes also drops the earlier picture.
    Picture = QImage();
    if (bytes.isEmpty()) return false;
    return Picture.loadFromData(bytes);
}

}  // namespace korva::report
