// The payment-modality records of a title: the record checks as a table of cases (by paying
// bank, then for every record), the new-record defaults and the portfolio value as plain
// functions, and the tab against the demo plant: the supplier's account as fallback, a
// read-only title that keeps its row version, a refused and an accepted save, a stale save and
// the deletion in its own transaction.
#include "frame/bases/GravacaoRegistro.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/satellites/ModalidadeRegras.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/testdb.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TCF_TituloModalidade.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace korva;
using namespace korva::payables;
using db::Decimal;

namespace {

// The parse result is dereferenced without a test, so s has to be a well-formed number with a dot
// as decimal separator, such as "40.01".
Decimal dec(const char* s) {
    return *Decimal::parse(s);
}

// One row of the table test. The record in campos goes through both checks, mensagem is the
// refusal expected from them, and only the columns listed in depois are compared afterwards, so a
// row that lists none says nothing about what the checks wrote.
struct Caso {
    const char* nome;
    std::map<QString, QVariant> campos;
    QString mensagem;  // empty: accepted
    // Copied into the context's validarCnpjCpf. While it is false the favoured party's number goes
    // unchecked: 52998224724 is refused as a CPF with true and accepted with false.
    bool validar = false;
    std::map<QString, QVariant> depois = {};  // columns the checks changed
};

// A title of 100.00 whose open records carry 60.00.
TituloParaModalidade titulo100() {
    // One amount differs from the other three, so the document-value rows can tell the targets
    // apart: 100.00 matches one side, 94.995 is taken as 95.00, and 97.00 lies between them and
    // matches none.
    return {dec("100.00"), dec("100.00"), dec("95.00"), dec("100.00")};
}
TotaisModalidade abertos60() {
    // The second amount is the part that payments already took out of the first. With nothing
    // taken, 60.00 counts in full and 100.00 - 60.00 leaves 40.00 for a new record.
    return {dec("60.00"), Decimal()};
}

// Runs the bank's checks and then the title's on one record, and the first refusal ends the run.
// The record comes in by reference because the checks also write columns, which the callers read
// back afterwards.
std::optional<RecusaModalidade> valida(RegistroModalidade& r, const ContextoModalidade& c,
                                       const TotaisModalidade& t = abertos60()) {
    // A row meant to reach a title message must first satisfy its bank: with no paying bank, for
    // instance, the record has to be given one before its value is ever compared with the title.
    if (auto a = ValidaModalidadeBanco(r, c)) return a;
    return ValidaModalidadeTitulo(r, titulo100(), t, c);
}

// Builds a record that both checks accept as it stands: 40.00 beside the 60.00 already open, paid
// by bank 1 to a supplier at bank 1. A row then states only what it changes.
std::map<QString, QVariant> com(std::map<QString, QVariant> extra) {
    std::map<QString, QVariant> m = {{"VALOR", "40.00"},
                                     {"CODIGO_BANCO_MODALIDADE", 1},
                                     {"MODALIDADE_PAGAMENTO", "01"},
                                     {"CODIGO_BANCO_FORNECEDOR", 1}};
    // Assignment, not insert, because insert would keep the default for a key already present. A
    // null QVariant in extra therefore empties a default column, which is how the row without a
    // paying bank is made.
    for (auto& [k, v] : extra) m[k] = v;
    return m;
}

}  // namespace

