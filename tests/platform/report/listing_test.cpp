// Listings built from a grid's columns over a real table, written to PDF and read back.
#include "platform/db/Query.h"
#include "platform/report/Listing.h"
#include "tests/platform/report/report_test_util.h"
#include "tests/support/testdb.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace korva::report;
using korva::db::Database;
using korva::db::Query;
namespace kt = korva::test;
namespace rt = korva::report::test;

namespace {

// Prepares a database with 50 rows whose values follow from the row number, so the tests can work
// out what a page must show. Row 50 has weight 450.5 * 50 and the date 1 December + 50 % 20 = 10
// days, the 11th.
struct Listing : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};
    Query q;
    QTemporaryDir dir;

    void SetUp() override {
        kt::ownerExec(
            dbname,
            "create table tst_gado (id numeric(10) primary key, pecuarista varchar(60),"
            " fazenda varchar(60), cidade varchar(40), quantidade integer,"
            " peso numeric(15,2), valor numeric(15,2), abate date, abertura timestamp(0),"
            " observacao varchar(200));"
            "insert into tst_gado select i, 'Pecuarista ' || lpad(i::text, 3, '0'),"
            " 'Fazenda Boa Vista ' || i, 'Campo Grande', i % 7 + 10, 450.5 * i, 1234.5 * i,"
            " date '2026-12-01' + (i % 20), timestamp '2026-12-01 08:30:00',"
            " 'observação longa do lote ' || i from generate_series(1, 50) i");
        db.attach(conn);
        q.setDatabase(&db);
        q.SetSQL(
            "select id, pecuarista, fazenda, cidade, quantidade, peso, valor, abate, abertura,"
            " observacao from tst_gado order by id");
        q.Open();
    }
    void TearDown() override {
        // The connection was opened by the fixture and is finished last, after the query and the
        // database that use it.
        q.Close();
        db.Close();
        PQfinish(conn);
    }

    // 60+220+200+150 fit a portrait page (718 px); the hidden "Quantidade" does not, so the
    // page turns landscape (1047 px); "Observação" then passes the edge and is left out,
    // while the narrower "Valor" and "Abate" after it still fit.
    std::vector<ListColumn> columns() const {
        // The first alignment applies to the cells, the second to the title. With the 10 px gaps
        // the first four columns take 660 px, and "Quantidade" brings them to 750, over 718. In
        // landscape "Peso" reaches 860, "Observação" would reach 1170, and "Valor" and "Abate" end
        // at 940 and 1040, within 1047.
        return {
            {"Código", 60, "ID", "", true, Qt::AlignRight, Qt::AlignRight},
            {"Pecuarista", 220, "PECUARISTA", "", true},
            {"Fazenda", 200, "FAZENDA", "", true},
            {"Cidade", 150, "CIDADE", "", true},
            {"Quantidade", 80, "QUANTIDADE", "", false, Qt::AlignRight},
            {"Peso", 100, "PESO", "##,###,##0.00", true, Qt::AlignRight},
            {"Observação", 300, "OBSERVACAO", "", true},
            {"Valor", 70, "VALOR", "##,###,##0.00", true, Qt::AlignRight},
            {"Abate", 90, "ABATE", "dd/mm/yyyy", true, Qt::AlignCenter, Qt::AlignCenter},
        };
    }
    // Also removes the copy an earlier run left in the output folder, because QFile::copy does not
    // overwrite an existing file. Call it before the export and keep() after it.
    QString pdf(const QString& name) {
        const QString path = dir.filePath(name);
        if (const QByteArray keep = qgetenv("KORVA_REPORT_OUT"); !keep.isEmpty())
            QFile::remove(QString::fromLocal8Bit(keep) + "/" + name);
        return path;
    }
    // Copies the PDF for viewing only when the environment variable names a folder. Otherwise it
    // does nothing, and the file goes away with the temporary directory.
    void keep(const QString& path) {
        if (const QByteArray out = qgetenv("KORVA_REPORT_OUT"); !out.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(out) + "/" + QFileInfo(path).fileName());
    }
};

// The kind is checked before the cast, so elements other than labels are skipped. The result
// follows the order of the elements, which for a column header is from left to right.
QStringList captions(const Band& b) {
    QStringList out;
    for (auto& e : b.elements())
        if (e->kind() == ElementKind::Label) out << static_cast<const Label&>(*e).Caption;
    return out;
}

// The word boundary keeps page 1 from matching "Página: 12", and the pattern accepts whatever
// spacing the text extraction leaves after the colon.
bool hasPageNumber(const QString& page, int n) {
    return page.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\b").arg(n)));
}

}  // namespace

