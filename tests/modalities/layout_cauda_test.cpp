// The frame of the layout pass: the bank dispatch, the common tail that fills the favoured
// party, payer and drawer, the rule that a pass keeps what it does not set, a read-only
// showing, the Banco do Brasil combo and the lists of the list-driven pages.
#include "esperado_layout.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/layout/PaginaLista.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

using namespace korva::modalidades;

namespace {

// Supplier and company have different names and numbers, so an expected value shows which of the
// two it came from. CODIGO_FAVORECIDO 0 leaves the title without a favoured party of its own; the
// tests that want one replace it.
const QVariantMap kTitulo = {{"RAZAO_SOCIAL_FORNECEDOR", "FAZENDA SANTA LUZIA LTDA"},
                             {"TIPO_PESSOA_FORNECEDOR", "J"},
                             {"CGC_FORNECEDOR", "11222333000181"},
                             {"CODIGO_FAVORECIDO", 0}};
const QVariantMap kEmpresa = {
    {"RAZAO_SOCIAL", "FRIGORIFICO CENTRAL SA"}, {"TIPO_PESSOA", "J"}, {"CGC", "44555666000102"}};

// Builds an input with the bank as a QVariant, so that a record without a bank can be given as a
// null value. The description, layout text, window values and supplier row stay at their defaults,
// and a test that needs one sets it afterwards.
EntradaLayout entrada(QVariant banco, const QString& forma, bool inserindo,
                      const EstadoTela& anterior = EstadoTela::projeto()) {
    EntradaLayout e;
    e.anterior = anterior;
    e.registro.campos = {{"CODIGO_BANCO_MODALIDADE", banco}, {"MODALIDADE_PAGAMENTO", forma}};
    e.registro.inserindo = inserindo;
    e.titulo = kTitulo;
    e.empresa = kEmpresa;
    return e;
}

// --- Dispatch --------------------------------------------------------------------------------

TEST(Despacho, EachPayingBankRunsItsStepAndTheOthersNone) {
    // The layout text chooses between the two steps of bank 237, while 104 with "CNAB 240" still
    // has none. The match is exact, so a trailing blank, as in "CNAB 240 ", falls back to PagFor.
    // A null bank becomes 0 through toLongLong, which has no step either.
    const struct {
        QVariant banco;
        const char* leiaute;
        const char* passo;
    } casos[] = {
        {1, "", "Banco do Brasil"},
        {33, "", "Santander"},
        {341, "", "Itaú"},
        {356, "", "Real"},
        {409, "", "Unibanco"},
        {237, "", "Bradesco PagFor"},
        {237, "PAGFOR", "Bradesco PagFor"},
        {237, "CNAB 240 ", "Bradesco PagFor"},
        {237, "CNAB 240", "Bradesco CNAB 240"},
        {41, "", "Banrisul"},
        {422, "", "Safra"},
        {637, "", "Sofisa"},
        {745, "", "Citibank"},
        {756, "", "Sicoob"},
        {748, "", "Sicredi"},
        {399, "", ""},
        {104, "CNAB 240", ""},
        {QVariant(), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco.toString().toStdString() + " " + c.leiaute);
        EXPECT_EQ(PassoDoBanco(c.banco.toLongLong(), c.leiaute).toStdString(), c.passo);
    }
}

TEST(Despacho, ABankWithoutAStepRunsOnlyTheCommonStartAndTail) {
    EstadoTela anterior = EstadoTela::projeto();
    // The earlier screen carries settings of two other banks, so a pass that reset the state or
    // touched their pages would fail the comparison of whole states below.
    anterior.esconde("pnlFavorecidoBB");
    anterior.ativa("pgFormaLancItau", "tbPIX");
    for (const QVariant& banco : {QVariant(399), QVariant(104), QVariant()}) {
        SCOPED_TRACE(banco.toString().toStdString());
        EntradaLayout e = entrada(banco, "01", false, anterior);
        // The tail fills an empty drawer even on an edited record, so the columns it may fill get
        // a value here; otherwise the check for no writes below would fail.
        e.registro.campos.insert("RAZAO_SOCIAL_SACADOR", "JA PREENCHIDO");
        e.registro.campos.insert("CNPJ_CPF_SACADOR", "1");
        e.registro.campos.insert("RAZAO_SOCIAL_PAGADOR", "JA PREENCHIDO");
        const SaidaLayout s = ConfiguraTelaModalidade(e);
        EstadoTela esperado = anterior;
        esperado.esconde("TabPix");
        esperado.esconde("pnlObservacao");
        EXPECT_EQ(s.estado, esperado);
        EXPECT_TRUE(s.gravacoes.isEmpty());
        EXPECT_TRUE(s.chamadas.isEmpty());
    }
}

// --- The common tail -------------------------------------------------------------------------

TEST(Cauda, ANewHsbcRecordTakesTheSupplierAndTheCompany) {
    // Bank 399 has no step of its own, so the nine writes must come from the common part. The
    // favoured party and the drawer both take the title's supplier, the payer takes the company.
    const SaidaLayout s = ConfiguraTelaModalidade(entrada(399, "01", true));
    esperado::confere(
        s,
        "RAZAO_SOCIAL_FAVORECIDO=FAZENDA SANTA LUZIA LTDA; TIPO_PESSOA_FAVORECIDO=J;"
        "CNPJ_CPF_FAVORECIDO=11222333000181;"
        "RAZAO_SOCIAL_SACADOR=FAZENDA SANTA LUZIA LTDA; TIPO_PESSOA_SACADOR=J;"
        "CNPJ_CPF_SACADOR=11222333000181; RAZAO_SOCIAL_PAGADOR=FRIGORIFICO CENTRAL SA;"
        "TIPO_PESSOA_PAGADOR=J; CNPJ_CPF_PAGADOR=44555666000102");
    EXPECT_EQ(s.registro.texto("RAZAO_SOCIAL_FAVORECIDO"), "FAZENDA SANTA LUZIA LTDA");
}

// The drawer is copied from the record's favoured party and not from the title, whose supplier is
// a company of type J: the expected drawer has type F and the record's 11-digit number. A payer
// that is already filled is left alone, although the input has a company row.
TEST(Cauda, AnEditedRecordKeepsItsFavouredPartyButFillsAnEmptyDrawer) {
    EntradaLayout e = entrada(1, "01", false);
    e.registro.campos.insert("RAZAO_SOCIAL_FAVORECIDO", "JOAO DA SILVA");
    e.registro.campos.insert("TIPO_PESSOA_FAVORECIDO", "F");
    e.registro.campos.insert("CNPJ_CPF_FAVORECIDO", "52998224725");
    e.registro.campos.insert("RAZAO_SOCIAL_PAGADOR", "OUTRA EMPRESA");
    esperado::confere(ConfiguraTelaModalidade(e),
                      "RAZAO_SOCIAL_SACADOR=JOAO DA SILVA; CNPJ_CPF_SACADOR=52998224725;"
                      "TIPO_PESSOA_SACADOR=F; ^RAZAO_SOCIAL_FAVORECIDO; ^CNPJ_CPF_FAVORECIDO;"
                      "^RAZAO_SOCIAL_PAGADOR");
}

// On an edited record the supplier is not used as a substitute for an empty name. The drawer is
// still filled from that name, so it is written as empty text.
TEST(Cauda, AnEditedRecordWithAnEmptyNameIsNotGivenTheSuppliers) {
    esperado::confere(ConfiguraTelaModalidade(entrada(341, "01", false)),
                      "^RAZAO_SOCIAL_FAVORECIDO; ^CNPJ_CPF_FAVORECIDO; RAZAO_SOCIAL_SACADOR=");
}

// Without the optional company row there is nothing to copy, so the payer's name and number must
// not be written, not even as empty text. The drawer does not depend on that row and is filled as
// before.
TEST(Cauda, WithoutTheCompanyRowThePayerStaysAsItIs) {
    EntradaLayout e = entrada(1, "01", true);
    e.empresa.reset();
    esperado::confere(ConfiguraTelaModalidade(e),
                      "^RAZAO_SOCIAL_PAGADOR; ^CNPJ_CPF_PAGADOR;"
                      "RAZAO_SOCIAL_SACADOR=FAZENDA SANTA LUZIA LTDA");
}

TEST(Cauda, ATitleWithItsOwnFavouredPartyOverridesTheSupplier) {
    EntradaLayout e = entrada(1, "01", true);
    e.titulo.insert("CODIGO_FAVORECIDO", 4410);
    e.titulo.insert("RAZAO_FAVORECIDO", "PECUARIA RIO CLARO LTDA");
    e.titulo.insert("TIPO_PESSOA_FAVORECIDO_CCE", "J");
    // Given as a number, while the expected text holds the digits as they are, 13 of them, with no
    // zero put in front.
    e.titulo.insert("CGC_FAVORECIDO", 9876543000110LL);
    e.titulo.insert("CODIGO_BANCO_FAVORECIDO_CCE", 756);
    e.titulo.insert("AGENCIA_FAVORECIDO_CCE", "3021");
    e.titulo.insert("DIGITO_AGENCIA_CCE", "7");
    e.titulo.insert("CONTA_FAVORECIDO_CCE", "88120");
    e.titulo.insert("DIGITO_CONTA_FAVORECIDO_CCE", "X");
    e.registro.campos.insert("CODIGO_BANCO_FORNECEDOR", 1);
    const SaidaLayout s = ConfiguraTelaModalidade(e);
    esperado::confere(s,
                      "RAZAO_SOCIAL_FAVORECIDO=PECUARIA RIO CLARO LTDA;"
                      "CNPJ_CPF_FAVORECIDO=9876543000110; CODIGO_BANCO_FORNECEDOR=756;"
                      "CODIGO_AGENCIA_FORNECEDOR=3021; DIGITO_AGENCIA_FORNECEDOR=7;"
                      "CONTA_CORRENTE_FORNECEDOR=88120; DIGITO_CONTA_FORNECEDOR=X");
    // The drawer was filled before the override, from the supplier.
    EXPECT_EQ(s.registro.texto("RAZAO_SOCIAL_SACADOR"), "FAZENDA SANTA LUZIA LTDA");
    EXPECT_EQ(s.registro.numero("CODIGO_BANCO_FORNECEDOR"), 756);
}

// The title names a party by its code but has no CODIGO_BANCO_FAVORECIDO_CCE. Bank 1 belongs to
// the supplier and must not stay beside another party, so the column is written as null.
TEST(Cauda, AFavouredPartyWithoutABankLeavesTheSupplierBankEmpty) {
    EntradaLayout e = entrada(1, "01", true);
    e.titulo.insert("CODIGO_FAVORECIDO", 4410);
    e.registro.campos.insert("CODIGO_BANCO_FORNECEDOR", 1);
    esperado::confere(ConfiguraTelaModalidade(e), "CODIGO_BANCO_FORNECEDOR=<null>");
}

TEST(Cauda, ANewRecordKeepsNoFavouredDataItsPageHides) {
    // All rows are new records laid out over the design state. Cleared columns are expected as
    // empty text, not as null. How much is cleared depends on the bank as well as on the hidden
    // panel: for tax form 17, Sicoob blanks name and number while Sicredi keeps both although its
    // panel is hidden too.
    const struct {
        qlonglong banco;
        const char* leiaute;
        const char* forma;
        const char* esperado;
    } casos[] = {
        // Both favoured panels hidden by the tax form.
        {1, "", "16", "RAZAO_SOCIAL_FAVORECIDO=; CNPJ_CPF_FAVORECIDO=; TIPO_PESSOA_FAVORECIDO="},
        // CNAB 240 taxes: the name panel stays, the data panel is hidden; both go.
        {237, "CNAB 240", "16",
         "+pnlFavorecidoBradesco; -pnlDadosFavorecidoBradesco; RAZAO_SOCIAL_FAVORECIDO=;"
         "CNPJ_CPF_FAVORECIDO="},
        // Itaú clears only the CPF or CNPJ.
        {341, "", "25", "RAZAO_SOCIAL_FAVORECIDO=FAZENDA SANTA LUZIA LTDA; CNPJ_CPF_FAVORECIDO="},
        // A Sicoob tax form hides the one favoured panel.
        {756, "", "17", "RAZAO_SOCIAL_FAVORECIDO=; CNPJ_CPF_FAVORECIDO="},
        // Sicredi has no such rule.
        {748, "", "17",
         "-Pnl_FavorecidoCPF_CNPJSicredi; RAZAO_SOCIAL_FAVORECIDO=FAZENDA SANTA LUZIA LTDA;"
         "CNPJ_CPF_FAVORECIDO=11222333000181"},
        // The credit page shows them: they stay.
        {1, "", "01",
         "RAZAO_SOCIAL_FAVORECIDO=FAZENDA SANTA LUZIA LTDA; CNPJ_CPF_FAVORECIDO=11222333000181"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.forma);
        EntradaLayout e = entrada(c.banco, c.forma, true);
        e.leiautePagfor = c.leiaute;
        const SaidaLayout s = ConfiguraTelaModalidade(e);
        esperado::confere(s, c.esperado);
    }
}

// --- What a pass does not set ----------------------------------------------------------------

TEST(Anterior, APassKeepsWhatItDoesNotSetFromAnyEarlierPassOfAnyBank) {
    // A Banco do Brasil tax pass hides its favoured panels and captions its tax period.
    const SaidaLayout bb = ConfiguraTelaModalidade(entrada(1, "21", false));
    ASSERT_FALSE(bb.estado.visivel("pnlFavorecidoBB"));
    // A pass of another bank leaves every Banco do Brasil setting as it found it.
    const SaidaLayout itau = ConfiguraTelaModalidade(entrada(341, "01", false, bb.estado));
    for (QString c : {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "TabCreditoCCBB", "pnlIeTributoBB",
                      "lblExercicioBB", "pgFormaLancBB"}) {
        SCOPED_TRACE(c.toStdString());
        ASSERT_TRUE(bb.estado.controle(c));
        EXPECT_EQ(*itau.estado.controle(c), *bb.estado.controle(c));
    }
    // So a new Itaú record is still given the supplier's name: the Banco do Brasil panel
    // counts as hidden, but others on the list of panels that show the name still stand.
    EntradaLayout novo = entrada(341, "01", true, bb.estado);
    esperado::confere(ConfiguraTelaModalidade(novo),
                      "RAZAO_SOCIAL_FAVORECIDO=FAZENDA SANTA LUZIA LTDA");
    // Back on Banco do Brasil, a credit shows the panels again and the caption stays.
    esperado::confere(ConfiguraTelaModalidade(entrada(1, "01", false, itau.estado)),
                      "+pnlFavorecidoBB; +pnlDadosFavorecidoBB;"
                      "lblExercicioBB:Exercício (MMAAAA) / N° Parcela");
}

// Form 99 matches no branch of bank 356, so the sub-page, its tabs and panels stay as the credit
// pass for 01 left them. The second pass must start from credito.estado; from the design state the
// comparison would say nothing about keeping.
TEST(Anterior, AFormWithoutABranchChangesNoSubPage) {
    const SaidaLayout credito = ConfiguraTelaModalidade(entrada(356, "01", false));
    const SaidaLayout semRamo = ConfiguraTelaModalidade(entrada(356, "99", false, credito.estado));
    for (QString c : {"pgFormaLancReal", "TabCreditoCCReal", "TabTributoReal", "pnlFavorecidoReal",
                      "pnlDataExercicio"}) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(*semRamo.estado.controle(c), *credito.estado.controle(c));
    }
}

