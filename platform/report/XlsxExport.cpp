#include "platform/report/XlsxExport.h"

#include "platform/db/Dataset.h"
#include "platform/db/Format.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <map>
#include <memory>

namespace korva::report {
namespace {

const char* const kSheetName = "Relatório";

QString quoted(const QString& literal) {
    if (literal.isEmpty()) return {};
    QString s = literal;
    s.replace(u'"', QStringLiteral("\\\""));
    return u'"' + s + u'"';
}

QString numberSection(const QString& section) {
    // Literal text before and after the digits, the integer and the decimal part.
    QString prefix, suffix, intPart, decPart;
    bool inNumber = false, afterNumber = false, inDecimals = false, anyDigit = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"' || c == u'\'') {
            const int end = section.indexOf(c, i + 1);
            const int stop = end < 0 ? int(section.size()) : end;
            (inNumber || afterNumber ? suffix : prefix) += section.mid(i + 1, stop - i - 1);
            if (inNumber) {
                afterNumber = true;
                inNumber = false;
            }
            i = stop;
            continue;
        }
        const bool digit = c == u'0' || c == u'#';
        const bool sep = c == u',' || c == u'.';
        if (!afterNumber &&
            (digit ||
             (sep && (inNumber || (i + 1 < section.size() &&
                                   (section[i + 1] == u'0' || section[i + 1] == u'#')))))) {
            inNumber = true;
            anyDigit = anyDigit || digit;
            if (c == u'.')
                inDecimals = true;
            else if (inDecimals)
                decPart += c;
            else
                intPart += c;
            continue;
        }
        if (inNumber) {
            afterNumber = true;
            inNumber = false;
        }
        (afterNumber ? suffix : prefix) += c;
    }
    if (!anyDigit) return quoted(prefix + intPart + decPart + suffix);  // text only
    const bool thousands = intPart.contains(u',');
    const int minInt = int(intPart.count(u'0'));
    QString num;
    if (thousands)
        num = QStringLiteral("#,##") + QString(std::max(1, minInt), u'0');
    else
        num = minInt > 0 ? QString(minInt, u'0') : QStringLiteral("#");
    decPart.remove(u',');
    if (!decPart.isEmpty()) num += u'.' + decPart;
    if (!thousands && minInt == 0 && decPart.isEmpty()) num = QStringLiteral("0");
    return quoted(prefix) + num + quoted(suffix);
}

// The writer prints numbers with the C library, in the decimal separator of the current
// locale: under pt_BR 1234.5 would reach the file as "1234,5", which spreadsheets do not
// read as a number. The file is written with the C numeric locale on this thread.
class CNumericLocale {
  public:
    CNumericLocale() {
        locale_t base = duplocale(uselocale(locale_t(0)));
        if (!base) return;
        m_c = newlocale(LC_NUMERIC_MASK, "C", base);
        if (!m_c) {
            freelocale(base);
            return;
        }
        m_previous = uselocale(m_c);
    }
    ~CNumericLocale() {
        if (!m_c) return;
        uselocale(m_previous);
        freelocale(m_c);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

  private:
    locale_t m_c = locale_t(0);
    locale_t m_previous = locale_t(0);
};

class Workbook {
  public:
    explicit Workbook(const QString& path) : m_path(path) {
        const QByteArray name = QFile::encodeName(path);
        lxw_workbook_options options{};
        options.constant_memory = LXW_FALSE;
        m_wb = workbook_new_opt(name.constData(), &options);
        if (!m_wb)
            fail(QCoreApplication::translate("XlsxExport", "não foi possível criar o arquivo"));
        m_ws = workbook_add_worksheet(m_wb, kSheetName);
        if (!m_ws)
            fail(QCoreApplication::translate("XlsxExport", "não foi possível criar a planilha"));
    }
    ~Workbook() {
        if (m_wb) workbook_close(m_wb);  // only after a failure: the file is left incomplete
    }
    lxw_worksheet* sheet() const { return m_ws; }

    lxw_format* format(const QString& numFormat) {
        if (numFormat.isEmpty()) return nullptr;
        auto it = m_formats.find(numFormat);
        if (it != m_formats.end()) return it->second;
        lxw_format* f = workbook_add_format(m_wb);
        format_set_num_format(f, numFormat.toUtf8().constData());
        m_formats[numFormat] = f;
        return f;
    }

    void check(lxw_error err) {
        if (err != LXW_NO_ERROR) fail(QString::fromUtf8(lxw_strerror(err)));
    }

    void close() {
        lxw_workbook* wb = m_wb;
        m_wb = nullptr;
        const lxw_error err = workbook_close(wb);
        if (err != LXW_NO_ERROR) fail(QString::fromUtf8(lxw_strerror(err)));
    }

    void writeText(int row, int col, const QString& text) {
        if (text.isEmpty()) return;
        check(worksheet_write_string(m_ws, row, col, text.toUtf8().constData(), nullptr));
    }
    void writeNumber(int row, int col, double v, lxw_format* f) {
        check(worksheet_write_number(m_ws, row, col, v, f));
    }
    void writeDate(int row, int col, const QDateTime& dt, lxw_format* f) {
        lxw_datetime d{};
        d.year = dt.date().year();
        d.month = dt.date().month();
        d.day = dt.date().day();
        d.hour = dt.time().hour();
        d.min = dt.time().minute();
        d.sec = dt.time().second() + dt.time().msec() / 1000.0;
        check(worksheet_write_datetime(m_ws, row, col, &d, f));
    }

