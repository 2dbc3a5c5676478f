// The real module library, loaded with dlopen into this process (which links none of the
// module), handed a real connection of the ERP user, as the host does. What the module does
// is seen through the database and through Qt: its windows and its data module are Qt objects
// of the process's one application object.
#include "host/korva_pec.h"
#include "tests/host/Vigia.h"
#include "tests/support/testdb.h"

#include <dlfcn.h>
#include <QTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <string>

using korva::test::connect;
using korva::test::exec;
using korva::test::kOwnerRole;

namespace {

// The module's modal window (the order list) is closed as a user would, once it shows.
void fechaJanelaModal() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        // Closes whatever modal window is up until none is left (the list and anything it
        // asked in front of itself).
        // An error message in front of the list is a failure of the load, not a window to
        // step over.
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (w->objectName() == QLatin1String("F_Erro")) {
                QString texto;
                for (QObject* o : w->findChildren<QObject*>())
                    if (o->objectName() == QLatin1String("Memo1"))
                        texto = o->property("plainText").toString();
                ADD_FAILURE() << "error shown: " << texto.toStdString();
            }
            w->close();
        }
    });
    timer->start(50);
    QTimer::singleShot(20000, timer, [timer] { timer->deleteLater(); });
}

std::string valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
        out = PQgetvalue(r, 0, 0);
    else
        ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
    PQclear(r);
    return out;
}

struct Modulo {
    void* biblioteca = nullptr;
    KorvaDBSync DBSync = nullptr;
    KorvaEx_F_OrdemCompra Ex_F_OrdemCompra = nullptr;
    KorvaLibExit LibExit = nullptr;

    void carrega() {
        biblioteca = dlopen(KORVA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(biblioteca, nullptr) << dlerror();
        DBSync = reinterpret_cast<KorvaDBSync>(dlsym(biblioteca, "DBSync"));
        Ex_F_OrdemCompra =
            reinterpret_cast<KorvaEx_F_OrdemCompra>(dlsym(biblioteca, "Ex_F_OrdemCompra"));
        LibExit = reinterpret_cast<KorvaLibExit>(dlsym(biblioteca, "LibExit"));
        ASSERT_TRUE(DBSync && Ex_F_OrdemCompra && LibExit);
        // Nothing but the entry points is visible.
        EXPECT_EQ(dlsym(biblioteca, "_ZN5korva4host13CarregaModuloEv"), nullptr);
    }
    void descarrega() {
        if (!biblioteca) return;
        EXPECT_EQ(dlclose(biblioteca), 0);
        biblioteca = nullptr;
    }
};

QObject* dataModule() {
    return qApp->findChild<QObject*>(QStringLiteral("DataModule_Library"),
                                     Qt::FindDirectChildrenOnly);
}

QWidget* janela(const QString& nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome) return w;
    return nullptr;
}

QString textoDoItem(QWidget* form, const QString& item) {
    auto* a = form->findChild<QAction*>(item);
    return a ? a->text() : QString();
}

class ModuloCarregado : public ::testing::Test {
  protected:
    void SetUp() override {
        nome = korva::test::freshDatabase();
        dono = connect(nome, kOwnerRole);
        usuario = connect(nome, "korva_user");
        qunsetenv("KORVA_TEST_LOCAL_CLOCK_SKEW");
        janelasAntes = QApplication::topLevelWidgets().size();
        modulo.carrega();
    }
    void TearDown() override {
        if (modulo.biblioteca) {
            EXPECT_EQ(modulo.LibExit(), KORVA_OK);
            modulo.descarrega();
        }
        qunsetenv("KORVA_TEST_LOCAL_CLOCK_SKEW");
        PQfinish(usuario);
        PQfinish(dono);
    }
    // Session rows of the connection the module is handed.
    void linha(const std::string& nomeLinha, int ordem, const std::string& valorLinha) {
        exec(usuario, "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ('" +
                          nomeLinha + "', " + std::to_string(ordem) + ", '" + valorLinha + "')");
    }
    QStringList parametros() { return dataModule()->property("Parametros").toStringList(); }

    std::string nome;
    PGconn* dono = nullptr;
    PGconn* usuario = nullptr;
    qsizetype janelasAntes = 0;
    Modulo modulo;
};

