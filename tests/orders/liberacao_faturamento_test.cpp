// The release of a slaughter lot to invoicing against the real server: the order of its checks
// (the first one that fails is the one the user reads, and nothing is written), what a release
// writes, and the negotiation editors it frees or freezes. The demo's order 15265 has lot 60065
// closed and priced; here it is made a live-weight order with one live line, so that both
// weight tabs take part.
#include "orders/lots/LiberacaoFaturamento.h"
#include "tests/orders/lotes_fixture.h"

using namespace korva;
using namespace korva::orders;

namespace {

constexpr qint64 kOrdem = 15265, kLote = 60065;

struct Banco : lotes::BancoDemo {
    Banco() {
        ui::Dialogs::reset();
        ui::Dialogs::setTestMode(true);
        sql("update korva_pec.ordem_compra_gado set peso_morto = 0 where id_ordem_compra_gado = "
            "15265;"
            "insert into korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, "
            "id_classificacao_pesagem, id_tipificacao_gado, id_especie_gado_nota, especie_pauta, "
            "quantidade, peso, desconto, peso_liquido, valor_unitario, valor_unitario_original) "
            "values (60065, 'V', 12, 54, 1, 1, 20, 9800, 0, 9800, 305, 305)");
    }
    Banco(const Banco&) = delete;
    // The order and the company's purchase parameters as the lots page hands them over.
    ContextoLiberacao contexto() {
        ContextoLiberacao c;
        c.idOrdemCompra = kOrdem;
        c.codigoEmpresa = 1;
        c.idLote = kLote;
        c.numeroLote = QStringLiteral("1265");
        auto q = AbreComParametros(db,
                                   "select data_abate, data_emissao from "
                                   "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15265",
                                   {});
        c.dataAbate = q->FieldByName("data_abate").AsDateTime();
        c.dataEmissao = q->FieldByName("data_emissao").AsDateTime().date();
        c.uf = QStringLiteral("RO");
        c.pesoMorto = false;
        c.utilizaContratoMp = 1;
        c.cota.utilizaContratoMp = 1;
        c.cota.validarCotaOc = 2;
        c.visto = LeEstadoLiberacao(db, kLote);
        return c;
    }
    QString liberacao() {
        return valor(
            "select coalesce(data_liberacao_fat::text, 'não') from korva_pec.lote_abate "
            "where id_lote_abate = 60065");
    }
};

struct Liberacao : ::testing::Test, Banco {};

// One check of the chain: how it is made to fail, and the start of what it says.
struct Falha {
    const char* nome;
    std::function<void(Banco&, ContextoLiberacao&)> provoca;
    QString mensagem;
};

// The release's checks in the order it makes them (the messages are read when the test runs,
// in the application's language, so the list is built then too).
constexpr std::size_t kChecagens = 10;
const std::vector<Falha>& Cadeia() {
    const QString interrompido = QStringLiteral("\rProcesso Interrompido");
    static const std::vector<Falha> cadeia = {
        {"the lot changed since it was read",
         [](Banco&, ContextoLiberacao& c) {
             c.visto.liberacao = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
         },
         MsgLoteAlteradoPorOutro.arg("1265")},
        {"a pen of the order without a lot",
         [](Banco& t, ContextoLiberacao&) {
             t.sql(
                 "insert into korva_pec.lote_abate_curral (id_lote_abate, "
                 "id_item_recebimento_gado, curral, quantidade) select null, "
                 "i.id_item_recebimento_gado, 'C30', 2 from korva_pec.item_recebimento_gado i "
                 "join korva_pec.recebimento_gado r using (id_recebimento_gado) where "
                 "r.id_ordem_compra_gado = 15265");
         },
         "Atenção!\r\rExiste Curral não alocado para o Abate:\rC30 - ( "},
        {"the weighing not closed",
         [](Banco& t, ContextoLiberacao&) {
             t.sql(
                 "update korva_pec.lote_abate set usuario_encerramento = null where "
                 "id_lote_abate = 60065");
         },
         "Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi "
         "encerrado no Abate."},
        {"a contract not released for settlement",
         [](Banco&, ContextoLiberacao& c) { c.utilizaContratoMp = 2; },
         "Atenção! Ordem de Compra não liberada para acerto, verifique na aba Preço Contratual." +
             interrompido},
        {"no discount negotiation", [](Banco&, ContextoLiberacao& c) { c.controleDesconto = true; },
         "Operação não permitida! Não existe negociação de desconto cadastrada para a \rEspécie: "},
        {"a live line without a unit value",
         [](Banco& t, ContextoLiberacao&) {
             t.sql(
                 "update korva_pec.lote_abate_preco set valor_unitario = 0 where id_lote_abate "
                 "= 60065 and tipo_peso = 'V'");
         },
         "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a "
         "zero." +
             interrompido},
        {"a carcass line whose schedule species is not the slaughtered one",
         [](Banco& t, ContextoLiberacao&) {
             t.sql(
                 "update korva_pec.lote_abate_preco set especie_pauta = 2 where "
                 "id_lote_abate_preco = (select min(id_lote_abate_preco) from "
                 "korva_pec.lote_abate_preco where id_lote_abate = 60065 and tipo_peso = 'M')");
         },
         "Existe Espécie Pauta diferente da Espécie Abatida." + interrompido},
        {"more carcass than live heads",
         [](Banco& t, ContextoLiberacao&) {
             t.sql(
                 "update korva_pec.lote_abate_preco set quantidade = 15 where id_lote_abate = "
                 "60065 and tipo_peso = 'V'");
         },
         "Quantidades divergentes entre peso vivo e peso morto da Espécie "},
        {"the commission shown and empty",
         [](Banco&, ContextoLiberacao& c) { c.comissaoVisivel = true; },
         "É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para "
         "Faturamento!" +
             interrompido},
        {"a price above the calculated one without a release",
         [](Banco& t, ContextoLiberacao&) {
             t.sql(
                 "update korva_pec.lote_abate_preco set valor_unitario = 400 where "
                 "id_lote_abate_preco = (select max(id_lote_abate_preco) from "
                 "korva_pec.lote_abate_preco where id_lote_abate = 60065 and tipo_peso = 'M')");
         },
         "É Necessário Fazer a Liberação de Preço para este Lote!"},
    };
    return cadeia;
}

// Case k makes check k and every later one fail: the first of them must be the one shown. The
// last case makes none fail, and the lot is released.
struct LiberacaoCadeia : ::testing::TestWithParam<std::size_t> {};

}  // namespace

