// The item rules against the real server: the save steps and their refusals, the quota and
// price-table situations stored, one item per species (window and table), the discount rows in
// the item's transaction, and the order totals.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/items/ItensOrdemCompra.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "tests/orders/itens_support.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScopeGuard>

using namespace korva;
using namespace korva::orders;
namespace kt = korva::test;
using db::Decimal;

namespace {

using itens_test::valor;

// Every test gets a database of its own, so rows one test changes or deletes can't reach another.
// `conn` is the session the module works on. `side` is used for reading results, so an assertion
// made through it sees a row only after the save has committed.
struct ItensDb : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname);
    db::Database banco{"Data_Base"};

    // Dialogs are process-wide, so the log and queued answers are cleared here and again in the
    // destructor. Otherwise a message left by one test could be read as the refusal of the next.
    ItensDb() {
        banco.attach(conn);
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::reset();
    }
    ~ItensDb() override {
        ui::Dialogs::reset();
        // `banco` was given `conn` and, as a member, is destroyed only after this body has run. It
        // has to be closed before PQfinish frees the connection it works on.
        banco.Close();
        PQfinish(conn);
        PQfinish(side);
    }

    // Order 15229 of company 2 (GO, pending, items of species 1 and 3, discount control on).
    OrdemDoItem ordem(qint64 id = 15229) {
        OrdemDoItem o;
        o.idOrdemCompraGado = id;
        o.codigoEmpresa = std::stoi(valor(conn,
                                          "select codigo_empresa from "
                                          "korva_pec.ordem_compra_gado where "
                                          "id_ordem_compra_gado = " +
                                              std::to_string(id)));
        // The state is not a column read from the order: it is reached from the order's property
        // through its postal code to the city.
        o.uf = QString::fromStdString(
            valor(conn,
                  "select ci.uf from korva_pec.ordem_compra_gado o join korva_pec.propriedade_rural"
                  " pr using (id_propriedade_rural) join korva_fin.cep c on c.cep = pr.cep join"
                  " korva_fin.cidade ci on ci.codigo = c.codigo_cidade where"
                  " o.id_ordem_compra_gado = " +
                      std::to_string(id)));
        // The dates are relative to today so the tests don't age. The three days to slaughter must
        // match the `current_date + 3` that the quota test writes for its quota and releases.
        o.dataEmissao = QDate::currentDate();
        o.dataAbate = QDate::currentDate().addDays(3);
        o.situacao = "PE";
        auto tabela = valor(conn,
                            "select id_preco_originacao from korva_pec.ordem_compra_gado "
                            "where id_ordem_compra_gado = " +
                                std::to_string(id));
        // "<null>" is the text `valor` gives for a null column. An order without a price table
        // keeps the default `idPrecoOriginacao`, since std::stoll would throw on that text.
        if (tabela != "<null>") o.idPrecoOriginacao = std::stoll(tabela);
        o.descricaoPrecoOriginacao = "Tabela Originação - vigente";
        return o;
    }
    // Appends an item and fills it.
    void novo(ItensOrdemCompra& it, const char* raca, int especie, const char* qtd,
              const char* peso, const char* valor) {
        // Only fills the new row and leaves it in Insert, so the caller decides whether to post it
        // alone or save it through `grava`. The parameter `valor` is the price text and hides the
        // query function of that name inside this method.
        auto& q = it.Q_Item_Ordem_Compra_Gado;
        q.Append();
        q.FieldByName("CODIGO_RACA").SetAsString(raca);
        // Zero means "leave the species untouched", which is how a test reaches the refusal for a
        // missing species.
        if (especie) q.FieldByName("Código").SetAsInteger(especie);
        // Number texts go in as a user types them, with a decimal comma: "15,5000" is fifteen and
        // a half.
        q.FieldByName("Quantidade").SetAsString(qtd);
        q.FieldByName("Média de Peso").SetAsString(peso);
        q.FieldByName("Valor Arroba").SetAsString(valor);
    }
    // The save of the item dialog: post, apply and the discount rows in one transaction.
    void grava(ItensOrdemCompra& it) {
        frame::GravaRegistro(it.Q_Item_Ordem_Compra_Gado, [&](bool) { it.GravaTabelaDesconto(); });
    }
    // Saves and returns the refusal shown ("" when it saved).
    QString tentaGravar(ItensOrdemCompra& it) {
        // The log is emptied first so that `last()` can only be a message of this save, not one
        // from an earlier attempt in the same test.
        ui::Dialogs::clearLog();
        try {
            grava(it);
        } catch (const db::Abort&) {
            // An abort that showed no dialog comes back as "<abort>", so it can't be mistaken for
            // the empty text of a successful save. Exceptions that are not a db::Abort pass
            // through to the test.
            return ui::Dialogs::last() ? ui::Dialogs::last()->text : QStringLiteral("<abort>");
        }
        return {};
    }
    // The order's discount rows carry no species here, so it is found through the discount table
    // and its weighing classification. The count comes back as text and is read on `side`, hence
    // committed rows only.
    std::string descontosDaEspecie(qint64 ordem, int especie) {
        return valor(side,
                     "select count(*) from korva_pec.ordem_compra_tabela_desconto d join "
                     "korva_pec.tabela_desconto t using (id_tabela_desconto) join "
                     "korva_pec.classificacao_pesagem c using (id_classificacao_pesagem) "
                     "where d.id_ordem_compra_gado = " +
                         std::to_string(ordem) +
                         " and c.id_especie_gado = " + std::to_string(especie));
    }
};

}  // namespace