TEST_F(ModuloCarregado, DBSyncReadsTheSessionRowsInOrderAndDeletesThem) {
    linha("*BDE*DEFAULT COMPANY", 2, "5");
    linha("*BDE*LANGUAGE", 1, "3");
    linha("*BDE*X*BDE*", 3, "valor x");
    linha("*BDE*PASSWORD", 4, "segredo");
    linha("OUTRA_APLICACAO", 5, "fica");
    ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);

    ASSERT_NE(dataModule(), nullptr);
    EXPECT_EQ(parametros(),
              (QStringList{"LANGUAGE=3", "DEFAULT COMPANY=5", "X=valor x", "PASSWORD=********"}));
    EXPECT_TRUE(dataModule()->property("Anexado").toBool());
    EXPECT_EQ(valor(usuario, "SELECT count(*) FROM korva.korva_session WHERE name LIKE '*BDE*%'"),
              "0");
    EXPECT_EQ(valor(usuario, "SELECT count(*) FROM korva.korva_session"), "1");
    EXPECT_EQ(
        valor(dono, "SELECT count(*) FROM korva.korva_session_dados WHERE c_value = 'segredo'"),
        "0");

    // LANGUAGE 3: the module's windows speak English.
    QWidget* erro = janela("F_Erro");
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(dataModule()->property("Idioma").toInt(), 3);
    EXPECT_EQ(erro->windowTitle(), "Message");
    EXPECT_EQ(textoDoItem(erro, "Copiarinformaestcnicas1"), "Copy technical information");
}

TEST_F(ModuloCarregado, DBSyncCanBeCalledAgain) {
    linha("*BDE*LANGUAGE", 1, "3");
    ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
    EXPECT_EQ(janela("F_Erro")->windowTitle(), "Message");

    linha("*BDE*LANGUAGE", 1, "2");
    linha("*BDE*USER NAME", 2, "korva_user");
    ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
    EXPECT_EQ(parametros(), (QStringList{"LANGUAGE=2", "USER NAME=korva_user"}));
    EXPECT_EQ(janela("F_Erro")->windowTitle(), "Mensaje");

    // No rows: an empty parameter list and Portuguese.
    ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
    EXPECT_TRUE(parametros().isEmpty());
    EXPECT_EQ(janela("F_Erro")->windowTitle(), "Mensagem");
    EXPECT_EQ(dataModule()->property("Idioma").toInt(), 1);

    // The same session on a second connection handed over: the module follows it.
    PGconn* outra = connect(nome, "korva_user");
    exec(outra,
         "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, "
         "'x')");
    ASSERT_EQ(modulo.DBSync(nullptr, outra, nullptr), KORVA_OK);
    EXPECT_EQ(parametros(), QStringList{"LANGUAGE=x"});
    EXPECT_EQ(dataModule()->property("Idioma").toInt(), 1);
    ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
    PQfinish(outra);
}

TEST_F(ModuloCarregado, ANullOrBrokenHandleIsRefusedWithAClearMessage) {
    Vigia vigia;
    QStringList mensagens;
    vigia.quando("F_Erro", [&](QWidget* w) { mensagens << Vigia::memo(w); });
    EXPECT_EQ(modulo.DBSync(nullptr, nullptr, nullptr), KORVA_FALHA);

    PGconn* quebrada = connect(nome, "korva_user");
    exec(dono, "SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(quebrada)) + ")");
    PQclear(PQexec(quebrada, "SELECT 1"));
    ASSERT_NE(PQstatus(quebrada), CONNECTION_OK);
    EXPECT_EQ(modulo.DBSync(nullptr, quebrada, nullptr), KORVA_FALHA);
    PQfinish(quebrada);

    EXPECT_EQ(mensagens,
              (QStringList{
                  "DBSync: a conexão com o banco de dados não foi informada pelo sistema.",
                  "DBSync: a conexão com o banco de dados recebida do sistema não está aberta.",
              }));
    EXPECT_FALSE(dataModule()->property("Conectado").toBool());
    // A good handle afterwards attaches as usual.
    linha("*BDE*LANGUAGE", 1, "3");
    EXPECT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
    EXPECT_EQ(parametros(), QStringList{"LANGUAGE=3"});
}