TEST_P(LiberacaoCadeia, TheFirstFailingCheckIsTheOneShownAndNothingIsWritten) {
    const std::vector<Falha>& cadeia = Cadeia();
    ASSERT_EQ(cadeia.size(), kChecagens) << "a case per check of the chain";
    const std::size_t k = GetParam();
    Banco t;
    ContextoLiberacao c = t.contexto();
    for (std::size_t i = k; i < cadeia.size(); ++i) cadeia[i].provoca(t, c);
    ui::Dialogs::clearLog();
    ui::Dialogs::queueAnswer(ui::mrYes);
    const ResultadoLiberacao r = LiberaFaturamento(t.db, c);
    const QStringList ditos = ui::Dialogs::texts();
    if (k == cadeia.size()) {
        EXPECT_EQ(r, ResultadoLiberacao::Liberada) << ditos.join(" | ").toStdString();
        EXPECT_NE(t.liberacao(), "não");
        EXPECT_EQ(t.valor("select string_agg(distinct situacao, ',') from "
                          "korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = 15265"),
                  "L")
            << "the lines passed the price releases";
        return;
    }
    const Falha& f = cadeia[k];
    EXPECT_EQ(r, ResultadoLiberacao::Recusada) << f.nome;
    ASSERT_FALSE(ditos.isEmpty()) << f.nome;
    EXPECT_TRUE(ditos.last().startsWith(f.mensagem))
        << f.nome << ": " << ditos.last().toStdString();
    EXPECT_EQ(ditos.contains(MsgConfirmaLiberacao.texto()), k >= 3) << f.nome;
    EXPECT_EQ(t.liberacao(), "não") << f.nome;
}

INSTANTIATE_TEST_SUITE_P(DaPrimeiraAUltima, LiberacaoCadeia,
                         ::testing::Range<std::size_t>(0, kChecagens + 1));

TEST_F(Liberacao, ARefusedPriceReleaseSendsTheItemsToReleaseAndNoAnswersWritesNothing) {
    sql("update korva_pec.lote_abate_preco set valor_unitario = 400 where id_lote_abate = 60065 "
        "and tipo_peso = 'V'");
    ContextoLiberacao c = contexto();
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_EQ(LiberaFaturamento(db, c), ResultadoLiberacao::Recusada);
    EXPECT_EQ(ui::Dialogs::texts().last(),
              "É Necessário Fazer a Liberação de Preço para este Lote!")
        << "the live line's price counts, though its tab is not the one shown";
    EXPECT_EQ(valor("select string_agg(distinct situacao, ',') from "
                    "korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = 15265"),
              "A");
    EXPECT_EQ(liberacao(), "não");

    ui::Dialogs::queueAnswer(ui::mrNo);
    EXPECT_EQ(LiberaFaturamento(db, c), ResultadoLiberacao::Desistiu);
    EXPECT_EQ(liberacao(), "não");
}

