// The build's check of texts made in code, run as the build runs it over a small source tree:
// a text a user reads that does not pass through the translation call fails the check, which
// names its file and line; a translated one, a text the allow-list names as data, SQL and
// field names pass; a translated text without its Spanish or English fails too.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Spanish and English of the context "Janela" for the fixture's translated texts.
const char* const kTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="%1" sourcelanguage="pt_BR">
<context>
    <name>Janela</name>
    <message>
        <source>Deseja gravar o registro?</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>Relatório de Acerto</source>
        <translation>%3</translation>
    </message>
</context>
</TS>
)";

struct Resultado {
    int codigo = -1;
    QString erros;
};

struct LiteralCheck : ::testing::Test {
    QTemporaryDir raiz;
    void escreve(const QString& nome, const QByteArray& texto) {
        const QString caminho = raiz.filePath(nome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    void SetUp() override {
        ASSERT_TRUE(raiz.isValid());
        escreve(QStringLiteral("t/pt_es.ts"),
                QString::fromUtf8(kTs)
                    .arg(QStringLiteral("es"), QStringLiteral("¿Desea grabar el registro?"),
                         QStringLiteral("Informe de Liquidación"))
                    .toUtf8());
        escreve(QStringLiteral("t/pt_en.ts"),
                QString::fromUtf8(kTs)
                    .arg(QStringLiteral("en"), QStringLiteral("Save the record?"),
                         QStringLiteral("Settlement Report"))
                    .toUtf8());
        escreve(QStringLiteral("t/dados.txt"), "# data\nw/Dados.cpp: \"Banco do Brasil S.A.\"\n");
    }
    // The check over the fixture's folder w/, as the build runs it.
    Resultado roda() {
        QProcess p;
        p.start(QStringLiteral(KORVA_LITERAL_CHECK),
                {QStringLiteral("--root"), raiz.path(), QStringLiteral("--allow"),
                 raiz.filePath(QStringLiteral("t/dados.txt")), QStringLiteral("--ts"),
                 raiz.filePath(QStringLiteral("t/pt_es.ts")), QStringLiteral("--ts"),
                 raiz.filePath(QStringLiteral("t/pt_en.ts")), QStringLiteral("w")});
        if (!p.waitForFinished(30000)) return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }
};

}  // namespace

TEST_F(LiteralCheck, AnUntranslatedTextFailsNamingItsFileAndLine) {
    struct {
        const char* fonte;
        const char* onde;  // what the check must name
    } casos[] = {
        // A question box given the Portuguese text itself.
        {"#include <QString>\n"
         "void pergunta() {\n"
         "    ui::MessageDlg(QStringLiteral(\"Deseja gravar o registro?\"), ui::mtConfirmation,\n"
         "                   ui::mbYesNo);\n"
         "}\n",
         "w/Janela.cpp:3: \"Deseja gravar o registro?\""},
        // A window title set in code, with no Portuguese letter: the call shows it.
        {"void Janela::abre() {\n\n    setWindowTitle(QStringLiteral(\"Relatorio\"));\n}\n",
         "w/Janela.cpp:3: \"Relatorio\""},
        // A message kept in a constant, read as Portuguese.
        {"// \"Comentário\" is not a text.\n"
         "const QString kMsg = QStringLiteral(\"Título não encontrado!\");\n",
         "w/Janela.cpp:2: \"Título não encontrado!\""},
        // A grid value.
        {"QString valor(bool b) {\n    return b ? QStringLiteral(\"Sim\") : QStringLiteral("
         "\"Não\");\n}\n",
         "w/Janela.cpp:2: \"Sim\""},
        // A helper named like a translation call that only converts.
        {"void f() {\n    const auto t = [](const char* s) { return QString::fromUtf8(s); };\n"
         "    L->SetCaption(t(\"Página 1 de 1\"));\n}\n",
         "w/Janela.cpp:3: \"Página 1 de 1\""},
        // A translated text whose translation is missing.
        {"QString t(const char* texto) {\n"
         "    return QCoreApplication::translate(\"Janela\", texto);\n}\n"
         "void f() {\n    L->SetCaption(t(\"Situação do Título\"));\n}\n",
         "w/Janela.cpp:5: \"Situação do Título\" (context Janela) has no finished translation"},
        // The window's shortcut object: its one argument is read under its context, and under
        // the shortcut declared last before the call.
        {"const ui::Traducao t(\"Janela\");\n"
         "void f() {\n    L->SetCaption(t(\"Situação do Título\"));\n}\n",
         "w/Janela.cpp:3: \"Situação do Título\" (context Janela) has no finished translation"},
        {"void f() {\n    const ui::Traducao t(\"Outra\");\n"
         "    L->SetCaption(t(\"Relatório de Acerto\"));\n}\n",
         "w/Janela.cpp:3: \"Relatório de Acerto\" (context Outra) has no finished translation"},
    };
    for (const auto& c : casos) {
        escreve(QStringLiteral("w/Janela.cpp"), c.fonte);
        const Resultado r = roda();
        EXPECT_EQ(r.codigo, 1) << c.onde;
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(c.onde))) << c.onde << "\n"
                                                                 << r.erros.toStdString();
    }
}

TEST_F(LiteralCheck, TranslatedTextsDataSqlAndNamesPass) {
    escreve(QStringLiteral("w/Janela.cpp"),
            "#include \"w/Apoio.h\"\n"
            "#include <QCoreApplication>\n"
            "void Janela::pergunta() {\n"
            "    ui::MessageDlg(QCoreApplication::translate(\"Janela\", \"Deseja gravar o "
            "registro?\"),\n"
            "                   ui::mtConfirmation, ui::mbYesNo);\n"
            "    SetCaption(t(\"Relatório de Acerto\"));\n"
            "    q.FieldByName(QStringLiteral(\"Número Ordem Compra\")).AsString();\n"
            "    q.SQL.Add(QStringLiteral(\"SELECT decode(x, 'S', 'Sim', 'Não') AS situação FROM "
            "korva_pec.lote l WHERE l.id = :ID\"));\n"
            "    g->AddColumn(QStringLiteral(\"VALOR_TITULO\"), t(\"Relatório de Acerto\"), 80);\n"
            "    qWarning(\"conexão perdida: %s\", e);\n"
            "}\n"
            "const ui::Traducao texto(\"Janela\");\n"
            "void Janela::fecha() {\n"
            "    SetCaption(texto(ok ? \"Relatório de Acerto\" : \"Deseja gravar o registro?\"));\n"
            "}\n");
    escreve(QStringLiteral("w/Apoio.h"),
            "#pragma once\ninline QString t(const char* texto) {\n"
            "    return QCoreApplication::translate(\"Janela\", texto);\n}\n");
    escreve(QStringLiteral("w/Dados.cpp"),
            "const char* const kBanco = \"Banco do Brasil S.A.\";\n"
            "const char* const kFormato = \"dd/MM/yyyy\";\n");
    const Resultado r = roda();
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(r.erros, QString());
}
