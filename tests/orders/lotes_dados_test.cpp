// The slaughter lots of an order against the demo plant: the server's rounding and net weight,
// the sums over weighings, the lot checks, cancel and return, the live-weight negotiation and
// the rebuild of the price lines.
#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "platform/db/Errors.h"
#include "tests/orders/lotes_fixture.h"

using namespace korva;
using namespace korva::orders;
using korva::db::Decimal;

namespace {

// Demo plant: order 15209 is bought by live weight, its lot 60007 weighed (one half missing);
// lot 60008 of order 15210 is released to invoicing.
constexpr qint64 kOrdemVivo = 15209, kLoteVivo = 60007, kLoteLiberado = 60008;

// Tests read dialogs by position, such as the first text shown, and queue answers in advance, so
// the dialog record has to start empty for each test.
struct Lotes : ::testing::Test, lotes::BancoDemo {
    void SetUp() override { ui::Dialogs::reset(); }
    // A lot of its own on the live-weight order, weighed as given ("null" for a missing half).
    void loteProprio(qint64 id, const std::string& pesagens) {
        // The weighings share one species, classification and typification, so the rebuild can put
        // them into a single price line. The text goes straight into a VALUES list, where
        // PostgreSQL types a null from the other rows of its column; each column therefore needs
        // at least one number.
        sql("insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa,"
            " numero_lote, sequencia, situacao) values (" +
            std::to_string(id) +
            ", 15209, 1, 7001, 9, 'A');"
            "insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
            "id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, peso1, peso2) "
            "select nextval('korva_pec.sq_carcaca_pesagem'), " +
            std::to_string(id) + ", 1, 12, 54, p1, p2 from (values " + pesagens + ") v (p1, p2)");
    }
};

}  // namespace

// The net weight and the rounding exist twice, as server functions and as client code. Both are
// fed the same inputs here, ties included, so that a figure shown before saving equals the one the
// server stores.
TEST_F(Lotes, ServerNetWeightAndRoundingAgreeWithTheCalculator) {
    struct {
        const char *peso, *desconto, *aproveitamento, *descontoPeso;
    } cases[] = {
        {"1000", "2", "52.5", "10"},
        {"1.25", nullptr, "50.5", "0"},
        {"0.005", nullptr, "50", nullptr},
        {"0.015", nullptr, "50", nullptr},
        {"12345.678", "2.3456", "97.1234", "12.5"},
        {"10", nullptr, nullptr, "10"},
    };
    // The two helpers translate the same null pointer for each side: the literal NULL in the SQL
    // text and an empty optional for the calculator.
    auto arg = [](const char* v) { return v ? QString::fromLatin1(v) : QStringLiteral("NULL"); };
    auto opt = [](const char* v) { return v ? Decimal::parse(v) : std::nullopt; };
    for (auto& c : cases) {
        const QString servidor = valor(
            QStringLiteral("select korva_pec.peso_liquido_lote(%1, %2, %3, %4)")
                .arg(arg(c.peso), arg(c.desconto), arg(c.aproveitamento), arg(c.descontoPeso)));
        const Decimal cliente = pesoLiquido(*Decimal::parse(c.peso), opt(c.desconto),
                                            opt(c.aproveitamento), opt(c.descontoPeso));
        // Compared as decimals and not as text, so a different number of trailing zeros from the
        // server does not count as a difference.
        EXPECT_EQ(*Decimal::parse(servidor.toStdString()), cliente) << c.peso;
    }
    // PostgreSQL's own round() on numeric takes ties away from zero and would turn 0.125 into
    // 0.13, so the server needs a separate function to match Redonda. The negative tie checks that
    // both sides treat the sign alike.
    for (const char* v : {"0.125", "0.375", "2.675", "-0.125", "1.005", "7.3"})
        EXPECT_EQ(
            *Decimal::parse(
                valor(QStringLiteral("select korva_pec.redonda_par(%1, 2)").arg(QLatin1String(v)))
                    .toStdString()),
            Redonda(*Decimal::parse(v)))
            << v;
}

