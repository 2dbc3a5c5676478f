// The print and export window: guarded buttons, Enter between fields, PDF and spreadsheet
// export with their messages, the export dialog.
#include "frame/bases/TF_Print_Form5.h"
#include "frame/bases/TF_RelatorioExportar.h"
#include "platform/db/Dataset.h"
#include "platform/report/Dialogs.h"
#include "platform/report/TF_Preview.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "tests/platform/report/report_test_util.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace korva::report;
using korva::db::FieldType;
using korva::db::MemTable;
using korva::frame::F_Print_Form5;
using korva::frame::F_RelatorioExportar;
using korva::frame::TF_Print_Form5;
using korva::frame::TF_RelatorioExportar;
namespace rt = korva::report::test;

namespace {

// The tests compare this text exactly, including the space before the line break, and expect it
// when the target file already exists.
const QString kOverwrite =
    "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";
const QString kExported = "Relatório exportado com sucesso";

// A plain grid for the Enter rule: Enter moves its current cell to the next column.
struct TestGrid : korva::ui::detail::ControlBase<QTableView> {
    explicit TestGrid(QWidget* parent) : ControlBase(parent) {
        // The grid declares itself as a DBGrid control under that class name, and enterRole below
        // is its answer to the Enter rule.
        declareClass("TDBGrid", korva::ui::ControlKind::DBGrid);
    }
    korva::ui::EnterRole enterRole() const override { return korva::ui::EnterRole::PlainGrid; }
    // Stays on the current row and wraps at the end. With the window's four columns, column 2 goes
    // to 3, and from 3 the test 3 + 1 >= 4 sends it back to 0. It needs a model to be set, since
    // the column count is read from it, and it returns true after a wrap too.
    bool selectNextColumn() override {
        const QModelIndex cur = currentIndex();
        const int next = cur.column() + 1 >= model()->columnCount() ? 0 : cur.column() + 1;
        setCurrentIndex(model()->index(cur.row(), next));
        return true;
    }
};

// A report window of the kind the subsystems derive: fields, a grid and a memo.
struct Window : TF_Print_Form5 {
    korva::ui::Edit* edit;
    korva::ui::Edit* edit2;
    TestGrid* grid;
    korva::ui::Memo* memo;
    // Three rows by four columns, so column 3 is the last one, which the Enter test relies on for
    // its wrap.
    QStandardItemModel model{3, 4};
    int runs = 0;
    QObject* sender = nullptr;
    // What a test wants to happen inside the handler. When it is empty, a click is only counted
    // and its sender recorded.
    std::function<void()> body;

    Window() {
        auto* l = new QVBoxLayout(Panel1());
        edit = new korva::ui::Edit(Panel1());
        edit2 = new korva::ui::Edit(Panel1());
        grid = new TestGrid(Panel1());
        memo = new korva::ui::Memo(Panel1());
        // The casts give the braced list one element type. Without them the four different pointer
        // types could not be deduced into a list.
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(edit2),
                           static_cast<QWidget*>(grid), static_cast<QWidget*>(memo)})
            l->addWidget(w);
        // The view does not take ownership of the model, which stays a member of this window.
        grid->setModel(&model);
        setWindowState(Qt::WindowNoState);
    }
    // Counts and records the sender before calling body, so a run whose body throws is counted as
    // well. The failure test depends on that when it expects two runs after two exceptions.
    void B_VisualizaClick(QObject* s) override {
        ++runs;
        sender = s;
        if (body) body();
    }
};

// Member order matters here: w binds to the object window owns, so it must come after it.
// Destruction goes in reverse, so report goes before the table it reads, and the scripted dialogs
// outlive the window.
struct PrintForm : ::testing::Test {
    ScriptedDialogs dialogs;
    std::unique_ptr<Window> window{korva::ui::Form::make<Window>()};
    Window& w = *window;
    QTemporaryDir dir;
    MemTable t;
    Report report;
    std::vector<QString> kitErrors;
    korva::ui::ExceptionHandler savedHandler;

