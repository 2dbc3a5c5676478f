// Each full layout's slip written to PDF: the text layer holds the typed line, and the page
// rasterised by pdftoppm and read by zbarimg gives back the 44 digits of the bar code.
#include "exemplos.h"
#include "manuais.h"
#include "qt_gtest.h"
#include "slips/BolBancos.h"
#include "slips/BolDesenho.h"
#include "slips/BolFuncoes.h"
#include "slips/BolSaida.h"
#include "slips/pix/Validadores.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

QString rodar(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(60000)) return QStringLiteral("<sem resposta>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The typed line back to the bar code: bank and currency (1-4), general digit (33),
// factor and value (34-47), then the free field from the three fields without their digits.
QString codigoDaLinha(QString linha) {
    linha.remove(u'.').remove(u' ');
    if (linha.size() != 47) return {};
    return linha.mid(0, 4) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) +
           linha.mid(10, 10) + linha.mid(21, 10);
}

}  // namespace

namespace {

// Each full layout is a test of its own, so the banks' slips are written and read side by side.
class BoletoPdfBanco : public ::testing::TestWithParam<QString> {};

// A gtest name of a bank: "399-CNR" as 399_CNR.
std::string nomeBanco(const ::testing::TestParamInfo<QString>& i) {
    return QString(i.param).replace(u'-', u'_').toStdString();
}

}  // namespace