TEST_F(ModuloCarregado, TheClockCheckRefusesBeyondThreeHoursAndPassesAtThree) {
    ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
    struct Caso {
        const char* desvio;  // seconds the workstation's clock runs ahead of the server's
        bool modal;
        int esperado;
    };
    const Caso casos[] = {
        {"0", true, KORVA_OK},
        {"10800", true, KORVA_OK},
        {"-10800", true, KORVA_OK},
        {"10801", true, KORVA_RELOGIO_DIFERENTE},
        {"-10801", true, KORVA_RELOGIO_DIFERENTE},
        {"10800.001", true, KORVA_RELOGIO_DIFERENTE},
        {"86400", false, KORVA_OK},  // the check belongs to the modal window
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desvio);
        qputenv("KORVA_TEST_LOCAL_CLOCK_SKEW", c.desvio);
        fechaJanelaModal();
        EXPECT_EQ(modulo.Ex_F_OrdemCompra(nullptr, c.modal), c.esperado);
    }
}

TEST_F(ModuloCarregado, LibExitReleasesEverythingAndTheModuleLoadsAgain) {
    linha("*BDE*LANGUAGE", 1, "3");
    ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
    ASSERT_NE(janela("F_Erro"), nullptr);
    ASSERT_EQ(modulo.LibExit(), KORVA_OK);
    EXPECT_EQ(janela("F_Erro"), nullptr);
    EXPECT_EQ(dataModule(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), janelasAntes);
    EXPECT_EQ(modulo.LibExit(), KORVA_OK);  // a second release does nothing
    modulo.descarrega();
    // The session left as it was: attaching did not close the host's connection.
    EXPECT_EQ(PQstatus(usuario), CONNECTION_OK);
    EXPECT_EQ(valor(usuario, "SELECT 1"), "1");

    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        modulo.carrega();
        linha("*BDE*LANGUAGE", 1, vez == 0 ? "2" : "3");
        linha("*BDE*DEFAULT COMPANY", 2, "2");
        ASSERT_EQ(modulo.DBSync(nullptr, usuario, nullptr), KORVA_OK);
        EXPECT_EQ(parametros(),
                  (QStringList{vez == 0 ? "LANGUAGE=2" : "LANGUAGE=3", "DEFAULT COMPANY=2"}));
        EXPECT_EQ(janela("F_Erro")->windowTitle(), vez == 0 ? "Mensaje" : "Message");
        fechaJanelaModal();
        EXPECT_EQ(modulo.Ex_F_OrdemCompra(nullptr, true), KORVA_OK) << "the order list was shown";
        ASSERT_EQ(modulo.LibExit(), KORVA_OK);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), janelasAntes);
        modulo.descarrega();
    }
}

TEST(HostProgram, RunsTheModuleAsTheErpDoes) {
    const std::string banco = korva::test::freshDatabase();
    QProcess host;
    host.setProgram(QStringLiteral(KORVA_HOST_PATH));
    host.setArguments({"--modulo", QStringLiteral(KORVA_MODULE_PATH), "--idioma", "3", "--empresa",
                       "2", "--ordem-compra", "--modal", "--sair-apos", "1500",
                       QString::fromStdString("dbname=" + banco + " user=korva_user")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KORVA_TEST_LOCAL_CLOCK_SKEW", "0");
    host.setProcessEnvironment(env);
    host.start();
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString saida = QString::fromUtf8(host.readAllStandardOutput());
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(saida, "DBSync: 0\nEx_F_OrdemCompra: 0\nLibExit: 0\n");

    PGconn* dono = connect(banco, kOwnerRole);
    EXPECT_EQ(valor(dono, "SELECT count(*) FROM korva.korva_session_dados"), "0");
    PQfinish(dono);

    // Not modal: the program ends, through LibExit, once the user closed the list.
    host.setArguments({"--modulo", QStringLiteral(KORVA_MODULE_PATH), "--empresa", "2",
                       "--ordem-compra", "--sair-apos", "1500",
                       QString::fromStdString("dbname=" + banco + " user=korva_user")});
    host.start();
    ASSERT_TRUE(host.waitForFinished(30000)) << "still running after its last window closed";
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(host.readAllStandardOutput()),
              "DBSync: 0\nEx_F_OrdemCompra: 0\nLibExit: 0\n");

    // A company the database does not have: the host stops before loading the module.
    host.setArguments({"--modulo", QStringLiteral(KORVA_MODULE_PATH), "--empresa", "987654",
                       QString::fromStdString("dbname=" + banco + " user=korva_user")});
    host.start();
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(host.readAllStandardError()).contains("Empresa 987654 não cadastrada!"));
    EXPECT_TRUE(host.readAllStandardOutput().isEmpty());
}

