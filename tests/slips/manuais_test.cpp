// Banks 004, 399 (CNR and CSB), 422 and 021 against their manuals' worked examples
// (manuais.h): every example gives exactly the bar code and typed line the bank printed,
// every digit example its digit. Then what each bank prints in its boxes, and the inputs
// each refuses before anything is printed.
#include "manuais.h"
#include "qt_gtest.h"
#include "slips/BolBancos.h"
#include "slips/BolBoleto.h"
#include "slips/BolCobranca.h"
#include "slips/BolFuncoes.h"
#include "slips/BolSaida.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

void conferir(const std::vector<manuais::Exemplo>& exemplos) {
    for (const manuais::Exemplo& e : exemplos) {
        TBolTitulo t;
        e.dados(t);
        const auto cb = t.CodigoBarra();
        if (e.codigo) {
            EXPECT_EQ(cb->Codigo, e.codigo) << e.nome;
        }
        EXPECT_EQ(cb->LinhaDigitavel(), e.linha) << e.nome;
    }
}

struct Digito {
    const char* nosso;
    const char* digito;
};

const QDate kHoje(2025, 12, 16);

Secao compensacao(TBolTitulo& t) {
    return preencherBoleto(t, escolherForm(t), kHoje).secao(SecaoBoleto::Compensacao);
}

}  // namespace

TEST(Manual004, BarCodesTypedLinesAndDigits) {
    conferir(manuais::exemplos004());
    for (const Digito& d :
         {Digito{"0000010", "8"}, Digito{"0000053", "1"}, Digito{"1234567", "9"}}) {
        TBolTitulo t;
        manuais::nordeste(t, "0001193", d.nosso, 100000, QDate(2009, 10, 21));
        EXPECT_EQ(t.DigitoNossoNumero(), d.digito) << d.nosso;
    }
    // The remittance wallet gives the operation code of positions 40-41 and the Carteira box.
    const std::pair<const char*, const char*> carteiras[] = {{"1", "21"}, {"2", "41"}, {"4", "21"},
                                                             {"5", "41"}, {"6", "31"}, {"I", "51"}};
    for (const auto& [carteira, operacao] : carteiras) {
        TBolTitulo t;
        manuais::nordeste(t, "0001193", "0000053", 100000, QDate(2009, 10, 21));
        t.Carteira = carteira;
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(39, 2), operacao) << carteira;
        EXPECT_EQ(compensacao(t).valor("txtCarteira"), operacao) << carteira;
    }
}

TEST(Manual399, BarCodesTypedLinesAndDigits) {
    conferir(manuais::exemplos399());
    // The worked example of the CNR document code: DV1 9, then DV2 over the sum with the due
    // date (1) and without it (0); the digits follow the 13 digits in the Nosso Número box.
    const std::pair<QDate, const char*> cnr[] = {{QDate(2008, 7, 4), "0000239104761941"},
                                                 {QDate(), "0000239104761950"}};
    for (const auto& [vencimento, codigo] : cnr) {
        TBolTitulo t;
        manuais::hsbcCnr(t, 120000, vencimento);
        EXPECT_EQ(t.DigitoNossoNumero(), QString(codigo).mid(13)) << codigo;
        EXPECT_EQ(compensacao(t).valor("txtNossoNumero"), codigo);
    }
    TBolTitulo csb;
    manuais::hsbcCsb(csb);
    EXPECT_EQ(csb.DigitoNossoNumero(), "5");  // 11111 22222 -> 11111222225
}

TEST(Manual422, BarCodesTypedLinesAndDigits) {
    conferir(manuais::exemplos422());
    // Remainders 10, 6, 0 (-> 1) and 1 (-> 0).
    for (const Digito& d : {Digito{"94550200", "1"}, Digito{"93199999", "5"},
                            Digito{"26173001", "1"}, Digito{"00000443", "0"}}) {
        TBolTitulo t;
        manuais::safra(t, TEmissaoBoleto::ebClienteEmite);
        t.NossoNumero = d.nosso;
        EXPECT_EQ(t.DigitoNossoNumero(), d.digito) << d.nosso;
    }
}

