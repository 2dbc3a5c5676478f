// The banded engine: pages, bands, groups, totals, growing texts, events, output devices.
#include "platform/db/Dataset.h"
#include "platform/report/Dialogs.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "platform/report/TextFormat.h"
#include "tests/platform/report/report_test_util.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace korva::report;
using korva::db::FieldType;
using korva::db::MemTable;
namespace rt = korva::report::test;

namespace {

// Collects the text items of a page in the order the engine placed them, so a test can compare a
// whole page with one list and catch a wrong order as well as a missing or extra text. Shapes,
// fills and images are passed over.
QStringList texts(const Report& r, int page) {
    QStringList out;
    for (const PageItem& it : r.page(page).items)
        if (it.kind == PageItem::Kind::Text) out << it.text;
    return out;
}

// Returns the first item whose whole text equals the argument: "5" does not match "50". The
// pointer leads into the report's own page, so use it before the report is prepared again. A null
// result means the page lacks the text.
const PageItem* findText(const Report& r, int page, const QString& text) {
    for (const PageItem& it : r.page(page).items)
        if (it.kind == PageItem::Kind::Text && it.text == text) return &it;
    return nullptr;
}

// Googletest builds a new fixture for each test, so the table starts without fields and the
// directory is empty. Call fill once per test, before the report reads the table, because it also
// defines the fields.
struct Rows : ::testing::Test {
    MemTable t;
    QTemporaryDir dir;

    // Rows 1..n: ID, NOME "nome i", VALOR i * 10.5, DATA 2026-12-(i % 28 + 1), GRUPO from
    // `groups` (one letter per row) when given.
    void fill(int n, const QString& groups = {}) {
        t.Name = QStringLiteral("MT");
        t.AddField("ID", FieldType::Integer);
        t.AddField("NOME", FieldType::Text);
        t.AddField("VALOR", FieldType::Numeric);
        t.AddField("DATA", FieldType::Date);
        t.AddField("GRUPO", FieldType::Text);
        t.CreateDataSet();
        for (int i = 1; i <= n; ++i) {
            t.Append();
            t.FieldByName("ID").SetAsInteger(i);
            t.FieldByName("NOME").SetAsString(QStringLiteral("nome %1").arg(i));
            t.FieldByName("VALOR").SetAsFloat(i * 10.5);
            // The remainder keeps the day between 1 and 28, which December has: row 1 gets the
            // 2nd, row 27 the 28th and row 28 the 1st.
            t.FieldByName("DATA").SetAsDateTime(QDateTime(QDate(2026, 12, i % 28 + 1), QTime()));
            // Row i takes letter i - 1: with "AAABBCCCC" row 4 gets "B". A string shorter than n
            // leaves the remaining rows with an empty text.
            if (!groups.isEmpty()) t.FieldByName("GRUPO").SetAsString(groups.mid(i - 1, 1));
            t.Post();
        }
        // Appending leaves the cursor on the last row, so it goes back to the first for tests that
        // rely on the starting position.
        t.First();
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

// A page header of 20 mm, a footer of 10 mm and a detail of 5 mm per row inside 10 mm
// margins leave 247 mm: 49 rows a page.
void simpleLayout(Report& r) {
    // An A4 page is 297 mm high: 297 - 20 of margins - 20 of header - 10 of footer = 247, and 247
    // / 5 = 49.4, so the 50th row moves to the next page. Changing a height here changes the page
    // counts expected by several tests.
    auto& h = r.addBand(BandType::PageHeader);
    h.Height = 20;
    h.addLabel(0, 0, 100, 6, QStringLiteral("CABECALHO"));
    auto& f = r.addBand(BandType::PageFooter);
    f.Height = 10;
    // The total is not known while a single pass lays out the page. The item is therefore marked
    // late and its stored text stays empty until output.
    f.addSysVar(0, 2, 60, 5, SysVarKind::PageNofM);
    auto& d = r.addBand(BandType::Detail);
    d.Height = 5;
    d.addText(0, 0, 20, 5, QStringLiteral("ID"));
}

}  // namespace

TEST_F(Rows, DetailRowsFlowOverPagesBetweenHeaderAndFooter) {
    // 100 rows at 49 a page make 49 + 49 + 2, which puts rows 50 and 100 on the second and third
    // pages.
    fill(100);
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);
    ASSERT_TRUE(r.prepare());
    ASSERT_EQ(r.pageCount(), 3);

