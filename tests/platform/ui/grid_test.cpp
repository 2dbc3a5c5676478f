/*
 * Drives a data grid and its banded variant through real mouse and key events on a shown window,
 * and compares the view, the model and the dataset behind them. Rows come from a memory table
 * filled by a formula, so an expected value can be worked out from its row number. A data source
 * joins that table to the grid: a click or key in the view moves or edits the dataset, and a
 * dataset change comes back as a new current row or row count. Records count from 1 and grid rows
 * from 0, hence the many offsets of one.
 */
#include "kit_test_util.h"

#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

using namespace korva::ui;
using namespace korva::ui::test;
using korva::db::DatasetState;
using korva::db::FieldType;

namespace {

// Lots of a slaughter: sequence, species, weight, situation, EU flag.
void fillLots(korva::db::MemTable& t, int rows) {
    // The field order set here is relied on twice: the loop below fills by position, and a grid
    // without designed columns shows its columns in this order.
    for (auto [n, type] : std::initializer_list<std::pair<const char*, FieldType>>{
             {"SEQUENCIA", FieldType::Integer},
             {"ESPECIE", FieldType::Text},
             {"PESO", FieldType::Numeric},
             {"SITUACAO", FieldType::Text},
             {"HABILITADO_UE", FieldType::Text}})
        t.AddField(n, type);
    t.Open();
    // Record i has species Boi when i is odd and Vaca when even, weight i * 10.5, and situation C
    // at each third record. Record 6, for example, is Vaca, 63.00, C, with EU flag 0. Tests
    // hard-code results of these formulas, so a change here breaks expectations far below.
    for (int i = 1; i <= rows; ++i) {
        t.Append();
        t.Fields(0).SetAsInteger(i);
        t.Fields(1).SetAsString(i % 2 ? "Boi" : "Vaca");
        t.Fields(2).SetAsString(QString::number(i * 10.5, 'f', 2));
        t.Fields(3).SetAsString(i % 3 == 0 ? "C" : "A");
        t.Fields(4).SetAsString(i % 2 ? "1" : "0");
        t.Post();
    }
    // Appending leaves the table on its last record; tests that never move it expect to start on
    // record 1.
    t.First();
}

// The window most tests use: an edit above a grid, both fed from a table the form itself owns.
// Rows are filled before the source is attached, so the grid first sees a finished table. Tests
// may still add columns after construction and before create().
class TF_Lotes : public Form {
  public:
    explicit TF_Lotes(int rows = 20) {
        setClassName("TF_Lotes");
        fillLots(Q_Lote, rows);
        DS_Lote.SetDataSet(&Q_Lote);
        auto* lay = new QVBoxLayout(this);
        Edit1 = new Edit(this);
        Edit1->setObjectName("Edit1");
        lay->addWidget(Edit1);
        DBGrid1 = new DBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(&DS_Lote);
        lay->addWidget(DBGrid1);
        resize(600, 400);
        KeyPreview = true;
        keyRules().enterMovesFocus = true;
        // With enterMovesFocus on, Enter would otherwise be a key for leaving the control; this
        // entry makes it step through the columns while a plain grid has the focus.
        keyRules().enterByRole[EnterRole::PlainGrid] = EnterAction::NextColumn;
    }
    // Table and source are members, the grid is a child widget. C++ destroys members before the
    // base class frees the children, so on a plain delete of the form the grid outlives its data
    // for a moment.
    korva::db::MemTable Q_Lote;
    korva::db::DataSource DS_Lote;
    Edit* Edit1;
    DBGrid* DBGrid1;
};

class GridTest : public UiTest {};

// The point is in viewport coordinates, because visualRect answers in them. It suits mouse events
// sent to the viewport and pixels of a viewport grab, but not the table widget itself, whose
// origin lies outside the headers.
QPoint cellCenter(GridCore* g, int row, int col) {
    QTableView* t = g->table();
    return t->visualRect(t->model()->index(row, col)).center();
}

void clickCell(GridCore* g, int row, int col) {
    QTest::mouseClick(g->table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cellCenter(g, row, col));
}

TEST_F(GridTest, AutomaticColumnsComeFromTheFields) {
    TF_Lotes f;
    f.create();
    DBGrid* g = f.DBGrid1;
    // No column was added, so the grid made one for each of the five fields.
    ASSERT_EQ(g->ColumnCount(), 5);
    EXPECT_EQ(g->Columns(2)->FieldName(), "PESO");
    EXPECT_EQ(g->Columns(0)->ClassName(), "TColumn");
    EXPECT_EQ(g->model()->rowCount(), 20);
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), "ESPECIE");
    // Designed columns replace them.
    g->AddColumn("SEQUENCIA", "Lote", 40);
    GridColumn* peso = g->AddColumn("PESO", "Peso Bruto", 90);
    peso->SetDisplayFormat("##,###,##0.00");
    ASSERT_EQ(g->ColumnCount(), 2);
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), "Peso Bruto");
    // 99 % 20 is 19, the last row: record 20 weighs 20 * 10.5 = 210, which the display format
    // shows with two decimals and a decimal comma.
    EXPECT_EQ(g->model()->data(g->model()->index(99 % 20, 1)).toString(), "210,00");
    EXPECT_EQ(g->table()->columnWidth(0), 40);
    EXPECT_EQ(
        g->model()->data(g->model()->index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
        int(Qt::AlignRight));
    peso->SetVisible(false);
    EXPECT_TRUE(g->table()->isColumnHidden(1));
    // Qt gives a hidden section the size 0, so the column has to remember its own width for when
    // it is shown again.
    EXPECT_EQ(peso->Width(), 90);
}

