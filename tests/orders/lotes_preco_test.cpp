// Saving a lot price line against the demo plant: the before-post steps in their order, and
// the order items' release written with the line or not at all.
#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "tests/orders/lotes_fixture.h"

#include <algorithm>

using namespace korva;
using namespace korva::orders;
using korva::db::Decimal;

namespace {

// Order 15204 (first company, carcass weight, per arroba) and its weighed lot 60004.
struct Precos : ::testing::Test, lotes::BancoDemo {
    // Holds its changes in the cache until GravaLinhaPreco writes them, so the tests can compare
    // the edited line with the stored one.
    db::Query linha;
    ContextoLinhaPreco c;
    // The situations of all items of the order in id order, joined in one text, so a change in a
    // single item shows in the comparison.
    QString itens =
        "select string_agg(situacao, ',' order by id_item_ordem_compra_gado) from "
        "korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = 15204";
    // Set by abre; gravado reads this line, whatever row the dataset stands on.
    qint64 idLinha = 0;

    void SetUp() override {
        ui::Dialogs::reset();
        // The two settings are repeated by hand in the context below, since the tests build it
        // themselves and later change it without touching this table.
        sql("update korva_pec.parametro_ordem_compra_gado set validar_cota_oc = 1, "
            "utiliza_liberacao_preco = 1 where codigo_empresa = 1");
        abre(60004, "M");
        c.idOrdemCompra = 15204;
        c.ordemPesoMorto = true;
        c.validarCotaOc = 1;
        c.utilizaLiberacaoPreco = true;
    }
    // Opens the lot's lines as the price page does and stands on the first one without a
    // reason, remembering the heads as the page does when it focuses the line.
    void abre(qint64 lote, const char* tipo) {
        // SetUp has already opened lot 60004 when a test calls this for another lot, so the query
        // is closed before it gets its statement again.
        linha.Close();
        linha.setDatabase(&db);
        linha.SetSQL(sql::LinhasPrecoLote);
        linha.CachedUpdates = true;
        linha.ParamByName("ID_LOTE_ABATE").SetValue(lote);
        linha.ParamByName("TIPO_PESO").SetValue(QString::fromLatin1(tipo));
        linha.Open();
        // The smallest id makes the choice of line independent of the order in which the statement
        // returns its rows.
        idLinha = valor(QStringLiteral("select min(id_lote_abate_preco) from "
                                       "korva_pec.lote_abate_preco where id_lote_abate = %1 and "
                                       "tipo_peso = '%2' and id_motivo_reclassificacao is null")
                            .arg(lote)
                            .arg(QLatin1String(tipo)))
                      .toLongLong();
        ASSERT_TRUE(linha.Locate("id_lote_abate_preco", idLinha));
        // The heads of the line before any edit, and below them the total of the lot. Both must be
        // taken again for another lot, so they are read here and not in SetUp.
        c.quantidadeAnterior = Decimal::fromFieldOr0(linha.FieldByName("quantidade_acerto"));
        auto t = AbreComParametros(db, sql::TotalLoteAbatePreco, {{"ID_LOTE_ABATE", lote}});
        c.quantidadeInicial = Decimal::fromFieldOr0(t->FieldByName("quantidade_total"));
    }
    // Reads the table and not the dataset. The cast gives the text with the column's own decimals,
    // so 318 comes back as 318.0000, and a null comes back as the word null.
    QString gravado(const char* coluna) {
        return valor(QStringLiteral("select coalesce(%1::text, 'null') from "
                                    "korva_pec.lote_abate_preco where id_lote_abate_preco = %2")
                         .arg(QLatin1String(coluna))
                         .arg(idLinha));
    }
    void altera(const char* campo, const char* v) {
        // After a refused save the line may still be in edit; then the next change joins the
        // values already typed instead of starting a new edit.
        if (linha.State() == db::DatasetState::Browse) linha.Edit();
        linha.FieldByName(QLatin1String(campo)).SetAsString(QString::fromLatin1(v));
    }
};

}  // namespace

