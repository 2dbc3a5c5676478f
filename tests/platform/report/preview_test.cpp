// The preview window on the offscreen platform: page buttons, the page field and its keys,
// the zoom list, the status line and stopping a long generation.
#include "platform/report/Dialogs.h"
#include "platform/report/Report.h"
#include "platform/report/TF_Preview.h"
#include "platform/report/Viewer.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace korva::report;

namespace {

// Pages of one band each, numbered in their header.
struct Pages : ::testing::Test {
    Report report;
    TF_Preview preview;
    ScriptedDialogs dialogs;

    void SetUp() override { build(6); }

    void build(int pages) {
        auto& h = report.addBand(BandType::PageHeader);
        h.Height = 10;
        h.addSysVar(0, 0, 80, 8, SysVarKind::PageNofM);
        auto& d = report.addBand(BandType::Detail);
        d.Height = 250;  // one per page
        d.addLabel(0, 0, 50, 6, "corpo");
        report.setDataSet(nullptr);
        for (int i = 1; i < pages; ++i) d.addChild().Height = 250;
    }
    void show() {
        preview.resize(900, 600);
        preview.attach(report);
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(900, 600);
        QCoreApplication::processEvents();
    }
    Viewer& viewer() { return *preview.ppViewer1(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(preview.NumEdit1(), Qt::Key(k), mods);
    }
};

}  // namespace

TEST_F(Pages, ShowingGeneratesThePagesAndTellsTheStatus) {
    show();
    EXPECT_TRUE(preview.Executed());
    EXPECT_EQ(viewer().pageCount(), 6);
    EXPECT_EQ(viewer().AbsolutePageNo(), 1);
    EXPECT_EQ(preview.NumEdit1()->text(), "1");
    EXPECT_EQ(preview.L_Status()->text(), "Página 1 de 6");
    EXPECT_EQ(preview.MerlokComboBox1()->currentText(), "Largura da Página");
    EXPECT_EQ(viewer().zoomMode(), Viewer::ZoomMode::PageWidth);
    EXPECT_EQ(preview.windowTitle(), "Visualização");
    EXPECT_TRUE(preview.findChild<QPushButton*>("B_Cancelar")->isHidden());

    preview.findChild<QToolButton*>("B_UltimaPagina")->click();
    EXPECT_EQ(preview.NumEdit1()->text(), "6");
    EXPECT_EQ(preview.L_Status()->text(), "Página 6 de 6");
    preview.findChild<QToolButton*>("B_PaginaAnterior")->click();
    EXPECT_EQ(viewer().AbsolutePageNo(), 5);
    preview.findChild<QToolButton*>("B_PrimeiraPagina")->click();
    EXPECT_EQ(viewer().AbsolutePageNo(), 1);
    preview.findChild<QToolButton*>("B_ProximaPagina")->click();
    EXPECT_EQ(viewer().AbsolutePageNo(), 2);
}

TEST_F(Pages, PageDownAtTheBottomShowsTheTopOfTheNextPageAndPageUpTheReverse) {
    show();
    ASSERT_GT(viewer().verticalScrollBar()->maximum(), 0);  // page width: taller than the view
    viewer().GotoPage(2);
    viewer().scrollToBottom();
    key(Qt::Key_PageDown);
    EXPECT_EQ(viewer().AbsolutePageNo(), 3);
    EXPECT_TRUE(viewer().atTop());
    EXPECT_EQ(preview.NumEdit1()->text(), "3");

    key(Qt::Key_PageUp);
    EXPECT_EQ(viewer().AbsolutePageNo(), 2);
    EXPECT_TRUE(viewer().atBottom());

    // Away from the edges Page Down scrolls ten steps and stays on the page.
    viewer().scrollToTop();
    key(Qt::Key_PageDown);
    EXPECT_EQ(viewer().AbsolutePageNo(), 2);
    EXPECT_EQ(viewer().verticalPosition(), std::min(10 * viewer().verticalScrollBar()->singleStep(),
                                                    viewer().verticalScrollBar()->maximum()));
}

TEST_F(Pages, KeysOfThePageField) {
    show();
    viewer().GotoPage(3);
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int page;   // expected page
        int where;  // -1 top, 1 bottom, 0 any
    } cases[] = {
        {Qt::Key_End, Qt::NoModifier, 3, 1},
        {Qt::Key_Home, Qt::NoModifier, 3, -1},
        {Qt::Key_Down, Qt::NoModifier, 3, 0},
        {Qt::Key_End, Qt::ControlModifier, 6, 0},
        {Qt::Key_Home, Qt::ControlModifier, 1, 0},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 1, 1},  // plain End
        {Qt::Key_PageUp, Qt::NoModifier, 1, 0},
    };
    for (const Case& c : cases) {
        key(c.key, c.mods);
        EXPECT_EQ(viewer().AbsolutePageNo(), c.page) << c.key;
        if (c.where < 0) {
            EXPECT_TRUE(viewer().atTop()) << c.key;
        }
        if (c.where > 0) {
            EXPECT_TRUE(viewer().atBottom()) << c.key;
        }
    }
    viewer().scrollToTop();
    key(Qt::Key_Down);
    EXPECT_EQ(viewer().verticalPosition(), viewer().verticalScrollBar()->singleStep());
    key(Qt::Key_Up);
    EXPECT_TRUE(viewer().atTop());
}

