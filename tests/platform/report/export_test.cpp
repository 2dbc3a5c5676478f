// Spreadsheet export of a real query: typed cells on the sheet "Relatório", read back from
// the file's XML.
#include "platform/db/Query.h"
#include "platform/report/XlsxExport.h"
#include "tests/platform/report/report_test_util.h"
#include "tests/support/testdb.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

using namespace korva::report;
using korva::db::Database;
using korva::db::Query;
namespace kt = korva::test;
namespace rt = korva::report::test;

namespace {

// The value is kept as raw text because its meaning depends on the type: for "s" it is a position
// in the shared string list, otherwise the number itself. The style is a position in the list that
// styleFormats returns.
struct Cell {
    QString type;   // t attribute ("s" shared string, "n" or empty for numbers)
    int style = 0;  // s attribute
    QString value;  // <v>
};

// Maps references such as "B2" to their cells. A cell that is not in the sheet has no entry, which
// is how the tests recognize nulls. The reference is remembered because the value arrives later,
// as a nested element.
std::map<QString, Cell> cells(const QString& sheetXml) {
    std::map<QString, Cell> out;
    QXmlStreamReader x(sheetXml);
    QString ref;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"c") {
            ref = x.attributes().value("r").toString();
            out[ref].type = x.attributes().value("t").toString();
            out[ref].style = x.attributes().value("s").toInt();
        } else if (x.isStartElement() && x.name() == u"v") {
            out[ref].value = x.readElementText();
        }
    }
    return out;
}

// Cells refer to these strings by position, so the order must be kept. This works as long as each
// shared string has one text element; a string split into several runs would shift all that
// follow.
QStringList sharedStrings(const QString& xml) {
    QStringList out;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"t") out << x.readElementText();
    }
    return out;
}

// Number format code of each cell style (cellXfs order).
QStringList styleFormats(const QString& xml) {
    // Built-in formats are used by number without being declared in the file, so those needed are
    // entered beforehand. Declared formats are added as they are read, and they come before the
    // cell styles.
    std::map<int, QString> codes = {{0, "General"}, {14, "m/d/yyyy"}};
    QStringList out;
    QXmlStreamReader x(xml);
    // The same xf elements also appear in the list of named styles. Counting those too would shift
    // the positions that the cells refer to.
    bool inXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"numFmt")
            codes[x.attributes().value("numFmtId").toInt()] =
                x.attributes().value("formatCode").toString();
        if (x.isStartElement() && x.name() == u"cellXfs") inXfs = true;
        if (x.isEndElement() && x.name() == u"cellXfs") inXfs = false;
        if (inXfs && x.isStartElement() && x.name() == u"xf")
            out << codes[x.attributes().value("numFmtId").toInt()];
    }
    return out;
}

// Each test gets its own database. The members are initialized in the order they are declared, so
// dbname has to stay before conn, which connects to it.
struct Export : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};
    Query q;
    QTemporaryDir dir;

    void SetUp() override {
        // Row 1 has a null obs and row 2 null dates, to test missing cells in different columns.
        // The codigo with leading zeros shows whether text is kept as text.
        kt::ownerExec(
            dbname,
            "create table tst_exp (id numeric(10), nome varchar(40), codigo varchar(10),"
            " qtde integer, valor numeric(15,2), abate date, abertura timestamp(0),"
            " obs varchar(20));"
            "insert into tst_exp values"
            " (1, 'Fazenda Ação', '00123', 12, 1234.5, '2026-12-15', '2026-12-15 08:30:00',"
            " null),"
            " (2, 'Sítio', '7', 3, 0.25, null, null, 'ok')");
        db.attach(conn);
        q.setDatabase(&db);
        // The order by fixes the sheet rows: id 1 is in row 2, below the titles, and id 2 in row
        // 3.
        q.SetSQL(
            "select id, nome, codigo, qtde, valor, abate, abertura, obs from tst_exp order by id");
        q.Open();
        // The fields are changed after Open, when the query has them. The label becomes the column
        // title and the format the number format of the cells.
        q.FieldByName("valor").DisplayLabel = "Valor (R$)";
        q.FieldByName("valor").DisplayFormat = "##,###,##0.00";
    }
    void TearDown() override {
        // Closes from the inside out: first the query, then the database that uses the connection,
        // and last the connection, which the fixture opened itself.
        q.Close();
        db.Close();
        PQfinish(conn);
    }
};

// Spreadsheets store a date as days since 30 December 1899, so 15 December 2026 is 46371.
double serial(QDate d) {
    return QDate(1899, 12, 30).daysTo(d);
}

}  // namespace