// --- A read-only showing --------------------------------------------------------------------

TEST(SomenteLeitura, TheScreenIsLaidOutButTheRecordIsNotWritten) {
    for (const auto& [banco, forma] :
         {std::pair{1, "11"}, std::pair{41, "45"}, std::pair{756, "03"}, std::pair{237, "45"}}) {
        SCOPED_TRACE(std::to_string(banco) + " " + forma);
        EntradaLayout e = entrada(banco, forma, true);
        e.leiautePagfor = banco == 237 ? "CNAB 240" : "";
        const SaidaLayout escrevendo = ConfiguraTelaModalidade(e);
        // The same input is first run as writable. If it produced no writes, the empty list
        // expected in the read-only run would hold for the wrong reason.
        ASSERT_FALSE(escrevendo.gravacoes.isEmpty());
        e.somenteLeitura = true;
        const SaidaLayout s = ConfiguraTelaModalidade(e);
        EXPECT_TRUE(s.gravacoes.isEmpty());
        EXPECT_EQ(s.registro.campos, e.registro.campos);
        EXPECT_EQ(s.estado.paginaAtiva("pgFormaLancBB"),
                  escrevendo.estado.paginaAtiva("pgFormaLancBB"));
    }
}

// In a writable pass form 45 sets FINALIDADE_DOC to 01 on this page even when the record is being
// edited, so 07 is a value that a stray write would change. The screen is laid out regardless: the
// PIX tab is shown and the field for the QR code is disabled.
TEST(SomenteLeitura, APixRowOfTheCnab240PageIsLeftAsItIs) {
    EntradaLayout e = entrada(237, "45", false);
    e.leiautePagfor = "CNAB 240";
    e.somenteLeitura = true;
    e.registro.campos.insert("FINALIDADE_DOC", "07");
    e.registro.campos.insert("CHAVE_PIX", "fazenda@exemplo.com.br");
    const SaidaLayout s = ConfiguraTelaModalidade(e);
    EXPECT_EQ(s.registro.campos, e.registro.campos);
    EXPECT_TRUE(s.estado.visivel("TabPix"));
    EXPECT_FALSE(s.estado.habilitado("DBM_pix_qrcode"));
}

