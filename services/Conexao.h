#pragma once
// The webhook sender: sends one JSON document to an outside receiver and keeps the exchange
// in the integration log. The log is written on a database session of its own, opened from
// the host connection's parameters, so its rows stay when the caller's transaction on the
// host connection is rolled back.
#include "platform/db/Database.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace korva::services {

using Json = nlohmann::ordered_json;

// The kind of an operation, by its first letter (case-sensitive).
enum class TipoOperacao { Inclusao, Alteracao, Consulta, Exclusao, Patch };

class TConexao {
  public:
    // DataModuleCreate: opens the own connection `Conexao` from the parameters of `host`
    // (the module's "Data_Base" when none is given). A failure leaves the constructor.
    explicit TConexao(db::Database* host = nullptr);
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // An API whose name contains `nomeApi` (without case), with an address, has the resource.
    bool RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso);
    // The path of that resource; the resource's name itself when there is none.
    QString RetornaNomeServico(const QString& nomeApi, const QString& nomeRecurso);
    // "delete" for "D...", "insert" for "I...", "update" for anything else.
    static QString RetornaOperacao(const QString& operacao);
    Json RetornaHeadJson(const QString& documento, const QString& operacao,
                         const QString& idIntegracao);

    // Sends `json` to the API's address + "/" + `servico` and logs the exchange. Returns the
    // reply (or, with jsonRetorno "N", the reply's status word "OK"), an error object as text,
    // or the receiver's error text. Raises db::Error for a refused connection, a time-out, a
    // malformed reply or a status word other than "OK" (after logging it).
    QString RequestJson(const QString& nomeApi, const QString& operacao, const QString& servico,
                        const QString& idIntegracao, const Json& json, int& statusCode,
                        const QString& metodoLog, const QString& jsonRetorno);

    // The own session (for tests and the benchmark).
    db::Database& Conexao() { return m_conexao; }

    static TipoOperacao RetornaTipoOperacao(const QString& operacao);
    static QString RetornaJsonErro(const QString& texto);
    // The integration id as a JSON number, its text unchanged.
    static Json NumeroJson(const QString& texto);

  private:
    QString RetornaNomeRecurso(const QString& nomeApi, const QString& servico);
    void GravaLogIntegracao(const QString& servico, TipoOperacao tipo, const QString& nomeApi,
                            const QString& retorno, const QString& jsonEnvio, const QString& chave,
                            int status, const QString* mensagem);

    db::Database& m_host;
    db::Database m_conexao;
};

}  // namespace korva::services