// Each row isolates one rule by filling the fields that would otherwise be refused first. The
// e-mail key without @ at bank 237, for example, also carries an account type and a service type,
// so that only the key is left to complain about.
TEST(ModalidadeRegras, TheChecksOfARecordAsATable) {
    using namespace MsgModalidade;
    // A null value stands for an empty column, both as input (no paying bank) and as the expected
    // result where a check clears a column, such as the bar code at bank 33.
    const QVariant nulo;
    // Limits are tested from both sides. The title has 40.00 free, so 40.00 passes and 40.01 does
    // not; a key of type 03 passes with 11 or 14 digits and not with 12. The same incomplete
    // record can get different answers by bank: modality 45 without an account type is refused at
    // 237, while bank 1 does not even look at the key. The account messages are put together
    // around the typed account, so the expected text contains "18418-2" or "12345678".
    const std::vector<Caso> casos = {
        {"40.00 fills the title", com({}), {}},
        {"40.01 passes it", com({{"VALOR", "40.01"}}), ValorMaiorTitulo},
        {"no paying bank", com({{"CODIGO_BANCO_MODALIDADE", nulo}}), InformeBanco},
        // Bank 237, modality 45: the key and the four fields.
        {"e-mail key without @",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "45"},
              {"TIPO_CHAVE", "02"},
              {"CHAVE_PIX", "rancho.exemplo.com"},
              {"TIPO_CONTA", "1"},
              {"FINALIDADE_DOC", "01"}}),
         ChaveEmail},
        {"type set, key empty",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "45"},
              {"TIPO_CHAVE", "02"}}),
         ChaveSemPix},
        {"CPF/CNPJ key of 12",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "45"},
              {"TIPO_CHAVE", "03"},
              {"CHAVE_PIX", "529982247251"},
              {"TIPO_CONTA", "1"},
              {"FINALIDADE_DOC", "01"}}),
         ChaveCpfCnpj},
        {"CPF/CNPJ key of 11, account 1 stored as 01",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "45"},
              {"TIPO_CHAVE", "03"},
              {"CHAVE_PIX", "52998224725"},
              {"TIPO_CONTA", "1"},
              {"FINALIDADE_DOC", "01"}}),
         {},
         false,
         {{"TIPO_CONTA", "01"}}},
        {"CPF/CNPJ key of 14",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "45"},
              {"TIPO_CHAVE", "03"},
              {"CHAVE_PIX", "11222333000181"},
              {"TIPO_CONTA", "2"},
              {"FINALIDADE_DOC", "01"}}),
         {}},
        {"no account type at 237",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "45"},
              {"TIPO_CHAVE", "03"},
              {"CHAVE_PIX", "52998224725"},
              {"FINALIDADE_DOC", "01"}}),
         Pix237},
        {"bank 1 checks no PIX key",
         com({{"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "sem-arroba"}}),
         {}},
        {"341, 45 without service type",
         com({{"CODIGO_BANCO_MODALIDADE", 341},
              {"MODALIDADE_PAGAMENTO", "45"},
              {"TIPO_CHAVE", "02"},
              {"CHAVE_PIX", "a@b.com"}}),
         Pix341},
        {"341, 47 without service type",
         com({{"CODIGO_BANCO_MODALIDADE", 341},
              {"MODALIDADE_PAGAMENTO", "47"},
              {"PIX_QRCODE", "000201"}}),
         QrCode341},
        {"237, 47 without account type",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "47"},
              {"PIX_QRCODE", "000201"},
              {"FINALIDADE_DOC", "01"}}),
         QrCode237},
        // Bank 399: same bank and other bank.
        {"399, 03 to 399",
         com({{"CODIGO_BANCO_MODALIDADE", 399},
              {"MODALIDADE_PAGAMENTO", "03"},
              {"CODIGO_BANCO_FORNECEDOR", 399}}),
         BancosDiferentes},
        {"399, 01 to bank 1",
         com({{"CODIGO_BANCO_MODALIDADE", 399}, {"MODALIDADE_PAGAMENTO", "01"}}), MesmoBanco},
        {"399, 01 to 399",
         com({{"CODIGO_BANCO_MODALIDADE", 399}, {"CODIGO_BANCO_FORNECEDOR", 399}}),
         {}},
        {"409, 02 to bank 1",
         com({{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", "02"}}), Banco409},
        {"33, 01 clears the bar code",
         com({{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BARRA_BOLETO", "23790000000000"}}),
         {},
         false,
         {{"CODIGO_BARRA_BOLETO", nulo}}},
        // The document value against value, open value and updated value.
        {"document value = updated value", com({{"VALOR_DOCUMENTO", "100.00"}}), {}},
        {"document value = open value", com({{"VALOR_DOCUMENTO", "94.995"}}), {}},
        {"document value matching none", com({{"VALOR_DOCUMENTO", "97.00"}}), ValorDocumento},
        {"document value at supplier bank 33",
         com({{"VALOR_DOCUMENTO", "97.00"}, {"CODIGO_BANCO_FORNECEDOR", 33}}),
         {}},
        // The favoured party's document.
        {"no favoured party passes", com({}), {}, true},
        {"company with a CPF-length number",
         com({{"RAZAO_SOCIAL_FAVORECIDO", "Agropecuária Boa Vista"},
              {"TIPO_PESSOA_FAVORECIDO", "J"},
              {"CNPJ_CPF_FAVORECIDO", "52998224725"}}),
         CnpjFavorecido, true},
        {"company with its CNPJ",
         com({{"RAZAO_SOCIAL_FAVORECIDO", "Agropecuária Boa Vista"},
              {"TIPO_PESSOA_FAVORECIDO", "J"},
              {"CNPJ_CPF_FAVORECIDO", "11.222.333/0001-81"}}),
         {},
         true},
        {"person with a wrong CPF",
         com({{"RAZAO_SOCIAL_FAVORECIDO", "João"},
              {"TIPO_PESSOA_FAVORECIDO", "F"},
              {"CNPJ_CPF_FAVORECIDO", "52998224724"}}),
         CpfFavorecido, true},
        {"wrong CPF, check switched off",
         com({{"RAZAO_SOCIAL_FAVORECIDO", "João"}, {"CNPJ_CPF_FAVORECIDO", "52998224724"}}),
         {}},
        // Supplier bank 237, modality 31: the account's digits.
        {"account with a hyphen",
         com({{"CODIGO_BANCO_FORNECEDOR", 237},
              {"MODALIDADE_PAGAMENTO", "31"},
              {"CONTA_CORRENTE_FORNECEDOR", "18418-2"},
              {"CODIGO_AGENCIA_FORNECEDOR", "3232"}}),
         CaracteresEspeciais1 + "18418-2" + CaracteresEspeciais2},
        {"account digits computed",
         com({{"CODIGO_BANCO_FORNECEDOR", 237},
              {"MODALIDADE_PAGAMENTO", "31"},
              {"CONTA_CORRENTE_FORNECEDOR", "18418"},
              {"CODIGO_AGENCIA_FORNECEDOR", "3232"}}),
         {},
         false,
         {{"DIGITO_AGENCIA_FORNECEDOR", "8"}, {"DIGITO_CONTA_FORNECEDOR", "7"}}},
        {"account of eight digits",
         com({{"CODIGO_BANCO_FORNECEDOR", 237},
              {"MODALIDADE_PAGAMENTO", "31"},
              {"CONTA_CORRENTE_FORNECEDOR", "12345678"},
              {"CODIGO_AGENCIA_FORNECEDOR", "3232"}}),
         DigitoConta1 + "12345678" + DigitoConta2},
        // Bank 756: the slip fields of modality 11 and the INSS fields.
        {"756, 11 without bar code",
         com({{"CODIGO_BANCO_MODALIDADE", 756}, {"MODALIDADE_PAGAMENTO", "11"}}), CodigoBarras},
        {"756, 11 without due date",
         com({{"CODIGO_BANCO_MODALIDADE", 756},
              {"MODALIDADE_PAGAMENTO", "11"},
              {"CODIGO_BARRA_BOLETO", "7569"}}),
         DataVencimento},
        {"756, 01 clears the INSS reference and fills the bank",
         com({{"CODIGO_BANCO_MODALIDADE", 756}, {"NUMERO_REFERENCIA_TRIBUTO", "123"}}),
         {},
         false,
         {{"NUMERO_REFERENCIA_TRIBUTO", nulo}, {"CODIGO_BANCO", 756}}},
    };
    for (const Caso& c : casos) {
        // Record and context are built anew for every row, since the checks write into the record
        // and a value left by one row could decide the next.
        RegistroModalidade r(c.campos);
        ContextoModalidade ctx;
        ctx.validarCnpjCpf = c.validar;
        const auto recusa = valida(r, ctx);
        // An accepted record is turned into an empty string, so one comparison covers both
        // outcomes: an unexpected refusal shows its message and a missing one shows an empty text.
        EXPECT_EQ(recusa ? recusa->mensagem : QString(), c.mensagem) << c.nome;
        // These columns are read from the record after the checks have run on it. For account
        // 18418 at branch 3232 the row expects the computed digits 7 and 8, which were not in the
        // input.
        for (const auto& [campo, valor] : c.depois)
            EXPECT_EQ(r.valor(campo), valor) << c.nome << " " << campo.toStdString();
    }
}

// For a record that is already stored, the title's total contains its old value. That value has to
// come out before the new one is added, or raising a record would count it twice.
TEST(ModalidadeRegras, AChangedRecordCountsItsNewValueAndWarningsFocusTheirControls) {
    ContextoModalidade c;
    // With novo false, valorArmazenado is taken out of the 60.00 in the total: 60.00 - 60.00 +
    // 100.00 = 100.00 just fits the title, and 100.01 is one cent too much.
    c.novo = false;
    c.valorArmazenado = dec("60.00");
    RegistroModalidade r(com({{"VALOR", "100.00"}}));
    EXPECT_FALSE(valida(r, c));
    RegistroModalidade mais(com({{"VALOR", "100.01"}}));
    const auto recusa = valida(mais, c);
    // Stops the test here if nothing was refused, because the next lines dereference the optional.
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->foco, FocoModalidade::Valor);
    // A refusal carries, besides its message, the field to focus and a flag that separates an
    // error from a warning; going over the title's value is the warning kind.
    EXPECT_FALSE(recusa->erro);
    // What a payment already took counts no more.
    RegistroModalidade novo(com({{"VALOR", "70.00"}}));
    // Of the 60.00 in the records 30.00 has already been taken, so 60.00 - 30.00 + 70.00 = 100.00
    // and the record is accepted. Without the subtraction the sum would be 130.00 and the record
    // refused.
    EXPECT_FALSE(valida(novo, ContextoModalidade{}, {dec("60.00"), dec("30.00")}));
    RegistroModalidade doc(com({{"VALOR_DOCUMENTO", "1.00"}}));
    // The record's own 40.00 fits the title, so the refusal comes from the document value alone:
    // 1.00 equals none of the title's amounts. The focus expected for it is the payment form, not
    // a value field.
    EXPECT_EQ(valida(doc, ContextoModalidade{})->foco, FocoModalidade::FormaPagamento);
}

// Each refusal names the field it is about; a rule over several fields names the first empty.
TEST(ModalidadeRegras, ARefusalNamesTheFieldTheWindowFocuses) {
    const QVariant nulo;
    // A modality 45 record for bank 237 that still lacks its account type and service type. The
    // rows below take away or add one field at a time, which shows the order of the checks: key
    // type, key, account type, service type.
    const std::map<QString, QVariant> pix237 = {{"CODIGO_BANCO_MODALIDADE", 237},
                                                {"MODALIDADE_PAGAMENTO", "45"},
                                                {"TIPO_CHAVE", "02"},
                                                {"CHAVE_PIX", "a@b.com"}};
    // Three layers, the later one winning: the defaults of com, then m, then extra. In the 341 row
    // the paying bank is 1 by default, 237 from pix237 and finally 341 from the row itself.
    auto mais = [](std::map<QString, QVariant> m, std::map<QString, QVariant> extra) {
        for (auto& [k, v] : extra) m[k] = v;
        return com(m);
    };
    // Here foco is the expected result and every row must be refused. The two last members are
    // optional inputs: validar switches on the document check, and leiaute gives the layout that
    // the slip rows of bank 237 depend on.
    const struct {
        const char* nome;
        std::map<QString, QVariant> campos;
        FocoModalidade foco;
        bool validar = false;
        std::optional<QString> leiaute = std::nullopt;
    } casos[] = {
        {"no paying bank", com({{"CODIGO_BANCO_MODALIDADE", nulo}}),
         FocoModalidade::BancoModalidade},
        {"type set, key empty", mais(pix237, {{"CHAVE_PIX", nulo}}), FocoModalidade::ChavePix},
        {"e-mail key without @", mais(pix237, {{"CHAVE_PIX", "sem-arroba"}}),
         FocoModalidade::ChavePix},
        {"237: no type", mais(pix237, {{"TIPO_CHAVE", nulo}, {"CHAVE_PIX", nulo}}),
         FocoModalidade::TipoChave},
        {"237: the account type before the service", pix237, FocoModalidade::TipoConta},
        {"237: the service type last", mais(pix237, {{"TIPO_CONTA", "1"}}),
         FocoModalidade::TipoServico},
        {"341: no account type asked", mais(pix237, {{"CODIGO_BANCO_MODALIDADE", 341}}),
         FocoModalidade::TipoServico},
        {"341, 47: the QR code",
         com({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "47"}}),
         FocoModalidade::QrCode},
        {"favoured CPF",
         com({{"RAZAO_SOCIAL_FAVORECIDO", "Ana"},
              {"TIPO_PESSOA_FAVORECIDO", "F"},
              {"CNPJ_CPF_FAVORECIDO", "52998224724"}}),
         FocoModalidade::DocumentoFavorecido, true},
        {"237/31: account with a hyphen",
         com({{"CODIGO_BANCO_FORNECEDOR", 237},
              {"MODALIDADE_PAGAMENTO", "31"},
              {"CONTA_CORRENTE_FORNECEDOR", "1077-8"}}),
         FocoModalidade::ContaFornecedor},
        {"237/31: branch of 8 digits",
         com({{"CODIGO_BANCO_FORNECEDOR", 237},
              {"MODALIDADE_PAGAMENTO", "31"},
              {"CODIGO_AGENCIA_FORNECEDOR", "12345678"},
              {"CONTA_CORRENTE_FORNECEDOR", "10778"}}),
         FocoModalidade::AgenciaFornecedor},
        {"399, 01 to bank 1", com({{"CODIGO_BANCO_MODALIDADE", 399}}),
         FocoModalidade::BancoFornecedor},
        {"237 CNAB 240, 11: the bar code",
         com({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "11"}}),
         FocoModalidade::CodigoBarras, false, QStringLiteral("CNAB 240")},
        {"237 CNAB 240, 11: the due date",
         com({{"CODIGO_BANCO_MODALIDADE", 237},
              {"MODALIDADE_PAGAMENTO", "11"},
              {"CODIGO_BARRA_BOLETO", "2379"}}),
         FocoModalidade::VencimentoBoleto, false, QStringLiteral("CNAB 240")},
    };
    for (const auto& c : casos) {
        RegistroModalidade r(c.campos);
        ContextoModalidade ctx;
        ctx.validarCnpjCpf = c.validar;
        // An empty optional means that no layout is known, and then bank 237 asks for no slip
        // fields. Without this assignment the two CNAB 240 rows would be accepted and fail the
        // assertion below.
        ctx.leiautePagfor = c.leiaute;
        const auto recusa = valida(r, ctx);
        // Ends the test at the first row that is accepted, since foco cannot be read from an empty
        // optional.
        ASSERT_TRUE(recusa) << c.nome;
        // The message is printed with the mismatch because a wrong focus often means that another
        // rule refused the record first, and the text shows which one.
        EXPECT_EQ(recusa->foco, c.foco) << c.nome << ": " << recusa->mensagem.toStdString();
    }
}

// The same bank and modality are judged twice, with the layout as the only difference in the
// context. The first record has no bar code at all and still passes.
TEST(ModalidadeRegras, The237SlipFieldsOnlyUnderItsCnab240Layout) {
    ContextoModalidade c;
    RegistroModalidade r(com({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "11"}}));
    EXPECT_FALSE(valida(r, c)) << "no modality window: no layout";
    c.leiautePagfor = QStringLiteral("CNAB 240");
    RegistroModalidade s(com({{"CODIGO_BANCO_MODALIDADE", 237},
                              {"MODALIDADE_PAGAMENTO", "11"},
                              {"CODIGO_BARRA_BOLETO", "2379"},
                              {"DATA_VENCIMENTO_BOLETO", QDateTime(QDate(2025, 1, 10), QTime())}}));
    // The slip fields are asked for one after the other: bar code, due date, payment date. With
    // the first two filled in, the payment date is the next one missing.
    EXPECT_EQ(valida(s, c)->mensagem, MsgModalidade::DataPagamento);
    // The bank code was written although the check ended in a refusal, so a refused record can
    // come back changed.
    EXPECT_EQ(s.valor("CODIGO_BANCO"), QVariant(237));
}

TEST(ModalidadeRegras, DefaultsAndPortfolio) {
    // The suggested value is what the title still has free, with rejected amounts counted as free
    // again: 3200.00 - (1000.00 - 200.00) = 2400.00.
    const PadroesModalidade p =
        PadroesNovaModalidade(7, 880113, dec("3200.00"), {dec("1000.00"), dec("200.00")}, 2);
    EXPECT_EQ(p.valor, dec("2400.00"));
    // The last argument, here the number 2, becomes the account type as text. When it is null, as
    // in the next call, the account type falls back to "1".
    EXPECT_EQ(p.tipoConta, "2");
    EXPECT_EQ(PadroesNovaModalidade(7, 1, dec("1"), {}, QVariant()).tipoConta, "1");

    // Texts instead of decimals keep the rows short; dec converts them in the loop. An empty
    // carteira means that the calculation gives no portfolio value and the stored column is left
    // as it is.
    struct C {
        const char *liquido, *semModalidade;
        bool registros;
        const char *lancado, *rejeitado;
        bool baixado;
        std::optional<const char*> carteira;
        bool adiciona;
    };
    // First N = liquido - semModalidade; when there are records, lancado is then subtracted and
    // rejeitado added back. Row four: 100.00 - 60.00 + 10.00 = 50.00. Row two: 100.00 - 120.00 is
    // below zero and becomes 0. In the last row 100.005 - 60.00 = 40.005, stored as 40.01, so
    // rounding comes after the subtraction. Adding stays possible while something is left, even on
    // a title written off.
    const C casos[] = {
        {"100.00", "0", false, "0", "0", false, "100.00", true},
        {"100.00", "120.00", false, "0", "0", false, "0", false},  // negative N stores 0
        {"100.00", "0", true, "60.00", "0", false, "40.00", true},
        {"100.00", "0", true, "60.00", "10.00", false, "50.00", true},
        {"100.00", "0", true, "100.00", "0", false, "0", false},
        {"100.00", "100.00", true, "50.00", "0", false, std::nullopt, false},  // N = 0: kept
        {"100.00", "0", false, "0", "0", true, std::nullopt, true},            // written off: kept
        // A discount in percent leaves the net value unrounded: the portfolio is what the
        // column stores, ties away from zero (ties to even would give 0.98 and 40.00).
        {"97.5975", "0", false, "0", "0", false, "97.60", true},
        {"0.985", "0", false, "0", "0", false, "0.99", true},
        {"100.005", "0", true, "60.00", "0", false, "40.01", true},
    };
    for (const C& c : casos) {
        const Carteira k = CalculaCarteira(dec(c.liquido), dec(c.semModalidade), c.registros,
                                           dec(c.lancado), dec(c.rejeitado), c.baixado);
        EXPECT_EQ(k.habilitaAdiciona, c.adiciona) << c.liquido << " " << c.semModalidade;
        // Both sides must agree on whether there is a value at all before it is dereferenced. An
        // assertion is needed, as a mere expectation would go on and read an empty optional.
        ASSERT_EQ(k.valorCarteira.has_value(), c.carteira.has_value()) << c.semModalidade;
        if (c.carteira) {
            EXPECT_EQ(*k.valorCarteira, dec(*c.carteira));
        }
    }
}

// --- The tab against the demo plant --------------------------------------------------------

namespace {

// Adds payment-modality records to the demo plant. The tests insert them before the window opens,
// so that the tab finds them when it loads.
struct Modalidades : test_support::PlantaTitulos {
    // The insert of a record of `valor` on title `titulo` with the supplier account left to
    // the fallback.
    static std::string insereRegistro(const std::string& id, qint64 titulo, const char* valor) {
        // The statement is returned as text so that a test can also send it through another
        // connection, inside a transaction of its own. The id and the value are pasted in unquoted
        // and must be numeric text.
        return "insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
               "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
               "codigo_banco_modalidade) values (" +
               id + ", " + std::to_string(titulo) + ", " + valor +
               ", '01', 'Crédito Conta Corrente', 1)";
    }
    void registro(qint64 id, qint64 titulo, const char* valor) {
        sql(insereRegistro(std::to_string(id), titulo, valor));
    }
};

}  // namespace

TEST_F(Modalidades, AReadOnlyTitleShowsItsPortfolioAndKeepsItsRowVersion) {
    registro(9501, 880114, "500.00");
    // In PostgreSQL xmin identifies the transaction that wrote the current version of a row. An
    // update gives the row a new one even when it stores the same values, so comparing xmin also
    // catches a write that changes nothing visible.
    const QString versao =
        "select xmin::text || '/' || valor_carteira from korva_fin.titulo_pagar "
        "where sequencial_titulo_pagar = 880114";
    // Taken after the record is inserted and before the window opens, so the comparison at the end
    // covers just what the window did.
    const QString antes = valor(versao);
    comDetalhe(880114, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.Titulo().State(), db::DatasetState::Browse);
        d.PageControl1->SetActivePage(d.ui().TabSheet4);
        d.PageControl1Change();
        PaginaModalidade& m = *d.Modalidade;
        ASSERT_EQ(m.Q_Titulo_Modalidade.RecordCount(), 1);
        // The label and the sum below dereference this value, so the test stops here when the tab
        // calculated none.
        ASSERT_TRUE(m.carteira.valorCarteira);
        EXPECT_EQ(m.ui().lblValorCarteira->Caption(), db::formatMoney(*m.carteira.valorCarteira));
        // The title's only record carries 500.00 and none of it was rejected, so the remainder F
        // is N less the full amount.
        EXPECT_EQ(m.carteira.F, m.carteira.N - dec("500.00"));
        EXPECT_FALSE(m.SpeedButton1->Enabled()) << "the modality window is not there yet";
        EXPECT_FALSE(m.SpeedButton2->Enabled());
        // Showing the portfolio must leave no change waiting in the title's dataset; otherwise a
        // title that was merely looked at could be written later.
        EXPECT_FALSE(d.Titulo().UpdatesPending());
    });
    EXPECT_EQ(valor(versao), antes);
}

