// The stand-in host program: what the ERP does with the module. It connects as an ERP user,
// sets its session's national-language settings and company, leaves the module's session
// parameters in KORVA.KORVA_SESSION, loads the module library, hands it the connection
// (DBSync), opens the purchase-order window when asked and releases the module (LibExit)
// before unloading it.
//
//   korva-host [--modulo CAMINHO] [--idioma N] [--empresa N] [--ordem-compra [--modal]]
//              [--sair-apos MS [--imagem ARQUIVO]] [conninfo]
//
// The connection string is libpq's ("dbname=korva user=korva_user"); what it leaves out comes
// from the environment (PGHOST, PGPORT, PGUSER, PGDATABASE, the password file). Each entry
// point's status is printed on a line of its own; the exit code is 0 when none failed.
#include "host/LinhaDeComando.h"
#include "host/SairApos.h"
#include "host/korva_pec.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Conexao = std::unique_ptr<PGconn, decltype(&PQfinish)>;

void erro(const QString& texto) {
    std::fprintf(stderr, "korva-host: %s\n", qPrintable(texto));
}

// Runs a statement with text parameters; false (and the server's message) on failure.
bool executa(PGconn* c, const char* sql, const std::vector<std::string>& valores = {}) {
    std::vector<const char*> p;
    for (const std::string& v : valores) p.push_back(v.c_str());
    PGresult* r = PQexecParams(c, sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The server's message alone: its "ERROR:" prefix and the context lines are for a log.
    if (!ok) {
        const char* primaria = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        erro(primaria ? QString::fromUtf8(primaria)
                      : QString::fromUtf8(PQerrorMessage(c)).trimmed());
    }
    PQclear(r);
    return ok;
}

// The host's own session: national-language settings and the company, then the rows the
// module reads. The module's connections of their own take the server, user and database from
// them; the password stays with the libpq password file and is never written to a table.
bool preparaSessao(PGconn* c, int idioma, int empresa) {
    const std::string codigoEmpresa = std::to_string(empresa);
    if (!executa(c, "CALL korva.set_nls_parameters()")) return false;
    if (!executa(c, "CALL korva.pkg_korva__set_empresa($1::numeric)", {codigoEmpresa}))
        return false;
    const auto texto = [](const char* s) { return std::string(s ? s : ""); };
    const std::vector<std::pair<std::string, std::string>> linhas = {
        {"LANGUAGE", std::to_string(idioma)}, {"DEFAULT COMPANY", codigoEmpresa},
        {"SERVER NAME", texto(PQhost(c))},    {"USER NAME", texto(PQuser(c))},
        {"DATABASE NAME", texto(PQdb(c))},
    };
    int ordem = 0;
    for (const auto& [nome, valor] : linhas) {
        if (!executa(c,
                     "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ($1, $2, $3)",
                     {"*BDE*" + nome, std::to_string(++ordem), valor}))
            return false;
    }
    return true;
}

bool algumaJanelaVisivel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

// Ends the event loop once no window of the module is visible any more, however the last one
// went: closed, hidden by its own close or freed. The module's windows close themselves
// without the close event Qt counts for its own last-window rule.
class FimDaUltimaJanela : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::Hide || e->type() == QEvent::Close) && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow())
            QTimer::singleShot(0, this, [] {
                if (!algumaJanelaVisivel()) QCoreApplication::quit();
            });
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-host"));

    korva::host::LinhaDeComando opcoes(
        {"Carrega o módulo de compra de gado como o sistema o faz.",
         "Carga el módulo de compra de ganado como el sistema lo hace.",
         "Loads the cattle-purchase module as the ERP does."},
        {"Conexão (libpq); o ambiente completa o resto.",
         "Conexión (libpq); el entorno completa el resto.",
         "Connection (libpq); the environment fills in the rest."});
    opcoes.adiciona(
        {QStringLiteral("modulo"),
         {"Biblioteca do módulo.", "Biblioteca del módulo.", "The module's library."},
         QStringLiteral("caminho"),
         QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkorva_pec.so"))});
    opcoes.adiciona({QStringLiteral("empresa"),
                     {"Empresa da sessão.", "Empresa de la sesión.", "The session's company."},
                     QStringLiteral("n"),
                     QStringLiteral("1")});
    opcoes.adiciona({QStringLiteral("ordem-compra"),
                     {"Abre a janela de ordens de compra.", "Abre la ventana de órdenes de compra.",
                      "Opens the purchase-order window."},
                     {},
                     {}});
    opcoes.adiciona(
        {QStringLiteral("modal"), {"Janela modal.", "Ventana modal.", "Modal window."}, {}, {}});
    opcoes.adiciona({QStringLiteral("sair-apos"),
                     {"Fecha as janelas do módulo depois de tantos milissegundos (demonstrações "
                      "e testes).",
                      "Cierra las ventanas del módulo después de tantos milisegundos "
                      "(demostraciones y pruebas).",
                      "Closes the module's windows after so many milliseconds (demonstrations "
                      "and tests)."},
                     QStringLiteral("ms"),
                     {}});
    opcoes.adiciona({QStringLiteral("imagem"),
                     {"Antes de fechar, grava a janela ativa neste arquivo PNG.",
                      "Antes de cerrar, graba la ventana activa en este archivo PNG.",
                      "Before closing, saves the active window into this PNG file."},
                     QStringLiteral("arquivo"),
                     {}});
    opcoes.processa(app);
    const int codigoIdioma = opcoes.idioma();
    const int codigoEmpresa = int(opcoes.numero(QStringLiteral("empresa")));
    const std::optional<qint64> sairApos = opcoes.numeroSeDado(QStringLiteral("sair-apos"));
    const QStringList posicionais = opcoes.posicionais();
    const QByteArray conninfo = posicionais.isEmpty() ? QByteArray() : posicionais.first().toUtf8();

    Conexao conexao(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(conexao.get()) != CONNECTION_OK) {
        erro(QString::fromUtf8(PQerrorMessage(conexao.get())).trimmed());
        return 1;
    }
    if (!preparaSessao(conexao.get(), codigoIdioma, codigoEmpresa)) return 1;

    const QByteArray caminho = QFile::encodeName(opcoes.valor(QStringLiteral("modulo")));
    void* biblioteca = dlopen(caminho.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        erro(QString::fromLocal8Bit(dlerror()));
        return 1;
    }
    auto dbSync = reinterpret_cast<KorvaDBSync>(dlsym(biblioteca, "DBSync"));
    auto exOrdemCompra =
        reinterpret_cast<KorvaEx_F_OrdemCompra>(dlsym(biblioteca, "Ex_F_OrdemCompra"));
    auto libExit = reinterpret_cast<KorvaLibExit>(dlsym(biblioteca, "LibExit"));
    if (!dbSync || !exOrdemCompra || !libExit) {
        erro(opcoes
                 .texto({"%1 não exporta DBSync, Ex_F_OrdemCompra e LibExit",
                         "%1 no exporta DBSync, Ex_F_OrdemCompra y LibExit",
                         "%1 does not export DBSync, Ex_F_OrdemCompra and LibExit"})
                 .arg(QString::fromLocal8Bit(caminho)));
        dlclose(biblioteca);
        return 1;
    }

    if (sairApos)
        korva::host::FechaJanelasApos(int(*sairApos), opcoes.valor(QStringLiteral("imagem")));

    bool falhou = false;
    const int sync = dbSync(nullptr, conexao.get(), nullptr);
    std::printf("DBSync: %d\n", sync);
    falhou = falhou || sync == KORVA_FALHA;
    if (sync != KORVA_FALHA && opcoes.definida(QStringLiteral("ordem-compra"))) {
        const int r = exOrdemCompra(nullptr, opcoes.definida(QStringLiteral("modal")));
        std::printf("Ex_F_OrdemCompra: %d\n", r);
        falhou = falhou || r == KORVA_FALHA;
        if (r == KORVA_OK && !opcoes.definida(QStringLiteral("modal")) && algumaJanelaVisivel()) {
            FimDaUltimaJanela fim;
            app.installEventFilter(&fim);
            app.exec();
            app.removeEventFilter(&fim);
        }
    }
    const int saida = libExit();
    std::printf("LibExit: %d\n", saida);
    std::fflush(stdout);
    falhou = falhou || saida == KORVA_FALHA;
    dlclose(biblioteca);
    return falhou ? 1 : 0;
}