TEST_F(ItensDb, NewItemGetsDefaultsPautaAndDiscountRowsInItsTransaction) {
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    ASSERT_EQ(it.Parametros().controleDesconto, 1);
    it.Abre();
    // The order starts with the items of species 1 and 3. Species 2 is therefore free for the new
    // item, and it has no discount rows yet, so those counted at the end come from this save.
    ASSERT_EQ(it.Q_Item_Ordem_Compra_Gado.RecordCount(), 2);
    EXPECT_EQ(descontosDaEspecie(15229, 2), "0");
    novo(it, "NEL", 2, "12", "15,5000", "290,0000");
    // These defaults are checked right after the append, before any save: they must be set by the
    // new row itself.
    EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("FORMA_PAGAMENTO").AsString(), "VI");
    EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("SITUACAO").AsString(), "O");
    EXPECT_EQ(tentaGravar(it), "");
    const std::string id = it.Q_Item_Ordem_Compra_Gado.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO")
                               .AsString()
                               .toStdString();
    // The breed code "NEL" must have been turned into its id 1, and the schedule value filled in
    // without being typed. In SQL, `||` with a null operand gives null, so one unfilled column
    // would turn the whole text into "<null>" and fail the comparison.
    EXPECT_EQ(valor(side,
                    "select id_raca || '/' || valor_pauta || '/' || situacao || '/' || "
                    "usuario_criacao from korva_pec.item_ordem_compra_gado where "
                    "id_item_ordem_compra_gado = " +
                        id),
              "1/4182.0000/O/" + valor(conn, "select current_user"));
    // the company's rows of species 2 that apply (5 classifications... of the species)
    EXPECT_EQ(descontosDaEspecie(15229, 2),
              valor(side,
                    "select count(*) from korva_pec.tabela_desconto t join "
                    "korva_pec.classificacao_pesagem c using (id_classificacao_pesagem) "
                    "where t.codigo_empresa = 2 and c.id_especie_gado = 2"));
    // DISPLAY text and stored value differ: the row holds "O" while the grid column reads "Ok".
    EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("DESCRICAO_SITUACAO").DisplayText(), "Ok");
}

