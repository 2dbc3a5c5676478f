// The print job around every layout: a list that fails prints nothing and leaves no file, a
// file-only call never reaches a printer, a printed list goes through the print dialog to the
// queue; and the e-mail files of a settlement, written in a folder that does not outlive the
// call.
#include "tests/documents/weighing/romaneio_fixture.h"

#include <QDirIterator>

using namespace korva::documents;
using namespace romaneio;

namespace {

using Entrada = void (*)(const ContextoRomaneio&);
const std::pair<const char*, Entrada> kTodas[] = {
    {"padrao", ImprimeRomaneioPadrao}, {"I", ImprimeRomaneioLayoutI},
    {"J", ImprimeRomaneioLayoutJ},     {"K", ImprimeRomaneioLayoutK},
    {"L", ImprimeRomaneioLayoutL},     {"email", ImprimeRomaneioEmail},
    {"G", ImprimeRomaneioLayoutG},     {"G_email", ImprimeRomaneioLayoutGEmail}};

struct Trabalho : ::testing::Test, Banco {
    QTemporaryDir dir;
    Trabalho() { pesagens(kLote, 1, 4, "100 + g", "101"); }
};

// What is left in a folder, recursively.
QStringList conteudo(const QString& pasta) {
    QStringList out;
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
}

}  // namespace

TEST_F(Trabalho, AListThatFailsPrintsNothingAndLeavesNoFile) {
    // The default lists fail at their totals (the sanitary-slaughter animals), I and J at their
    // carcass lines (the purchase parameters), both after the header is composed; G, whose
    // statements read neither, at its weighing list (the qualities), last.
    sql("ALTER TABLE korva_pec.abate_sanitario RENAME TO abate_sanitario_fora;"
        "ALTER TABLE korva_pec.parametros RENAME TO parametros_fora;");
    Impressora lp;
    TRDprint impressora;
    for (const auto& [nome, imprime] : kTodas) {
        SCOPED_TRACE(nome);
        if (QLatin1String(nome) == u"G")
            sql("ALTER TABLE korva_pec.qualidade_carcaca RENAME TO qualidade_carcaca_fora");
        for (bool imprimir : {true, false}) {
            ContextoRomaneio c = contexto(dir.filePath(QStringLiteral("%1.txt").arg(nome)));
            c.Imprimir = imprimir;
            c.Impressora = &impressora;
            EXPECT_ANY_THROW(imprime(c));
            EXPECT_FALSE(impressora.Aberto());
        }
    }
    EXPECT_FALSE(lp.imprimiu());
    EXPECT_EQ(conteudo(dir.path()), QStringList());
}

TEST_F(Trabalho, AFileOnlyCallNeverReachesThePrinter) {
    Impressora lp;
    int dialogos = 0;
    TRDprint::SetupHook = [&](TRDprint&) { return ++dialogos, true; };
    for (const auto& [nome, imprime] : kTodas) {
        const QString arquivo = dir.filePath(QStringLiteral("%1.txt").arg(nome));
        imprime(contexto(arquivo));
        EXPECT_TRUE(QFile::exists(arquivo)) << nome;
    }
    EXPECT_EQ(dialogos, 0);
    EXPECT_FALSE(lp.imprimiu());

    // The dispatch: a text layout writes what its entry point writes; H, M and N are reports.
    const QString k = dir.filePath("K.txt"), despacho = dir.filePath("despacho.txt");
    EXPECT_TRUE(ImprimeRomaneio(LayoutRomaneio::K, contexto(despacho)));
    EXPECT_EQ(Arquivo(despacho).bytes, Arquivo(k).bytes);
    for (LayoutRomaneio relatorio : {LayoutRomaneio::H, LayoutRomaneio::M, LayoutRomaneio::N}) {
        QFile::remove(despacho);
        EXPECT_FALSE(ImprimeRomaneio(relatorio, contexto(despacho)));
        EXPECT_FALSE(QFile::exists(despacho));
    }

    // Printing: the dialog, then the queue gets the same pages (accents as plain letters).
    ContextoRomaneio c = contexto(QString());
    c.Imprimir = true;
    ImprimeRomaneioLayoutK(c);
    EXPECT_EQ(dialogos, 1);
    ASSERT_TRUE(lp.imprimiu());
    EXPECT_TRUE(lp.trabalhos().contains("PECUARISTA:  Agropecuaria Santa Luzia Ltda"));
    EXPECT_TRUE(lp.trabalhos().endsWith('\f'));

    // A cancelled dialog prints nothing.
    const QByteArray antes = lp.trabalhos();
    TRDprint::SetupHook = [&](TRDprint&) { return false; };
    ImprimeRomaneioLayoutL(c);
    EXPECT_EQ(lp.trabalhos(), antes);
}

TEST_F(Trabalho, EmailFilesOfTheSettledLotsInAFolderThatIsRemoved) {
    QTemporaryDir temporaria;  // the process's temporary folder for this test
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaria.path().toUtf8());
    lote(71002);
    pesagens(71002, 5, 6, "120", "121");

    struct {
        const char* layout;
        Entrada forma;  // what the file must hold
    } const casos[] = {{"LAYOUT_K", ImprimeRomaneioEmail},
                       {nullptr, ImprimeRomaneioEmail},
                       {"LAYOUT_G", ImprimeRomaneioLayoutGEmail},
                       {"layout_i", ImprimeRomaneioLayoutI},
                       {"LAYOUT_J", ImprimeRomaneioLayoutJ}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout ? c.layout : "null");
        sql(std::string("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = ") +
            (c.layout ? "'" + std::string(c.layout) + "'" : "NULL"));
        const auto arquivos = GeraArquivosRomaneioEmail(kOrdem, {71002, kLote, 71002}, kEmpresa);
        ASSERT_EQ(arquivos.size(), 2u);
        EXPECT_EQ(arquivos[0].IdLoteAbate, kLote);
        EXPECT_EQ(arquivos[0].NomeArquivo, "ROMANEIO_DE_ABATE_ACERTO_OC15209LOTE_71001.txt");
        EXPECT_EQ(arquivos[1].NomeArquivo, "ROMANEIO_DE_ABATE_ACERTO_OC15209LOTE_71002.txt");
        for (const auto& a : arquivos) {
            const QString esperado = dir.filePath("esperado.txt");
            c.forma(contexto(esperado, a.IdLoteAbate));
            EXPECT_EQ(a.Conteudo, Arquivo(esperado).bytes) << a.IdLoteAbate;
        }
        EXPECT_EQ(conteudo(temporaria.path()), QStringList());
    }

    // LAYOUT_H's romaneio is a PDF report: no text files.
    sql("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = 'LAYOUT_H'");
    EXPECT_TRUE(GeraArquivosRomaneioEmail(kOrdem, {kLote}, kEmpresa).empty());

    // A lot that fails leaves no folder behind either.
    sql("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = NULL;"
        "ALTER TABLE korva_pec.abate_sanitario RENAME TO abate_sanitario_fora");
    EXPECT_ANY_THROW(GeraArquivosRomaneioEmail(kOrdem, {kLote, 71002}, kEmpresa));
    EXPECT_EQ(conteudo(temporaria.path()), QStringList());
    qputenv("TMPDIR", tmpdir);
}