    void SetUp() override {
        // The setter returns the handler it replaces, which is kept for TearDown. Errors that
        // reach the application handler are collected in kitErrors, so a test can check their text
        // and number.
        savedHandler = korva::ui::setApplicationExceptionHandler(
            [this](const std::exception*, const QString& m) { kitErrors.push_back(m); });
        t.AddField("ID", FieldType::Integer);
        t.AddField("NOME", FieldType::Text);
        t.AddField("VALOR", FieldType::Numeric);
        t.CreateDataSet();
        // Row i holds the number, its name and i * 100.5, so the last row is 3, "Lote 3" and
        // 301.5. The PDF test looks for that last name to see that the export got through the
        // whole table.
        for (int i = 1; i <= 3; ++i) {
            t.Append();
            t.FieldByName("ID").SetAsInteger(i);
            t.FieldByName("NOME").SetAsString(QString("Lote %1").arg(i));
            t.FieldByName("VALOR").SetAsFloat(i * 100.5);
            t.Post();
        }
        // The detail band prints NOME once per record. Three bands of height 6 fit on a single
        // page, which is the page count the preview test expects.
        report.setDataSet(&t);
        report.addBand(BandType::Detail).Height = 6;
        report.band(BandType::Detail)->addText(0, 0, 40, 6, "NOME");
    }
    // The installed handler captures this fixture, so it must not stay in place after the fixture
    // is gone.
    void TearDown() override { korva::ui::setApplicationExceptionHandler(savedHandler); }
    // Qt's hasFocus is true only in the active window, so tests that check the focus call this
    // first. The ASSERT leaves only this helper when it fails, not the test that called it.
    void showActive() {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Only builds a name inside the temporary folder and creates nothing, so a name with a
    // subfolder in it points to a folder that does not exist.
    QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST_F(PrintForm, ASecondClickWhileTheReportRunsDoesNothing) {
    // click() runs its handler before returning, so the two clicks in here arrive while the outer
    // one is still in progress. The guard must drop them, leaving runs at 1.
    w.body = [&] {
        EXPECT_TRUE(w.BotaoClicado());
        w.B_Visualiza()->click();  // while the first is still running
        w.B_Visualiza()->click();
    };
    w.B_Visualiza()->click();
    EXPECT_EQ(w.runs, 1);
    EXPECT_EQ(w.sender, w.B_Visualiza());
    EXPECT_FALSE(w.BotaoClicado());
    // With the body gone, another click must raise runs to 2, which shows that the guard was
    // released and not just that its flag reads false.
    w.body = nullptr;
    w.B_Visualiza()->click();
    EXPECT_EQ(w.runs, 2);

    // The print button runs the handler the window kept for it, with the button as sender.
    QObject* printSender = nullptr;
    // This handler takes no arguments, so it asks the window for the sender. The sender is valid
    // only during the call and is null again afterwards.
    w.EventoImprimeFilho = [&] { printSender = w.Sender(); };
    w.B_Imprime()->click();
    EXPECT_EQ(printSender, w.B_Imprime());
    EXPECT_EQ(w.Sender(), nullptr);
}

TEST_F(PrintForm, FailuresOfTheHandlerGoToTheErrorHandlerAndReleaseTheButton) {
    w.body = [] { throw korva::db::Error("Falha ao gerar o relatório"); };
    w.B_Visualiza()->click();
    EXPECT_EQ(kitErrors, std::vector<QString>{"Falha ao gerar o relatório"});
    EXPECT_FALSE(w.BotaoClicado());
    // This click also proves the release after the first failure: runs reaches 2 only if the guard
    // let it into the handler.
    w.body = [] { korva::db::abortSilently(); };
    w.B_Visualiza()->click();
    EXPECT_EQ(kitErrors.size(), 1u);  // the silent abort shows nothing
    EXPECT_EQ(w.runs, 2);
}

TEST_F(PrintForm, TheActiveControlLosesTheFocusBeforeTheHandlerRuns) {
    showActive();
    w.edit->setFocus();
    ASSERT_TRUE(w.edit->hasFocus());
    QTest::keyClicks(w.edit, "123");  // a pending edit
    std::vector<QString> order;
    // Both callbacks append to the same list, so its order shows that leaving the field comes
    // first and the report can rely on the typed value having been handled.
    w.edit->OnExit = [&] { order.push_back("saiu"); };
    w.body = [&] {
        order.push_back("relatório");
        EXPECT_FALSE(w.edit->hasFocus());
    };
    w.B_Visualiza()->click();
    EXPECT_EQ(order, (std::vector<QString>{"saiu", "relatório"}));

    // A field that refuses to be left stops the report.
    w.edit->setFocus();
    // The new OnExit throws without adding to the list, and the report body would have added an
    // entry. A size still at 2 therefore means that the body never ran. The error goes to the
    // application handler and the focus remains in the field.
    w.edit->OnExit = [] { throw korva::db::Error("Data inválida"); };
    w.B_Visualiza()->click();
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(kitErrors, std::vector<QString>{"Data inválida"});
    EXPECT_TRUE(w.edit->hasFocus());
}

TEST_F(PrintForm, EnterMovesToTheNextFieldToTheNextGridColumnAndStaysInAMemo) {
    showActive();
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_Return);
    EXPECT_TRUE(w.edit2->hasFocus());

    w.grid->setFocus();
    w.grid->setCurrentIndex(w.model.index(1, 2));
    // Return and the keypad's Enter are separate keys in Qt, so one step uses each. On row 1 the
    // current column goes from 2 to 3 and then to 0, and the focus must not leave the grid at the
    // wrap.
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 3));
    QTest::keyClick(w.grid, Qt::Key_Enter);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 0));  // from the last back to the first
    EXPECT_TRUE(w.grid->hasFocus());

    w.memo->setFocus();
    QTest::keyClicks(w.memo, "linha 1");
    QTest::keyClick(w.memo, Qt::Key_Return);
    QTest::keyClicks(w.memo, "linha 2");
    EXPECT_EQ(w.memo->toPlainText(), "linha 1\nlinha 2");
    EXPECT_TRUE(w.memo->hasFocus());
}

