// The slaughter-schedule window on the demo plant: tomorrow's schedule of the first company's
// line 1 holds the lots of orders 15234, 15233 and 15235 in that order.
#include "orders/schedule/TF_OrdemCompraAlteraEscalaAbate.h"
#include "platform/ui/Controls.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/lotes_fixture.h"

#include <thread>

using namespace korva;
using namespace korva::orders;

namespace {

// Joins the dialog and error recorder to the demo database, and owns the window under test.
struct Escala : ::testing::Test, basewin::UiRecorder, lotes::BancoDemo {
    // At most one window exists at a time: abre() deletes the previous one and TearDown() the
    // last.
    TF_OrdemCompraAlteraEscalaAbate* w = nullptr;

    // Replaces any open window with a new one. The order, company, line and day must be set before
    // Show(), as the window lists the schedule for them. The tests also call it again after
    // changing tables by SQL, so that the window starts from the new data.
    void abre(qint64 ordem, QDate dia, qint64 empresa = 1, qint64 linha = 1) {
        delete w;
        w = ui::Form::make<TF_OrdemCompraAlteraEscalaAbate>();
        w->Ordem.idOrdem = ordem;
        w->Ordem.codigoEmpresa = empresa;
        w->Ordem.idLinhaProducao = linha;
        w->Ordem.dataAbate = dia;
        w->Show();
    }
    void TearDown() override { delete w; }
    // The demo lots are dated relative to the database's current date, so the tests take today
    // from there.
    QDate hoje() { return QDate::fromString(valor("select current_date"), Qt::ISODate); }
    // "lot:sequence" of the schedule as the window lists it.
    QString lista() {
        QStringList l;
        auto& q = *w->MainTable;
        // Listing walks the whole table, while the move and delete buttons act on the current row,
        // so the position is kept and put back. An empty schedule has no position to restore.
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("ID_ORDEM_COMPRA_GADO").AsString() + ':' +
                     q.FieldByName("SEQUENCIA").AsString();
        if (atual > 0) q.SetRecNo(atual);
        return l.join(',');
    }
    void vaiParaOrdem(qint64 ordem) {
        w->MainTable->Locate("ID_ORDEM_COMPRA_GADO", QVariant(double(ordem)));
    }
};

}  // namespace

