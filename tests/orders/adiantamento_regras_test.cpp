// The advance rules that need no window: the checks before a save in their order, the payment
// fields by payment form, the PIX key rules, the looked-up account test, the page's buttons,
// and the amount in words of the receipt.
#include "orders/advances/AdiantamentoRegras.h"
#include "platform/db/Errors.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;
using namespace korva::orders::adiantamento;

namespace {

// The starting point of the table below: an advance to a checking account that passes the checks
// as it stands. A case changes what it tests, so a refusal comes from that change and not from a
// field left empty here.
EntradaAntesGravar contaCompleta() {
    EntradaAntesGravar e;
    e.tipo = "COMPRA";
    e.tipoConta = TipoConta::Corrente;
    e.favorecido = "JOÃO";
    e.temBanco = e.bancoExiste = true;
    e.agencia = "2579";
    e.contaCorrente = "86965";
    e.digitoConta = "8";
    return e;
}

// Turns the optional refusal into one text, with "ok" for none, so a case can name its outcome as
// a plain string. Whether the refusal is an error or a milder notice is lost here and is tested
// apart at the end of the table.
QString resultado(const EntradaAntesGravar& e) {
    const auto r = RegrasAntesGravar(e);
    return r ? r->mensagem : QStringLiteral("ok");
}

}  // namespace