// The view's current row follows the dataset, and the dataset follows the view.
TEST_F(GridTest, CurrentRowFollowsTheDatasetBothWays) {
    TF_Lotes f(200);
    f.create();
    showActive(&f);
    DBGrid* g = f.DBGrid1;
    f.Q_Lote.SetRecNo(150);
    EXPECT_EQ(g->FocusedRow(), 149);
    // rowAt takes a pixel height, not a row number: this is the row at the top of the view as it
    // stands after the jump to record 150.
    clickCell(g, g->table()->rowAt(5), 1);
    // Asked again because the click may scroll the view; the checks below compare with the row
    // found there afterwards.
    int shown = g->table()->rowAt(5);
    EXPECT_EQ(f.Q_Lote.RecNo(), shown + 1);
    EXPECT_EQ(g->FocusedRow(), shown);
    key(Qt::Key_Down);
    EXPECT_EQ(f.Q_Lote.RecNo(), shown + 2);
    // A record being inserted already counts as a row: 201 before any post, and 200 again once
    // Cancel drops it. The focused row is compared with CurrentRow() because the new record's
    // place is the dataset's choice.
    f.Q_Lote.Insert();
    EXPECT_EQ(g->FocusedRow(), f.Q_Lote.CurrentRow());
    EXPECT_EQ(g->model()->rowCount(), 201);
    f.Q_Lote.Cancel();
    EXPECT_EQ(g->model()->rowCount(), 200);
    EXPECT_EQ(g->FocusedRow(), f.Q_Lote.CurrentRow());
    f.Q_Lote.Last();
    f.Q_Lote.Delete();
    EXPECT_EQ(g->model()->rowCount(), 199);
    // Deleting the last of 200 records leaves 199, and the focus falls back to the new last row,
    // index 198.
    EXPECT_EQ(g->FocusedRow(), 198);
}

TEST_F(GridTest, ARefusedPostKeepsTheViewOnTheEditedRow) {
    TF_Lotes f;
    f.create();
    showActive(&f);
    DBGrid* g = f.DBGrid1;
    // Leaving an edited record posts it first. The abort raised here refuses that post, so the
    // move asked for by the click below cannot take place.
    f.Q_Lote.BeforePost.add([](korva::db::Dataset&) { korva::db::abortSilently(); });
    f.Q_Lote.SetRecNo(3);
    f.Q_Lote.Edit();
    f.Q_Lote.FieldByName("ESPECIE").SetAsString("Touro");
    clickCell(g, 7, 1);
    EXPECT_EQ(f.Q_Lote.RecNo(), 3);
    EXPECT_EQ(f.Q_Lote.State(), DatasetState::Edit);
    // Record 3 is row 2. Qt's view would move its current cell on the click by itself, so the grid
    // has to bring it back, or view and dataset would point at different rows.
    EXPECT_EQ(g->FocusedRow(), 2);
    EXPECT_EQ(f.Q_Lote.FieldByName("ESPECIE").AsString(), "Touro");
}

