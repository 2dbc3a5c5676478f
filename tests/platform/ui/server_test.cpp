// The kit over queries of the real server.
#include "kit_test_util.h"

#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/CxGrid.h"
#include "tests/support/testdb.h"

#include <QVBoxLayout>

using namespace korva::ui;
using namespace korva::ui::test;
namespace kt = korva::test;
using korva::db::Database;
using korva::db::Query;

namespace {

class ServerUiTest : public UiTest {
  protected:
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname, kt::kOwnerRole);  // fixtures; sees what is committed
    Database db{"Data_Base"};

    void SetUp() override {
        UiTest::SetUp();
        kt::ownerExec(
            dbname,
            "create table tst_lote (id numeric(10) primary key, especie varchar(20),"
            " peso numeric(15,2) check (peso >= 0));"
            "insert into tst_lote select g, case when g % 2 = 0 then 'Vaca' else 'Boi' end,"
            " g * 1.5 from generate_series(1, 100000) g");
        db.attach(conn);
    }
    void TearDown() override {
        db.Close();
        PQfinish(conn);
        PQfinish(side);
        UiTest::TearDown();
    }
    std::string sideValue(const std::string& sql) {
        PGresult* r = PQexec(side, sql.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "<none>";
        PQclear(r);
        return v;
    }
};

TEST_F(ServerUiTest, AGridOverAHundredThousandServerRowsReadsOnlyWhatItShows) {
    Query q;
    q.SetSQL("select id, especie, peso from tst_lote order by id");
    q.Open();
    int reads = 0;
    q.FieldByName("ESPECIE").OnGetText = [&](const korva::db::Field& f, bool) {
        ++reads;
        return f.AsString();
    };
    q.FieldByName("PESO").DisplayFormat = "##,###,##0.00";
    korva::db::DataSource ds(&q);
    Form f;
    auto* lay = new QVBoxLayout(&f);
    auto* grid = new CxGrid(&f);
    lay->addWidget(grid);
    f.resize(500, 300);
    grid->View()->SetDataSource(&ds);
    GridColumn* peso = grid->AddColumn("PESO", "Peso");
    grid->AddColumn("ESPECIE", "Espécie");
    peso->SetFooterSummary(SummaryKind::Sum, "##,###,##0.00");
    grid->View()->SetFooter(true);
    showActive(&f);
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 100000);
    int visible = grid->table()->viewport()->height() / grid->table()->rowHeight(0) + 2;
    EXPECT_GT(reads, 0);
    EXPECT_LE(reads, visible * 3);
    EXPECT_EQ(grid->model()->displayText(99999, 0), "150.000,00");
    // sum of 1.5 * g for g = 1..100000
    EXPECT_EQ(grid->FooterText(0), "7.500.075.000,00");
    ASSERT_TRUE(q.Locate("ID", 77777));
    EXPECT_EQ(grid->FocusedRow(), 77776);
}

TEST_F(ServerUiTest, AnEditTypedIntoACachedQueryReachesTheServer) {
    Query q;
    korva::db::UpdateSQL upd;
    upd.ModifySQL = {"update tst_lote set especie = :ESPECIE, peso = :PESO where id = :OLD_ID",
                     "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO",
                     "returning cast(cast(xmin as text) as bigint) as versao_registro"};
    q.UpdateObject = &upd;
    q.CachedUpdates = true;
    q.SetSQL(
        "select id, especie, peso, cast(cast(xmin as text) as bigint) as versao_registro from "
        "tst_lote"
        " where id <= 3 order by id");
    q.Open();
    korva::db::DataSource ds(&q);
    Form f;
    auto* lay = new QVBoxLayout(&f);
    auto* especie = new DBEdit(&f);
    auto* peso = new DBEdit(&f);
    for (auto [e, name] : {std::pair{especie, "ESPECIE"}, {peso, "PESO"}}) {
        e->SetDataSource(&ds);
        e->SetDataField(name);
        lay->addWidget(e);
    }
    f.create();
    showActive(&f);
    f.SetActiveControl(especie);
    especie->selectAll();
    type("Novilha");
    f.SetActiveControl(peso);
    peso->selectAll();
    type("-5");
    f.SetActiveControl(nullptr);
    q.Post();
    // The server refuses the negative weight: nothing is written, the user's values stay.
    EXPECT_THROW(q.ApplyUpdates(), korva::db::ServerError);
    EXPECT_EQ(sideValue("select especie from tst_lote where id = 1"), "Boi");
    EXPECT_EQ(especie->Text(), "Novilha");
    EXPECT_TRUE(q.UpdatesPending());
    // Corrected, it goes.
    q.Edit();
    f.SetActiveControl(peso);
    peso->selectAll();
    type("12,5");
    f.SetActiveControl(nullptr);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(sideValue("select especie || ' ' || peso from tst_lote where id = 1"),
              "Novilha 12.50");
}

}  // namespace
