// PIX on a bank slip, end to end: the slip asks a working loopback provider for its charge,
// prints it as PDF, and the QR code read back from the page is the BR Code with a right CRC.
// Then the kept charge is reused, paid and consulted, and the Location operations rebuild or
// refresh the QR text.
#include "slips/pix/PSPItau.h"
#include "slips/pix/PixBoleto.h"
#include "tests/slips/exemplos.h"
#include "tests/slips/pix/ProvedorPix.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace korva::slips;
using namespace korva::slips::pix;
using namespace korva::test;

namespace {

const char* kId = "cliente-boleto";
const char* kSegredo = "Segredo#Boleto!4471";
const char* kTokenProvedor = "tok-Boleto-Zz9988776655";

// Runs a program to its end, waiting at most 60 seconds, and returns its standard output only. The
// exit code goes to codigo when the caller passes one; error output is dropped, so a failing tool
// shows up as empty or short text.
QString rodar(const QString& programa, const QStringList& args, int* codigo = nullptr) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    if (codigo) *codigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test gets a provider of its own, with its request count at zero, and a slip of bank 341
// ready to ask for a charge. The bank's addresses are shared by the whole process, so SetUp points
// them at the loopback provider and TearDown puts the earlier ones back.
struct BoletoPix : ::testing::Test {
    ProvedorPix provedor{kId, kSegredo, kTokenProvedor};
    // A copy, taken when the fixture is built and so before SetUp overwrites the shared addresses.
    // TearDown relies on that order.
    EnderecosPSPItau antes = EnderecosPSPItau::Atual();
    TBolTitulo t;

    void SetUp() override {
        const QString host = QString::fromStdString(provedor.host());
        // All three addresses lead to the same loopback host; the last field is the CA file of the
        // test peer, which the client needs to accept its certificate.
        EnderecosPSPItau::Atual() = {host, host, host, QString::fromStdString(TestPeer::caFile())};
        exemplos::preencher(t, QStringLiteral("341"));
        TEmissaoQrCode& e = t.EmissaoQrCode();
        e.Gerar = 1;
        e.ChavePIX = QStringLiteral("11222333000181");
        e.RecebedorNome = QStringLiteral("Frigorífico Boa Vista Ltda");
        e.RecebedorCidade = QStringLiteral("Cuiabá");
        e.RecebedorCEP = QStringLiteral("78000-000");
        e.RecebedorUF = QStringLiteral("MT");
        e.Ambiente = 1;
        e.TimeOut = 5000;
        // The bank gate lets 341 through; with another number the operations send nothing, as the
        // last test shows.
        e.CodigoBanco = 341;
        e.ClientID = QString::fromLatin1(kId);
        e.ClientSecret = QString::fromLatin1(kSegredo);
        e.ArqCertificado = QString::fromStdString(TestPki::instance().certPem);
        e.ArqChavePrivada = QString::fromStdString(TestPki::instance().keyPem);
        e.CompradorNome = QStringLiteral("Pecuária São José");
        e.CompradorDocumento = QStringLiteral("123.456.789-09");
        e.Vencimento = QDate(2026, 1, 5);
        e.ValorOriginal = 150;
        e.TempoExpiracao = 86400;
    }
    void TearDown() override { EnderecosPSPItau::Atual() = antes; }

    // The slip's own memory of its charge, as its owner keeps it between operations.
    void guardar() {
        // Copies id, location id and Location from the result back into the request data, where
        // the next operation looks for them. Without this step the next call would know of no
        // earlier charge and create another. The QR text is not kept, as it can be rebuilt from
        // these three.
        t.EmissaoQrCode().TXID = t.QRCodePix().IdTX;
        t.EmissaoQrCode().idLocation = t.QRCodePix().idLocation;
        t.EmissaoQrCode().Location = t.QRCodePix().Location;
    }
};

}  // namespace

