// The bar code and typed line of each full layout, worked out by hand from the banks'
// collection standards and the FEBRABAN rules, and the inputs that must be refused.
//
// Every example is due 05/01/2026 (factor 1317) for R$ 150,00 (0000015000). The general
// digit: weights 2 to 9 from the right over the 43 digits, 11 minus the remainder, 1 for
// 0, 10 or 11. Each typed-line field: modulus 10 with weights 2, 1 from the right.
#include "LayoutTemporario.h"
#include "exemplos.h"
#include "slips/BolBancos.h"
#include "slips/BolFuncoes.h"

#include "qt_gtest.h"

#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

struct Esperado {
    const char* banco;
    const char* digitoNosso;
    const char* codigo;
    const char* linha;
};

// 341 Itaú: carteira 109, nosso número 12345678, agência 0057, conta 12345.
//   DAC of 0057 12345 109 12345678 (modulus 10): sum 80 -> 0; DAC of 0057 12345: 23 -> 7.
//   free field 109 12345678 0 0057 12345 7 000.
//   43 digits 341 9 1317 0000015000 1091234567800057123457000: sum 670, rem 10 -> 1.
//   fields 341910912 (37 -> 3), 3456780005 (34 -> 6), 7123457000 (29 -> 1).
// 237 Bradesco: agência 1234, carteira 09, nosso número 00000012345, conta 0012345, 0.
//   nosso número digit: weights 2..7 over 0900000012345 = 113, rem 3 -> 8.
//   43 digits 237 9 1317 0000015000 1234090000001234500123450: sum 451, rem 0 -> 1.
//   fields 237912340 (35 -> 5), 9000000123 (19 -> 1), 4500123450 (26 -> 4).
// 001 Banco do Brasil, agreement of 7 digits 1234567, number 0000000001, carteira 18:
//   free field 000000 12345670000000001 18; no digit for a 17-digit nosso número.
//   43 digits 001 9 1317 0000015000 0000001234567000000000118: sum 389, rem 4 -> 7.
//   fields 001900000 (11 -> 9), 0123456700 (26 -> 4), 0000000118 (10 -> 0).
// 104 Caixa: beneficiary 123456, digit: weights 2..7 sum 77, rem 0 -> 11 -> 0; sequence
//   000000000000001, registered (1), issued by the beneficiary (4):
//   123456 0 000 1 000 4 000000001 = 24 digits, weights 2..9 sum 140, rem 8 -> 3.
//   nosso número 14000000000000001: sum 40, rem 7 -> 4.
//   43 digits 104 9 1317 0000015000 1234560000100040000000013: sum 365, rem 2 -> 9.
//   fields 104912345 (34 -> 6), 6000010004 (16 -> 4), 0000000013 (7 -> 3).
// 033 Santander: 9, beneficiary 1234567, nosso número 000000001234 with its digit
//   (weights 2..9 sum 30, rem 8 -> 3), IOF 0, carteira 101.
//   43 digits 033 9 1317 0000015000 9123456700000000123430101: sum 457, rem 6 -> 5.
//   fields 033991234 (43 -> 7), 5670000000 (15 -> 5), 0123430101 (24 -> 6).
// 748 Sicredi: cooperative 0710, post 02, beneficiary 12345, nosso número 26 2 00001:
//   digit over 0710 02 12345 26200001: weights 2..9 sum 169, rem 4 -> 7.
//   1 1 262000017 0710 02 12345 1 0 = 24 digits, sum 274, rem 10 -> 1 (0 only for 0 or 1).
//   43 digits 748 9 1317 0000015000 1126200001707100212345101: sum 542, rem 3 -> 8.
//   fields 748911262 (42 -> 8), 0000170710 (12 -> 8), 0212345101 (29 -> 1).
// 756 Sicoob: carteira 1, cooperative 3069, modality 01, client 0123456, nosso número
//   0000001 with its digit: weights 3 1 9 7 over 3069 0000123456 0000001 = 210, rem 1 -> 0;
//   installment 001.
//   43 digits 756 9 1317 0000015000 1306901012345600000010001: sum 512, rem 6 -> 5.
//   fields 756913069 (42 -> 8), 0101234560 (23 -> 7), 0000010001 (4 -> 6).
// 021 Banestes, the ASBACE key: nosso número 12345678, account 00012345678 (with digit),
//   registered (4), bank 021; first digit modulus 10 of those 23 digits: 80 -> 0; second,
//   weights 2..7 over the 24: 371, rem 8 -> 3.
//   43 digits 021 9 1317 0000015000 1234567800012345678402103: sum 632, rem 5 -> 6.
//   fields 021912345 (28 -> 2), 6780001234 (35 -> 5), 5678402103 (36 -> 4).
//   The nosso número's own digits: D1 weights 9..2 over 12345678 from the left, sum 156,
//   rem 2 -> 9; D2 weights 10..2 over 123456789, sum 210, rem 1 -> 0.
const Esperado kEsperados[] = {
    {"341", "0", "34191131700000150001091234567800057123457000",
     "34191.09123 34567.800056 71234.570001 1 13170000015000"},
    {"237", "8", "23791131700000150001234090000001234500123450",
     "23791.23405 90000.001231 45001.234504 1 13170000015000"},
    {"001", "", "00197131700000150000000001234567000000000118",
     "00190.00009 01234.567004 00000.001180 7 13170000015000"},
    {"104", "4", "10499131700000150001234560000100040000000013",
     "10491.23456 60000.100044 00000.000133 9 13170000015000"},
    {"033", "3", "03395131700000150009123456700000000123430101",
     "03399.12347 56700.000005 01234.301016 5 13170000015000"},
    {"748", "7", "74898131700000150001126200001707100212345101",
     "74891.12628 00001.707108 02123.451011 8 13170000015000"},
    {"756", "0", "75695131700000150001306901012345600000010001",
     "75691.30698 01012.345607 00000.100016 5 13170000015000"},
    {"021", "90", "02196131700000150001234567800012345678402103",
     "02191.23452 67800.012345 56784.021034 6 13170000015000"},
};

}  // namespace