    EXPECT_EQ(texts(r, 0).front(), "CABECALHO");
    const PageItem* first = findText(r, 0, "1");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->rect.top(), 30);  // margin + header
    EXPECT_NE(findText(r, 0, "49"), nullptr);
    EXPECT_EQ(findText(r, 0, "50"), nullptr);
    EXPECT_NE(findText(r, 1, "50"), nullptr);
    EXPECT_NE(findText(r, 2, "100"), nullptr);
    // The footer begins at 297 - 10 - 10 = 277 mm, and no detail text may reach into it. The page
    // number lies below that limit by design and is skipped through its late mark. The small
    // tolerance absorbs rounding in the added heights.
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PageItem& it : r.page(p).items)
            if (it.text != "CABECALHO" && it.late == 0) {
                EXPECT_LE(it.rect.bottom(), 277.0 + 1e-6);
            }

    const QString pdf = file("flow.pdf");
    r.exportPdf(pdf, false);
    const QStringList pages = rt::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    // The finished "N de M" text can only be checked in the output here, because the page items
    // were stored before the total was known.
    EXPECT_TRUE(pages[0].contains("Página 1 de 3"));
    EXPECT_TRUE(pages[2].contains("Página 3 de 3"));
    EXPECT_TRUE(pages[1].contains("CABECALHO"));
}

TEST_F(Rows, DatasetComesBackToItsRowAlsoAfterAnError) {
    fill(10);
    // Row 4 is neither the first nor the last, so a cursor left at either end of the table would
    // be noticed.
    t.SetRecNo(4);
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_FALSE(t.ControlsDisabled());

    // Throws while the cursor is on row 6, in the middle of the run. The exception has to reach
    // the caller, and the row, the controls and the generating flag must still be put back on the
    // way out.
    r.band(BandType::Detail)->BeforePrint = [&](Band&, bool&) {
        if (t.FieldByName("ID").AsInteger() == 6) throw korva::db::Error("falhou na linha 6");
    };
    EXPECT_THROW(r.prepare(), korva::db::Error);
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_FALSE(t.ControlsDisabled());
    EXPECT_FALSE(r.generating());
}

TEST_F(Rows, GroupsBreakOnTheirKeyFootersSeeTheLastRowAndTotalsReset) {
    // Rows 1-3 form group A, rows 4-5 group B and rows 6-9 group C.
    fill(9, "AAABBCCCC");
    Report r;
    r.setDataSet(&t);
    r.addBand(BandType::Detail).Height = 5;
    r.band(BandType::Detail)->addText(0, 0, 20, 5, "ID");
    Group& g = r.addGroup(QStringLiteral("GRUPO"));
    g.NewPage = true;
    g.Header().Height = 6;
    g.Header().addText(0, 0, 30, 6, "GRUPO").Name = "grupo";
    g.Footer().Height = 6;
    g.Footer().addCalc(0, 0, 40, 6, "VALOR", CalcKind::Sum, "#,##0.00");
    // Without a field the count takes in the rows of the group: 3, 2 and 4.
    g.Footer().addCalc(50, 0, 20, 6, QString(), CalcKind::Count, "0");
    std::vector<qint64> footerRows;
    // A break shows only once the next row has a different key, yet the footer has to print with
    // the last row of its own group. Recording the ID from the event proves which row the handler
    // sees.
    g.Footer().BeforePrint = [&](Band&, bool&) {
        footerRows.push_back(t.FieldByName("ID").AsInteger());
    };
    auto& s = r.addBand(BandType::Summary);
    s.Height = 6;
    // The same sum in the summary spans the whole report and must not be reset by the groups: 63 +
    // 94.5 + 315 = 472.5.
    s.addCalc(0, 0, 40, 6, "VALOR", CalcKind::Sum, "#,##0.00");

    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(footerRows, (std::vector<qint64>{3, 5, 9}));
    ASSERT_EQ(r.pageCount(), 3);  // every group but the first on a new page
    // Group A: 10.5 + 21 + 31.5; B: 42 + 52.5; C: 63 + 73.5 + 84 + 94.5.
    EXPECT_EQ(texts(r, 0), (QStringList{"A", "1", "2", "3", "63,00", "3"}));
    EXPECT_EQ(texts(r, 1), (QStringList{"B", "4", "5", "94,50", "2"}));
    // The summary follows the last group footer on the same page, so the grand total comes after
    // that group's sum and count.
    EXPECT_EQ(texts(r, 2), (QStringList{"C", "6", "7", "8", "9", "315,00", "4", "472,50"}));
}