TEST(Manual021, BarCodesTypedLinesAndBankReferenceDigits) {
    conferir(manuais::exemplos021());
    // 21487805: D1 sum 179, remainder 3 -> 8; D2 (weights 10 to 2 over the 8 digits and D1)
    // sum 230, remainder 10 -> 1. Cyclic weights would give 86.
    TBolTitulo t;
    manuais::banestes(t, "21487805", "0000657331", "5", 66593, QDate(2000, 7, 30));
    EXPECT_EQ(t.DigitoNossoNumero(), "81");
    EXPECT_EQ(compensacao(t).valor("txtNossoNumero"), "21487805-81");
    // The batch report carries the whole reference (the list's copy of a slip leaves the
    // account's print switch behind).
    TBolCobranca lote;
    lote.Titulos().Add(t);
    lote.Titulos()[0].Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    EXPECT_TRUE(lote.Relatorio().contains(QStringLiteral("Nosso número     : 21487805-81")));
}

TEST(Manuais, WhatEachBankPrints) {
    struct Caso {
        std::function<void(TBolTitulo&)> dados;
        const char* caixa;
        const char* esperado;
    } casos[] = {
        {manuais::exemplos004()[0].dados, "txtCodigoBanco", "004-3"},
        {manuais::exemplos004()[0].dados, "txtLocalPagamento",
         "ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO BANCO DO NORDESTE\n"
         "APÓS O VENCIMENTO PAGUE SOMENTE NO BANCO DO NORDESTE"},
        {manuais::exemplos004()[0].dados, "txtAgenciaCodigoCedente", "0016/0001193-2"},
        {manuais::exemplos004()[0].dados, "txtNossoNumero", "0000053-1"},
        {manuais::exemplos004()[0].dados, "txtCarteira", "21"},
        {manuais::exemplos004()[0].dados, "txtEspecieMoeda", "R$"},
        // A place of payment the caller wrote stays.
        {[](TBolTitulo& t) {
             manuais::exemplos004()[0].dados(t);
             t.LocalPagamento() = "Pagável em qualquer banco";
         },
         "txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO"},
        {manuais::exemplos399()[0].dados, "txtCodigoBanco", "399-9"},
        {manuais::exemplos399()[0].dados, "txtLocalPagamento",
         "PAGAR PREFERENCIALMENTE EM AGÊNCIA DO HSBC"},
        {manuais::exemplos399()[0].dados, "txtAgenciaCodigoCedente", "8351202"},
        {manuais::exemplos399()[0].dados, "txtCarteira", "CNR"},
        {manuais::exemplos399()[0].dados, "txtAceite", "NÃO"},
        {manuais::exemplos399()[0].dados, "txtParcela", "001 / 001"},
        {manuais::exemplos399()[2].dados, "txtAgenciaCodigoCedente", "0054 6666666"},
        {manuais::exemplos399()[2].dados, "txtNossoNumero", "11111222225"},
        {manuais::exemplos399()[2].dados, "txtCarteira", "CSB"},
        {manuais::exemplos399()[2].dados, "txtEspecieDocumento", "PD"},
        {manuais::exemplos399()[2].dados, "txtAceite", "NÃO"},
        {manuais::exemplos422()[0].dados, "txtNomeBanco", "Banco Safra S.A"},
        {manuais::exemplos422()[0].dados, "txtCodigoBanco", "422-7"},
        {manuais::exemplos422()[0].dados, "txtLocalPagamento",
         "Até o vencimento pagável em qualquer banco. Após o vencimento, apenas nas agências do "
         "Banco Safra."},
        {manuais::exemplos422()[0].dados, "txtAgenciaCodigoCedente", "00400/ 00027824-7"},
        {manuais::exemplos422()[0].dados, "txtNossoNumero", "26173001-1"},
        {manuais::exemplos422()[0].dados, "txtEspecieMoeda", "R$"},
        {manuais::exemplos422()[0].dados, "txtAceite", "NÃO"},
        {manuais::exemplos021()[0].dados, "txtCodigoBanco", "021-3"},
        {manuais::exemplos021()[0].dados, "txtNomeBanco",
         "Banestes S.A. Banco do Estado do Espírito Santo"},
        {manuais::exemplos021()[0].dados, "txtLocalPagamento",
         "PAGÁVEL PREFERENCIALMENTE NA REDE BANESTES"},
        {manuais::exemplos021()[0].dados, "txtAgenciaCodigoCedente", "123 / 06.573.315"},
        {manuais::exemplos021()[0].dados, "txtChaveASBACE",
         "CHAVE ASBACE: 00000 17800 00657 33154 02141"},
    };
    for (const Caso& c : casos) {
        TBolTitulo t;
        c.dados(t);
        EXPECT_EQ(compensacao(t).valor(c.caixa), QString::fromUtf8(c.esperado)) << c.caixa;
    }
}