// The rule of one item per species is tried at three points: against an item already stored,
// against a row posted but not yet applied, and by a plain insert that bypasses the dataset.
TEST_F(ItensDb, SecondItemOfASpeciesIsRefusedByTheWindowAndByTheTable) {
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    it.Abre();
    novo(it, "NEL", 1, "5", "15", "300");
    EXPECT_EQ(tentaGravar(it),
              QString::fromUtf8(
                  "Atenção: A espécie informada já foi cadastrada para esta ordem de compra."));
    EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtError);
    EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.State(), db::DatasetState::Insert);  // kept in edit
    EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("Quantidade").AsString(), "5");
    // two new rows of one species typed before either is stored
    it.Q_Item_Ordem_Compra_Gado.Cancel();
    // Post without `grava` keeps the first row in the dataset only. The second Post must then be
    // refused from the rows in memory, because a query on the table would not find species 2.
    novo(it, "NEL", 2, "5", "15", "290");
    it.Q_Item_Ordem_Compra_Gado.Post();
    novo(it, "NEL", 2, "6", "15", "290");
    ui::Dialogs::clearLog();
    EXPECT_THROW(it.Q_Item_Ordem_Compra_Gado.Post(), db::Abort);
    // the table refuses it too, whatever path writes it
    PGresult* r = PQexec(conn,
                         "insert into korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
                         "id_ordem_compra_gado, id_especie_gado) values (99001, 15229, 1)");
    // 23505 is PostgreSQL's code for a unique violation, so the insert is refused by a uniqueness
    // rule and not by some other error, such as a missing column value.
    EXPECT_EQ(std::string(PQresultErrorField(r, PG_DIAG_SQLSTATE)), "23505");
    PQclear(r);
    // changing an item to its own species again is allowed
    ItensOrdemCompra outra(banco, ordem(), ParametrosItem::Le(banco, 2));
    // A second object is opened because `it` still holds the unsaved rows of species 2. Editing a
    // stored item without touching its species checks that the duplicate search does not count the
    // row being saved.
    outra.Abre();
    outra.Q_Item_Ordem_Compra_Gado.First();
    outra.Q_Item_Ordem_Compra_Gado.Edit();
    outra.Q_Item_Ordem_Compra_Gado.FieldByName("Quantidade").SetAsString("31");
    EXPECT_EQ(tentaGravar(outra), "");
}

// In another language a refusal names the value as the item's column does.
TEST_F(ItensDb, ARefusalNamesTheValueInTheModulesLanguage) {
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    it.Abre();
    const auto volta =
        qScopeGuard([] { ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese); });
    // The language changes after `Abre`, so the message must use the language in force when the
    // save is refused. The guard above puts Portuguese back however the test ends, since the
    // language is shared by the whole process.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    // The price column goes by the name "Valor Arroba" in Portuguese and "Unit Price" in English;
    // the refusal has to pick the translated name, not the field's.
    novo(it, "NEL", 2, "1", "1", "-290");
    EXPECT_EQ(tentaGravar(it), "ATTENTION: Unit Price cannot be negative! ");
    it.Q_Item_Ordem_Compra_Gado.Cancel();
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langSpanish);
    novo(it, "NEL", 2, "9999999999", "15", "290");
    EXPECT_EQ(tentaGravar(it), QString::fromUtf8("ATENCIÓN: ¡Cantidad demasiado grande: el total "
                                                 "de la orden superaría el límite! "));
    it.Q_Item_Ordem_Compra_Gado.Cancel();
}

