// The stand-in for the host's accounts-payable menu: no window of the cattle-purchase module
// shows the payable titles list, so this program opens it directly on a connection of its own,
// for trying its browse commands (search, new, change, delete, print), and reaches through
// them what the module's windows reach: the payment-modality window and the bank register.
//
//   korva-titulos [--idioma N] [--empresa N] [--sair-apos MS [--imagem ARQUIVO]] [conninfo]
//
// The connection string is libpq's; what it leaves out comes from the environment.
#include "host/Biblioteca.h"
#include "host/LinhaDeComando.h"
#include "host/SairApos.h"
#include "platform/ui/Guard.h"

#include <libpq-fe.h>

#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-titulos"));
    korva::host::LinhaDeComando opcoes(
        {"Abre a lista de títulos a pagar.", "Abre la lista de títulos a pagar.",
         "Opens the list of payable titles."},
        {"Conexão (libpq).", "Conexión (libpq).", "Connection (libpq)."});
    opcoes.adiciona({QStringLiteral("empresa"),
                     {"Empresa da sessão.", "Empresa de la sesión.", "The session's company."},
                     QStringLiteral("n"),
                     QStringLiteral("1")});
    opcoes.adiciona({QStringLiteral("sair-apos"),
                     {"Fecha a janela depois de tantos milissegundos.",
                      "Cierra la ventana después de tantos milisegundos.",
                      "Closes the window after so many milliseconds."},
                     QStringLiteral("ms"),
                     {}});
    opcoes.adiciona({QStringLiteral("imagem"),
                     {"Antes de fechar, grava a janela neste PNG.",
                      "Antes de cerrar, graba la ventana en este PNG.",
                      "Before closing, saves the window into this PNG."},
                     QStringLiteral("arquivo"),
                     {}});
    opcoes.processa(app);
    const int codigoIdioma = opcoes.idioma();
    const qint64 codigoEmpresa = opcoes.numero(QStringLiteral("empresa"));
    const std::optional<qint64> sairApos = opcoes.numeroSeDado(QStringLiteral("sair-apos"));
    const QStringList posicionais = opcoes.posicionais();
    const QByteArray conninfo = posicionais.isEmpty() ? QByteArray() : posicionais.first().toUtf8();
    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(PQconnectdb(conninfo.constData()),
                                                         &PQfinish);
    if (PQstatus(conexao.get()) != CONNECTION_OK) {
        opcoes.erro(QString::fromUtf8(PQerrorMessage(conexao.get())).trimmed());
        return 1;
    }
    // The session as the host leaves it: the language goes as a parameter row DBSync reads.
    if (const QString erro =
            korva::host::PreparaSessaoPrograma(conexao.get(), codigoIdioma, codigoEmpresa);
        !erro.isEmpty()) {
        opcoes.erro(erro);
        return 1;
    }
    const bool ok = korva::ui::guarded([&] {
        auto* lista = korva::host::AbreListaTitulos(conexao.get());
        if (sairApos)
            korva::host::FechaJanelasApos(int(*sairApos), opcoes.valor(QStringLiteral("imagem")));
        lista->ShowModal();
        lista->Free();
        // The module's windows and data module go while the application still runs, as the
        // host's LibExit frees them, not with the application's own children afterwards.
        korva::host::LibExit();
    });
    return ok ? 0 : 1;
}
