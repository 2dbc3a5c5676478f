// Return files read exactly or refused whole: each hostile file of the table is refused naming
// its line, and the batch keeps the slips and file data it had before the read.
#include "qt_gtest.h"
#include "slips/BolBancos.h"
#include "slips/BolCobranca.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

using Linhas = QList<QByteArray>;

// A record of `tamanho` blanks with fields laid at their 1-based positions, in Windows-1252.
QByteArray registro(int tamanho, std::initializer_list<std::pair<int, const char*>> campos) {
    QByteArray r(tamanho, ' ');
    for (const auto& [pos, v] : campos) r.replace(pos - 1, qsizetype(qstrlen(v)), v);
    return r;
}

// A bank-341 return: header, two settled details, trailer, sequence numbers 1 to 4.
Linhas retorno400() {
    auto detalhe = [](const char* nosso, const char* seq) {
        return registro(400, {{1, "1"},
                              {38, "OC-2291"},
                              {63, nosso},
                              {109, "06"},
                              {111, "171225"},
                              {117, "NF-1"},
                              {147, "050126"},
                              {153, "0000000015000"},
                              {176, "0000000000000000000000000000000000000000000000000000"},
                              {228, "0000000000000000000000000000000000000000000000000000"},
                              {280, "0000000000000"},
                              {296, "000000"},  // zero-filled: no credit date
                              {395, seq}});
    };
    return {
        registro(400, {{1, "02RETORNO01COBRANCA"},
                       {77, "341"},
                       {95, "171225"},
                       {109, "00042"},
                       {395, "000001"}}),
        detalhe("12345678", "000002"), detalhe("12345679", "000003"),
        registro(400,
                 {{1, "9201341"}, {213, "00000002"}, {221, "00000000030000"}, {395, "000004"}})};
}

// A bank-001 return: file header, batch header, T and U of one slip, batch and file trailers.
Linhas retorno240() {
    return {
        registro(
            240,
            {{1, "001"}, {4, "0000"}, {8, "0"}, {143, "2"}, {144, "17122025"}, {158, "000005"}}),
        registro(240, {{1, "001"}, {4, "0001"}, {8, "1"}, {9, "T"}}),
        registro(240, {{1, "001"},
                       {4, "0001"},
                       {8, "3"},
                       {9, "00001"},
                       {14, "T"},
                       {16, "06"},
                       {38, "12345670000000001"},
                       {58, "1"},  // simple collection
                       {59, "NF-1"},
                       {74, "05012026"},
                       {82, "000000000015000"},
                       {106, "OC-2291"},
                       {199, "000000000000000"}}),
        registro(240, {{1, "001"},
                       {4, "0001"},
                       {8, "3"},
                       {9, "00002"},
                       {14, "U"},
                       {16, "06"},
                       {18, "000000000000000000000000000000000000000000000000000000000000"},
                       {78, "000000000015000000000000000000000000000000000000000000000000"},
                       {138, "17122025"},
                       {146, "00000000"}}),
        registro(240, {{1, "001"},
                       {4, "0001"},
                       {8, "5"},
                       {18, "000004000001"},
                       {30, "00000000000015000"},
                       {47, QByteArray(69, '0').constData()}}),
        registro(240, {{1, "001"}, {4, "9999"}, {8, "9"}, {18, "000001"}, {24, "000006"}})};
}

void gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray juntar(const Linhas& l) {
    QByteArray r;
    for (const QByteArray& x : l) r += x + "\r\n";
    return r;
}

// A batch holding what an earlier read left: one slip, its file number and layout.
void preencherAntes(TBolCobranca& cob) {
    TBolTitulo t;
    t.NossoNumero = "ANTES";
    cob.Titulos().Add(t);
    cob.NumeroArquivo = 7;
    cob.DataArquivo = QDateTime(QDate(2025, 11, 30), QTime(0, 0));
    cob.LayoutArquivo = TLayoutArquivo::laOutro;
    cob.TipoMovimento = TTipoMovimento::tmRemessa;
}

}  // namespace