TEST(LayoutsCompletos, BarCodeTypedLineAndDigit) {
    for (const Esperado& e : kEsperados) {
        TBolTitulo t;
        exemplos::preencher(t, e.banco);
        const auto cb = t.CodigoBarra();
        EXPECT_EQ(cb->Codigo, e.codigo) << e.banco;
        EXPECT_EQ(cb->LinhaDigitavel(), e.linha) << e.banco;
        EXPECT_EQ(t.DigitoNossoNumero(), e.digitoNosso) << e.banco;
        EXPECT_EQ(t.ChaveASBACE(), QString(e.banco) == "021" ? cb->Codigo.mid(19) : QString())
            << e.banco;
    }
}

TEST(LayoutsCompletos, BankOneDigitOfShorterAgreements) {
    // Agreement 123456 with sequence 00001: nosso número 12345600001, agência 3421,
    // conta 00100200, carteira 18. Digit: weights 9 down to 2 from the right,
    // 1*9 0*8 0*7 0*6 0*5 6*4 5*3 4*2 3*9 2*8 1*7 = 106, remainder 7.
    TBolTitulo t;
    exemplos::preencher(t, "001");
    t.Cedente().CodigoConvenio = "123456";
    const auto cb = t.CodigoBarra();
    EXPECT_EQ(cb->Codigo.mid(19), "1234560000134210010020018");
    EXPECT_EQ(t.DigitoNossoNumero(), "7");
}

