// Collection batches: return-file recognition, remittance files of the 400-position layouts
// written and read back, and the batch report as exact text.
#include "LayoutTemporario.h"
#include "exemplos.h"
#include "qt_gtest.h"
#include "slips/BolBancos.h"
#include "slips/BolCobranca.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

QString mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroBoleto& e) {
        return e.message();
    }
    return "<nenhum erro>";
}

void gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A record of `tamanho` blanks with fields laid at their 1-based positions.
QString registro(int tamanho, std::initializer_list<std::pair<int, QString>> campos) {
    QString r(tamanho, u' ');
    for (const auto& [pos, v] : campos) r.replace(pos - 1, v.size(), v);
    return r;
}

}  // namespace

TEST(LerRetorno, RecognisesTheFileOrRefusesIt) {
    QTemporaryDir dir;
    const QString arq = QDir(dir.path()).filePath("ret.txt");
    struct Caso {
        QString primeira;
        const char* mensagem;  // empty: refused by the bank's layout
    } casos[] = {
        {registro(240, {{1, "341"}, {143, "1"}}),
         " não é um arquivo de retorno de cobrança com layout CNAB240"},
        {registro(400, {{1, "01REMESSA01COBRANCA"}}),
         " não é um arquivo de retorno de cobrança com layout CNAB400"},
        {QString(399, u'0'),
         " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        {registro(240, {{1, "745"}, {143, "2"}}), ""},
        {registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "999"}}), ""},
    };
    for (const Caso& c : casos) {
        gravar(arq,
               (c.primeira + "\r\n" + QString(400, u'1') + "\r\n" + QString(400, u'9') + "\r\n")
                   .toLatin1());
        TBolCobranca cob;
        cob.NomeArquivo = arq;
        cob.LayoutArquivo = TLayoutArquivo::laOutro;
        cob.Titulos().Add(TBolTitulo());
        const QString m = mensagem([&] { cob.LerRetorno(); });
        if (*c.mensagem) {
            EXPECT_EQ(m, arq + QString::fromUtf8(c.mensagem));
        }
        // A refused file leaves the batch as it was.
        EXPECT_EQ(cob.LayoutArquivo, TLayoutArquivo::laOutro);
        EXPECT_EQ(cob.Titulos().Count(), 1);
    }
    // The bank read from the file names the missing layout or operation.
    gravar(arq, (registro(240, {{1, "745"}, {143, "2"}}) + "\r\n1\r\n9\r\n").toLatin1());
    TBolCobranca cob;
    cob.NomeArquivo = arq;
    EXPECT_EQ(mensagem([&] { cob.LerRetorno(); }),
              "O processamento de arquivo retorno do banco 745 não está disponível");
    gravar(
        arq,
        (registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "999"}}) + "\r\n1\r\n9\r\n").toLatin1());
    EXPECT_EQ(mensagem([&] { cob.LerRetorno(); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    // Two lines, the second no trailer: refused naming it, the batch as it was.
    gravar(arq,
           (registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "341"}}) + "\r\n9\r\n").toLatin1());
    cob.Titulos().Add(TBolTitulo());
    EXPECT_EQ(mensagem([&] { cob.LerRetorno(); }),
              "Linha 2 do arquivo retorno: 1 posições em vez de 400");
    EXPECT_EQ(cob.Titulos().Count(), 1);
    cob.NomeArquivo = QDir(dir.path()).filePath("nao_existe.ret");
    EXPECT_EQ(mensagem([&] { cob.LerRetorno(); }),
              "O arquivo " + cob.NomeArquivo + " não foi localizado");
}

namespace {
class LayoutRecusa : public TBolBancoLayout {
  public:
    bool GerarRemessa(TBolCobranca&, QStringList& r) const override {
        r << "linha";
        return false;
    }
};
}  // namespace