TEST_F(Escala, ShowsTheDaysLotsOfTheLineAndMovesOnlyThatLine) {
    // Another line of the company slaughters the same day.
    sql("insert into korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao) "
        "values (6, 1, 'Abate Bovinos - Linha 2 Rondonópolis');"
        "update korva_pec.ordem_compra_gado set id_linha_producao = 6 where id_ordem_compra_gado "
        "= 15236;"
        "update korva_pec.lote_abate set data = current_date + 1, sequencia = 1 where "
        "id_ordem_compra_gado = 15236");
    abre(15234, hoje().addDays(1));
    EXPECT_EQ(w->Caption(), "Altera Escala de Abate");
    EXPECT_EQ(lista(), "15234:1,15233:2,15235:3");
    // The line and the day come from the caller and cannot be changed in this window.
    EXPECT_FALSE(w->cbLinhaProducao->isEnabled());
    EXPECT_FALSE(w->edtDataAbate->isEnabled());
    EXPECT_EQ(w->cbLinhaProducao->Text(), "Abate Bovinos - Rondonópolis");
    EXPECT_TRUE(w->SpeedButton3->isEnabled());
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->B_Altera->isVisible());
    // A title click sorts by its column; the schedule order comes back with the moves.
    w->DBGrid1->OnTitleClick(*w->DBGrid1DBTableView1->FindColumn("DBGrid1ID_ORDEM_COMPRA_GADO"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The rows now follow the order number, but each keeps its sequence: only the view was sorted,
    // not the schedule.
    EXPECT_EQ(lista(), "15233:2,15234:1,15235:3");
    abre(15234, hoje().addDays(1));

    // The lot's key is kept to show that a move renumbers the existing lots and does not delete
    // and recreate them.
    const QString lote = valor(
        "select id_lote_abate from korva_pec.lote_abate where "
        "id_ordem_compra_gado = 15234");
    vaiParaOrdem(15234);
    // Swaps with the next lot: 15234 goes from 1 to 2 and 15233 from 2 to 1.
    w->SpeedButton1Click();  // later
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(lista(), "15233:1,15234:2,15235:3");
    EXPECT_EQ(w->MainTable->FieldByName("ID_LOTE_ABATE").AsString(), lote) << "the lot kept";
    // There is no new positioning between the clicks: the current row must follow the moved lot,
    // so this click takes 15234 on to 3 and not its neighbour.
    w->SpeedButton1Click();
    EXPECT_EQ(lista(), "15233:1,15235:2,15234:3");
    w->SpeedButton3Click();  // earlier again
    EXPECT_EQ(lista(), "15233:1,15234:2,15235:3");
    // The window's list could differ from what was stored, so the table is asked as well.
    EXPECT_EQ(valor("select id_lote_abate || ':' || sequencia from korva_pec.lote_abate where "
                    "id_ordem_compra_gado = 15234"),
              lote + ":2");
    // The other line's lot and the other company's lot of that day were not renumbered.
    EXPECT_EQ(valor("select string_agg(id_ordem_compra_gado || ':' || sequencia, ',' order by "
                    "id_ordem_compra_gado) from korva_pec.lote_abate where data = current_date + "
                    "1 and id_ordem_compra_gado in (15232, 15236)"),
              "15232:1,15236:1");
    // The first lot cannot go earlier: the procedure says so and the schedule stays.
    w->MainTable->First();
    w->SpeedButton3->Click();
    // Stops here if no error was recorded, since the next line reads the first one.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Atenção! O Lote já é o primeiro da Escala do Abate."));
    EXPECT_EQ(lista(), "15233:1,15234:2,15235:3");
}

// An empty day has no sequence to continue, so numbering starts at 1. The new lot takes its
// company, line and date from the values given to abre().
TEST_F(Escala, ALotAddedToAnEmptyDayGetsSequenceOne) {
    abre(15239, hoje().addDays(3));
    EXPECT_EQ(lista(), "");
    EXPECT_FALSE(w->SpeedButton3->isEnabled()) << "nothing to move";
    w->B_Novo->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(lista(), "15239:1");
    EXPECT_EQ(valor("select sequencia || '/' || codigo_empresa || '/' || id_linha_producao || '/' "
                    "|| to_char(data, 'YYYY-MM-DD') from korva_pec.lote_abate where "
                    "id_ordem_compra_gado = 15239"),
              "1/1/1/" + hoje().addDays(3).toString(Qt::ISODate));
    // A second lot for the same order is the lot page's refusal.
    w->B_Novo->Click();
    // The refusal arrives as a dialog and not as an error, and the list keeps its single lot.
    EXPECT_TRUE(ui::Dialogs::last()->text.startsWith("Já existe um Lote Abate lançado"));
    EXPECT_EQ(lista(), "15239:1");
}

// Replaces the database function with one that raises, so the failure occurs after the click and
// before there is a sequence to store.
TEST_F(Escala, AFailureReadingTheNextSequenceIsShownAndAddsNothing) {
    sql("create or replace function korva_pec.pkg_lote_abate__proxima_sequencia(p_data timestamp, "
        "p_codigo_empresa numeric, p_id_linha_producao numeric) returns numeric language plpgsql "
        "as $$ begin raise exception "
        "'escala indisponível'; end $$");
    abre(15239, hoje().addDays(3));
    w->B_Novo->Click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("escala indisponível"));
    // Back in Browse: the insert that had begun was abandoned, so no half-filled row waits to be
    // posted later.
    EXPECT_EQ(w->MainTable->State(), db::DatasetState::Browse);
    EXPECT_EQ(lista(), "");
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_ordem_compra_gado = "
                    "15239"),
              "0");
}

