#pragma once
// What the module does when the host loads it, attaches it to its session, opens the
// purchase-order window and releases it. The exported C functions (Exports.cpp) call these
// and turn every failure into a status; here failures are exceptions.
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

typedef struct pg_conn PGconn;

namespace korva::host {

enum Status : int { Ok = 0, NadaAExibir = 1, RelogioDiferente = 2, Falha = -1 };

// The load step, run once before the first entry point does anything (and again after
// LibExit): the application object when the host has none, the error window, the data module.
void CarregaModulo();
bool ModuloCarregado();

// Attaches the data module's database to the host's connection and takes the host's session
// parameters; selects the language from LANGUAGE. Throws on a null or closed connection and
// on any database error (the handler of step 2 is installed by then).
void DBSync(PGconn* conexao);

// What the module installs once it is attached to a session, for the exported DBSync and for
// every stand-in program alike: the windows and services a lower room reaches through a hook
// (the order list as the exported window, the order's registry check through the services,
// the payment-modality window of the title tabs with its bank register, the animal-order
// sender, the monitoring client). Without it a window opens but cannot reach them.
void InstalaLigacoes();

// The session a stand-in program prepares on its connection before attaching the module, as
// the host does: national-language settings, the company, the language row DBSync reads. The
// server's message when it refuses (an unknown company), empty when all went.
QString PreparaSessaoPrograma(PGconn* conexao, int idioma, qint64 empresa);

// The road of the stand-in accounts-payable menu: the module loaded, attached to `conexao`
// (DBSync), its hooks installed, and the payable titles list made at the stand-ins' size of
// 1280x800 with its frame. The caller shows it and frees it.
ui::Form* AbreListaTitulos(PGconn* conexao);

// Reads and deletes the session parameter rows of the database's session ("*BDE*" names, in
// N_VALUE order): one "name=value" entry per row, the prefix removed. A value keeps its line
// breaks: it never becomes a second parameter.
QStringList LeParametrosSessao(db::Database& banco);

// The language of a parameter list's LANGUAGE: 1, 2 or 3; 1 when missing or anything else.
int IdiomaDosParametros(const QStringList& parametros);

// The exported window Ex_F_OrdemCompra opens, as the order list entered it.
inline const QString kJanelaOrdemCompra = QStringLiteral("F_OrdemCompra");
inline const QString kMensagemNaoConectado = QStringLiteral(
    "O módulo não está conectado ao banco de dados: o sistema deve chamar DBSync antes de "
    "abrir uma janela.");
// Creates the purchase-order list window (when the order list entered it among the exported
// windows) and shows it. Refuses with kMensagemNaoConectado before DBSync.
Status Ex_F_OrdemCompra(bool modal);
// Reads both clocks; modal: refuses with the warning when they are more than three hours
// apart (exactly three passes), else shows the window modally; the window is freed in both
// cases. Not modal: shows the window and returns.
Status ExibeOrdemCompra(ui::Form* janela, bool modal);
// True when the clocks are more than 0.125 day apart.
bool RelogiosMuitoDiferentes(const QDateTime& servidor, const QDateTime& local);
inline const QString kMensagemRelogio =
    QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

// The workstation's clock, given the server's time just read. By default the local time; when
// the variable KORVA_TEST_LOCAL_CLOCK_SKEW holds a number of seconds, the server's time
// shifted by it (a workstation whose clock runs that far ahead), so tests can place the
// clocks exactly. Tests in the same process may replace it.
extern std::function<QDateTime(const QDateTime& servidor)> RelogioLocal;

// The order validation's registry check through the outside services: one hidden registry
// window per owner (the order list), made when first needed and freed with its owner. The
// library's DBSync installs it (orders::InstalaConsultaCnpj).
int ConsultaCnpjNosServicos(QWidget* owner, const QString& cnpj, const QString& uf, qint64 empresa);

// Frees the module's windows, then the data module; removes the exception handler DBSync
// installed; drops the application object the module made itself.
void LibExit();

// Whether the module's exception handler is installed.
bool TratadorInstalado();

}  // namespace korva::host