  private:
    [[noreturn]] void fail(const QString& why) {
        throw db::Error(
            QCoreApplication::translate("XlsxExport", "Erro ao gravar a planilha %1: %2")
                .arg(m_path, why));
    }
    QString m_path;
    lxw_workbook* m_wb = nullptr;
    lxw_worksheet* m_ws = nullptr;
    std::map<QString, lxw_format*> m_formats;
};

QString displayName(const db::Field& f) {
    return f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel;
}

QString defaultDateFormat(db::FieldType t) {
    switch (t) {
        case db::FieldType::Date:
            return QStringLiteral("dd/mm/yyyy");
        case db::FieldType::Time:
            return QStringLiteral("hh:mm:ss");
        default:
            return QStringLiteral("dd/mm/yyyy hh:mm:ss");
    }
}

}  // namespace

QString spreadsheetNumberFormat(const QString& mask) {
    if (mask.trimmed().isEmpty()) return {};
    QStringList sections = mask.split(u';');
    for (QString& s : sections)
        if (!s.isEmpty()) s = numberSection(s);
    return sections.join(u';');
}

QString spreadsheetDateFormat(const QString& mask) {
    // The module's masks write minutes as "n"; spreadsheets as "m" after an hour.
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'n' || c == u'N')
            out += u'm';
        else
            out += c.toLower();
    }
    return out;
}

void writeDatasetXlsx(const db::Dataset& ds, const QString& path) {
    CNumericLocale cNumbers;
    Workbook wb(path);
    const int nf = ds.FieldCount();
    std::vector<lxw_format*> formats(nf, nullptr);
    for (int c = 0; c < nf; ++c) {
        const db::Field& f = ds.Fields(c);
        wb.writeText(0, c, displayName(f));
        switch (f.DataType()) {
            case db::FieldType::Integer:
            case db::FieldType::Numeric:
            case db::FieldType::Float:
                formats[c] = wb.format(spreadsheetNumberFormat(f.DisplayFormat));
                break;
            case db::FieldType::Date:
            case db::FieldType::DateTime:
            case db::FieldType::Time:
                formats[c] =
                    wb.format(f.DisplayFormat.isEmpty() ? defaultDateFormat(f.DataType())
                                                        : spreadsheetDateFormat(f.DisplayFormat));
                break;
            default:
                break;
        }
    }
    if (ds.Active()) {
        for (int r = 0; r < ds.RecordCount(); ++r) {
            ds.withRow(r, [&] {
                for (int c = 0; c < nf; ++c) {
                    const db::Field& f = ds.Fields(c);
                    if (f.IsNull()) continue;
                    switch (f.DataType()) {
                        case db::FieldType::Integer:
                            wb.writeNumber(r + 1, c, double(f.AsInteger()), formats[c]);
                            break;
                        case db::FieldType::Numeric:
                        case db::FieldType::Float:
                            wb.writeNumber(r + 1, c, f.AsFloat(), formats[c]);
                            break;
                        case db::FieldType::Date:
                        case db::FieldType::DateTime:
                        case db::FieldType::Time:
                            wb.writeDate(r + 1, c, f.AsDateTime(), formats[c]);
                            break;
                        default:
                            wb.writeText(r + 1, c, f.DisplayText());
                            break;
                    }
                }
            });
        }
    }
    wb.close();
}

void writeDatasetXlsxByText(const db::Dataset& ds, const QString& path, int columnCount) {
    CNumericLocale cNumbers;
    Workbook wb(path);
    const int nf = columnCount <= 0 ? ds.FieldCount() : std::min(columnCount, ds.FieldCount());
    std::vector<double> widths(nf, LXW_DEF_COL_WIDTH);
    lxw_format* dateFormat = wb.format(QStringLiteral("dd/mm/yyyy"));
    lxw_format* dateTimeFormat = wb.format(QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    for (int c = 0; c < nf; ++c) {
        const QString name = displayName(ds.Fields(c));
        if (widths[c] < name.size()) widths[c] = name.size() + 3;
        wb.writeText(0, c, name);
    }
    if (ds.Active()) {
        for (int r = 0; r < ds.RecordCount(); ++r) {
            ds.withRow(r, [&] {
                for (int c = 0; c < nf; ++c) {
                    const db::Field& f = ds.Fields(c);
                    if (f.IsNull()) continue;
                    const QString text = f.AsString();
                    if (widths[c] < text.size()) widths[c] = text.size() + 10;
                    if (auto v = db::strToFloat(text)) {
                        wb.writeNumber(r + 1, c, *v, nullptr);
                    } else if (auto dt = db::strToDateTime(text)) {
                        wb.writeDate(r + 1, c, *dt,
                                     dt->time() == QTime(0, 0) ? dateFormat : dateTimeFormat);
                    } else {
                        wb.writeText(r + 1, c, text);
                    }
                }
            });
        }
    }
    for (int c = 0; c < nf; ++c)
        wb.check(worksheet_set_column(wb.sheet(), c, c, widths[c], nullptr));
    wb.close();
}

}  // namespace korva::report
