// The build's check of texts made in code, run as the build runs it over a small source tree:
// a text a user reads that does not pass through the translation call fails the check, which
// names its file and line; a translated one, a text the allow-list names as data, SQL and
// field names pass; a translated text without its Spanish or English fails too. Where pages are
// tables of captions, a short caption in a table counts as read, and a data file's captions
// need their translations.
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
    // The check over the fixture's folder w/, as the build runs it, with `mais` options.
    Resultado roda(const QStringList& mais = {}) {
        QProcess p;
        p.start(QStringLiteral(KORVA_LITERAL_CHECK),
                QStringList{QStringLiteral("--root"), raiz.path(), QStringLiteral("--allow"),
                            raiz.filePath(QStringLiteral("t/dados.txt")), QStringLiteral("--ts"),
                            raiz.filePath(QStringLiteral("t/pt_es.ts")), QStringLiteral("--ts"),
                            raiz.filePath(QStringLiteral("t/pt_en.ts"))} +
                    mais + QStringList{QStringLiteral("w")});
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

TEST_F(LiteralCheck, ACaptionInATableOfPagesAndInADataFileNeedsItsTranslation) {
    escreve(QStringLiteral("w/paginas/Tabela.cpp"),
            "const QStringList kItens = {\"Pagamento Diversos\",\n"
            "    QT_TRANSLATE_NOOP(\"Janela\", \"Relatório de Acerto\"), \"Tributo\",\n"
            "    \"Banco do Brasil S.A.\", \"pnlFavorecido\", \"TED\"};\n");
    escreve(QStringLiteral("t/dados.txt"),
            "w/Dados.cpp: \"Banco do Brasil S.A.\"\n"
            "w/paginas/Tabela.cpp: \"Banco do Brasil S.A.\"\n"
            "w/dados.json: \"Sem uso\"\n");
    // Outside the folders of tables, short captions read as names.
    Resultado r = roda();
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();

    r = roda({QStringLiteral("--tables"), QStringLiteral("w/paginas")});
    EXPECT_EQ(r.codigo, 1);
    for (const char* onde :
         {"w/paginas/Tabela.cpp:1: \"Pagamento Diversos\"", "w/paginas/Tabela.cpp:2: \"Tributo\""})
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(onde))) << onde << "\n"
                                                               << r.erros.toStdString();
    for (const char* passa : {"Relatório de Acerto", "Banco do Brasil", "pnlFavorecido", "TED\""})
        EXPECT_FALSE(r.erros.contains(QString::fromUtf8(passa))) << passa;

    escreve(QStringLiteral("w/paginas/Tabela.cpp"),
            "const QStringList kItens = {QT_TRANSLATE_NOOP(\"Janela\", \"Relatório de "
            "Acerto\")};\n");
    escreve(QStringLiteral("w/dados.json"),
            "{\"comentario\": \"Não é legenda\", \"tabela\": {\"valores\": [[\"1\", "
            "\"Relatório de Acerto\"], [\"2\", \"Sem Tradução\"], [\"3\", \"Sem uso\"]]},\n"
            " \"lista\": [{\"texto\": \"Deseja gravar o registro?\", \"codigo\": \"01\"},\n"
            "            {\"texto\": \"Outra Legenda\", \"codigo\": null}]}\n");
    const QStringList json{QStringLiteral("--tables"), QStringLiteral("w/paginas"),
                           QStringLiteral("--json"), QStringLiteral("w/dados.json=Janela")};
    r = roda(json);
    EXPECT_EQ(r.codigo, 1);
    for (const char* falta : {"Sem Tradução", "Outra Legenda"})
        EXPECT_EQ(r.erros.count(QString::fromUtf8(falta)), 2) << falta << ": one a language\n"
                                                              << r.erros.toStdString();
    for (const char* passa : {"Relatório de Acerto", "Deseja gravar", "Não é legenda", "Sem uso"})
        EXPECT_FALSE(r.erros.contains(QString::fromUtf8(passa))) << passa;

    escreve(QStringLiteral("w/dados.json"), "{\"tabela\": [[\"1\", \"Relatório de Acerto\"]]\n");
    EXPECT_EQ(roda(json).codigo, 2) << "a data file that is no JSON stops the check";
}