TEST(LayoutsCompletos, BadInputIsRefusedNamingTheField) {
    struct Caso {
        const char* banco;
        std::function<void(TBolTitulo&)> estraga;
        const char* trecho;
    } casos[] = {
        {"341", [](TBolTitulo& t) { t.NossoNumero = "12A45678"; }, "Nosso Número inválido"},
        {"341", [](TBolTitulo& t) { t.NossoNumero = "123456789"; }, "Nosso Número longo demais"},
        {"237", [](TBolTitulo& t) { t.NossoNumero = "123456789012"; }, "no máximo 11 dígitos"},
        {"033", [](TBolTitulo& t) { t.Cedente().CodigoCedente = "12345678"; },
         "Código do beneficiário"},
        {"341", [](TBolTitulo& t) { t.ValorDocumento = Money::fromUnits(10000000000LL, 2); },
         "o máximo é 99.999.999,99"},
        {"341", [](TBolTitulo& t) { t.ValorDocumento = Money::fromUnits(-100, 2); }, "negativo"},
        {"341", [](TBolTitulo& t) { t.DataVencimento = QDate(1997, 10, 6); }, "07/10/1997"},
        // The base date itself would be factor 0000, "no due date" to a reader.
        {"341", [](TBolTitulo& t) { t.DataVencimento = QDate(1997, 10, 7); },
         "(07/10/1997): o fator de vencimento começa no dia seguinte a 07/10/1997"},
        // The CSB collection account is 5 digits and a 2-digit suffix, never padded.
        {"399", [](TBolTitulo& t) { t.Cedente().ContaBancaria.NumeroConta = "12345"; },
         "Conta de cobrança do banco 399 com 5 dígitos (12345): são 7"},
        {"341", [](TBolTitulo& t) { t.DataVencimento = QDate(); }, "não informada"},
        {"341", [](TBolTitulo& t) { t.Cedente().ContaBancaria.Banco.setCodigo(""); },
         "Banco da conta do beneficiário não informado"},
        {"001", [](TBolTitulo& t) { t.Cedente().CodigoConvenio = "12345"; }, "Convênio inválido"},
        {"748", [](TBolTitulo& t) { t.Cedente().ContaBancaria.PostoAgencia = "1x"; },
         "Posto inválido"},
    };
    for (const Caso& c : casos) {
        TBolTitulo t;
        exemplos::preencher(t, c.banco);
        t.ChaveASBACE() = "antes";
        c.estraga(t);
        try {
            t.CodigoBarra();
            ADD_FAILURE() << "aceito: " << c.trecho;
        } catch (const ErroBoleto& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.trecho)))
                << e.message().toStdString();
        }
        EXPECT_EQ(t.ChaveASBACE(), "antes");
    }
    // The largest value the field holds is accepted.
    TBolTitulo t;
    exemplos::preencher(t, "341");
    t.ValorDocumento = Money::fromUnits(9999999999LL, 2);
    EXPECT_EQ(t.CodigoBarra()->Codigo.mid(9, 10), "9999999999");
}

namespace {
// A layout whose free field is whatever the test says.
class LayoutTorto : public TBolBancoLayout {
  public:
    explicit LayoutTorto(QString livre) : m_livre(std::move(livre)) {}
    QString GetNomeBanco() const override { return "Torto"; }
    QString GetCampoLivreCodigoBarra(const TBolTitulo&) const override { return m_livre; }

  private:
    QString m_livre;
};
}  // namespace

TEST(LayoutsCompletos, AFreeFieldThatIsNot25DigitsIsRefused) {
    for (const QString& livre : {QString("12345"), QString(24, u'1') + "X", QString(26, u'1')}) {
        const LayoutTemporario torto("998",
                                     [livre] { return std::make_unique<LayoutTorto>(livre); });
        TBolTitulo t;
        exemplos::preencher(t, "341");
        t.Cedente().ContaBancaria.Banco.setCodigo("998");
        try {
            t.CodigoBarra();
            ADD_FAILURE() << livre;
        } catch (const ErroBoleto& e) {
            EXPECT_EQ(e.message(), "Campo livre do código de barras do banco 998 inválido (" +
                                       livre + "): são 25 dígitos");
        }
    }
}

