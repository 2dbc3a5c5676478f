#include "platform/db/Dataset.h"

#include "platform/db/Format.h"

#include <QCoreApplication>
#include <QLocale>
#include <libpq-fe.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace korva::db {

namespace {

QString fromView(std::string_view v) {
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

double viewToDouble(std::string_view v) {
    double d = 0;
    std::from_chars(v.data(), v.data() + v.size(), d);
    return d;
}

std::string doubleText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Exact numeric text "1234.50" shown as "1234,5".
QString numericToStr(std::string_view v) {
    std::string s(v);
    if (s.find_first_of("eE") != std::string::npos) return floatToStr(viewToDouble(v));
    auto dot = s.find('.');
    if (dot != std::string::npos) {
        while (s.size() > dot + 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        else
            s[dot] = ',';
    }
    if (s == "-0") s = "0";
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QByteArray decodeBytea(std::string_view v) {
    if (v.size() >= 2 && v[0] == '\\' && v[1] == 'x')
        return QByteArray::fromHex(QByteArray(v.data() + 2, qsizetype(v.size() - 2)));
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Date masks of the module ("dd/mm/yyyy hh:nn") to Qt's ("dd/MM/yyyy HH:mm").
QString qtDateFormat(const QString& mask) {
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

// A cell of a server result. A null reads as an empty text, so only an empty one needs the
// null flag asked.
CellView resultCell(const pg_result* result, int r, int c) {
    auto* res = const_cast<PGresult*>(result);
    const char* v = PQgetvalue(res, r, c);
    if (!v || (*v == '\0' && PQgetisnull(res, r, c))) return {};
    return {false, std::string_view(v, size_t(PQgetlength(res, r, c)))};
}

bool isNumericType(FieldType t) {
    return t == FieldType::Integer || t == FieldType::Numeric || t == FieldType::Float;
}

}  // namespace

// ---------------------------------------------------------------- Field

Field::Field(Dataset* owner, QString name, FieldType type, FieldKind kind)
    : DisplayLabel(name), m_owner(owner), m_name(std::move(name)), m_type(type), m_kind(kind) {
    if (isNumericType(type)) Alignment = Qt::AlignRight;
}

// The common read: a stored row as the server sent it (unchanged, not in edit, not being
// applied) is read from the server's result in place.
bool Field::readsResult(int& row, int& column) const {
    const Dataset& d = *m_owner;
    if (m_kind != FieldKind::Data || d.m_readPtr || !d.m_edit.empty() || !d.m_pgSource ||
        size_t(d.m_cur) >= d.m_rows.size() || size_t(m_index) >= d.m_fieldToColumn.size())
        return false;
    const Dataset::Row& r = *d.m_rows[size_t(d.m_cur)];
    if (r.cur || r.base || r.src < 0) return false;
    row = r.src;
    column = d.m_fieldToColumn[size_t(m_index)];
    return column >= 0;
}

CellView Field::view() const {
    int row, column;
    if (readsResult(row, column)) return resultCell(m_owner->m_pgSource, row, column);
    // Other stored, unchanged rows are read from their stored values; the rest goes the whole
    // way (edit buffer, changed values, calculated cells).
    const Dataset& d = *m_owner;
    if (m_kind == FieldKind::Data && !d.m_readPtr && d.m_edit.empty() &&
        size_t(d.m_cur) < d.m_rows.size()) {
        const Dataset::Row& r = *d.m_rows[size_t(d.m_cur)];
        if (!r.cur) return d.storedCell(r, m_index);
    }
    return d.currentCell(m_index);
}

bool Field::IsNull() const {
    int row, column;
    if (!readsResult(row, column)) return view().null;
    auto* res = const_cast<PGresult*>(m_owner->m_pgSource);
    const char* v = PQgetvalue(res, row, column);
    return !v || (*v == '\0' && PQgetisnull(res, row, column));
}

QString Field::AsString() const {
    CellView c = view();
    if (c.null) return {};
    switch (m_type) {
        case FieldType::Numeric:
        case FieldType::Float:
            return numericToStr(c.text);
        case FieldType::Date:
        case FieldType::DateTime: {
            auto dt = parseServerDateTime(c.text.data(), int(c.text.size()));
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
    if (m_type == FieldType::Integer) {
        qint64 v = 0;
        std::from_chars(c.text.data(), c.text.data() + c.text.size(), v);
        return v;
    }
    return qint64(std::llround(AsFloat()));
}

bool Field::AsBoolean() const {
    CellView c = view();
    if (c.null || c.text.empty()) return false;
    char ch = c.text[0];
    return ch == 't' || ch == 'T' || ch == '1' || ch == 'S' || ch == 's' || ch == 'Y' || ch == 'y';
}

QDate Field::AsDate() const {
    CellView c = view();
    if (c.null) return {};
    if (auto dt = parseServerDateTime(c.text.data(), int(c.text.size()))) return dt->date;
    return AsDateTime().date();
}

QDateTime Field::AsDateTime() const {
    CellView c = view();
    if (c.null) return {};
    auto dt = fromServerDateTime(c.text.data(), int(c.text.size()));
    if (dt) return *dt;
    auto local = strToDateTime(fromView(c.text));
    return local ? *local : QDateTime();
}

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

QString Field::AsServerText() const {
    CellView c = view();
    return c.null ? QString() : fromView(c.text);
}

QString Field::DisplayText() const {
    if (OnGetText) return OnGetText(*this, true);
    if (!DisplayFormat.isEmpty() && !IsNull()) {
        if (isNumericType(m_type)) return formatFloat(DisplayFormat, AsFloat());
        if (m_type == FieldType::Date || m_type == FieldType::DateTime) {
            CellView c = view();
            auto dt = parseServerDateTime(c.text.data(), int(c.text.size()));
            if (!dt) return AsString();
            // Formatting only: a UTC value shows the same date and time without a zone lookup.
            return QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(QDateTime(dt->date, dt->time, Qt::UTC), qtDateFormat(DisplayFormat));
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
    return bytes == 2 ? 32767 : bytes == 4 ? 2147483647 : std::numeric_limits<qint64>::max();
}

// Plain decimal text "-1234.50" from what the user typed ("-1.234,50", "1234.5", "+3"), or
// empty when it is not a finite number written out in digits.
std::string decimalText(const QString& typed) {
    QString t = typed.trimmed();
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
    if (precision <= 0) return true;
    size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t dot = s.find('.');
    std::string ip = s.substr(start, (dot == std::string::npos ? s.size() : dot) - start);
    size_t nz = ip.find_first_not_of('0');
    int intDigits = nz == std::string::npos ? 0 : int(ip.size() - nz);
    return intDigits <= precision - scale;
}

}  // namespace

void Field::SetAsString(const QString& text) {
    if (text.isEmpty()) return Clear();
    Cell c;
    c.null = false;
    switch (m_type) {
        case FieldType::Integer: {
            std::string d = decimalText(text);
            if (d.empty()) refuseValue(*this, text);
            auto dot = d.find('.');
            if (dot != std::string::npos) {
                if (d.find_first_not_of('0', dot + 1) != std::string::npos)
                    throw Error(QCoreApplication::translate("korva_db",
                                                            "'%1' não é um número inteiro válido")
                                    .arg(text));
                d.resize(dot);
                if (d.empty() || d == "-") d = "0";
            }
            qint64 v = 0;
            auto r = std::from_chars(d.data(), d.data() + d.size(), v);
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
    setCell(Cell{});
}

void Field::SetText(const QString& text) {
    if (OnSetText) return OnSetText(*this, text);
    SetAsString(text);
}

// ---------------------------------------------------------------- Dataset

namespace {
ObserverErrorHandler& observerErrorHandler() {
    static ObserverErrorHandler h;
    return h;
}
}  // namespace

void setObserverErrorHandler(ObserverErrorHandler handler) {
    observerErrorHandler() = std::move(handler);
}

Dataset::Dataset() = default;

Dataset::~Dataset() {
    // Whoever still looks at this dataset hears it go, while nothing of it can be read.
    m_state = DatasetState::Inactive;
    m_applying.clear();
    m_readPtr = nullptr;
    clearRows();
    m_cur = -1;
    m_disableCount = 0;
    notify(DatasetEvent::Destroyed);
    m_observers.clear();
}

Field& Dataset::AddField(const QString& name, FieldType type, FieldKind kind) {
    if (Active() && kind == FieldKind::Data)
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível incluir campos com o conjunto de dados aberto"));
    if (FindField(name))
        throw Error(QCoreApplication::translate("korva_db", "Campo '%1' duplicado").arg(name));
    auto f = std::make_unique<Field>(this, name, type, kind);
    f->m_index = int(m_fields.size());
    m_fields.push_back(std::move(f));
    if (kind == FieldKind::Data) m_designedFields = true;
    return *m_fields.back();
}

void Dataset::ClearFields() {
    if (Active()) Close();
    m_fields.clear();
    m_designedFields = false;
}

Field* Dataset::FindField(const QString& name) const {
    for (auto& f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& Dataset::FieldByName(const QString& name) const {
    Field* f = FindField(name);
    if (!f) {
        QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
        throw Error(
            QCoreApplication::translate("korva_db", "%1: Campo '%2' não encontrado").arg(n, name));
    }
    return *f;
}

void Dataset::setResultColumns(const std::vector<Column>& columns) {
    m_columnCount = int(columns.size());
    if (!m_designedFields) {
        // Automatic fields; calculated fields added in code stay after them.
        std::vector<std::unique_ptr<Field>> calc;
        for (auto& f : m_fields)
            if (f->Kind() == FieldKind::Calculated) calc.push_back(std::move(f));
        m_fields.clear();
        for (auto& c : columns) {
            auto f = std::make_unique<Field>(this, c.name, c.type, FieldKind::Data);
            f->Origin = c.origin.isEmpty() ? c.name : c.origin;
            f->Precision = c.precision;
            f->Scale = c.scale;
            f->IntegerBytes = c.integerBytes;
            m_fields.push_back(std::move(f));
        }
        for (auto& f : calc) m_fields.push_back(std::move(f));
        for (int i = 0; i < int(m_fields.size()); ++i) m_fields[i]->m_index = i;
    }
    m_fieldToColumn.assign(m_fields.size(), -1);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        Field& f = *m_fields[i];
        if (f.Kind() != FieldKind::Data) continue;
        int col = -1;
        for (int c = 0; c < int(columns.size()); ++c)
            if (columns[c].name.compare(f.FieldName(), Qt::CaseInsensitive) == 0) {
                col = c;
                break;
            }
        if (col < 0 && !columns.empty()) {
            QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
            throw Error(QCoreApplication::translate("korva_db", "%1: Campo '%2' não encontrado")
                            .arg(n, f.FieldName()));
        }
        if (col >= 0 && m_designedFields && f.m_type == FieldType::Unknown)
            f.m_type = columns[col].type;
        if (col >= 0) {
            f.Origin = columns[col].origin.isEmpty() ? columns[col].name : columns[col].origin;
            f.Precision = columns[col].precision;
            f.Scale = columns[col].scale;
            f.IntegerBytes = columns[col].integerBytes;
        }
        m_fieldToColumn[i] = col;
    }
}

void Dataset::setSourceRows(int count) {
    m_rows.clear();
    // Rows of an earlier result still waiting in the cache as deleted keep their block.
    if (m_deleted.empty()) m_rowBlocks.clear();
    if (count <= 0) return;
    m_rows.reserve(size_t(count));
    auto block = std::make_unique<Row[]>(size_t(count));
    for (int r = 0; r < count; ++r) {
        Row& row = block[size_t(r)];
        row.src = r;
        row.id = m_nextId++;
        m_rows.push_back(RowPtr(&row, RowRelease{false}));
    }
    m_rowBlocks.push_back(std::move(block));
}

void Dataset::clearRows() {
    m_applied.clear();
    m_commitUndo.clear();
    m_commitUndoDeleted.clear();
    m_rows.clear();
    m_deleted.clear();
    m_rowBlocks.clear();
    m_edit.clear();
}

void Dataset::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    clearRows();
    m_fieldToColumn.clear();
    doOpen();
    if (m_fieldToColumn.size() != m_fields.size()) m_fieldToColumn.assign(m_fields.size(), -1);
    m_state = DatasetState::Browse;
    m_modified = false;
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notify(DatasetEvent::Opened);
    if (AfterOpen) AfterOpen(*this);
    if (AfterScroll) AfterScroll(*this);
}

void Dataset::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(*this);
    m_state = DatasetState::Inactive;
    clearRows();
    m_cur = -1;
    m_bof = m_eof = true;
    m_modified = false;
    doClose();
    notify(DatasetEvent::Closed);
    if (AfterClose) AfterClose(*this);
}

void Dataset::checkNoPendingUpdates(const QString& what) const {
    if (!Active() || !UpdatesPending()) return;
    QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
    throw PendingChanges(
        QStringLiteral("%1: há alterações não gravadas; grave-as ou cancele-as antes de %2.")
            .arg(n, what));
}

void Dataset::Refresh() {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    checkNoPendingUpdates(QStringLiteral("atualizar os dados"));
    int rec = m_cur;
    DisableControls();
    try {
        Close();
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    if (rec >= 0 && !m_rows.empty()) m_cur = std::min(rec, int(m_rows.size()) - 1);
    EnableControls();
    notify(DatasetEvent::Scrolled, m_cur);
}

void Dataset::checkActive() const {
    if (!Active()) {
        QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
        throw Error(QCoreApplication::translate(
                        "korva_db", "%1: Operação não permitida com o conjunto de dados fechado")
                        .arg(n));
    }
}

void Dataset::checkBrowse(const char* op) const {
    checkActive();
    Q_UNUSED(op);
}

// -- reading

CellView Dataset::storedCell(const Row& row, int fi) const {
    if (row.base) {
        const Cell& c = (*row.base)[fi];
        return {c.null, c.text};
    }
    int col = fi < int(m_fieldToColumn.size()) ? m_fieldToColumn[fi] : -1;
    if (row.src >= 0 && col >= 0) {
        int len = 0;
        bool isNull = true;
        const char* p = sourceValue(row.src, col, &len, &isNull);
        if (isNull) return {};
        return {false, std::string_view(p, size_t(len))};
    }
    return {};
}

void Dataset::ensureCalc(const Row& row) const {
    if (row.calc) return;
    auto& r = const_cast<Row&>(row);
    r.calc = std::make_unique<std::vector<Cell>>(m_fields.size());
    if (!OnCalcFields) return;
    const Row* savedPtr = m_readPtr;
    m_readPtr = &row;
    auto* self = const_cast<Dataset*>(this);
    DatasetState saved = m_state;
    self->m_state = DatasetState::CalcFields;
    m_calculating = true;
    try {
        OnCalcFields(*self);
    } catch (...) {
        self->m_state = saved;
        m_calculating = false;
        m_readPtr = savedPtr;
        throw;
    }
    self->m_state = saved;
    m_calculating = false;
    m_readPtr = savedPtr;
}

CellView Dataset::rowCell(const Row& row, int fi) const {
    if (m_fields[fi]->Kind() == FieldKind::Calculated) {
        ensureCalc(row);
        const Cell& c = (*row.calc)[fi];
        return {c.null, c.text};
    }
    if (row.cur) {
        const Cell& c = (*row.cur)[fi];
        return {c.null, c.text};
    }
    return storedCell(row, fi);
}

CellView Dataset::editCellOr(const Row* r, int fi) const {
    // The edit buffer stands for the current row while it is edited.
    if (!m_edit.empty() && m_cur >= 0 && r == m_rows[m_cur].get() &&
        m_fields[fi]->Kind() == FieldKind::Data) {
        const Cell& c = m_edit[fi];
        return {c.null, c.text};
    }
    return rowCell(*r, fi);
}

CellView Dataset::currentCell(int fi) const {
    const Row* r = m_readPtr;
    if (!r) {
        if (m_cur < 0 || m_cur >= int(m_rows.size())) return {};
        r = m_rows[m_cur].get();
    }
    return editCellOr(r, fi);
}

CellView Dataset::cellAt(int row, int fi) const {
    if (row < 0 || row >= int(m_rows.size())) return {};
    return editCellOr(m_rows[row].get(), fi);
}

void Dataset::withRow(int row, const std::function<void()>& fn) const {
    if (row < 0 || row >= int(m_rows.size())) return;
    const Row* saved = m_readPtr;
    m_readPtr = m_rows[row].get();
    try {
        fn();
    } catch (...) {
        m_readPtr = saved;
        throw;
    }
    m_readPtr = saved;
}

CellView Dataset::oldCell(int fi) const {
    const Row* row = m_readPtr;
    if (!row) {
        if (m_cur < 0 || m_cur >= int(m_rows.size())) return {};
        row = m_rows[m_cur].get();
    }
    if (row->status == UpdateStatus::Inserted ||
        (m_state == DatasetState::Insert && m_cur >= 0 && row == m_rows[m_cur].get()))
        return {};
    return storedCell(*row, fi);
}

QVariant Dataset::oldValue(int fi) const {
    const Row* row = m_readPtr;
    if (!row) {
        if (m_cur < 0 || m_cur >= int(m_rows.size())) return {};
        row = m_rows[m_cur].get();
    }
    if (row->status == UpdateStatus::Inserted ||
        (m_state == DatasetState::Insert && row == m_rows[m_cur].get()))
        return {};
    CellView c = storedCell(*row, fi);
    if (c.null) return {};
    // Read through a scratch row so the field's typing applies.
    Row scratch;
    scratch.cur = std::make_unique<std::vector<Cell>>(m_fields.size());
    (*scratch.cur)[fi] = Cell{false, std::string(c.text)};
    const Row* saved = m_readPtr;
    m_readPtr = &scratch;
    QVariant v;
    try {
        v = m_fields[fi]->Value();
    } catch (...) {
        m_readPtr = saved;
        throw;
    }
    m_readPtr = saved;
    return v;
}

std::vector<Cell> Dataset::rowValues(const Row& row) const {
    std::vector<Cell> out(m_fields.size());
    for (int i = 0; i < int(m_fields.size()); ++i) {
        if (m_fields[i]->Kind() != FieldKind::Data) continue;
        CellView v =
            row.cur ? CellView{(*row.cur)[i].null, (*row.cur)[i].text} : storedCell(row, i);
        out[i] = Cell{v.null, std::string(v.text)};
    }
    return out;
}

// -- writing a field

void Dataset::setCurrentCell(Field& f, Cell c) {
    if (m_state == DatasetState::CalcFields && m_readPtr) {
        if (f.Kind() != FieldKind::Calculated)
            throw Error(QCoreApplication::translate("korva_db", "Campo '%1' não pode ser alterado")
                            .arg(f.FieldName()));
        (*m_readPtr->calc)[f.Index()] = std::move(c);
        return;
    }
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert) {
        QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
        throw Error(
            QCoreApplication::translate(
                "korva_db", "%1: O conjunto de dados não está em modo de edição ou inserção")
                .arg(n));
    }
    if (f.Kind() == FieldKind::Calculated) {
        // Calculated values of the row being edited are kept with the row.
        Row& row = *m_rows[m_cur];
        if (!row.calc) row.calc = std::make_unique<std::vector<Cell>>(m_fields.size());
        (*row.calc)[f.Index()] = std::move(c);
        return;
    }
    int i = f.Index();
    if (m_edit[i] == c && !f.OnValidate) return;
    Cell old = m_edit[i];
    m_edit[i] = std::move(c);
    if (f.OnValidate) {
        try {
            f.OnValidate(f);
        } catch (...) {
            m_edit[i] = std::move(old);
            throw;
        }
    }
    m_modified = true;
    if (m_cur >= 0) m_rows[m_cur]->calc.reset();
    if (f.OnChange) f.OnChange(f);
    notify(DatasetEvent::FieldChanged, m_cur, &f);
}

// -- navigation

void Dataset::doScrollEvents(int newRow) {
    if (newRow == m_cur) return;
    if (BeforeScroll) BeforeScroll(*this);
    m_cur = newRow;
    notify(DatasetEvent::Scrolled, m_cur);
    if (AfterScroll) AfterScroll(*this);
}

void Dataset::setCurrent(int row, bool events) {
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    if (events)
        doScrollEvents(row);
    else
        m_cur = row;
}

void Dataset::First() {
    checkActive();
    if (!m_rows.empty()) setCurrent(0, true);
    m_bof = true;
    m_eof = m_rows.empty();
}

void Dataset::Last() {
    checkActive();
    if (!m_rows.empty()) setCurrent(int(m_rows.size()) - 1, true);
    m_eof = true;
    m_bof = m_rows.empty();
}

void Dataset::Next() {
    checkActive();
    if (m_cur + 1 < int(m_rows.size())) {
        setCurrent(m_cur + 1, true);
        m_bof = m_eof = false;
    } else {
        if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
        m_eof = true;
        if (m_rows.empty()) m_bof = true;
    }
}

void Dataset::Prior() {
    checkActive();
    if (m_cur > 0) {
        setCurrent(m_cur - 1, true);
        m_bof = m_eof = false;
    } else {
        if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
        m_bof = true;
        if (m_rows.empty()) m_eof = true;
    }
}

int Dataset::MoveBy(int distance) {
    checkActive();
    if (m_rows.empty()) return 0;
    int target = std::clamp(m_cur + distance, 0, int(m_rows.size()) - 1);
    int moved = target - m_cur;
    if (moved != 0) setCurrent(target, true);
    m_bof = distance < 0 && m_cur + distance < 0 ? true : (moved != 0 ? false : m_bof);
    m_eof = distance > 0 && m_cur - moved + distance >= int(m_rows.size())
                ? true
                : (moved != 0 ? false : m_eof);
    return moved;
}

void Dataset::SetRecNo(int recNo) {
    checkActive();
    if (recNo < 1 || recNo > int(m_rows.size())) return;
    setCurrent(recNo - 1, true);
    m_bof = m_eof = false;
}

Bookmark Dataset::GetBookmark() const {
    if (m_cur < 0 || m_cur >= int(m_rows.size())) return 0;
    return m_rows[m_cur]->id;
}

int Dataset::rowIndexOf(Bookmark b) const {
    if (b == 0) return -1;
    // Bookmarks of rows read from the server follow their order: try the likely place first.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i]->id == b) return i;
    return -1;
}

bool Dataset::BookmarkValid(Bookmark b) const {
    return rowIndexOf(b) >= 0;
}

void Dataset::GotoBookmark(Bookmark b) {
    checkActive();
    int i = rowIndexOf(b);
    if (i < 0) throw Error(QCoreApplication::translate("korva_db", "Registro não encontrado"));
    setCurrent(i, true);
    m_bof = m_eof = false;
}

bool Dataset::Locate(const QString& fieldNames, const QVariantList& values, int options) {
    checkActive();
    QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    std::vector<Field*> fields;
    for (auto& n : names) fields.push_back(&FieldByName(n.trimmed()));
    if (int(fields.size()) != int(values.size())) return false;
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    auto matches = [&](Field* f, const QVariant& want) {
        if (want.isNull() || !want.isValid()) return f->IsNull();
        if (f->IsNull()) return false;
        if (isNumericType(f->DataType())) {
            bool ok = false;
            double w = want.toDouble(&ok);
            if (!ok) {
                auto p = strToFloat(want.toString());
                if (!p) return false;
                w = *p;
            }
            return std::fabs(f->AsFloat() - w) < 1e-9;
        }
        if (f->DataType() == FieldType::Date || f->DataType() == FieldType::DateTime) {
            QDate wd;
            QTime wt(0, 0);
            if (want.typeId() == QMetaType::QDate) {
                wd = want.toDate();
            } else {
                QDateTime w = want.toDateTime();
                if (want.typeId() == QMetaType::QString) {
                    auto p = strToDateTime(want.toString());
                    if (p) w = *p;
                }
                wd = w.date();
                wt = w.time();
            }
            CellView c = f->view();
            auto have = parseServerDateTime(c.text.data(), int(c.text.size()));
            return have && have->date == wd && have->time == wt;
        }
        QString have = f->AsString();
        QString w = want.toString();
        auto cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (options & loPartialKey) return have.startsWith(w, cs);
        return have.compare(w, cs) == 0;
    };
    for (int r = 0; r < int(m_rows.size()); ++r) {
        bool all = true;
        withRow(r, [&] {
            for (size_t k = 0; k < fields.size() && all; ++k)
                all = matches(fields[k], values[int(k)]);
        });
        if (all) {
            setCurrent(r, true);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

// -- editing

void Dataset::Edit() {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) return;
    if (m_rows.empty()) return Insert();
    if (!CanModify())
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível alterar um conjunto de dados somente leitura"));
    if (BeforeEdit) BeforeEdit(*this);
    m_edit = rowValues(*m_rows[m_cur]);
    m_state = DatasetState::Edit;
    m_modified = false;
    notify(DatasetEvent::StateChanged, m_cur);
    if (AfterEdit) AfterEdit(*this);
}

void Dataset::Insert() {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    if (!CanModify())
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível alterar um conjunto de dados somente leitura"));
    if (BeforeInsert) BeforeInsert(*this);
    if (BeforeScroll) BeforeScroll(*this);
    RowPtr row = newRow();
    row->id = m_nextId++;
    row->cur = std::make_unique<std::vector<Cell>>(m_fields.size());
    int at = m_cur < 0 ? 0 : m_cur;
    if (m_insertAtEnd) at = int(m_rows.size());
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_cur = at;
    m_edit.assign(m_fields.size(), Cell{});
    m_state = DatasetState::Insert;
    m_bof = m_eof = false;
    notify(DatasetEvent::RowInserted, at);
    notify(DatasetEvent::StateChanged, at);
    try {
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        Cancel();
        throw;
    }
    m_modified = false;
    if (AfterInsert) AfterInsert(*this);
    if (AfterScroll) AfterScroll(*this);
}

void Dataset::Append() {
    m_insertAtEnd = true;
    try {
        Insert();
    } catch (...) {
        m_insertAtEnd = false;
        throw;
    }
    m_insertAtEnd = false;
}

void Dataset::checkRequired() {
    for (auto& f : m_fields)
        if (f->Required && f->Kind() == FieldKind::Data && m_edit[f->Index()].null)
            throw Error(QCoreApplication::translate("korva_db", "Campo '%1' deve ter um valor")
                            .arg(f->DisplayLabel));
}

void Dataset::markChanged(Row& row, UpdateStatus st) {
    if (row.status == UpdateStatus::Unmodified) {
        row.status = st;
        row.seq = m_nextSeq++;
    }
}

void Dataset::Post() {
    checkActive();
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert) return;
    notify(DatasetEvent::BeforePost, m_cur);
    checkRequired();
    if (BeforePost) BeforePost(*this);
    Row& row = *m_rows[m_cur];
    bool inserting = m_state == DatasetState::Insert;
    if (CachedUpdates) {
        row.cur = std::make_unique<std::vector<Cell>>(m_edit);
        markChanged(row, inserting ? UpdateStatus::Inserted : UpdateStatus::Modified);
    } else {
        // Written at once; the row keeps its earlier values when the write fails.
        auto previous = std::move(row.cur);
        row.cur = std::make_unique<std::vector<Cell>>(m_edit);
        m_readPtr = &row;
        try {
            writeUpdate(inserting ? UpdateKind::Insert : UpdateKind::Modify);
        } catch (...) {
            m_readPtr = nullptr;
            row.cur = std::move(previous);
            throw;
        }
        m_readPtr = nullptr;
        row.base = std::move(row.cur);
    }
    row.calc.reset();
    endEdit();
    notify(DatasetEvent::RowChanged, m_cur);
    if (AfterPost) AfterPost(*this);
}

void Dataset::endEdit() {
    m_state = DatasetState::Browse;
    m_edit.clear();
    m_modified = false;
    notify(DatasetEvent::StateChanged, m_cur);
}

void Dataset::Cancel() {
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert) return;
    if (BeforeCancel) BeforeCancel(*this);
    bool inserting = m_state == DatasetState::Insert;
    endEdit();
    if (inserting) {
        int at = m_cur;
        m_rows.erase(m_rows.begin() + at);
        notify(DatasetEvent::RowRemoved, at);
        if (m_cur >= int(m_rows.size())) m_cur = int(m_rows.size()) - 1;
        m_bof = m_eof = m_rows.empty();
        notify(DatasetEvent::Scrolled, m_cur);
    } else if (m_cur >= 0) {
        m_rows[m_cur]->calc.reset();
        notify(DatasetEvent::RowChanged, m_cur);
    }
    if (AfterCancel) AfterCancel(*this);
}

void Dataset::Delete() {
    checkActive();
    if (m_state == DatasetState::Insert) return Cancel();
    if (m_rows.empty())
        throw Error(QCoreApplication::translate("korva_db",
                                                "Não é possível excluir: conjunto de dados vazio"));
    if (m_state == DatasetState::Edit) Cancel();
    if (!CanModify())
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível alterar um conjunto de dados somente leitura"));
    if (BeforeDelete) BeforeDelete(*this);
    int at = m_cur;
    if (CachedUpdates) {
        RowPtr row = std::move(m_rows[at]);
        m_rows.erase(m_rows.begin() + at);
        if (row->status != UpdateStatus::Inserted) {
            if (row->status == UpdateStatus::Unmodified) row->seq = m_nextSeq++;
            row->status = UpdateStatus::Deleted;
            row->deletedAt = at;
            m_deleted.push_back(std::move(row));
        }
    } else {
        m_readPtr = m_rows[at].get();
        try {
            writeUpdate(UpdateKind::Delete);
        } catch (...) {
            m_readPtr = nullptr;
            throw;
        }
        m_readPtr = nullptr;
        m_rows.erase(m_rows.begin() + at);
    }
    notify(DatasetEvent::RowRemoved, at);
    if (m_cur >= int(m_rows.size())) m_cur = int(m_rows.size()) - 1;
    m_bof = m_rows.empty();
    m_eof = m_rows.empty();
    notify(DatasetEvent::Scrolled, m_cur);
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
}

// -- cached updates

bool Dataset::UpdatesPending() const {
    if (!m_deleted.empty()) return true;
    for (auto& r : m_rows)
        if (r->status != UpdateStatus::Unmodified) return true;
    return false;
}

UpdateStatus Dataset::RowUpdateStatus() const {
    if (m_cur < 0 || m_cur >= int(m_rows.size())) return UpdateStatus::Unmodified;
    return m_rows[m_cur]->status;
}

void Dataset::writeUpdate(UpdateKind kind) {
    if (OnUpdateRecord) return OnUpdateRecord(*this, kind);
    QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
    throw Error(
        QCoreApplication::translate("korva_db", "%1: não há instruções de atualização").arg(n));
}

void Dataset::ApplyUpdates() {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    std::vector<Row*> changes;
    for (auto& r : m_rows)
        if (r->status != UpdateStatus::Unmodified) changes.push_back(r.get());
    for (auto& r : m_deleted) changes.push_back(r.get());
    std::sort(changes.begin(), changes.end(), [](Row* a, Row* b) { return a->seq < b->seq; });
    if (changes.empty()) return;
    std::vector<UpdateKind> kinds;
    kinds.reserve(changes.size());
    for (Row* r : changes)
        kinds.push_back(r->status == UpdateStatus::Inserted  ? UpdateKind::Insert
                        : r->status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                             : UpdateKind::Modify);
    const Row* saved = m_readPtr;
    m_applying = std::move(changes);
    try {
        writeUpdates(kinds);
    } catch (...) {
        m_applying.clear();
        m_readPtr = saved;
        throw;
    }
    if (keepsAppliedUpdates())
        for (Row* r : m_applying)
            m_applied.push_back({r->id, r->status,
                                 r->status == UpdateStatus::Deleted
                                     ? nullptr
                                     : std::make_shared<const std::vector<Cell>>(rowValues(*r))});
    m_applying.clear();
    m_readPtr = saved;
}

void Dataset::ConfirmAppliedUpdates() {
    if (m_applied.empty()) return;
    // Latest first: a row applied twice in the transaction holds what its last apply wrote.
    std::vector<Bookmark> done;
    for (auto a = m_applied.rbegin(); a != m_applied.rend(); ++a) {
        if (std::find(done.begin(), done.end(), a->id) != done.end()) continue;
        done.push_back(a->id);
        auto gone = std::find_if(m_deleted.begin(), m_deleted.end(),
                                 [&](const RowPtr& r) { return r->id == a->id; });
        if (a->status == UpdateStatus::Deleted) {
            if (gone != m_deleted.end()) m_deleted.erase(gone);
            continue;
        }
        Row* r = nullptr;
        if (gone != m_deleted.end())
            r = gone->get();
        else if (const int at = rowIndexOf(a->id); at >= 0)
            r = m_rows[size_t(at)].get();
        if (!r) continue;
        r->calc.reset();
        if (r->status != UpdateStatus::Unmodified && r->status != UpdateStatus::Deleted && r->cur &&
            *r->cur == *a->values) {
            r->base = std::move(r->cur);
            r->status = UpdateStatus::Unmodified;
            r->seq = 0;
            continue;
        }
        // Changed since (or its changes given up): the server holds what was written.
        r->base = std::make_unique<std::vector<Cell>>(*a->values);
        if (r->status == UpdateStatus::Inserted) r->status = UpdateStatus::Modified;
    }
    m_applied.clear();
    notify(DatasetEvent::RowsReset);
}

void Dataset::writeUpdates(const std::vector<UpdateKind>& kinds) {
    for (int i = 0; i < int(kinds.size()); ++i) {
        readRow(i);
        writeUpdate(kinds[i]);
    }
}

void Dataset::readRow(int change) {
    m_readPtr = m_applying.at(change);
}

void Dataset::setAppliedValues(int change, const std::vector<std::pair<int, Cell>>& values) {
    Row& r = *m_applying.at(change);
    if (r.status == UpdateStatus::Deleted || values.empty()) return;
    if (!r.cur) r.cur = std::make_unique<std::vector<Cell>>(rowValues(r));
    for (auto& [fi, cell] : values)
        if (fi >= 0 && fi < int(r.cur->size())) (*r.cur)[fi] = cell;
    r.calc.reset();
}

QString Dataset::rowKeyText(int change) const {
    const Row* r = m_applying.at(change);
    for (auto& f : m_fields) {
        if (f->Kind() != FieldKind::Data) continue;
        const int i = f->Index();
        // The key as it is stored; a new row has only the values typed.
        CellView c = r->status == UpdateStatus::Inserted && r->cur
                         ? CellView{(*r->cur)[i].null, (*r->cur)[i].text}
                         : storedCell(*r, i);
        return f->FieldName() + u'=' + (c.null ? QStringLiteral("null") : fromView(c.text));
    }
    return {};
}

void Dataset::CommitUpdates() {
    for (auto& r : m_rows) {
        if (r->status == UpdateStatus::Unmodified) continue;
        if (r->cur) r->base = std::move(r->cur);
        r->status = UpdateStatus::Unmodified;
        r->seq = 0;
    }
    m_deleted.clear();
}

void Dataset::CommitUpdatesKeepingUndo() {
    for (auto& r : m_rows) {
        if (r->status == UpdateStatus::Unmodified) continue;
        CommitUndo u{r->id, nullptr, r->status, r->seq, r->cur != nullptr};
        if (r->cur) {
            u.base = std::move(r->base);
            r->base = std::move(r->cur);
        }
        m_commitUndo.push_back(std::move(u));
        r->status = UpdateStatus::Unmodified;
        r->seq = 0;
    }
    for (auto& r : m_deleted) m_commitUndoDeleted.push_back(std::move(r));
    m_deleted.clear();
}

void Dataset::UndoCommitUpdates() {
    // Latest first, so a row committed twice ends with its first stored values and status.
    for (auto u = m_commitUndo.rbegin(); u != m_commitUndo.rend(); ++u) {
        const int at = rowIndexOf(u->id);
        if (at < 0) continue;  // gone since (closed, or deleted without a cache)
        Row& r = *m_rows[size_t(at)];
        if (u->hadValues) {
            // What the row holds now is what was typed; the earlier stored values return.
            if (!r.cur) r.cur = std::move(r.base);
            r.base = std::move(u->base);
        }
        r.calc.reset();
        r.status = u->status;
        r.seq = u->seq;
    }
    m_commitUndo.clear();
    for (auto& r : m_commitUndoDeleted) m_deleted.push_back(std::move(r));
    m_commitUndoDeleted.clear();
    std::sort(m_deleted.begin(), m_deleted.end(),
              [](const RowPtr& a, const RowPtr& b) { return a->seq < b->seq; });
    notify(DatasetEvent::RowsReset);
}

void Dataset::ForgetCommitUndo() {
    m_commitUndo.clear();
    m_commitUndoDeleted.clear();
}

void Dataset::CancelUpdates() {
    if (!Active()) return;
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Cancel();
    Bookmark keep = GetBookmark();
    for (size_t i = m_rows.size(); i-- > 0;) {
        Row& r = *m_rows[i];
        if (r.status == UpdateStatus::Inserted) {
            m_rows.erase(m_rows.begin() + long(i));
        } else if (r.status == UpdateStatus::Modified) {
            r.cur.reset();
            r.calc.reset();
            r.status = UpdateStatus::Unmodified;
            r.seq = 0;
        }
    }
    // Deleted rows come back where they were, latest deletion first back out.
    std::sort(m_deleted.begin(), m_deleted.end(),
              [](const RowPtr& a, const RowPtr& b) { return a->seq > b->seq; });
    for (auto& r : m_deleted) {
        int at = std::clamp(r->deletedAt, 0, int(m_rows.size()));
        r->status = UpdateStatus::Unmodified;
        r->seq = 0;
        r->deletedAt = -1;
        r->cur.reset();
        r->calc.reset();
        m_rows.insert(m_rows.begin() + at, std::move(r));
    }
    m_deleted.clear();
    int i = rowIndexOf(keep);
    m_cur =
        i >= 0 ? i : (m_rows.empty() ? -1 : std::min(std::max(m_cur, 0), int(m_rows.size()) - 1));
    m_bof = m_eof = m_rows.empty();
    notify(DatasetEvent::RowsReset);
    notify(DatasetEvent::Scrolled, m_cur);
}

void Dataset::RevertRecord() {
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Cancel();
    if (m_cur < 0) return;
    Row& r = *m_rows[m_cur];
    if (r.status == UpdateStatus::Inserted) {
        int at = m_cur;
        m_rows.erase(m_rows.begin() + at);
        notify(DatasetEvent::RowRemoved, at);
        if (m_cur >= int(m_rows.size())) m_cur = int(m_rows.size()) - 1;
        notify(DatasetEvent::Scrolled, m_cur);
        return;
    }
    r.cur.reset();
    r.calc.reset();
    r.status = UpdateStatus::Unmodified;
    r.seq = 0;
    notify(DatasetEvent::RowChanged, m_cur);
}

void Dataset::ReplaceRowValues(const std::vector<std::pair<QString, Cell>>& values) {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Cancel();
    if (m_cur < 0) return;
    Row& r = *m_rows[m_cur];
    auto cells = std::make_unique<std::vector<Cell>>(rowValues(r));
    for (auto& [name, cell] : values)
        if (Field* f = FindField(name); f && f->Kind() == FieldKind::Data)
            (*cells)[f->Index()] = cell;
    r.base = std::move(cells);
    r.cur.reset();
    r.calc.reset();
    r.status = UpdateStatus::Unmodified;
    r.seq = 0;
    notify(DatasetEvent::RowChanged, m_cur);
}

// -- notifications

void Dataset::DisableControls() {
    ++m_disableCount;
}

void Dataset::EnableControls() {
    if (m_disableCount > 0 && --m_disableCount == 0) {
        notify(DatasetEvent::RowsReset);
        notify(DatasetEvent::Scrolled, m_cur);
    }
}

void Dataset::addObserver(DatasetObserver* o) {
    if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end())
        m_observers.push_back(o);
}

void Dataset::removeObserver(DatasetObserver* o) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

void Dataset::notify(DatasetEvent ev, int row, Field* f) {
    if (m_disableCount > 0 && ev != DatasetEvent::BeforePost && ev != DatasetEvent::Opened &&
        ev != DatasetEvent::Closed)
        return;
    auto observers = m_observers;  // an observer may detach itself
    for (auto* o : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end()) continue;
        if (ev == DatasetEvent::BeforePost) {
            o->datasetEvent(*this, ev, row, f);  // a control's refusal fails the post
            continue;
        }
        try {
            o->datasetEvent(*this, ev, row, f);
        } catch (...) {
            // The dataset has finished its change; an observer's failure must not undo half
            // of it, so it goes to the guard and the other observers still hear the news.
            if (observerErrorHandler())
                observerErrorHandler()(std::current_exception());
            else
                qWarning("korva: an observer of %s failed", qPrintable(Name));
        }
    }
}

// ---------------------------------------------------------------- MemTable

void MemTable::doOpen() {
    setResultColumns({});
}

void MemTable::writeUpdate(UpdateKind kind) {
    if (OnUpdateRecord) OnUpdateRecord(*this, kind);
}

void MemTable::EmptyTable() {
    if (!Active()) return;
    Close();
    Open();
}

}  // namespace korva::db
