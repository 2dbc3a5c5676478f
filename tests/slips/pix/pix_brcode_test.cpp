// BR Codes, PIX keys, the receiver's rules, query encoding and the masking of secrets: plain
// rules, tables of cases.
#include "slips/pix/BRCode.h"
#include "slips/pix/PSPItau.h"
#include "slips/pix/PixCDLoc.h"
#include "slips/pix/PixLocation.h"
#include "slips/pix/SegredoMascarado.h"
#include "slips/pix/Validadores.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace korva::slips::pix;

namespace {

// The CRCs as Python's binascii computes them, to check ours against another implementation.
QStringList crcPython(const QStringList& payloads) {
    // One Python process handles the whole list and prints a line for each payload, in the order
    // given. If Python does not run, the list comes back empty or short, so callers check its size
    // before indexing.
    QProcess p;
    p.start(
        QStringLiteral("python3"),
        QStringList{QStringLiteral("-c"),
                    QStringLiteral("import binascii,sys\nfor a in sys.argv[1:]: "
                                   "print('%04X' % binascii.crc_hqx(a.encode('ascii'), 0xFFFF))")} +
            payloads);
    p.waitForFinished(20000);
    return QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
QString crcPython(const QString& payload) {
    const QStringList r = crcPython(QStringList{payload});
    // An empty answer becomes an empty string, which fails the caller's comparison instead of
    // reading the front of an empty list.
    return r.isEmpty() ? QString() : r.front();
}

}  // namespace

TEST(BRCode, ThePublishedDynamicExampleAndItsCrc) {
    // The scheme is dropped from the URL, leaving 55 characters: "pix.example.com/qr/" has 19 and
    // the UUID 36. Field 26 then holds 4+14 for the BR.GOV.BCB.PIX part and 4+55 for the URL,
    // which makes its length 77. The empty id is written as "***", and the zero amount leaves
    // field 54 out.
    const QString exemplo = GerarBRCodeDinamico(
        {QStringLiteral("EMPRESA"), QStringLiteral("SAO PAULO"), {}, 0},
        QStringLiteral("https://pix.example.com/qr/93598be0-1bd0-4997-8318-81776a1d8a99"), {}, 0);
    EXPECT_EQ(exemplo, QStringLiteral("00020101021226770014BR.GOV.BCB.PIX2555pix.example.com/qr/"
                                      "93598be0-1bd0-4997-8318-81776a1d8a9952040000530398658"
                                      "02BR5907EMPRESA6009SAO PAULO62070503***6304EEAB"));
    // Python gets the payload without its last four characters but with the "6304" before them,
    // which the CRC also covers.
    EXPECT_EQ(crcPython(exemplo.chopped(4)), QStringLiteral("EEAB"));
}

TEST(BRCode, StaticAndDynamicPayloads) {
    TPixCDLoc c;
    // The setters already bring the text into shape: accents go, the name is cut at 25 characters
    // and the city at 15, which can leave a word broken off, as in "Sao Jose dos Qu".
    c.Recebedor.setNome(QStringLiteral("Frigorífico São João do Araguaia Ltda"));  // 37 chars
    c.Recebedor.setCidade(QStringLiteral("São José dos Quatro Marcos"));
    // Only the digits of the postal code reach the payload, as "610878285000": field 61, length
    // 08, 78285000.
    c.Recebedor.setCEP(QStringLiteral("78.285-000"));
    EXPECT_EQ(c.Recebedor.Nome(), QStringLiteral("Frigorifico Sao Joao do A"));
    EXPECT_EQ(c.Recebedor.Cidade(), QStringLiteral("Sao Jose dos Qu"));
    // One payload with a piece it must contain and a piece it must not.
    struct Caso {
        const char* nome;
        QString payload;
        QString contem;
        QString semIsso;
    };
    // Dynamic codes carry "010212" and static ones do not. In the first case field 26 is 47 long:
    // 18 for the BR.GOV.BCB.PIX part, 18 for the phone key and 11 for "Lote 12". A zero amount
    // must leave field 54 out; written as "0.00" it would show up as "5404". A given id takes the
    // place of "***".
    const Caso casos[] = {
        {"estático com valor e txid",
         c.GerarQRCodeEstatico(QStringLiteral("+5565999887766"), 1500.5, QStringLiteral("Lote 12"),
                               QStringLiteral("LOTE12")),
         QStringLiteral("26470014BR.GOV.BCB.PIX0114+55659998877660207Lote 12"
                        "52040000530398654071500.505802BR5925Frigorifico Sao Joao do A"
                        "6015Sao Jose dos Qu61087828500062100506LOTE12"),
         QStringLiteral("010212")},
        {"estático sem valor nem txid", c.GerarQRCodeEstatico(QStringLiteral("11144477735"), 0),
         QStringLiteral("62070503***"), QStringLiteral("5404")},
        {"dinâmico sem valor e sem txid",
         c.GerarQRCodeDinamico(QStringLiteral("https://pix.exemplo.test/qr/v2/77")),
         QStringLiteral("0102122647") +
             QStringLiteral("0014BR.GOV.BCB.PIX2525pix.exemplo.test/qr/v2/77"),
         QStringLiteral("5406")},
        {"dinâmico com txid e valor",
         c.GerarQRCodeDinamico(QStringLiteral("pix.exemplo.test/qr/v2/77"),
                               QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9"), 10),
         QStringLiteral("540510.00"), QStringLiteral("***")},
    };
    QStringList semCrc;
    // All payloads are gathered first, so Python starts only once for the table.
    for (const Caso& k : casos) semCrc << k.payload.chopped(4);
    const QStringList crcs = crcPython(semCrc);
    // An assertion and not an expectation, because the loop below indexes crcs by position and
    // would run past the end of a short list.
    ASSERT_EQ(crcs.size(), qsizetype(std::size(casos)));
    int i = 0;
    for (const Caso& k : casos) {
        EXPECT_EQ(k.payload.right(4), crcs[i++]) << k.nome;
        EXPECT_TRUE(k.payload.startsWith(QStringLiteral("000201"))) << k.nome;
        EXPECT_TRUE(k.payload.contains(k.contem)) << k.nome << "\n" << k.payload.toStdString();
        EXPECT_FALSE(k.payload.contains(k.semIsso)) << k.nome;
        // The eight last characters are the CRC field: number 63, length 04 and the four digits.
        EXPECT_EQ(k.payload.right(8).left(4), QStringLiteral("6304")) << k.nome;
    }
}

TEST(BRCode, MissingReceiverAndKeyAreCollected) {
    TPixCDLoc c;
    try {
        // Nothing is filled in, so every complaint is collected before the throw, each ending in a
        // line break. The empty key gives two of them, as missing and as invalid.
        c.GerarQRCodeEstatico(QString(), 10);
        FAIL();
    } catch (const EPixException& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Nome do Recebedor não informado\r\nCidade do Recebedor "
                                 "não informada\r\nChave Pix não informada\r\nChave Pix "
                                 "inválida\r\n"));
    }
    // With name and city in place only the key can be at fault in the next call.
    c.Recebedor.setNome(QStringLiteral("A"));
    c.Recebedor.setCidade(QStringLiteral("B"));
    EXPECT_THROW(c.GerarQRCodeEstatico(QStringLiteral("nao-e-chave"), 1), EPixException);
    EXPECT_THROW(c.GerarQRCodeEstatico(1), EPixException);  // no provider attached
}