TEST_F(PrintForm, PdfExportAsksBeforeOverwritingAndTellsTheSuccess) {
    const QString file = path("acerto.pdf");
    {
        // The inner scope closes the file on leaving it, so its content is on disk before the
        // export looks at the path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    // A No must end the export there: one question, no success message, and the old bytes still in
    // the file.
    dialogs.answers = {false};
    w.exportar_pdf(&report, file);
    EXPECT_EQ(dialogs.texts(), QStringList{kOverwrite});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "antigo");
    // Closed before the second export, which has to replace this same file.
    f.close();

    dialogs.asked.clear();
    dialogs.answers = {true};
    w.exportar_pdf(&report, file);
    EXPECT_EQ(dialogs.texts(), (QStringList{kOverwrite, kExported}));
    EXPECT_TRUE(rt::pdfText(file).contains("Lote 3"));
    // The export sets the device and turns the print dialog off on the caller's report itself, and
    // these settings are still there after it returns.
    EXPECT_EQ(report.DeviceType, Device::PdfFile);
    EXPECT_FALSE(report.ShowPrintDialog);

    // A failure is an error, never a success message.
    dialogs.asked.clear();
    // The folder is missing, so there is no file to ask about and the writing fails. The exception
    // reaches the caller directly and no dialog is shown.
    EXPECT_THROW(w.exportar_pdf(&report, path("nao/existe.pdf")), korva::db::Error);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(PrintForm, SpreadsheetExportOffersToOpenTheFile) {
    QStringList opened;
    bool opens = true;
    // The hook is static and captures locals of this test by reference, so it has to be cleared
    // before the test ends.
    TF_Print_Form5::OpenFileHook = [&](const QString& p) {
        opened << p;
        return opens;
    };
    const QString file = path("lotes.xlsx");
    dialogs.answers = {true, true, false};
    w.exportar_excel2(&t, file);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(opened, QStringList{file});
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "Exportação concluída! \r\nDeseja visualizar a planilha?");
    EXPECT_EQ(dialogs.asked[0].caption, ".:: Processo Concluído ::.");

    // The second export adds two dialogs, the offer to open and then the warning, taking the count
    // from 1 to 3. No overwrite question appears although the file exists by now.
    opens = false;  // no program for the file
    w.exportar_excel2(&t, file);
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(dialogs.asked[2].text,
              "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum "
              "destes softwares estão instalado!");
    EXPECT_EQ(dialogs.asked[2].caption, ".:: Advertência ::.");
    EXPECT_EQ(dialogs.asked[2].kind, MessageKind::Warning);

    w.exportar_excel2(&t, file);  // answered No: nothing opened
    // Two entries, not one: the hook records the path before it returns false, so the failed
    // attempt counts too.
    EXPECT_EQ(opened.size(), 2);
    TF_Print_Form5::OpenFileHook = nullptr;

    dialogs.asked.clear();
    // Unlike the PDF export, a failed write here ends in a message and does not throw.
    w.exportar_excel2(&t, path("sem/pasta.xlsx"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Erro ao Gerar Arquivo! Por favor verifique se esta "
                                           "instalado o programa: Office ou OpenOffice."});
}