TEST_F(Rows, GroupsBreakOnAnExpressionAndBandsDrawTheirFrames) {
    fill(5);
    Report r;
    r.setDataSet(&t);
    auto& d = r.addBand(BandType::Detail);
    d.Height = 5;
    d.addText(0, 0, 20, 5, "ID");
    // Rows 1-2 and 3-5 make two groups of the expression.
    Group& g = r.addGroup([&] { return QVariant(t.FieldByName("ID").AsInteger() <= 2); });
    g.Header().Height = 5;
    g.Header().addLabel(0, 0, 30, 5, "GRUPO");
    // The frame and the color produce items of their own, a horizontal line and a fill, which
    // texts() leaves out. The loop below counts them.
    g.Header().FrameBottom = true;
    g.Header().Color = Qt::lightGray;
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(texts(r, 0), (QStringList{"GRUPO", "1", "2", "GRUPO", "3", "4", "5"}));
    int frames = 0, fills = 0;
    for (const PageItem& it : r.page(0).items) {
        if (it.kind == PageItem::Kind::Shape && it.shape == ShapeKind::HorLine) {
            ++frames;
            EXPECT_DOUBLE_EQ(it.rect.width(), 190);  // the band's width inside the margins
        }
        fills += it.kind == PageItem::Kind::Fill;
    }
    // The expression changes once, between rows 2 and 3, so the header prints twice, with one line
    // and one fill each time.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(fills, 2);
}

TEST_F(Rows, BeforePrintHidesBandsChangesTextsAndAddsOrRemovesElements) {
    fill(6);
    Report r;
    r.setDataSet(&t);
    auto& d = r.addBand(BandType::Detail);
    d.Height = 5;
    Label& label = d.addLabel(0, 0, 40, 5, QString());
    // Runs for each row before the band is drawn, so the caption set here appears in the same
    // print. Clearing print drops the band for that row: odd IDs leave no text behind.
    d.BeforePrint = [&](Band&, bool& print) {
        const qint64 id = t.FieldByName("ID").AsInteger();
        print = id % 2 == 0;
        label.Caption = QStringLiteral("linha %1").arg(id);
    };
    auto& s = r.addBand(BandType::Summary);
    s.Height = 5;
    s.addLabel(0, 0, 40, 5, "REMOVIDO").Name = "removido";
    // Changes the element list of the very band about to print. The removed label must not appear,
    // and the new one must appear in this same print. The handler adds a label each time it runs.
    s.BeforePrint = [&](Band& b, bool&) {
        b.removeElement(b.findElement("removido"));
        b.addLabel(50, 0, 40, 5, "ADICIONADO");
    };
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(texts(r, 0), (QStringList{"linha 2", "linha 4", "linha 6", "ADICIONADO"}));
}