TEST_F(Lotes, AWeighingWithOneMissingHalfCountsTheOtherHalf) {
    // The sum is 201.5 + 99 + 98.5 = 399. In SQL a number plus null is null, so without a coalesce
    // the last two rows would drop out and leave 201.5.
    loteProprio(69001, "(100.5, 101.0), (99.0, null), (null, 98.5)");
    EXPECT_EQ(valorDono("select korva_pec.pkg_lote_abate__peso_abate(69001)"), "399.000");

    NegociacaoPesoVivoLote n(db);
    // Opened after the insert, so that the new lot is among the rows read; the dataset must show
    // the same weight as the server function.
    n.Abre(kOrdemVivo);
    ASSERT_TRUE(n.Q_LoteAbateNegociacao.Locate("id_lote_abate", qint64(69001)));
    EXPECT_EQ(n.Q_LoteAbateNegociacao.FieldByName("peso_abate").AsServerText(), "399.000");

    // Building the price lines is a third path to the same weight. The line must also count 3
    // heads, as an animal with one missing half is still one animal.
    ExecutaComParametros(db, sql::GerarLoteAbatePrecoLote, {{"ID_LOTE_ABATE", qint64(69001)}});
    EXPECT_EQ(valor("select peso || '/' || quantidade from korva_pec.lote_abate_preco where "
                    "id_lote_abate = 69001 and tipo_peso = 'M'"),
              "399.000/3");

    // The order's arrobas: every lot of 15209, the demo lot with its missing half included.
    const Decimal quilos = *Decimal::parse(
        valor("select sum(coalesce(peso1, 0) + coalesce(peso2, 0)) from korva_pec.carcaca_pesagem"
              " where id_lote_abate in (60007, 69001)")
            .toStdString());
    // The expected value is computed from the raw weighings of both lots of the order and passes
    // through the client's own arroba rule, so query and rounding are checked together.
    EXPECT_EQ(PesoAbateArrobaOrdem(db, kOrdemVivo), pesoAbateArroba(quilos));
    EXPECT_EQ(valor("select count(*) from korva_pec.carcaca_pesagem where id_lote_abate = 60007 "
                    "and peso2 is null"),
              "1");
    // 54.5 % counts as 0.55, so 5600 kg should give 3080 kg of meat. The shortfall against the
    // weighed kilos is spread over 13 heads, three of them from the lot added above.
    const TotaisPesoVivo t =
        TotaisNegociacaoPesoVivo(db, kOrdemVivo, Decimal::parse("5600"), Decimal::parse("54.5"));
    EXPECT_EQ(t.quebraSobraCb,
              (Decimal(5600) * *Decimal::parse("0.55") - quilos).divided(Decimal(13), 2));
}

// Running the rebuild on a lot whose lines already exist must leave them as they are. The
// comparison string holds ids, quantities and unit values, so deleting and reinserting a line
// under a new id would fail as well.
TEST_F(Lotes, RebuildingPriceLinesKeepsWhatTheUserSetAndRefusesAReleasedLot) {
    const QString linhas =
        "select string_agg(id_lote_abate_preco || ':' || quantidade || ':' || "
        "valor_unitario, ',' order by id_lote_abate_preco) from "
        "korva_pec.lote_abate_preco where id_lote_abate = 60007";
    sql("update korva_pec.lote_abate_preco set valor_unitario = 333 where id_lote_abate = 60007 "
        "and tipo_peso = 'M' and quantidade = 4");
    // Read after the manual price change and before the rebuild; taken earlier, the string would
    // lack the 333 that the rebuild has to keep.
    const QString antes = valor(linhas);
    ExecutaComParametros(db, sql::GerarLoteAbatePrecoLote, {{"ID_LOTE_ABATE", kLoteVivo}});
    EXPECT_EQ(valor(linhas), antes);
    // Makes sure that the update really hit a line. Otherwise the equality above would hold
    // without proving that a typed price survives.
    EXPECT_TRUE(antes.contains(":4:333.0000"));

    // The refusal comes from the server function itself, so it applies to any caller that runs
    // this statement and not just to a window that checks first.
    EXPECT_THROW(
        ExecutaComParametros(db, sql::GerarLoteAbatePrecoLote, {{"ID_LOTE_ABATE", kLoteLiberado}}),
        db::ServerError);
}

