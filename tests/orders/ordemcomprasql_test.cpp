// The order list's statements on the demo plant.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/list/OrdemCompraSql.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

using namespace korva::db;
namespace sql = korva::orders::sql;

namespace {

// GoogleTest builds a new fixture for each test, so each one works on its own fresh database. The
// member order matters: conn is opened with name, which must be initialised before it.
struct ListaSql : ::testing::Test {
    std::string name = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(name);
    Database db{"Data_Base"};
    Query q;
    UpdateSQL upd;
    void SetUp() override {
        db.attach(conn);
        q.Name = "MainTable";
        // The statement is set before setDefaults() runs, as the parameters filled there are those
        // of the statement.
        q.SetSQL(sql::Lista());
        upd.ModifySQL = sql::UpdModify();
        upd.InsertSQL = sql::UpdInsert();
        upd.DeleteSQL = sql::UpdDelete();
        q.UpdateObject = &upd;
        // With cached updates, Post() only keeps the change in memory; ApplyUpdates() sends it
        // later through the statements of upd.
        q.CachedUpdates = true;
        setDefaults(QDate::currentDate());
    }
    // The dataset layer lets go of the connection before libpq frees it. PQfinish is called here
    // because the test opened the connection itself.
    void TearDown() override {
        db.Close();
        PQfinish(conn);
    }
    // Sets the filters shared by the tests, with the query closed so that the next Open() uses
    // them. The situation codes fill SITUACAO1 to SITUACAO6 in order, PE to CA, and the period
    // runs 14 days to each side of base: for the 15th, from the 1st to the 29th.
    void setDefaults(const QDate& base) {
        q.Close();
        q.ParamByName("EMPRESA").SetAsFloat(1);
        q.ParamByName("ID_LINHA_PRODUCAO").SetAsFloat(0);
        for (const char* p : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                              "ID_ORDEM_COMPRA_GADO", "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
            q.ParamByName(p).SetAsFloat(0);
        q.ParamByName("ABATE").SetAsFloat(1);
        const char* sits[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
        for (int i = 0; i < 6; ++i)
            q.ParamByName(QString("SITUACAO%1").arg(i + 1)).SetAsString(sits[i]);
        q.ParamByName("DATA_INICIO").SetAsDateTime(QDateTime(base.addDays(-14), QTime(0, 0)));
        q.ParamByName("DATA_FIM").SetAsDateTime(QDateTime(base.addDays(14), QTime(0, 0)));
    }
    std::string one(const std::string& s) {
        PGconn* c = korva::test::connect(name);
        PGresult* r = PQexec(c, s.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "<none>";
        PQclear(r);
        PQfinish(c);
        return v;
    }
};

}  // namespace

TEST_F(ListaSql, OpensTheDemoOrdersWithTheirListFields) {
    q.Open();
    // An assertion that stops the test, because the field checks below read from the first row.
    ASSERT_GT(q.RecordCount(), 10);
    for (const char* f :
         {"Número Ordem Compra", "Data Abate", "Situação", "Pecuarista", "NUMERO_DESCRICAO_OC",
          "CAMPO_RESOURCE", "SITUACAO_ESCALA_OC", "STATUS_MONITORAMENTO", "Valor Total"})
        EXPECT_NE(q.FindField(f), nullptr) << f;
    EXPECT_TRUE(q.FieldByName("NUMERO_DESCRICAO_OC").AsString().contains("O.C: Nº "));
}

// Takes one query through the three statements of its update object: a change, an insert and a
// delete, each confirmed from outside the session.
TEST_F(ListaSql, UpdateObjectWritesTheRow) {
    q.Open();
    q.First();
    double id = q.FieldByName("Número Ordem Compra").AsFloat();
    q.Edit();
    q.FieldByName("Observação").SetAsString("conferido");
    q.FieldByName("Data Abate")
        .SetAsDateTime(QDateTime(QDate::currentDate().addDays(3), QTime(0, 0)));
    q.Post();
    // The cache is dropped by CommitUpdates() only after the database commit, so the pending
    // change outlives a failure in between.
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    q.CommitUpdates();
    // The id is cast to an integer first, since std::to_string on a double would add decimals to
    // the SQL text.
    EXPECT_EQ(
        one("select observacao from korva_pec.ordem_compra_gado where id_ordem_compra_gado = " +
            std::to_string(qint64(id))),
        "conferido");

    // The new id comes from the table's own sequence, so it does not collide with the demo orders.
    // It goes into both id fields of the list.
    Query seq;
    seq.SetSQL("select nextval('korva_pec.sq_ordem_compra_gado') n");
    seq.Open();
    double novo = seq.FieldByName("N").AsFloat();
    q.Append();
    q.FieldByName("Número Ordem Compra").SetAsFloat(novo);
    q.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(novo);
    q.FieldByName("Empresa").SetAsFloat(1);
    q.FieldByName("ID_LINHA_PRODUCAO").SetAsFloat(1);
    q.FieldByName("Situação").SetAsString("PE");
    q.FieldByName("Data").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.FieldByName("Data Abate").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.FieldByName("Comprador").SetAsString("korva_owner");
    q.FieldByName("Código Moeda").SetAsFloat(1);
    q.FieldByName("Tipo Frete").SetAsString("C");
    q.FieldByName("TIPO_ABATE").SetAsString("P");
    q.FieldByName("Peso Morto").SetAsFloat(1);
    q.FieldByName("Pesar Balança").SetAsFloat(1);
    q.Post();
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    q.CommitUpdates();
    std::string where = " from korva_pec.ordem_compra_gado where id_ordem_compra_gado = " +
                        std::to_string(qint64(novo));
    // PEC is the situation PE followed by the record type C. The test sets no record type, so the
    // C has to come from the insert.
    EXPECT_EQ(one("select situacao || tipo_registro" + where), "PEC");
    // The inserted row is still the current one, so no search is needed, and a delete takes no
    // Post().
    q.Delete();
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    EXPECT_EQ(one("select count(*)" + where), "0");
}

TEST_F(ListaSql, TotalsFollowTheListParameters) {
    Query t;
    t.SetSQL(sql::Total());
    // The parameters are copied by name, so each filter of the list must also exist in the total's
    // statement. With equal filters, the total must count as many orders as the list has rows.
    for (int i = 0; i < q.ParamCount(); ++i)
        t.ParamByName(q.GetParams().Items(i).Name()).SetValue(q.GetParams().Items(i).Value());
    t.Open();
    q.Open();
    EXPECT_EQ(t.FieldByName("QUANTIDADE").AsInteger(), q.RecordCount());
}

TEST_F(ListaSql, AuxiliaryStatementsRun) {
    for (auto lines :
         {sql::ParametroCompra(), sql::Parametros(), sql::Empresa(), sql::EspecieGado()}) {
        Query a;
        a.SetSQL(lines);
        // Only some of these statements take a company, so the parameter is filled where it
        // exists.
        if (a.GetParams().FindParam("EMPRESA")) a.ParamByName("EMPRESA").SetAsFloat(1);
        EXPECT_NO_THROW(a.Open()) << lines.join('\n').toStdString();
        EXPECT_GT(a.RecordCount(), 0) << lines.join('\n').toStdString();
    }
    // Only has to run: a day with no orders is valid, so no row count is demanded.
    Query qtd;
    qtd.SetSQL(sql::QuantidadeNoDia());
    qtd.ParamByName("DATA_ABATE").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_NO_THROW(qtd.Open());
}

// Two users save the same order: the second save comes from a stale row and is refused with
// the order's own message, keeping what the second user typed; the first user's work stays.
TEST_F(ListaSql, ASaveFromAStaleRowIsRefusedAndKeepsTheUsersValues) {
    PGconn* conn2 = korva::test::connect(name);
    Database db2{"Outra_Sessao"};
    db2.attach(conn2);
    Query q2;
    // Bound to the second session explicitly; the other queries here are opened without naming a
    // database.
    q2.setDatabase(&db2);
    q2.SetSQL(sql::Lista());
    UpdateSQL upd2;
    upd2.ModifySQL = sql::UpdModify();
    upd2.StaleMessage = sql::kMsgAlteradaPorOutroProcesso;
    q2.UpdateObject = &upd2;
    q2.CachedUpdates = true;
    for (int i = 0; i < q.ParamCount(); ++i)
        q2.ParamByName(q.GetParams().Items(i).Name()).SetValue(q.GetParams().Items(i).Value());
    q.Open();
    // Both lists are read before the first save. This is what makes the second user's row stale;
    // opened later, q2 would already hold the new version.
    q2.Open();
    const QVariant id = q.FieldByName("Número Ordem Compra").Value();
    // Stops the test if the order is not found, since the edits below must fall on the same row in
    // both sessions.
    ASSERT_TRUE(q2.Locate("Número Ordem Compra", id));

    q.Edit();
    q.FieldByName("Observação").SetAsString("primeiro");
    korva::frame::GravaRegistro(q, {});
    // The first user saves again from the row it just wrote: its version was read back.
    q.Edit();
    q.FieldByName("Observação").SetAsString("primeiro de novo");
    korva::frame::GravaRegistro(q, {});

    q2.Edit();
    q2.FieldByName("Observação").SetAsString("segundo");
    try {
        korva::frame::GravaRegistro(q2, {});
        // Reached only if nothing is thrown. Another kind of exception is not caught here and
        // fails the test by itself.
        ADD_FAILURE() << "the stale save went through";
    } catch (const StaleRow& e) {
        EXPECT_EQ(e.message(), sql::kMsgAlteradaPorOutroProcesso);
    }
    // The refusal leaves the row in edit with its change still pending, but no transaction open,
    // so the second user keeps the typed text and holds nothing in the database.
    EXPECT_EQ(q2.State(), DatasetState::Edit);
    EXPECT_EQ(q2.FieldByName("Observação").AsString(), "segundo");
    EXPECT_TRUE(q2.UpdatesPending());
    EXPECT_FALSE(db2.InTransaction());
    EXPECT_EQ(
        one("select observacao from korva_pec.ordem_compra_gado where id_ordem_compra_gado = " +
            std::to_string(id.toLongLong())),
        "primeiro de novo");
    // The second session is closed by hand, since TearDown() knows only the fixture's own: query,
    // database, then connection.
    q2.Close();
    db2.Close();
    PQfinish(conn2);
}
