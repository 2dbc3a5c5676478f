// The carcass-weighing generation dialog on the demo plant: lot 60003 of order 15203 was
// bought with 18 heads of species 1 and has no weighing yet.
#include "frame/module/NumEdit.h"
#include "orders/schedule/TF_OrdemCompraAlteraEscalaAbate.h"
#include "orders/weighing/TF_GeraPesagemCarcaca.h"
#include "orders/weighing/TF_ReclassificacaoPesagens.h"
#include "platform/ui/Language.h"
#include "platform/ui/Controls.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/lotes_fixture.h"

using namespace korva;
using namespace korva::orders;

namespace {

constexpr qint64 kLote = 60003;

struct Geracao : ::testing::Test, basewin::UiRecorder, lotes::BancoDemo {
    TF_GeraPesagemCarcaca* w = nullptr;

    void SetUp() override {
        w = ui::Form::make<TF_GeraPesagemCarcaca>();
        w->Lote.idLote = kLote;
        w->Lote.numeroOrdem = 15203;
        w->Lote.empresa = QStringLiteral("Frigorífico Vale do Cerrado Ltda");
        w->Lote.dataAbate = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
        w->Lote.quantidadePrevista = 18;
        w->UsaSorteio(pesagem::SorteioSemeado(7));
        w->Show();
    }
    void TearDown() override { delete w; }
    // Types the parameters and runs "&Executa", answering the questions in order.
    void executa(int cabecas, double media, std::initializer_list<int> respostas,
                 qint64 especie = 1) {
        w->NumEdit1->SetValue(cabecas);
        w->NumEdit2->SetValue(media);
        w->NumEdit3->SetValue(double(especie));
        for (int r : respostas) ui::Dialogs::queueAnswer(r);
        ui::Dialogs::clearLog();
        w->B_Executa->Click();
    }
    int pesagens() {
        return valor(
                   "select count(*) from korva_pec.carcaca_pesagem where "
                   "id_lote_abate = 60003")
            .toInt();
    }
};

}  // namespace

TEST_F(Geracao, UndoIsOffUntilARunAndDeletesExactlyThatRun) {
    EXPECT_EQ(w->Caption(), "Gera Pesagem das Carcaças");
    EXPECT_EQ(w->NumEdit1->Value(), 18);
    EXPECT_FALSE(w->B_Desfazer->isEnabled()) << "nothing of this showing to undo";
    executa(10, 140, {ui::mrYes});
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(ui::Dialogs::last()->text, "Processamento Concluído com Sucesso! ");
    EXPECT_EQ(pesagens(), 10);
    EXPECT_EQ(w->Inseridos().size(), 10u);
    EXPECT_EQ(valor("select min(carcaca1) || '-' || max(carcaca2) || '/' || min(origem) || "
                    "max(origem) || '/' || max(modificado) from korva_pec.carcaca_pesagem where "
                    "id_lote_abate = 60003"),
              "1-20/MM/0");
    EXPECT_EQ(valor("select to_char(data_inicio, 'DD/MM/YYYY') from korva_pec.lote_abate where "
                    "id_lote_abate = 60003"),
              "03/12/2026");
    // The three lightest second halves took the first qualities in order; the rest stay 24.
    EXPECT_EQ(valor("select string_agg(id_qualidade_carcaca || ':' || id_tipificacao_gado, ',' "
                    "order by peso2, id_carcaca_pesagem) from korva_pec.carcaca_pesagem where "
                    "id_lote_abate = 60003"),
              "1:54,2:54,3:54,24:54,24:54,24:54,24:54,24:54,24:54,24:54");
    EXPECT_TRUE(w->B_Desfazer->isEnabled());

    // A real scale weighing of the same species arrives after the run.
    sql("insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
        "id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, "
        "carcaca1, carcaca2, peso1, peso2, origem) values "
        "(nextval('korva_pec.sq_carcaca_pesagem'), 60003, 1, 12, 24, 54, 21, 22, 140, 141, "
        "'B')");
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->B_Desfazer->Click();
    EXPECT_EQ(ui::Dialogs::last()->text, "Processamento Concluído com Sucesso! ");
    EXPECT_EQ(valor("select count(*) || '/' || min(origem) from korva_pec.carcaca_pesagem where "
                    "id_lote_abate = 60003"),
              "1/B");
    EXPECT_FALSE(w->B_Desfazer->isEnabled());
    EXPECT_EQ(valor("select count(*) from korva_pec.carcaca_pesagem where id_lote_abate = 60004"),
              "92")
        << "other lots untouched";
}