TEST(LerRetorno, ValidFilesOfBothFormatsRead) {
    QTemporaryDir dir;
    const QString arq = QDir(dir.path()).filePath("ret.txt");
    gravar(arq, juntar(retorno400()));
    TBolCobranca cob;
    preencherAntes(cob);
    cob.NomeArquivo = arq;
    ASSERT_TRUE(cob.LerRetorno());
    ASSERT_EQ(cob.Titulos().Count(), 2);
    EXPECT_EQ(cob.NumeroArquivo, 42);
    EXPECT_EQ(cob.LayoutArquivo, TLayoutArquivo::laCNAB400);
    EXPECT_EQ(cob.Titulos()[1].NossoNumero, "12345679");
    EXPECT_EQ(cob.Titulos()[0].ValorDocumento, Money::fromUnits(15000, 2));
    EXPECT_FALSE(cob.Titulos()[0].DataCredito.isValid());  // zeros: no date

    // Two-digit years are of this century: 29/02/00 is a day of 2000.
    Linhas bissexto = retorno400();
    bissexto[2].replace(146, 6, "290200");
    gravar(arq, juntar(bissexto));
    ASSERT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.Titulos()[1].DataVencimento, QDate(2000, 2, 29));

    // Accented letters of Windows-1252 take one byte each and read as written.
    Linhas acentos = retorno400();
    acentos[1].replace(37, 8,
                       "A\xC7\xC3O-\xC9"
                       "01");
    gravar(arq, juntar(acentos));
    ASSERT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.Titulos()[0].SeuNumero, QStringLiteral("AÇÃO-É01"));

    gravar(arq, juntar(retorno240()));
    ASSERT_TRUE(cob.LerRetorno());
    ASSERT_EQ(cob.Titulos().Count(), 1);
    EXPECT_EQ(cob.LayoutArquivo, TLayoutArquivo::laCNAB240);
    EXPECT_EQ(cob.Titulos()[0].DataVencimento, QDate(2026, 1, 5));
    EXPECT_FALSE(cob.Titulos()[0].DataCredito.isValid());
}

TEST(LerRetorno, LineEndsOfEveryKindAndSlipsSharingTheBankUntilOneChanges) {
    QTemporaryDir dir;
    const QString arq = QDir(dir.path()).filePath("ret.txt");
    const QByteArray crlf = juntar(retorno400());
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    for (const QByteArray& bytes : {crlf, lf, crlf.chopped(2), lf.chopped(1)}) {
        gravar(arq, bytes);
        TBolCobranca cob;
        cob.NomeArquivo = arq;
        ASSERT_TRUE(cob.LerRetorno());
        ASSERT_EQ(cob.Titulos().Count(), 2);
        EXPECT_EQ(cob.Titulos()[0].SeuNumero, "OC-2291");
        EXPECT_EQ(cob.Titulos()[1].NumeroDocumento, "NF-1");
        cob.Titulos()[0].Cedente().Nome = "Frigorífico";
        const TBolTitulo& outro = cob.Titulos()[1];
        EXPECT_EQ(outro.Cedente().Nome, "");
        EXPECT_EQ(outro.Cedente().ContaBancaria.Banco.Codigo(), "341");
        EXPECT_EQ(cob.Titulos()[0].Cedente().ContaBancaria.Banco.Codigo(), "341");
    }
}