TEST_F(GridTest, EditingACellWritesTheFieldThroughValidation) {
    TF_Lotes f;
    GridColumn* esp = f.DBGrid1->AddColumn("ESPECIE", "Espécie");
    GridColumn* peso = f.DBGrid1->AddColumn("PESO", "Peso");
    // The text comes by reference: the handler may rewrite it before it reaches the field, or
    // abort to refuse it. A refusal makes setCellText return false and leaves the field's old
    // value.
    esp->OnValidate = [](GridColumn&, QString& v) {
        if (v.trimmed().isEmpty()) {
            MessageDlg("Informe a espécie!", mtWarning, mbOK);
            korva::db::abortSilently();
        }
        v = v.toUpper();
    };
    f.create();
    DatasetModel* m = f.DBGrid1->model();
    // Writing to a row that is not current first moves the dataset there: row 4 becomes record 5,
    // and the text arrives in capitals from the validator.
    EXPECT_TRUE(m->setCellText(4, 0, "novilha"));
    EXPECT_EQ(f.Q_Lote.RecNo(), 5);
    EXPECT_EQ(f.Q_Lote.FieldByName("ESPECIE").AsString(), "NOVILHA");
    EXPECT_FALSE(m->setCellText(4, 0, " "));
    EXPECT_EQ(f.Q_Lote.FieldByName("ESPECIE").AsString(), "NOVILHA");
    EXPECT_EQ(Dialogs::texts(), QStringList({"Informe a espécie!"}));
    // Typed numbers are read with a point between thousands and a comma before the decimals, so
    // this gives 1000.25.
    EXPECT_TRUE(m->setCellText(4, 1, "1.000,25"));
    EXPECT_DOUBLE_EQ(f.Q_Lote.FieldByName("PESO").AsFloat(), 1000.25);
    peso->SetReadOnly(true);
    EXPECT_FALSE(m->setCellText(4, 1, "5"));
    EXPECT_FALSE(m->flags(m->index(4, 1)) & Qt::ItemIsEditable);
    // The column ESPECIE is not read-only itself; the grid's own setting is enough to take the
    // editable flag away.
    f.DBGrid1->SetReadOnly(true);
    EXPECT_FALSE(m->flags(m->index(4, 0)) & Qt::ItemIsEditable);
}

TEST_F(GridTest, EditedThroughTheViewEditor) {
    TF_Lotes f;
    f.DBGrid1->AddColumn("ESPECIE", "Espécie");
    f.create();
    showActive(&f);
    clickCell(f.DBGrid1, 1, 0);
    EXPECT_EQ(f.Q_Lote.RecNo(), 2);
    key(Qt::Key_F2);
    QWidget* ed = focused();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(ed));
    // With everything selected the typed text replaces the old value instead of being added to it.
    static_cast<QLineEdit*>(ed)->selectAll();
    type("Bezerro");
    key(Qt::Key_Return);
    QApplication::processEvents();  // the view commits its editor from the event loop
    EXPECT_EQ(f.Q_Lote.FieldByName("ESPECIE").AsString(), "Bezerro");
    // Return hands the text to the field but does not post the record, so the dataset stays in
    // Edit and the change can still be cancelled.
    EXPECT_EQ(f.Q_Lote.State(), DatasetState::Edit);
}