TEST_F(Lotes, CancelAndReturnOfALot) {
    // Carries what the window last saw of the lot, including its situation "A"; the change is made
    // on the condition that the row still has that situation.
    LoteVisto lote{kLoteVivo, "1041", "A", kOrdemVivo, 1, "RE"};
    // The answer has to be queued before the call, because the confirmation is asked inside it.
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_TRUE(AlteraSituacaoLote(db, lote, true));
    EXPECT_EQ(ui::Dialogs::texts().value(0), "Confirma o cancelamento do Lote 1041?");
    EXPECT_EQ(valor("select situacao from korva_pec.lote_abate where id_lote_abate = 60007"), "C");

    // The call does not update this copy here, so the situation seen is set by hand; still holding
    // "A", the return would be compared with a row that is now "C".
    lote.situacao = "C";
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_TRUE(AlteraSituacaoLote(db, lote, false));
    EXPECT_EQ(ui::Dialogs::texts().value(1), "Confirma o retono do Lote 1041?");
    EXPECT_EQ(valor("select situacao from korva_pec.lote_abate where id_lote_abate = 60007"), "A");

    // Answering no ends the call with false and leaves the row untouched.
    ui::Dialogs::queueAnswer(ui::mrNo);
    EXPECT_FALSE(AlteraSituacaoLote(db, {kLoteVivo, "1041", "A", kOrdemVivo, 1, "RE"}, true));
    EXPECT_EQ(valor("select situacao from korva_pec.lote_abate where id_lote_abate = 60007"), "A");
}

// Covers two windows working on one lot. The first one's copy goes stale when another session
// cancels the lot, and its own cancel must be refused with a message instead of counting as done.
TEST_F(Lotes, ALotCancelWhoseRowAnotherSessionChangedIsRefused) {
    const LoteVisto lote{kLoteVivo, "1041", "A", kOrdemVivo, 1, "RE"};
    // A second connection to the same test database plays the other user; it changes the situation
    // from "A" to "C" behind the back of the copy above.
    PGconn* outra = test::connect(name);
    test::exec(outra, "select korva_pec.pkg_lote_abate__altera_situacao(60007, 'C', 'A')");
    PQfinish(outra);

    // The user still confirms, so the refusal comes from comparing the stale situation with the
    // row and not from the dialog.
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_FALSE(AlteraSituacaoLote(db, lote, true));
    ASSERT_NE(ui::Dialogs::last(), nullptr);
    EXPECT_EQ(ui::Dialogs::last()->text, MsgLoteAlteradoPorOutro.arg("1041"));
    // Returning it from what this window saw is refused as well: the row stays as the other
    // session left it.
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_FALSE(AlteraSituacaoLote(db, {kLoteVivo, "1041", "", kOrdemVivo, 1, "RE"}, false));
    EXPECT_EQ(valor("select situacao from korva_pec.lote_abate where id_lote_abate = 60007"), "C");
}

