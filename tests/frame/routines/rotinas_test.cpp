// Text routines and check digits. Bank-slip and tax codes come in two kinds: typed lines taken
// from real slips, and codes built here from the bank-standard rules with their check digits
// worked out independently of the routines under test.
#include "frame/routines/Rotinas.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

using namespace korva::frame;

namespace {

QString sp(int n) {
    return QString(n, u' ');
}

// --- Trimming and digits --------------------------------------------------------------------

TEST(RotinasTexto, TrimmingRemovesOnlySpaces) {
    struct Caso {
        QString texto, esquerda, direita, ambos;
    };
    const std::vector<Caso> casos{
        {"    abc", "abc", "    abc", "abc"},
        {"abc   ", "abc   ", "abc", "abc"},
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"     ", "", "", ""},
        {"", "", "", ""},
        {"\tabc\t", "\tabc\t", "\tabc\t", "\tabc\t"},  // tabs are ordinary characters
        {" \tabc \n", "\tabc \n", " \tabc \n", "\tabc \n"},
        {QString::fromUtf8("\u00a0abc"), QString::fromUtf8("\u00a0abc"),
         QString::fromUtf8("\u00a0abc"),
         QString::fromUtf8("\u00a0abc")},  // a no-break space is not a space
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(RemoveEspacosEsquerda(c.texto), c.esquerda);
        EXPECT_EQ(RemoveEspacosDireita(c.texto), c.direita);
        EXPECT_EQ(RemoveEspacos(c.texto), c.ambos);
    }
}