// The Qt warnings printed while `passos` runs.
QStringList avisosDoQt(const std::function<void()>& passos) {
    // Qt's message handler is a plain function pointer, and a lambda converts to one only if it
    // captures nothing. A static pointer is how the handler reaches this call's list.
    static QStringList* avisos = nullptr;
    QStringList estes;
    avisos = &estes;
    // While installed, this handler takes the place of the former one and passes nothing on:
    // warnings land in the list and debug output is dropped.
    const QtMessageHandler antes =
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& m) {
            // The offscreen platform's own notes on what it cannot do are not the kit's.
            if (tipo != QtDebugMsg && avisos && !m.startsWith(u"This plugin does not support"))
                *avisos << m;
        });
    passos();
    qInstallMessageHandler(antes);
    // The list is a local of this call, so the static pointer must not keep its address after the
    // return.
    avisos = nullptr;
    return estes;
}

// A window closed and freed after a cell was edited, whether the editor was still open or had
// handed its text over, goes without a word from Qt; so does a grid freed before the data it
// shows, with its editor open.
TEST_F(GridTest, AWindowFreedAfterAGridEditGoesQuietly) {
    // Case 0 frees the window with the editor open, case 1 after Return has committed the text,
    // and case 2 frees the grid first, editor open, while the window and its table live on.
    for (int caso : {0, 1, 2}) {
        const bool aberto = caso != 1, soGrade = caso == 2;
        SCOPED_TRACE(caso);
        const QStringList avisos = avisosDoQt([&] {
            auto* f = new TF_Lotes;
            f->DBGrid1->AddColumn("ESPECIE", "Espécie");
            f->create();
            showActive(f);
            clickCell(f->DBGrid1, 1, 0);
            key(Qt::Key_F2);
            auto* ed = qobject_cast<QLineEdit*>(focused());
            ASSERT_TRUE(ed);
            ed->selectAll();
            type("Bezerro");
            if (!aberto) {
                key(Qt::Key_Return);
                QApplication::processEvents();
            }
            if (soGrade) {
                delete f->DBGrid1;
                QApplication::processEvents();
                // Record 2 is even, so its species was Vaca; seeing it again shows that the typed
                // Bezerro was dropped with the editor.
                EXPECT_EQ(f->Q_Lote.FieldByName("ESPECIE").AsString(), "Vaca")
                    << "the open editor's text is not handed over";
            }
            f->close();
            delete f;
            // Events left over from closing and freeing run here, while the message handler is
            // still in place, so their warnings are caught as well.
            QApplication::processEvents();
        });
        EXPECT_EQ(avisos, QStringList());
    }
}

// Enter in a plain grid moves its selected column one to the right, from the last back to
// the first.
TEST_F(GridTest, EnterMovesTheSelectedColumnAndWraps) {
    TF_Lotes f;
    f.create();
    showActive(&f);
    DBGrid* g = f.DBGrid1;
    g->Columns(3)->SetVisible(false);
    f.SetActiveControl(g);
    // Starting at column 1 with column 3 hidden, four presses give 2, 4, 0 and 1: one skip and one
    // wrap.
    g->SetSelectedIndex(1);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Return);
        seen.push_back(g->SelectedIndex());
    }
    EXPECT_EQ(seen, std::vector<int>({2, 4, 0, 1}));  // the hidden column is skipped
    // Enter must stay inside the grid; the form's rule to move the focus would have left another
    // control active.
    EXPECT_EQ(f.ActiveControl(), g);
}