TEST(BRCode, TheComponentLogGoesToItsFileUnlessTheEventTakesIt) {
    QTemporaryDir d;
    TPixCDLoc c;
    c.ArqLOG = d.filePath(QStringLiteral("pix.log"));
    // Of the three messages only this one may reach the file: the second has a level above what
    // the component logs, and the third is taken by the event.
    c.RegistrarLog(QStringLiteral("primeira"));
    c.RegistrarLog(QStringLiteral("nível 2 não passa"), 2);
    // Setting tratado to true tells the component that the line has been dealt with, so it does
    // not write it to the file.
    c.QuandoGravarLog = [](const QString&, bool& tratado) { tratado = true; };
    c.RegistrarLog(QStringLiteral("tratada pelo evento"));
    QFile f(c.ArqLOG);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    // The pattern is anchored at both ends, so it also proves that the file holds a single line. A
    // line is date, time with milliseconds, " - ", the message and CR LF.
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} - primeira\r\n$"))
            .match(t)
            .hasMatch())
        << t.toStdString();
    // The folder does not exist, so the file cannot be opened. Logging must swallow that, since it
    // runs in the middle of other work.
    c.ArqLOG = d.filePath(QStringLiteral("sem/pasta/pix.log"));
    // Without this the event would still take the line, and the bad path would not be tried.
    c.QuandoGravarLog = nullptr;
    EXPECT_NO_THROW(c.RegistrarLog(QStringLiteral("nunca falha")));
}