TEST_F(PrintForm, TextTypedSpreadsheetAsksBeforeOverwriting) {
    const QString file = path("texto.xlsx");
    w.exportar_excel(&t, file, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{kExported});
    // The file time serves as the sign that nothing was written after a No. It is read through a
    // new QFileInfo each time because that class caches what it has read.
    const QDateTime written = QFileInfo(file).lastModified();
    dialogs.asked.clear();
    dialogs.answers = {false};
    w.exportar_excel(&t, file, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{kOverwrite});
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}

TEST_F(PrintForm, ExportDialogChecksThePathAndWritesTheChosenFormat) {
    TF_Print_Form5::OpenFileHook = [](const QString&) { return true; };
    // The checks on the dialog sit inside the hook, so without this flag the test would pass even
    // if the hook were never called.
    bool ran = false;
    // Runs while exportar_relatorio is still in progress, with the dialog open. Both global form
    // pointers are set at this point and must be null once the call has returned.
    TF_RelatorioExportar::TestHook = [&](TF_RelatorioExportar& d) {
        ran = true;
        EXPECT_EQ(F_RelatorioExportar, &d);
        EXPECT_NE(F_Print_Form5, nullptr);
        EXPECT_EQ(d.windowTitle(), "Exportar");
        EXPECT_EQ(d.ClassName(), "TF_RelatorioExportar");
        EXPECT_EQ(d.cxComboFormaExportar()->currentText(), "Excel");
        // The consultation window's strip: its find button saves, detail and print are hidden.
        EXPECT_TRUE(d.InheritsFrom(u"TF_Consult_Form5"));
        EXPECT_EQ(d.B_Localiza->text(), "&Salvar");
        EXPECT_EQ(d.B_Localiza->toolTip(), "Salvar");
        EXPECT_EQ(d.B_Sair->text(), "&Sair");
        EXPECT_TRUE(d.b_detalhe->isHidden());
        EXPECT_TRUE(d.b_imprime->isHidden());
        EXPECT_EQ(d.Q_Registro, &t);
        EXPECT_EQ(d.ppRelatorio, &report);
        EXPECT_EQ(d.NumeroTotalColunas, 3);

        // The path is still empty, so the click only gives the message and puts the focus in the
        // path field for the user to fill in.
        d.B_Localiza->click();
        EXPECT_EQ(dialogs.texts(), QStringList{"Não foi informado o caminho para salvar o "
                                               "arquivo. Por favor, verifique!"});
        EXPECT_EQ(d.focusWidget(), static_cast<QWidget*>(d.caminho()));

        // The save dialog proposes .xlsx; PDF follows it.
        dialogs.saveNames = {path("relatorio.xlsx")};
        d.b_arquivo()->click();
        EXPECT_EQ(d.caminho()->text(), path("relatorio.xlsx"));
        // Changing the format leaves the typed name alone. The PDF export appends its extension to
        // the whole name, so relatorio.xlsx becomes relatorio.xlsx.pdf, and neither relatorio.pdf
        // nor relatorio.xlsx may appear.
        d.cxComboFormaExportar()->setCurrentText("PDF");
        dialogs.asked.clear();
        d.B_Localiza->click();
        EXPECT_TRUE(QFileInfo::exists(path("relatorio.xlsx.pdf")));
        EXPECT_FALSE(QFileInfo::exists(path("relatorio.pdf")));
        EXPECT_FALSE(QFileInfo::exists(path("relatorio.xlsx")));
        EXPECT_EQ(dialogs.texts(), QStringList{kExported});
        EXPECT_TRUE(d.isVisible());  // the dialog stays open

        d.cxComboFormaExportar()->setCurrentText("Excel");
        // The workbook must be on disk even though the scripted answer is No.
        dialogs.answers = {false};
        d.B_Localiza->click();
        EXPECT_TRUE(QFileInfo::exists(path("relatorio.xlsx")));

        // Esc closes it from its fields, as "&Sair".
        d.activateWindow();
        d.caminho()->setFocus();
        QTest::keyClick(d.caminho(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    };
    w.exportar_relatorio(&t, &report, 3);
    TF_RelatorioExportar::TestHook = nullptr;
    TF_Print_Form5::OpenFileHook = nullptr;
    EXPECT_TRUE(ran);
    EXPECT_EQ(F_RelatorioExportar, nullptr);
    EXPECT_EQ(F_Print_Form5, nullptr);
}

TEST(ExportDialog, PdfFileNames) {
    struct Case {
        const char* typed;
        const char* pdf;
    } cases[] = {
        {"/tmp/acerto.xlsx", "/tmp/acerto.xlsx.pdf"}, {"/tmp/acerto.XLS", "/tmp/acerto.XLS.pdf"},
        {"/tmp/acerto.pdf", "/tmp/acerto.pdf"},       {"/tmp/acerto.PDF", "/tmp/acerto.PDF"},
        {"/tmp/acerto", "/tmp/acerto.pdf"},           {" /tmp/a b.xlsx ", "/tmp/a b.xlsx.pdf"},
    };
    // Blanks at both ends are dropped while those inside the name stay. A name ending in .pdf in
    // either case is kept, and other names get .pdf added after whatever extension they have, so
    // acerto.XLS gives acerto.XLS.pdf.
    for (const Case& c : cases) EXPECT_EQ(TF_RelatorioExportar::pdfFileName(c.typed), c.pdf);
}

TEST_F(PrintForm, PreviewRunsTheReportInThePreviewWindowAndReleasesIt) {
    TF_Preview* seen = nullptr;
    int pages = 0;
    // The preview window exists only during the call, so the page count is taken here and checked
    // afterwards. The pointer in seen is only compared with null later, since the window is gone
    // by then.
    TF_Preview::TestHook = [&](TF_Preview& p) {
        seen = F_Preview;
        pages = p.ppViewer1()->pageCount();
        EXPECT_EQ(&p, F_Preview);
    };
    w.Preview(w.B_Visualiza(), report);
    TF_Preview::TestHook = nullptr;
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(F_Preview, nullptr);

    // An exception raised while the band prints must pass through Preview to its caller, and the
    // global pointer must be cleared on that path as well.
    report.band(BandType::Detail)->BeforePrint = [](Band&, bool&) {
        throw korva::db::Error("consulta falhou");
    };
    EXPECT_THROW(w.Preview(w.B_Visualiza(), report), korva::db::Error);
    EXPECT_EQ(F_Preview, nullptr);
}

TEST_F(PrintForm, ButtonsCaptionsAndHints) {
    EXPECT_EQ(w.windowTitle(), "Relatorio");
    // The object is a Window, but the class name reported is that of the base form, as the derived
    // struct declares none of its own.
    EXPECT_EQ(w.ClassName(), "TF_Print_Form5");
    EXPECT_EQ(w.B_Visualiza()->text(), "&Visualiza");
    EXPECT_EQ(w.B_Visualiza()->toolTip(), "Exibir o relatório em vídeo");
    EXPECT_EQ(w.B_Imprime()->toolTip(), "Imprimir o relatório");
    EXPECT_EQ(w.B_Sair()->toolTip(), "Fechar a janela");
    // isHidden reports an explicit hide, so it works here although the window was never shown.
    // isVisible would be false for every button.
    EXPECT_TRUE(w.B_Exportar()->isHidden());
    EXPECT_TRUE(w.B_Envia()->isHidden());
    EXPECT_EQ(w.B_Envia()->toolTip(), "Enviar E-mail");
}

TEST(KitService, WithoutAScriptTheMessagesGoThroughTheKitsDialogService) {
    namespace kui = korva::ui;
    // The service keeps its answers and texts between calls, so they are reset at the start and
    // again at the end to keep other tests apart.
    kui::Dialogs::reset();
    std::unique_ptr<TF_Print_Form5> w(kui::Form::make<TF_Print_Form5>());
    QTemporaryDir dir;
    const QString file = dir.filePath("existe.pdf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    Report report;
    kui::Dialogs::queueAnswer(kui::mrNo);
    w->exportar_pdf(&report, file);
    EXPECT_EQ(kui::Dialogs::texts(), QStringList{kOverwrite});
    kui::Dialogs::queueAnswer(kui::mrYes);
    w->exportar_pdf(&report, file);
    // Nothing is reset between the two exports, so the list still begins with the question that
    // was answered No, followed by the second question and the success message.
    EXPECT_EQ(kui::Dialogs::texts(), (QStringList{kOverwrite, kOverwrite, kExported}));
    ASSERT_NE(kui::Dialogs::last(), nullptr);
    EXPECT_EQ(kui::Dialogs::last()->kind, kui::mtInformation);
    kui::Dialogs::reset();
}