TEST_F(Modalidades, TheQueryFallsBackToTheSuppliersAccountAndSumsTheTitle) {
    registro(9502, 880113, "1000.00");
    registro(9503, 880113, "700.00");
    // An item with return 'R' marks record 9503 as rejected. Its 700.00 stays in the total entered
    // and is reported a second time as rejected.
    sql("insert into korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, "
        "sequencial_titulo_pagar, retorno, id_titulo_pagar_modalidade) values (1, 880113, 'R', "
        "9503)");
    // Gives one record a branch of its own. The fallback to the supplier's account works column by
    // column only where the record is empty, so this branch must come through as 9999.
    sql("update korva_fin.titulo_pagar_modalidade set codigo_agencia_fornecedor = '9999' where "
        "id_titulo_pagar_modalidade = 9503");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& q = d.Modalidade->Q_Titulo_Modalidade;
        ASSERT_EQ(q.RecordCount(), 2);
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString(), "756");  // supplier 105's
        // 1000.00 + 700.00, the rejected record included. The separate total query below takes the
        // rejection off again: 1700.00 - 700.00 = 1000.00.
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL_LANCADO").AsServerText(), "1700.00");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL_REJEITADO").AsServerText(), "700.00");
        // Moves to record 9503, the one with its own branch; the bank above was read from the
        // first record.
        q.Last();
        EXPECT_EQ(q.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString(), "9999");
        EXPECT_EQ(d.Modalidade->Q_Total_Modalidade.valorTotal, dec("1000.00"));
    });
}