TEST_F(ItensDb, MalformedNumbersAndMissingFieldsKeepTheRowInEdit) {
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    it.Abre();
    // Each case spoils one thing, so the message shows which check spoke. In the limit cases the
    // product is what matters: 200 × 1 × 99999999999 is about 20 trillion. With 9999999999 heads
    // at 0,0001 by 0,0001 the value is only about 100, so there it is the head count that is
    // refused.
    struct Case {
        const char *raca, *qtd, *peso, *valor;
        int especie;
        const char* msg;
    } cases[] = {
        {"", "1", "1", "1", 2, "ATENÇÃO: Raça não informada! "},
        {"  ", "1", "1", "1", 2, "ATENÇÃO: Raça não informada! "},
        {"NEL", "1", "1", "1", 0, "ATENÇÃO: Espécie não informada! "},
        {"NEL", "", "1", "1", 2, "ATENÇÃO: Quantidade não informada! "},
        {"NEL", "1", "", "1", 2, "ATENÇÃO: Média de peso não informada! "},
        {"NEL", "1", "1", "", 2, "ATENÇÃO: Valor unitário não informado! "},
        {"NEL", "-3", "1", "1", 2, "ATENÇÃO: Quantidade não pode ser negativo! "},
        {"NEL", "1,5", "1", "1", 2, "ATENÇÃO: Quantidade aceita no máximo 0 casas decimais! "},
        {"NEL", "1", "1,00001", "1", 2,
         "ATENÇÃO: Média de Peso aceita no máximo 4 casas decimais! "},
        {"NEL", "1", "1", "-290", 2, "ATENÇÃO: Valor Arroba não pode ser negativo! "},
        {"XYZ", "1", "1", "1", 2, "Atenção: Raça não cadastrada!"},
        {"'; drop table korva_pec.raca; --", "1", "1", "1", 2, "Atenção: Raça não cadastrada!"},
        {"NEL", "1", "1", "1", 77, "Atenção: Espécie não cadastrada!"},
        // Each fits its column; the order's total or head count would not.
        {"NEL", "10", "12345678901,5", "290", 2,
         "ATENÇÃO: Média de Peso grande demais: o total da ordem passaria do limite! "},
        {"NEL", "9999999999", "15", "290", 2,
         "ATENÇÃO: Quantidade grande demais: o total da ordem passaria do limite! "},
        {"NEL", "9999999999", "0,0001", "0,0001", 2,
         "ATENÇÃO: Quantidade grande demais: o total da ordem passaria do limite! "},
        {"NEL", "200", "1", "99999999999", 2,
         "ATENÇÃO: Valor Arroba grande demais: o total da ordem passaria do limite! "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg);
        novo(it, c.raca, c.especie, c.qtd, c.peso, c.valor);
        EXPECT_EQ(tentaGravar(it), QString::fromUtf8(c.msg));
        // A refusal must leave the row open with what was typed, so the user can correct it
        // instead of entering the item again.
        EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.State(), db::DatasetState::Insert);
        EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("CODIGO_RACA").AsString(),
                  QString::fromUtf8(c.raca).isEmpty() ? "" : QString::fromUtf8(c.raca));
        // Drops the refused row, so the next case appends to a clean dataset and can use species 2
        // again.
        it.Q_Item_Ordem_Compra_Gado.Cancel();
    }
    // All six breeds are still there: the breed text containing SQL was looked up as a plain value
    // and never run as a statement.
    EXPECT_EQ(valor(side, "select count(*) from korva_pec.raca"), "6");
    EXPECT_EQ(valor(side,
                    "select count(*) from korva_pec.item_ordem_compra_gado where "
                    "id_ordem_compra_gado = 15229"),
              "2");
    // letters never reach a numeric field
    novo(it, "NEL", 2, "1", "1", "1");
    // The setter itself throws, before any save, and the field keeps its former "1".
    EXPECT_ANY_THROW(it.Q_Item_Ordem_Compra_Gado.FieldByName("Quantidade").SetAsString("abc"));
    EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("Quantidade").AsString(), "1");
}