// Works on two direct connections without the window, because what is tested is the lock inside
// the insert procedure.
TEST_F(Escala, TwoSessionsAddingToTheSameDayGetOneAndTwo) {
    PGconn* a = test::connect(name);
    PGconn* b = test::connect(name);
    // Both calls name the same day, company and line, so they compete for the same numbering; only
    // the order and the lot's key differ.
    const auto insere = [&](qint64 ordem) {
        return "select korva_pec.pkg_lote_abate__insere_lote_escala(nextval("
               "'korva_pec.sq_lote_abate'), " +
               std::to_string(ordem) + ", (current_date + 3)::timestamp, 1, 1)";
    };
    // An open transaction holds the lock until the commit. Without it the first insert would be
    // committed at once and the second session would have nothing to wait for.
    test::exec(a, "begin");
    PGresult* ra = PQexec(a, insere(15239).c_str());
    ASSERT_EQ(PQresultStatus(ra), PGRES_TUPLES_OK) << PQerrorMessage(a);
    EXPECT_STREQ(PQgetvalue(ra, 0, 0), "1");
    PQclear(ra);
    std::string seqB;
    // PQexec blocks while it waits for the lock, so the second session needs its own thread; on
    // this one the commit that frees it would not be reached.
    std::thread outra([&] {
        PGresult* rb = PQexec(b, insere(15240).c_str());  // waits for the first session
        // Written only on success, so an error in the second session leaves seqB empty and fails
        // the check for 2.
        if (PQresultStatus(rb) == PGRES_TUPLES_OK) seqB = PQgetvalue(rb, 0, 0);
        PQclear(rb);
    });
    // Gives the second session time to reach the lock before the check that it has no answer yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(seqB.empty()) << "the second session waits for the day's lock";
    test::exec(a, "commit");
    // After the join seqB is safe to read and connection b is no longer in use, so both can be
    // closed.
    outra.join();
    // The second session counts only after the first has committed, so it sees sequence 1 taken.
    // Without the wait both would find an empty day and answer 1.
    EXPECT_EQ(seqB, "2");
    PQfinish(a);
    PQfinish(b);
    EXPECT_EQ(valor("select string_agg(id_ordem_compra_gado || ':' || sequencia, ',' order by "
                    "sequencia) from korva_pec.lote_abate where data = current_date + 3"),
              "15239:1,15240:2");
}

// The same rule is tried twice: through the window, which explains the reason in a dialog, and by
// direct SQL, where the database itself refuses.
TEST_F(Escala, ALotWithPensWeighingsOrPricesIsNotDeleted) {
    // Lot 60004 of order 15204 holds pens; lot 60003 of 15203 holds nothing, that day.
    abre(15204, hoje().addDays(-13));
    EXPECT_EQ(lista(), "15203:1,15204:2");
    vaiParaOrdem(15204);
    w->B_Exclui->Click();
    EXPECT_EQ(ui::Dialogs::last()->text,
              "O Lote não pode ser excluído.\rVerifique na Escala do Abate a Alocação de Currais");
    EXPECT_EQ(ui::Dialogs::last()->caption, "Atenção");
    // A weighing without pens keeps the lot as well.
    sql("insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
        "id_especie_gado, peso1, peso2) values (nextval('korva_pec.sq_carcaca_pesagem'), 60003, "
        "1, 140, 141)");
    vaiParaOrdem(15203);
    w->B_Exclui->Click();
    // The reason differs from the pens message above, so the user learns which records hold the
    // lot.
    EXPECT_EQ(ui::Dialogs::last()->text,
              "O Lote não pode ser excluído.\rO Lote já possui pesagens ou preços lançados.");
    EXPECT_EQ(lista(), "15203:1,15204:2");
    // The database refuses it too, whoever asks.
    EXPECT_ANY_THROW(sql("delete from korva_pec.lote_abate where id_lote_abate = 60004"));
    EXPECT_ANY_THROW(sql("delete from korva_pec.lote_abate where id_lote_abate = 60003"));
    // Without the weighing it goes at once.
    sql("delete from korva_pec.carcaca_pesagem where id_lote_abate = 60003");
    // The window was not reopened after the weighing was removed, so the button must look at the
    // database at the moment of the click.
    vaiParaOrdem(15203);
    w->B_Exclui->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The remaining lot keeps sequence 2: deleting does not close the gap.
    EXPECT_EQ(lista(), "15204:2");
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 60003"), "0");
}