TEST_F(Geracao, AppendingNumbersOnAndReplacingWithSurplusHeadsInsertsThem) {
    sql("insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
        "id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, "
        "carcaca1, carcaca2, peso1, peso2, origem) select "
        "nextval('korva_pec.sq_carcaca_pesagem'), 60003, 1, 12, 24, 54, 5 + 2 * g, 6 + 2 * g, "
        "140, 141, 'B' from generate_series(1, 3) g");
    // Append 2 after the highest half (12): 13 to 16.
    executa(2, 140, {ui::mrYes, ui::mrNo});
    EXPECT_EQ(valor("select string_agg(carcaca1 || '/' || carcaca2, ',' order by "
                    "id_carcaca_pesagem) from korva_pec.carcaca_pesagem where id_lote_abate = "
                    "60003"),
              "7/8,9/10,11/12,13/14,15/16");
    // Replace with 7 heads over the 5 weighings: numbering restarts at 7 and 2 rows are added.
    const QString antes = valor("select max(id_carcaca_pesagem) from korva_pec.carcaca_pesagem");
    executa(7, 140, {ui::mrYes, ui::mrYes});
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(valor("select string_agg(carcaca1 || '/' || carcaca2 || '/' || origem, ',' order "
                    "by id_carcaca_pesagem) from korva_pec.carcaca_pesagem where id_lote_abate = "
                    "60003"),
              "7/8/B,9/10/B,11/12/B,13/14/M,15/16/M,17/18/M,19/20/M");
    EXPECT_EQ(
        valor("select count(*) from korva_pec.carcaca_pesagem where id_carcaca_pesagem > " + antes),
        "2");
    EXPECT_EQ(w->Inseridos().size(), 2u);
    // A replacement keeps no prior values: it cannot be undone.
    EXPECT_FALSE(w->B_Desfazer->isEnabled());
    w->B_DesfazerClick();
    EXPECT_EQ(ui::Dialogs::last()->text,
              "Atenção! Uma substituição de pesagens não pode ser desfeita.");
    EXPECT_EQ(pesagens(), 7);
}

TEST_F(Geracao, RefusalsWriteNothing) {
    // Parameters missing.
    executa(10, 0, {});
    EXPECT_EQ(ui::Dialogs::last()->text, "É necessário informar os parâmetros!");
    // More heads than the lot was bought with.
    executa(19, 140, {ui::mrYes});
    EXPECT_EQ(ui::Dialogs::last()->text,
              "Valor ultrapassa a Quantidade de Cabeças existente no Lote!");
    // 600 kg a side: no active classification of species 1 holds 1200 kg.
    executa(5, 600, {ui::mrYes});
    EXPECT_TRUE(ui::Dialogs::last()->text.startsWith(
        "Atenção! Classificação Pesagem não localizada! Espécie: Boi Gordo Peso: "))
        << ui::Dialogs::last()->text.toStdString();
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 60003 and "
                    "data_inicio is null"),
              "1");
    EXPECT_FALSE(w->B_Desfazer->isEnabled());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Geracao, ARunThatFailsHalfwayLeavesNothing) {
    sql("create function pg_temp_falha() returns trigger language plpgsql as $$ begin if "
        "new.carcaca1 = 9 then raise exception 'balança fora do ar'; end if; return new; end "
        "$$; create trigger falha before insert on korva_pec.carcaca_pesagem for each row "
        "execute function pg_temp_falha()");
    executa(10, 140, {ui::mrYes});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("balança fora do ar"));
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 60003 and "
                    "data_inicio is null"),
              "1");
    EXPECT_FALSE(w->B_Desfazer->isEnabled());
}

TEST_F(Geracao, TheWindowsSpeakTheChosenLanguage) {
    auto* r = ui::Form::make<TF_ReclassificacaoPesagens>();
    auto* e = ui::Form::make<TF_OrdemCompraAlteraEscalaAbate>();
    struct {
        ui::Language idioma;
        const char *geracao, *cabecas, *reclassificacao, *escala, *linha;
    } casos[] = {
        {ui::langEnglish, "Generate Carcass Weighings", "Number of Heads",
         "Weighing Reclassification", "Change Slaughter Schedule", "Production Line"},
        {ui::langSpanish, "Genera Pesaje de las Canales", "Cantidad Cabezas",
         "Reclasificación Pesajes", "Modifica Escala de Faena", "Línea Producción"},
        {ui::langPortuguese, "Gera Pesagem das Carcaças", "Quantidade Cabeças",
         "Reclassificação Pesagens", "Altera Escala de Abate", "Linha Produção"},
    };
    for (auto& c : casos) {
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(w->Caption(), QString::fromUtf8(c.geracao));
        EXPECT_EQ(w->findChild<ui::Label*>("lblQuantidade")->Caption(),
                  QString::fromUtf8(c.cabecas));
        EXPECT_EQ(r->Caption(), QString::fromUtf8(c.reclassificacao));
        EXPECT_EQ(e->Caption(), QString::fromUtf8(c.escala));
        EXPECT_EQ(e->findChild<ui::Label*>("lblLinha")->Caption(), QString::fromUtf8(c.linha));
    }
    delete e;
    delete r;
}

