#pragma once
// The small database routines every window calls. Each one makes a query of its own on
// "Data_Base" (so it runs in the host's session), binds its values as parameters, runs it and
// frees it, also when it fails. None commits. Names of tables, columns and conditions given by
// the caller are code of the caller and go into the statement as they are; values never do.
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace korva::frame {

// The audit log writes only once a browse window has switched it on.
extern bool LogAuditoriaHabilitado;

// --- Lookups ------------------------------------------------------------------------------

// The first column of the first row of
//   SELECT <coluna> FROM <tabela> WHERE <campoChave> = :chave
//   AND (<condicao>)                      -- only when the condition is not empty
// with the key bound as text (a null key finds nothing); null when no row.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& campoChave,
                    const QString& condicao, const QVariant& chave);

// One column of the row BuscaRegistro found: its name, type and value as text (empty when
// the column is null).
struct CampoRegistro {
    QString Nome;
    db::FieldType Tipo = db::FieldType::Unknown;
    QString Valor;
};

// The row BuscaRegistro found, read by column name (without case).
class RegistroEncontrado {
  public:
    int Count() const { return int(m_campos.size()); }
    const CampoRegistro& Items(int i) const { return m_campos.at(i); }
    const CampoRegistro* FindParam(const QString& nome) const;
    const CampoRegistro& ParamByName(const QString& nome) const;  // Error when absent
    QString Valor(const QString& nome) const { return ParamByName(nome).Valor; }
    void Add(CampoRegistro campo) { m_campos.push_back(std::move(campo)); }

  private:
    std::vector<CampoRegistro> m_campos;
};

// The same statement as BuscaValor with the key bound with its own type (a number stays a
// number, a date a date); every selected column in order, or null when no row.
std::unique_ptr<RegistroEncontrado> BuscaRegistro(const QString& tabela, const QString& colunas,
                                                  const QString& campoChave,
                                                  const QString& condicao, const QVariant& chave);

// A column of KORVA.CONFIG_KORVA; null when the table has no row. An unknown column raises
// the server's error.
QVariant BuscaConfiguracao(const QString& coluna);

// --- The session ---------------------------------------------------------------------------

// The session's current company (0 when it has none).
int RetornaEmpresa();
// The company's name upper-cased (letters a to z only); "<Todas>" for 0 or less; empty when
// the company does not exist.
QString RetornaNomeEmpresa(qint64 codigoEmpresa);
// The logo of the session's company; null when there is none or it cannot be decoded.
std::unique_ptr<QImage> CarregaLogotipoEmpresa();
// The database user of the session (the connected role, as the server names it).
QString RetornaUsuario();
// The numeric id of the database user.
int RetornaCodigoUsuario();
// The server's current date and time, to the second.
QDateTime DataHoraServidor();
// (The workstation's name is RetornaNomeEstacao of frame/ControlRoutines.h.)

// --- Keys ------------------------------------------------------------------------------------

// The next value of the named sequence (spaces around the name ignored; it may carry its
// schema). The name is bound, never put into the statement: any failure gives the error
// "Sequence <name> não existe!".
qint64 ProximoSequencial(const QString& sequencia);

// Key lists for IN clauses: "IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = n)".
// Each database session has lists of its own.
void LimpaClausulaIn(int chave);
// Adds one value to list `chave`: numbers (the record engine's integers included) go to
// NUMERO, dates to DATA, texts to CARACTER. Any other kind (null, Boolean, unsigned, lists...)
// raises "Tipo de dado inválido!" and sends nothing.
void InsereClausulaIn(int chave, const QVariant& valor);

// --- SQL text --------------------------------------------------------------------------------

// Every occurrence of `antigo` (case-sensitive, left to right) replaced by `novo`; the
// inserted text is never scanned again. An empty `antigo` leaves the text as it is.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// SubstituiTexto on each line of the query's SQL text (a text spanning two lines is not
// replaced); the query is closed and its parameters rebuilt.
void SubstituiTextoSQL(db::Query& query, const QString& antigo, const QString& novo);
// Switches the named optional blocks of the query's SQL text on or off. A block N is
//   active:   /*N(I)*/ sql /*N(F)*/
//   inactive: /*N(R) sql N(R)*/        with every colon of the sql doubled
// Every block of each name is switched; a block already in the asked state is left alone.
// A text whose end marker of a name comes before its start marker, or a start marker without
// an end marker, is refused with an error and left unchanged.
void AtivaBlocoSQL(db::Query& query, const QStringList& blocos, bool ativar);
// The same on a statement's text, returned switched.
QString AtivaBlocoSQL(QString texto, const QStringList& blocos, bool ativar);

// A new query on "data_base" with the SQL text, opened; the caller owns it (also when
// opening fails, the query is already in `query`).
db::Query& AbreConsulta(std::unique_ptr<db::Query>& query, const QString& sql);

// --- Checks ----------------------------------------------------------------------------------

// ATIVA of the entity; 0 when it does not exist.
int VerificaEntidadeAtiva(qint64 idEntidade);
// Whether an outside interface whose name contains `interfaceApi` (without case) and that has
// an address has a resource named `recurso` (without case).
bool RecursoApiHabilitado(const QString& interfaceApi, const QString& recurso);
// KORVA_FIN.PKG_TITULO_PAGAR.LiberacaoVencimentoPagar: 0 not released, other values released.
int ConsultaLiberacaoVencimento(qint64 codigoEmpresa, qint64 codigoFornecedor,
                                const QString& numeroTitulo, const QString& usuario,
                                const QDateTime& dataVencimento);
// Whether the taxpayer registry is to be asked in `contexto` ("ENTIDADE", "PEDIDO",
// "ROMANEIO", "EXPEDICAO", "FATSAIDA", "OCORIGINACAO", "FATORIGINACAO", exact case) for the
// entity; company 0 = the session's company.
bool VerificaConsultaSefaz(const QString& contexto, qint64 codigoEmpresa, qint64 idEntidade);
// Whether the entity may be checked at the registry (entity 0 always may).
bool VerificaConsultaSefazEntidade(qint64 idEntidade);

// --- Audit log -------------------------------------------------------------------------------

// One row of KORVA.LOG_KORVA (user, server time, window, action, observation) when the
// configuration's ativa_log_auditoria is 0, the user is not KORVA and a browse window has
// switched the log on. The row belongs to the caller's work: inside a transaction it is
// written under a savepoint and committed or rolled back with it, outside one it commits
// alone. A failing insert is ignored.
void LogAuditoria(const QString& observacao, const QString& acao, const QString& nomeJanela);
// One action and its observation of the audit log.
struct EntradaAuditoria {
    QString observacao, acao;
};
// The rows of several entries of one window, in their order, as LogAuditoria writes one: the
// switches, the checks and the rows in one statement.
void LogAuditoria(const std::vector<EntradaAuditoria>& entradas, const QString& nomeJanela);

}  // namespace korva::frame
