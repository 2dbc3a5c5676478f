// The slip pages' bar-code edit and bar-code type, as tables of cases, and the types and maps
// of the demo banks read from the real view on a fresh database.
#include "exemplos.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/PaginasBoleto.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;

namespace {

// Exactly 25 digits, the width of the free field that ends a bar code. With the bank (3), currency
// (1), check digit (1), factor (4) and value (10) in front of it the code has 44 digits, so a
// shorter or longer constant here would upset the length cases below.
const QString kLivre = QStringLiteral("1091234567812345678901234");
// A slip of bank 341 due on 21/02/2025 (factor 9999) and its typed line.
const QString kCodigo =
    exemplos::codBarraBoleto("341", exemplos::fator(QDate(2025, 2, 21)), "0000015075", kLivre);
// The typed line has 47 digits, which is why the cases cut it with left(46) to make it one short.
const QString kLinha = exemplos::linhaBoleto(kCodigo);

// Changes just the general check digit at index 4, adding one modulo 10, so a 3 becomes 4 and a 9
// becomes 0. Length and other digits stay as they were, so a refusal of the result can only come
// from the check digit.
QString errado(const QString& codigo) {
    QString c = codigo;
    c[4] = QChar(u'0' + (exemplos::digito(c[4]) + 1) % 10);
    return c;
}

// Looks a page up by bank and, when asked, by the CNAB 240 layout. The pointer is dereferenced
// after the check, so callers must name a bank that has a page.
const PaginaBoleto& pag(int banco, bool cnab240 = false) {
    const PaginaBoleto* p =
        PaginaBoletoDoBanco(banco, cnab240 ? QStringLiteral("CNAB 240") : QString());
    EXPECT_NE(p, nullptr) << banco;
    return *p;
}

}  // namespace

TEST(PaginasBoleto, EveryPageHasItsControlsAndBanksWithoutAPageHaveNone) {
    EXPECT_EQ(PaginasBoleto().size(), 14u);
    for (const PaginaBoleto& p : PaginasBoleto()) {
        // A page takes part in the generic code only through these control names, so an empty one
        // would mean a control that cannot be looked up; the page's own name is printed on
        // failure.
        for (const QString& nome :
             {p.editCodBar, p.rotulo, p.grupoLayout, p.botaoLimpa, p.editValorGrade, p.editTipo,
              p.rotuloTipo, p.botaoTipo, p.editBancoFornecedor})
            EXPECT_FALSE(nome.isEmpty()) << p.pagina.toStdString();
    }
    // Bank 237 has two pages and the layout text picks between them; the edit's name shows which
    // one came back.
    EXPECT_EQ(pag(237, true).editCodBar, "edtCodBarBradesco");
    EXPECT_EQ(pag(237, false).editCodBar, "ed_Codigo_Barra");
    // A bank without a page and a null bank both give a null pointer, so callers have to test the
    // result before using it.
    EXPECT_EQ(PaginaBoletoDoBanco(104, {}), nullptr);
    EXPECT_EQ(PaginaBoletoDoBanco(std::nullopt, {}), nullptr);
}

