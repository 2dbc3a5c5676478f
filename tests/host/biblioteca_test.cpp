// The host entry run inside this process: the warning of the clock check, the purchase-order
// window through the order list's hook, the exception handler DBSync installs, the order in
// which LibExit frees, and the module's own connection.
#include "frame/module/DataModule_Library.h"
#include "frame/module/F_Erro.h"
#include "frame/module/Modulo.h"
#include "host/Biblioteca.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/host/Vigia.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QPointer>

using namespace korva;
using korva::test::connect;
using korva::test::exec;
using korva::test::kOwnerRole;

namespace {

// Stands for the purchase-order list window the order list makes.
class TF_OrdemCompraTeste : public ui::Form {
  public:
    TF_OrdemCompraTeste() {
        setClassName(QStringLiteral("TF_OrdemCompra"));
        setObjectName(QStringLiteral("F_OrdemCompra"));
    }
};

class Biblioteca : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::Dialogs::reset();
        nome = test::freshDatabase();
        usuario = connect(nome, "korva_user");
        criadas = 0;
        frame::LimpaJanelasExportadas();
        host::RelogioLocal = [this](const QDateTime& servidor) { return servidor.addSecs(desvio); };
    }
    void TearDown() override {
        host::LibExit();
        frame::LimpaJanelasExportadas();
        PQfinish(usuario);
    }
    void comJanela() {
        frame::RegistraJanelaExportada(host::kJanelaOrdemCompra, [this](bool) -> ui::Form* {
            ++criadas;
            return ui::Form::make<TF_OrdemCompraTeste>();
        });
    }
    std::string nome;
    PGconn* usuario = nullptr;
    qint64 desvio = 0;
    int criadas = 0;
};

TEST_F(Biblioteca, TheClockWarningHasItsTextAndTheWindowIsFreedUnseen) {
    host::DBSync(usuario);
    comJanela();
    desvio = 10801;
    Vigia vigia;
    EXPECT_EQ(host::Ex_F_OrdemCompra(true), host::RelogioDiferente);
    ASSERT_NE(ui::Dialogs::last(), nullptr);
    EXPECT_EQ(ui::Dialogs::last()->text,
              "Data/hora do servidor é muito diferente do computador local.");
    EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtWarning);
    EXPECT_EQ(ui::Dialogs::last()->buttons, unsigned(ui::mbOK));
    EXPECT_TRUE(vigia.vistos.isEmpty());
    EXPECT_EQ(criadas, 1);
    EXPECT_TRUE(frame::UltimaJanela(host::kJanelaOrdemCompra).isNull());
}

TEST_F(Biblioteca, AModalWindowIsShownAtExactlyThreeHoursAndFreedAfterwards) {
    host::DBSync(usuario);
    comJanela();
    for (qint64 d : {qint64(10800), qint64(-10800)}) {
        desvio = d;
        ui::Dialogs::clearLog();
        Vigia vigia;
        EXPECT_EQ(host::Ex_F_OrdemCompra(true), host::Ok);
        EXPECT_EQ(vigia.vistos, QStringList{"F_OrdemCompra"});
        EXPECT_TRUE(ui::Dialogs::log().isEmpty());
        EXPECT_TRUE(frame::UltimaJanela(host::kJanelaOrdemCompra).isNull());
    }
}

TEST_F(Biblioteca, ANonModalWindowStaysUntilLibExit) {
    host::DBSync(usuario);
    comJanela();
    desvio = 86400;  // only the modal window is checked
    EXPECT_EQ(host::Ex_F_OrdemCompra(false), host::Ok);
    QPointer<ui::Form> primeira = frame::UltimaJanela(host::kJanelaOrdemCompra);
    ASSERT_TRUE(primeira);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_EQ(host::Ex_F_OrdemCompra(false), host::Ok);
    QPointer<ui::Form> segunda = frame::UltimaJanela(host::kJanelaOrdemCompra);
    EXPECT_NE(primeira, segunda);  // the global names the newest
    host::LibExit();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_TRUE(segunda.isNull());
}