TEST_F(Modalidades, ANewRecordTakesItsDefaultsIsRefusedAboveTheTitleAndSavesInItsTransaction) {
    registro(9504, 880113, "1000.00");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(d.Editando());
        db::Query& q = d.Modalidade->Q_Titulo_Modalidade;
        // Append fills the defaults by itself: the fields checked next have not been set by the
        // test.
        q.Append();
        // Two different amounts of the title are in play. The default value starts from the
        // updated value, while the limit tested further down is built from the net value, so each
        // is read from its own field.
        const Decimal atualizado =
            Decimal::fromFieldOr0(d.Titulo().FieldByName("VALOR_ATUALIZADO"));
        EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR")), atualizado - dec("1000.00"));
        EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "01");
        EXPECT_EQ(q.FieldByName("DESCRICAO_MODALIDADE").AsString(), "Crédito Conta Corrente");
        // The defaults are not enough to save; without a paying bank the post would be refused for
        // that reason and never reach the value.
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(1);
        const Decimal liquido = Decimal::fromFieldOr0(d.Titulo().FieldByName("VALOR_LIQUIDO"));
        // Together with the stored 1000.00 this is one cent more than the net value, the smallest
        // amount that has to be refused.
        db::setField(q.FieldByName("VALOR"), liquido - dec("1000.00") + dec("0.01"));
        EXPECT_THROW(q.Post(), db::Abort);
        EXPECT_EQ(ultima(), MsgModalidade::ValorMaiorTitulo);
        EXPECT_EQ(q.State(), db::DatasetState::Insert) << "the typed record stays in edit";
        // Correcting the value in the same pending record is enough: 1000.00 plus the rest equals
        // the net value exactly, and equality is allowed.
        db::setField(q.FieldByName("VALOR"), liquido - dec("1000.00"));
        frame::GravaRegistro(q, {});
    });
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar_modalidade where "
                    "sequencial_titulo_pagar = 880113"),
              "2");
}