// The form is compared as text, not as a number: for bank 745 "081" is checked and "81" is not.
// The same code also differs between pages, since "30" is checked on 756 but not on 399 or 422.
TEST(PaginasBoleto, ThePaymentFormsCheckedOnEachPage) {
    struct Caso {
        int banco;
        const char* forma;
        bool validada;
    } casos[] = {
        {399, "30", false}, {399, "31", true},  {341, "13", true},  {341, "28", true},
        {341, "01", false}, {422, "CAB", true}, {422, "COB", true}, {422, "30", false},
        {422, "", false},   {756, "30", true},  {756, "0", true},   {1, "3", false},
        {745, "081", true}, {745, "81", false}, {33, "11", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormaValidada(pag(c.banco), c.forma), c.validada) << c.banco << " " << c.forma;
}

TEST(PaginasBoleto, LeavingTheBarCodeEdit) {
    struct Caso {
        int banco;
        QString texto;
        LayoutBoleto layout;
        const char* forma;
        const char* fornecedor;
        // No value means that leaving the edit is accepted; otherwise this is the exact message of
        // the refusal.
        std::optional<QString> mensagem;
        // The control that gets the focus back after a refusal, empty when there is none.
        const char* foco;
        bool separa;
        // Filled only in the two bank 33 rows whose form is checked; in the other rows the result
        // must carry no bar code.
        std::optional<QString> codBarraBoleto;
    };
    using L = LayoutBoleto;
    // The rows come in pairs that differ in one input. On bank 1 the wrong check digit is refused
    // with form "31" and passes with "01"; 43 and 45 digits are both refused for length; 46 digits
    // of a typed line fail on length, while 46 plus an "X" has the right length and fails on
    // content. On bank 33 the typed line comes back as the 44-digit bar code. On 756 a blank
    // supplier bank is asked for even with form "01", which shows that this check does not wait
    // for the form's.
    const Caso casos[] = {
        {1,
         errado(kCodigo),
         L::CodigoBarra,
         "31",
         "",
         kMsgCodBarraIncorreto,
         "edtCodBarBB",
         false,
         {}},
        {1, errado(kCodigo), L::CodigoBarra, "01", "", {}, "", false, {}},
        {1, kCodigo, L::CodigoBarra, "31", "", {}, "", false, {}},
        {1,
         kCodigo.left(43),
         L::CodigoBarra,
         "30",
         "",
         kMsgQuantidadeCodBarra,
         "edtCodBarBB",
         false,
         {}},
        {1,
         kCodigo + "1",
         L::CodigoBarra,
         "30",
         "",
         kMsgQuantidadeCodBarra,
         "edtCodBarBB",
         false,
         {}},
        {1, kLinha, L::LinhaDigitavel, "31", "", {}, "", true, {}},
        {1,
         kLinha.left(46),
         L::LinhaDigitavel,
         "31",
         "",
         kMsgQuantidadeLinha,
         "edtCodBarBB",
         false,
         {}},
        {1,
         kLinha.left(46) + "X",
         L::LinhaDigitavel,
         "31",
         "",
         kMsgLinhaIncorreta,
         "edtCodBarBB",
         false,
         {}},
        {399, errado(kCodigo), L::CodigoBarra, "30", "", {}, "", false, {}},
        {33, kLinha, L::LinhaDigitavel, "11", "", {}, "", true, kCodigo},
        {33, kCodigo, L::CodigoBarra, "11", "", {}, "", false, kCodigo},
        {33, kCodigo, L::CodigoBarra, "01", "", {}, "", false, {}},
        {756,
         "x",
         L::CodigoBarra,
         "01",
         " ",
         kMsgInformeBancoFornecedor,
         "DBEdtCodBancoFornSicoob",
         false,
         {}},
        {756, "   ", L::LinhaDigitavel, "01", "", {}, "", true, {}},
        {756,
         "   ",
         L::LinhaDigitavel,
         "30",
         "",
         kMsgQuantidadeLinha,
         "EdtCodBarraSicoob",
         false,
         {}},
        {756, kLinha, L::LinhaDigitavel, "30", "756", {}, "", true, {}},
        {422, kCodigo, L::CodigoBarra, "30", "341", {}, "", false, {}},
    };
    for (const Caso& c : casos) {
        // The call takes all its input as arguments and returns the outcome as a value, so the
        // table needs neither a window nor a database.
        const SaidaCodBar s =
            SaiCodBarBoleto(pag(c.banco), c.texto, c.layout, c.forma, c.fornecedor);
        const std::string nome = std::to_string(c.banco) + " " + c.texto.toStdString();
        // The refusal is turned into an optional message, so that "no refusal" and "refused with
        // this text" are compared in one step and a missing or an unexpected refusal both fail.
        EXPECT_EQ(s.recusa ? std::optional<QString>(s.recusa->mensagem) : std::nullopt, c.mensagem)
            << nome;
        EXPECT_EQ(s.foco, c.foco) << nome;
        EXPECT_EQ(s.separa, c.separa) << nome;
        EXPECT_EQ(s.codBarraBoleto, c.codBarraBoleto) << nome;
    }
}

// Pages differ on blanks: two spaces split on bank 341 but not on 745, where " 1 " still does
// because something other than blanks is left.
TEST(PaginasBoleto, EnterSplitsAnyTextButEmptyOrTheBang) {
    EXPECT_TRUE(EnterSeparaCodigo(pag(341), "  "));
    EXPECT_FALSE(EnterSeparaCodigo(pag(745), "  "));
    EXPECT_FALSE(EnterSeparaCodigo(pag(341), "!"));
    EXPECT_FALSE(EnterSeparaCodigo(pag(341), ""));
    EXPECT_TRUE(EnterSeparaCodigo(pag(745), " 1 "));
    EXPECT_EQ(LegendaLayout(LayoutBoleto::LinhaDigitavel), "Linha Digitável");
}

// The three flags are given by position and weigh differently on each page. Bank 1 needs the
// first, 341 is satisfied by the second alone, 41 by the third alone, 748 refuses when the third
// is missing even with the other two set, and 756 refuses with all three set.
TEST(PaginasBoleto, FThreeFollowsEachPagesRule) {
    EXPECT_TRUE(F3PressionaPesquisa(pag(1), true, false, false));
    EXPECT_FALSE(F3PressionaPesquisa(pag(1), false, true, true));
    EXPECT_TRUE(F3PressionaPesquisa(pag(341), false, true, false));
    EXPECT_TRUE(F3PressionaPesquisa(pag(41), false, false, true));
    EXPECT_FALSE(F3PressionaPesquisa(pag(748), true, true, false));
    EXPECT_TRUE(F3PressionaPesquisa(pag(748), false, true, true));
    EXPECT_FALSE(F3PressionaPesquisa(pag(756), true, true, true));
}

namespace {

// Members are built in declaration order, so the database exists before the connection that needs
// its name. The record adapter is made last, in SetUp, because it wraps a query that must already
// be open.
struct TiposDemo : ::testing::Test {
    std::string nome = test::freshDatabase();
    PGconn* conn = test::connect(nome);
    db::Database banco{"Data_Base"};
    db::Query q;
    std::unique_ptr<RegistroDataset> registro;

    void SetUp() override {
        banco.attach(conn);
        // A small table with the columns that the split writes stands in for the modality record.
        // The text 'ANTES' in the free field and the nulls in the factor and value make it visible
        // whether a call wrote anything.
        test::ownerExec(nome, R"SQL(
CREATE TABLE modalidade_fixture (
    id numeric(10) PRIMARY KEY, id_tipo_codbar numeric(5), codigo_banco_fornecedor numeric(5),
    digito_codigo_barra varchar(1), fator_vencimento varchar(4), valor_documento numeric(15,2),
    campo_livre varchar(25), carteira varchar(3), nosso_numero varchar(20));
INSERT INTO modalidade_fixture (id, id_tipo_codbar, codigo_banco_fornecedor, campo_livre)
    VALUES (1, 5, 341, 'ANTES');
)SQL");
        q.SetSQL(QStringLiteral("SELECT * FROM modalidade_fixture WHERE id = 1"));
        q.Open();
        // The row is left in edit for the whole test, since the functions under test assign fields
        // through the adapter; the tests then read the results from the same query.
        q.Edit();
        registro = std::make_unique<RegistroDataset>(q);
    }
    void TearDown() override {
        // The query goes first, then the database object, and the raw connection last, because the
        // fixture opened it and both of the others work over it.
        q.Close();
        banco.Close();
        PQfinish(conn);
    }
};

}  // namespace

TEST_F(TiposDemo, TheDefaultTypeOfABank) {
    EXPECT_EQ(RetornaTipoCodBarPadrao(237), 3.0);
    EXPECT_EQ(RetornaTipoCodBarPadrao(756), 7.0);
    EXPECT_EQ(RetornaTipoCodBarPadrao(104), 0.0);
    // Takes the default mark off the types of bank 341, so that the bank has types but no default;
    // the answer is then 0, the same as for bank 104.
    test::ownerExec(
        nome, "UPDATE korva_fin.tipo_codbar SET codigo_barra_padrao = 0 WHERE codigo_banco = 341");
    EXPECT_EQ(RetornaTipoCodBarPadrao(341), 0.0);
    EXPECT_EQ(DescricaoTipoCodBar(4, 237), "Bradesco - Carteira 09");
    // Type 4 belongs to bank 237, so asking for it under 341 gives an empty text: type and bank
    // must match. A null type gives the same.
    EXPECT_EQ(DescricaoTipoCodBar(4, 341), "");
    EXPECT_EQ(DescricaoTipoCodBar(std::nullopt, 237), "");
}

TEST_F(TiposDemo, AMapRowWithoutATypeReachesEveryTypeOfItsBank) {
    FonteMapaBanco fonte;
    EXPECT_EQ(fonte.mapa(3, LayoutBoleto::CodigoBarra).linhas.size(), 6u);
    // "Carteira 09" has no rows of its own: the bank's untyped rows are its whole map.
    EXPECT_EQ(fonte.mapa(4, LayoutBoleto::CodigoBarra).linhas.size(), 6u);
    EXPECT_EQ(fonte.mapa(5, LayoutBoleto::LinhaDigitavel).linhas.size(), 6u);
    // The last position that the map reads. A code with fewer digits cannot be split, which is the
    // limit the next test runs into with 43.
    EXPECT_EQ(fonte.mapa(5, LayoutBoleto::CodigoBarra).posicaoMaxima(), 44);
}

TEST_F(TiposDemo, ASlipOfBank341SplitsByItsDemoMapAndAShortOneChangesNothing) {
    FonteMapaBanco fonte;
    GradeBoleto grade{fonte};
    // One digit short of the 44 that the map needs. The refusal must come before the first write,
    // otherwise the record would keep half of a slip.
    const auto curto =
        grade.SetarCodBarraBoleto(kCodigo.left(43), LayoutBoleto::CodigoBarra, *registro);
    ASSERT_TRUE(curto.has_value());
    EXPECT_EQ(curto->mensagem, MensagemCodigoCurto(44, 43));
    EXPECT_EQ(q.FieldByName("CAMPO_LIVRE").AsString(), "ANTES");
    EXPECT_TRUE(q.FieldByName("FATOR_VENCIMENTO").IsNull());

    // The factor has four digits and starts again at 1000 after 9999: 21/02/2025 gives 9999 and
    // the next day 1000.
    const QString fator1000 = exemplos::fator(QDate(2025, 2, 22));
    const QString codigo = exemplos::codBarraBoleto("341", fator1000, "0000015075", kLivre);
    // The order matters for the check after the loop: the typed line of the second slip is split
    // last, so the factor left in the record is 1000 and not 9999.
    for (auto [texto, layout] :
         {std::pair{kCodigo, LayoutBoleto::CodigoBarra},
          std::pair{exemplos::linhaBoleto(codigo), LayoutBoleto::LinhaDigitavel}}) {
        EXPECT_FALSE(SaiCodBarBoleto(pag(341), texto, layout, "31", "341").recusa);
        EXPECT_FALSE(grade.SetarCodBarraBoleto(texto, layout, *registro).has_value());
        EXPECT_EQ(q.FieldByName("CAMPO_LIVRE").AsString(), kLivre);
        // The ten value digits hold cents, so 0000015075 becomes 150.75 whichever layout the code
        // came in.
        EXPECT_EQ(q.FieldByName("VALOR_DOCUMENTO").AsServerText(), "150.75");
    }
    EXPECT_EQ(q.FieldByName("FATOR_VENCIMENTO").AsString(), "1000");
    EXPECT_EQ(fator1000, "1000");
    EXPECT_EQ(exemplos::fator(QDate(2025, 2, 21)), "9999");
    EXPECT_EQ(grade.modelo().rowCount(), 4);
}

TEST_F(TiposDemo, LeavingTheTypeEditByVariant) {
    const SaidaTipoCodBar itau = SaiTipoCodBar(pag(341), *registro);
    EXPECT_FALSE(itau.recusa);
    EXPECT_EQ(itau.descricao, QStringLiteral("Itaú - Padrão FEBRABAN"));
    EXPECT_TRUE(itau.recarregaGrade);

    // A lookup that fails, passed in place of the default one to see which pages let the error
    // through.
    const auto falha = [](std::optional<int>, std::optional<int>) -> QString {
        throw db::Error(QStringLiteral("lookup failed"));
    };
    // On 341 the error stays inside: there is no description, yet the grid is still reloaded. On
    // 756 the same error reaches the caller.
    const SaidaTipoCodBar a = SaiTipoCodBar(pag(341), *registro, falha);
    EXPECT_FALSE(a.descricao);
    EXPECT_TRUE(a.recarregaGrade);
    EXPECT_THROW(SaiTipoCodBar(pag(756), *registro, falha), db::Error);

    // From here the supplier bank is null and the type still 5. Page 341 refuses, sends the focus
    // to the supplier bank and leaves the grid alone.
    q.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    const SaidaTipoCodBar semBanco = SaiTipoCodBar(pag(341), *registro);
    ASSERT_TRUE(semBanco.recusa);
    EXPECT_EQ(semBanco.recusa->mensagem, kMsgInformeBancoFornecedor);
    EXPECT_EQ(semBanco.foco, "dbtCodBancoFornItau");
    EXPECT_FALSE(semBanco.recarregaGrade);
    EXPECT_FALSE(PesquisaTipoCodBar(*registro));

    // On 748 the focus goes to the type edit instead; once the type is cleared too, leaving is
    // accepted without a description and the grid is reloaded.
    EXPECT_EQ(SaiTipoCodBar(pag(748), *registro).foco, "DBEd_TipoCodBarSicredi");
    q.FieldByName("ID_TIPO_CODBAR").Clear();
    const SaidaTipoCodBar sicredi = SaiTipoCodBar(pag(748), *registro);
    EXPECT_FALSE(sicredi.recusa);
    EXPECT_FALSE(sicredi.descricao);
    EXPECT_TRUE(sicredi.recarregaGrade);
}

TEST_F(TiposDemo, EveryDemoMapColumnIsAColumnOfTheModalityRecord) {
    db::Query faltam;
    // Lists the map's column names that the modality table lacks. A split writes to fields by
    // these names, so a misspelt one would only show up when a slip of that bank is split. The
    // name is lowered because PostgreSQL keeps unquoted identifiers in lower case.
    faltam.SetSQL(
        QStringLiteral("SELECT DISTINCT v.nome_campo FROM korva_fin.v_config_boleto v\n"
                       " WHERE NOT EXISTS (SELECT 1 FROM information_schema.columns c\n"
                       "                    WHERE c.table_schema = 'korva_fin'\n"
                       "                      AND c.table_name = 'titulo_pagar_modalidade'\n"
                       "                      AND c.column_name = lower(v.nome_campo))"));
    faltam.Open();
    QStringList nomes;
    for (faltam.First(); !faltam.Eof(); faltam.Next())
        nomes << faltam.FieldByName("NOME_CAMPO").AsString();
    // Comparing the list rather than its size makes a failure print the missing names.
    EXPECT_EQ(nomes, QStringList{});
    db::Query tipos;
    tipos.SetSQL(QStringLiteral(
        "SELECT count(DISTINCT id_tipo_codbar) AS n FROM korva_fin.v_config_boleto"));
    tipos.Open();
    // Every demo type has a map but those of Banco do Brasil and Sicredi.
    EXPECT_EQ(tipos.FieldByName("N").AsInteger(), 6);
}
