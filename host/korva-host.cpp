// The stand-in host program: what the ERP does with the module. It connects as an ERP user,
// sets its session's national-language settings and company, leaves the module's session
// parameters in KORVA.KORVA_SESSION, loads the module library, hands it the connection
// (DBSync), opens the purchase-order window when asked and releases the module (LibExit)
// before unloading it.
//
//   korva-host [--modulo CAMINHO] [--idioma N] [--empresa N] [--ordem-compra [--modal]]
//              [conninfo]
//
// The connection string is libpq's ("dbname=korva user=korva_user"); what it leaves out comes
// from the environment (PGHOST, PGPORT, PGUSER, PGDATABASE, the password file). Each entry
// point's status is printed on a line of its own; the exit code is 0 when none failed.
#include "host/korva_pec.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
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
    if (!ok) erro(QString::fromUtf8(PQerrorMessage(c)).trimmed());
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

    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(
        QStringLiteral("Carrega o módulo de compra de gado como o sistema o faz."));
    opcoes.addHelpOption();
    const QCommandLineOption modulo(
        QStringLiteral("modulo"), QStringLiteral("Biblioteca do módulo."),
        QStringLiteral("caminho"),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkorva_pec.so")));
    const QCommandLineOption idioma(QStringLiteral("idioma"),
                                    QStringLiteral("Idioma: 1 português, 2 espanhol, 3 inglês."),
                                    QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption empresa(QStringLiteral("empresa"),
                                     QStringLiteral("Empresa da sessão."), QStringLiteral("n"),
                                     QStringLiteral("1"));
    const QCommandLineOption ordemCompra(QStringLiteral("ordem-compra"),
                                         QStringLiteral("Abre a janela de ordens de compra."));
    const QCommandLineOption modal(QStringLiteral("modal"), QStringLiteral("Janela modal."));
    const QCommandLineOption sairApos(
        QStringLiteral("sair-apos"),
        QStringLiteral(
            "Fecha as janelas do módulo depois de tantos milissegundos (demonstrações e testes)."),
        QStringLiteral("ms"));
    const QCommandLineOption imagem(
        QStringLiteral("imagem"),
        QStringLiteral("Antes de fechar, grava a janela ativa neste arquivo PNG."),
        QStringLiteral("arquivo"));
    opcoes.addOptions({modulo, idioma, empresa, ordemCompra, modal, sairApos, imagem});
    opcoes.addPositionalArgument(QStringLiteral("conninfo"),
                                 QStringLiteral("Conexão (libpq); o ambiente completa o resto."));
    opcoes.process(app);

    bool ok = false;
    const int codigoIdioma = opcoes.value(idioma).toInt(&ok);
    if (!ok) {
        erro(QStringLiteral("--idioma espera um número"));
        return 2;
    }
    const int codigoEmpresa = opcoes.value(empresa).toInt(&ok);
    if (!ok) {
        erro(QStringLiteral("--empresa espera um número"));
        return 2;
    }
    const QStringList posicionais = opcoes.positionalArguments();
    const QByteArray conninfo = posicionais.isEmpty() ? QByteArray() : posicionais.first().toUtf8();

    Conexao conexao(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(conexao.get()) != CONNECTION_OK) {
        erro(QString::fromUtf8(PQerrorMessage(conexao.get())).trimmed());
        return 1;
    }
    if (!preparaSessao(conexao.get(), codigoIdioma, codigoEmpresa)) return 1;

    const QByteArray caminho = QFile::encodeName(opcoes.value(modulo));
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
        erro(QStringLiteral("%1 não exporta DBSync, Ex_F_OrdemCompra e LibExit")
                 .arg(QString::fromLocal8Bit(caminho)));
        dlclose(biblioteca);
        return 1;
    }

    if (opcoes.isSet(sairApos)) {
        const QString arquivo = opcoes.value(imagem);
        QTimer::singleShot(opcoes.value(sairApos).toInt(), &app, [arquivo] {
            QWidget* ativa = QApplication::activeModalWidget();
            if (!ativa)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->isWindow()) ativa = w;
            if (ativa && !arquivo.isEmpty()) ativa->grab().save(arquivo);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->close();
        });
    }

    bool falhou = false;
    const int sync = dbSync(nullptr, conexao.get(), nullptr);
    std::printf("DBSync: %d\n", sync);
    falhou = falhou || sync == KORVA_FALHA;
    if (sync != KORVA_FALHA && opcoes.isSet(ordemCompra)) {
        const int r = exOrdemCompra(nullptr, opcoes.isSet(modal));
        std::printf("Ex_F_OrdemCompra: %d\n", r);
        falhou = falhou || r == KORVA_FALHA;
        if (r == KORVA_OK && !opcoes.isSet(modal) && algumaJanelaVisivel()) {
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