TEST_F(Precos, ARefusedPostLeavesTheOrderItemsAsTheyWere) {
    const QString antes = valor(itens);
    altera("valor_unitario", "340");    // above the calculated 318: would need release
    altera("quantidade_acerto", "99");  // but the heads pass the lot's
    // The price alone would change the items, while the heads make the save fail. Unchanged items
    // afterwards show that a refusal leaves no half of the work behind.
    EXPECT_THROW(GravaLinhaPreco(db, linha, c), db::Abort);
    EXPECT_EQ(ui::Dialogs::last()->text, MsgQuantidadeMaior.texto());
    EXPECT_EQ(valor(itens), antes);
    EXPECT_EQ(gravado("valor_unitario"), "318.0000");
    // The refusal keeps the edit open with the typed 340, while the table still has 318, so the
    // user can correct the heads without typing the price again.
    EXPECT_EQ(linha.State(), db::DatasetState::Edit);
    EXPECT_EQ(linha.FieldByName("valor_unitario").AsServerText(), "340");

    // Lowering the heads again is accepted: line and items go together.
    altera("quantidade_acerto", "5");
    GravaLinhaPreco(db, linha, c);
    // 340 is above the calculated 318 and the line has no released price, so the three items end
    // as A in the same save that stores the line.
    EXPECT_EQ(valor(itens), "A,A,A");
    EXPECT_EQ(gravado("valor_unitario"), "340.0000");
    EXPECT_EQ(gravado("quantidade_acerto"), "5");
    EXPECT_EQ(linha.State(), db::DatasetState::Browse);
    EXPECT_FALSE(linha.UpdatesPending());
}

TEST_F(Precos, OnlyAPriceAboveTheCalculatedOneWithoutReleaseTouchesTheItems) {
    const QString antes = valor(itens);
    altera("valor_unitario", "318");  // equal to the calculated one
    // Another field is changed so that the save has something to write although the price stays at
    // 318.
    altera("valor_desconto_funrural", "1");
    GravaLinhaPreco(db, linha, c);
    EXPECT_EQ(valor(itens), antes);

    // A released price of 350 for this line: 345 is above the calculated 318 but within the
    // release, so the items must stay as they are.
    sql("insert into korva_pec.lote_abate_preco_liberado (id_lote_abate_preco, preco_liberado) "
        "values (" +
        std::to_string(idLinha) + ", 350)");
    altera("valor_unitario", "345");
    GravaLinhaPreco(db, linha, c);
    EXPECT_EQ(valor(itens), antes) << "the price was released";
    EXPECT_EQ(gravado("valor_unitario"), "345.0000");
    // The line total follows the new price: net kg × value / 15, in cents.
    EXPECT_EQ(Decimal::fromFieldOr0(linha.FieldByName("total")),
              totalLinha(*Decimal::parse(gravado("peso_liquido").toStdString()), Decimal(345),
                         UnidadeCompra::Arroba));

    // 360 passes both the calculated 318 and the released 350, so the items can stay unchanged
    // here only because the quota check is off.
    c.validarCotaOc = 0;  // quotas not checked: no release at all
    altera("valor_unitario", "360");
    GravaLinhaPreco(db, linha, c);
    EXPECT_EQ(valor(itens), antes);
}

TEST_F(Precos, ALineOfAReleasedLotIsCancelledAndRefused) {
    abre(60008, "M");
    // abre changes the lot but not the order in the context, so the order has to follow by hand.
    c.idOrdemCompra = 15210;
    altera("valor_unitario", "1");
    EXPECT_THROW(GravaLinhaPreco(db, linha, c), db::Abort);
    EXPECT_EQ(ui::Dialogs::last()->text, MsgLoteLiberadoFaturamento.texto());
    EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtError);
    // Unlike the refusal for too many heads, this one drops the edit: no correction of the line
    // could make the save acceptable.
    EXPECT_EQ(linha.State(), db::DatasetState::Browse);
    EXPECT_NE(gravado("valor_unitario"), "1.0000");
}

TEST_F(Precos, AChangedUnitValueAsksItsReasonWhereOneIsRequired) {
    c.utilizaMotivoReclassificacao = true;
    // With the quota check off, the missing reason is what decides whether this save passes.
    c.validarCotaOc = 0;
    int perguntas = 0;
    c.justificativa = [&] {
        ++perguntas;
        return false;  // the dialog was cancelled
    };
    altera("valor_unitario", "320");
    EXPECT_THROW(GravaLinhaPreco(db, linha, c), db::Abort);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(ui::Dialogs::last()->text, MsgJustificativaObrigatoria.texto());
    EXPECT_EQ(gravado("valor_unitario"), "318.0000");
    EXPECT_EQ(gravado("id_motivo_reclassificacao"), "null");

    // No altera comes before the second save: the refused line is still in edit with its 320.
    c.justificativa = [&] {
        // The callback writes the reason into the line while the save is running, so price and
        // reason are stored together. Returning true without noting one is not what the dialog
        // does.
        AnotaMotivoReclassificacao(linha, qint64(3));  // what OK of the dialog does
        return true;
    };
    GravaLinhaPreco(db, linha, c);
    EXPECT_EQ(gravado("valor_unitario"), "320.0000");
    EXPECT_EQ(gravado("id_motivo_reclassificacao"), "3");
}