TEST(LayoutsCompletos, AnEmptyFieldOfTheFreeFieldIsRefusedNamingItAndTheBank) {
    using Limpar = std::function<void(TBolTitulo&)>;
    auto agencia = [](TBolTitulo& t) { t.Cedente().ContaBancaria.CodigoAgencia = " "; };
    auto contaN = [](TBolTitulo& t) { t.Cedente().ContaBancaria.NumeroConta.clear(); };
    auto carteira = [](TBolTitulo& t) { t.Carteira.clear(); };
    auto cedente = [](TBolTitulo& t) { t.Cedente().CodigoCedente.clear(); };
    auto digitoConta = [](TBolTitulo& t) { t.Cedente().ContaBancaria.DigitoConta.clear(); };
    struct Caso {
        const char* banco;
        Limpar limpar;
        const char* campo;
    } casos[] = {
        {"001", [](TBolTitulo& t) { t.Cedente().CodigoConvenio.clear(); }, "Convênio"},
        {"001", carteira, "Carteira"},
        {"004", agencia, "Agência"},
        {"004", contaN, "Conta"},
        {"004", digitoConta, "Dígito da conta"},
        {"004", carteira, "Carteira"},
        {"021", contaN, "Conta"},
        {"021", digitoConta, "Dígito da conta"},
        {"033", cedente, "Código do beneficiário"},
        {"033", carteira, "Carteira"},
        {"104", cedente, "Código do beneficiário"},
        {"237", agencia, "Agência"},
        {"237", contaN, "Conta"},
        {"237", carteira, "Carteira"},
        {"341", agencia, "Agência"},
        {"341", contaN, "Conta"},
        {"341", carteira, "Carteira"},
        {"399", agencia, "Agência"},
        {"399", contaN, "Conta de cobrança"},
        {"399", carteira, "Carteira"},
        {"399-CNR", cedente, "Código do beneficiário"},
        {"399-CNR", carteira, "Carteira"},
        {"422", agencia, "Agência"},
        {"422", [](TBolTitulo& t) { t.Cedente().ContaBancaria.DigitoAgencia.clear(); },
         "Dígito da agência"},
        {"422", contaN, "Conta"},
        {"422", digitoConta, "Dígito da conta"},
        {"748", agencia, "Cooperativa"},
        {"748", [](TBolTitulo& t) { t.Cedente().ContaBancaria.PostoAgencia.clear(); }, "Posto"},
        {"748", cedente, "Código do beneficiário"},
        {"756", agencia, "Cooperativa"},
        {"756", cedente, "Código do cliente"},
        {"756", carteira, "Carteira"},
    };
    for (const Caso& c : casos) {
        TBolTitulo t;
        exemplos::preencher(t, c.banco);
        ASSERT_NO_THROW(t.CodigoBarra()) << c.banco;
        c.limpar(t);
        try {
            t.CodigoBarra();
            ADD_FAILURE() << c.banco << " " << c.campo << ": aceito";
        } catch (const ErroBoleto& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.campo)))
                << c.banco << ": " << e.message();
            EXPECT_TRUE(e.message().contains(QStringLiteral("banco ") + QString(c.banco).left(3)))
                << e.message();
        }
    }
    // The 4- and 6-digit agreements of bank 001 put agência and conta into the free field too.
    for (const char* convenio : {"1234", "123456"})
        for (const auto& [limpar, campo] :
             {std::pair<Limpar, const char*>{agencia, "Agência em branco para o banco 001"},
              std::pair<Limpar, const char*>{contaN, "Conta em branco para o banco 001"}}) {
            TBolTitulo t;
            exemplos::preencher(t, "001");
            t.Cedente().CodigoConvenio = convenio;
            ASSERT_NO_THROW(t.CodigoBarra()) << convenio;
            limpar(t);
            try {
                t.CodigoBarra();
                ADD_FAILURE() << convenio << " " << campo << ": aceito";
            } catch (const ErroBoleto& e) {
                EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(campo))) << e.message();
            }
        }
}

TEST(LayoutsCompletos, ItauWalletsDacAndWalletsOfAnotherFreeField) {
    // Agência 0057, conta 12345, nosso número 12345678. The manual's escritural portfolios
    // (104, 112, 138, 147) and its direct 126, 131, 145, 150 and 168 (146 in its slip annex)
    // take carteira and nosso número only: the nosso número's modulus-10 products sum 38, so
    // 112 sums 45, digit 5 (with agência and conta it would be 76, digit 4); 104 48 (2), 126 45
    // (5), 138 50 (0), 145 45 (5, 4 with agência and conta), 146 47 (3), 147 49 (1), 168 53 (7).
    // Carteira 109 takes the standard rule with agência and conta, 80 (0), and 175 79 (1).
    struct Caso {
        const char* carteira;
        const char* dac;
    } casos[] = {{"109", "0"}, {"175", "1"}, {"112", "5"}, {"104", "2"},
                 {"126", "5"}, {"131", "5"}, {"138", "0"}, {"145", "5"},
                 {"146", "3"}, {"147", "1"}, {"150", "5"}, {"168", "7"}};
    for (const Caso& c : casos) {
        TBolTitulo t;
        exemplos::preencher(t, "341");
        t.Carteira = c.carteira;
        EXPECT_EQ(t.DigitoNossoNumero(), c.dac) << c.carteira;
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(30, 1), c.dac) << c.carteira;
    }
    for (const char* carteira : {"106", "107", "122", "142", "143", "195", "196", "198"}) {
        TBolTitulo t;
        exemplos::preencher(t, "341");
        t.Carteira = carteira;
        try {
            t.CodigoBarra();
            ADD_FAILURE() << carteira << ": aceita";
        } catch (const ErroBoleto& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Carteira %1 do banco 341 não está disponível: o "
                                                  "campo livre dessa carteira tem outro leiaute")
                                       .arg(carteira));
        }
    }
}