// --- The Banco do Brasil combo --------------------------------------------------------------

TEST(SetaModalidadeBB, TheChosenItemGivesTheFormAndItsDefaults) {
    // The record's description selects the combo item, and the item gives the form. Some defaults
    // go to a new record and not to an edited one, so a few descriptions appear twice: the item
    // for 31 writes FINALIDADE_DOC=98 when new and leaves it unwritten when edited. A description
    // that matches no item, like the last one, which lacks the word "em", writes no form but still
    // gets general defaults, FINALIDADE_DOC=20 among them.
    const struct {
        const char* descricao;
        bool inserindo;
        const char* esperado;
    } casos[] = {
        {"Crédito em Conta Corrente", false,
         "MODALIDADE_PAGAMENTO=01; CODIGO_BANCO_FORNECEDOR=1; TIPO_CONTRIBUINTE=<null>;"
         "ID_CONTRIBUINTE=<null>; CODIGO_PARAMETRO_PAG_INSS=<null>;"
         "ID_PARAMETRO_PAGAMENTO_INSS=<null>; ^FINALIDADE_DOC; ^TIPO_PESSOA_FAVORECIDO"},
        {"Crédito em Conta Corrente", true,
         "MODALIDADE_PAGAMENTO=01; TIPO_PESSOA_FAVORECIDO=F; FINALIDADE_DOC=20"},
        {"Crédito Administrativo", false,
         "MODALIDADE_PAGAMENTO=02; CONTA_CORRENTE_FORNECEDOR=; DIGITO_CONTA_FORNECEDOR=;"
         "^CODIGO_BANCO_FORNECEDOR"},
        {"Cartão Salário", false, "MODALIDADE_PAGAMENTO=04; FINALIDADE_DOC=30"},
        {"Crédito em Conta Poupança", false, "MODALIDADE_PAGAMENTO=05; ^FINALIDADE_DOC"},
        {"OP à disposição", false,
         "MODALIDADE_PAGAMENTO=10; CODIGO_BANCO_FORNECEDOR=<null>; BANCO_CREDITO=<null>;"
         "CODIGO_AGENCIA_FORNECEDOR=<null>; DIGITO_CONTA_FORNECEDOR=<null>"},
        {"Pagamento de Títulos de outros Bancos", false,
         "MODALIDADE_PAGAMENTO=31; ^FINALIDADE_DOC"},
        {"Pagamento de Títulos de outros Bancos", true,
         "MODALIDADE_PAGAMENTO=31; FINALIDADE_DOC=98"},
        {"Tributo - DARF Simples", true,
         "MODALIDADE_PAGAMENTO=18; FINALIDADE_DOC=98; CODIGO_RECEITA_TRIBUTO=6106;"
         "VALOR_RECEITA_BRUTA_ACUMULADA=0"},
        {"Tributo - DARF Simples", false, "MODALIDADE_PAGAMENTO=18; ^CODIGO_RECEITA_TRIBUTO"},
        {"Tributo - GARE-SP ITCMD", true, "MODALIDADE_PAGAMENTO=24; FINALIDADE_DOC=98"},
        // The default description of a new row is none of the items.
        {"Crédito Conta Corrente", true,
         "^MODALIDADE_PAGAMENTO; FINALIDADE_DOC=20; CODIGO_PARAMETRO_PAG_INSS=<null>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.descricao) + (c.inserindo ? " (new)" : ""));
        EntradaLayout e = entrada(1, "", c.inserindo);
        e.registro.campos.insert("DESCRICAO_MODALIDADE", QString::fromUtf8(c.descricao));
        // Bank 341 is preset so that three outcomes can be told apart: overwritten with 1 by the
        // item that gives form 01, kept by the one that gives 02, and set to null by the one that
        // gives 10.
        e.registro.campos.insert("CODIGO_BANCO_FORNECEDOR", 341);
        const SaidaLayout s = SetaModalidadeBB(e);
        esperado::confere(s, c.esperado);
        // Choosing an item changes the record alone; the screen follows when the layout pass is
        // run on the result.
        EXPECT_EQ(s.estado, e.anterior);
    }
}

TEST(SetaModalidadeBB, AnotherBankIsLeftAlone) {
    EntradaLayout e = entrada(33, "", true);
    e.registro.campos.insert("DESCRICAO_MODALIDADE", "Crédito em Conta Corrente");
    e.registro.campos.insert("CODIGO_PARAMETRO_PAG_INSS", "2100");
    EXPECT_TRUE(SetaModalidadeBB(e).gravacoes.isEmpty());
}

// Takes the items from ItensFormaLancamentoBB, so an item added there is tested without editing
// this test. The record that SetaModalidadeBB returns, with MODALIDADE_PAGAMENTO filled in,
// becomes the input of the layout pass, which must then activate a page of pgFormaLancBB.
TEST(SetaModalidadeBB, EveryItemGivesAFormTheBankStepLaysOut) {
    for (const ItemFormaBB& item : ItensFormaLancamentoBB()) {
        SCOPED_TRACE(item.descricao.toStdString());
        EntradaLayout e = entrada(1, "", false);
        e.registro.campos.insert("DESCRICAO_MODALIDADE", item.descricao);
        const SaidaLayout forma = SetaModalidadeBB(e);
        e.registro = forma.registro;
        const SaidaLayout s = ConfiguraTelaModalidade(e);
        EXPECT_TRUE(s.estado.paginaAtiva("pgFormaLancBB").has_value());
    }
}

// --- Captions in the module's language ----------------------------------------------------

// A language that brackets every text of the layout pass, to see which captions go through it.
class Colchetes : public QTranslator {
  public:
    // Texts of the LayoutModalidade context get brackets. For other contexts the null QString
    // tells Qt that this translator has no translation, so the text is shown as it would be
    // without it.
    QString translate(const char* contexto, const char* texto, const char*, int) const override {
        if (QByteArrayView(contexto) != "LayoutModalidade") return {};
        return u'[' + QString::fromUtf8(texto) + u']';
    }
    // A QTranslator with no file loaded reports itself as empty, and installTranslator then
    // returns false, which would end the test at its first assertion.
    bool isEmpty() const override { return false; }
};

TEST(Idioma, TheCaptionsOfThePassAreShownInTheModulesLanguage) {
    Colchetes idioma;
    ASSERT_TRUE(QCoreApplication::installTranslator(&idioma));
    // Brackets mark the text that went through translation. In the row for bank 33 they close
    // before the description, which shows that the fixed part is translated on its own and the
    // record's text is joined to it afterwards; translating the joined text would put brackets
    // around both.
    const struct {
        qlonglong banco;
        const char* leiaute;
        const char* forma;
        const char* esperado;
    } casos[] = {
        {1, "", "21", "lblExercicioBB:[Exercício (MMAAAA) / N° Parcela]"},
        // The text of the payment form is the record's, as it stands.
        {33, "", "25", "TabIpvaSantander:[Tributos e Impostos SEM código de barras - ]IPVA 2026"},
        {237, "", "07", "TabSheet_doc:[TED CIP]"},
        {422, "", "CHQ", "tabSafraContaCorrente:[Cheque Administrativo]"},
        {756, "", "17", "LblExercicioSicoob:[Exercício (MMAAAA)]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.forma);
        EntradaLayout e = entrada(c.banco, c.forma, false);
        e.leiautePagfor = c.leiaute;
        e.registro.campos.insert("DESCRICAO_MODALIDADE", "IPVA 2026");
        esperado::confere(ConfiguraTelaModalidade(e), c.esperado);
    }
    // Tests that run later in the same process expect captions without brackets, and the
    // translator is a local object, so it is taken out before the function ends.
    QCoreApplication::removeTranslator(&idioma);
}

// --- Lists of payment forms -----------------------------------------------------------------

TEST(ListaFormas, AFormBelongsWhenItIsOneOfTheItems) {
    // Items are separated by a comma and a blank, and neither belongs to the item: 43 is found
    // without its leading blank.
    const ListaFormas credito("01, 03, 05, 41, 43");
    EXPECT_TRUE(credito.contem("01"));
    EXPECT_TRUE(credito.contem("43"));
    EXPECT_FALSE(credito.contem(""));
    EXPECT_FALSE(credito.contem("10"));
    // Part of an item is no form of the list.
    EXPECT_FALSE(credito.contem("1"));
    EXPECT_FALSE(credito.contem("0"));
    // This text occurs inside "01, 03, 05", so a plain substring search would accept it, as it
    // would "1" and "0".
    EXPECT_FALSE(credito.contem("3, 0"));
    EXPECT_TRUE(ListaFormas("CC, DOC, TED, CHQ").contem("CHQ"));
    EXPECT_FALSE(ListaFormas("CC, DOC, TED, CHQ").contem("C"));
    EXPECT_FALSE(ListaFormas().contem("01"));
}

// With no list matching, the page control is hidden and no page becomes active. The record is new,
// yet defaults of a credit form, such as the clearing code, are not written either.
TEST(ListaFormas, APartialFormShowsNoSubPage) {
    // "1" is part of "01" in the credit list's text, but no credit form.
    esperado::confere(ConfiguraTelaModalidade(entrada(756, "1", true)),
                      "-PgCSicoob; @PgCSicoob=<unset>; ^FINALIDADE_TED; ^CODIGO_COMPENSACAO");
}

}  // namespace