TEST_F(Rows, ProgressRunsBetweenPagesAndCancelsTheRest) {
    fill(200);
    t.SetRecNo(7);
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);
    std::vector<int> seen;
    // The callback receives the number of finished pages. It answers true after page 1 and false
    // after page 2, so generation stops there and prepare returns false.
    EXPECT_FALSE(r.prepare([&](int pages) {
        seen.push_back(pages);
        return pages < 2;
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // A cancelled run keeps its two finished pages but is not complete, and the dataset is
    // restored just as after a full run.
    EXPECT_FALSE(r.complete());
    EXPECT_EQ(r.pageCount(), 2);
    EXPECT_EQ(t.RecNo(), 7);
    EXPECT_FALSE(t.ControlsDisabled());

    // A later run without a callback starts over instead of continuing: 200 rows make four pages
    // of 49 and a fifth with the last 4.
    ASSERT_TRUE(r.prepare());
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.pageCount(), 5);
}

TEST_F(Rows, TwoPassLetsEventsSeeThePageCount) {
    fill(100);
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);
    Label& last = r.band(BandType::PageFooter)->addLabel(100, 2, 60, 5, QString());
    // The same label serves the footer of all pages, so the handler also sets the empty text.
    // Otherwise a caption once set would stay for the following footers. The test for a count
    // above zero covers the time when the total is still unknown.
    r.band(BandType::PageFooter)->BeforePrint = [&](Band&, bool&) {
        last.Caption = r.PageCount() > 0 && r.PageNumber() == r.PageCount()
                           ? QStringLiteral("ÚLTIMA PÁGINA")
                           : QString();
    };
    // With two passes the page count is available to the events in the pass that is kept, so a
    // handler can recognize the last page.
    r.TwoPass = true;
    ASSERT_TRUE(r.prepare());
    ASSERT_EQ(r.pageCount(), 3);
    EXPECT_EQ(findText(r, 0, "ÚLTIMA PÁGINA"), nullptr);
    EXPECT_NE(findText(r, 2, "ÚLTIMA PÁGINA"), nullptr);
    // Unlike in a single pass, the stored item already holds the complete page number text.
    EXPECT_NE(findText(r, 0, "Página 1 de 3"), nullptr);  // known while laying out
}

TEST_F(Rows, EmptyDatasetPrintsThePageBandsOrNoPageAtAll) {
    fill(0);
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);
    r.addBand(BandType::Summary).addLabel(0, 0, 50, 5, "Sem movimento");
    // With no rows the page header, the summary and the footer still print once, while the detail
    // does not. The empty string in the expected list is the footer's page number, still without
    // its total.
    r.PrintIfEmpty = true;
    ASSERT_TRUE(r.prepare());
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(texts(r, 0), (QStringList{"CABECALHO", "Sem movimento", ""}));

    // The same report without this flag still prepares successfully but has no page, so callers
    // can't take a true result to mean that page 0 exists.
    r.PrintIfEmpty = false;
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(r.pageCount(), 0);
}