TEST_F(GridTest, FooterSummariesFollowTheRows) {
    TF_Lotes f(4);  // weights 10,5 21 31,5 42
    // Declared after the form, so it is destroyed first and takes itself out of the form's
    // children; the form then does not delete an object on the stack.
    CxGrid grid(&f);
    grid.View()->SetDataSource(&f.DS_Lote);
    GridColumn* seq =
        grid.View()->CreateColumn("cxGrid1DBTableView1SEQUENCIA", "SEQUENCIA", "Empresa");
    GridColumn* peso = grid.View()->CreateColumn("cxGrid1DBTableView1PESO", "PESO", "Peso Bruto");
    // Two columns may show the same field: this one has its own name and summary but averages the
    // weights the other adds up, 105 / 4 = 26.25.
    GridColumn* media = grid.View()->CreateColumn("cxGrid1DBTableView1MEDIA", "PESO", "Média");
    seq->SetFooterSummary(SummaryKind::Count, "Total:,0");
    peso->SetFooterSummary(SummaryKind::Sum, "##,###,##0.00");
    media->SetFooterSummary(SummaryKind::Average, "#,##0.00");
    grid.View()->SetFooter(true);
    EXPECT_EQ(grid.FooterText(0), "Total:4");
    EXPECT_EQ(grid.FooterText(1), "105,00");
    EXPECT_EQ(grid.FooterText(2), "26,25");
    f.Q_Lote.Append();
    f.Q_Lote.FieldByName("PESO").SetAsFloat(1000);
    f.Q_Lote.Post();
    // SEQUENCIA was never set in the new record, yet the count goes from 4 to 5.
    EXPECT_EQ(grid.FooterText(0), "Total:5");
    EXPECT_EQ(grid.FooterText(1), "1.105,00");
    f.Q_Lote.First();
    f.Q_Lote.Delete();
    // Record 1 weighed 10.5, so the sum drops from 1105 to 1094.5.
    EXPECT_EQ(grid.FooterText(1), "1.094,50");
    EXPECT_EQ(seq->ClassName(), "TcxGridDBColumn");
    EXPECT_EQ(grid.View()->ClassName(), "TcxGridDBTableView");
    EXPECT_EQ(f.FindComponent("cxGrid1DBTableView1PESO"), peso);
}

TEST_F(GridTest, CheckBoxColumnStoresOneAndZero) {
    TF_Lotes f;
    GridColumn* ue = f.DBGrid1->AddColumn("HABILITADO_UE", "UE");
    // The cell is checked for the stored text 1 and unchecked for 0. Rows 0 and 1 are records 1
    // and 2, which start with one of each.
    ue->SetEditor(ColumnEditor::CheckBox);
    f.create();
    showActive(&f);
    DatasetModel* m = f.DBGrid1->model();
    EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    clickCell(f.DBGrid1, 1, 0);  // makes row 2 current and toggles it
    EXPECT_EQ(f.Q_Lote.RecNo(), 2);
    EXPECT_EQ(f.Q_Lote.FieldByName("HABILITADO_UE").AsString(), "1");
    clickCell(f.DBGrid1, 1, 0);
    EXPECT_EQ(f.Q_Lote.FieldByName("HABILITADO_UE").AsString(), "0");
    key(Qt::Key_Space);
    EXPECT_EQ(f.Q_Lote.FieldByName("HABILITADO_UE").AsString(), "1");
}

TEST_F(GridTest, DrawHandlerReadsTheDrawnRowAndColoursIt) {
    TF_Lotes f;
    f.DBGrid1->AddColumn("SEQUENCIA", "Lote");
    f.DBGrid1->AddColumn("SITUACAO", "Situação");
    std::vector<std::pair<int, QString>> seen;
    // While a cell is painted the dataset's fields answer for the row being drawn, not for the
    // current record, so the handler can read them without moving the dataset.
    f.DBGrid1->OnDrawColumnCell = [&](CellDrawInfo& info) {
        QString sit = f.Q_Lote.FieldByName("SITUACAO").AsString();
        seen.emplace_back(info.row, sit);
        if (sit == "C") info.background = QColor(255, 0, 0);
    };
    f.create();
    showActive(&f);
    QImage img = f.DBGrid1->table()->viewport()->grab().toImage();
    ASSERT_FALSE(seen.empty());
    // Row index r is record r + 1, so the records divisible by 3 are the rows with r % 3 == 2.
    for (auto& [row, sit] : seen) EXPECT_EQ(sit, row % 3 == 2 ? "C" : "A") << row;
    // Row 3 (index 2) is cancelled: red; row 2 (index 1) is not.
    QPoint red = cellCenter(f.DBGrid1, 2, 0) + QPoint(-15, 0);
    // Both samples lie 15 pixels left of the centre: a pixel belonging to a character would show
    // the text's colour, not the background.
    QPoint plain = cellCenter(f.DBGrid1, 1, 0) + QPoint(-15, 0);
    EXPECT_EQ(img.pixelColor(red), QColor(255, 0, 0));
    EXPECT_NE(img.pixelColor(plain), QColor(255, 0, 0));
}