TEST_F(Lotes, LiveWeightSaveWithOnlyTheYieldChangedIsStored) {
    NegociacaoPesoVivoLote n(db);
    auto& q = n.Q_LoteAbateNegociacao;
    n.Abre(kOrdemVivo);
    ASSERT_TRUE(q.Locate("id_lote_abate", kLoteVivo));
    // The farm weight of 5600 less the 40 kg discount; the yield is worked out on this net figure.
    EXPECT_EQ(q.FieldByName("peso_fazenda_liquido").AsServerText(), "5560.000");

    // Starts the edit, so it has to come before any field is set.
    n.bNegociacaoPesoVivoLoteClick();
    q.FieldByName("rendimento_negociado").SetAsString("56");
    // For this dataset Post itself writes to the database and rebuilds the price lines; no
    // separate ApplyUpdates call follows, and the checks below find the stored values straight
    // away.
    q.Post();
    EXPECT_EQ(q.State(), db::DatasetState::Browse);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(valor("select rendimento_negociado from korva_pec.lote_abate where id_lote_abate = "
                    "60007"),
              "56.0000");
    // The rebuilt live-weight line: 5,600 kg at 56 % less the 40 kg of the bruise.
    EXPECT_EQ(valor("select percentual_aproveitamento || '/' || peso_liquido from "
                    "korva_pec.lote_abate_preco where id_lote_abate = 60007 and tipo_peso = 'V'"),
              "56.0000/3096.000");

    // Nothing changed: the edit is dropped without a message or a write.
    n.bNegociacaoPesoVivoLoteClick();
    // Abort ends the operation without a message. The dataset must be back in Browse afterwards,
    // unlike a refused save, which keeps the edit open. The empty log also shows that the
    // successful save before it raised no dialog.
    EXPECT_THROW(q.Post(), db::Abort);
    EXPECT_EQ(q.State(), db::DatasetState::Browse);
    EXPECT_TRUE(ui::Dialogs::log().isEmpty());
}

TEST_F(Lotes, AFarmWeightEqualToTheDiscountGivesYieldZero) {
    // Makes the farm weight equal to the 40 kg discount, so the net weight is 40 - 40 = 0 and the
    // yield has no divisor. It runs before the dataset is opened so that the rows read already
    // contain it.
    sql("update korva_pec.lote_abate set peso_fazenda = 40 where id_lote_abate = 60007");
    NegociacaoPesoVivoLote n(db);
    auto& q = n.Q_LoteAbateNegociacao;
    n.Abre(kOrdemVivo);
    ASSERT_TRUE(q.Locate("id_lote_abate", kLoteVivo));
    EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("peso_fazenda_liquido")), Decimal(0));
    EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("rendimento")), Decimal(0));

    n.bNegociacaoPesoVivoLoteClick();
    q.FieldByName("rendimento_negociado").SetAsString("50");
    q.Post();
    // The calculated yield stays 0 after the save, although a negotiated yield of 50 was stored:
    // the two are separate fields, and the typed one does not replace the one derived from the
    // weights.
    EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("rendimento")), Decimal(0));
    EXPECT_EQ(valor("select rendimento_negociado from korva_pec.lote_abate where id_lote_abate = "
                    "60007"),
              "50.0000");
}

