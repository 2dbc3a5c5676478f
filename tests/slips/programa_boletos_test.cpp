// The slip program as a person runs it: `korva-boletos --pasta` leaves one PDF of each bank
// with a full layout (399 in both its forms), and every page's bar code, read back from the
// page by zbarimg, is the one its typed line spells and belongs to the file's bank.
#include "qt_gtest.h"
#include "slips/BolFuncoes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

QString rodar(const QString& programa, const QStringList& args, int* rc = nullptr) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(120000)) return QStringLiteral("<sem resposta>");
    if (rc) *rc = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(ProgramaBoletos, WritesOneReadableSlipOfEachFullLayout) {
    QTemporaryDir dir;
    int rc = -1;
    // The preview of the last step closes by itself.
    const QString saida =
        rodar(KORVA_BOLETOS_PATH, {"--pasta", dir.path(), "--sair-apos", "300"}, &rc);
    EXPECT_EQ(rc, 0) << saida;

    const QStringList bancos = {"001", "004",     "021",     "033", "104", "237",
                                "341", "399-CNR", "399-CSB", "422", "748", "756"};
    QStringList esperados;
    for (const QString& b : bancos) esperados << "boleto_" + b + ".pdf";
    QStringList feitos = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    esperados.sort();
    EXPECT_EQ(feitos, esperados);

    for (const QString& banco : bancos) {
        const QString pdf = QDir(dir.path()).filePath("boleto_" + banco + ".pdf");
        EXPECT_TRUE(saida.contains(banco + ": " + pdf)) << banco;
        const QString png = QDir(dir.path()).filePath(banco);
        // With the default sections every form's bars lie 2190 to 2420 pixels down the page
        // at 300 dpi: only that strip is rasterised.
        rodar("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-y", "1950", "-W", "2480", "-H",
                           "800", "-png", "-singlefile", pdf, png});
        const QString lido = rodar("zbarimg", {"--raw", "-q", png + ".png"}).trimmed();
        ASSERT_EQ(lido.size(), 44) << banco << ": " << lido;
        EXPECT_TRUE(lido.startsWith(banco.left(3) + u'9')) << lido;
        const QString texto = rodar("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(texto.contains(TBolCobCodBar(lido).LinhaDigitavel())) << banco << ": " << texto;
        if (banco.startsWith("399")) {
            EXPECT_TRUE(texto.contains(banco.mid(4))) << banco;
        }
    }
}
