// The codes a user types, pastes or reads: slip bar codes and typed lines, utility and tax
// codes with their typed-line blocks, and PIX keys. Valid codes are written out by
// tests/modalities/exemplos.h from the standards; each kind of malformed code stands beside
// them.
#include "exemplos.h"
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/CodBarArrecadacao.h"
#include "modalities/codes/CodigoBoleto.h"

#include <gtest/gtest.h>

#include <vector>

using namespace korva::modalidades;
using korva::db::Decimal;

namespace {

QString trocaDigito(QString t, int posicao) {
    t[posicao] = QChar(u'0' + (t[posicao].unicode() - u'0' + 1) % 10);
    return t;
}

// --- Slip bar codes and typed lines --------------------------------------------------------

struct Boleto {
    const char* nome;
    QString codBarra;
    QString linha;
};

std::vector<Boleto> boletos() {
    std::vector<Boleto> b;
    auto mais = [&](const char* nome, const char* banco, const QString& fator, const char* valor,
                    const char* livre) {
        const QString cb = exemplos::codBarraBoleto(banco, fator, valor, livre);
        b.push_back({nome, cb, exemplos::linhaBoleto(cb)});
    };
    mais("Itaú", "341", "5589", "0000027222", "1090063571277307144464000");
    mais("Bradesco", "237", "1001", "0000150000", "3381260007827139500006330");
    mais("Santander", "033", "9000", "9999999999", "9000123456789012345670101");
    mais("Sicredi", "748", "2500", "0000000001", "9876543210987654321098765");
    // The last factor of the first cycle and the first of the second, across 2025.
    mais("21/02/2025", "001", exemplos::fator(QDate(2025, 2, 21)), "0000012345",
         "0000001234567890123456718");
    mais("22/02/2025", "001", exemplos::fator(QDate(2025, 2, 22)), "0000012345",
         "0000001234567890123456718");
    return b;
}

TEST(CodigoBoleto, FactorsOfTheTwoThousandTwentyFiveRollover) {
    EXPECT_EQ(exemplos::fator(QDate(2025, 2, 21)), "9999");
    EXPECT_EQ(exemplos::fator(QDate(2025, 2, 22)), "1000");
    EXPECT_EQ(exemplos::fator(QDate(2000, 7, 3)), "1000");
}

TEST(CodigoBoleto, ValidCodesPassAsBarCodeAndAsTypedLine) {
    for (const auto& b : boletos()) {
        SCOPED_TRACE(b.nome);
        ASSERT_EQ(b.codBarra.size(), 44);
        ASSERT_EQ(b.linha.size(), 47);
        EXPECT_EQ(ConfereCodigoBoleto(b.codBarra, LayoutBoleto::CodigoBarra), std::nullopt);
        EXPECT_EQ(ConfereCodigoBoleto(b.linha, LayoutBoleto::LinhaDigitavel), std::nullopt);
        // The typed line holds the bar code, in the order the Santander page stores it.
        EXPECT_EQ(CodBarraDoCodigoBoleto(b.linha, LayoutBoleto::LinhaDigitavel), b.codBarra);
        EXPECT_EQ(CodBarraDoCodigoBoleto(b.codBarra, LayoutBoleto::CodigoBarra), b.codBarra);
    }
}

TEST(CodigoBoleto, MalformedCodesGetTheirMessageNeverPaddingOrAnError) {
    const Boleto b = boletos().front();
    QString letraCb = b.codBarra;
    letraCb[20] = u'A';
    QString letraLinha = b.linha;
    letraLinha[40] = u'A';
    struct Caso {
        const char* nome;
        QString texto;
        LayoutBoleto layout;
        QString mensagem;
    };
    const auto cb = LayoutBoleto::CodigoBarra;
    const auto ld = LayoutBoleto::LinhaDigitavel;
    const std::vector<Caso> casos{
        {"bar code short", b.codBarra.left(43), cb, kMsgQuantidadeCodBarra},
        {"bar code of five", b.codBarra.left(5), cb, kMsgQuantidadeCodBarra},
        {"bar code long", b.codBarra + "0", cb, kMsgQuantidadeCodBarra},
        {"bar code with a letter", letraCb, cb, kMsgCodBarraIncorreto},
        {"bar code with blanks", " " + b.codBarra.left(42) + " ", cb, kMsgCodBarraIncorreto},
        {"wrong general digit", trocaDigito(b.codBarra, 4), cb, kMsgCodBarraIncorreto},
        {"changed value", trocaDigito(b.codBarra, 15), cb, kMsgCodBarraIncorreto},
        {"typed line short", b.linha.left(46), ld, kMsgQuantidadeLinha},
        {"typed line long", b.linha + "1", ld, kMsgQuantidadeLinha},
        {"typed line with separators", b.linha.left(5) + "." + b.linha.mid(5, 41), ld,
         kMsgLinhaIncorreta},
        {"typed line with a letter", letraLinha, ld, kMsgLinhaIncorreta},
        {"wrong first block digit", trocaDigito(b.linha, 9), ld, kMsgLinhaIncorreta},
        {"wrong second block digit", trocaDigito(b.linha, 20), ld, kMsgLinhaIncorreta},
        {"wrong third block digit", trocaDigito(b.linha, 31), ld, kMsgLinhaIncorreta},
        {"a bar code under the typed-line layout", b.codBarra, ld, kMsgQuantidadeLinha},
        {"a typed line under the bar-code layout", b.linha, cb, kMsgQuantidadeCodBarra},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::optional<Recusa> r;
        EXPECT_NO_THROW(r = ConfereCodigoBoleto(c.texto, c.layout));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->mensagem, c.mensagem);
        EXPECT_EQ(r->tipo, TipoMensagem::Erro);
    }
}