TEST_F(Export, CellsAreTypedNumbersDatesAndTextOnTheSheetRelatorio) {
    // The export has to walk through all rows, so a cursor on row 2 shows whether it is put back.
    q.SetRecNo(2);
    const QString file = dir.filePath("exp.xlsx");
    writeDatasetXlsx(q, file);
    EXPECT_EQ(q.RecNo(), 2);  // the query did not move

    const QString workbook = rt::unzipEntry(file, "xl/workbook.xml");
    EXPECT_TRUE(workbook.contains("<sheet name=\"Relatório\"")) << workbook.toStdString();
    EXPECT_EQ(workbook.count("<sheet "), 1);

    const auto c = cells(rt::unzipEntry(file, "xl/worksheets/sheet1.xml"));
    const QStringList strings = sharedStrings(rt::unzipEntry(file, "xl/sharedStrings.xml"));
    const QStringList formats = styleFormats(rt::unzipEntry(file, "xl/styles.xml"));
    // Follows the index in the cell to the shared string. A missing cell makes at() throw, which
    // fails the test instead of reading as an empty text.
    auto text = [&](const QString& ref) {
        const Cell& cell = c.at(ref);
        EXPECT_EQ(cell.type, "s") << ref.toStdString();
        return strings.value(cell.value.toInt());
    };
    auto number = [&](const QString& ref) {
        const Cell& cell = c.at(ref);
        EXPECT_TRUE(cell.type.isEmpty() || cell.type == "n") << ref.toStdString();
        return cell.value.toDouble();
    };
    auto format = [&](const QString& ref) { return formats.value(c.at(ref).style); };

    // Without a label of its own a column is titled with its field name in capitals.
    EXPECT_EQ(text("A1"), "ID");
    EXPECT_EQ(text("E1"), "Valor (R$)");
    EXPECT_EQ(text("H1"), "OBS");
    EXPECT_EQ(number("A2"), 1);
    EXPECT_EQ(text("B2"), "Fazenda Ação");
    EXPECT_EQ(text("C2"), "00123");  // a number kept in a text column stays text
    EXPECT_EQ(number("D2"), 12);
    EXPECT_EQ(number("E2"), 1234.5);
    EXPECT_EQ(format("E2"), "#,##0.00");
    EXPECT_EQ(number("F2"), serial(QDate(2026, 12, 15)));
    EXPECT_EQ(format("F2"), "dd/mm/yyyy");
    // The time is the fraction of the day: 08:30 is 8.5 / 24 = 0.354. The tolerance allows for the
    // number's way through text.
    EXPECT_NEAR(number("G2"), serial(QDate(2026, 12, 15)) + 8.5 / 24, 1e-9);
    EXPECT_EQ(format("G2"), "dd/mm/yyyy hh:mm:ss");
    EXPECT_EQ(c.count("H2"), 0u);  // null: no cell
    EXPECT_EQ(number("E3"), 0.25);
    EXPECT_EQ(c.count("F3"), 0u);
    EXPECT_EQ(text("H3"), "ok");
}

TEST_F(Export, TextRuleTypesByTheValuesTextAndWidensColumns) {
    const QString file = dir.filePath("texto.xlsx");
    // The last argument limits the number of columns. With 0, as used further down, the later
    // columns are written too.
    writeDatasetXlsxByText(q, file, 3);
    const QString sheet = rt::unzipEntry(file, "xl/worksheets/sheet1.xml");
    const auto c = cells(sheet);
    EXPECT_EQ(c.count("D1"), 0u);  // three columns only
    EXPECT_TRUE(c.at("C2").type.isEmpty() || c.at("C2").type == "n");
    EXPECT_EQ(c.at("C2").value.toDouble(), 123);  // "00123" reads as a number
    EXPECT_EQ(c.at("B2").type, "s");
    // "Fazenda Ação" (12 characters) widens column B to 22.
    EXPECT_TRUE(sheet.contains(QRegularExpression("<col min=\"2\" max=\"2\" width=\"22")))
        << sheet.toStdString();

    writeDatasetXlsxByText(q, file, 0);
    const auto all = cells(rt::unzipEntry(file, "xl/worksheets/sheet1.xml"));
    // In this variant the type comes from the text of the value, and a text that reads as a date
    // still has to become a serial number.
    EXPECT_EQ(all.at("F2").value.toDouble(), serial(QDate(2026, 12, 15)));  // a date's text
}

TEST_F(Export, AFileThatCannotBeWrittenIsAnError) {
    // The folder does not exist, and the failure must come out as an error rather than as a
    // missing file.
    EXPECT_THROW(writeDatasetXlsx(q, dir.filePath("falta/pasta/x.xlsx")), korva::db::Error);
}

TEST(SpreadsheetFormats, MasksOfTheModuleBecomeNumberFormats) {
    // Grouping is reduced to "#,##0" however the mask spells it, and optional digits on the left
    // without grouping are dropped. Literal text in a section is put in quotes, and an empty
    // middle section stays empty.
    struct Case {
        const char* mask;
        const char* format;
    } cases[] = {
        {"##,###,##0.00", "#,##0.00"},
        {"#,0.0;-#,0.0", "#,##0.0;\"-\"#,##0.0"},
        {"0.00", "0.00"},
        {"000", "000"},
        {"########0.00", "0.00"},
        {"\"USD \",#0.00##", "\"USD \"#,##0.00##"},
        {"#,0.00;(#,0.00)", "#,##0.00;\"(\"#,##0.00\")\""},
        {"#0.00;;  -    ", "0.00;;\"  -    \""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(spreadsheetNumberFormat(c.mask), c.format) << c.mask;
    // Minutes are "nn" in the module's masks but "mm" in a spreadsheet, where the place after the
    // hours tells them from months.
    EXPECT_EQ(spreadsheetDateFormat("dd/mm/yyyy hh:nn:ss"), "dd/mm/yyyy hh:mm:ss");
}