TEST_F(Precos, QuotaMethodTwoSkipsTheChecksAndANewNoteSpeciesTakesTheItemsPrice) {
    c.validarCotaOc = 2;
    // The same 99 heads are refused under method 1 in the first test.
    altera("quantidade_acerto", "99");
    GravaLinhaPreco(db, linha, c);  // no quantity check
    EXPECT_EQ(gravado("quantidade_acerto"), "99");

    c.validarCotaOc = 0;
    // The save above stored 99 heads, and the tests keep this value themselves, so it is brought
    // up to date before the next change.
    c.quantidadeAnterior = Decimal(99);  // the line as last read
    altera("quantidade_acerto", "5");
    // Zero counts as an empty price. That is why the species' 286 goes to the unit value too and
    // not just to the original one.
    altera("valor_unitario", "0");
    altera("id_especie_gado_nota", "2");  // the item of species 2 costs 286
    GravaLinhaPreco(db, linha, c);
    EXPECT_EQ(gravado("valor_unitario_original"), "286.0000");
    EXPECT_EQ(gravado("valor_unitario"), "286.0000");  // was empty: takes the calculated one
}

TEST_F(Precos, ALiveWeightLineGetsItsNetWeightFromTheYield) {
    abre(60007, "V");
    c.idOrdemCompra = 15209;
    c.ordemPesoMorto = false;
    c.validarCotaOc = 0;
    // The query's column name has a space in it; the table's column is desconto, as the last check
    // shows. Worked through: 5,600 less 2 % is 5,488 kg, 54.5 % of that is 2,990.96, and less 40
    // kg it is 2,950.96. Taking the 40 kg off before the yield would give 2,969.16 instead.
    altera("DESCONTO EFETUADO", "2");
    GravaLinhaPreco(db, linha, c);
    // (5,600 - 2 %) × 54.5 % - 40 kg
    EXPECT_EQ(gravado("peso_liquido"), "2950.960");
    EXPECT_EQ(gravado("desconto"), "2.0000");
}

TEST_F(Precos, NetWeightFromTheColumnValidations) {
    // Carcass weight: the newest weighings of the line, as many as its settlement heads.
    altera("quantidade_acerto", "2");
    // The limit of 2 stands for the two settlement heads set above; the two numbers have to change
    // together.
    const QString maisNovas =
        QStringLiteral(
            "select sum(coalesce(peso1, 0) + coalesce(peso2, 0)) from (select c.peso1, c.peso2 "
            "from "
            "korva_pec.carcaca_pesagem c join korva_pec.lote_abate_preco l on "
            "l.id_lote_abate_preco "
            "= %1 where c.id_lote_abate = l.id_lote_abate and c.id_classificacao_pesagem = "
            "l.id_classificacao_pesagem and c.id_tipificacao_gado = l.id_tipificacao_gado and "
            "c.id_especie_gado = l.id_especie_gado_nota and c.id_qualidade_carcaca = "
            "l.id_qualidade_carcaca order by c.id_carcaca_pesagem desc limit 2) s")
            .arg(idLinha);
    // Takes the second half away from the newest weighing. A plain peso1 + peso2 would then be
    // null and the sum would skip the whole carcass, losing the first half as well.
    sql("update korva_pec.carcaca_pesagem set peso2 = null where id_carcaca_pesagem = (select "
        "max(c.id_carcaca_pesagem) from korva_pec.carcaca_pesagem c join "
        "korva_pec.lote_abate_preco l on l.id_lote_abate_preco = " +
        std::to_string(idLinha) +
        " where c.id_lote_abate = l.id_lote_abate and c.id_classificacao_pesagem = "
        "l.id_classificacao_pesagem and c.id_tipificacao_gado = l.id_tipificacao_gado and "
        "c.id_qualidade_carcaca = l.id_qualidade_carcaca)");
    AtualizaPesoLiquido(db, linha, true);
    // Read after the update above, so the expected sum already lacks the missing half.
    const Decimal duas = *Decimal::parse(valor(maisNovas).toStdString());
    // Keeps the next comparison from passing on two zeros.
    EXPECT_GT(duas, Decimal(100));
    EXPECT_EQ(Decimal::fromFieldOr0(linha.FieldByName("peso_liquido")), duas);
    altera("DESCONTO EFETUADO", "10");
    AtualizaPesoLiquido(db, linha, true);
    EXPECT_EQ(Decimal::fromFieldOr0(linha.FieldByName("peso_liquido")),
              pesoLiquido(duas, Decimal(10), std::nullopt, std::nullopt));

    // Live weight: the typed discount, else the typification's, and no yield.
    abre(60007, "V");
    altera("DESCONTO EFETUADO", "0");
    AtualizaPesoLiquido(db, linha, false);
    EXPECT_EQ(linha.FieldByName("peso_liquido").AsServerText(), "5560.000");  // 5,600 - 40 kg
    altera("DESCONTO EFETUADO", "2");
    AtualizaPesoLiquido(db, linha, false);
    // 5,600 less 2 % is 5,488, less 40 kg is 5,448. The calculation starts again from the 5,600 kg
    // and not from the 5,560 left by the previous call, which would give 5,408.80.
    EXPECT_EQ(linha.FieldByName("peso_liquido").AsServerText(), "5448.000");
}