namespace {

// Three scale weighings of lot 60003 lighter than anything a run around 140 kg draws: the
// quality distribution of the next run falls on them.
void tresLeves(lotes::BancoDemo& b) {
    b.sql(
        "insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
        "id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, "
        "id_tipificacao_gado, carcaca1, carcaca2, peso1, peso2, origem) select 970000 + g, "
        "60003, 1, 12, 24, 52, 2 * g - 1, 2 * g, 100, 99 + g, 'B' from generate_series(1, 3) g");
}

}  // namespace

// An append's distribution gives other qualities to weighings that were there before it;
// its undo puts them back as they were and deletes only what the run inserted. Once one of
// those weighings was changed by someone else, the undo is refused whole.
TEST_F(Geracao, UndoRestoresTheQualitiesItChangedAndIsRefusedOnceTheyChanged) {
    tresLeves(*this);
    const QString qualidades =
        "select string_agg(id_qualidade_carcaca || ':' || id_tipificacao_gado, ',' order by "
        "id_carcaca_pesagem) from korva_pec.carcaca_pesagem where id_carcaca_pesagem between "
        "970001 and 970003";
    executa(10, 140, {ui::mrYes, ui::mrNo});
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(pesagens(), 13);
    EXPECT_EQ(valor(qualidades), "1:54,2:54,3:54");
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->B_Desfazer->Click();
    EXPECT_EQ(ui::Dialogs::last()->text, "Processamento Concluído com Sucesso! ");
    EXPECT_EQ(pesagens(), 3);
    EXPECT_EQ(valor(qualidades), "24:52,24:52,24:52") << "the earlier weighings as they were";

    executa(10, 140, {ui::mrYes, ui::mrNo});
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Another user reclassifies one of them after the run.
    PGconn* outro = korva::test::connect(name);
    korva::test::exec(outro,
                      "update korva_pec.carcaca_pesagem set id_qualidade_carcaca = 4 where "
                      "id_carcaca_pesagem = 970002");
    PQfinish(outro);
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->B_Desfazer->Click();
    EXPECT_EQ(ui::Dialogs::last()->text,
              "Atenção! Pesagens desta geração foram alteradas ou excluídas depois dela e o "
              "processo não pode ser desfeito. Verifique!");
    EXPECT_EQ(pesagens(), 13) << "nothing deleted";
    EXPECT_EQ(valor(qualidades), "1:54,4:54,3:54") << "nothing restored over the other user's";
    EXPECT_FALSE(w->B_Desfazer->isEnabled());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The run locks the lot's row before it counts the lot's weighings: while another session
// holds the lot, the run waits (here until its lock timeout) and writes nothing. The lock
// leaves the lot's key free, so the floor's scale can still add weighings meanwhile.
TEST_F(Geracao, ARunWaitsForTheLotsRowLock) {
    PGconn* outro = korva::test::connect(name);
    korva::test::exec(outro,
                      "begin; select 1 from korva_pec.lote_abate where id_lote_abate = 60003 "
                      "for no key update");
    sql("set lock_timeout = '300ms'");
    pesagem::Execucao e;
    e.idLote = kLote;
    e.idEspecie = 1;
    e.cabecas = 4;
    e.media = db::Decimal(140);
    EXPECT_THROW(pesagem::Executa(db, e, pesagem::SorteioSemeado(3)), db::Error);
    korva::test::exec(outro, "rollback");
    PQfinish(outro);
    sql("set lock_timeout = 0");
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(pesagem::Executa(db, e, pesagem::SorteioSemeado(3)).inseridos.size(), 4u);
}

// The head limit is checked again under the lock: a run that passed the dialog's check on a
// count another run has since raised is refused, nothing written.
TEST_F(Geracao, TheHeadLimitIsCheckedAgainUnderTheLock) {
    pesagem::Execucao e;
    e.idLote = kLote;
    e.idEspecie = 1;
    e.cabecas = 10;
    e.media = db::Decimal(140);
    e.quantidadePrevista = 18;
    ASSERT_EQ(pesagem::Executa(db, e, pesagem::SorteioSemeado(3)).inseridos.size(), 10u);
    e.modo = pesagem::Modo::Acrescenta;
    try {
        pesagem::Executa(db, e, pesagem::SorteioSemeado(3));
        ADD_FAILURE() << "a second run of 10 on 18 heads went through";
    } catch (const pesagem::Recusa& r) {
        EXPECT_EQ(r.message(), "Valor ultrapassa a Quantidade de Cabeças existente no Lote!");
    }
    EXPECT_EQ(pesagens(), 10);
}

// No two weighings of a lot carry one half-carcass number, whichever column holds it and
// whichever session wrote it; a renumbering that clashes only midway through a transaction
// passes, and other lots may use the same numbers.
TEST_F(Geracao, HalfCarcassNumbersAreUniqueInTheLot) {
    tresLeves(*this);  // halves 1 to 6
    const std::string insere =
        "insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
        "id_especie_gado, carcaca1, carcaca2, peso1, peso2) values ";
    struct {
        const char* valores;
        const char* numero;  // the clashing number; empty: accepted
    } casos[] = {
        {"(980001, 60003, 1, 7, 4, 100, 100)", "4"},  // as a first half of another head
        {"(980001, 60003, 1, 1, 8, 100, 100)", "1"},  // the same column
        {"(980001, 60003, 1, 9, 9, 100, 100)", "9"},  // one head, one number twice
        {"(980001, 60003, 1, 7, null, 100, null)", ""},
        {"(980002, 60005, 1, 1, 2, 100, 100)", ""},  // another lot
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valores);
        try {
            sql(insere + c.valores);
            EXPECT_STREQ(c.numero, "") << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Atenção! A meia carcaça ") +
                                                 c.numero + " já existe no Lote 60003"),
                      std::string::npos)
                << e.what();
        }
    }
    // Two weighings swap their numbers in one transaction.
    sql("begin; update korva_pec.carcaca_pesagem set carcaca1 = 3, carcaca2 = 4 where "
        "id_carcaca_pesagem = 970001; update korva_pec.carcaca_pesagem set carcaca1 = 1, "
        "carcaca2 = 2 where id_carcaca_pesagem = 970002; commit");
    // Two sessions write number 20 into the lot: the one that commits second is refused.
    PGconn* outro = korva::test::connect(name);
    korva::test::exec(outro, "begin; " + insere + "(980003, 60003, 1, 20, 21, 100, 100)");
    sql(insere + "(980004, 60003, 1, 19, 20, 100, 100)");
    EXPECT_THROW(korva::test::exec(outro, "commit"), std::runtime_error);
    PQfinish(outro);
    EXPECT_EQ(valor("select string_agg(id_carcaca_pesagem::text, ',' order by 1) from "
                    "korva_pec.carcaca_pesagem where id_lote_abate = 60003 and 20 in "
                    "(carcaca1, carcaca2)"),
              "980004");
}