TEST_F(Rows, SubReportRowsFollowTheBandAndRepeatTheirColumnHeader) {
    fill(3);
    MemTable items;
    items.AddField("ITEM", FieldType::Integer);
    items.CreateDataSet();
    for (int i = 1; i <= 120; ++i) {
        items.Append();
        // Starting at 1001 keeps the items apart from the IDs of the main rows and from the count:
        // "120" can only be the count, and "1120" only the last item.
        items.FieldByName("ITEM").SetAsInteger(1000 + i);
        items.Post();
    }
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);
    auto& s = r.addBand(BandType::Summary);
    s.Height = 6;
    s.addLabel(0, 0, 50, 6, "RESUMO");
    // The sub-report reads its own dataset and starts 20 mm to the right of the band that holds
    // it.
    Report& sub = s.addSubReport(20);
    sub.setDataSet(&items);
    sub.addBand(BandType::ColumnHeader).Height = 5;
    sub.band(BandType::ColumnHeader)->addLabel(0, 0, 30, 5, "Item");
    sub.addBand(BandType::Detail).Height = 5;
    sub.band(BandType::Detail)->addText(0, 0, 30, 5, "ITEM");
    sub.addBand(BandType::Summary).addCalc(0, 0, 30, 5, "ITEM", CalcKind::Count, "0");
    // The child band has to wait until all rows of the sub-report and its own summary are printed,
    // even though these run over several pages.
    auto& after = s.addChild();
    after.Height = 5;
    after.addLabel(0, 0, 50, 5, "FIM");

    ASSERT_TRUE(r.prepare());
    // On page 1 the sub-report's header ends at 30 + 15 + 6 + 5 = 56 mm, leaving room for 44 items
    // up to 277. Page 2 repeats the header and holds 48, and the other 28 go to page 3.
    ASSERT_EQ(r.pageCount(), 3);
    const PageItem* header = findText(r, 0, "Item");
    ASSERT_NE(header, nullptr);
    EXPECT_DOUBLE_EQ(header->rect.left(), 30);   // margin + sub-report offset
    EXPECT_NE(findText(r, 1, "Item"), nullptr);  // repeated on the next page
    EXPECT_NE(findText(r, 2, "1120"), nullptr);
    EXPECT_NE(findText(r, 2, "120"), nullptr);
    const QStringList last = texts(r, 2);
    // "FIM" directly after the count shows that nothing came between the sub-report's end and the
    // child band. If it were missing, its index of -1 could not match, as the count is known to be
    // there.
    EXPECT_EQ(last.indexOf("FIM"), last.indexOf("120") + 1);
}

TEST(Memo, GrowsItsBandAndFlowsOverPagesWithoutLosingLines) {
    Report r;  // no dataset: the detail prints once
    auto& d = r.addBand(BandType::Detail);
    d.Height = 5;
    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QStringLiteral("linha %1").arg(i);
    // The lines are short enough not to wrap in 100 mm, so each one becomes a text item of its own
    // and the items can be compared one to one.
    Memo& m = d.addMemo(0, 0, 100, 5, lines.join('\n'));
    m.Font.size = 10;
    ASSERT_TRUE(r.prepare());
    // A 10 point line needs at least 3.53 mm, so 200 lines need over 700 mm, while two pages offer
    // 2 * 277 = 554.
    EXPECT_GT(r.pageCount(), 2);
    QStringList seen;
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PageItem& it : r.page(p).items) {
            seen << it.text;
            // Without header and footer the printable area runs from 10 to 287 mm. A line must not
            // be cut by the page edge, it has to move whole to the next page.
            EXPECT_GE(it.rect.top(), 10 - 1e-6);
            EXPECT_LE(it.rect.bottom(), 287 + 1e-6);
        }
    // Equal lists show that no line is lost, doubled or out of order at a page break.
    EXPECT_EQ(seen, lines);
}

TEST(Memo, WrapsAtWordsWithinItsWidthAndGrowsTheBand) {
    Report r;
    auto& d = r.addBand(BandType::Detail);
    d.Height = 5;
    const QString text = QStringLiteral(
        "Observações do acerto: pagamento em duas parcelas, a primeira na entrega dos animais e "
        "a segunda trinta dias depois, conforme combinado com o pecuarista.");
    d.addMemo(0, 0, 60, 5, text);
    d.addLabel(70, 0, 30, 5, "AO LADO");
    auto& s = r.addBand(BandType::Summary);
    s.Height = 5;
    s.addLabel(0, 0, 30, 5, "DEPOIS");
    ASSERT_TRUE(r.prepare());
    QStringList memoLines;
    double memoBottom = 0;
    for (const PageItem& it : r.page(0).items) {
        // Leaves out the two labels, so what remains are the lines of the memo.
        if (it.text == "AO LADO" || it.text == "DEPOIS") continue;
        memoLines << it.text;
        memoBottom = std::max(memoBottom, it.rect.bottom());
        // The memo keeps the default font, so a default FontSpec measures the lines with the same
        // metrics.
        EXPECT_LE(textWidth(FontSpec{}, it.text), 60 + 1e-6);
    }
    EXPECT_GT(memoLines.size(), 2);
    // Joining with a single space gives back the original only if breaks fall on spaces, the space
    // at a break is dropped and no word is split.
    EXPECT_EQ(memoLines.join(' '), text);
    // The summary must start below the memo's last line, not below the 5 mm the band was given.
    EXPECT_GE(findText(r, 0, "DEPOIS")->rect.top(), memoBottom - 1e-6);
}