TEST_F(BoletoPix, TheSlipCarriesItsChargeAsAReadableQrCode) {
    TPIXProblema problema;
    const TQrCodePIX& q = GerarCobrancaImediataPix(t, &problema);
    ASSERT_FALSE(q.QrCode.isEmpty())
        << problema.title.toStdString() << problema.detail.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(q.IdTX).hasMatch());
    // The provider is new for each test, so its first location has the id 1.
    EXPECT_EQ(q.idLocation, QStringLiteral("1"));
    EXPECT_TRUE(
        q.Location.startsWith(QString::fromStdString(provedor.host()) + QStringLiteral("/qr/v2/")));

    QStringList instrucoes;
    // With an empty file name GerarPDF picks the path and returns it, which is why the test has to
    // delete the file at the end.
    const QString pdf = t.GerarPDF(QString(), QStringLiteral("A"), instrucoes);
    ASSERT_TRUE(QFile::exists(pdf));
    // The name has no extension because pdftoppm adds ".png" itself; later uses append it by hand.
    const QString png = QDir(QFileInfo(pdf).path()).filePath(QStringLiteral("pagina"));
    int codigo = -1;
    // At 300 dpi the modules of the QR code are large enough in the image for zbarimg to read
    // them.
    rodar(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), pdf, png},
          &codigo);
    ASSERT_EQ(codigo, 0);
    // Both the payer's receipt and the compensation form carry it.
    const QStringList lidos =
        rodar(QStringLiteral("zbarimg"),
              {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
               QStringLiteral("-Sqrcode.enable"), png + QStringLiteral(".png")})
            .split(u'\n', Qt::SkipEmptyParts);
    // zbarimg prints one line for each symbol it finds. All kinds are switched off and only QR
    // codes back on, so the slip's linear bar code does not add to the count.
    ASSERT_EQ(lidos.size(), 2);
    const QString lido = lidos[0];
    EXPECT_EQ(lido, q.QrCode);
    EXPECT_EQ(lidos[1], q.QrCode);
    // Field 00, length 02, value 01: the payload format indicator that opens a BR Code.
    EXPECT_TRUE(lido.startsWith(QStringLiteral("000201")));
    // The CRC covers everything before its own four digits, including the "6304" that announces
    // them, so only the last four characters are cut. crc_hqx started at 0xFFFF is the CRC16 that
    // BR Codes use.
    const QString crc =
        rodar(QStringLiteral("python3"),
              {QStringLiteral("-c"),
               QStringLiteral("import binascii,sys; print('%04X' % "
                              "binascii.crc_hqx(sys.argv[1].encode('ascii'), 0xFFFF))"),
               lido.chopped(4)})
            .trimmed();
    EXPECT_EQ(crc, lido.right(4));
    // With "-" as its output pdftotext writes to standard output, so the page's text can be
    // searched for the client secret and the provider's token.
    const QString texto = rodar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* s : {kSegredo, kTokenProvedor})
        EXPECT_FALSE(texto.contains(QString::fromLatin1(s)));
    QFile::remove(pdf);
    QFile::remove(png + QStringLiteral(".png"));
}

TEST_F(BoletoPix, AKeptChargeIsReusedPaidAndConsulted) {
    // The id is taken by value, since the calls below fill the slip's QR data anew.
    const QString txid = GerarCobrancaImediataPix(t).IdTX;
    ASSERT_FALSE(txid.isEmpty());
    guardar();
    const int antes = provedor.requisicoes();
    const TQrCodePIX& de_novo = GerarCobrancaImediataPix(t);
    EXPECT_EQ(de_novo.IdTX, txid);
    EXPECT_EQ(provedor.requisicoes() - antes, 2);  // the token and one GET; no new charge
    // The id sits in subfield 05, preceded by its length: an id of 32 characters shows up as
    // "0532" and then the id.
    EXPECT_TRUE(
        de_novo.QrCode.contains(QStringLiteral("05") + QString::number(txid.size()) + txid));
    // The reused charge is kept again, so the consultation below finds its TXID in the request
    // data.
    guardar();

    // The payment happens on the provider's side only; the slip learns of it through the next
    // consultation.
    provedor.pagar(txid.toStdString(), "150.00");
    std::unique_ptr<TConsultaImediata> r = ConsultarCobrancaImediataTXId(t);
    EXPECT_EQ(r->DadosPagamento.Status, TPIXStatusCobranca::stcCONCLUIDA);
    EXPECT_DOUBLE_EQ(r->DadosPagamento.Valor, 150.0);
    // The result carries the slip's QR data as well as the payment, and the consultation leaves
    // the kept TXID as it was.
    EXPECT_EQ(r->QrCodePIX.IdTX, t.QRCodePix().IdTX);
    EXPECT_EQ(r->QrCodePIX.QrCode, t.QRCodePix().QrCode);
    EXPECT_EQ(t.EmissaoQrCode().TXID, txid);
    EXPECT_TRUE(r->RetornoJson.contains(QStringLiteral("CONCLUIDA")));
    r.reset();
    EXPECT_FALSE(t.QRCodePix().QrCode.isEmpty());  // the answer was a copy

    // Paid: a new charge replaces it.
    EXPECT_NE(GerarCobrancaImediataPix(t).IdTX, txid);
}