TEST_F(Biblioteca, BeforeDBSyncNoWindowOpensAndNoConnectionIsMade) {
    comJanela();
    // The environment names a database that would take a connection of the module's own.
    EXPECT_THROW(host::Ex_F_OrdemCompra(false), db::Error);
    try {
        host::Ex_F_OrdemCompra(true);
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), host::kMensagemNaoConectado);
    }
    EXPECT_EQ(criadas, 0);
    EXPECT_FALSE(frame::DataModule_Library->Database1.Connected());
}

TEST_F(Biblioteca, ALineBreakInASessionValueStaysOneParameter) {
    exec(usuario,
         "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES"
         " ('*BDE*LANGUAGE', 1, '3'), ('*BDE*OBS', 2, E'primeira\\nPASSWORD=x'),"
         " ('*BDE*USER NAME', 3, 'korva_user')");
    host::DBSync(usuario);
    const QStringList p = frame::DataModule_Library->Database1.Params;
    EXPECT_EQ(p, (QStringList{"LANGUAGE=3", "OBS=primeira\nPASSWORD=x", "USER NAME=korva_user"}));
    EXPECT_TRUE(frame::TDataModule_Library::Parametro(p, "PASSWORD").isEmpty());
}

// A second session of the same role neither reads nor plants the first one's session rows,
// not even after setting the setting the key was once cached in.
TEST_F(Biblioteca, SessionRowsBelongToTheirSession) {
    auto valor = [](PGconn* c, const std::string& sql) {
        PGresult* r = PQexec(c, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1
                            ? PQgetvalue(r, 0, 0)
                            : PQresultErrorMessage(r);
        PQclear(r);
        return v;
    };
    exec(usuario,
         "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES"
         " ('*BDE*PASSWORD', 1, 'segredo')");
    const std::string chave = valor(usuario, "SELECT korva.sessao_atual()");
    PGconn* outra = connect(nome, "korva_user");
    exec(outra, "SELECT set_config('korva.sessao', '" + chave + "', false)");
    EXPECT_NE(valor(outra, "SELECT korva.sessao_atual()"), chave);
    EXPECT_EQ(valor(outra, "SELECT count(*) FROM korva.korva_session"), "0");
    exec(outra,
         "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES"
         " ('*BDE*LANGUAGE', 1, '3')");
    EXPECT_EQ(valor(usuario, "SELECT string_agg(name, ',') FROM korva.korva_session"),
              "*BDE*PASSWORD");
    EXPECT_EQ(valor(usuario, "SELECT korva.sessao_atual()"), chave) << "the key is stable";
    PQfinish(outra);
}

TEST_F(Biblioteca, WithoutTheOrderListNothingIsShown) {
    host::DBSync(usuario);
    Vigia vigia;
    EXPECT_EQ(host::Ex_F_OrdemCompra(true), host::NadaAExibir);
    EXPECT_EQ(host::Ex_F_OrdemCompra(false), host::NadaAExibir);
    EXPECT_TRUE(vigia.vistos.isEmpty());
}

TEST_F(Biblioteca, DBSyncInstallsTheErrorWindowAsTheHandlerAndLibExitRemovesIt) {
    host::CarregaModulo();
    EXPECT_FALSE(host::TratadorInstalado());
    host::DBSync(usuario);
    EXPECT_TRUE(host::TratadorInstalado());
    Vigia vigia;
    QString mostrado;
    vigia.quando("F_Erro", [&](QWidget* w) { mostrado = Vigia::memo(w); });
    ui::guarded([] { throw db::Error(QStringLiteral("division by zero")); });
    EXPECT_EQ(vigia.vistos, QStringList{"F_Erro"});
    EXPECT_EQ(mostrado, "Divisão por zero no cálculo!");
    // The silent abort still shows nothing.
    ui::guarded([] { db::abortSilently(); });
    EXPECT_EQ(vigia.vistos.size(), 1);

    host::LibExit();
    EXPECT_FALSE(host::TratadorInstalado());
    ui::ExceptionHandler depois = ui::setApplicationExceptionHandler({});
    EXPECT_FALSE(depois);
}

TEST_F(Biblioteca, LibExitFreesTheWindowsBeforeTheDataModule) {
    host::DBSync(usuario);
    comJanela();
    host::Ex_F_OrdemCompra(false);
    QStringList ordem;
    for (QObject* o : {static_cast<QObject*>(frame::F_Erro),
                       static_cast<QObject*>(frame::UltimaJanela(host::kJanelaOrdemCompra).data()),
                       static_cast<QObject*>(frame::DataModule_Library)}) {
        const QString n = o->objectName();
        QObject::connect(o, &QObject::destroyed, [&ordem, n] { ordem << n; });
    }
    host::LibExit();
    ASSERT_EQ(ordem.size(), 3);
    EXPECT_EQ(ordem.first(), "F_Erro");
    EXPECT_EQ(ordem.last(), "DataModule_Library");
    EXPECT_EQ(frame::F_Erro, nullptr);
    EXPECT_EQ(frame::DataModule_Library, nullptr);
    EXPECT_TRUE(frame::ObjetosDoModulo::Vivos().empty());
    EXPECT_FALSE(host::ModuloCarregado());
    EXPECT_EQ(db::Database::find(QStringLiteral("Data_Base")), nullptr);
    // The connection stays the host's.
    EXPECT_EQ(PQstatus(usuario), CONNECTION_OK);
}

TEST_F(Biblioteca, SessionRowsAndLanguageParsing) {
    exec(usuario,
         "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES "
         "('*BDE*B', 2, 'dois'), ('*BDE*A', 1, NULL), ('*BDE*C*BDE*', 3, 'a=b')");
    host::DBSync(usuario);
    EXPECT_EQ(frame::DataModule_Library->Database1.Params, (QStringList{"A=", "B=dois", "C=a=b"}));
    struct Caso {
        QStringList parametros;
        int idioma;
    };
    const Caso casos[] = {
        {{}, 1},
        {{"LANGUAGE=3"}, 3},
        {{"language=2"}, 2},
        {{"LANGUAGE= 3 "}, 3},
        {{"LANGUAGE=abc"}, 1},
        {{"LANGUAGE=7"}, 1},
        {{"LANGUAGE=0"}, 1},
        {{"LANGUAGES=3"}, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(host::IdiomaDosParametros(c.parametros), c.idioma)
            << c.parametros.join(',').toStdString();
}

TEST_F(Biblioteca, AFailingSessionReadKeepsTheEarlierParameters) {
    exec(usuario,
         "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, "
         "'2')");
    host::DBSync(usuario);
    PGconn* dono = connect(nome, kOwnerRole);
    exec(dono, "REVOKE SELECT ON korva.korva_session FROM korva_erp");
    EXPECT_THROW(host::DBSync(usuario), db::ServerError);
    EXPECT_EQ(frame::DataModule_Library->Database1.Params, QStringList{"LANGUAGE=2"});
    EXPECT_TRUE(frame::DataModule_Library->Anexado());
    PQfinish(dono);
}

TEST_F(Biblioteca, DBSyncReplacesAConnectionOfTheModulesOwnAndKeepsItsWindowsData) {
    host::CarregaModulo();
    auto& banco = frame::DataModule_Library->Database1;
    banco.Params = {QStringLiteral("USER NAME=korva_user"),
                    QStringLiteral("DATABASE NAME=") + QString::fromStdString(nome),
                    QStringLiteral("DEFAULT COMPANY=2")};
    banco.Open();
    EXPECT_TRUE(banco.ownsHandle());
    db::Query q;
    q.setDatabase(&banco);
    q.SetSQL("SELECT 1 AS x");
    q.Open();
    host::DBSync(usuario);
    EXPECT_TRUE(frame::DataModule_Library->Anexado());
    EXPECT_EQ(banco.handle(), usuario);
    EXPECT_TRUE(q.Active()) << "the open query stays open on the new connection";
}

}  // namespace