TEST_F(Precos, TheEmployeeIsMatchedByItsNameNotByAPattern) {
    const std::string usuario = korva::test::kErpRole;  // the session's, with a "_"
    std::string parecido = usuario;
    // A name of the same length with X for each underscore: a LIKE on the user's name would match
    // it, an equality does not.
    std::replace(parecido.begin(), parecido.end(), '_', 'X');
    // The session's user is a buyer who may change prices.
    sql("update korva_rh.funcionario set permite_alterar_precos_lote = 1 where username = '" +
        usuario + "'");
    // Shows first that the permission is found, so that the refusals below are due to the name.
    EXPECT_TRUE(FuncionarioPermiteAlterarPrecos(db));
    sql("update korva_rh.funcionario set username = '" + usuario + "x' where username = '" +
        usuario + "'");
    EXPECT_FALSE(FuncionarioPermiteAlterarPrecos(db));
    // "_" in the user's name would match any letter in a pattern.
    sql("insert into korva_rh.funcionario (codigo_funcionario, nome, username, "
        "permite_alterar_precos_lote) values (9901, 'Outro', '" +
        parecido + "', 1)");
    // Employee 9901 has the permission, but under the look-alike name.
    EXPECT_FALSE(FuncionarioPermiteAlterarPrecos(db));
    // Upper case and a trailing space in the stored name must still match the session's user.
    sql("insert into korva_rh.funcionario (codigo_funcionario, nome, username, "
        "permite_alterar_precos_lote) select 9902, 'Comprador', upper('" +
        usuario + "') || ' ', 1");
    EXPECT_TRUE(FuncionarioPermiteAlterarPrecos(db));
}

TEST_F(Precos, TheClassificationLookupListsTheLinesSpeciesOfTheOrdersCompany) {
    // One row that belongs in the list, one of another species and one of another company; each of
    // the last two fails just one of the conditions.
    sql("insert into korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, "
        "codigo_empresa, id_especie_gado) values (9101, 'Boi 18 @ ou mais', 1, 1), (9102, "
        "'Vaca 14 @ ou mais', 1, 2), (9103, 'Boi da outra empresa', 2, 1)");
    auto q = AbreComParametros(db, sql::LookupClassificacao(1, 1), {});
    // The expected number is counted in the table because the demo has rows of its own besides the
    // ones inserted here.
    EXPECT_EQ(QString::number(q->RecordCount()),
              valor("select count(*) from korva_pec.classificacao_pesagem where id_especie_gado "
                    "= 1 and codigo_empresa = 1"));
    EXPECT_GT(q->RecordCount(), 0);
    // The statement names its columns by their captions, accents included, so these names are part
    // of what its users rely on.
    EXPECT_NE(q->FindField("Código"), nullptr);
    EXPECT_NE(q->FindField("Descrição"), nullptr);
    EXPECT_EQ(AbreComParametros(db, sql::LookupClassificacao(1, 99), {})->RecordCount(), 0);
    EXPECT_GT(AbreComParametros(db, sql::LookupTipificacao(), {})->RecordCount(), 0);
    EXPECT_GT(AbreComParametros(db, sql::LookupQualidade(), {})->RecordCount(), 0);
}
