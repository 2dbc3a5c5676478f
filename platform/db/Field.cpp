// The fields of a dataset: reading the stored text as numbers, dates and text, and writing
// typed values back with their checks.
#include "platform/db/CpfCnpj.h"
#include "platform/db/Dataset.h"
#include "platform/db/Decimal.h"

#include "platform/db/Format.h"

#include <QCoreApplication>
#include <QLocale>
#include <libpq-fe.h>
#include <charconv>
#include <cmath>
#include <limits>

namespace korva::db {

namespace {

// Reads text in the C locale's form ("1234.50") straight from the view, which needs no terminating
// NUL. Text that does not start with a number leaves `d` at 0, so callers that must tell bad text
// from zero have to check it first.
double viewToDouble(std::string_view v) {
    double d = 0;
    std::from_chars(v.data(), v.data() + v.size(), d);
    return d;
}

// Gives the shortest text that reads back as the same double: 0.1 becomes "0.1". The form may
// carry an exponent when that is shorter, as in "1e+22", which is why SetAsFloat looks for an "e"
// before checking digits.
std::string doubleText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Exact numeric text "1234.50" shown as "1234,5".
QString numericToStr(std::string_view v) {
    // Works on the characters, not through a double, so a long numeric keeps all its digits. Only
    // text with an exponent takes the double route.
    std::string s(v);
    if (s.find_first_of("eE") != std::string::npos) return floatToStr(viewToDouble(v));
    auto dot = s.find('.');
    // Zeros are stripped only when there is a point, so "100" stays "100". The loop stops at the
    // point itself: "100.00" shrinks to "100." and then loses the point, while "1234.50" becomes
    // "1234.5" and gets its comma.
    if (dot != std::string::npos) {
        while (s.size() > dot + 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        else
            s[dot] = ',';
    }
    // A small negative can lose all its decimals ("-0.00" is now "-0"); the sign is dropped so
    // that zero reads the same everywhere.
    if (s == "-0") s = "0";
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Turns the hex form into raw bytes: "\x4142" gives the two bytes "AB". Text without the prefix is
// copied unchanged. SetValue writes blobs in this same hex form.
QByteArray decodeBytea(std::string_view v) {
    if (v.size() >= 2 && v[0] == '\\' && v[1] == 'x')
        return QByteArray::fromHex(QByteArray(v.data() + 2, qsizetype(v.size() - 2)));
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Date masks of the module ("dd/mm/yyyy hh:nn") to Qt's ("dd/MM/yyyy HH:mm").
QString qtDateFormat(const QString& mask) {
    // Walks the mask in runs of one letter, ignoring case. The ambiguous letter is "m": it means
    // months until an hour has been seen and minutes after it, and a day or year run switches
    // back. So "hh:mm dd/mm" becomes "HH:mm dd/MM", while "n" is minutes anywhere.
    QString out;
    bool afterHour = false;
    for (int i = 0; i < mask.size();) {
        QChar c = mask[i].toLower();
        int n = 1;
        while (i + n < mask.size() && mask[i + n].toLower() == c) ++n;
        QString run(n, c);
        if (c == u'm') {
            out += afterHour ? QString(n, u'm') : QString(n, u'M');
        } else if (c == u'n') {
            out += QString(n, u'm');
        } else if (c == u'h') {
            out += QString(n, u'H');
            afterHour = true;
        } else if (c == u'd' || c == u'y' || c == u's' || c == u'z') {
            out += run;
            if (c == u'd' || c == u'y') afterHour = false;
        } else {
            out += mask.mid(i, n);
        }
        i += n;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- Field

Field::Field(Dataset* owner, QString name, FieldType type, FieldKind kind)
    : DisplayLabel(name), m_owner(owner), m_name(std::move(name)), m_type(type), m_kind(kind) {
    if (isNumericType(type)) Alignment = Qt::AlignRight;
}

// A null reads as an empty text, so only an empty one needs the null flag asked.
CellView Field::resultCell(const pg_result* result, int r, int c) {
    // libpq declares its accessors with a non-const PGresult, though these calls only read; the
    // cast lets callers keep a const pointer.
    auto* res = const_cast<PGresult*>(result);
    const char* v = PQgetvalue(res, r, c);
    if (!v || (*v == '\0' && PQgetisnull(res, r, c))) return {};
    // The view points into the memory of the result and is valid only until that result is
    // cleared. The length comes from libpq, so nothing is copied or scanned.
    return {false, std::string_view(v, size_t(PQgetlength(res, r, c)))};
}

bool Field::resultNull(const pg_result* result, int r, int c) {
    return PQgetisnull(const_cast<PGresult*>(result), r, c) != 0;
}

// Other stored, unchanged rows are read from their stored values; the rest goes the whole way
// (edit buffer, changed values, calculated cells).
CellView Field::keptView() const {
    const Dataset& d = *m_owner;
    // The short cut holds only for a data field with no read redirection and no edit in progress.
    // With no current row, a negative `m_cur` turns into a huge size_t, fails the bounds test and
    // falls through to currentCell.
    if (m_kind == FieldKind::Data && !d.m_readPtr && d.m_edit.empty() &&
        size_t(d.m_cur) < d.m_rows.size()) {
        const Dataset::Row& r = *d.m_rows[size_t(d.m_cur)];
        if (!r.cur) return d.storedCell(r, m_index);
    }
    return d.currentCell(m_index);
}

QString Field::AsString() const {
    CellView c = view();
    if (c.null) return {};
    switch (m_type) {
        case FieldType::Numeric:
        case FieldType::Float:
            // Numbers change only their decimal mark and trailing zeros here; they are not rounded
            // through a double.
            return numericToStr(c.text);
        case FieldType::Date:
        case FieldType::DateTime: {
            auto dt = parseServerDateTime(c.text.data(), int(c.text.size()));
            // A date the parser does not recognise is shown as stored instead of turning into an
            // empty text.
            if (!dt) return fromView(c.text);
            return m_type == FieldType::Date ? dateToStr(dt->date)
                                             : dateTimeToStr(dt->date, dt->time);
        }
        case FieldType::Boolean:
            return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return fromView(c.text);
    }
}

// Null reads as 0. Non-numeric fields are parsed in the local format and throw when they hold no
// number. A numeric column gives the nearest double, so rules that need the exact value should use
// Decimal::fromField.
double Field::AsFloat() const {
    CellView c = view();
    if (c.null) return 0;
    if (m_type == FieldType::Boolean) return AsBoolean() ? 1 : 0;
    if (!isNumericType(m_type)) {
        auto v = strToFloat(fromView(c.text));
        if (!v)
            throw Error(QCoreApplication::translate("korva_db", "'%1' não é um número válido")
                            .arg(fromView(c.text)));
        return *v;
    }
    return viewToDouble(c.text);
}

qint64 Field::AsInteger() const {
    CellView c = view();
    if (c.null) return 0;
    // Integer columns are parsed directly because a double holds only 53 bits: 9007199254740993
    // would come back as 9007199254740992.
    if (m_type == FieldType::Integer) {
        qint64 v = 0;
        std::from_chars(c.text.data(), c.text.data() + c.text.size(), v);
        return v;
    }
    // Other types are rounded to the nearest whole number, ties away from zero: 2.5 gives 3 and
    // -2.5 gives -3.
    return qint64(std::llround(AsFloat()));
}

bool Field::AsBoolean() const {
    CellView c = view();
    if (c.null || c.text.empty()) return false;
    // Only the first character counts, which covers the forms SetAsBoolean writes: "t"/"f",
    // "1"/"0" and "S"/"N".
    char ch = c.text[0];
    return ch == 't' || ch == 'T' || ch == '1' || ch == 'S' || ch == 's' || ch == 'Y' || ch == 'y';
}

QDate Field::AsDate() const {
    CellView c = view();
    if (c.null) return {};
    // Takes the date from the parsed server text without building a QDateTime; AsDateTime is the
    // fallback for text in the local format.
    if (auto dt = parseServerDateTime(c.text.data(), int(c.text.size()))) return dt->date;
    return AsDateTime().date();
}

QDateTime Field::AsDateTime() const {
    CellView c = view();
    if (c.null) return {};
    // The server's form is tried first, then the local one, as a text field may hold either. If
    // neither fits, the result is an invalid QDateTime; unlike AsFloat, nothing is thrown.
    auto dt = fromServerDateTime(c.text.data(), int(c.text.size()));
    if (dt) return std::move(*dt);
    auto local = strToDateTime(fromView(c.text));
    return local ? *local : QDateTime();
}

// Null becomes an invalid QVariant, which SetValue turns back into null. Numeric values come out
// as doubles, so copying a field through a QVariant can lose digits that AsServerText keeps.
QVariant Field::Value() const {
    CellView c = view();
    if (c.null) return {};
    switch (m_type) {
        case FieldType::Integer:
            return QVariant::fromValue(AsInteger());
        case FieldType::Numeric:
        case FieldType::Float:
            return viewToDouble(c.text);
        case FieldType::Date:
        case FieldType::DateTime:
        case FieldType::Time:
            return AsDateTime();
        case FieldType::Boolean:
            return AsBoolean();
        case FieldType::Blob:
            return decodeBytea(c.text);
        default:
            return fromView(c.text);
    }
}

QVariant Field::OldValue() const {
    return m_owner->oldValue(m_index);
}

// The stored text with no local formatting: a numeric "1234.50" stays so, where AsString gives
// "1234,5".
QString Field::AsServerText() const {
    CellView c = view();
    return c.null ? QString() : fromView(c.text);
}

QString Field::DisplayText() const {
    // A handler takes over completely, even for null fields and those with a mask. The flag tells
    // it whether the text is for display (true) or for an editor (false, from EditText).
    if (OnGetText) return OnGetText(*this, true);
    if (!DisplayFormat.isEmpty() && !IsNull()) {
        // The document formatter is asked first and returns nothing for masks that are not its
        // own; only then is the mask read as a number or date format.
        if (auto documento = FormataDocumento(DisplayFormat, AsString())) return *documento;
        if (isNumericType(m_type)) return formatFloat(DisplayFormat, AsFloat());
        if (m_type == FieldType::Date || m_type == FieldType::DateTime) {
            CellView c = view();
            auto dt = parseServerDateTime(c.text.data(), int(c.text.size()));
            if (!dt) return AsString();
            const QString format = qtDateFormat(DisplayFormat);
            if (format == kShortDateFormat) return dateToStr(dt->date);
            // Formatting only: a UTC value shows the same date and time without a zone lookup.
            return QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(QDateTime(dt->date, dt->time, Qt::UTC), format);
        }
    }
    return AsString();
}

QString Field::EditText() const {
    if (OnGetText) return OnGetText(*this, false);
    if (!EditFormat.isEmpty() && !IsNull() && isNumericType(m_type))
        return formatFloat(EditFormat, AsFloat());
    return AsString();
}

// The setters below finish here once their checks have passed, so a refused value throws before
// the dataset is touched and the field keeps its old content.
void Field::setCell(Cell c) {
    m_owner->setCurrentCell(*this, std::move(c));
}

namespace {

[[noreturn]] void refuseValue(const Field& f, const QString& text) {
    throw Error(
        QCoreApplication::translate("korva_db", "'%1' não é um valor válido para o campo '%2'")
            .arg(text, f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel));
}

[[noreturn]] void refuseRange(const Field& f, const QString& text) {
    throw Error(
        QCoreApplication::translate("korva_db", "O valor %1 está fora dos limites do campo '%2'")
            .arg(text, f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel));
}

// The largest value an integer column of `bytes` bytes holds.
qint64 integerLimit(int bytes) {
    // The lower limit is -limit - 1 (-32768 for two bytes), which callers compute without overflow
    // even at 64 bits. Sizes other than 2 and 4 count as 64-bit.
    return bytes == 2 ? 32767 : bytes == 4 ? 2147483647 : std::numeric_limits<qint64>::max();
}

// Plain decimal text "-1234.50" from what the user typed ("-1.234,50", "1234.5", "+3"), or
// empty when it is not a finite number written out in digits.
std::string decimalText(const QString& typed) {
    QString t = typed.trimmed();
    // A comma marks the local format, so points are then thousands separators: "-1.234,50" gives
    // "-1234.50". Without a comma a point is the decimal mark, so "1.234" means one and a bit;
    // SetText avoids that ambiguity by parsing typed numbers first.
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    if (t.startsWith(u'+')) t.remove(0, 1);
    std::string s = t.toStdString();
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    bool digits = false, point = false;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] >= '0' && s[k] <= '9')
            digits = true;
        else if (s[k] == '.' && !point)
            point = true;
        else
            return {};  // nan, inf, exponents, letters
    }
    return digits ? s : std::string();
}

// Whether a decimal text fits numeric(precision, scale): digits before the point at most
// precision − scale (the decimals beyond the scale are rounded by the server).
bool fitsNumeric(const std::string& s, int precision, int scale) {
    // A precision of zero or less means the column declares no limit.
    if (precision <= 0) return true;
    size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t dot = s.find('.');
    std::string ip = s.substr(start, (dot == std::string::npos ? s.size() : dot) - start);
    // Leading zeros take no room. For numeric(5,2), "0999.5" counts three digits and fits, while
    // "1000" has four and does not.
    size_t nz = ip.find_first_not_of('0');
    int intDigits = nz == std::string::npos ? 0 : int(ip.size() - nz);
    return intDigits <= precision - scale;
}

}  // namespace

void Field::SetAsString(const QString& text) {
    // An empty text is stored as null, whatever the field's type.
    if (text.isEmpty()) return Clear();
    Cell c;
    c.null = false;
    switch (m_type) {
        case FieldType::Integer: {
            std::string d = decimalText(text);
            if (d.empty()) refuseValue(*this, text);
            auto dot = d.find('.');
            if (dot != std::string::npos) {
                // Decimals are accepted only when they are all zeros: "12.00" is stored as 12, and
                // "12.5" is refused, not rounded.
                if (d.find_first_not_of('0', dot + 1) != std::string::npos)
                    throw Error(QCoreApplication::translate("korva_db",
                                                            "'%1' não é um número inteiro válido")
                                    .arg(text));
                d.resize(dot);
                // Text such as ",0" or "-,0" has nothing before the point, so cutting there leaves
                // an empty text or a lone sign; both mean zero.
                if (d.empty() || d == "-") d = "0";
            }
            qint64 v = 0;
            auto r = std::from_chars(d.data(), d.data() + d.size(), v);
            // Catches values beyond 64 bits, which the column limit below could not see.
            if (r.ec != std::errc() || r.ptr != d.data() + d.size()) refuseRange(*this, text);
            const qint64 lim = integerLimit(IntegerBytes);
            if (v > lim || v < -lim - 1) refuseRange(*this, text);
            c.text = std::to_string(v);
            break;
        }
        case FieldType::Numeric:
        case FieldType::Float: {
            std::string d = decimalText(text);
            if (d.empty()) {
                // Picks the message: text that is no number at all gets the general one, while
                // text that strToFloat reads but decimalText refuses is reported against the
                // field.
                if (!strToFloat(text))
                    throw Error(
                        QCoreApplication::translate("korva_db", "'%1' não é um número válido")
                            .arg(text));
                refuseValue(*this, text);
            }
            if (m_type == FieldType::Numeric && !fitsNumeric(d, Precision, Scale))
                refuseRange(*this, text);
            c.text = std::move(d);
            break;
        }
        case FieldType::Date:
        case FieldType::DateTime: {
            auto dt = strToDateTime(text);
            // Text with a slash is read only as a local date; the server's form, such as
            // "2024-05-31", is tried only without one.
            if (!dt && !text.contains(u'/')) {
                QByteArray b = text.toUtf8();
                dt = fromServerDateTime(b.constData(), int(b.size()));
            }
            if (!dt || dt->date().year() < 1)
                throw Error(QCoreApplication::translate("korva_db", "'%1' não é uma data válida")
                                .arg(text));
            c.text = toServerDateTime(*dt).toStdString();
            break;
        }
        case FieldType::Boolean: {
            QString t = text.trimmed().toLower();
            // The whole word is compared, after trimming and lowercasing; any other text is stored
            // as false.
            c.text = (t == u"true" || t == u"1" || t == u"s" || t == u"t" || t == u"y") ? "t" : "f";
            break;
        }
        default:
            // The server keeps no NUL in a text and libpq would cut the value there.
            if (text.contains(QChar(0)))
                throw Error(QCoreApplication::translate("korva_db",
                                                        "O campo '%1' não aceita o caractere nulo")
                                .arg(DisplayLabel.isEmpty() ? m_name : DisplayLabel));
            c.text = text.toStdString();
    }
    setCell(std::move(c));
}

void Field::SetAsFloat(double v) {
    if (!std::isfinite(v)) refuseValue(*this, floatToStr(v));
    if (m_type == FieldType::Integer) {
        // llround has no defined result beyond 64 bits (about 9.22e18), so the bound sits just
        // below that. SetAsInteger then applies the column's own limit. Unlike text, a fractional
        // double is rounded here: 2.5 is stored as 3.
        if (!(std::fabs(v) < 9.2e18)) refuseRange(*this, floatToStr(v));
        return SetAsInteger(qint64(std::llround(v)));
    }
    if (m_type == FieldType::Text) return SetAsString(floatToStr(v));
    std::string t = doubleText(v);
    if (m_type == FieldType::Numeric && t.find_first_of("eE") == std::string::npos &&
        !fitsNumeric(t, Precision, Scale))
        refuseRange(*this, floatToStr(v));
    if (m_type == FieldType::Numeric && t.find_first_of("eE") != std::string::npos) {
        // Very large or small values: written out, then checked as typed text.
        return SetAsString(floatToStr(v));
    }
    // A Float field may receive exponent text here; numericToStr and viewToDouble both read it
    // back.
    setCell(Cell{false, std::move(t)});
}

void Field::SetAsInteger(qint64 v) {
    if (m_type == FieldType::Text) return SetAsString(QString::number(v));
    if (m_type == FieldType::Integer) {
        const qint64 lim = integerLimit(IntegerBytes);
        if (v > lim || v < -lim - 1) refuseRange(*this, QString::number(v));
    }
    std::string t = std::to_string(v);
    if (m_type == FieldType::Numeric && !fitsNumeric(t, Precision, Scale))
        refuseRange(*this, QString::number(v));
    setCell(Cell{false, std::move(t)});
}

void Field::SetAsBoolean(bool v) {
    if (isNumericType(m_type)) return SetAsInteger(v ? 1 : 0);
    // Text columns keep flags as "S" and "N", which AsBoolean reads back.
    if (m_type == FieldType::Text)
        return SetAsString(v ? QStringLiteral("S") : QStringLiteral("N"));
    setCell(Cell{false, v ? "t" : "f"});
}

void Field::SetAsDateTime(const QDateTime& v) {
    if (!v.isValid()) return Clear();
    if (v.date().year() < 1)
        throw Error(QCoreApplication::translate("korva_db", "'%1' não é uma data válida")
                        .arg(v.date().toString()));
    if (m_type == FieldType::Text) return SetAsString(dateTimeToStr(v));
    setCell(Cell{false, toServerDateTime(v).toStdString()});
}

void Field::SetValue(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return Clear();
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return SetAsFloat(v.toDouble());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return SetAsInteger(v.toLongLong());
        case QMetaType::Bool:
            return SetAsBoolean(v.toBool());
        case QMetaType::QDateTime:
            return SetAsDateTime(v.toDateTime());
        case QMetaType::QDate:
            // A plain date is stored as midnight of that day.
            return SetAsDateTime(QDateTime(v.toDate(), QTime(0, 0)));
        case QMetaType::QByteArray: {
            QByteArray b = v.toByteArray();
            if (m_type == FieldType::Blob)
                return setCell(Cell{false, "\\x" + b.toHex().toStdString()});
            return SetAsString(QString::fromUtf8(b));
        }
        default:
            return SetAsString(v.toString());
    }
}

void Field::Clear() {
    // A default-built cell is null, which differs from a cell holding an empty text.
    setCell(Cell{});
}

void Field::SetText(const QString& text) {
    if (OnSetText) return OnSetText(*this, text);
    // What the user typed into a number is read in the module's format, strictly; the
    // program's own texts go through SetAsString.
    if (isNumericType(m_type) && !text.trimmed().isEmpty()) {
        QString erro;
        const auto d = Decimal::parseLocal(text, &erro);
        if (!d) throw Error(erro);
        // The parsed value goes on in server form, without grouping, so SetAsString cannot misread
        // it: a typed "1.500" arrives as "1500" and "1.500,25" as "1500.25".
        return SetAsString(d->toQString());
    }
    SetAsString(text);
}

}  // namespace korva::db