TEST(LerRetorno, HostileFilesAreRefusedNamingTheLineAndTheBatchStays) {
    struct Caso {
        const char* nome;
        bool cnab240;
        std::function<void(Linhas&)> estragar;
        const char* mensagem;  // how the refusal begins; {arquivo} is the file's path
    } casos[] = {
        // An "É" written in UTF-8 takes two bytes: the line is one position too long, or, with
        // a character less beside it, of the right length with its fields shifted.
        {"utf-8 no detalhe", false, [](Linhas& l) { l[1].replace(37, 1, "\xC3\x89"); },
         "Linha 2 do arquivo retorno {arquivo}: o arquivo está em UTF-8, não em Windows-1252"},
        {"utf-8 no tamanho certo", false, [](Linhas& l) { l[2].replace(37, 2, "\xC3\x89"); },
         "Linha 3 do arquivo retorno {arquivo}: o arquivo está em UTF-8, não em Windows-1252"},
        {"utf-8 no header", false, [](Linhas& l) { l[0].replace(46, 1, "\xC3\x8D"); },
         "Linha 1 do arquivo retorno {arquivo}: o arquivo está em UTF-8, não em Windows-1252"},
        {"detalhe curto", false, [](Linhas& l) { l[2].chop(1); },
         "Linha 3 do arquivo retorno: 399 posições em vez de 400"},
        {"sem trailer", false, [](Linhas& l) { l.removeLast(); },
         "Linha 3 do arquivo retorno: falta o registro trailer (tipo 9) no fim do arquivo"},
        {"detalhe perdido", false, [](Linhas& l) { l.removeAt(1); },
         "Linha 2 do arquivo retorno: número sequencial 000003 em vez de 2: falta ou sobra "
         "registro"},
        {"31/02", false, [](Linhas& l) { l[1].replace(146, 6, "310226"); },
         "Linha 2 do arquivo retorno: data inválida na posição 147 (310226)"},
        {"99/99/99", false, [](Linhas& l) { l[2].replace(110, 6, "999999"); },
         "Linha 3 do arquivo retorno: data inválida na posição 111 (999999)"},
        {"letras na data", false, [](Linhas& l) { l[1].replace(146, 6, "AB0126"); },
         "Linha 2 do arquivo retorno: data inválida na posição 147 (AB0126)"},
        {"sinal menos", false, [](Linhas& l) { l[1].replace(152, 13, "-000000015000"); },
         "Linha 2 do arquivo retorno: Valor inválido na posição 153 (-000000015000): só "
         "dígitos, sem sinal"},
        {"sinal mais", false, [](Linhas& l) { l[2].replace(152, 13, "+000000015000"); },
         "Linha 3 do arquivo retorno: Valor inválido na posição 153 (+000000015000): só "
         "dígitos, sem sinal"},
        {"marca utf-8", false, [](Linhas& l) { l[0].prepend("\xEF\xBB\xBF"); },
         "Linha 1 do arquivo retorno "},
        {"sinal no código de ocorrência", false, [](Linhas& l) { l[1].replace(108, 2, "-6"); },
         "Linha 2 do arquivo retorno: Código de ocorrência inválido na posição 109 (-6): só "
         "dígitos, sem sinal"},
        // A second file of another bank pasted after the first details.
        {"sinal no nosso número do Itaú", false, [](Linhas& l) { l[1].replace(62, 8, "-2345678"); },
         "Linha 2 do arquivo retorno: Nosso Número inválido na posição 63 (-2345678): só dígitos, "
         "sem sinal"},
        {"header de outro banco no meio", false,
         [](Linhas& l) {
             l.insert(2, registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "237"}, {395, "000003"}}));
         },
         "Linha 3 do arquivo retorno: registro do tipo \"0\" entre os detalhes"},
        {"segmento T curto", true, [](Linhas& l) { l[2].chop(1); },
         "Linha 3 do arquivo retorno: 239 posições em vez de 240"},
        {"segmento U longo", true, [](Linhas& l) { l[3].append(' '); },
         "Linha 4 do arquivo retorno: 241 posições em vez de 240"},
        {"utf-8 no segmento T", true, [](Linhas& l) { l[2].replace(105, 1, "\xC3\x89"); },
         "Linha 3 do arquivo retorno {arquivo}: o arquivo está em UTF-8, não em Windows-1252"},
        {"sem trailer do arquivo", true, [](Linhas& l) { l.removeLast(); },
         "Linha 5 do arquivo retorno: falta o trailer do arquivo (tipo 9) no fim"},
        {"sem segmento U", true, [](Linhas& l) { l.removeAt(3); },
         "Linha 3 do arquivo retorno: segmento T sem o segmento U que o segue"},
        {"trailer do lote errado", true, [](Linhas& l) { l[4].replace(17, 6, "000003"); },
         "Linha 5 do arquivo retorno: o trailer do lote conta 000003 registros, o lote tem 4"},
        {"trailer do arquivo errado", true, [](Linhas& l) { l[5].replace(23, 6, "000007"); },
         "Linha 6 do arquivo retorno: o trailer do arquivo conta 000007 registros, o arquivo "
         "tem 6"},
        {"outro banco", true, [](Linhas& l) { l[2].replace(0, 3, "104"); },
         "Linha 3 do arquivo retorno: registro do banco 104 num arquivo do banco 001"},
        {"vencimento 31/02", true, [](Linhas& l) { l[2].replace(73, 8, "31022026"); },
         "Linha 3 do arquivo retorno: data inválida na posição 74 (31022026)"},
        {"letras na data do crédito", true, [](Linhas& l) { l[3].replace(145, 8, "18DEZ025"); },
         "Linha 4 do arquivo retorno: data inválida na posição 146 (18DEZ025)"},
        {"sinal no código de movimento", true, [](Linhas& l) { l[2].replace(15, 2, "+6"); },
         "Linha 3 do arquivo retorno: Código de ocorrência inválido na posição 16 (+6): só "
         "dígitos, sem sinal"},
        {"sinal no lote", true, [](Linhas& l) { l[3].replace(3, 4, "-001"); },
         "Linha 4 do arquivo retorno: Lote inválido na posição 4 (-001): só dígitos, sem sinal"},
        {"primeiro registro sem header", true, [](Linhas& l) { l[0].replace(7, 1, "1"); },
         "Linha 1 do arquivo retorno: o primeiro registro não é o header do arquivo"},
        {"lote fora de ordem", true, [](Linhas& l) { l[1].replace(3, 4, "0002"); },
         "Linha 2 do arquivo retorno: lote 0002 onde o arquivo espera o lote 1"},
        {"detalhe de outro lote", true, [](Linhas& l) { l[3].replace(3, 4, "0002"); },
         "Linha 4 do arquivo retorno: registro do lote 0002 dentro do lote 1"},
        {"registro fora de ordem no lote", true, [](Linhas& l) { l[3].replace(8, 5, "00003"); },
         "Linha 4 do arquivo retorno: registro 00003 do lote em vez de 2: falta ou sobra "
         "registro"},
        {"sem segmento T", true, [](Linhas& l) { l.removeAt(2); },
         "Linha 3 do arquivo retorno: registro 00002 do lote em vez de 1"},
        {"sem trailer do lote", true, [](Linhas& l) { l.removeAt(4); },
         "Linha 5 do arquivo retorno: lote sem trailer antes do trailer do arquivo"},
        {"sinal no nosso número da Caixa", true,
         [](Linhas& l) {
             for (QByteArray& r : l) r.replace(0, 3, "104");
             l[2].replace(41, 15, "00000000000-001");
         },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 42 (00000000000-001): só "
         "dígitos, sem sinal"},
        {"trailer do arquivo sem o lote 9999", true, [](Linhas& l) { l[5].replace(3, 4, "0001"); },
         "Linha 6 do arquivo retorno: o trailer do arquivo traz o lote 0001 em vez de 9999"},
        {"sinal no valor pago", true, [](Linhas& l) { l[3].replace(77, 15, "-00000000015000"); },
         "Linha 4 do arquivo retorno: Valor inválido na posição 78 (-00000000015000): só "
         "dígitos, sem sinal"},
    };
    QTemporaryDir dir;
    const QString arq = QDir(dir.path()).filePath("ret.txt");
    for (const Caso& c : casos) {
        Linhas l = c.cnab240 ? retorno240() : retorno400();
        c.estragar(l);
        gravar(arq, juntar(l));
        TBolCobranca cob;
        preencherAntes(cob);
        cob.NomeArquivo = arq;
        try {
            cob.LerRetorno();
            ADD_FAILURE() << c.nome << ": aceito";
        } catch (const ErroBoleto& e) {
            EXPECT_TRUE(e.message().startsWith(
                QString::fromUtf8(c.mensagem).replace(QStringLiteral("{arquivo}"), arq)))
                << c.nome << ": " << e.message();
        }
        ASSERT_EQ(cob.Titulos().Count(), 1) << c.nome;
        EXPECT_EQ(cob.Titulos()[0].NossoNumero, "ANTES") << c.nome;
        EXPECT_EQ(cob.NumeroArquivo, 7) << c.nome;
        EXPECT_EQ(cob.DataArquivo.date(), QDate(2025, 11, 30)) << c.nome;
        EXPECT_EQ(cob.LayoutArquivo, TLayoutArquivo::laOutro) << c.nome;
        EXPECT_EQ(cob.TipoMovimento, TTipoMovimento::tmRemessa) << c.nome;
    }
}