TEST_F(ItensDb, QuotaSituationsStoredAndHardRefusal) {
    // Company 2 with the quota check; 10.00 against a 9.00 cash quota on the order's slaughter
    // date (stored as the window has it: the database derives the situation from the order).
    kt::ownerExec(
        dbname,
        "update korva_pec.parametro_ordem_compra_gado set validar_cota_oc = 1, "
        "validar_cota_metodo = 'G' where codigo_empresa = 2;"
        "update korva_pec.ordem_compra_gado set data_abate = current_date + 3 "
        "where id_ordem_compra_gado = 15229;"
        "delete from korva_pec.liberacao_cota;"
        "insert into korva_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data) "
        "values (9901, 2, current_date + 3);"
        "insert into korva_pec.item_cota_compra_gado values (9901, 2, 'GO', 9.00, 8.50);");
    // Method 'G' refuses a price above the quota and method 'H' saves it with situation "A". A
    // release of 10.50 covers the price of 10,00, so under either method the item is stored as
    // "L".
    struct Case {
        const char* metodo;
        const char* liberado;  // nullptr: no release
        const char* esperado;  // situation or message
    } cases[] = {
        {"G", "10.50", "L"},
        {"G", nullptr, "Valor ultrapassa a Cota! O Valor à Vista permitido é 9,00"},
        {"H", nullptr, "A"},
        {"H", "10.50", "L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.metodo) + (c.liberado ? c.liberado : "-"));
        // Each case starts over: the method is set, old releases go, and so does the item of
        // species 2 saved by the case before, which would otherwise be refused as a duplicate.
        kt::ownerExec(
            dbname,
            std::string("update korva_pec.parametro_ordem_compra_gado set "
                        "validar_cota_metodo = '") +
                c.metodo +
                "' where codigo_empresa = 2; delete from korva_pec.liberacao_cota;"
                "delete from korva_pec.item_ordem_compra_gado where id_especie_gado = 2 and "
                "id_ordem_compra_gado = 15229");
        // The release has to match the item exactly as `novo` leaves it: species 2, the default
        // payment "VI" and a due date equal to the slaughter date.
        if (c.liberado)
            kt::ownerExec(
                dbname, std::string("insert into korva_pec.liberacao_cota (codigo_empresa, "
                                    "id_ordem_compra_gado, id_especie_gado, forma_pagamento, "
                                    "data_vencimento, valor_arroba_liberado) values (2, 15229, 2, "
                                    "'VI', current_date + 3, ") +
                            c.liberado + ")");
        // The parameters are read again in every round, because an object built earlier would
        // still carry the method of the previous case.
        ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
        it.Abre();
        novo(it, "NEL", 2, "10", "15", "10,00");
        const QString r = tentaGravar(it);
        // Situations are one-letter codes, so an expected text longer than two characters is a
        // refusal message.
        if (QString::fromUtf8(c.esperado).size() > 2) {
            EXPECT_EQ(r, QString::fromUtf8(c.esperado));
        } else {
            EXPECT_EQ(r, "");
            EXPECT_EQ(valor(side,
                            "select situacao from korva_pec.item_ordem_compra_gado where "
                            "id_ordem_compra_gado = 15229 and id_especie_gado = 2"),
                      c.esperado);
        }
    }
    // no quota on the date: hard refuses, soft marks "A"
    kt::ownerExec(dbname,
                  "delete from korva_pec.cota_compra_gado where codigo_empresa = 2;"
                  "delete from korva_pec.item_ordem_compra_gado where id_especie_gado = 2 and "
                  "id_ordem_compra_gado = 15229;"
                  "update korva_pec.parametro_ordem_compra_gado set validar_cota_metodo = 'G' "
                  "where codigo_empresa = 2");
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    it.Abre();
    // The price of 1 is far below the former quota of 9.00, so the refusal can only come from the
    // missing quota and not from the amount.
    novo(it, "NEL", 2, "10", "15", "1");
    EXPECT_EQ(tentaGravar(it), QString::fromUtf8("Não existe Cota para esta data! "));
}

TEST_F(ItensDb, PriceTableSituationsFromNegotiatedRows) {
    // Order 15242 of company 1: price table 2, prices typed per species.
    ItensOrdemCompra it(banco, ordem(15242), ParametrosItem::Le(banco, 1));
    // These two parameters select the price-table check instead of the quota check of the test
    // above. If the demo data changed them, the situations below would mean nothing, so the test
    // stops here.
    ASSERT_EQ(it.Parametros().validarCotaOc, 2);
    ASSERT_EQ(it.Parametros().informarPrecoTabelaOc, 1);
    it.Abre();
    ASSERT_TRUE(it.QNegociacaoEspecie.Locate("ID_ESPECIE_GADO", 1));
    const QString tabela = it.QNegociacaoEspecie.FieldByName("VALOR_TABELA").AsString();
    EXPECT_EQ(tabela, "312");
    // The table price of species 1 is 312. The same price gives "PO", 318,0000 still gives "DM"
    // and one cent more gives "AM", so 318 itself belongs to the middle band.
    struct Case {
        int especie;
        const char *valor, *esperado;
    } cases[] = {
        {1, "312,0000", "PO"}, {1, "318,0000", "DM"}, {1, "318,0100", "AM"}, {3, "297", "PO"}};
    for (const auto& c : cases) {
        novo(it, "NEL", c.especie, "10", "15", c.valor);
        EXPECT_EQ(tentaGravar(it), "") << c.valor;
        EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("SITUACAO").AsString(), c.esperado)
            << c.valor;
        // The saved item is removed behind the dataset's back, so `Abre` must run again before the
        // next case can add the same species.
        kt::ownerExec(dbname,
                      "delete from korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = "
                      "15242 and id_especie_gado in (1, 3)");
        it.Abre();
    }
    // a species without a negotiation row
    kt::ownerExec(dbname,
                  "delete from korva_pec.preco_originacao_item_oc n using "
                  "korva_pec.preco_originacao_item i where i.id_preco_originacao_item = "
                  "n.id_preco_originacao_item and n.id_ordem_compra_gado = 15242 and "
                  "i.id_especie_gado = 5");
    it.Abre();
    novo(it, "NEL", 5, "10", "15", "260");
    EXPECT_EQ(tentaGravar(it),
              QString::fromUtf8("Atenção! Espécie não informada em \"Preços Negociados\""));
}