TEST(RotinasTexto, ExtraiNumerosKeepsAsciiDigitsInOrder) {
    const std::vector<std::pair<QString, QString>> casos{
        {"12.345.678/0001-90", "12345678000190"},
        {"R$ 1.234,56", "123456"},
        {"abc", ""},
        {"", ""},
        {"0a0b0", "000"},
        {QString::fromUtf8("\u0661\u0662\uff13"), ""},  // digits of other scripts are not kept
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(ExtraiNumeros(texto), esperado) << texto.toStdString();
}

TEST(RotinasTexto, RepeteCaractere) {
    EXPECT_EQ(RepeteCaractere(u'-', 5), "-----");
    EXPECT_EQ(RepeteCaractere(u'=', 1), "=");
    EXPECT_EQ(RepeteCaractere(u'x', 0), "");
    EXPECT_EQ(RepeteCaractere(u'x', -3), "");
    EXPECT_EQ(RepeteCaractere(u'-', 90).size(), 90);
}

// --- Padding ------------------------------------------------------------------------------

TEST(RotinasTexto, PaddingCountsFromTheUntrimmedLength) {
    using Rotina = std::function<QString(const QString&, int)>;
    struct Caso {
        const char* rotina;
        Rotina f;
        QString texto;
        int largura;
        QString esperado;
    };
    const Rotina direita = AlinhaDireita, esquerda = AlinhaEsquerda, centro = Centraliza,
                 espacos = CompletaEspacos, zeros = CompletaZeros;
    const std::vector<Caso> casos{
        // Right: spaces in front, a longer text keeps its first characters.
        {"AlinhaDireita", direita, "Boi", 10, sp(7) + "Boi"},
        {"AlinhaDireita", direita, "Boi ", 10, sp(6) + "Boi"},  // nine characters in all
        {"AlinhaDireita", direita, "  Boi", 10, sp(5) + "Boi"},
        {"AlinhaDireita", direita, "Boi", 3, "Boi"},
        {"AlinhaDireita", direita, "ABCDEFGHIJKL", 10, "ABCDEFGHIJ"},
        {"AlinhaDireita", direita, " ab ", 3, "ab"},  // fits once trimmed; pad count negative
        {"AlinhaDireita", direita, "abc", 0, ""},
        {"AlinhaDireita", direita, "abc", -2, ""},
        {"AlinhaDireita", direita, "", 4, sp(4)},
        // Left: spaces after.
        {"AlinhaEsquerda", esquerda, "Boi", 6, "Boi" + sp(3)},
        {"AlinhaEsquerda", esquerda, " Boi", 6, "Boi" + sp(2)},
        {"AlinhaEsquerda", esquerda, "ABCDEFGHIJKL", 10, "ABCDEFGHIJ"},
        {"AlinhaEsquerda", esquerda, "   ", 2, sp(0)},
        // Centre: half the pad count in front, nothing after, never cut.
        {"Centraliza", centro, "ab", 7, sp(2) + "ab"},
        {"Centraliza", centro, "ab", 8, sp(3) + "ab"},
        {"Centraliza", centro, " ab ", 8, sp(2) + "ab"},
        {"Centraliza", centro, "abcdefgh", 4, "abcdefgh"},
        {"Centraliza", centro, "abc", 4, "abc"},  // (4 − 3) div 2 = 0
        // Spaces after, never cut.
        {"CompletaEspacos", espacos, "0", 5, "0" + sp(4)},
        {"CompletaEspacos", espacos, "abc ", 6, "abc" + sp(2)},
        {"CompletaEspacos", espacos, "abcdefgh", 4, "abcdefgh"},
        // Zeros in front, never cut.
        {"CompletaZeros", zeros, "123", 7, "0000123"},
        {"CompletaZeros", zeros, " 12", 5, "0012"},
        {"CompletaZeros", zeros, "12345678", 4, "12345678"},
        {"CompletaZeros", zeros, "", 3, "000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.rotina) + "(\"" + c.texto.toStdString() + "\", " +
                     std::to_string(c.largura) + ")");
        EXPECT_EQ(c.f(c.texto, c.largura), c.esperado);
    }
}

// --- CalculaDigitoVerificador -------------------------------------------------------------

TEST(RotinasDigito, CalculaDigitoVerificadorCases) {
    struct Caso {
        QString numero;
        int modulo;
        int esperado;
    };
    const std::vector<Caso> casos{
        // Modulus 10: 4·2 + 3·1 + 2·2 + 1·1 = 16 → 4; punctuation skipped without a weight.
        {"1234", 10, 4},
        {"1.2-3 4", 10, 4},
        {"9", 10, 1},   // 9·2 = 18 counts as 1 + 8 = 9 → 1 (not 18 → 2)
        {"19", 10, 0},  // 9·2 = 18 → 9, 1·1 = 1: sum 10, remainder 0 → 0
        {"55", 10, 4},  // 5·2 = 10 → 1, 5·1 = 5: sum 6 → 4
        {"0000", 10, 0},
        {"", 10, 0},
        {"abc", 10, 0},
        // Modulus 11: weights 2..9 from the right, then 2 again.
        {"6", 11, 0},          // 12 mod 11 = 1 → 0
        {"5", 11, 1},          // 10 mod 11 = 10 → 1
        {"1", 11, 9},          // 2 → 9
        {"11", 11, 6},         // 1·2 + 1·3 = 5 → 6
        {"100000000", 11, 9},  // ninth digit from the right weighs 2 again: 2 → 9
        {"1-0", 11, 8},        // 0·2 + 1·3 = 3 → 8
        {"00000000000", 11, 0},
        // Any other modulus.
        {"1234", 9, 0},
        {"1234", 0, 0},
        {"1234", -10, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalculaDigitoVerificador(c.numero, c.modulo), c.esperado)
            << c.numero.toStdString() << " mod " << c.modulo;
}

// --- CalculaDigitoConta -------------------------------------------------------------------

TEST(RotinasDigito, CalculaDigitoContaPadsToSevenAndWeights2765432) {
    const std::vector<std::pair<QString, QString>> casos{
        // 0·2 + 0·7 + 1·6 + 2·5 + 3·4 + 4·3 + 5·2 = 50; 50 mod 11 = 6 → 5
        {"12345", "5"},
        {"0012345", "5"},
        // 1·2 + 2·7 + 3·6 + 4·5 + 5·4 + 6·3 + 7·2 = 106; 106 mod 11 = 7 → 4
        {"1234567", "4"},
        {"0000000", "0"},  // remainder 0
        {"", "0"},
        {"6", "0"},  // 12 → remainder 1 → 0
        {"5", "1"},  // 10 → remainder 10 → 1
        {"7", "8"},  // 14 → remainder 3 → 8
        {"1", "9"},  // 2 → 9
    };
    for (const auto& [numero, esperado] : casos)
        EXPECT_EQ(CalculaDigitoConta(numero), esperado) << numero.toStdString();
}

TEST(RotinasDigito, CalculaDigitoContaRefusesWhatIsNotSevenDigits) {
    for (const QString& numero : {QString("12345678"), QString("12A45"), QString(" 12"),
                                  QString("1.234"), QString("123-4")})
        EXPECT_THROW(CalculaDigitoConta(numero), ErroConversao) << numero.toStdString();
}

// --- Bank slips ---------------------------------------------------------------------------

// Bank-standard modulus 11 of the bar code's general digit, written out with its weight table:
// the 43 digits other than position 5, weighted 2..9 from the right.
int digitoGeralBoleto(const QString& semDigito) {
    static const int pesos[8] = {2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < semDigito.size(); ++i)
        soma += (semDigito[semDigito.size() - 1 - i].unicode() - '0') * pesos[i % 8];
    const int d = 11 - soma % 11;
    return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

// Bank-standard modulus 10 of a typed-line field, written out: weights 2, 1 from the right.
int digitoCampo(const QString& campo) {
    int soma = 0;
    for (int i = 0; i < campo.size(); ++i) {
        int p = (campo[campo.size() - 1 - i].unicode() - '0') * (i % 2 == 0 ? 2 : 1);
        soma += p > 9 ? p - 9 : p;
    }
    return (10 - soma % 10) % 10;
}

// A bar code from its parts: bank (3), currency "9", due-date factor (4), amount (10), free
// field (25); the general digit goes at position 5.
QString montaCodBarra(const QString& banco, const QString& fator, const QString& valor,
                      const QString& livre) {
    const QString corpo = banco + "9" + fator + valor + livre;
    return corpo.left(4) + QString::number(digitoGeralBoleto(corpo)) + corpo.mid(4);
}

QString montaLinha(const QString& cb) {
    const QString c1 = cb.mid(0, 4) + cb.mid(19, 5), c2 = cb.mid(24, 10), c3 = cb.mid(34, 10);
    return c1 + QString::number(digitoCampo(c1)) + c2 + QString::number(digitoCampo(c2)) + c3 +
           QString::number(digitoCampo(c3)) + cb.mid(4, 1) + cb.mid(5, 14);
}

struct Boleto {
    const char* origem;
    QString linha;
    QString codBarra;
};

// Typed lines and their bar codes. The first two are from real slips; the others were built
// from the bank standard and checked by hand, among them the three remainders (0, 1, 10) whose
// general digit is 1.
const std::vector<Boleto>& boletos() {
    static const std::vector<Boleto> b{
        {"real, Bradesco", "23793381286000782713695000063305975520000370000",
         "23799755200003700003381260007827139500006330"},
        {"real, Banco do Brasil", "00190500954014481606906809350314337370000000100",
         "00193373700000001000500940144816060680935031"},
        {"Itau", "34191090086357127730871444640008855890000027222",
         "34198558900000272221090063571277307144464000"},
        {"Bradesco", "23793381286000782713695000063305392800000150000",
         "23793928000001500003381260007827139500006330"},
        {"Caixa, remainder 0", "10491234566789012345767890123457110000000001234",
         "10491100000000012341234567890123456789012345"},
        {"Santander", "03399000112345678901723456701012399990000999999",
         "03393999900009999999000123456789012345670101"},
        {"remainder 10", "00190000090123456789701234567897190000000000002",
         "00191900000000000020000001234567890123456789"},
        {"remainder 0", "00190000090123456789701234567897190000000000006",
         "00191900000000000060000001234567890123456789"},
        {"remainder 1", "00190000090123456789701234567897190000000000015",
         "00191900000000000150000001234567890123456789"},
    };
    return b;
}

TEST(RotinasBoleto, ValidBarCodesPassAndEveryOtherGeneralDigitFails) {
    for (const auto& b : boletos()) {
        SCOPED_TRACE(b.origem);
        ASSERT_EQ(b.codBarra.size(), 44);
        EXPECT_TRUE(ValidaCodBarra(b.codBarra));
        for (char d = '0'; d <= '9'; ++d) {
            if (d == b.codBarra[4]) continue;
            QString errado = b.codBarra;
            errado[4] = QChar(d);
            EXPECT_FALSE(ValidaCodBarra(errado)) << "digit " << d;
        }
    }
}

TEST(RotinasBoleto, RemaindersZeroOneAndTenExpectDigitOne) {
    std::vector<int> restos;
    for (const auto& b : boletos()) {
        const QString semDigito = b.codBarra.left(4) + b.codBarra.mid(5);
        int soma = 0;
        for (int i = 0; i < semDigito.size(); ++i)
            soma += (semDigito[semDigito.size() - 1 - i].unicode() - '0') * (2 + i % 8);
        const int resto = soma % 11;
        if (resto == 0 || resto == 1 || resto == 10) {
            restos.push_back(resto);
            EXPECT_EQ(b.codBarra[4], u'1') << b.origem;
        }
    }
    for (int r : {0, 1, 10})
        EXPECT_NE(std::find(restos.begin(), restos.end(), r), restos.end()) << r;
}

TEST(RotinasBoleto, ValidTypedLinesPassAndAWrongFieldDigitFails) {
    for (const auto& b : boletos()) {
        SCOPED_TRACE(b.origem);
        ASSERT_EQ(b.linha.size(), 47);
        EXPECT_TRUE(ValidaLinhaDigitavel(b.linha));
        for (int posicao : {9, 20, 31}) {  // the three field digits
            QString errado = b.linha;
            errado[posicao] = QChar(u'0' + (b.linha[posicao].unicode() - u'0' + 1) % 10);
            EXPECT_FALSE(ValidaLinhaDigitavel(errado)) << "position " << posicao + 1;
        }
        // A changed digit inside a field fails too.
        QString trocado = b.linha;
        trocado[12] = QChar(u'0' + (b.linha[12].unicode() - u'0' + 5) % 10);
        EXPECT_FALSE(ValidaLinhaDigitavel(trocado));
        // Positions 33 to 47 are not checked.
        QString fim = b.linha;
        fim[32] = QChar(u'0' + (b.linha[32].unicode() - u'0' + 1) % 10);
        fim[46] = QChar(u'0' + (b.linha[46].unicode() - u'0' + 1) % 10);
        EXPECT_TRUE(ValidaLinhaDigitavel(fim));
    }
}

TEST(RotinasBoleto, TypedLineAndBarCodeConvertBothWays) {
    for (const auto& b : boletos()) {
        SCOPED_TRACE(b.origem);
        EXPECT_EQ(LinhaDigitavelParaCodBarra(b.linha), b.codBarra);
        EXPECT_EQ(CodBarraParaLinhaDigitavel(b.codBarra), b.linha);
    }
}

TEST(RotinasBoleto, CodesBuiltForSeveralBanksValidateAndRoundTrip) {
    struct Partes {
        const char* banco;
        const char* fator;
        const char* valor;
        const char* livre;
    };
    const std::vector<Partes> partes{
        {"001", "9999", "0000012345", "0000001234567890123456718"},
        {"104", "1001", "0001500000", "1234567800000001240000000"},
        {"237", "0000", "0000000000", "3381260007827139500006330"},
        {"341", "5589", "0000027222", "1090063571277307144464000"},
        {"748", "2500", "9999999999", "9876543210987654321098765"},
        {"756", "1234", "0000000001", "1000100000000000000000000"},
    };
    for (const auto& p : partes) {
        const QString cb = montaCodBarra(p.banco, p.fator, p.valor, p.livre);
        SCOPED_TRACE(cb.toStdString());
        ASSERT_EQ(cb.size(), 44);
        EXPECT_TRUE(ValidaCodBarra(cb));
        const QString linha = montaLinha(cb);
        EXPECT_TRUE(ValidaLinhaDigitavel(linha));
        EXPECT_EQ(CodBarraParaLinhaDigitavel(cb), linha);
        EXPECT_EQ(LinhaDigitavelParaCodBarra(linha), cb);
    }
}

TEST(RotinasBoleto, OnlyWholeCodesAreCheckedNeverPadded) {
    // 00191100000000100000000000000000000000000000 is valid; cut after its last non-zero digit
    // it would still add up if the missing positions counted as 0. They do not: cut, it fails.
    EXPECT_TRUE(ValidaCodBarra("00191100000000100000000000000000000000000000"));
    EXPECT_FALSE(ValidaCodBarra("001911000000001"));
    EXPECT_FALSE(ValidaCodBarra("0019110000000010000000000000000000000000000"));
    // A typed line is checked only whole, though its last 15 positions carry no field digit.
    const QString linha = boletos()[0].linha;
    EXPECT_FALSE(ValidaLinhaDigitavel(linha.left(32)));
    EXPECT_FALSE(ValidaLinhaDigitavel(linha.left(46)));
}

TEST(RotinasBoleto, MalformedInputsGiveFalseNeverAnError) {
    const QString cb = boletos()[0].codBarra;
    const QString linha = boletos()[0].linha;
    QString letra = cb;
    letra[10] = u'X';
    QString linhaLetra = linha;
    linhaLetra[40] = u'A';  // outside the checked fields, still not a digit
    QString espaco = cb;
    espaco[43] = u' ';

    for (const QString& t :
         {QString(), QString("2"), QString("2379"), cb.left(43), cb + "0", letra, espaco,
          QString("2379 755"), QString(" ") + cb.left(43), QString::fromUtf8("２") + cb.mid(1)}) {
        bool valido = true;
        EXPECT_NO_THROW(valido = ValidaCodBarra(t)) << t.toStdString();
        EXPECT_FALSE(valido) << t.toStdString();
    }
    for (const QString& t :
         {QString(), QString("2379338128"), linha.left(31), linha.left(46), linha + "0", linhaLetra,
          QString("23793.38128 60007.827136 95000.063305 9 75520000370000"),
          QString("23793.38128.60007.827136.95000.063305")}) {
        bool valido = true;
        EXPECT_NO_THROW(valido = ValidaLinhaDigitavel(t)) << t.toStdString();
        EXPECT_FALSE(valido) << t.toStdString();
    }
}

TEST(RotinasBoleto, ConversionOfMalformedInputs) {
    // A shorter line gives the pieces it holds.
    EXPECT_EQ(LinhaDigitavelParaCodBarra(""), "");
    EXPECT_EQ(LinhaDigitavelParaCodBarra("2379338128"), "237933812");
    EXPECT_EQ(LinhaDigitavelParaCodBarra("23793381286000782713695000063305"),
              "2379" + QString("33812") + "6000782713" + "9500006330");
    // The reverse wants exactly 44 digits.
    const QString cb = boletos()[0].codBarra;
    for (const QString& t : {QString(), cb.left(43), cb + "1", QString(cb).replace(7, 1, "X")})
        EXPECT_EQ(CodBarraParaLinhaDigitavel(t), "") << t.toStdString();
}

// --- Tax and utility bar codes ------------------------------------------------------------

struct Arrecadacao {
    const char* origem;
    QString linha;  // four blocks of 11 digits and a check digit
    int modulo;
};

// The first two are real utility slips (value identifier 6, modulus 10); the others were built
// with value identifiers 8 and 9 (modulus 11) so that the remainders 2, 1, 0 and 10 occur.
const std::vector<Arrecadacao>& arrecadacoes() {
    static const std::vector<Arrecadacao> a{
        {"real, modulus 10", "836200000005667800481000180975657313001589636081", 10},
        {"real, modulus 10", "846700000017435900240209024050002435842210108119", 10},
        {"modulus 11, remainder 2", "818900000019234500012021607151234561789012345675", 11},
        {"modulus 11, remainder 1", "829000000000000400012022607159876546321012345670", 11},
        {"modulus 11, remainder 0", "829000000000000700012028607159876546321012345670", 11},
        {"modulus 11, remainder 10", "829100000001001100012025607159876546321012345670", 11},
    };
    return a;
}

QString codBarraDaLinha(const QString& linha) {
    QString cb;
    for (int i = 0; i < 4; ++i) cb += linha.mid(i * 12, 11);
    return cb;
}

TEST(RotinasArrecadacao, GeneralAndBlockDigits) {
    for (const auto& a : arrecadacoes()) {
        SCOPED_TRACE(std::string(a.origem) + " " + a.linha.toStdString());
        const QString cb = codBarraDaLinha(a.linha);
        ASSERT_EQ(cb.size(), 44);
        EXPECT_EQ(ModuloCodBarraArrecadacao(cb), a.modulo);
        EXPECT_TRUE(ValidaCodBarraArrecadacao(cb));
        EXPECT_EQ(CalculaDigitoVerificador(cb.left(3) + cb.mid(4), a.modulo),
                  cb[3].unicode() - u'0');
        for (int i = 0; i < 4; ++i) {
            const QString bloco = a.linha.mid(i * 12, 12);
            EXPECT_EQ(CalculaDigitoVerificador(bloco.left(11), a.modulo),
                      bloco[11].unicode() - u'0')
                << "block " << i + 1;
        }
        for (char d = '0'; d <= '9'; ++d) {
            if (d == cb[3]) continue;
            QString errado = cb;
            errado[3] = QChar(d);
            EXPECT_FALSE(ValidaCodBarraArrecadacao(errado)) << "digit " << d;
        }
    }
}

TEST(RotinasArrecadacao, ModulusAndMalformedInputs) {
    EXPECT_EQ(ModuloCodBarraArrecadacao("826"), 10);
    EXPECT_EQ(ModuloCodBarraArrecadacao("837"), 10);
    EXPECT_EQ(ModuloCodBarraArrecadacao("848"), 11);
    EXPECT_EQ(ModuloCodBarraArrecadacao("859"), 11);
    EXPECT_EQ(ModuloCodBarraArrecadacao("85X"), 11);
    EXPECT_EQ(ModuloCodBarraArrecadacao("8"), 11);
    EXPECT_EQ(ModuloCodBarraArrecadacao(""), 11);

    const QString cb = codBarraDaLinha(arrecadacoes()[0].linha);
    QString letra = cb;
    letra[20] = u'A';
    for (const QString& t : {QString(), cb.left(43), cb + "0", letra, boletos()[0].codBarra})
        EXPECT_FALSE(ValidaCodBarraArrecadacao(t)) << t.toStdString();
}

// --- CPF and CNPJ -------------------------------------------------------------------------

TEST(RotinasDocumento, Cpf) {
    const std::vector<std::pair<QString, bool>> casos{
        {"529.982.247-25", true},   {"52998224725", true},
        {"111.444.777-35", true},   {"390.533.447-05", true},
        {" 529.982.247-25 ", true}, {"529.982.247-24", false},  // second digit wrong
        {"529.982.247-15", false},                              // first digit wrong
        {"111.111.111-11", false},                              // one repeated digit
        {"000.000.000-00", false},  {"5299822472", false},
        {"529982247250", false},    {"5299822472A", false},
        {"529 982 247 25", false},  {"", false},
    };
    for (const auto& [cpf, valido] : casos) EXPECT_EQ(ValidaCPF(cpf), valido) << cpf.toStdString();
}

TEST(RotinasDocumento, CnpjNumericAndAlphanumeric) {
    const std::vector<std::pair<QString, bool>> casos{
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11.444.777/0001-61", true},
        {"12.ABC.345/01DE-35", true},  // alphanumeric CNPJ, check digits 3 and 5
        {"12ABC34501DE35", true},
        {"11.222.333/0001-80", false},
        {"12.ABC.345/01DE-36", false},
        {"12.ABC.345/01DE-53", false},
        {"12.ABD.345/01DE-35", false},  // a changed letter changes the digits
        {"12.abc.345/01de-35", true},   // typed in lower case: read as its capitals
        {"12.ABC.345/01DE-3A", false},  // the check digits are digits
        {"12.AB*.345/01DE-35", false},
        {"00.000.000/0000-00", false},  // one repeated digit
        {"1122233300018", false},
        {"112223330001810", false},
        {"529.982.247-25", false},  // a CPF
        {"", false},
    };
    for (const auto& [cnpj, valido] : casos)
        EXPECT_EQ(ValidaCNPJ(cnpj), valido) << cnpj.toStdString();
}

}  // namespace