// --- Utility and tax codes ----------------------------------------------------------------

struct Conta {
    const char* nome;
    QString codBarra;
    Decimal valor;
    QDate vencimento;  // null: none
};

std::vector<Conta> contas() {
    using exemplos::codBarraArrecadacao;
    // Free fields that open with a date (yyyymmdd), and ones that open with none.
    return {
        {"energy, segment 3, modulus 10",
         codBarraArrecadacao(u'3', u'6', "00000015075", "0048", "2025022212345678901234567"),
         Decimal::fromUnits(15075, 2), QDate(2025, 2, 22)},
        {"water, identifier 7",
         codBarraArrecadacao(u'2', u'7', "00000012345", "1234", "2026013100000000000000001"),
         Decimal::fromUnits(12345, 2), QDate(2026, 1, 31)},
        {"tax, identifier 8, modulus 11",
         codBarraArrecadacao(u'5', u'8', "00000100000", "0001", "2025123109876543210987654"),
         Decimal::fromUnits(100000, 2), QDate(2025, 12, 31)},
        {"identifier 9",
         codBarraArrecadacao(u'1', u'9', "00000000001", "0099", "0000000000000000000000000"),
         Decimal::fromUnits(1, 2), QDate()},
        {"segment 6, CNPJ prefix",
         codBarraArrecadacao(u'6', u'8', "00000099990", "12345678", "202503150000000000000"),
         Decimal::fromUnits(99990, 2), QDate(2025, 3, 15)},
        {"segment 6 reads no date at 20",
         codBarraArrecadacao(u'6', u'6', "00000000500", "20250101", "999999990000000000000"),
         Decimal::fromUnits(500, 2), QDate()},
        {"30 February",
         codBarraArrecadacao(u'3', u'6', "00000001000", "0048", "2025023012345678901234567"),
         Decimal::fromUnits(1000, 2), QDate()},
        {"before the issue date",
         codBarraArrecadacao(u'3', u'8', "00000002000", "0048", "2024123112345678901234567"),
         Decimal::fromUnits(2000, 2), QDate()},
    };
}

const QDate kEmissao(2025, 1, 10);

TEST(CodBarArrecadacao, ValidCodesDecodeValueDueDateAndBlocks) {
    for (const auto& c : contas()) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.codBarra.toStdString());
        ASSERT_EQ(c.codBarra.size(), 44);
        const auto r = DecodificaCodBarraArrecadacao(c.codBarra, kEmissao);
        ASSERT_TRUE(std::holds_alternative<TCodBarFEBRABAN>(r))
            << std::get<Recusa>(r).mensagem.toStdString();
        const auto& d = std::get<TCodBarFEBRABAN>(r);
        EXPECT_EQ(d.codigoBarra, c.codBarra);
        EXPECT_EQ(d.Valor, c.valor);
        EXPECT_EQ(d.DataVencimento, c.vencimento);
        EXPECT_EQ(CodBarraTemVencimento(c.codBarra, kEmissao), c.vencimento.isValid());
        const QString blocos[4] = {d.linhaDigitavelBloco1, d.linhaDigitavelBloco2,
                                   d.linhaDigitavelBloco3, d.linhaDigitavelBloco4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(blocos[i], exemplos::blocoArrecadacao(c.codBarra, i)) << "block " << i + 1;
        EXPECT_EQ(d.linhaDigitavel().size(), 48);
    }
}