TEST_F(BoletoPix, LocationsAreRebuiltWithoutARequestOrRefreshed) {
    GerarLocationPix(t);
    ASSERT_EQ(t.QRCodePix().idLocation, QStringLiteral("1"));
    guardar();
    // The id is put in by hand to show that a rebuilt code takes it from the kept data.
    t.EmissaoQrCode().TXID = QStringLiteral("TXGUARDADO");
    const int antes = provedor.requisicoes();
    // Location and its id are both kept, so the text is put together locally and the provider's
    // count stays still.
    GerarLocationPix(t);
    EXPECT_EQ(provedor.requisicoes(), antes);
    EXPECT_EQ(t.QRCodePix().IdTX, QStringLiteral("TXGUARDADO"));
    // Subfield 05 with length 10, the size of "TXGUARDADO".
    EXPECT_TRUE(t.QRCodePix().QrCode.contains(QStringLiteral("0510TXGUARDADO")));
    // The location id is still kept, but without the Location there is nothing to rebuild from.
    // The outcome is an empty result, not a new location.
    t.EmissaoQrCode().Location.clear();
    GerarLocationPix(t);
    EXPECT_TRUE(t.QRCodePix().QrCode.isEmpty());
    EXPECT_TRUE(t.QRCodePix().Location.isEmpty());

    // A consultation needs only the id: the provider's answer brings the Location back, and with
    // it the QR text.
    t.EmissaoQrCode().idLocation = QStringLiteral("1");
    ConsultarLocation(t);
    EXPECT_TRUE(t.QRCodePix().QrCode.startsWith(QStringLiteral("000201")));
    // Neither value is a usable location id. Both empty the QR data and send nothing, but they
    // differ in the report.
    for (const char* id : {"0", "abc"}) {
        const int n = provedor.requisicoes();
        t.EmissaoQrCode().idLocation = QString::fromLatin1(id);
        TPIXProblema p;
        EXPECT_NO_THROW(ConsultarLocation(t, &p)) << id;
        EXPECT_TRUE(t.QRCodePix().QrCode.isEmpty()) << id;
        EXPECT_EQ(provedor.requisicoes(), n) << id;
        // "0" counts as no location and leaves the problem record blank, while "abc" is an error
        // and fills in its title.
        EXPECT_EQ(p.title.isEmpty(), std::string(id) == "0") << id;
    }
}

TEST_F(BoletoPix, ADueDateChargeReplacesTheEarlierOneEvenWhenItsRemovalFails) {
    t.EmissaoQrCode().TXID =
        QStringLiteral("DESCONHECIDO0000000000000000");  // the provider answers 404
    // The kept TXID makes the call try to remove that charge first. The 404 to the removal must
    // not stop the new charge from being created.
    const TQrCodePIX& q = GerarCobrancaPix(t);
    EXPECT_FALSE(q.QrCode.isEmpty());
    EXPECT_EQ(q.IdTX.size(), 32);
    // The old id is dropped from the request data, so a later call cannot go back to it. The new
    // id is in the result until the slip's owner keeps it.
    EXPECT_TRUE(t.EmissaoQrCode().TXID.isEmpty());
}

TEST_F(BoletoPix, NoChargeForAnotherBankOrWhenTheSlipHasNone) {
    // Leftovers in all four fields, so the empty result below proves that they were cleared and
    // not just never filled.
    t.QRCodePix() = {QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("y"),
                     QStringLiteral("z")};
    t.EmissaoQrCode().CodigoBanco = 237;
    TQrCodePIX q;
    EXPECT_NO_THROW(q = GerarCobrancaImediataPix(t));
    EXPECT_TRUE(q.QrCode.isEmpty() && q.IdTX.isEmpty() && q.Location.isEmpty() &&
                q.idLocation.isEmpty());
    t.EmissaoQrCode().CodigoBanco = 341;
    // From here the bank is right again and only Gerar holds the slip back.
    t.EmissaoQrCode().Gerar = 0;
    t.QRCodePix().QrCode = QStringLiteral("antigo");
    EXPECT_TRUE(GerarLocationPix(t).QrCode.isEmpty());
    // The old text is put back because the call above cleared it. The two consultations differ
    // from it: ConsultarLocation leaves the slip's text alone, and ConsultarCobrancaImediataTXId
    // returns an object whose QR text is empty even though the slip has one.
    t.QRCodePix().QrCode = QStringLiteral("antigo");
    EXPECT_EQ(ConsultarLocation(t).QrCode, QStringLiteral("antigo"));
    EXPECT_EQ(ConsultarCobrancaImediataTXId(t)->QrCodePIX.QrCode, QString());
    // Nothing above went out, not even a request for a token.
    EXPECT_EQ(provedor.requisicoes(), 0);
}