// A large run commits in one piece with the numbers the generation gives, each half once: 1
// to 2 × heads for a new lot, an append going on after the highest; the check at commit still
// refuses a number taken twice among them.
TEST_F(Geracao, ALargeRunNumbersEveryHalfOnceAndTheCheckStillRefusesAClash) {
    pesagem::Execucao e;
    e.idLote = kLote;
    e.idEspecie = 1;
    e.cabecas = 1500;
    e.media = db::Decimal(140);
    ASSERT_EQ(pesagem::Executa(db, e, pesagem::SorteioSemeado(5)).inseridos.size(), 1500u);
    e.modo = pesagem::Modo::Acrescenta;
    e.cabecas = 5;
    ASSERT_EQ(pesagem::Executa(db, e, pesagem::SorteioSemeado(5)).inseridos.size(), 5u);
    const QString numeros =
        "select count(*) || ' ' || min(n) || ' ' || max(n) || ' ' || count(distinct n) from "
        "(select carcaca1 n from korva_pec.carcaca_pesagem where id_lote_abate = 60003 union all "
        "select carcaca2 from korva_pec.carcaca_pesagem where id_lote_abate = 60003) x";
    EXPECT_EQ(valor(numeros), "3010 1 3010 3010");
    EXPECT_EQ(valor("select string_agg(carcaca1 || '-' || carcaca2, ',' order by "
                    "id_carcaca_pesagem) from (select * from korva_pec.carcaca_pesagem where "
                    "id_lote_abate = 60003 order by id_carcaca_pesagem desc limit 2) x"),
              "3007-3008,3009-3010");
    // Two weighings of the run swapped to one number in one transaction: refused at commit.
    EXPECT_THROW(sql("begin; update korva_pec.carcaca_pesagem set carcaca2 = 1 where "
                     "id_lote_abate = 60003 and carcaca2 = 3010; commit"),
                 std::runtime_error);
    sql("rollback");
    EXPECT_EQ(valor(numeros), "3010 1 3010 3010");
}