// The two refusals reach the caller differently: a released lot shows its own message and ends in
// Abort, a row changed by someone else raises a database error. Both keep the edit and the typed
// value, so the user loses nothing.
TEST_F(Lotes, LiveWeightOfAReleasedLotOrOfAChangedRowIsRefused) {
    NegociacaoPesoVivoLote n(db);
    auto& q = n.Q_LoteAbateNegociacao;
    n.Abre(15210);
    ASSERT_TRUE(q.Locate("id_lote_abate", kLoteLiberado));
    n.bNegociacaoPesoVivoLoteClick();
    q.FieldByName("peso_fazenda").SetAsString("9000");
    EXPECT_THROW(q.Post(), db::Abort);
    EXPECT_EQ(q.State(), db::DatasetState::Edit);  // the typed value stays
    EXPECT_EQ(ui::Dialogs::last()->text, MsgNegociacaoLoteLiberado.texto());
    // The null is turned into the word 'null' so that the check can tell an untouched column from
    // an empty result.
    EXPECT_EQ(valor("select coalesce(peso_fazenda::text, 'null') from korva_pec.lote_abate where "
                    "id_lote_abate = 60008"),
              "null");
    // The refused Post left the dataset in Edit; the pending change is dropped here before another
    // order is opened.
    q.Cancel();

    const QString linhas =
        "select string_agg(peso_liquido::text, ',' order by "
        "id_lote_abate_preco) from korva_pec.lote_abate_preco where "
        "id_lote_abate = 60007";
    const QString antes = valor(linhas);
    n.Abre(kOrdemVivo);
    ASSERT_TRUE(q.Locate("id_lote_abate", kLoteVivo));
    // The order matters: the dataset has already read the old farm weight, so this update makes
    // its copy stale before the user's edit begins.
    sql("update korva_pec.lote_abate set peso_fazenda = 5700 where id_lote_abate = 60007");
    n.bNegociacaoPesoVivoLoteClick();
    q.FieldByName("peso_fazenda").SetAsString("5800");
    EXPECT_THROW(q.Post(), db::Error);
    EXPECT_EQ(q.State(), db::DatasetState::Edit);
    EXPECT_EQ(q.FieldByName("peso_fazenda").AsServerText(), "5800");
    // The other user's 5700 must survive; 5800 exists just in the open edit.
    EXPECT_EQ(valor("select peso_fazenda from korva_pec.lote_abate where id_lote_abate = 60007"),
              "5700.000");
    EXPECT_EQ(valor(linhas), antes);  // no rebuild either
}

// Goes through the checks that come before work on a lot: whether price lines may be launched for
// an order, whether a lot counts as closed, and whether negotiation is still allowed. Later steps
// build on rows that earlier ones changed.
TEST_F(Lotes, ChecksOfTheLots) {
    // Order 15209 was received: the reception message wins.
    EXPECT_FALSE(LancarLoteAbatePreco(db, kOrdemVivo));
    EXPECT_TRUE(ui::Dialogs::last()->text.startsWith("Esta Ordem de Compra já foi recebida.\r"));
    EXPECT_TRUE(ui::Dialogs::last()->text.endsWith("programa \"Altera Escala do Abate\""));
    // 15203 has a lot but no reception.
    EXPECT_FALSE(LancarLoteAbatePreco(db, 15203));
    EXPECT_TRUE(ui::Dialogs::last()->text.startsWith("Já existe um Lote Abate lançado"));
    // With the lot gone and no reception recorded, neither obstacle is left and the same call
    // succeeds.
    sql("delete from korva_pec.lote_abate where id_ordem_compra_gado = 15203");
    EXPECT_TRUE(LancarLoteAbatePreco(db, 15203));

    EXPECT_TRUE(VerificaLoteEncerrado(db, kLoteLiberado));
    // Sets the closing date alone. A lot counts as closed when the closing user is recorded too,
    // so the check that follows still refuses it.
    sql("update korva_pec.lote_abate set data_encerramento = localtimestamp where id_lote_abate "
        "= 60007");
    // Empties the record so that position 0 below is the message of the next call and not one from
    // the checks above.
    ui::Dialogs::clearLog();
    EXPECT_FALSE(VerificaLoteEncerrado(db, kLoteVivo));  // the user is missing
    EXPECT_EQ(ui::Dialogs::texts().value(0),
              "Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi "
              "encerrado no Abate.");

    ui::Dialogs::clearLog();
    // With the second argument false, order 15210 passes without a message; with true the same
    // order is refused because its lot is closed. The live-weight order passes even with true.
    EXPECT_TRUE(validarLoteEncerradoComNegociacaoOC(db, false, 15210));
    EXPECT_TRUE(ui::Dialogs::log().isEmpty());
    EXPECT_FALSE(validarLoteEncerradoComNegociacaoOC(db, true, 15210));
    EXPECT_EQ(ui::Dialogs::last()->text, "Atenção!! O Lote já foi encerrado.");
    EXPECT_TRUE(validarLoteEncerradoComNegociacaoOC(db, true, kOrdemVivo));
}