TEST_F(Listing, WideGridTurnsLandscapeOnceShiftsTheFooterAndDropsWhatDoesNotFit) {
    TF_Listagem5 listing;
    // Read before the columns are built, because building them moves the footer's page number when
    // the page turns.
    const double portraitPageNumber = listing.QRSysData2->Left;
    listing.CriaRelatorio(&q, columns());
    listing.QRLabel1->Caption = "Listagem Gado";

    EXPECT_EQ(listing.orientation(), Orientation::Landscape);
    // The page number moves by 328 px a single time, although more than one column passes the
    // portrait width. A shift repeated per column would push it off the page.
    EXPECT_NEAR(listing.QRSysData2->Left - portraitPageNumber, px(328), 1e-9);
    EXPECT_EQ(captions(*listing.ColumnHeaderBand1),
              (QStringList{"Código", "Pecuarista", "Fazenda", "Cidade", "Quantidade", "Peso",
                           "Valor", "Abate"}));
    // Each column 10 px right of the one before; data under its caption.
    const auto& labels = listing.ColumnHeaderBand1->elements();
    const auto& data = listing.DetailBand1->elements();
    // The loops below pair titles and data by index, so unequal sizes must stop the test first.
    ASSERT_EQ(labels.size(), data.size());
    EXPECT_EQ(labels[0]->Left, 0);
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_NEAR(labels[i]->Left, labels[i - 1]->right() + px(10), 1e-9);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(data[i]->Left, labels[i]->Left);
        EXPECT_EQ(data[i]->Width, labels[i]->Width);
    }

    const QString file = pdf("listagem5.pdf");
    listing.exportPdf(file);
    keep(file);
    EXPECT_EQ(rt::pdfInfo(file, "Page size"), "842 x 595 pts (A4)");
    const QStringList pages = rt::pdfPages(file);
    // The 50 rows split into 35 and 15, and the titles, the header and the footer have to appear
    // on both pages.
    ASSERT_EQ(pages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(pages[i].contains("Listagem Gado")) << i;
        EXPECT_TRUE(pages[i].contains("TOLVAREN Software")) << i;
        EXPECT_TRUE(pages[i].contains("Emissão:")) << i;
        EXPECT_TRUE(pages[i].contains("Quantidade")) << i;  // hidden in the grid, listed here
        EXPECT_FALSE(pages[i].contains("Observação")) << i;
        EXPECT_FALSE(pages[i].contains("observação longa")) << i;
        EXPECT_TRUE(hasPageNumber(pages[i], i + 1)) << pages[i].toStdString();
    }
    EXPECT_TRUE(pages[0].contains("Pecuarista 001"));
    EXPECT_TRUE(pages[0].contains("Pecuarista 035"));
    EXPECT_FALSE(pages[0].contains("Pecuarista 036"));
    EXPECT_TRUE(pages[1].contains("Pecuarista 050"));
    // Masks of the columns: 450.5 * 50 and 1234.5 * 50; date of row 50.
    EXPECT_TRUE(pages[1].contains("22.525,00"));
    EXPECT_TRUE(pages[1].contains("61.725,00"));
    EXPECT_TRUE(pages[1].contains("11/12/2026"));

    // A look at page 1 as the user sees it.
    const QString png = dir.filePath("page1");
    // pdftoppm adds the page number to the given prefix, so page 1 ends up in "page1-1.png".
    rt::run("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", file, png});
    QImage img(png + "-1.png");
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(img.width(), img.height());
    if (const QByteArray out = qgetenv("KORVA_REPORT_OUT"); !out.isEmpty())
        img.save(QString::fromLocal8Bit(out) + "/listagem5-page1.png");
}

TEST_F(Listing, OlderListingShowsOnlyVisibleColumnsAlignedAsTheGrid) {
    TF_Listagem listing;
    // The global points to a local object here, so it is cleared again right after the call and
    // can't outlast the listing.
    F_Listagem = &listing;
    listing.CriaRelatorio(&q, columns());
    F_Listagem = nullptr;
    listing.QRLabel1->Caption = "Listagem Gado";

    EXPECT_EQ(listing.orientation(), Orientation::Landscape);
    // Without the hidden "Quantidade" the columns up to "Peso" still need 770 px, so this listing
    // turns landscape too, and "Observação" is again too wide.
    EXPECT_EQ(captions(*listing.ColumnHeaderBand1),
              (QStringList{"Código", "Pecuarista", "Fazenda", "Cidade", "Peso", "Valor", "Abate"}));
    const auto& labels = listing.ColumnHeaderBand1->elements();
    const auto& data = listing.DetailBand1->elements();
    // The casts rely on the header band holding only labels and the detail band only data texts.
    // The index is the position among the listed columns, so 4 is "Peso" and 6 is "Abate".
    auto labelAlign = [&](int i) { return static_cast<const Label&>(*labels[i]).Alignment; };
    auto dataAlign = [&](int i) { return static_cast<const DBText&>(*data[i]).Alignment; };
    EXPECT_EQ(labelAlign(0), Align::Right);
    EXPECT_EQ(dataAlign(0), Align::Right);
    EXPECT_EQ(labelAlign(1), Align::Left);
    EXPECT_EQ(labelAlign(4), Align::Left);  // "Peso": title left, cells right
    EXPECT_EQ(dataAlign(4), Align::Right);
    EXPECT_EQ(dataAlign(6), Align::Center);
    // This listing gives no page for an empty dataset, unlike TF_Listagem5, which prints its
    // header and footer.
    EXPECT_FALSE(listing.PrintIfEmpty);

    const QString file = pdf("listagem.pdf");
    listing.exportPdf(file);
    keep(file);
    const QString text = rt::pdfText(file);
    EXPECT_FALSE(text.contains("Quantidade"));
    EXPECT_FALSE(text.contains("Observação"));
    EXPECT_TRUE(text.contains("Pecuarista 050"));
}