TEST(CodBarArrecadacao, WithoutAnIssueDateAnEarlyDateCounts) {
    const Conta c = contas().back();  // a copy: the list is a temporary
    EXPECT_EQ(std::get<TCodBarFEBRABAN>(DecodificaCodBarraArrecadacao(c.codBarra, QDate()))
                  .DataVencimento,
              QDate(2024, 12, 31));
    // The issue date itself is not before it.
    EXPECT_TRUE(CodBarraTemVencimento(c.codBarra, QDate(2024, 12, 31)));
}

TEST(CodBarArrecadacao, MalformedCodesAreRefusedWithTheirMessage) {
    const QString cb = contas().front().codBarra;
    QString letra = cb;
    letra[30] = u'X';
    const QString slip = boletos().front().codBarra;  // a bank slip: first digit not 8
    struct Caso {
        const char* nome;
        QString texto;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {"short", cb.left(43), kMsgQuantidadeArrecadacao},
        {"much shorter", cb.left(10), kMsgQuantidadeArrecadacao},
        {"empty", QString(), kMsgQuantidadeArrecadacao},
        {"long", cb + "1", kMsgQuantidadeArrecadacao},
        {"a letter", letra, kMsgQuantidadeArrecadacao},
        {"a blank", cb.left(43) + " ", kMsgQuantidadeArrecadacao},
        {"a bank slip", slip, kMsgProdutoArrecadacao},
        {"wrong general digit", trocaDigito(cb, 3), kMsgDigitoArrecadacao},
        {"changed value", trocaDigito(cb, 10), kMsgDigitoArrecadacao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = DecodificaCodBarraArrecadacao(c.texto, kEmissao);
        ASSERT_TRUE(std::holds_alternative<Recusa>(r));
        EXPECT_EQ(std::get<Recusa>(r).mensagem, c.mensagem);
    }
    EXPECT_FALSE(CodBarraTemVencimento(cb.left(43), kEmissao));
}

std::array<QString, 4> blocosDe(const QString& cb) {
    return {exemplos::blocoArrecadacao(cb, 0), exemplos::blocoArrecadacao(cb, 1),
            exemplos::blocoArrecadacao(cb, 2), exemplos::blocoArrecadacao(cb, 3)};
}

TEST(CodBarArrecadacao, TypedLineBlocksBackToTheBarCode) {
    for (const auto& c : contas()) {
        SCOPED_TRACE(c.nome);
        auto blocos = blocosDe(c.codBarra);
        // Block by block: no bar code until the four are in.
        std::array<QString, 4> parcial;
        for (int i = 0; i < 4; ++i) {
            parcial[std::size_t(i)] = blocos[std::size_t(i)];
            const auto r = ConfereBlocoArrecadacao(parcial, i);
            EXPECT_EQ(r.falha, FalhaBloco::Nenhuma) << "block " << i + 1;
            EXPECT_EQ(r.codBarra, i == 3 ? c.codBarra : QString()) << "block " << i + 1;
        }
    }
}

TEST(CodBarArrecadacao, MalformedBlocksAndWhereTheFocusGoes) {
    const QString cb = contas().front().codBarra;
    const auto certos = blocosDe(cb);
    struct Caso {
        const char* nome;
        std::array<QString, 4> blocos;
        int indice;
        FalhaBloco falha;
        QString mensagem;
    };
    auto com = [&](int i, const QString& bloco) {
        auto b = certos;
        b[std::size_t(i)] = bloco;
        return b;
    };
    QString letra = certos[2];
    letra[4] = u'A';
    const std::vector<Caso> casos{
        {"a block of 11", com(1, certos[1].left(11)), 1, FalhaBloco::TamanhoBloco,
         kMsgTamanhoBloco},
        {"a block of 13", com(1, certos[1] + "0"), 1, FalhaBloco::TamanhoBloco, kMsgTamanhoBloco},
        {"a letter in a block", com(2, letra), 2, FalhaBloco::TamanhoBloco, kMsgTamanhoBloco},
        {"block 1 not yet whole", com(0, certos[0].left(5)), 3, FalhaBloco::Bloco1Incompleto,
         kMsgBloco1Antes},
        {"wrong digit of block 4", com(3, trocaDigito(certos[3], 11)), 3, FalhaBloco::DigitoBloco,
         kMsgDigitoBloco},
        {"changed digit in block 2", com(1, trocaDigito(certos[1], 0)), 1, FalhaBloco::DigitoBloco,
         kMsgDigitoBloco},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = ConfereBlocoArrecadacao(c.blocos, c.indice);
        EXPECT_EQ(r.falha, c.falha);
        ASSERT_TRUE(r.recusa.has_value());
        EXPECT_EQ(r.recusa->mensagem, c.mensagem);
        EXPECT_TRUE(r.codBarra.isEmpty());
    }
    // An empty block is left alone.
    EXPECT_EQ(ConfereBlocoArrecadacao(com(2, QString()), 2).falha, FalhaBloco::Nenhuma);

    struct Foco {
        int banco;
        FalhaBloco falha;
        FocoBloco foco;
    };
    for (const Foco& f : std::vector<Foco>{
             {33, FalhaBloco::Bloco1Incompleto, FocoBloco::BlocoEditado},
             {237, FalhaBloco::DigitoBloco, FocoBloco::BlocoEditado},
             {748, FalhaBloco::DigitoBloco, FocoBloco::BlocoEditado},
             {756, FalhaBloco::Bloco1Incompleto, FocoBloco::BlocoEditado},
             {41, FalhaBloco::Bloco1Incompleto, FocoBloco::CodBarra},
             {41, FalhaBloco::DigitoBloco, FocoBloco::Bloco1},
             {637, FalhaBloco::Bloco1Incompleto, FocoBloco::CodBarra},
             {637, FalhaBloco::DigitoBloco, FocoBloco::Bloco1},
             {637, FalhaBloco::TamanhoBloco, FocoBloco::BlocoEditado},
         })
        EXPECT_EQ(FocoAposFalhaBloco(f.banco, f.falha), f.foco) << f.banco;
}

// --- PIX keys -----------------------------------------------------------------------------

// Types the keys one by one as the key field does: the key-press rule, then the key applied
// at the caret (the end) when it goes on; the field stops at the type's longest key.
QString digita(int tipo, const QString& teclas, QString texto = {}) {
    for (QChar tecla : teclas) {
        const auto r = TeclaChavePixPressionada(tipo, texto, tecla);
        texto = r.texto;
        if (!r.aceita) continue;
        if (tecla == kBackspace)
            texto.chop(1);
        else if (texto.size() < TamanhoMaximoChavePix(tipo))
            texto += tecla;
    }
    return texto;
}

TEST(ChavePix, KeyPressesByType) {
    using namespace tipo_chave;
    struct Caso {
        int tipo;
        QString teclas;
        QString inicio;
        QString esperado;
    };
    const QString bs(kBackspace);
    const std::vector<Caso> casos{
        {kTelefone, "67", "", "+5567"},
        {kTelefone, "6798", "", "+556798"},
        {kTelefone, "6a7", "", "+5567"},  // the letter dropped, the prefix set on its press
        {kTelefone, bs, "6", "+55"},      // Backspace on one digit: +556, then the 6 deleted
        {kTelefone, "679999988887777", "", "+5567999998888"},  // stops at 14
        {kCpfCnpj, "123.456.789-01", "", "12345678901"},
        {kCpfCnpj, "1" + bs + "2", "", "2"},
        {kCpfCnpj, "123456789012345", "", "12345678901234"},
        {kCpfCnpj, "12abc34501de35", "", "12abc34501de35"},  // an alphanumeric CNPJ
        {kCpfCnpj, "12#AB-C", "", "12ABC"},
        {kEmail, "ana@x.com", "", "ana@x.com"},
        {kAleatoria, "abc-123", "", "abc-123"},
        {kAleatoria, QString(45, u'a'), "", QString(40, u'a')},
        {kNenhum, "7", "", "7"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(digita(c.tipo, c.teclas, c.inicio), c.esperado)
            << c.tipo << " " << c.teclas.toStdString();
    EXPECT_TRUE(TeclaChavePixPressionada(kTelefone, "6", u'7').cursorNoFim);
    EXPECT_FALSE(TeclaChavePixPressionada(kTelefone, "+556", u'7').cursorNoFim);
}

TEST(ChavePix, LongestKeyByType) {
    using namespace tipo_chave;
    EXPECT_EQ(TamanhoMaximoChavePix(kTelefone), 14);
    EXPECT_EQ(TamanhoMaximoChavePix(kEmail), 77);
    EXPECT_EQ(TamanhoMaximoChavePix(kCpfCnpj), 14);
    EXPECT_EQ(TamanhoMaximoChavePix(kAleatoria), 40);
    EXPECT_EQ(TamanhoMaximoChavePix(kDadosBancarios), 40);
    EXPECT_EQ(TamanhoMaximoChavePix(kNenhum), 40);
}

TEST(ChavePix, ExitChecksAndTheStoredKey) {
    using namespace tipo_chave;
    struct Caso {
        int tipo;
        QString chave;
        std::optional<QString> mensagem;
    };
    const std::vector<Caso> casos{
        {kEmail, "ana@x.com", std::nullopt},
        {kEmail, "ana.x.com", kMsgChaveEmail},
        {kEmail, "   ", std::nullopt},
        {kCpfCnpj, "52998224725", std::nullopt},
        {kCpfCnpj, "11222333000181", std::nullopt},
        {kCpfCnpj, "", std::nullopt},
        {kCpfCnpj, "529982247251", kMsgChaveCpfCnpj},  // 12 characters
        // Pasted formatted: read by its digits, as typing it leaves it.
        {kCpfCnpj, "529.982.247-25", std::nullopt},
        {kCpfCnpj, " 529 982 247 25 ", std::nullopt},
        {kCpfCnpj, "11.222.333/0001-81", std::nullopt},
        {kCpfCnpj, "12.ABC.345/01DE-35", std::nullopt},
        {kCpfCnpj, "529.982.247-26", kMsgChaveCpfCnpjInvalida},
        {kCpfCnpj, "11.222.333/0001-82", kMsgChaveCpfCnpjInvalida},
        {kCpfCnpj, "529.982.247", kMsgChaveCpfCnpj},         // nine digits
        {kCpfCnpj, "529,982,247", kMsgChaveCpfCnpjDigitos},  // commas are no punctuation of it
        // The check digits: a CPF, a numeric CNPJ, the alphanumeric CNPJ of 2026.
        {kCpfCnpj, "52998224726", kMsgChaveCpfCnpjInvalida},
        {kCpfCnpj, "11111111111", kMsgChaveCpfCnpjInvalida},
        {kCpfCnpj, "11222333000182", kMsgChaveCpfCnpjInvalida},
        {kCpfCnpj, "12ABC34501DE35", std::nullopt},
        {kCpfCnpj, "12abc34501de35", std::nullopt},
        {kCpfCnpj, "12ABC34501DE36", kMsgChaveCpfCnpjInvalida},
        {kCpfCnpj, "12ABC34501DEX5", kMsgChaveCpfCnpjInvalida},
        {kCpfCnpj, "5299822472A", kMsgChaveCpfCnpjDigitos},
        {kTelefone, "+5567999998888", std::nullopt},
        {kTelefone, "+556798", std::nullopt},
        {kTelefone, "+55(67)99999", kMsgChaveTelefone},  // pasted
        {kTelefone, "67999998888", kMsgChaveTelefone},   // pasted without the prefix
        {kTelefone, "+55", kMsgChaveTelefone},
        {kTelefone, "+55679999988887", kMsgChaveTelefone},  // 12 digits
        {kAleatoria, "qualquer coisa", std::nullopt},
        {kDadosBancarios, "", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto r = ConfereChavePixNaSaida(c.tipo, c.chave);
        EXPECT_EQ(r ? std::optional<QString>(r->mensagem) : std::nullopt, c.mensagem)
            << c.tipo << " " << c.chave.toStdString();
    }
    EXPECT_EQ(ChavePixGravada(kEmail, "ana@x.com"), "ANA@X.COM");
    EXPECT_EQ(ChavePixGravada(kAleatoria, "1a2b-3c4d"), "1A2B-3C4D");
    EXPECT_EQ(ChavePixGravada(kCpfCnpj, "529.982.247-25"), "52998224725");
    EXPECT_EQ(ChavePixGravada(kCpfCnpj, "12.abc.345/01de-35"), "12ABC34501DE35");
}

}  // namespace