TEST_P(BoletoPdfBanco, EveryFullLayoutReadsBackFromThePage) {
    QTemporaryDir dir;
    const QString banco = GetParam();
    TBolTitulo t;
    exemplos::preencher(t, banco);
    t.Instrucoes() = QStringList{"Não receber após 30 dias do vencimento"};
    QStringList instrucoes{"antiga"};
    const QString pdf = t.GerarPDF(QString(), "A", instrucoes);
    ASSERT_TRUE(QFile::exists(pdf)) << banco;
    EXPECT_EQ(instrucoes, QStringList{"Não receber após 30 dias do vencimento"});
    const auto cb = t.CodigoBarra();

    const QString texto = rodar("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(texto.contains(cb->LinhaDigitavel())) << banco << ": " << texto;
    EXPECT_EQ(codigoDaLinha(cb->LinhaDigitavel()), cb->Codigo) << banco;

    const QString png = QDir(dir.path()).filePath(banco);
    rodar("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, png});
    const QString lido = rodar("zbarimg", {"--raw", "-q", png + ".png"}).trimmed();
    EXPECT_EQ(lido, cb->Codigo) << banco;
    QFile::remove(pdf);
}

// The page the preview shows and the PDF holds carries the beneficiary's CNPJ with its mask.
TEST(BoletoPdf, BeneficiaryDocumentReadsBackWithItsMask) {
    TBolTitulo t;
    exemplos::preencher(t, "237");
    t.Cedente().ContaBancaria.BancoCorrespondente = "637";
    QStringList instrucoes;
    const QString pdf = t.GerarPDF(QString(), "A", instrucoes);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = rodar("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(texto.contains("CNPJ: 11.222.333/0001-81")) << texto;
    EXPECT_FALSE(texto.contains("11222333000181")) << texto;
    QFile::remove(pdf);
}

TEST(BoletoPdf, PixQrCodeReadsBackBesideTheBarCode) {
    TBolTitulo t;
    exemplos::preencher(t, "341");
    t.EmissaoQrCode().Gerar = 1;
    t.QRCodePix().QrCode = QStringLiteral(
        "00020101021226800014br.gov.bcb.pix2558qrpix.exemplo.com.br/cobv/"
        "9d36b84fc70b478fb95c12729b90ca255204000053039865802BR5925FRIGORIFICO "
        "BOA VISTA LTD6006CUIABA62070503***6304CAD5");
    ASSERT_EQ(korva::slips::pix::ProblemaBRCode(t.QRCodePix().QrCode), "");  // a payable code
    QStringList instrucoes;
    const QString pdf = t.GerarPDF("", "A", instrucoes);
    QTemporaryDir dir;
    const QString png = QDir(dir.path()).filePath("qr");
    rodar("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, png});
    const QStringList lidos =
        rodar("zbarimg", {"--raw", "-q", png + ".png"}).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lidos.contains(t.QRCodePix().QrCode)) << lidos;
    EXPECT_TRUE(lidos.contains(t.CodigoBarra()->Codigo)) << lidos;
    QFile::remove(pdf);
}

TEST(BoletoPdf, BarsAreTheStandardsPatternAtModuleWidth) {
    // The bars the library draws, as narrow/wide elements, are the pattern of the standard:
    // every bar 1 or 3 modules, and read in order they match MontarBarras' bar positions.
    const QString codigo = "34191131700000150001091234567800057123457000";
    int modulos = 0;
    const auto barras = barrasI25(codigo, &modulos);
    const QString padrao = TBolCobCodBar(codigo).MontarBarras();
    int x = 0;
    std::vector<std::pair<int, int>> esperado;
    for (int i = 0; i < padrao.size(); ++i) {
        const int w = padrao[i] == u'1' ? 3 : 1;
        if (i % 2 == 0) esperado.emplace_back(x, w);
        x += w;
    }
    EXPECT_EQ(barras, esperado);
    EXPECT_EQ(modulos, x);  // 4 + 22 pairs of 18 + 5 = 405 modules
    EXPECT_EQ(modulos, 405);
}

TEST(BoletoPdf, FileNameIsPrivateUniqueAndSafe) {
    TBolTitulo t;
    exemplos::preencher(t, "341");
    t.NossoNumero = "12345678";
    t.NumeroDocumento = "../../etc/x y";
    const QDateTime quando(QDate(2026, 12, 14), QTime(11, 24, 51));
    EXPECT_EQ(nomeArquivoPDF(t, quando), "Tit12345678etcxy14122026112451.pdf");
    EXPECT_EQ(nomeArquivoPDF(t, QDateTime(QDate(2026, 12, 14), QTime(0, 0))),
              "Tit12345678etcxy14122026.pdf");
    QTemporaryDir dir;
    const QString a = reservarArquivo(dir.path(), "Tit1.pdf");
    const QString b = reservarArquivo(dir.path(), "Tit1.pdf");
    EXPECT_NE(a, b);
    EXPECT_TRUE(b.endsWith("Tit1-1.pdf"));
    const QString pasta = pastaPDFBoletos();
    EXPECT_EQ(QFile::permissions(pasta) & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
}

TEST(BoletoPdf, ARefusedSlipWritesNoFileAndKeepsTheList) {
    TBolTitulo t;
    exemplos::preencher(t, "341");
    t.NossoNumero = "0000";
    QStringList instrucoes{"antiga"};
    const QStringList antes = QDir(pastaPDFBoletos()).entryList(QDir::Files);
    try {
        t.GerarPDF("V", "A", instrucoes);
        ADD_FAILURE() << "aceito";
    } catch (const ErroBoleto& e) {
        EXPECT_EQ(e.message(), "Nosso Número em branco ou Inválido (0000)!");
    }
    EXPECT_EQ(instrucoes, QStringList{"antiga"});
    EXPECT_EQ(QDir(pastaPDFBoletos()).entryList(QDir::Files), antes);
}

TEST(BoletoPdf, PicturesOfTheSlipAndItsCompensationForm) {
    TBolTitulo t;
    exemplos::preencher(t, "237");
    // Drawn at 300 dpi: an A4 page of 2480 by 3508 pixels, black and white.
    const QImage slip = t.ImagemBoleto();
    EXPECT_EQ(slip.size(), QSize(2480, 3508));
    EXPECT_EQ(slip.format(), QImage::Format_Mono);
    // With the default sections the compensation form starts at 19 + 367 = 386 pixels of 96
    // per inch; the crop begins 5 above it and holds its 378, all times 300/96.
    // The bars lie 316 to 365 pixels into the form: a row through them crosses bar after bar.
    auto barrasNaLinha = [](const QImage& img, int y) {
        int trocas = 0;
        for (int x = 1; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) != qGray(img.pixel(x - 1, y))) ++trocas;
        return trocas;
    };
    const double k = 300.0 / 96.0;
    const QImage ficha = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.size(), QSize(2272, 1197));
    // 227 elements, 114 of them bars: each bar's two edges are seen apart.
    EXPECT_EQ(barrasNaLinha(ficha, int((5 + 340) * k)), 2 * 114);
    EXPECT_LT(barrasNaLinha(ficha, int((5 + 372) * k)), 5);  // under the bars
    // With every section printed the form lands on a page of its own, at its top.
    t.ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    t.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const QImage ficha2 = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha2.size(), QSize(2272, 1197));
    EXPECT_EQ(barrasNaLinha(ficha2, int((5 + 340) * k)), 2 * 114);
}

TEST_P(BoletoPdfBanco, EveryFullLayoutsPicturesReadBackWithZbarimg) {
    QTemporaryDir dir;
    const QString banco = GetParam();
    TBolTitulo t;
    exemplos::preencher(t, banco);
    const QString codigo = t.CodigoBarra()->Codigo;
    const QString slip = QDir(dir.path()).filePath(banco + "-boleto.png");
    const QString ficha = QDir(dir.path()).filePath(banco + "-ficha.png");
    ASSERT_TRUE(t.ImagemBoleto().save(slip)) << banco;
    ASSERT_TRUE(t.ImagemFichaCompensacao().save(ficha)) << banco;
    EXPECT_EQ(rodar("zbarimg", {"--raw", "-q", slip}).trimmed(), codigo) << banco;
    EXPECT_EQ(rodar("zbarimg", {"--raw", "-q", ficha}).trimmed(), codigo) << banco;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoPdfBanco, ::testing::ValuesIn(exemplos::bancosCompletos()),
                         nomeBanco);

TEST(BoletoPdf, ModuloHsbcAddsThreeNumbers) {
    EXPECT_EQ(TBolTitulo::ModuloHsbc("1", "2", "3"), "6");
    EXPECT_EQ(TBolTitulo::ModuloHsbc("1,5", "1", "0"), "2,5");
    EXPECT_THROW(TBolTitulo::ModuloHsbc("x", "1", "0"), ErroBoleto);
}

namespace {

// One worked example of each bank's manual: the page holds the typed line the bank printed and
// its bar code scans to the printed 44 digits; the bank's own texts are on the page.
struct Caso {
    const manuais::Exemplo& exemplo;
    QStringList textos;
};

// The examples, each a test of its own.
const std::vector<Caso>& casosManuais() {
    static const std::vector<Caso> casos = {
        {manuais::exemplos004()[0],
         {"ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO BANCO DO NORDESTE",
          "APÓS O VENCIMENTO PAGUE SOMENTE NO BANCO DO NORDESTE", "0016/0001193-2", "0000053-1"}},
        {manuais::exemplos399()[0], {"0000239104761941", "001 / 001", "CNR", "NÃO"}},
        {manuais::exemplos399()[2], {"0054 6666666", "11111222225", "CSB", "PD"}},
        {manuais::exemplos422()[0],
         {"Banco Safra S.A", "00400/ 00027824-7", "26173001-1",
          "apenas nas agências do Banco Safra."}},
        {manuais::exemplos021()[0],
         {"Banestes S.A. Banco do Estado do", "Espírito Santo", "123 / 06.573.315",
          "CHAVE ASBACE: 00000 17800 00657 33154 02141",
          "PAGÁVEL PREFERENCIALMENTE NA REDE BANESTES"}},
    };
    return casos;
}

class BoletoPdfManual : public ::testing::TestWithParam<std::size_t> {};

}  // namespace

TEST_P(BoletoPdfManual, ManualExamplesReadBackWithTheBanksTexts) {
    const Caso& c = casosManuais().at(GetParam());
    QTemporaryDir dir;
    TBolTitulo t;
    c.exemplo.dados(t);
    QStringList instrucoes;
    const QString pdf = t.GerarPDF(QString(), "A", instrucoes);
    const QString texto = rodar("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.exemplo.linha))) << c.exemplo.nome;
    for (const QString& esperado : c.textos)
        EXPECT_TRUE(texto.contains(esperado)) << c.exemplo.nome << ": " << esperado << "\n"
                                              << texto;
    const QString png = QDir(dir.path()).filePath(QString::fromUtf8(c.exemplo.nome));
    rodar("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, png});
    EXPECT_EQ(rodar("zbarimg", {"--raw", "-q", png + ".png"}).trimmed(),
              QString::fromUtf8(c.exemplo.codigo))
        << c.exemplo.nome;
    QFile::remove(pdf);
}

INSTANTIATE_TEST_SUITE_P(Manuais, BoletoPdfManual,
                         ::testing::Range<std::size_t>(0, casosManuais().size()));