TEST_F(Modalidades, AStaleSaveIsRefusedAndKeepsTheTypedValue) {
    registro(9505, 880113, "1000.00");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& q = d.Modalidade->Q_Titulo_Modalidade;
        ASSERT_EQ(q.RecordCount(), 1);
        // Changes the stored row behind the dataset that has already loaded it. It touches the
        // description, not the value edited below, so a change to another column of the row is
        // enough to make the save stale.
        sql("update korva_fin.titulo_pagar_modalidade set descricao_modalidade = 'Outro posto' "
            "where id_titulo_pagar_modalidade = 9505");
        q.Edit();
        // The text is entered with a decimal comma as a user types it, and AsServerText gives the
        // same amount back with a dot.
        q.FieldByName("VALOR").SetAsString("900,00");
        EXPECT_THROW(frame::GravaRegistro(q, {}), db::StaleRow);
        EXPECT_EQ(q.FieldByName("VALOR").AsServerText(), "900.00");
        // The refused edit is still held by the dataset, so the test discards it before the window
        // closes.
        q.CancelUpdates();
    });
    // The stored row must have the old value next to the new description: nothing of the refused
    // save arrived, and the change made meanwhile was not overwritten.
    EXPECT_EQ(valor("select valor || ' ' || descricao_modalidade from "
                    "korva_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = 9505"),
              "1000.00 Outro posto");
}