TEST_F(Listing, AlignmentFollowsTheFieldTypeBySourceOfTheColumns) {
    // No alignment is given, so it has to come from the field types. The widths add up to 330 px
    // plus 40 of gaps, which fits portrait.
    const std::vector<ListColumn> cols = {
        {"Código", 50, "ID", "", true},         {"Nome", 100, "PECUARISTA", "", true},
        {"Qtde", 40, "QUANTIDADE", "", false},  {"Abate", 60, "ABATE", "", true},
        {"Abertura", 80, "ABERTURA", "", true},
    };
    // Numbers go right and plain dates left for each source. Texts and timestamps go left for
    // DataGrid but right for the two views. Only BandedTableView leaves out the hidden "Qtde", so
    // its list of alignments is one shorter.
    struct Case {
        ListSource source;
        QStringList listed;
        std::vector<Align> aligns;
    } cases[] = {
        {ListSource::DataGrid,
         {"Código", "Nome", "Qtde", "Abate", "Abertura"},
         {Align::Right, Align::Left, Align::Right, Align::Left, Align::Left}},
        {ListSource::TableView,
         {"Código", "Nome", "Qtde", "Abate", "Abertura"},
         {Align::Right, Align::Right, Align::Right, Align::Left, Align::Right}},
        {ListSource::BandedTableView,
         {"Código", "Nome", "Abate", "Abertura"},
         {Align::Right, Align::Right, Align::Left, Align::Right}},
    };
    for (const Case& c : cases) {
        TF_Listagem5 listing;
        listing.CriaRelatorio(&q, cols, c.source);
        EXPECT_EQ(listing.orientation(), Orientation::Portrait);
        EXPECT_EQ(captions(*listing.ColumnHeaderBand1), c.listed) << int(c.source);
        const auto& labels = listing.ColumnHeaderBand1->elements();
        const auto& data = listing.DetailBand1->elements();
        // Stops here if a column is missing or extra, since the loop indexes both bands by the
        // expected alignments.
        ASSERT_EQ(data.size(), c.aligns.size());
        for (size_t i = 0; i < c.aligns.size(); ++i) {
            EXPECT_EQ(static_cast<const DBText&>(*data[i]).Alignment, c.aligns[i])
                << int(c.source) << " column " << i;
            // The titles take the same alignment as their data, other than in the older listing.
            EXPECT_EQ(static_cast<const Label&>(*labels[i]).Alignment, c.aligns[i]);
        }
    }
}

TEST_F(Listing, WithoutDatasetTheListingStaysEmpty) {
    TF_Listagem5 listing;
    // A null dataset adds no columns, so the page also keeps its portrait orientation.
    listing.CriaRelatorio(nullptr, columns());
    EXPECT_TRUE(listing.DetailBand1->elements().empty());
    EXPECT_EQ(listing.orientation(), Orientation::Portrait);
    ASSERT_TRUE(listing.prepare());
    EXPECT_EQ(listing.pageCount(), 1);  // printed even when empty: header and footer
}

TEST_F(Listing, LogoIsLoadedOnceAndAFailingLoaderLeavesItEmpty) {
    int loads = 0;
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    auto& identity = reportIdentity();
    // The identity is shared by all reports in the process, so the previous loader is saved here
    // and put back at the end.
    const auto saved = identity.CompanyLogo;
    identity.CompanyLogo = [&] {
        ++loads;
        return png;
    };
    {
        TF_Listagem5 listing;
        listing.CriaRelatorio(&q, columns());
        ASSERT_TRUE(listing.prepare());
        // The second prepare must reuse the picture already loaded, which keeps the counter at 1.
        ASSERT_TRUE(listing.prepare());
        EXPECT_EQ(loads, 1);
        EXPECT_FALSE(listing.QRImage1->Picture.isNull());
    }
    // The return type has to be written out: a lambda that only throws would be deduced as void
    // and could not serve as a loader of bytes.
    identity.CompanyLogo = [&]() -> QByteArray { throw korva::db::Error("sem logotipo"); };
    {
        TF_Relatorio_Default report;
        // The loader's exception must not reach the caller. The report prints without its logo.
        ASSERT_TRUE(report.prepare());
        EXPECT_TRUE(report.QRImage1->Picture.isNull());
        EXPECT_EQ(report.pageCount(), 1);  // no dataset: the detail prints once
    }
    identity.CompanyLogo = saved;
}