TEST_F(Lotes, UnallocatedPensAreListedInOneMessage) {
    // Reads the slaughter date from the order itself, so the test does not depend on a fixed day
    // in the demo data.
    auto data = [&] {
        return AbreComParametros(db,
                                 "select data_abate from korva_pec.ordem_compra_gado where "
                                 "id_ordem_compra_gado = 15209",
                                 {})
            ->Fields(0)
            .AsDateTime();
    };
    // Before any loose pen exists the check must stay false; otherwise the true result after the
    // insert would prove nothing.
    EXPECT_FALSE(VerificaCurralNaoAlocado(db, kOrdemVivo, 1, data()));
    // A null lot id marks a pen that no lot has taken. The pens go in as C21, then C07, while the
    // message is expected with C07 first, so the list has to be sorted. Both belong to the lowest
    // item of reception 3005, whose species is looked up below.
    sql("insert into korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, "
        "curral, quantidade) select null, i.id_item_recebimento_gado, c, 3 from "
        "korva_pec.item_recebimento_gado i, (values ('C21'), ('C07')) v (c) where "
        "i.id_recebimento_gado = 3005 and i.id_item_recebimento_gado = (select min("
        "id_item_recebimento_gado) from korva_pec.item_recebimento_gado where id_recebimento_gado"
        " = 3005)");
    EXPECT_TRUE(VerificaCurralNaoAlocado(db, kOrdemVivo, 1, data()));
    const QString especie = valor(
        "select e.descricao from korva_pec.item_recebimento_gado i join korva_pec.especie_gado e"
        " using (id_especie_gado) where i.id_recebimento_gado = 3005 order by "
        "i.id_item_recebimento_gado limit 1");
    EXPECT_EQ(ui::Dialogs::last()->text,
              "Atenção!\r\rExiste Curral não alocado para o Abate:\rC07 - ( " + especie +
                  " )\rC21 - ( " + especie + " )\r\rVerifique a Escala do Abate!");
    EXPECT_FALSE(VerificaCurralNaoAlocado(db, kOrdemVivo, 2, data()));  // another company
}