TEST_F(Modalidades, ExcluiDeletesTheCurrentRecordAfterTheQuestion) {
    registro(9506, 880113, "300.00");
    registro(9507, 880113, "200.00");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.SpeedButton3->Enabled());
        // Places the dataset on the second record on purpose. A deletion that always took the
        // first one would remove 9506 and be noticed at the end.
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9507));
        // The answer has to be waiting before the click, because the question is asked while the
        // click is being handled.
        ui::Dialogs::queueAnswer(ui::mrNo);
        m.SpeedButton3Click();
        EXPECT_EQ(m.Q_Titulo_Modalidade.RecordCount(), 2);
        // The position is set again before the second click, so the test does not depend on where
        // the refused question left the dataset.
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9507));
        ui::Dialogs::queueAnswer(ui::mrYes);
        m.SpeedButton3Click();
        EXPECT_EQ(m.Q_Titulo_Modalidade.RecordCount(), 1);
    });
    EXPECT_EQ(valor("select string_agg(id_titulo_pagar_modalidade::text, ',') from "
                    "korva_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 880113"),
              "9506");
}

// Another user cut the title from 3,200.00 to 1,000.00 after this window read it: a record of
// 3,040.00 is checked against the title as it is stored now, and refused.
TEST_F(Modalidades, ARecordIsCheckedAgainstTheTitleAnotherSessionChanged) {
    // A connection of its own to the same database plays the other user; its statements do not go
    // through the window's session.
    PGconn* outra = korva::test::connect(nome);
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Proves that the window read the title before the change. Against this copy 3,040.00
        // would fit, so the refusal below can only come from reading the title again.
        EXPECT_EQ(d.Titulo().FieldByName("VALOR").AsServerText(), "3200.00");
        korva::test::exec(outra,
                          "update korva_fin.titulo_pagar set valor = 1000 where "
                          "sequencial_titulo_pagar = 880113");
        db::Query& q = d.Modalidade->Q_Titulo_Modalidade;
        q.Append();
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(1);
        q.FieldByName("VALOR").SetAsString("3040,00");
        EXPECT_THROW(frame::GravaRegistro(q, {}), db::Abort);
        EXPECT_EQ(ultima(), MsgModalidade::ValorMaiorTitulo);
        EXPECT_EQ(q.FieldByName("VALOR").AsServerText(), "3040.00") << "the typed value stays";
        // Cancel leaves the insert and CancelUpdates drops what the dataset still holds, so
        // closing the window has no unsaved record to deal with.
        q.Cancel();
        q.CancelUpdates();
    });
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar_modalidade where "
                    "sequencial_titulo_pagar = 880113"),
              "0");
    PQfinish(outra);
}