TEST(Manuais, BadInputIsRefusedNamingTheFieldAndNothingIsPrinted) {
    using F = std::function<void(TBolTitulo&)>;
    const F nordeste = manuais::exemplos004()[0].dados, cnr = manuais::exemplos399()[0].dados,
            csb = manuais::exemplos399()[2].dados, safra = manuais::exemplos422()[0].dados,
            banestes = manuais::exemplos021()[0].dados;
    auto conta = [](TBolTitulo& t) -> TBolContaBancaria& { return t.Cedente().ContaBancaria; };
    struct Caso {
        F dados, estraga;
        const char* trecho;
    } casos[] = {
        {nordeste, [](TBolTitulo& t) { t.NossoNumero = "12345678"; },
         "Nosso Número longo demais para o banco 004"},
        {nordeste, [&](TBolTitulo& t) { conta(t).CodigoAgencia = "00A6"; },
         "Agência inválido para o banco 004"},
        {nordeste, [&](TBolTitulo& t) { conta(t).CodigoAgencia = ""; },
         "Agência em branco para o banco 004"},
        {nordeste, [&](TBolTitulo& t) { conta(t).NumeroConta = "11 93"; },
         "Conta inválido para o banco 004"},
        {nordeste, [&](TBolTitulo& t) { conta(t).DigitoConta = "X"; },
         "Dígito da conta inválido para o banco 004"},
        {nordeste, [&](TBolTitulo& t) { conta(t).DigitoConta = ""; },
         "Dígito da conta em branco para o banco 004"},
        {nordeste, [](TBolTitulo& t) { t.NossoNumero = "00000S3"; },
         "Nosso Número inválido para o banco 004"},
        {nordeste, [](TBolTitulo& t) { t.Carteira = "3"; }, "Carteira inválida para o banco 004"},
        {nordeste, [](TBolTitulo& t) { t.Carteira = ""; }, "Carteira em branco para o banco 004"},
        {cnr, [](TBolTitulo& t) { t.NossoNumero = "12345678901234"; },
         "Nosso Número longo demais para o banco 399"},
        {cnr, [](TBolTitulo& t) { t.NossoNumero = "2391O4761"; },
         "Nosso Número inválido para o banco 399"},
        {cnr, [](TBolTitulo& t) { t.Cedente().CodigoCedente = ""; },
         "Código do beneficiário em branco para o banco 399"},
        {cnr, [](TBolTitulo& t) { t.Cedente().CodigoCedente = "83512O2"; },
         "Código do beneficiário inválido para o banco 399"},
        // A digit of another script is no digit of the bar code.
        {cnr, [](TBolTitulo& t) { t.Cedente().CodigoCedente = QStringLiteral("８351202"); },
         "Código do beneficiário inválido para o banco 399"},
        {cnr, [](TBolTitulo& t) { t.Cedente().CodigoCedente = "83512021"; },
         "Código do beneficiário longo demais para o banco 399"},
        {cnr, [](TBolTitulo& t) { t.Carteira = ""; }, "Carteira inválida para o banco 399"},
        {cnr, [](TBolTitulo& t) { t.CobrancaRegistrada = 1; }, "Carteira CNR do banco 399"},
        {csb, [](TBolTitulo& t) { t.NossoNumero = "11111222225"; },
         "Nosso Número longo demais para o banco 399"},
        {csb, [](TBolTitulo& t) { t.NossoNumero = "11111-2222"; },
         "Nosso Número inválido para o banco 399"},
        {csb, [&](TBolTitulo& t) { conta(t).NumeroConta = "66666.66"; },
         "Conta de cobrança inválido para o banco 399"},
        {csb, [&](TBolTitulo& t) { conta(t).NumeroConta = ""; },
         "Conta de cobrança em branco para o banco 399"},
        {csb, [&](TBolTitulo& t) { conta(t).CodigoAgencia = "54a"; },
         "Agência inválido para o banco 399"},
        {csb, [](TBolTitulo& t) { t.CobrancaRegistrada = 0; }, "Carteira CSB do banco 399"},
        {csb, [](TBolTitulo& t) { t.DataVencimento = QDate(); }, "não informada"},
        {safra, [](TBolTitulo& t) { t.NossoNumero = "261730011"; },
         "Nosso Número longo demais para o banco 422"},
        {safra, [](TBolTitulo& t) { t.NossoNumero = "2617300I"; },
         "Nosso Número inválido para o banco 422"},
        {safra, [&](TBolTitulo& t) { conta(t).CodigoAgencia = "O040"; },
         "Agência inválido para o banco 422"},
        {safra, [&](TBolTitulo& t) { conta(t).DigitoAgencia = "X"; },
         "Dígito da agência inválido para o banco 422"},
        {safra, [&](TBolTitulo& t) { conta(t).DigitoAgencia = ""; },
         "Dígito da agência em branco para o banco 422"},
        {safra, [&](TBolTitulo& t) { conta(t).NumeroConta = "2782-4"; },
         "Conta inválido para o banco 422"},
        {safra, [&](TBolTitulo& t) { conta(t).DigitoConta = "P"; },
         "Dígito da conta inválido para o banco 422"},
        {banestes, [](TBolTitulo& t) { t.NossoNumero = "123456789"; },
         "Nosso Número longo demais para o banco 021"},
        {banestes, [](TBolTitulo& t) { t.NossoNumero = "0000017B"; },
         "Nosso Número inválido para o banco 021"},
        {banestes, [&](TBolTitulo& t) { conta(t).DigitoConta = "x"; },
         "Dígito da conta inválido para o banco 021"},
        {banestes, [&](TBolTitulo& t) { conta(t).NumeroConta = ""; },
         "Conta em branco para o banco 021"},
        {banestes, [&](TBolTitulo& t) { conta(t).NumeroConta = "65733A"; },
         "Conta inválido para o banco 021"},
        {banestes, [&](TBolTitulo& t) { conta(t).DigitoConta = ""; },
         "Dígito da conta em branco para o banco 021"},
    };
    const QStringList antes = QDir(pastaPDFBoletos()).entryList(QDir::Files);
    for (const Caso& c : casos) {
        TBolTitulo t;
        c.dados(t);
        c.estraga(t);
        t.ChaveASBACE() = "antes";
        const QString trecho = QString::fromUtf8(c.trecho);
        try {
            t.CodigoBarra();
            ADD_FAILURE() << "aceito: " << c.trecho;
        } catch (const ErroBoleto& e) {
            EXPECT_TRUE(e.message().contains(trecho)) << e.message().toStdString();
        }
        EXPECT_EQ(t.ChaveASBACE(), "antes") << c.trecho;
        QStringList instrucoes{"antiga"};
        EXPECT_THROW(t.GerarPDF(QString(), "A", instrucoes), ErroBoleto) << c.trecho;
        EXPECT_EQ(instrucoes, QStringList{"antiga"});
    }
    EXPECT_EQ(QDir(pastaPDFBoletos()).entryList(QDir::Files), antes);
}