TEST_F(Lotes, LotGridOfAnOrder) {
    db::Query lotes;
    db::UpdateSQL upd;
    // The query gets its database first, then its statements, and is opened by order number. It is
    // reopened after each change made by direct SQL, since the rows already read would not show
    // that change.
    lotes.setDatabase(&db);
    PreparaLoteAbate(lotes, upd);
    AbreLoteAbate(lotes, 15204);
    ASSERT_TRUE(lotes.Locate("id_lote_abate", qint64(60004)));
    EXPECT_EQ(lotes.FieldByName("situacao_lote_grid").AsString(), "ABATIDO");
    EXPECT_EQ(lotes.FieldByName("quantidade").AsInteger(), 92);
    EXPECT_EQ(lotes.FieldByName("quantidade_graxaria").AsInteger(), 2);  // dead on road and pen
    EXPECT_EQ(lotes.FieldByName("situacao_lote_abate").AsString(), "A");
    EXPECT_EQ(lotes.FieldByName("situacao_lote_descricao").AsString(), "Não");
    EXPECT_EQ(lotes.FieldByName("existe_acerto").AsInteger(), 0);
    EXPECT_FALSE(lotes.FieldByName("pecuarista").AsString().isEmpty());
    EXPECT_FALSE(lotes.FieldByName("curral").AsString().isEmpty());
    EXPECT_FALSE(lotes.FieldByName("especie").AsString().isEmpty());

    // A lot that started with no heads in its pens: hidden on a carcass-weight order, shown
    // (still in the pens) on a live-weight one.
    auto iniciadoSemCabecas = [&](const std::string& lote, const std::string& ordem) {
        // The lot has a start time but 0 heads in its single pen. The same rows are inserted for
        // either kind of order, so the difference in the grid comes from the order alone.
        sql("insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
            "codigo_empresa, numero_lote, sequencia, data_inicio) values (" +
            lote + ", " + ordem +
            ", 1, 7200, 8, localtimestamp);"
            "insert into korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, "
            "curral, quantidade) select " +
            lote +
            ", min(i.id_item_recebimento_gado), 'C40', 0 from korva_pec.item_recebimento_gado i "
            "join korva_pec.recebimento_gado r using (id_recebimento_gado) "
            "where r.id_ordem_compra_gado = " +
            ordem);
    };
    iniciadoSemCabecas("69201", "15204");
    iniciadoSemCabecas("69202", "15209");
    AbreLoteAbate(lotes, 15204);
    EXPECT_FALSE(lotes.Locate("id_lote_abate", qint64(69201)));
    AbreLoteAbate(lotes, kOrdemVivo);
    ASSERT_TRUE(lotes.Locate("id_lote_abate", qint64(69202)));
    EXPECT_EQ(lotes.FieldByName("situacao_lote_grid").AsString(), "CURRAL");

    // A closed settlement shows; a cancelled one does not. Weighings show "ABATIDO" still.
    AbreLoteAbate(lotes, 15202);
    ASSERT_TRUE(lotes.Locate("id_lote_abate", qint64(60002)));
    EXPECT_EQ(lotes.FieldByName("existe_acerto").AsInteger(), 1);
    EXPECT_EQ(lotes.FieldByName("situacao_lote_grid").AsString(), "ABATIDO");
    // Cancelling keeps the settlement row, so the query has to look at its cancelled mark; testing
    // merely for a linked settlement would still give 1.
    sql("update korva_pec.acerto set cancelado = 1 where id_acerto = 501");
    AbreLoteAbate(lotes, 15202);
    ASSERT_TRUE(lotes.Locate("id_lote_abate", qint64(60002)));
    EXPECT_EQ(lotes.FieldByName("existe_acerto").AsInteger(), 0);

    // The note and the EU flag are written at once; a lot deleted meanwhile is refused.
    lotes.Edit();
    lotes.FieldByName("habilitado_ue").SetAsInteger(1);
    lotes.FieldByName("observacoes_acerto").SetAsString("Pagar na conta da fazenda");
    // Post only keeps the change in the dataset's cache, ApplyUpdates sends it to the server, and
    // CommitUpdates clears the cache so that it is not sent again.
    lotes.Post();
    lotes.ApplyUpdates();
    lotes.CommitUpdates();
    EXPECT_EQ(valor("select habilitado_ue || '/' || observacoes_acerto from korva_pec.lote_abate "
                    "where id_lote_abate = 60002"),
              "1/Pagar na conta da fazenda");
    ASSERT_TRUE(lotes.Locate("id_lote_abate", qint64(60002)));
    lotes.Edit();
    lotes.FieldByName("habilitado_ue").SetAsInteger(0);
    lotes.Post();
    // The dependent rows go first and the lot last, so that no row is left pointing to a deleted
    // lot.
    sql("delete from korva_pec.acerto_lote where id_lote_abate = 60002;"
        "delete from korva_pec.carcaca_pesagem where id_lote_abate = 60002;"
        "delete from korva_pec.lote_abate_curral where id_lote_abate = 60002;"
        "delete from korva_pec.lote_abate_preco where id_lote_abate = 60002;"
        "delete from korva_pec.lote_abate where id_lote_abate = 60002");
    // The update no longer finds its row, and this must surface as an error instead of passing as
    // a save that changed nothing.
    EXPECT_THROW(lotes.ApplyUpdates(), db::Error);
}