TEST_F(GridTest, TitleClickRunsTheHandlerAndShowsTheSortIndicator) {
    TF_Lotes f;
    f.create();
    showActive(&f);
    DBGrid* g = f.DBGrid1;
    QString clicked;
    g->OnTitleClick = [&](GridColumn& c) {
        clicked = c.FieldName();
        // The grid only reports the click; the sorted mark and the arrow come from this call in
        // the handler.
        g->SetSortIndicator(&c, Qt::DescendingOrder);
    };
    QHeaderView* h = g->table()->horizontalHeader();
    // Clicks 5 pixels inside the left edge of section 2, the weight column, halfway down the
    // header.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
    EXPECT_EQ(clicked, "PESO");
    EXPECT_TRUE(g->Columns(2)->Sorted());
    EXPECT_EQ(h->sortIndicatorSection(), 2);
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(g->Columns(0)->Sorted());
}

// The double click also opens the cell's editor: the window freed with it open, its data going
// before its grid, goes without a word from Qt.
TEST_F(GridTest, DoubleClickRunsTheHandler) {
    const QStringList avisos = avisosDoQt([] {
        // The form is a local of the lambda, so it is destroyed before the recording ends and its
        // warnings are part of the result.
        TF_Lotes f;
        f.create();
        showActive(&f);
        int n = 0;
        int recAtClick = 0;
        f.DBGrid1->OnDblClick = [&] {
            ++n;
            recAtClick = f.Q_Lote.RecNo();
        };
        clickCell(f.DBGrid1, 4, 0);  // a double click follows a click
        QTest::mouseDClick(f.DBGrid1->table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           cellCenter(f.DBGrid1, 4, 0));
        EXPECT_EQ(n, 1);
        // Row 4 is record 5: the dataset had already moved when the handler ran, so a handler can
        // act on the current record.
        EXPECT_EQ(recAtClick, 5);
        EXPECT_TRUE(qobject_cast<QLineEdit*>(focused())) << "the cell's editor is open";
    });
    EXPECT_EQ(avisos.join(u'\n').toStdString(), "");
}

TEST_F(GridTest, BandsCaptionColumnGroupsAndScaleTheirWidth) {
    TF_Lotes f;
    CxGrid grid(&f, true);
    grid.View()->SetDataSource(&f.DS_Lote);
    int pesagem = grid.View()->AddBand("Pesagem");
    int nota = grid.View()->AddBand("Nota Fiscal de Entrada");
    GridColumn* a = grid.View()->CreateColumn("colEsp", "ESPECIE", "Espécie", 100);
    GridColumn* b = grid.View()->CreateColumn("colQtde", "SEQUENCIA", "Qtde", 50);
    GridColumn* c = grid.View()->CreateColumn("colPeso", "PESO", "Peso Bruto", 100);
    a->SetBandIndex(pesagem);
    c->SetBandIndex(pesagem);
    b->SetBandIndex(nota);
    // Columns of a band stand together.
    EXPECT_EQ(grid.Columns(0), a);
    EXPECT_EQ(grid.Columns(1), c);
    EXPECT_EQ(grid.Columns(2), b);
    EXPECT_EQ(grid.View()->BandWidth(pesagem), 200);
    // The band's width is shared among its columns in proportion: two columns of 100 stretched to
    // 397 would get 198.5 each, so the first rounds up to 199 and 198 remain for the second.
    grid.View()->SetBandWidth(pesagem, 397);
    EXPECT_EQ(grid.View()->BandWidth(pesagem), 397);
    EXPECT_EQ(a->Width(), 199);
    EXPECT_EQ(grid.View()->BandWidth(nota), 50);
    EXPECT_EQ(grid.Bands(1).caption, "Nota Fiscal de Entrada");
    EXPECT_EQ(a->ClassName(), "TcxGridDBBandedColumn");
    EXPECT_TRUE(grid.View()->InheritsFrom(u"TcxGridDBBandedTableView"));
}