TEST(Texts, LongTextsAreCutToTheirWidthOrGrowWhenAutoSized) {
    Report r;
    auto& d = r.addBand(BandType::Detail);
    d.Height = 6;
    d.addLabel(0, 0, 15, 5, "Pecuarista de Exemplo da Silva");
    // Set at 100 mm with a width of 10, its right edge is at 110 from the margin. Right alignment
    // fixes that edge, so extra width has to come from the left.
    Label& grown = d.addLabel(100, 0, 10, 5, "Pecuarista de Exemplo");
    grown.AutoSize = true;
    grown.Alignment = Align::Right;
    ASSERT_TRUE(r.prepare());
    const QStringList t = texts(r, 0);
    ASSERT_EQ(t.size(), 2);
    // The text of 30 characters is shortened at its end to what fits in 15 mm, and the stored item
    // holds the shortened text.
    EXPECT_TRUE(QStringLiteral("Pecuarista de Exemplo da Silva").startsWith(t[0]));
    EXPECT_LT(t[0].size(), 20);
    EXPECT_LE(textWidth(FontSpec{}, t[0]), 15 + 1e-6);
    const PageItem* g = findText(r, 0, "Pecuarista de Exemplo");
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->rect.right(), 10 + 110, 1e-6);  // grew to the left
    EXPECT_LT(g->rect.left(), 10 + 100);
}

// A cell's text is kept whole exactly when its laid-out width fits: at its own width it stays
// whole, a hair narrower it is cut, in the fonts a listing uses, for texts of every kind a cell
// holds (names with ligature pairs and accents, amounts, dates, text beyond Latin-1).
TEST(Texts, ATextIsCutExactlyWhereItsLaidOutWidthNoLongerFits) {
    FontSpec pequena, negrito, serifada;
    pequena.size = 7;
    negrito.size = 8;
    negrito.bold = true;
    serifada.family = QStringLiteral("Times New Roman");
    serifada.size = 9;
    serifada.italic = true;
    const QStringList textos = {
        QStringLiteral("Fornecedor 1234 Ltda"),
        QStringLiteral("Fazenda Boa Vista Fiffel"),
        QStringLiteral("Agropecuária São João"),
        QStringLiteral("1.234.567,89"),
        QStringLiteral("18/12/2026 07:45:03"),
        QStringLiteral("WWWWWWWWWW"),
        QStringLiteral("iiiiiiiiiiii"),
        QStringLiteral("Δ 12 € ok"),
        QStringLiteral("A"),
    };
    for (const FontSpec& f : {pequena, negrito, serifada, FontSpec{}})
        for (const QString& t : textos) {
            SCOPED_TRACE(t.toStdString());
            const double largura = textWidth(f, t);
            // The tolerance of a millionth of a millimeter only absorbs rounding. The 0.002 mm
            // taken off below must already cost at least one character, so for "A" nothing
            // remains.
            EXPECT_EQ(cutToWidth(f, t, largura + 1e-6), t);
            EXPECT_LT(cutToWidth(f, t, largura - 0.002).size(), t.size());
        }
}