// Runs the checks before a save on one changed input per case. The checks stop at the first
// refusal, so a case that breaks two rules also fixes which of them comes first.
TEST(AdiantamentoRegras, BeforePostTable) {
    struct Caso {
        const char* nome;
        std::function<void(EntradaAntesGravar&)> muda;
        QString esperado;
    };
    // The messages are compared whole, so the blank after the exclamation mark belongs to the
    // expected text.
    const QString icms =
        "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam "
        "preenchidos corretamente! ";
    const QString banco = "ATENÇÃO: Banco Inexistente ou não informado! ";
    // A case either edits the complete account or starts with `e = {}`, which drops the bank data
    // and the name as well. The second way shows what a payment form does not ask for.
    const std::vector<Caso> casos = {
        {"a complete account", [](auto&) {}, "ok"},
        {"a boleto ICMS COMPRA without favoured data is saved",
         [](auto& e) {
             e = {};
             e.tipo = "ICMS COMPRA";
             e.tipoConta = TipoConta::Boleto;
         },
         "ok"},
        {"the same with type 1 is refused",
         [](auto& e) {
             // Differs from the case before in the account type alone, so the type decides whether
             // an ICMS advance may go without favoured data.
             e = {};
             e.tipo = "ICMS COMPRA";
             e.tipoConta = TipoConta::Corrente;
         },
         icms},
        {"ICMS by PIX needs name and key",
         [](auto& e) {
             // The name stays from the complete account and the key is a single blank, so the
             // refusal shows that a blank key counts as none.
             e.tipo = "ICMS COMPRA";
             e.tipoConta = TipoConta::Pix;
             e.tipoChave = TipoChave::Telefone;
             e.chavePix = " ";
         },
         icms},
        {"ICMS by PIX with key passes",
         [](auto& e) {
             // Starts empty, so name and key are enough: no bank, branch or account is asked for
             // an ICMS advance by PIX.
             e = {};
             e.tipo = "ICMS COMPRA";
             e.favorecido = "X";
             e.tipoConta = TipoConta::Pix;
             e.tipoChave = TipoChave::Email;
             e.chavePix = "a@b";
         },
         "ok"},
        {"a live settlement refuses first",
         [](auto& e) {
             // An ICMS advance without favoured data on top of the live settlement. The
             // settlement's message is expected, which puts that check ahead of the ICMS one.
             e = {};
             e.acertoComAdiantamento = true;
             e.tipo = "ICMS COMPRA";
         },
         "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para "
         "incluir ou modificar Adiantamento(s)! "},
        {"a title locks the amount",
         [](auto& e) {
             // The title alone does not refuse, as a later case shows; it takes the title together
             // with a changed amount. The title's key is put into the message.
             e.tituloPagar = "880101";
             e.mudouValor = true;
         },
         "ATENÇÃO: Este adiantamento está vinculado ao Título a Pagar Chave: 880101. Valor, Data "
         "Pagamento e Favorecido não podem ser alterados! "},
        {"a title leaves the rest free", [](auto& e) { e.tituloPagar = "880101"; }, "ok"},
        {"a ledger account not of the company",
         [](auto& e) { e.planoContasUnificado = e.temEmpenho = true; },
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
         "É necessário configurá-la no cadastro de Plano de Contas! "},
        {"commitments of the old chart are not checked", [](auto& e) { e.temEmpenho = true; },
         "ok"},
        {"an unknown bank", [](auto& e) { e.bancoExiste = false; }, banco},
        {"no bank", [](auto& e) { e.temBanco = false; }, banco},
        {"no name", [](auto& e) { e.favorecido = " "; },
         "ATENÇÃO: Nome do Favorecido não informado! "},
        {"no branch", [](auto& e) { e.agencia.clear(); },
         "ATENÇÃO: Agência do Favorecido não informada! "},
        {"no account", [](auto& e) { e.contaCorrente.clear(); },
         "ATENÇÃO: Conta Corrente do Favorecido não informada! "},
        {"no account digit", [](auto& e) { e.digitoConta.clear(); },
         "ATENÇÃO: Dígito da Conta Corrente do Favorecido não informada! "},
        {"savings need the same",
         [](auto& e) {
             // The message is the one of the checking account, word for word, though the type is
             // savings.
             e.tipoConta = TipoConta::Poupanca;
             e.digitoConta.clear();
         },
         "ATENÇÃO: Dígito da Conta Corrente do Favorecido não informada! "},
        {"PIX to bank data needs the bank data, no key",
         [](auto& e) {
             // The key type for bank data turns a PIX into an account payment for the checks: the
             // missing branch is refused, and the empty key is not.
             e.tipoConta = TipoConta::Pix;
             e.tipoChave = TipoChave::DadosBancarios;
             e.agencia.clear();
         },
         "ATENÇÃO: Agência do Favorecido não informada! "},
        {"PIX to bank data complete",
         [](auto& e) {
             e.tipoConta = TipoConta::Pix;
             e.tipoChave = TipoChave::DadosBancarios;
         },
         "ok"},
        {"PIX without key type",
         [](auto& e) {
             // Type and key are both missing here, and the key type is the one reported, so it is
             // checked before the key.
             e = {};
             e.tipoConta = TipoConta::Pix;
         },
         "ATENÇÃO: Tipo Chave Pix do Favorecido não informada "},
        {"PIX without key",
         [](auto& e) {
             // With a key type other than bank data the empty bank fields pass, and the key is the
             // one thing missing.
             e = {};
             e.tipoConta = TipoConta::Pix;
             e.tipoChave = TipoChave::Aleatoria;
         },
         "ATENÇÃO: Chave Pix do Favorecido não informada! "},
        {"a boleto needs nothing",
         [](auto& e) {
             e = {};
             e.tipoConta = TipoConta::Boleto;
         },
         "ok"},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case; changes kept from one case would add up and hide which of
        // them caused the refusal.
        EntradaAntesGravar e = contaCompleta();
        c.muda(e);
        EXPECT_EQ(resultado(e), c.esperado) << c.nome;
    }
    // The table compares messages and not the error flag, so this refusal is built once more. The
    // arrow needs a refusal to be there: without one there would be nothing to dereference.
    EntradaAntesGravar e;
    e.tipo = "ICMS COMPRA";
    e.tipoConta = TipoConta::Corrente;
    EXPECT_TRUE(RegrasAntesGravar(e)->erro) << "the ICMS refusal is an error";
}