// Two users each add 2,000.00 to the 3,200.00 title at once: the second save waits for the
// first's lock on the title, then counts its record and is refused; only one is stored.
TEST_F(Modalidades, TwoSessionsAddingToOneTitleCannotBothPass) {
    PGconn* outra = korva::test::connect(nome);
    // Identifies the backend process of the session that saves, so that the helper can watch for
    // that one being blocked.
    const int pid = PQbackendPID(conn);
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& q = d.Modalidade->Q_Titulo_Modalidade;
        q.Append();
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(1);
        q.FieldByName("VALOR").SetAsString("2000,00");
        // The other user's save holds the title and has written its record, not yet committed.
        korva::test::exec(outra,
                          "begin; select 1 from korva_fin.titulo_pagar where "
                          "sequencial_titulo_pagar = 880113 for update; " +
                              insereRegistro("9510", 880113, "2000"));
        bool esperou = false;
        // The save blocks the thread it runs on until the other session commits, so the commit has
        // to come from a second thread. Meanwhile the main thread leaves this connection alone,
        // since one libpq connection must not be used by two threads at once.
        std::thread outroUsuario([&] {
            esperou = korva::test::esperaTrava(outra, pid);
            // Commits whether or not the wait was observed; otherwise the save on the main thread
            // would stay blocked and the test would never end.
            PQclear(PQexec(outra, "commit"));
        });
        EXPECT_THROW(frame::GravaRegistro(q, {}), db::Abort);
        // Joined before esperou is read, because the thread writes it without any other
        // synchronisation.
        outroUsuario.join();
        EXPECT_TRUE(esperou) << "this save waited for the other's lock";
        EXPECT_EQ(ultima(), MsgModalidade::ValorMaiorTitulo);
        q.Cancel();
        q.CancelUpdates();
    });
    EXPECT_EQ(valor("select string_agg(id_titulo_pagar_modalidade || '=' || valor, ',') from "
                    "korva_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 880113"),
              "9510=2000.00");
    PQfinish(outra);
}