TEST_F(Pages, TypingAPageNumberAndEnterGoesThere) {
    show();
    preview.NumEdit1()->setFocus();
    preview.NumEdit1()->clear();
    QTest::keyClicks(preview.NumEdit1(), "5");
    QTest::keyClick(preview.NumEdit1(), Qt::Key_Return);
    EXPECT_EQ(viewer().AbsolutePageNo(), 5);
    EXPECT_EQ(preview.L_Status()->text(), "Página 5 de 6");

    preview.NumEdit1()->setText("99");  // beyond the last page: the last one
    QTest::keyClick(preview.NumEdit1(), Qt::Key_Enter);
    EXPECT_EQ(viewer().AbsolutePageNo(), 6);
    EXPECT_EQ(preview.NumEdit1()->text(), "6");
}

TEST_F(Pages, ZoomListSetsTheZoomAndMovesTheFocusToThePageField) {
    show();
    struct Case {
        const char* entry;
        Viewer::ZoomMode mode;
        int percent;  // 0: depends on the window
    } cases[] = {
        {"50%", Viewer::ZoomMode::Percent, 50},
        {"10%", Viewer::ZoomMode::Percent, 10},
        {"150%", Viewer::ZoomMode::Percent, 150},
        {"Tamanho Normal", Viewer::ZoomMode::Percent, 100},
        {"Página Inteira", Viewer::ZoomMode::WholePage, 0},
        {"Largura da Página", Viewer::ZoomMode::PageWidth, 0},
    };
    const QStringList expected = {"Largura da Página",
                                  "Página Inteira",
                                  "Tamanho Normal",
                                  "10%",
                                  "25%",
                                  "50%",
                                  "75%",
                                  "100%",
                                  "150%"};
    QStringList entries;
    for (int i = 0; i < preview.MerlokComboBox1()->count(); ++i)
        entries << preview.MerlokComboBox1()->itemText(i);
    EXPECT_EQ(entries, expected);
    for (const Case& c : cases) {
        preview.MerlokComboBox1()->setFocus();
        preview.MerlokComboBox1()->setCurrentText(c.entry);
        EXPECT_EQ(viewer().zoomMode(), c.mode) << c.entry;
        if (c.percent) {
            EXPECT_EQ(viewer().zoomPercent(), c.percent) << c.entry;
        }
        EXPECT_EQ(preview.focusWidget(), preview.NumEdit1()) << c.entry;
    }
    preview.MerlokComboBox1()->setCurrentText("Página Inteira");
    EXPECT_EQ(viewer().verticalScrollBar()->maximum(), 0);  // the whole page fits
}

TEST_F(Pages, ALongGenerationShowsProgressAndCanBeStopped) {
    Report big;
    auto& d = big.addBand(BandType::Detail);
    d.Height = 250;
    for (int i = 0; i < 200; ++i) d.addChild().Height = 250;
    QStringList statuses;
    QObject::connect(preview.ppViewer1(), &Viewer::statusChanged,
                     [&](const QString& s) { statuses << s; });
    // Clicked while the pages are being made (the window works between pages).
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(preview.generating());
        auto* cancel = preview.findChild<QPushButton*>("B_Cancelar");
        EXPECT_TRUE(cancel->isVisible());
        cancel->click();
    });
    preview.attach(big);
    EXPECT_FALSE(big.complete());
    EXPECT_LT(big.pageCount(), 201);
    EXPECT_GE(big.pageCount(), 1);
    EXPECT_TRUE(statuses.contains("Gerando página 2..."));
    EXPECT_EQ(preview.L_Status()->text(),
              QString("Geração cancelada: %1 página(s)").arg(big.pageCount()));
    EXPECT_FALSE(preview.Executed());
    EXPECT_EQ(viewer().AbsolutePageNo(), 1);  // what was made can be seen

    // Entering the page field for the first time makes every page.
    preview.NumEdit1()->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(preview.NumEdit1(), &focusIn);
    EXPECT_TRUE(preview.Executed());
    EXPECT_TRUE(big.complete());
    EXPECT_EQ(viewer().pageCount(), 201);
}

TEST_F(Pages, PrintButtonGoesThroughThePrintDialog) {
    show();
    QTemporaryDir dir;
    dialogs.onPrintDialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath("impresso.pdf"));
        return true;
    };
    preview.B_Imprime()->click();
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("impresso.pdf")));

    dialogs.saveNames.push_back(dir.filePath("salvo.pdf"));
    preview.findChild<QPushButton*>("B_SalvaPDF")->click();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("salvo.pdf")));
    EXPECT_EQ(dialogs.texts(), QStringList{"Relatório exportado com sucesso"});
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Pages, ExecuteInTestModeRunsTheHookInsteadOfWaiting) {
    int seen = 0;
    TF_Preview::TestHook = [&](TF_Preview& p) { seen = p.ppViewer1()->pageCount(); };
    TF_Preview modal;
    modal.Execute(report);
    TF_Preview::TestHook = nullptr;
    EXPECT_EQ(seen, 6);
    EXPECT_TRUE(modal.isModal() || modal.windowModality() == Qt::ApplicationModal);
}