// Checks which payment fields are open and which contents are cleared for a payment form and key
// type, with the last argument true for an edit and false for a mere view.
TEST(AdiantamentoRegras, PaymentFieldsByForm) {
    struct Caso {
        bool validacao;
        int tipoConta;
        QString chave;
        // favorecido, bancarios, tipoChave, chave, desmarca, limpaChave, limpaBanco
        std::array<bool, 7> estado;
    };
    // With payment validation on, nothing is open or cleared, whatever the form. With it off, the
    // seven flags follow the form; among the PIX keys, e-mail, CPF/CNPJ and random clear the bank,
    // while phone, bank data and no key type keep it.
    const std::vector<Caso> casos = {
        {true, TipoConta::Corrente, "", {false, false, false, false, false, false, false}},
        {true, TipoConta::Boleto, "", {false, false, false, false, false, false, false}},
        {false, TipoConta::Corrente, "", {true, true, false, false, true, true, false}},
        {false, TipoConta::Poupanca, "", {true, true, false, false, true, true, false}},
        {false, TipoConta::Boleto, "", {true, true, false, false, true, true, true}},
        {false,
         TipoConta::Pix,
         TipoChave::DadosBancarios,
         {true, true, true, false, false, true, false}},
        {false,
         TipoConta::Pix,
         TipoChave::Telefone,
         {true, false, true, true, false, false, false}},
        {false, TipoConta::Pix, "", {true, false, true, true, false, false, false}},
        {false, TipoConta::Pix, TipoChave::Email, {true, false, true, true, false, false, true}},
        {false, TipoConta::Pix, TipoChave::CpfCnpj, {true, false, true, true, false, false, true}},
        {false,
         TipoConta::Pix,
         TipoChave::Aleatoria,
         {true, false, true, true, false, false, true}},
    };
    for (const Caso& c : casos) {
        const EstadoPagamento s = HabilitaDadosBancarios(c.validacao, c.tipoConta, c.chave, true);
        // The order must match the comment on `estado`: the arrays are compared by position, so
        // two swapped flags would still compile and test the wrong field.
        const std::array<bool, 7> got = {s.favorecido,        s.bancarios,  s.tipoChave, s.chave,
                                         s.desmarcaTipoChave, s.limpaChave, s.limpaBanco};
        EXPECT_EQ(got, c.estado) << c.validacao << " " << c.tipoConta << " "
                                 << c.chave.toStdString();
    }
    // The boleto again, outside an edit: the fields are reported as open just as before, but the
    // three flags that would empty something stay off, so viewing a row does not change it.
    const EstadoPagamento consulta = HabilitaDadosBancarios(false, TipoConta::Boleto, "", false);
    EXPECT_TRUE(consulta.bancarios);
    EXPECT_FALSE(consulta.limpaBanco || consulta.limpaChave || consulta.desmarcaTipoChave)
        << "nothing is cleared outside an edit";
}