// The lock depends on the day and the company, and the window is reopened after each change so
// that it is decided again. With the lock on, the add, delete and move buttons and the two menu
// items are all disabled.
TEST_F(Escala, AnExportedDayOrAFailedExportCheckLocksTheSchedule) {
    abre(15234, hoje().addDays(1));
    EXPECT_FALSE(w->Exportado()) << "no export schema: never locked";
    EXPECT_TRUE(w->B_Novo->isEnabled());
    sql("create schema inac; create table inac.historico_exportacao_escala (data timestamp, "
        "codigo_empresa numeric); insert into inac.historico_exportacao_escala values "
        "(current_date + 1, 1);"
        // the export system lets the ERP read its history
        "grant usage on schema inac to korva_user;"
        "grant select on inac.historico_exportacao_escala to korva_user");
    abre(15234, hoje().addDays(1));
    EXPECT_TRUE(w->Exportado());
    for (ui::SpeedButton* b : {w->B_Novo, w->B_Exclui, w->SpeedButton3, w->SpeedButton1})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(w->Novo1->isEnabled());
    EXPECT_FALSE(w->Exclui1->isEnabled());
    // Another day of the same company is free.
    abre(15239, hoje().addDays(3));
    // The history row is for tomorrow, so the same company's schedule two days later stays open
    // for changes.
    EXPECT_FALSE(w->Exportado());
    // A table the check cannot read counts as exported.
    sql("alter table inac.historico_exportacao_escala drop column codigo_empresa");
    // An absent schema leaves the schedule free, but a table that exists and cannot be queried
    // locks it: after a failed check nobody can tell whether the day was exported.
    abre(15239, hoje().addDays(3));
    EXPECT_TRUE(w->Exportado());
    EXPECT_FALSE(w->B_Novo->isEnabled());
}

// Two conditions must meet to stop the moves: the company closes its schedules and a lot was
// weighed. Clearing the first while the weighing remains brings the moves back.
TEST_F(Escala, AClosedScheduleWithWeighingsCannotMove) {
    // The second company closes its schedules: lot 60006 of order 15207 was weighed.
    abre(15207, hoje().addDays(-11), 2, 3);
    EXPECT_EQ(lista(), "15207:1");
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    // Closing stops only the changes of order; adding a lot is still allowed.
    EXPECT_TRUE(w->B_Novo->isEnabled());
    // The first one does not: its moves stay on after weighing started.
    sql("update korva_pec.parametros set fechamento_escala_abate = 0 where codigo_empresa = 2");
    abre(15207, hoje().addDays(-11), 2, 3);
    EXPECT_TRUE(w->SpeedButton3->isEnabled());
}

// The footer splits the heads allocated on the day: bulls, sheep, the other males and the
// females, beside the totals by sex.
TEST_F(Escala, TheDayTotalsSplitBullsSheepOtherMalesAndFemales) {
    // Adds the sheep species and four items with different quantities, 4, 7, 11 and 13, so a count
    // in the wrong label is noticed. The females are placed in the lot of another order of that
    // day, so the footer must add up the whole schedule and not just the current lot.
    sql("insert into korva_pec.especie_gado (id_especie_gado, descricao, sigla, sexo) values "
        "(6, 'Ovinos', 'OVI', 'M');"
        "insert into korva_pec.item_recebimento_gado (id_item_recebimento_gado, "
        "id_recebimento_gado, id_especie_gado, quantidade) values (99101, 3001, 5, 4), "
        "(99102, 3001, 6, 7), (99103, 3001, 1, 11), (99104, 3001, 2, 13);"
        "insert into korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, "
        "curral, quantidade) select l.id_lote_abate, i.id, 'X' || i.id, i.q from "
        "korva_pec.lote_abate l, (values (99101, 4), (99102, 7), (99103, 11)) i (id, q) where "
        "l.id_ordem_compra_gado = 15234;"
        "insert into korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, "
        "curral, quantidade) select l.id_lote_abate, 99104, 'X99104', 13 from "
        "korva_pec.lote_abate l where l.id_ordem_compra_gado = 15233");
    abre(15234, hoje().addDays(1));
    // The footer labels are looked up by object name, so renaming one in the window breaks this
    // test.
    auto rodape = [&](const char* nome) { return w->findChild<ui::Label*>(nome)->Caption(); };
    EXPECT_EQ(rodape("txtTouros"), "4");
    EXPECT_EQ(rodape("txtOvinos"), "7");
    EXPECT_EQ(rodape("txtOutrosMachos"), "11");
    EXPECT_EQ(rodape("txtFemeas"), "13");
    // 4 + 7 + 11 = 22.
    EXPECT_EQ(rodape("txtBois"), "22") << "every male, bulls and sheep with them";
    EXPECT_EQ(rodape("txtVacas"), "13");
    // 22 males and 13 females: bulls and sheep also have labels of their own but count once here.
    EXPECT_EQ(rodape("txtTotalGado"), "35");
}