// This save holds the title's lock until its record is stored: while its insert waits (on the
// record's key, held by a third session), another session cannot lock the title to count the
// records, so a concurrent save of the same title waits for this one's record.
TEST_F(Modalidades, TheTitleStaysLockedUntilTheRecordIsStored) {
    // Two helpers with separate roles: chave holds back the insert by occupying the record's key,
    // and outra tries the title's lock in the meantime. One connection could not do both, as its
    // open transaction must last beyond the attempt.
    PGconn* chave = korva::test::connect(nome);
    PGconn* outra = korva::test::connect(nome);
    const int pid = PQbackendPID(conn);
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& q = d.Modalidade->Q_Titulo_Modalidade;
        q.Append();
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(1);
        q.FieldByName("VALOR").SetAsString("2000,00");
        // The key is already assigned by Append, before anything is stored, which lets the other
        // session occupy exactly this key in advance.
        const std::string id =
            q.FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsServerText().toStdString();
        ASSERT_FALSE(id.empty());
        // An uncommitted row with the same key makes the save's insert wait until this transaction
        // ends. It belongs to title 880114, so the wait is for the key and not for the title being
        // saved.
        korva::test::exec(chave, "begin; " + insereRegistro(id, 880114, "10"));
        bool esperou = false;
        std::string travaOutra;
        std::thread outroUsuario([&] {
            esperou = korva::test::esperaTrava(outra, pid);
            // With nowait PostgreSQL answers at once with an error instead of queueing for the
            // lock, so the attempt cannot block the thread that has to release the save.
            PGresult* r = PQexec(outra,
                                 "select 1 from korva_fin.titulo_pagar where "
                                 "sequencial_titulo_pagar = 880113 for update nowait");
            // No SQLSTATE is available when the statement succeeds, and the pointer is then null;
            // that case is recorded as "granted". The text is copied into the string before
            // PQclear frees the result it points into.
            const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            travaOutra = estado ? estado : "granted";
            PQclear(r);
            // The key must be released by a rollback. After a commit the save's insert would meet
            // an existing key and fail instead of going through.
            PQclear(PQexec(chave, "rollback"));
        });
        EXPECT_NO_THROW(frame::GravaRegistro(q, {}));
        outroUsuario.join();
        EXPECT_TRUE(esperou) << "this save's insert waited for the record's key";
        // 55P03 is PostgreSQL's lock_not_available, the error that nowait gives when another
        // transaction holds the row.
        EXPECT_EQ(travaOutra, "55P03") << "the title was still locked by this save";
    });
    // Just the window's record is left on this title; the 10 written under the same key belonged
    // to another title and was rolled back.
    EXPECT_EQ(valor("select string_agg(valor::text, ',') from korva_fin.titulo_pagar_modalidade "
                    "where sequencial_titulo_pagar = 880113"),
              "2000.00");
    PQfinish(outra);
    PQfinish(chave);
}