// Binding logs the PSP by its class and name; a PSP destroyed while attached logs its removal
// and leaves the component without one.
TEST(BRCode, ThePspsBindingAndRemovalAreLogged) {
    // Overrides the class name alone, so the log lines show whether the name comes from the
    // virtual method.
    struct PspTeste : TPixCDPSP {
        QString ClassName() const override { return QStringLiteral("TPixPSPTeste"); }
    };
    TPixCDLoc c;
    QStringList linhas;
    c.QuandoGravarLog = [&](const QString& linha, bool& tratado) {
        linhas << linha;
        tratado = true;
    };
    auto psp = std::make_unique<PspTeste>();
    psp->Name = QStringLiteral("PSP1");
    c.setPSP(psp.get());
    EXPECT_EQ(c.PSP(), psp.get());
    // Destroys the PSP while it is attached. The component must let go of the pointer itself, or
    // PSP() would return a dangling one.
    psp.reset();
    EXPECT_EQ(c.PSP(), nullptr);
    // While the base destructor runs, ClassName() no longer resolves to the derived class. The
    // removal line can show TPixPSPTeste only if the name was taken before that point.
    EXPECT_EQ(linhas, (QStringList{"Atribuindo PSP: TPixPSPTeste, Nome: PSP1",
                                   "Removendo PSP: TPixPSPTeste, Nome: PSP1"}));
}

TEST(PixChave, KindsOfKeys) {
    // Valid keys stand next to near misses: a CPF and a CNPJ with the last digit off by one, a
    // phone number one digit short, an e-mail without a domain and a UUID without hyphens.
    // 11111111111 satisfies the check-digit sums, so it takes a rule of its own to refuse repeated
    // digits.
    const std::pair<const char*, TPIXTipoChave> casos[] = {
        {"11144477735", TPIXTipoChave::tchCPF},
        {"11144477736", TPIXTipoChave::tchNenhuma},
        {"11111111111", TPIXTipoChave::tchNenhuma},
        {"11222333000181", TPIXTipoChave::tchCNPJ},
        {"11222333000182", TPIXTipoChave::tchNenhuma},
        {"+5565999887766", TPIXTipoChave::tchCelular},
        {"+556599988776", TPIXTipoChave::tchNenhuma},
        {"financeiro@frigorifico.com.br", TPIXTipoChave::tchEmail},
        {"financeiro@", TPIXTipoChave::tchNenhuma},
        {"123e4567-e89b-12d3-a456-426614174000", TPIXTipoChave::tchAleatoria},
        {"123e4567e89b12d3a456426614174000", TPIXTipoChave::tchNenhuma},
        {"", TPIXTipoChave::tchNenhuma},
    };
    for (const auto& [chave, tipo] : casos)
        EXPECT_EQ(DetectarTipoChave(QString::fromLatin1(chave)), tipo) << chave;
    TPixCDPSP psp;
    EXPECT_THROW(psp.setChavePIX(QStringLiteral("xyz")), EPixException);
    // The key is trimmed before it is checked and stored, and its kind is set along with it. A key
    // of no known kind throws, as above.
    psp.setChavePIX(QStringLiteral(" 11144477735 "));
    EXPECT_EQ(psp.ChavePIX(), QStringLiteral("11144477735"));
    EXPECT_EQ(psp.TipoChave(), TPIXTipoChave::tchCPF);
}

TEST(PixRecebedor, StateAndCategoryRules) {
    TPixRecebedor r;
    // The state is optional, so an empty one passes; surrounding spaces and lower case are also
    // accepted.
    EXPECT_NO_THROW(r.setUF(QStringLiteral("")));
    EXPECT_NO_THROW(r.setUF(QStringLiteral(" mt ")));
    EXPECT_THROW(r.setUF(QStringLiteral("XX")), EPixException);
    // Zero is accepted although the message names 0100-9999 as the range. 99 and 10000 are the
    // nearest values outside it.
    for (int ok : {0, 100, 5812, 9999}) EXPECT_NO_THROW(r.setCodCategoriaComerciante(ok)) << ok;
    for (int ruim : {-1, 99, 10000}) {
        try {
            r.setCodCategoriaComerciante(ruim);
            ADD_FAILURE() << ruim;
        } catch (const EPixException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("MCC fora da Faixa, 0100-9999"));
        }
    }
}