TEST(GerarRemessa, MovementAndRefusals) {
    QTemporaryDir dir;
    TBolCobranca cob;
    cob.NomeArquivo = QDir(dir.path()).filePath("rem.txt");
    EXPECT_EQ(mensagem([&] { cob.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    TBolTitulo t;
    exemplos::preencher(t, "341");
    cob.Titulos().Add(t);
    cob.TipoMovimento = TTipoMovimento::tmRetornoTeste;
    EXPECT_TRUE(cob.GerarRemessa());
    EXPECT_EQ(cob.TipoMovimento, TTipoMovimento::tmRemessa);
    cob.TipoMovimento = TTipoMovimento::tmRemessaTeste;
    cob.GerarRemessa();
    EXPECT_EQ(cob.TipoMovimento, TTipoMovimento::tmRemessaTeste);

    // A layout that says "do not save" leaves the file there as it was.
    const LayoutTemporario recusa("996", [] { return std::make_unique<LayoutRecusa>(); });
    gravar(cob.NomeArquivo, "anterior");
    cob.Titulos()[0].Cedente().ContaBancaria.Banco.setCodigo("996");
    EXPECT_FALSE(cob.GerarRemessa());
    QFile f(cob.NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior");
}

TEST(GerarRemessa, Cnab400FilesOfItauAndBradesco) {
    struct Caso {
        const char* banco;
        // Positions of the detail: nosso número as the bank files carry it.
        int posNosso;
        const char* nosso;
    } casos[] = {
        {"341", 63, "12345678"},
        // Bradesco: number 00000012345 and its digit 8 (carteira 09: weights 2..7 sum 113,
        // remainder 3, 11 - 3 = 8).
        {"237", 71, "000000123458"},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        TBolCobranca cob;
        cob.NomeArquivo = QDir(dir.path()).filePath(QString("rem%1.txt").arg(c.banco));
        cob.DataArquivo = QDateTime(QDate(2025, 12, 16), QTime(8, 0));
        cob.NumeroArquivo = 7;
        TBolTitulo t;
        exemplos::preencher(t, c.banco);
        t.Cedente().CodigoCedente = "4321";
        t.Cedente().ContaBancaria.DigitoConta = "7";
        t.SeuNumero = "OC-2291";
        cob.Titulos().Add(t);
        t.NossoNumero = "2";
        t.ValorDocumento = Money::fromUnits(123456, 2);
        cob.Titulos().Add(t);
        ASSERT_TRUE(cob.GerarRemessa()) << c.banco;

        QFile f(cob.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> linhas = bytes.split('\n');
        ASSERT_EQ(linhas.size(), 5) << c.banco;  // header, two details, trailer, the last CR LF
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(linhas[i].size(), 401) << c.banco << " " << i;
            EXPECT_TRUE(linhas[i].endsWith('\r'));
        }
        const QString h = QString::fromLatin1(linhas[0]);
        EXPECT_EQ(h.mid(0, 19), "01REMESSA01COBRANCA");
        EXPECT_EQ(h.mid(76, 3), c.banco);
        EXPECT_EQ(h.mid(94, 6), "161225");
        EXPECT_EQ(h.mid(394, 6), "000001");
        const QString d1 = QString::fromLatin1(linhas[1]), d2 = QString::fromLatin1(linhas[2]);
        EXPECT_EQ(d1.mid(c.posNosso - 1, int(strlen(c.nosso))), c.nosso);
        EXPECT_EQ(d1.mid(108, 2), "01");           // register
        EXPECT_EQ(d1.mid(110, 10), "NF-4521/1 ");  // document number
        EXPECT_EQ(d1.mid(120, 6), "050126");       // due date
        EXPECT_EQ(d1.mid(126, 13), "0000000015000");
        EXPECT_EQ(d2.mid(126, 13), "0000000123456");
        EXPECT_EQ(d1.mid(220, 14), "00012345678909");
        EXPECT_EQ(d1.mid(37, 25).trimmed(), "OC-2291");
        EXPECT_EQ(d2.mid(394, 6), "000003");
        EXPECT_EQ(QString::fromLatin1(linhas[3]).mid(0, 1), "9");
        EXPECT_EQ(QString::fromLatin1(linhas[3]).mid(394, 6), "000004");
        EXPECT_EQ(d1.mid(234, 17), "PECUARIA SAO JOSE");
    }
}

TEST(LerRetorno, Cnab400ReturnsOfItauAndBradesco) {
    QTemporaryDir dir;
    for (const char* banco : {"341", "237"}) {
        const bool itau = QString(banco) == "341";
        const QString h = registro(400, {{1, "02RETORNO01COBRANCA"},
                                         {77, banco},
                                         {95, "171225"},
                                         {109, "00042"},
                                         {395, "000001"}});
        // Settled (06) on 17/12/2025, document NF-1, due 05/01/2026, value 150,00, expense 2,50,
        // paid 150,00, credited 18/12/2025.
        const QString d = registro(400, {{1, "1"},
                                         {38, "OC-2291"},
                                         {itau ? 63 : 71, itau ? "12345678" : "00000012345"},
                                         {109, "06"},
                                         {111, "171225"},
                                         {117, "NF-1"},
                                         {147, "050126"},
                                         {153, "0000000015000"},
                                         {176, QString(104, u'0')},
                                         {176, "0000000000250"},
                                         {254, "0000000015000"},
                                         {280, "0000000000000"},
                                         {296, "181225"},
                                         {395, "000002"}});
        // The trailer: 341 counts the file's details and totals their values at 213 to 234;
        // 237 counts and totals each occurrence (06 at 87 to 103).
        const QString t =
            itau
                ? registro(
                      400,
                      {{1, "9201341"}, {213, "00000001"}, {221, "00000000015000"}, {395, "000003"}})
                : registro(400, {{1, "9201237"},
                                 {58, QString(131, u'0')},
                                 {87, "00001000000015000"},
                                 {395, "000003"}});
        const QString arq = QDir(dir.path()).filePath(QString("ret%1.txt").arg(banco));
        gravar(arq, (h + "\r\n" + d + "\r\n" + t + "\r\n").toLatin1());
        TBolCobranca cob;
        cob.NomeArquivo = arq;
        ASSERT_TRUE(cob.LerRetorno()) << banco;
        EXPECT_EQ(cob.LayoutArquivo, TLayoutArquivo::laCNAB400);
        EXPECT_EQ(cob.TipoMovimento, TTipoMovimento::tmRetorno);
        EXPECT_EQ(cob.NumeroArquivo, 42);
        ASSERT_EQ(cob.Titulos().Count(), 1);
        const TBolTitulo& s = cob.Titulos()[0];
        EXPECT_EQ(s.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
        EXPECT_EQ(s.OcorrenciaOriginal, "06");
        EXPECT_EQ(s.NossoNumero, itau ? "12345678" : "00000012345");
        EXPECT_EQ(s.SeuNumero, "OC-2291");
        EXPECT_EQ(s.NumeroDocumento, "NF-1");
        EXPECT_EQ(s.DataOcorrencia, QDate(2025, 12, 17));
        EXPECT_EQ(s.DataVencimento, QDate(2026, 1, 5));
        EXPECT_EQ(s.DataCredito, QDate(2025, 12, 18));
        EXPECT_EQ(s.ValorDocumento, Money::fromUnits(15000, 2));
        EXPECT_EQ(s.ValorDespesaCobranca, Money::fromUnits(250, 2));
        EXPECT_EQ(s.Cedente().ContaBancaria.Banco.Codigo(), banco);
    }
}

TEST(Relatorio, ExactText) {
    TBolCobranca cob;
    EXPECT_EQ(cob.Relatorio(),
              (QStringList{QString(80, u'='), "", "Nome do arquivo  : ", "Número do arquivo: 0",
                           "Data do arquivo  : ", "Layout do arquivo: CNAB400",
                           "Tipo de movimento: Retorno", "", QString(80, u'=')}));

    cob.NomeArquivo = "/tmp/ret.txt";
    cob.NumeroArquivo = 42;
    cob.DataArquivo = QDateTime(QDate(2025, 12, 17), QTime(10, 30, 5));
    TBolTitulo t;
    exemplos::preencher(t, "341");
    t.TipoOcorrencia = TTipoOcorrencia::toRetornoLiquidado;
    t.SeuNumero = "OC-2291";
    t.Cedente().CodigoCedente = "4321";
    t.Cedente().DigitoCodigoCedente = "0";
    t.Cedente().Endereco.Rua = "Rua A";
    t.Cedente().Endereco.Numero = "10";
    t.Cedente().Endereco.Cidade = "Cuiabá";
    t.Cedente().Endereco.Estado = QStringLiteral("MT");
    t.Cedente().Endereco.CEP = QStringLiteral("78000000");
    t.Cedente().ContaBancaria.DigitoConta = "7";
    t.DataDesconto = QDate(2025, 12, 30);  // with no discount value: no discount lines
    t.DataCredito = QDate(2025, 12, 18);
    t.ValorDespesaCobranca = Money::fromUnits(250, 2);
    t.ValorMoraJuros = Money::fromUnits(1234567, 2);
    t.Instrucoes() = QStringList{"Linha 1", "Linha 2"};
    cob.Titulos().Add(t);
    // The print switch of the account is not carried by a copy: set on the stored slip.
    cob.Titulos()[0].Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    // Credit: 150,00 - 2,50 + 12.345,67 = 12.493,17. Nosso número 12345678, DAC 0.
    const QStringList esperado = {
        QString(80, u'='),
        "",
        "Nome do arquivo  : /tmp/ret.txt",
        "Número do arquivo: 42",
        "Data do arquivo  : 17/12/2025 10:30:05",
        "Layout do arquivo: CNAB400",
        "Tipo de movimento: Retorno",
        "",
        QString(80, u'='),
        "",
        "Tipo ocorrência  : O título foi liquidado",
        "Seu número       : OC-2291",
        "Nosso número     : 12345678-0",
        "Carteira         : 109",
        "Número documento : NF-4521/1",
        "Data documento   : 16/12/2025",
        "Data vencimento  : 05/01/2026",
        "Data crédito     : 18/12/2025",
        "Valor documento  : 150,00",
        "Despesa cobrança : 2,50",
        "Valor mora/juros : 12.345,67",
        "Valor do crédito : 12.493,17",
        "CEDENTE",
        " Nome / CNPJ     : Frigorífico Boa Vista Ltda / 11.222.333/0001-81",
        " Endereço        : Rua A 10  -  - Cuiabá - MT - 78000-000",
        " Banco/Ag./Conta : 341-7 - Itaú Unibanco S.A. / 0057 / 12345-7",
        " Código cedente  : 4321-0",
        "SACADO",
        " Nome / CPF      : Pecuária São José / 123.456.789-09",
        " Endereço        : Rodovia MT-010 km 12  - Zona Rural - Cuiabá - MT - 78000-000",
        "<INSTRUÇÕES>     :",
        "Linha 1\r\nLinha 2\r\n",
        "",
        QString(80, u'-'),
    };
    EXPECT_EQ(cob.Relatorio(), esperado);
    EXPECT_EQ(textoOcorrencia(TTipoOcorrencia::toRemessaAlterarNumeroControle),
              "Outra ocorrência não identificada");
    EXPECT_EQ(textoOcorrencia(TTipoOcorrencia::toRetornoOutrasOcorrencias),
              "Outra ocorrência de retorno");
}

TEST(GerarRemessa, Cnab240FilesOfBancoDoBrasilAndCaixa) {
    struct Caso {
        const char* banco;
        const char* contaNosso;  // positions 24 to 57 of segment P
        const char* versoes;     // positions 164 to 166 of the file header, 14 to 16 of the batch's
        const char* beneficiarioLote;  // positions 34 to 73 of the batch header
    } casos[] = {
        // Conta 000000100200, digit 1, a blank, nosso número 1234567 0000000001 and 3 blanks;
        // the batch header holds what the file header does.
        {"001", "0000001002001 12345670000000001   ", "084043",
         "001234567001418000  03421 0000001002001 "},
        // Beneficiary 123456, 11 zeros, registered (1) and beneficiary-issued (4), 15 digits;
        // the batch header names the beneficiary at 34 to 39, zeros to 53, then agência 01679,
        // its digit, the beneficiary again and zeros.
        {"104", "1234560000000000014000000000000001", "101060",
         "1234560000000000000001679012345600000000"},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        TBolCobranca cob;
        cob.NomeArquivo = QDir(dir.path()).filePath(QString("rem%1.txt").arg(c.banco));
        cob.DataArquivo = QDateTime(QDate(2025, 12, 16), QTime(8, 30, 0));
        cob.NumeroArquivo = 3;
        TBolTitulo t;
        exemplos::preencher(t, c.banco);
        t.Cedente().ContaBancaria.DigitoConta = "1";
        t.SeuNumero = "OC-2291";
        cob.Titulos().Add(t);
        ASSERT_TRUE(cob.GerarRemessa()) << c.banco;
        const QStringList l = lerLinhasArquivo(cob.NomeArquivo);
        ASSERT_EQ(l.size(), 6)
            << c.banco;  // file header, batch header, P, Q, batch and file trailers
        for (const QString& r : l) EXPECT_EQ(r.size(), 240) << c.banco;
        EXPECT_EQ(l[0].mid(0, 3), c.banco);
        EXPECT_EQ(l[0].mid(142, 1), "1");  // a remittance
        EXPECT_EQ(l[0].mid(143, 8), "16122025");
        EXPECT_EQ(l[0].mid(18, 14), "11222333000181");
        EXPECT_EQ(l[1].mid(7, 2), "1R");
        EXPECT_EQ(l[0].mid(163, 3) + l[1].mid(13, 3), c.versoes) << c.banco;
        EXPECT_EQ(l[1].mid(33, 40), c.beneficiarioLote) << c.banco;
        EXPECT_EQ(l[2].mid(13, 1), "P");
        EXPECT_EQ(l[2].mid(23, 34), QString::fromLatin1(c.contaNosso).left(34)) << c.banco;
        EXPECT_EQ(l[2].mid(77, 8), "05012026");
        EXPECT_EQ(l[2].mid(85, 15), "000000000015000");
        EXPECT_EQ(l[3].mid(13, 1), "Q");
        EXPECT_EQ(l[3].mid(18, 15), "000012345678909");
        EXPECT_EQ(l[3].mid(33, 17), "PECUARIA SAO JOSE");
        EXPECT_EQ(l[4].mid(7, 1), "5");
        EXPECT_EQ(l[4].mid(17, 6), "000004");
        // The batch totals are numbers: one slip of 150,00, zeros for the other kinds (Caixa
        // has three kinds, to 92, then blanks to 123, and no account count in the file trailer).
        const bool caixa = QString(c.banco) == "104";
        EXPECT_EQ(l[4].mid(23, 6), "000001");
        EXPECT_EQ(l[4].mid(29, 17), "00000000000015000");
        EXPECT_EQ(l[4].mid(46, caixa ? 46 : 69), QString(caixa ? 46 : 69, u'0')) << c.banco;
        if (caixa) {
            EXPECT_EQ(l[4].mid(92, 148), QString(148, u' '));
        }
        EXPECT_EQ(l[5].mid(3, 5), "99999");
        EXPECT_EQ(l[5].mid(23, 6), "000006");
        EXPECT_EQ(l[5].mid(29, 6), caixa ? "      " : "000000") << c.banco;
    }
}

TEST(LerRetorno, Cnab240ReturnsOfBancoDoBrasilAndCaixa) {
    QTemporaryDir dir;
    struct Caso {
        const char* banco;
        const char* campoNosso;  // positions 38 to 57 of segment T
        const char* nosso;
    } casos[] = {{"001", "12345670000000001   ", "12345670000000001"},
                 {"104", "0014000000000000001 ", "000000000000001"}};
    for (const Caso& c : casos) {
        const QString h = registro(
            240,
            {{1, c.banco}, {4, "0000"}, {8, "0"}, {143, "2"}, {144, "17122025"}, {158, "000005"}});
        const QString lh = registro(240, {{1, c.banco}, {4, "0001"}, {8, "1"}, {9, "T"}});
        // Settled (06), document NF-1, due 05/01/2026, 150,00, expense 2,50; paid 150,00 on
        // 17/12/2025, credited 18/12/2025.
        const QString st = registro(240, {{1, c.banco},
                                          {4, "0001"},
                                          {8, "3"},
                                          {9, "00001"},
                                          {14, "T"},
                                          {16, "06"},
                                          {38, c.campoNosso},
                                          {58, "1"},  // simple collection
                                          {59, "NF-1"},
                                          {74, "05012026"},
                                          {82, "000000000015000"},
                                          {106, "OC-2291"},
                                          {199, "000000000000250"}});
        // Caixa's document number ends at 69: what its layout keeps at 70 to 73 is not read.
        QString t = st;
        if (QString(c.banco) == "104") t.replace(69, 4, "CAIX");
        const QString su = registro(240, {{1, c.banco},
                                          {4, "0001"},
                                          {8, "3"},
                                          {9, "00002"},
                                          {14, "U"},
                                          {16, "06"},
                                          {18, QString(120, u'0')},
                                          {78, "000000000015000"},
                                          {138, "17122025"},
                                          {146, "18122025"}});
        const QString tl = registro(240, {{1, c.banco},
                                          {4, "0001"},
                                          {8, "5"},
                                          {18, "000004000001"},
                                          {30, "00000000000015000"},
                                          {47, QString(69, u'0')}});
        const QString ta =
            registro(240, {{1, c.banco}, {4, "9999"}, {8, "9"}, {18, "000001"}, {24, "000006"}});
        const QString arq = QDir(dir.path()).filePath(QString("ret%1.txt").arg(c.banco));
        gravar(arq, QStringList{h, lh, t, su, tl, ta}.join("\r\n").toLatin1());
        TBolCobranca cob;
        cob.NomeArquivo = arq;
        ASSERT_TRUE(cob.LerRetorno()) << c.banco;
        EXPECT_EQ(cob.LayoutArquivo, TLayoutArquivo::laCNAB240);
        EXPECT_EQ(cob.NumeroArquivo, 5);
        ASSERT_EQ(cob.Titulos().Count(), 1);
        const TBolTitulo& s = cob.Titulos()[0];
        EXPECT_EQ(s.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
        EXPECT_EQ(s.NossoNumero, c.nosso);
        EXPECT_EQ(s.NumeroDocumento, "NF-1");
        EXPECT_EQ(s.SeuNumero, "OC-2291");
        EXPECT_EQ(s.DataVencimento, QDate(2026, 1, 5));
        EXPECT_EQ(s.ValorDocumento, Money::fromUnits(15000, 2));
        EXPECT_EQ(s.ValorDespesaCobranca, Money::fromUnits(250, 2));
        EXPECT_EQ(s.ValorCobrado, Money::fromUnits(15000, 2));
        EXPECT_EQ(s.DataOcorrencia, QDate(2025, 12, 17));
        EXPECT_EQ(s.DataCredito, QDate(2025, 12, 18));
    }
}

TEST(GerarRemessa, OneBankPerRemittanceAndRefusalsNameThePosition) {
    QTemporaryDir dir;
    struct Caso {
        const char* primeiro;
        const char* segundo;
        std::function<void(TBolTitulo&)> estragar;  // applied to the second slip
        const char* mensagem;
    } casos[] = {
        {"341", "237", {}, "Título 2 da remessa: é do banco 237, e a remessa é do banco 341"},
        {"001", "104", {}, "Título 2 da remessa: é do banco 104, e a remessa é do banco 001"},
        {"341", "341", [](TBolTitulo& t) { t.NossoNumero = "12A45678"; },
         "Título 2 da remessa: Nosso Número inválido para o banco 341"},
        {"237", "237", [](TBolTitulo& t) { t.Sacado().NumeroCPFCGC = "123456789012345"; },
         "Título 2 da remessa: CPF/CNPJ do pagador longo demais"},
        {"104", "104", [](TBolTitulo& t) { t.Cedente().ContaBancaria.CodigoAgencia = "123456"; },
         "Título 2 da remessa: Agência longo demais para o banco do arquivo (123456)"},
    };
    for (const Caso& c : casos) {
        TBolCobranca cob;
        cob.NomeArquivo =
            QDir(dir.path()).filePath(QString("rem%1%2.txt").arg(c.primeiro, c.segundo));
        TBolTitulo a, b;
        exemplos::preencher(a, c.primeiro);
        exemplos::preencher(b, c.segundo);
        if (c.estragar) c.estragar(b);
        cob.Titulos().Add(a);
        cob.Titulos().Add(b);
        EXPECT_TRUE(mensagem([&] { cob.GerarRemessa(); }).startsWith(QString::fromUtf8(c.mensagem)))
            << mensagem([&] { cob.GerarRemessa(); });
        EXPECT_FALSE(QFile::exists(cob.NomeArquivo)) << c.mensagem;
    }
}