TEST(Texts, FieldsPrintThroughTheirMask) {
    MemTable t;
    t.AddField("N", FieldType::Numeric).DisplayFormat = "#,##0.0";
    t.AddField("I", FieldType::Integer);
    t.AddField("D", FieldType::Date);
    t.AddField("DT", FieldType::DateTime);
    t.AddField("S", FieldType::Text);
    t.AddField("Z", FieldType::Numeric);
    t.CreateDataSet();
    // Z is left unset in this row, so it stays null and prints as empty despite its mask.
    t.Append();
    t.FieldByName("N").SetAsFloat(1234.5);
    t.FieldByName("I").SetAsInteger(7);
    t.FieldByName("D").SetAsDateTime(QDateTime(QDate(2026, 12, 15), QTime()));
    t.FieldByName("DT").SetAsDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 3)));
    t.FieldByName("S").SetAsString("00123");
    t.Post();
    // The mask of the element goes before the field's own format, which applies when the mask is
    // empty. Mask "0" shows halves rounding up, from 1234.5 to 1235, and "mm" means the month
    // after "dd/" but minutes after "hh:".
    struct Case {
        const char* field;
        const char* mask;
        const char* text;
    } cases[] = {
        {"N", "##,###,##0.00", "1.234,50"},
        {"N", "", "1.234,5"},  // the field's own display format
        {"N", "0", "1235"},
        {"I", "000", "007"},
        {"I", "", "7"},
        {"D", "dd/mm/yyyy", "15/12/2026"},
        {"DT", "dd/mm/yyyy hh:nn", "15/12/2026 09:05"},
        {"DT", "hh:mm:ss", "09:05:03"},
        {"S", "##0.00", "00123"},    // a text field keeps its text
        {"Z", "##,###,##0.00", ""},  // null
    };
    Report r;
    r.setDataSet(&t);
    auto& d = r.addBand(BandType::Detail);
    for (const Case& c : cases) {
        DBText& e = d.addText(0, 0, 50, 5, c.field, c.mask);
        // Asks the element for its text directly, without preparing the report, as the table
        // already stands on the posted row.
        EXPECT_EQ(e.text(GenContext{}), c.text) << c.field << " " << c.mask;
    }
}

TEST(Texts, DateMasks) {
    // One-digit day, month, minute and second show whether a mask pads with zeros, and the
    // afternoon hour tells the 12-hour clock from the 24-hour one.
    const QDateTime dt(QDate(2026, 3, 5), QTime(14, 7, 9, 45));
    struct Case {
        const char* mask;
        const char* text;
    } cases[] = {
        {"dd/mm/yyyy hh:nn:ss", "05/03/2026 14:07:09"},
        {"DD/MM/YYYY", "05/03/2026"},
        {"HH:MM", "14:07"},
        {"d/m/yy", "5/3/26"},
        {"hh:ss", "14:09"},
        {"dd 'de' mmmm 'de' yyyy", "05 de março de 2026"},
        {"h:nn am/pm", "2:07 pm"},
        {"zzz", "045"},
    };
    // Upper and lower case count the same, "mm" is read as minutes only after an hour, quoted
    // parts are copied as they stand, and "mmmm" gives the Portuguese month name.
    for (const Case& c : cases) EXPECT_EQ(formatDateTime(c.mask, dt), c.text) << c.mask;
    // A null date gives an empty text and not the mask with zeros.
    EXPECT_EQ(formatDateTime("dd/mm/yyyy", QDateTime()), "");
}

TEST(Images, TheLogoComesFromBytesAndBadBytesLeaveItEmpty) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    // The buffer writes into png, so the test needs no image file.
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");

    Report r;
    auto& h = r.addBand(BandType::PageHeader);
    h.Height = 20;
    Image& good = h.addImage(0, 0, 40, 15);
    Image& bad = h.addImage(50, 0, 40, 15);
    EXPECT_TRUE(good.loadFromData(png));
    // Failed bytes are reported by the return value, not by an exception, and the report still
    // prepares. The element simply yields no image item.
    EXPECT_FALSE(bad.loadFromData(QByteArray("not an image")));
    ASSERT_TRUE(r.prepare());
    int images = 0;
    for (const PageItem& it : r.page(0).items) images += it.kind == PageItem::Kind::Image;
    EXPECT_EQ(images, 1);
    const QImage page = r.renderPage(0, 96);
    // The point lies 20 mm across and 7 mm down in the 40 x 15 mm box, near its center and away
    // from blended edges. The page is rendered at 96 dpi to match toPx.
    EXPECT_EQ(page.pixelColor(int(toPx(10 + 20)), int(toPx(10 + 7))), QColor(Qt::red));
}