// A column is never narrower than its title, in whatever language the title comes: it widens
// for a longer title and comes back to its own width for a shorter one. A column the user
// narrows ends its title in "…", the whole title its tip.
TEST_F(GridTest, AColumnIsAsWideAsItsTitle) {
    TF_Lotes f;
    DBGrid& g = *f.DBGrid1;
    GridColumn* c = g.AddColumn("HABILITADO_UE", "UE", 40);
    g.AddColumn("PESO", "Peso", 80);
    f.show();
    QHeaderView* h = g.table()->horizontalHeader();
    const int margem = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const QString longo = QString::fromUtf8("Habilitado União Européia");
    EXPECT_EQ(c->Width(), 40) << "a title that fits keeps the column's width";
    c->SetCaption(longo);
    // The least width is the title's text plus the style's margin on both sides, measured in the
    // header's own font.
    EXPECT_GE(h->sectionSize(0), h->fontMetrics().horizontalAdvance(longo) + 2 * margem);
    EXPECT_EQ(h->sectionSize(1), 80);
    c->SetCaption("UE");
    EXPECT_EQ(h->sectionSize(0), 40) << "back to its own width";
    c->SetCaption(longo);
    // Qt reports this resize as it does a drag, and the grid must accept it even below the title's
    // width; otherwise the user could not narrow the column.
    h->resizeSection(0, 30);  // the user's drag
    EXPECT_EQ(h->sectionSize(0), 30);
    EXPECT_EQ(h->textElideMode(), Qt::ElideRight);
    EXPECT_EQ(g.table()->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), longo);
}

TEST_F(GridTest, LookupColumnShowsTheListText) {
    TF_Lotes f;
    korva::db::MemTable especies;
    openTable(especies, {{"CODIGO", FieldType::Text}, {"DESCRICAO", FieldType::Text}},
              {{"Boi", "Boi gordo"}, {"Vaca", "Vaca de descarte"}});
    korva::db::DataSource dsEsp(&especies);
    GridColumn* c = f.DBGrid1->AddColumn("ESPECIE", "Espécie");
    // The cell keeps the code and shows the description found for it in the second table. Writing
    // takes a code as well, so storing Vaca changes the shown text to Vaca de descarte.
    c->SetLookup(&dsEsp, "CODIGO", "DESCRICAO");
    f.create();
    DatasetModel* m = f.DBGrid1->model();
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "Boi gordo");
    EXPECT_EQ(m->data(m->index(1, 0)).toString(), "Vaca de descarte");
    EXPECT_TRUE(m->setCellValue(0, 0, QString("Vaca")));
    EXPECT_EQ(f.Q_Lote.FieldByName("ESPECIE").AsString(), "Vaca");
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "Vaca de descarte");
}

TEST_F(GridTest, GridKeysInsertAndDeleteWithTheQuestion) {
    TF_Lotes f(3);
    f.create();
    showActive(&f);
    f.SetActiveControl(f.DBGrid1);
    key(Qt::Key_Insert);
    EXPECT_EQ(f.Q_Lote.State(), DatasetState::Insert);
    key(Qt::Key_Escape);
    EXPECT_EQ(f.Q_Lote.State(), DatasetState::Browse);
    EXPECT_EQ(f.Q_Lote.RecordCount(), 3);
    // Answers are used up one per dialog: this one refuses the first deletion, and the second
    // question finds the queue empty.
    Dialogs::queueAnswer(mrCancel);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f.Q_Lote.RecordCount(), 3);
    key(Qt::Key_Delete, Qt::ControlModifier);  // no answer queued: OK
    EXPECT_EQ(f.Q_Lote.RecordCount(), 2);
    EXPECT_EQ(Dialogs::log().size(), 2);
    // A window that binds the key gets it first.
    int novo = 0;
    // The same key inserted a record above. Now the window's binding consumes it, so the counter
    // rises and the dataset stays in Browse.
    f.bindKey(QKeyCombination(Qt::Key_Insert), [&] { ++novo; });
    key(Qt::Key_Insert);
    EXPECT_EQ(novo, 1);
    EXPECT_EQ(f.Q_Lote.State(), DatasetState::Browse);
}