// The module's sessions are the ERP user role's: while the host shows the order list, every
// session of its database but the one watching is korva_user's.
TEST(HostProgram, TheModulesSessionsAreTheErpUsersRole) {
    const std::string banco = korva::test::freshDatabase();
    PGconn* dono = connect(banco, kOwnerRole);
    QProcess host;
    host.setProgram(QStringLiteral(KORVA_HOST_PATH));
    host.setArguments({"--modulo", QStringLiteral(KORVA_MODULE_PATH), "--empresa", "1",
                       "--ordem-compra", "--modal", "--sair-apos", "2500",
                       QString::fromStdString("dbname=" + banco + " user=korva_user")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KORVA_TEST_LOCAL_CLOCK_SKEW", "0");
    host.setProcessEnvironment(env);
    host.start();
    QStringList usuarios;
    while (!host.waitForFinished(100)) {
        const QString agora = QString::fromStdString(
            valor(dono,
                  "SELECT coalesce(string_agg(DISTINCT usename::text, ','), '') FROM "
                  "pg_stat_activity WHERE datname = '" +
                      banco + "' AND pid <> pg_backend_pid()"));
        for (const QString& u : agora.split(u',', Qt::SkipEmptyParts))
            if (!usuarios.contains(u)) usuarios << u;
        if (host.state() == QProcess::NotRunning) break;
    }
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(usuarios, QStringList{"korva_user"});
    PQfinish(dono);
}

// The stand-in payables menu opens the title list and, once its windows are closed, frees it
// and ends with 0, in any language.
TEST(HostProgram, ThePayablesProgramEndsCleanly) {
    const std::string banco = korva::test::freshDatabase();
    QProcess titulos;
    titulos.setProgram(QStringLiteral(KORVA_TITULOS_PATH));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    titulos.setProcessEnvironment(env);
    for (const QStringList& idioma : {QStringList{}, QStringList{"--idioma", "3"}}) {
        titulos.setArguments(
            idioma + QStringList{"--sair-apos", "2000",
                                 QString::fromStdString("dbname=" + banco + " user=korva_user")});
        titulos.start();
        ASSERT_TRUE(titulos.waitForFinished(60000));
        const QByteArray erros = titulos.readAllStandardError();
        EXPECT_EQ(titulos.exitStatus(), QProcess::NormalExit) << idioma.join(' ').toStdString();
        EXPECT_EQ(titulos.exitCode(), 0) << erros.toStdString();
        // A window of the module still alive once the application is gone warns so as it goes.
        EXPECT_FALSE(erros.contains("QBasicTimer")) << erros.toStdString();
    }
    titulos.setArguments({"--idioma", "x", QString::fromStdString("dbname=" + banco)});
    titulos.start();
    ASSERT_TRUE(titulos.waitForFinished(60000));
    EXPECT_EQ(titulos.exitCode(), 2);
    EXPECT_TRUE(titulos.readAllStandardError().contains("--idioma espera um número"));
    titulos.setArguments({"--empresa", "um", QString::fromStdString("dbname=" + banco)});
    titulos.start();
    ASSERT_TRUE(titulos.waitForFinished(60000));
    EXPECT_EQ(titulos.exitCode(), 2);
    EXPECT_TRUE(titulos.readAllStandardError().contains("--empresa espera um número"));
}

}  // namespace

namespace {

struct Saida {
    int codigo;
    QString out, err;
};

Saida roda(const char* programa, const QStringList& argumentos) {
    QProcess p;
    p.setProgram(QString::fromUtf8(programa));
    p.setArguments(argumentos);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KORVA_TEST_LOCAL_CLOCK_SKEW", "0");
    p.setProcessEnvironment(env);
    p.start();
    EXPECT_TRUE(p.waitForFinished(60000)) << programa;
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The weighing-list program takes the lot number the windows show and refuses one no lot has;
// its help and messages follow --idioma.
TEST(ProgramaRomaneios, TakesTheShownLotNumberAndRefusesAnUnknownOne) {
    const std::string banco = korva::test::freshDatabase();
    const QString conexao = QString::fromStdString("dbname=" + banco + " user=korva_user");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // Lot 1062 of order 15212: the demo's list with every block.
    Saida s = roda(KORVA_ROMANEIOS_PATH, {"--lote", "1062", "--pasta", pasta.path(), conexao});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    QFile padrao(QDir(pasta.path()).filePath("romaneio_1062_padrao.txt"));
    ASSERT_TRUE(padrao.open(QIODevice::ReadOnly)) << s.out.toStdString();
    EXPECT_TRUE(padrao.readAll().contains("15212")) << "the order of the lot is on its list";

    struct Caso {
        QStringList argumentos;
        int codigo;
        const char* mensagem;
    } casos[] = {
        {{"--lote", "999999"}, 1, "lote 999999 não cadastrado"},
        {{"--lote", "60200"}, 1, "lote 60200 não cadastrado"},  // the id is no lot number
        {{"--lote", "1062", "--ordem", "15210"}, 1, "lote 1062 não cadastrado"},
        {{"--lote", "999999", "--idioma", "3"}, 1, "lot 999999 does not exist"},
        {{"--lote", "1062", "--empresa", "x"}, 2, "--empresa espera um número, não \"x\""},
        {{"--lote", "1062", "--idioma", "9"}, 2, "--idioma espera 1, 2 ou 3, não \"9\""},
        {{}, 2, "informe o lote com --lote N"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        const QString antes = QDir(pasta.path()).entryList(QDir::Files).join(',');
        s = roda(KORVA_ROMANEIOS_PATH,
                 c.argumentos + QStringList{"--pasta", pasta.path(), conexao});
        EXPECT_EQ(s.codigo, c.codigo);
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.mensagem))) << s.err.toStdString();
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).join(','), antes) << "nothing written";
    }
}