TEST(PixQueryParams, EncodingAndSplitting) {
    TPixQueryParams q;
    EXPECT_EQ(q.AsURL(), QString());
    // Lines without "=" or without a name before it are left out of the URL. Values are
    // percent-encoded: ":" becomes %3A, a space %20 and not "+", and "&" %26, while "." and "-"
    // stay as they are.
    q.linhas = {QStringLiteral("inicio=2026-12-01T00:00:00Z"), QStringLiteral("sem nome"),
                QStringLiteral("=vazio"), QStringLiteral("cpf=111.444.777-35"),
                QStringLiteral("texto=a b&c")};
    EXPECT_EQ(q.AsURL(),
              QStringLiteral("inicio=2026-12-01T00%3A00%3A00Z&cpf=111.444.777-35&texto=a%20b%26c"));
    // Replaces the earlier lines. The leading space and "?" go, and the text is split at "&"
    // before it is decoded, so the %26 inside b's value does not cut it in two. "c" is kept as a
    // line, though AsURL would skip it for having no "=".
    q.SetAsURL(QStringLiteral(" ?a=1&b=x%26y&c"));
    EXPECT_EQ(q.linhas,
              (QStringList{QStringLiteral("a=1"), QStringLiteral("b=x&y"), QStringLiteral("c")}));
}

TEST(SegredoMascarado, MaskingKeepsNoClearTextAndKnowsAnUnchangedValue) {
    // A byte equal to its key character stays as it is, both ways.
    const QByteArray chave = "123456789";
    // The text equals the start of the key, the case in which a plain XOR would turn every byte
    // into zero.
    EXPECT_EQ(SegredoMascarado::Mascarar("1234", chave), QByteArray("1234"));
    // Masking is its own inverse: applied twice with the same key it gives the text back.
    EXPECT_EQ(SegredoMascarado::Mascarar(SegredoMascarado::Mascarar("segredo", chave), chave),
              "segredo");
    // An empty key leaves the text as it is, with no attempt to index into it.
    EXPECT_EQ(SegredoMascarado::Mascarar("x", {}), "x");

    SegredoMascarado s;
    // set() tells whether the value changed. Giving the same value again returns false and keeps
    // the key, so callers can use the answer to decide whether anything that depends on the value
    // must be dropped.
    EXPECT_TRUE(s.set(QStringLiteral("meu-segredo")));
    EXPECT_FALSE(s.mascarado().contains("segredo"));
    const QByteArray k = s.chave();
    EXPECT_FALSE(s.set(QStringLiteral("meu-segredo")));
    EXPECT_EQ(s.chave(), k);
    EXPECT_EQ(s.get(), QStringLiteral("meu-segredo"));

    TPSPCertificate psp;
    psp.setClientID(QStringLiteral("id-1"));
    TPixCDPSP& base = psp;
    base.Autenticar();
    // Setting the same id again keeps the PSP authenticated. A different id or secret ends that,
    // since the earlier authentication belonged to the old credentials.
    psp.setClientID(QStringLiteral("id-1"));
    EXPECT_TRUE(psp.Autenticado());
    psp.setClientID(QStringLiteral("id-2"));
    EXPECT_FALSE(psp.Autenticado());
    base.Autenticar();
    psp.setClientSecret(QStringLiteral("outro"));
    EXPECT_FALSE(psp.Autenticado());
}

TEST(PixUrl, OneSlashBetweenBaseEndpointAndParameter) {
    // A base address with three slashes at its end, plus a public way to the URL calculation, so
    // the joining can be tested without a request.
    struct PSPBarra : TPSPCertificate {
        QString ObterURLAmbiente(TPixCDAmbienteLoc) override {
            return QStringLiteral("https://h.test/api/v2///");
        }
        QString url(const QString& ep) { return CalcularURLEndPoint(QStringLiteral("GET"), ep); }
    } psp;
    TPixCDLoc c;
    c.setPSP(&psp);
    // Slashes and spaces at the joints are trimmed: the base, " /loc " and "123/" come out as
    // /api/v2/loc/123, with no slash at the end.
    psp.ParametrosCaminho() << QStringLiteral("123/");
    EXPECT_EQ(psp.url(QStringLiteral(" /loc ")), QStringLiteral("https://h.test/api/v2/loc/123"));
    psp.ParametrosCaminho().clear();
    psp.ParametrosCaminho() << QStringLiteral("a b");
    // The path parameter is encoded on its own and the query follows after "?".
    psp.ParametrosConsulta().SetValue(QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_EQ(psp.url(QStringLiteral("/cob")),
              QStringLiteral("https://h.test/api/v2/cob/a%20b?x=1"));
    c.setPSP(nullptr);
    // This PSP is attached to no component and has no address of its own, so the consultation must
    // throw before sending anything.
    TPixCDPSP semURL;
    EXPECT_THROW(semURL.epLoc().ConsultarLocation(QStringLiteral("1")), EPixException);
}
