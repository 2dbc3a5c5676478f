// The text printer: placement at line and column, pages, the text file, and the print
// queue through a stand-in `lp` of the print system.
#include "platform/textprint/TRDprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva::textprint;

namespace {

inline void expectLines(const QStringList& got, const QStringList& want) {
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A page of `lines` lines, the given ones filled in.
QStringList page(int lines, const std::map<int, QString>& filled) {
    QStringList out;
    for (int i = 1; i <= lines; ++i) out << (filled.count(i) ? filled.at(i) : QString());
    return out;
}

// An `lp` that records its arguments and the job, put first on the PATH.
struct FakeSpooler {
    QTemporaryDir bin;
    QByteArray savedPath = qgetenv("PATH");
    explicit FakeSpooler(int exitCode = 0) {
        QFile script(bin.filePath("lp"));
        script.open(QIODevice::WriteOnly);
        script.write(QString("#!/bin/sh\n"
                             "printf '%s\\n' \"$@\" > \"%1/args\"\n"
                             "for last; do :; done\n"
                             "cp \"$last\" \"%1/job\"\n"
                             "echo 'lp: fila inexistente' >&2\n"
                             "exit %2\n")
                         .arg(bin.path())
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ":" + savedPath);
    }
    ~FakeSpooler() { qputenv("PATH", savedPath); }
    QStringList args() const {
        QStringList a = QString::fromUtf8(readFile(bin.filePath("args"))).split('\n');
        if (!a.isEmpty() && a.back().isEmpty()) a.removeLast();
        return a;
    }
    QByteArray job() const { return readFile(bin.filePath("job")); }
    bool ran() const { return QFile::exists(bin.filePath("args")); }
};

struct Printer : ::testing::Test {
    TRDprint p;
    QTemporaryDir dir;
    void SetUp() override {
        p.TamanhoQteLinhas = 66;
        p.TamanhoQteColunas = 90;
        TRDprint::SetupHook = nullptr;
        TRDprint::PreviewHook = nullptr;
    }
    void TearDown() override {
        TRDprint::SetupHook = nullptr;
        TRDprint::PreviewHook = nullptr;
    }
};

}  // namespace

TEST_F(Printer, TextsGoToTheirLineAndColumnAndPagesToTheFile) {
    p.Abrir();
    p.Imp(1, 1, "PECUARISTA:");
    p.Imp(1, 14, "JOSÉ DA SILVA");
    p.Imp(1, 65, "LOTE:");
    p.Imp(1, 70, "00042");
    p.ImpF(2, 25, "ROMANEIO DE ABATE", expandido | negrito);
    p.Imp(64, 81, "1234567890ABC");  // runs past column 90 and is kept whole
    p.Novapagina();
    p.Imp(2, 1, QString(74, '-'));
    p.Imp(3, 5, "TOTAL GERAL");
    p.Imp(3, 1, "01");  // a later text overwrites the cells it covers
    ASSERT_EQ(p.QuantidadePaginas(), 2);

    const QString line1 = "PECUARISTA:  JOSÉ DA SILVA" + QString(38, ' ') + "LOTE:00042";
    expectLines(p.linhasPagina(1), page(66, {{1, line1},
                                             {2, QString(24, ' ') + "ROMANEIO DE ABATE"},
                                             {64, QString(80, ' ') + "1234567890ABC"}}));
    expectLines(p.linhasPagina(2), page(66, {{2, QString(74, '-')}, {3, "01  TOTAL GERAL"}}));

    const QString file = dir.filePath("romaneio.txt");
    p.gerarTXT(file);
    QString expected;
    for (int pg = 1; pg <= 2; ++pg)
        for (const QString& l : p.linhasPagina(pg)) expected += l + "\r\n";
    EXPECT_EQ(readFile(file), TRDprint::paraWindows1252(expected));
    EXPECT_TRUE(readFile(file).contains("JOS\xC9 DA SILVA"));  // Windows-1252, not UTF-8
    EXPECT_EQ(readFile(file).count("\r\n"), 132);  // every page to its full number of lines
    EXPECT_FALSE(readFile(file).contains('\f'));
}

TEST_F(Printer, WhatIsNotPrinted) {
    p.TamanhoQteColunas = 80;
    p.Abrir();
    struct Case {
        int line, column;
        const char* text;
    } ignored[] = {
        {0, 1, "linha zero"},  {1000, 1, "linha 1000"}, {-3, 1, "negativa"},
        {5, 0, "coluna zero"}, {5, 81, "coluna 81"},    {6, 1, ""},
    };
    for (const Case& c : ignored) p.Imp(c.line, c.column, c.text);
    expectLines(p.linhasPagina(1), page(66, {}));

    p.Imp(999, 1, "fim");  // the last line a layout may use
    EXPECT_EQ(p.linhasPagina(1).size(), 999);
    EXPECT_EQ(p.linhasPagina(1).back(), "fim");
    p.Imp(10, 80, "XYZ");
    EXPECT_EQ(p.linhasPagina(1)[9], QString(79, ' ') + "XYZ");
    p.Imp(11, 1, "a\tb\nc");  // control characters do not break the grid
    EXPECT_EQ(p.linhasPagina(1)[10], "a b c");
}

TEST_F(Printer, NewPageStartsAgainAtLineOne) {
    p.TamanhoQteLinhas = 10;
    p.Abrir();
    p.Imp(1, 1, "página 1");
    p.Novapagina();
    p.Imp(1, 1, "página 2");
    p.Novapagina();
    EXPECT_EQ(p.PaginaAtual(), 3);
    const QString text = p.textoArquivo();
    EXPECT_EQ(text, "página 1\r\n" + QString("\r\n").repeated(9) + "página 2\r\n" +
                        QString("\r\n").repeated(9) + QString("\r\n").repeated(10));
}

TEST_F(Printer, DefaultFileNameAndUnwritableFiles) {
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    p.Abrir();
    p.Imp(1, 1, "x");
    p.gerarTXT("");
    EXPECT_TRUE(QFile::exists(dir.filePath("RDprint.TXT")));
    QDir::setCurrent(cwd);
    EXPECT_THROW(p.gerarTXT(dir.filePath("nao/existe/r.txt")), PrintError);

    TRDprint closed;
    EXPECT_THROW(closed.Imp(1, 1, "x"), PrintError);
    EXPECT_THROW(closed.gerarTXT(dir.filePath("r.txt")), PrintError);
}

TEST_F(Printer, AcceptedSetupPrintsAtCloseThroughTheQueue) {
    FakeSpooler lp;
    TRDprint::SetupHook = [](TRDprint& pr) {
        pr.Impressora = "matricial";
        pr.NumerodeCopias = 2;
        return true;
    };
    p.Titulo = "Romaneio";
    p.Abrir();
    p.Imp(1, 1, "AÇÃO Nº 1");
    p.Imp(3, 5, "fim");
    p.Novapagina();
    p.Imp(2, 1, "segunda");
    EXPECT_TRUE(p.Setup());
    p.Fechar();
    ASSERT_TRUE(lp.ran());
    const QStringList args = lp.args();
    ASSERT_EQ(args.size(), 7);
    EXPECT_EQ(args.mid(0, 6), (QStringList{"-d", "matricial", "-n", "2", "-t", "Romaneio"}));
    // Pages up to their last text, each ended by a form feed; accents transliterated.
    EXPECT_EQ(lp.job(), QByteArray("ACAO No 1\r\n\r\n    fim\r\n\f\r\nsegunda\r\n\f"));
    EXPECT_FALSE(p.Aberto());

    p.Acentuacao = Acentos::Manter;
    EXPECT_EQ(p.dadosImpressora(),
              QString("AÇÃO Nº 1\r\n\r\n    fim\r\n\f\r\nsegunda\r\n\f").toUtf8());
}

TEST_F(Printer, CancelledSetupAbandonsTheJobAndAFileOnlyJobIsNotPrinted) {
    FakeSpooler lp;
    TRDprint::SetupHook = [](TRDprint&) { return false; };
    p.Abrir();
    p.Imp(1, 1, "x");
    EXPECT_FALSE(p.Setup());
    EXPECT_TRUE(p.Abandonado());
    p.Fechar();
    EXPECT_FALSE(lp.ran());

    p.Abrir();  // the e-mail path: written to a file, then closed
    p.Imp(1, 1, "x");
    p.gerarTXT(dir.filePath("email.txt"));
    p.Fechar();
    EXPECT_FALSE(lp.ran());
    EXPECT_TRUE(QFile::exists(dir.filePath("email.txt")));

    p.Abrir();  // a job closed without a dialog goes to the default queue
    p.Imp(1, 1, "x");
    p.Fechar();
    ASSERT_TRUE(lp.ran());
    EXPECT_EQ(lp.args().front(), "-t");
}

TEST_F(Printer, PreviewChosenInTheDialogShowsThePagesInsteadOfPrinting) {
    FakeSpooler lp;
    int previews = 0;
    TRDprint::SetupHook = [](TRDprint& pr) {
        pr.OpcoesPreview.Preview = true;
        return true;
    };
    TRDprint::PreviewHook = [&](TRDprint& pr) {
        ++previews;
        EXPECT_EQ(pr.QuantidadePaginas(), 1);
    };
    p.Abrir();
    p.Imp(1, 1, "x");
    p.Setup();
    p.Fechar();
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(lp.ran());
}

TEST_F(Printer, WithoutAPrintSystemOrWhenTheQueueRefusesTheErrorIsClear) {
    TRDprint::SetupHook = [](TRDprint&) { return true; };
    {
        QTemporaryDir empty;
        const QByteArray saved = qgetenv("PATH");
        qputenv("PATH", empty.path().toUtf8());
        p.Abrir();
        p.Imp(1, 1, "x");
        p.Setup();
        try {
            p.Fechar();
            ADD_FAILURE() << "printed without a print system";
        } catch (const PrintError& e) {
            EXPECT_TRUE(e.message().contains("Não há sistema de impressão")) << e.what();
        }
        qputenv("PATH", saved);
        EXPECT_FALSE(p.Aberto());  // closed anyway
    }
    FakeSpooler refusing(1);
    p.Abrir();
    p.Imp(1, 1, "x");
    p.Setup();
    try {
        p.Fechar();
        ADD_FAILURE() << "a refused job passed as printed";
    } catch (const PrintError& e) {
        EXPECT_TRUE(e.message().contains("fila inexistente")) << e.what();
    }
}

TEST_F(Printer, WithNobodyToAnswerTheDialogNothingIsPrinted) {
    FakeSpooler lp;
    p.Abrir();
    p.Imp(1, 1, "x");
    EXPECT_FALSE(p.Setup());  // offscreen, no hook
    p.Fechar();
    EXPECT_FALSE(lp.ran());
}

TEST_F(Printer, CondensedTextNeverOverwritesAndKeepsItsPlaceOnPaper) {
    FakeSpooler lp;
    TRDprint::SetupHook = [](TRDprint&) { return true; };
    p.TamanhoQteColunas = 80;
    p.Abrir();
    p.Imp(6, 1, QString(40, '='));
    p.Imp(6, 41, QString(40, '='));
    p.ImpF(7, 1, "001  BOVINO  = 250.0", comp17);
    p.ImpF(7, 15, "002  VACA", comp17);  // would cover the end of the first: moves to 22
    p.ImpF(7, 41, "003", comp17);        // free cells: stays at 41
    p.ImpF(8, 5, "sobre", comp17);       // nothing earlier on the line
    p.Imp(8, 1, "ABCDEFG");              // a plain text still overwrites
    const QStringList lines = p.linhasPagina(1);
    EXPECT_EQ(lines[5], QString(80, '='));
    EXPECT_EQ(lines[6], "001  BOVINO  = 250.0 002  VACA" + QString(10, ' ') + "003");
    EXPECT_EQ(lines[7], "ABCDEFGre");
    p.Setup();
    p.Fechar();
    // On paper: the plain texts, then each condensed one at its own column (1/60 inch,
    // 6 a column at 10 characters per inch) between SI and DC2.
    const QByteArray job = lp.job();
    EXPECT_TRUE(
        job.contains(QByteArray("\r\x1B$\x00\x00\x0F"
                                "001  BOVINO  = 250.0\x12",
                                27)));
    EXPECT_TRUE(
        job.contains(QByteArray("\r\x1B$\x54\x00\x0F"
                                "002  VACA\x12",
                                16)));
    EXPECT_TRUE(
        job.contains(QByteArray("\r\x1B$\xF0\x00\x0F"
                                "003\x12\r\n",
                                12)));
    EXPECT_TRUE(job.contains("ABCDEFG\r\x1B$\x18"));
}

TEST_F(Printer, ADiscardedJobPrintsNothing) {
    FakeSpooler lp;
    TRDprint::SetupHook = [](TRDprint&) { return true; };
    p.Abrir();
    p.Imp(1, 1, "meia lista");
    p.Descartar();
    p.Fechar();
    EXPECT_FALSE(lp.ran());
    EXPECT_FALSE(p.Aberto());
}

TEST(Windows1252, UpperHalfAndMissingCharacters) {
    EXPECT_EQ(TRDprint::paraWindows1252("Ação €5 – “x”"), QByteArray("A\xE7\xE3o \x80"
                                                                     "5 \x96 \x93x\x94"));
    EXPECT_EQ(TRDprint::paraWindows1252("Ω"), "?");
    // A letter followed by its combining accent is the code page's accented letter.
    EXPECT_EQ(TRDprint::paraWindows1252(
                  QStringLiteral("Conceição").normalized(QString::NormalizationForm_D)),
              QByteArray("Concei\xE7\xE3o"));
}

TEST(Accents, PlainLetters) {
    EXPECT_EQ(TRDprint::semAcentos("Ação São João, Nº 5, 1ª via, 30°"),
              "Acao Sao Joao, No 5, 1a via, 30o");
    EXPECT_EQ(TRDprint::semAcentos("Ü€"), "U?");
    EXPECT_EQ(TextPrinter::semAcentos("plain"), "plain");
}