TEST(Fonts, LayoutFontsAreTheInstalledMetricCompatibleOnes) {
    EXPECT_EQ(installedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(installedFamily("Tahoma"), "Liberation Sans");
    EXPECT_EQ(installedFamily("Courier New"), "Liberation Mono");
    FontSpec arial;
    // Asks Qt which font it really uses, since it silently substitutes a family that is not
    // installed. The layout tests depend on these metrics.
    EXPECT_EQ(QFontInfo(makeFont(arial)).family(), "Liberation Sans");
    FontSpec mono;
    mono.family = "Courier New";
    mono.size = 10;
    // 10 points of Liberation Mono: 0.6 em per character.
    EXPECT_NEAR(textWidth(mono, QString(10, 'x')), 10 * 0.6 * 10 / 72 * 25.4, 0.05);
}

TEST_F(Rows, PdfPagesKeepTheirOrientation) {
    fill(5);
    for (Orientation o : {Orientation::Portrait, Orientation::Landscape}) {
        Report r;
        r.setDataSet(&t);
        simpleLayout(r);
        // The orientation is set after the bands were added, so it has to take effect when the
        // pages are laid out.
        r.setOrientation(o);
        const QString pdf = file("orientation.pdf");
        // No prepare comes first: the export generates the pages itself. Each round overwrites the
        // file of the one before, so it is read within the loop.
        r.exportPdf(pdf);
        EXPECT_EQ(rt::pdfInfo(pdf, "Page size"),
                  o == Orientation::Portrait ? "595 x 842 pts (A4)" : "842 x 595 pts (A4)");
    }
}

TEST_F(Rows, PdfThatCannotBeWrittenIsAnError) {
    fill(2);
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);
    // The parent folders do not exist, so the file can't be opened. This and the empty name must
    // both raise an error instead of silently producing nothing.
    EXPECT_THROW(r.exportPdf(file("nao/existe/x.pdf")), korva::db::Error);
    EXPECT_THROW(r.exportPdf(QString()), korva::db::Error);
}

TEST_F(Rows, PrinterAndDeviceOutputs) {
    fill(100);
    Report r;
    r.setDataSet(&t);
    simpleLayout(r);

    QPrinter printer(QPrinter::HighResolution);
    // Writing to PDF lets the printer path run on a machine without a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("printer.pdf"));
    EXPECT_TRUE(r.printTo(printer));
    EXPECT_EQ(rt::pdfInfo(file("printer.pdf"), "Pages"), "3");
    EXPECT_TRUE(rt::pdfPages(file("printer.pdf"))[1].contains("Página 2 de 3"));

    // While this object is in scope it answers the dialogs, so no window opens. With no handler
    // set, the print dialog counts as cancelled.
    ScriptedDialogs dialogs;
    EXPECT_FALSE(r.printWithDialog());  // cancelled
    EXPECT_EQ(dialogs.printDialogs, 1);
    dialogs.onPrintDialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(file("dialog.pdf"));
        // The range chosen in the dialog has to be respected: pages 2 to 3 of 3 give a file of two
        // pages.
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 3);
        return true;
    };
    EXPECT_TRUE(r.printWithDialog());
    EXPECT_EQ(rt::pdfInfo(file("dialog.pdf"), "Pages"), "2");

    // Print chooses its output by DeviceType, and for a PDF file it takes the path from
    // TextFileName.
    r.DeviceType = Device::PdfFile;
    r.TextFileName = file("device.pdf");
    r.ShowPrintDialog = false;
    r.Print();
    EXPECT_EQ(rt::pdfInfo(file("device.pdf"), "Pages"), "3");
}