TEST_F(ItensDb, DeletingAnItemRemovesItsDiscountRowsOnlyWithTheItem) {
    // An agreed percentage of species 3 in order 15229, then the item of species 3 is deleted
    // in a transaction that fails: everything stays as it was.
    kt::ownerExec(
        dbname,
        "update korva_pec.ordem_compra_tabela_desconto d set percentual_desconto = 1.2345 "
        "from korva_pec.tabela_desconto t join korva_pec.classificacao_pesagem c using "
        "(id_classificacao_pesagem) where t.id_tabela_desconto = d.id_tabela_desconto and "
        "d.id_ordem_compra_gado = 15229 and c.id_especie_gado = 3");
    const std::string antes = descontosDaEspecie(15229, 3);
    // With no discount rows to begin with, the later comparisons with `antes` would hold without
    // proving anything.
    ASSERT_NE(antes, "0");
    const std::string agreed =
        "select count(*) from korva_pec.ordem_compra_tabela_desconto where id_ordem_compra_gado = "
        "15229 and percentual_desconto = 1.2345";
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    it.Abre();
    ASSERT_TRUE(it.Q_Item_Ordem_Compra_Gado.Locate("Código", 3));
    // The callback removes the discount rows and then fails, so the error must reach the caller
    // and undo both the item's delete and theirs.
    EXPECT_THROW(frame::ExcluiRegistroAtual(it.Q_Item_Ordem_Compra_Gado,
                                            [&](bool) {
                                                it.GravaTabelaDesconto();
                                                throw db::Error("falha depois dos descontos");
                                            }),
                 db::Error);
    EXPECT_EQ(descontosDaEspecie(15229, 3), antes);
    // The setup gave 1.2345 to every row of species 3, so this count equals `antes` only if the
    // agreed percentages survived. Rows deleted and created anew with a default percentage would
    // pass the plain count but not this one.
    EXPECT_EQ(valor(side, agreed), antes);
    // the real delete takes them with the item
    ASSERT_TRUE(it.Q_Item_Ordem_Compra_Gado.Locate("Código", 3));
    frame::ExcluiRegistroAtual(it.Q_Item_Ordem_Compra_Gado,
                               [&](bool) { it.GravaTabelaDesconto(); });
    EXPECT_EQ(descontosDaEspecie(15229, 3), "0");
    // The delete is limited to the item's species: the rows of species 1 in the same order stay.
    EXPECT_NE(descontosDaEspecie(15229, 1), "0");
}