TEST(AdiantamentoRegras, PixKeys) {
    // Typing into a phone key: six, then five.
    QString texto;
    // Replays what the edit control does with a key press. The "6" on an empty text brings "+55"
    // to put first and gives "+556"; the "5" then makes it "+5565".
    for (QChar c : QStringLiteral("65")) {
        const TeclaChave t = FiltraTeclaChavePix(TipoChave::Telefone, texto, c);
        // The text to put first replaces the content before the key is added; the other way round
        // the typed digit would be lost.
        if (t.textoAntes) texto = *t.textoAntes;
        if (!t.tecla.isNull()) texto += t.tecla;
    }
    EXPECT_EQ(texto, "+5565");
    // A null character means that the key is dropped. A letter is dropped for a phone and a dot
    // for a CPF/CNPJ, while the backspace passes although it is no digit, or the user could not
    // correct the key.
    EXPECT_TRUE(FiltraTeclaChavePix(TipoChave::Telefone, "", u'a').tecla.isNull());
    EXPECT_TRUE(FiltraTeclaChavePix(TipoChave::CpfCnpj, "1", u'.').tecla.isNull());
    EXPECT_EQ(FiltraTeclaChavePix(TipoChave::CpfCnpj, "1", u'\b').tecla, u'\b');
    EXPECT_FALSE(FiltraTeclaChavePix(TipoChave::CpfCnpj, "1", u'2').textoAntes)
        << "only phones take +55";
    EXPECT_EQ(FiltraTeclaChavePix(TipoChave::Email, "a", u'@').tecla, u'@');

    const QString cpf = "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!";
    const QString email = "Padrão tipo chave E-mail está incorreto! Por favor, verifique!";
    const QString fone = "Padrão tipo chave Telefone está incorreto! Por favor, verifique!";
    struct Caso {
        QString tipo, chave;
        std::optional<QString> erro;
    };
    // A CPF/CNPJ key passes with 11 or 14 digits and fails with 12, or with punctuation. A blank
    // e-mail passes, because a missing key is refused by the checks before the save and not here.
    // A random key is not checked for its form.
    const std::vector<Caso> casos = {
        {TipoChave::CpfCnpj, "62096654203", std::nullopt},
        {TipoChave::CpfCnpj, "02822512000169", std::nullopt},
        {TipoChave::CpfCnpj, "620966542031", cpf},
        {TipoChave::CpfCnpj, "620.966.542-0", cpf},
        {TipoChave::Email, "joao@exemplo.com.br", std::nullopt},
        {TipoChave::Email, "joao.exemplo.com.br", email},
        {TipoChave::Email, "  ", std::nullopt},
        {TipoChave::Telefone, "+5566984704333", std::nullopt},
        {TipoChave::Telefone, "abc", fone},
        {TipoChave::Telefone, "+55 66", fone},
        {TipoChave::Aleatoria, "qualquer coisa", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaChavePix(c.tipo, c.chave), c.erro) << c.chave.toStdString();
}

TEST(AdiantamentoRegras, LookedUpAccountsAndButtons) {
    // The values stand in the order form, account type, key type, key, bank, branch, account,
    // digit. A boleto needs none of them, a key must be more than a blank, and key type 05 asks
    // for the bank data although the account type is PIX.
    EXPECT_FALSE(DadosPagamentoIncompletos({"B", 4, "", "", "", "", "", ""}));
    EXPECT_TRUE(DadosPagamentoIncompletos({"P", 3, "01", " ", "", "", "", ""}));
    EXPECT_FALSE(DadosPagamentoIncompletos({"P", 3, "01", "+5566", "", "", "", ""}));
    EXPECT_TRUE(DadosPagamentoIncompletos({"D", 1, "", "", "1", "2579", "86965", ""}));
    EXPECT_FALSE(DadosPagamentoIncompletos({"D", 1, "", "", "1", "2579", "86965", "8"}));
    EXPECT_TRUE(DadosPagamentoIncompletos({"P", 3, "05", "", "1", "", "86965", "8"}));

    // The first argument closes the editing in situation AP but not in PE, FE or AC. RE and CA are
    // closed even without it.
    EXPECT_FALSE(EstadoBotoes(true, "AP", true).edicao);
    EXPECT_TRUE(EstadoBotoes(false, "AP", true).edicao);
    EXPECT_FALSE(EstadoBotoes(false, "RE", true).edicao);
    EXPECT_FALSE(EstadoBotoes(false, "CA", true).edicao);
    for (const char* s : {"PE", "FE", "AC"}) EXPECT_TRUE(EstadoBotoes(true, s, true).edicao) << s;
    // The receipt follows the last argument: the same situation PE gives it or not.
    EXPECT_FALSE(EstadoBotoes(false, "PE", false).recibo);
    EXPECT_TRUE(EstadoBotoes(false, "PE", true).recibo);

    // No title key means no refusal. With a key the delete is refused either way, and the flag
    // just chooses the wording for a paid title. The "\r" breaks the line before the key and is
    // part of the text.
    EXPECT_FALSE(RecusaExclusao("", false));
    EXPECT_EQ(*RecusaExclusao("880102", true),
              "Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
              "Baixado(Liquidado).\rTitulo a Pagar Chave: 880102");
    EXPECT_TRUE(RecusaExclusao("880101", false)->endsWith("Chave: 880101"));
}