TEST_F(Lotes, TotalsPanelOfALotFollowsAPriceChange) {
    ParametrosTotal p;
    p.aliquotaFunrural = *Decimal::parse("1.5");
    p.programaBonus = p.participaProgramaBonus = p.propriedadeHabilitadoUe = true;
    // Recomputes the total on the server by the panel's rule: amounts are summed by invoice
    // species, with null as group 0, divided by 15, rounded to four decimals with ties to even,
    // and then added. Rounding after the final sum could differ in the last digit.
    const QString referencia =
        "select sum(t) from (select korva_pec.redonda_par(sum(peso_liquido * valor_unitario) / "
        "15, 4) t from korva_pec.lote_abate_preco where id_lote_abate = 60004 and tipo_peso = 'M'"
        " group by coalesce(id_especie_gado_nota, 0)) s";
    // Runs the query anew at each call, so it gives the reference both before and after the price
    // change.
    auto total = [&] { return *Decimal::parse(valor(referencia).toStdString()); };

    const TotaisLote antes = TotalLAPreco(db, 60004, p);
    EXPECT_EQ(antes.totalGeral, total());
    EXPECT_EQ(antes.totalCabecas, Decimal(92));
    EXPECT_EQ(antes.percBonusFidelidade, Decimal(1));
    EXPECT_EQ(antes.percBonusQualidade, *Decimal::parse("0.6"));
    // At a rate of 1 % the bonus is the total less Funrural over 100; six decimals are kept in the
    // division so that the rounding to cents is left to Redonda.
    EXPECT_EQ(antes.bonusFidelidade,
              Redonda((antes.totalGeral - antes.valorFunrural).divided(Decimal(100), 6)));
    EXPECT_EQ(antes.valorLiquido, antes.totalGeral - antes.valorFunrural + antes.bonusFidelidade +
                                      antes.bonusUe + antes.bonusQualidade);

    // Raises the price of the carcass lines with the most heads by direct SQL. The second call
    // must read the lines again to match the new reference, as a total kept from before would
    // fail.
    sql("update korva_pec.lote_abate_preco set valor_unitario = valor_unitario + 10 where "
        "id_lote_abate = 60004 and tipo_peso = 'M' and quantidade = (select max(quantidade) from "
        "korva_pec.lote_abate_preco where id_lote_abate = 60004)");
    const TotaisLote depois = TotalLAPreco(db, 60004, p);
    EXPECT_EQ(depois.totalGeral, total());
    EXPECT_GT(depois.valorLiquido, antes.valorLiquido);

    // A lot outside the programme has no bonus.
    EXPECT_EQ(TotalLAPreco(db, kLoteVivo, p).bonusFidelidade, Decimal(0));
}

TEST_F(Lotes, CondemnedAnimalsOfALot) {
    // Lot 60004 lost one head on the road and one in quarantine (rendering typifications).
    auto q = AbreComParametros(db, sql::Condenados, {{"ID_LOTE_ABATE", qint64(60004)}});
    // Ends the test when the query is empty, since the field checks below need a current row.
    ASSERT_GE(q->RecordCount(), 1);
    Decimal soma;
    // The loop ends past the last row, so First is called again before single fields are read.
    for (q->First(); !q->Eof(); q->Next()) soma += Decimal::fromFieldOr0(q->FieldByName("peso"));
    q->First();
    EXPECT_EQ(q->FieldByName("quantidade_especie").AsString().trimmed(), "0002.0");
    // The total is repeated on the row itself and must match the sum of the rows; the next check
    // compares that sum with the raw weighings of typifications 55 and 56, counting a missing half
    // as 0.
    EXPECT_EQ(Decimal::fromFieldOr0(q->FieldByName("total_peso")), soma);
    EXPECT_EQ(soma, *Decimal::parse(valor("select sum(coalesce(peso1, 0) + coalesce(peso2, 0)) "
                                          "from korva_pec.carcaca_pesagem where id_lote_abate = "
                                          "60004 and id_tipificacao_gado in (55, 56)")
                                        .toStdString()));
    // A lot without condemned animals gives no row at all, not a row with a total of 0.
    EXPECT_EQ(AbreComParametros(db, sql::Condenados, {{"ID_LOTE_ABATE", kLoteVivo}})->RecordCount(),
              0);
}