TEST_F(ItensDb, ChangingTheSpeciesMovesTheDiscountRows) {
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    it.Abre();
    ASSERT_TRUE(it.Q_Item_Ordem_Compra_Gado.Locate("Código", 3));
    it.Q_Item_Ordem_Compra_Gado.Edit();
    // One save has to do both halves: drop the rows of the species the item had and create those
    // of its new one, leaving species 1 alone.
    it.Q_Item_Ordem_Compra_Gado.FieldByName("Código").SetAsInteger(4);
    EXPECT_EQ(tentaGravar(it), "");
    EXPECT_EQ(descontosDaEspecie(15229, 3), "0");
    EXPECT_NE(descontosDaEspecie(15229, 4), "0");
    EXPECT_NE(descontosDaEspecie(15229, 1), "0");
}

TEST_F(ItensDb, LockedItemKeepsSpeciesAndWeightAtSave) {
    OrdemDoItem o = ordem();
    o.habilitaBotaoInclui = true;  // approved, still taking items
    ItensOrdemCompra it(banco, o, ParametrosItem::Le(banco, 2));
    it.Abre();
    it.Q_Item_Ordem_Compra_Gado.First();
    it.Q_Item_Ordem_Compra_Gado.Edit();
    it.Q_Item_Ordem_Compra_Gado.FieldByName("Média de Peso").SetAsString("99");
    EXPECT_TRUE(tentaGravar(it).startsWith(QString::fromUtf8("Atenção! Item bloqueado")));
    // Without this the refused weight of 99 would still be pending, and the change of quantity,
    // which a locked item does allow, would be refused with it.
    it.Q_Item_Ordem_Compra_Gado.Cancel();
    it.Q_Item_Ordem_Compra_Gado.Edit();
    it.Q_Item_Ordem_Compra_Gado.FieldByName("Quantidade").SetAsString("7");
    EXPECT_EQ(tentaGravar(it), "");
    // Order and parameters are the same in both calls; the last argument alone decides whether the
    // item is locked.
    EXPECT_TRUE(ItemBloqueado(o, it.Parametros(), true));
    EXPECT_FALSE(ItemBloqueado(o, it.Parametros(), false));
    // Either the flag or a text that is not blank is enough to require a justification: "  "
    // counts as empty, "tarde" does not.
    EXPECT_TRUE(ExigeJustificativa(o, true, ""));
    EXPECT_FALSE(ExigeJustificativa(o, false, "  "));
    EXPECT_TRUE(ExigeJustificativa(o, false, "tarde"));
    // a new item then needs its justification
    it.justificativaVisivel = true;
    novo(it, "NEL", 2, "3", "15", "290");
    EXPECT_EQ(
        tentaGravar(it),
        QString::fromUtf8("É necessário informar uma Justificativa para a inclusão do item!"));
}