// Every stand-in's help is in the language asked, none in the kit's English but the English
// one; the host program refuses a language it does not have and shows the server's refusal
// of a company without the server's own prefix and context lines.
TEST(ProgramasSubstitutos, HelpAndMessagesFollowTheLanguage) {
    for (const char* programa : {KORVA_HOST_PATH, KORVA_TITULOS_PATH, KORVA_ROMANEIOS_PATH,
                                 KORVA_BOLETOS_PATH, KORVA_PIX_PATH}) {
        SCOPED_TRACE(programa);
        struct Caso {
            const char* idioma;
            const char* uso;
            const char* opcoes;
        } casos[] = {
            {"1", "Uso: ", "Opções:"}, {"2", "Uso: ", "Opciones:"}, {"3", "Usage: ", "Options:"}};
        for (const Caso& c : casos) {
            const Saida s = roda(programa, {"--idioma", c.idioma, "--help"});
            EXPECT_EQ(s.codigo, 0);
            EXPECT_TRUE(s.out.startsWith(QString::fromUtf8(c.uso))) << s.out.toStdString();
            EXPECT_TRUE(s.out.contains(QString::fromUtf8(c.opcoes))) << s.out.toStdString();
            EXPECT_TRUE(s.out.contains("--idioma <n>"));
            if (std::string(c.idioma) != "3") {
                EXPECT_FALSE(s.out.contains("Usage:") || s.out.contains("Options:"))
                    << s.out.toStdString();
            }
        }
    }
    const std::string banco = korva::test::freshDatabase();
    const QString conexao = QString::fromStdString("dbname=" + banco + " user=korva_user");
    Saida s = roda(KORVA_HOST_PATH, {"--modulo", KORVA_MODULE_PATH, "--idioma", "9", conexao});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains("--idioma espera 1, 2 ou 3, não \"9\"")) << s.err.toStdString();
    EXPECT_TRUE(s.out.isEmpty()) << "the module was not loaded";
    s = roda(KORVA_HOST_PATH, {"--modulo", KORVA_MODULE_PATH, "--empresa", "7", conexao});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, "korva-host: Empresa 7 não cadastrada!\n");
    s = roda(KORVA_TITULOS_PATH, {"--empresa", "7", conexao});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, "korva-titulos: Empresa 7 não cadastrada!\n");
}

}  // namespace