// 100,000 rows: the model counts them without copying and the view reads only what it shows.
TEST_F(GridTest, AHundredThousandRowsOpenWithoutReadingThem) {
    korva::db::MemTable t;
    fillLots(t, 100000);
    int reads = 0;
    // Only this field counts its reads, so the counter measures one cell per row painted.
    t.FieldByName("ESPECIE").OnGetText = [&](const korva::db::Field& fld, bool) {
        ++reads;
        return fld.AsString();
    };
    korva::db::DataSource ds(&t);
    Form f;
    auto* lay = new QVBoxLayout(&f);
    auto* grid = new CxGrid(&f);
    lay->addWidget(grid);
    f.resize(500, 300);
    grid->View()->SetDataSource(&ds);
    EXPECT_EQ(grid->model()->rowCount(), 100000);
    EXPECT_EQ(reads, 0);
    showActive(&f);
    QApplication::processEvents();
    // Whole rows that fit in the viewport, plus two for rows cut off at the top and bottom edges.
    int visible = grid->table()->viewport()->height() / grid->table()->rowHeight(0) + 2;
    EXPECT_GT(reads, 0);
    EXPECT_LE(reads, visible * 3);  // a few reads per shown cell, never per row of the table
    reads = 0;
    t.SetRecNo(90000);
    QApplication::processEvents();
    EXPECT_EQ(grid->FocusedRow(), 89999);
    EXPECT_LE(reads, visible * 3);
    EXPECT_EQ(grid->model()->displayText(99999, 0), "100000");
}

}  // namespace

TEST_F(GridTest, AValueThatCannotBeReadShowsEmptyAndIsReportedOnceAfterThePaint) {
    korva::db::MemTable t;
    korva::db::DataSource ds;
    t.AddField("SEQUENCIA", FieldType::Integer);
    t.AddField("CALCULO", FieldType::Text);
    t.Open();
    for (int i = 1; i <= 6; ++i) {
        t.Append();
        t.Fields(0).SetAsInteger(i);
        t.Post();
    }
    // Fails for records 3 to 6, so one paint meets four unreadable cells, while records 1 and 2
    // still give their text.
    t.FieldByName("CALCULO").OnGetText = [&](const korva::db::Field&, bool) -> QString {
        if (t.FieldByName("SEQUENCIA").AsInteger() > 2)
            throw korva::db::Error("a página não foi lida");
        return "lido";
    };
    ds.SetDataSet(&t);
    QStringList reported;
    const auto before = setApplicationExceptionHandler(
        [&](const std::exception*, const QString& message) { reported << message; });
    {
        Form f;
        auto* lay = new QVBoxLayout(&f);
        DBGrid* g = new DBGrid(&f);
        lay->addWidget(g);
        g->SetDataSource(&ds);
        g->AddColumn("SEQUENCIA", "Sequência");
        g->AddColumn("CALCULO", "Cálculo");
        f.resize(400, 300);
        f.create();
        showActive(&f);
        g->table()->viewport()->grab();
        QAbstractItemModel* m = g->table()->model();
        EXPECT_EQ(m->data(m->index(1, 1)).toString(), "lido");
        // Row 4 is record 5. The model turns the exception into an invalid value, because an
        // exception must not travel through Qt's painting code.
        EXPECT_FALSE(m->data(m->index(4, 1)).isValid());
        EXPECT_TRUE(reported.isEmpty());  // not inside the paint
        QApplication::processEvents();
        EXPECT_EQ(reported, QStringList{"a página não foi lida"});
        g->table()->viewport()->grab();
        QApplication::processEvents();
        // The second paint meets the same four failures, but they are already known and are not
        // reported again.
        EXPECT_EQ(reported.size(), 1);
        // Read anew, a failure is reported again.
        t.DisableControls();
        t.EnableControls();
        g->table()->viewport()->grab();
        QApplication::processEvents();
        EXPECT_EQ(reported.size(), 2);
        // Detaches the grid from the source while both still exist, before the block ends and
        // frees the form.
        g->SetDataSource(nullptr);
    }
    // The handler installed above refers to a local list, so it has to be replaced before this
    // function returns.
    setApplicationExceptionHandler(before);
}