TEST_F(ItensDb, CommissionRateBySpeciesAndMissingRate) {
    // assessor entity 121 has the commission type 1 (by species)
    const QString codigo = QString::fromStdString(
        valor(conn, "select codigo_entidade from korva_ven.entidade where id_entidade = 121"));
    OrdemDoItem o = ordem();
    o.codigoAssessor = codigo;
    ItensOrdemCompra it(banco, o, ParametrosItem::Le(banco, 2));
    auto c = it.ComissaoEspecie(codigo);
    EXPECT_EQ(c.utiliza, 1);
    EXPECT_EQ(c.idEspecieComissao, 1);
    // A blank or non-numeric assessor code means no commission; it must not raise an error.
    EXPECT_EQ(it.ComissaoEspecie("  ").utiliza, 0);
    EXPECT_EQ(it.ComissaoEspecie("abc").utiliza, 0);
    // `Decimal::parse` takes a decimal point, while the field's text further down shows the same
    // rate with a comma, "0,4".
    EXPECT_EQ(it.aliquotaComissaoEspecie(1, 2), *Decimal::parse("0.4"));
    it.Abre();
    novo(it, "NEL", 2, "3", "15", "290");
    EXPECT_EQ(tentaGravar(it), "");
    EXPECT_EQ(it.Q_Item_Ordem_Compra_Gado.FieldByName("ALIQUOTA_COMISSAO").AsString(), "0,4");
    kt::ownerExec(dbname, "delete from korva_pec.tipo_comissao_especie where id_especie_gado = 4");
    novo(it, "NEL", 4, "3", "15", "290");
    try {
        // Called directly because `tentaGravar` turns only db::Abort into a text, and here the
        // error's own message is compared. The empty callback leaves the discount step out. The 1
        // in the expected message is the commission type whose rate for species 4 was just
        // deleted.
        frame::GravaRegistro(it.Q_Item_Ordem_Compra_Gado, {});
        ADD_FAILURE() << "saved without a rate";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), MsgAliquotaComissaoNaoCadastrada(1));
    }
}

TEST_F(ItensDb, TotalsAgreeWithAHandCalculation) {
    // Order 15229: property in GO (ICMS 12 %, Funrural 1.5 %), items of species 1 and 3; the
    // official value of heifers (3) in GO is taxed on 41.67 %.
    kt::ownerExec(
        dbname,
        "update korva_pec.item_ordem_compra_gado set quantidade = 10, peso_medio = 15.3333, "
        "valor_arroba = 311.1111 where id_ordem_compra_gado = 15229 and id_especie_gado = 1;"
        "update korva_pec.item_ordem_compra_gado set quantidade = 7, peso_medio = 14.2500, "
        "valor_arroba = 297.5000 where id_ordem_compra_gado = 15229 and id_especie_gado = 3;"
        "update korva_pec.propriedade_rural set aliquota_funrural = 1.5 where "
        "id_propriedade_rural = (select id_propriedade_rural from korva_pec.ordem_compra_gado "
        "where id_ordem_compra_gado = 15229)");
    ItensOrdemCompra it(banco, ordem(), ParametrosItem::Le(banco, 2));
    it.Abre();
    // The total is rounded once, after adding the items. Rounding each item first would give
    // 47703.60 + 29675.63 = 77379.23, one cent more than expected, so these figures tell the two
    // ways apart.
    auto t = it.CalculaTotais();
    // 10 × 15.3333 × 311.1111 = 47703.5982963; 7 × 14.25 × 297.5 = 29675.625
    // sum 77379.2232963 → 77379.22
    EXPECT_EQ(t.valorTotal, *Decimal::parse("77379.22"));
    // pauta GO: boi 5800 × 1.02 = 5916; novilha 4300 × 1.02 = 4386
    EXPECT_EQ(t.valorPauta, *Decimal::parse("89862"));  // 59160 + 30702
    // The head count is the sum of the quantities, 10 + 7, not the number of items.
    EXPECT_EQ(t.cabecas, Decimal(17));
    // ICMS: 59160 × 12 % = 7099.20; 30702 × 12 % × 41.67 % = 1535.222808 → 1535.22
    EXPECT_EQ(t.valorIcms, *Decimal::parse("8634.42"));
    // Funrural: 59160 × 1.5 % = 887.40; 30702 × 1.5 % = 460.53
    EXPECT_EQ(t.valorFunrural, *Decimal::parse("1347.93"));
}