TEST_F(Liberacao, BothTabsLinesAreChecked) {
    EXPECT_EQ(VerificaLinhasLote(db, kLote), std::nullopt);
    sql("update korva_pec.lote_abate_preco set id_tipificacao_gado = null where id_lote_abate = "
        "60065 and tipo_peso = 'V'");
    EXPECT_EQ(VerificaLinhasLote(db, kLote),
              "Tipificação das Pesagens não informada.\rProcesso Interrompido");
    // A carcass-weight order has no live tab: its live lines are not the lot's.
    sql("update korva_pec.ordem_compra_gado set peso_morto = 1 where id_ordem_compra_gado = 15265");
    EXPECT_EQ(VerificaLinhasLote(db, kLote), std::nullopt);
}

TEST_F(Liberacao, TheUndoOfALotASecondSessionSettledMeanwhileIsRefused) {
    ContextoLiberacao c = contexto();
    ui::Dialogs::queueAnswer(ui::mrYes);
    ASSERT_EQ(LiberaFaturamento(db, c), ResultadoLiberacao::Liberada);
    c.visto = LeEstadoLiberacao(db, kLote);  // the window reads the released lot
    ASSERT_TRUE(c.visto.liberacao.isValid());
    ASSERT_FALSE(c.visto.acerto);

    // Another session (the settlement side's, with rights of its own) settles the lot while the
    // window still shows it undoable.
    PGconn* outra = test::connect(name, test::kOwnerRole);
    test::exec(outra,
               "insert into korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
               "situacao_acerto) values (9601, 15265, 1, 'A');"
               "insert into korva_pec.acerto_lote values (9601, 60065)");
    PQfinish(outra);

    ui::Dialogs::clearLog();
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_EQ(DesfazLiberacaoFaturamento(db, c), ResultadoLiberacao::Recusada);
    EXPECT_EQ(ui::Dialogs::texts(), QStringList{MsgLoteAlteradoPorOutro.arg("1265")})
        << "refused before the question";
    EXPECT_NE(liberacao(), "não");
    // The package refuses it too, whoever calls it.
    EXPECT_THROW(
        ExecutaComParametros(
            db, "CALL korva_pec.pkg_lote_abate__desfazer_liberacao_faturamento(60065)", {}),
        db::Error);
    EXPECT_NE(liberacao(), "não");
    // A second release of a released lot is refused by the package.
    EXPECT_THROW(
        ExecutaComParametros(db, "CALL korva_pec.pkg_lote_abate__liberar_faturamento(60065)", {}),
        db::Error);

    // Once the settlement is cancelled, the undo goes through.
    sql("update korva_pec.acerto set cancelado = 1 where id_acerto = 9601");
    c.visto = LeEstadoLiberacao(db, kLote);
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_EQ(DesfazLiberacaoFaturamento(db, c), ResultadoLiberacao::Desfeita);
    EXPECT_EQ(liberacao(), "não");
}

TEST(LiberacaoRegras, TheNegotiationEditorsTheReleaseFreesOrFreezes) {
    auto estado = [](bool libera, bool escala) {
        std::map<QString, std::pair<bool, bool>> m;
        for (const ControleNegociacao& c : ControlesNegociacao(libera, escala))
            m[c.nome] = {c.habilitado, c.pesoVivo};
        return m;
    };
    auto livre = estado(true, false), presa = estado(false, true);
    for (const char* nome : {"DBEdit1", "SpeedButton12", "DBEdit4", "b_moeda",
                             "MerlokDBDateTimeEdit1", "cxDBRadioGroup1", "SpeedButton15"}) {
        EXPECT_TRUE(livre[nome].first) << nome;
        EXPECT_FALSE(presa[nome].first) << nome;
    }
    // The rancher, the property and the slaughter responsible follow the schedule, not the
    // release; the advances tool panel the other way round.
    EXPECT_TRUE(estado(false, false)["DBEdit2"].first);
    EXPECT_FALSE(estado(true, true)["DBEdit3"].first);
    EXPECT_TRUE(estado(false, true)["Panel40"].first);
    EXPECT_FALSE(estado(true, false)["Panel40"].first);
    EXPECT_TRUE(livre["edtPesoOrigem"].second) << "a live-weight field";
    EXPECT_FALSE(livre["DBEdit1"].second);
}
