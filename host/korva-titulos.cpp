// The stand-in for the host's accounts-payable menu: no window of the cattle-purchase module
// shows the payable titles list, so this program opens it directly on a connection of its own,
// for trying its browse commands (search, new, change, delete, print).
//
//   korva-titulos [--idioma N] [--empresa N] [--sair-apos MS [--imagem ARQUIVO]] [conninfo]
//
// The connection string is libpq's; what it leaves out comes from the environment.
#include "frame/routines/U_KORVA.h"
#include "host/Biblioteca.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/ui/Guard.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-titulos"));
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Abre a lista de títulos a pagar."));
    opcoes.addHelpOption();
    const QCommandLineOption idioma(QStringLiteral("idioma"),
                                    QStringLiteral("Idioma: 1 português, 2 espanhol, 3 inglês."),
                                    QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption empresa(QStringLiteral("empresa"),
                                     QStringLiteral("Empresa da sessão."), QStringLiteral("n"),
                                     QStringLiteral("1"));
    const QCommandLineOption sairApos(
        QStringLiteral("sair-apos"),
        QStringLiteral("Fecha a janela depois de tantos milissegundos."), QStringLiteral("ms"));
    const QCommandLineOption imagem(QStringLiteral("imagem"),
                                    QStringLiteral("Antes de fechar, grava a janela neste PNG."),
                                    QStringLiteral("arquivo"));
    opcoes.addOptions({idioma, empresa, sairApos, imagem});
    opcoes.addPositionalArgument(QStringLiteral("conninfo"), QStringLiteral("Conexão (libpq)."));
    opcoes.process(app);
    bool numero = false;
    const int codigoIdioma = opcoes.value(idioma).toInt(&numero);
    if (!numero) {
        std::fprintf(stderr, "korva-titulos: --idioma espera um número\n");
        return 2;
    }
    const int codigoEmpresa = opcoes.value(empresa).toInt(&numero);
    if (!numero) {
        std::fprintf(stderr, "korva-titulos: --empresa espera um número\n");
        return 2;
    }
    const QStringList posicionais = opcoes.positionalArguments();
    const QByteArray conninfo = posicionais.isEmpty() ? QByteArray() : posicionais.first().toUtf8();
    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(PQconnectdb(conninfo.constData()),
                                                         &PQfinish);
    if (PQstatus(conexao.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "korva-titulos: %s", PQerrorMessage(conexao.get()));
        return 1;
    }
    const std::string codigo = std::to_string(codigoEmpresa);
    const char* valores[] = {codigo.c_str()};
    PQclear(PQexec(conexao.get(), "CALL korva.set_nls_parameters()"));
    PQclear(PQexecParams(conexao.get(), "CALL korva.pkg_korva__set_empresa($1::numeric)", 1,
                         nullptr, valores, nullptr, nullptr, 0));
    // The language goes as the host gives it: a session parameter row that DBSync reads.
    const std::string textoIdioma = std::to_string(codigoIdioma);
    const char* linha[] = {textoIdioma.c_str()};
    PQclear(PQexecParams(conexao.get(),
                         "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES "
                         "('*BDE*LANGUAGE', 1, $1)",
                         1, nullptr, linha, nullptr, nullptr, 0));
    int status = 0;
    const bool ok = korva::ui::guarded([&] {
        korva::host::CarregaModulo();
        korva::host::DBSync(conexao.get());
        auto* lista = korva::ui::Form::make<korva::payables::TF_Titulo_Pagar>(nullptr);
        if (opcoes.isSet(sairApos)) {
            const QString arquivo = opcoes.value(imagem);
            QTimer::singleShot(opcoes.value(sairApos).toInt(), &app, [lista, arquivo] {
                QWidget* ativa = QApplication::activeModalWidget();
                if (!ativa) ativa = lista;
                if (!arquivo.isEmpty()) ativa->grab().save(arquivo);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) w->close();
            });
        }
        lista->resize(1280, 800);
        status = lista->ShowModal();
        lista->Free();
        // The module's windows and data module go while the application still runs, as the
        // host's LibExit frees them, not with the application's own children afterwards.
        korva::host::LibExit();
    });
    return ok ? 0 : 1;
}
