#include "services/Conexao.h"

#include "frame/module/DataModule_Library.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/JsonResposta.h"
#include "services/SegredosLog.h"

#include <QCoreApplication>
#include <libpq-fe.h>

#include <atomic>

namespace korva::services {

namespace {

using net::kAccept;
using net::kUserAgent;
// Read when it is raised, so that it follows the language.
QString semPadrao() {
    return QCoreApplication::translate(
        "Conexao",
        "Atenção Json fora do padrão esperado pelo Tolvaren ERP! Campos esperados: status e "
        "message, por favor verifique!");
}

// The status codes the log knows besides the HTTP ones.
constexpr int kConexaoRecusada = 10061;
constexpr int kFalhaGenerica = 404;

struct Situacao {
    QString situacao, ultimaMensagem;
    int resolve;
};

Situacao situacaoDoStatus(int status) {
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"),
                QStringLiteral("Integração com pendências"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"),
                QStringLiteral("Integração com pendências"), 1};
    if (status == kConexaoRecusada)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"),
                QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), 1};
}

QString palavraLog(TipoOperacao t) {
    switch (t) {
        case TipoOperacao::Inclusao:
            return QStringLiteral("INCLUSÃO");
        case TipoOperacao::Alteracao:
            return QStringLiteral("ALTERAÇÃO");
        case TipoOperacao::Consulta:
            return QStringLiteral("CONSULTA");
        case TipoOperacao::Exclusao:
            return QStringLiteral("EXCLUSÃO");
        case TipoOperacao::Patch:
            break;
    }
    return QStringLiteral("PATCH");
}

// The connection parameters the host connection was opened with, as "key=value" lines.
QStringList parametrosDaConexao(db::Database& host) {
    QStringList out;
    if (PQconninfoOption* opts = PQconninfo(host.handle())) {
        static const char* usados[] = {"host",     "hostaddr", "port",    "dbname",         "user",
                                       "password", "passfile", "sslmode", "connect_timeout"};
        for (PQconninfoOption* o = opts; o->keyword; ++o) {
            if (!o->val || !*o->val) continue;
            for (const char* k : usados)
                if (qstrcmp(o->keyword, k) == 0)
                    out << QString::fromUtf8(o->keyword) + u'=' + QString::fromUtf8(o->val);
        }
        PQconninfoFree(opts);
    }
    const QString empresa =
        frame::TDataModule_Library::Parametro(host.Params, QStringLiteral("DEFAULT COMPANY"));
    out << QStringLiteral("DEFAULT COMPANY=") + empresa;
    return out;
}

QString aliasProprio() {
    static std::atomic<int> n{0};
    return QStringLiteral("Conexao_Webhooks_%1").arg(++n);
}

// ConexaoAfterConnect: the language settings and the session's company (the login holds the
// ERP rights as a member of the ERP group; no SET ROLE).
void aposConectar(db::Database& d, int empresa) {
    db::Query q;
    q.setDatabase(&d);
    q.SetSQL(QStringLiteral("CALL KORVA.SET_NLS_PARAMETERS()"));
    q.ExecSQL();
    q.SetSQL(QStringLiteral("CALL KORVA.PKG_KORVA.SET_EMPRESA(:empresa)"));
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(empresa);
    q.ExecSQL();
}

class ErroDoReply : public std::runtime_error {
  public:
    explicit ErroDoReply(const QString& m) : std::runtime_error(m.toStdString()), texto(m) {}
    QString texto;
};

}  // namespace

TConexao::TConexao(db::Database* host)
    : m_host(host ? *host : frame::BancoDoModulo()), m_conexao(aliasProprio()) {
    m_conexao.Params = parametrosDaConexao(m_host);
    // The session's company on the host connection, so both sessions see the same one.
    int empresa = 1;
    {
        db::Query q;
        q.setDatabase(&m_host);
        q.SetSQL(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA() EMPRESA FROM DUAL"));
        q.Open();
        if (!q.Eof() && !q.Fields(0).IsNull()) empresa = int(q.Fields(0).AsInteger());
    }
    m_conexao.AfterConnect = [empresa](db::Database& d) { aposConectar(d, empresa); };
    m_conexao.Open();
}

TConexao::~TConexao() = default;

namespace {

// A column of the first resource, by name or by path, of an interface whose name contains
// `nomeApi` (without case) and that has an address; null when there is none. Both the column
// and the compared column are fixed here: only values are bound.
QVariant campoDoRecurso(db::Database& host, const char* coluna, const char* porColuna,
                        const QString& nomeApi, const QString& valor) {
    db::Query q;
    q.setDatabase(&host);
    q.SetSQL(QStringLiteral(R"(SELECT IR.%1
  FROM KORVA_MAT.INTEGRACAO_API IA
  JOIN KORVA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
 WHERE UPPER(IR.%2) = UPPER(:VALOR)
   AND strpos(UPPER(IA.NOME), UPPER(:NOME_API)) > 0
   AND IA.URL IS NOT NULL
 ORDER BY IR.ID_INTEGRACAO_RECURSO)")
                 .arg(QLatin1String(coluna), QLatin1String(porColuna)));
    q.ParamByName(QStringLiteral("VALOR")).SetAsString(valor);
    q.ParamByName(QStringLiteral("NOME_API")).SetAsString(nomeApi);
    q.Open();
    if (q.IsEmpty()) return {};
    return q.Fields(0).AsString();
}

}  // namespace

bool TConexao::RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso) {
    return !campoDoRecurso(m_host, "ID_INTEGRACAO_RECURSO", "NOME_RECURSO", nomeApi, nomeRecurso)
                .isNull();
}

QString TConexao::RetornaNomeServico(const QString& nomeApi, const QString& nomeRecurso) {
    const QVariant v =
        campoDoRecurso(m_host, "STORED_PROCEDURE", "NOME_RECURSO", nomeApi, nomeRecurso);
    return v.isNull() ? nomeRecurso : v.toString();
}

QString TConexao::RetornaNomeRecurso(const QString& nomeApi, const QString& servico) {
    const QVariant v = campoDoRecurso(m_host, "NOME_RECURSO", "STORED_PROCEDURE", nomeApi, servico);
    return v.isNull() ? servico : v.toString();
}

QString TConexao::RetornaOperacao(const QString& operacao) {
    if (operacao.startsWith(u'D')) return QStringLiteral("delete");
    if (operacao.startsWith(u'I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

TipoOperacao TConexao::RetornaTipoOperacao(const QString& operacao) {
    if (operacao.startsWith(u'I')) return TipoOperacao::Inclusao;
    if (operacao.startsWith(u'U')) return TipoOperacao::Alteracao;
    if (operacao.startsWith(u'G')) return TipoOperacao::Consulta;
    if (operacao.startsWith(u'D')) return TipoOperacao::Exclusao;
    return TipoOperacao::Patch;
}

QString TConexao::RetornaJsonErro(const QString& texto) {
    Json erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = texto.toStdString();
    return QString::fromStdString(erro.dump());
}

Json TConexao::NumeroJson(const QString& texto) {
    const std::string t = texto.trimmed().toStdString();
    Json n = Json::parse(t, nullptr, false);
    if (t.empty() || n.is_discarded() || !n.is_number())
        throw db::Error(
            QCoreApplication::translate("Conexao", "Identificador de integração inválido: \"%1\".")
                .arg(texto));
    return n;
}

Json TConexao::RetornaHeadJson(const QString& documento, const QString& operacao,
                               const QString& idIntegracao) {
    Json head;
    head["documento"] = documento.toStdString();
    head["operacao"] = operacao.toStdString();
    head["id_integracao"] = NumeroJson(idIntegracao);
    return head;
}

QString TConexao::RequestJson(const QString& nomeApi, const QString& operacao,
                              const QString& servico, const QString& idIntegracao, const Json& json,
                              int& statusCode, const QString& metodoLog,
                              const QString& jsonRetorno) {
    const QString enviado = QString::fromStdString(json.dump());
    const TipoOperacao tipoLog = RetornaTipoOperacao(metodoLog);
    QString lembrado;
    bool temLembrado = false;
    try {
        db::Query api;
        api.setDatabase(&m_conexao);
        api.SetSQL(QStringLiteral(
            "SELECT URL, USUARIO, SENHA FROM KORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = "
            "UPPER(:NOME) ORDER BY ID_INTEGRACAO_API"));
        api.ParamByName(QStringLiteral("NOME")).SetAsString(nomeApi);
        api.Open();
        if (api.IsEmpty() || api.FieldByName(QStringLiteral("URL")).IsNull())
            return RetornaJsonErro(
                QCoreApplication::translate("Conexao", "URL API não informado."));
        QString url = api.FieldByName(QStringLiteral("URL")).AsString();
        while (url.endsWith(u'/')) url.chop(1);

        net::HttpRequest req;
        req.url = url + u'/' + servico;
        req.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
                       {QStringLiteral("Content-Encoding"), QStringLiteral("UTF-8")},
                       {QStringLiteral("Accept"), kAccept},
                       {QStringLiteral("User-Agent"), kUserAgent}};
        req.basicAuth = true;
        req.user = api.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed();
        req.password = api.FieldByName(QStringLiteral("SENHA")).AsString().trimmed();
        req.body = enviado.toUtf8();
        req.sendBody = true;

        QString resposta;
        const TipoOperacao tipo = RetornaTipoOperacao(operacao);
        if (tipo == TipoOperacao::Inclusao || tipo == TipoOperacao::Alteracao ||
            tipo == TipoOperacao::Exclusao) {
            req.method = tipo == TipoOperacao::Inclusao    ? QStringLiteral("POST")
                         : tipo == TipoOperacao::Alteracao ? QStringLiteral("PUT")
                                                           : QStringLiteral("DELETE");
            const net::HttpResponse resp = net::HttpClient::send(req);
            statusCode = resp.status;
            if (resp.status < 200 || resp.status > 299) {
                // The receiver refused the request with an error status.
                const QString texto = QString::fromUtf8(resp.body);
                const QString resultado = resp.status == 403 && texto.trimmed().isEmpty()
                                              ? RetornaJsonErro(QCoreApplication::translate(
                                                    "Conexao", "403 : Permissão negada"))
                                              : texto;
                const QString vazio;
                GravaLogIntegracao(servico, tipoLog, nomeApi, vazio, enviado, idIntegracao,
                                   resp.status, nullptr);
                return resultado;
            }
            resposta = QString::fromUtf8(resp.body);
        }

        const qsizetype pos = resposta.indexOf(QLatin1String("\"mensagem\""));
        if (pos >= 0) resposta.replace(pos, 10, QStringLiteral("\"message\""));

        // An answer nested deeper than a real one is not read, and neither kept nor logged
        // whole: the log holds the refusal.
        if (net::profundidadeJson(resposta.toStdString()) > net::kProfundidadeJson)
            throw ErroDoReply(QCoreApplication::translate(
                                  "Conexao", "Resposta do WebHooks não é um objeto JSON: %1")
                                  .arg(resposta.left(200)));

        if (!resposta.contains(QLatin1String("status")) ||
            !resposta.contains(QLatin1String("message"))) {
            lembrado = resposta;
            temLembrado = true;
            throw ErroDoReply(semPadrao());
        }

        // A reply whose status word is not "OK" is the receiver's refusal: it is logged once,
        // as pending, below, never first as a concluded integration.
        const Json lido = net::lerJsonResposta(resposta.toStdString());
        const bool objeto = !lido.is_discarded() && lido.is_object();
        const bool temStatus = objeto && lido.contains("status");
        const bool ok = temStatus && lido["status"].is_string() && lido["status"] == "OK";
        if (jsonRetorno != QLatin1String("N")) {
            if (temStatus && !ok) {
                const QString msg =
                    objeto && lido.contains("message") && lido["message"].is_string()
                        ? QString::fromStdString(lido["message"].get<std::string>())
                        : resposta;
                GravaLogIntegracao(servico, tipoLog, nomeApi, resposta, enviado, idIntegracao,
                                   kFalhaGenerica, &msg);
            } else {
                GravaLogIntegracao(servico, tipoLog, nomeApi, resposta, enviado, idIntegracao,
                                   statusCode, nullptr);
            }
            return resposta;
        }
        lembrado = resposta;
        temLembrado = true;
        if (!objeto)
            throw ErroDoReply(QCoreApplication::translate(
                                  "Conexao", "Resposta do WebHooks não é um objeto JSON: %1")
                                  .arg(resposta.left(200)));
        if (temStatus && !ok) {
            const Json& m = lido.contains("message") ? lido["message"] : Json();
            throw ErroDoReply(m.is_string() ? QString::fromStdString(m.get<std::string>())
                                            : QString::fromStdString(m.dump()));
        }
        GravaLogIntegracao(servico, tipoLog, nomeApi, resposta, enviado, idIntegracao, statusCode,
                           nullptr);
        return temStatus ? QStringLiteral("OK") : resposta;
    } catch (const db::Abort&) {
        throw;
    } catch (const std::exception& e) {
        QString mensagem;
        int codigo = kFalhaGenerica;
        if (auto* f = dynamic_cast<const net::HttpFailure*>(&e)) {
            mensagem = f->message();
            if (f->kind() == net::FalhaTransporte::ConexaoRecusada) codigo = kConexaoRecusada;
        } else if (auto* r = dynamic_cast<const ErroDoReply*>(&e)) {
            mensagem = r->texto;
        } else if (auto* d = dynamic_cast<const db::Error*>(&e)) {
            mensagem = d->message();
        } else {
            mensagem = QString::fromUtf8(e.what());
        }
        const QString resultado = temLembrado ? lembrado : RetornaJsonErro(mensagem);
        if (temLembrado)
            GravaLogIntegracao(servico, tipoLog, nomeApi, resultado, enviado, idIntegracao, codigo,
                               &mensagem);
        else
            GravaLogIntegracao(servico, tipoLog, nomeApi, resultado, enviado, idIntegracao, codigo,
                               &resultado);
        throw db::Error(mensagem);
    }
}

void TConexao::GravaLogIntegracao(const QString& servico, TipoOperacao tipo, const QString& nomeApi,
                                  const QString& retorno, const QString& jsonEnvio,
                                  const QString& chave, int status, const QString* mensagem) {
    const Situacao s = situacaoDoStatus(status);
    const QString identificador = palavraLog(tipo);
    const QString nomeRecurso = RetornaNomeRecurso(nomeApi, servico);

    db::Query recurso;
    recurso.setDatabase(&m_conexao);
    recurso.SetSQL(QStringLiteral(R"(SELECT ID_INTEGRACAO_RECURSO
  FROM KORVA_MAT.INTEGRACAO_RECURSO
 WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)
   AND strpos(UPPER(STORED_PROCEDURE), UPPER(:SERVICO)) > 0
 ORDER BY ID_INTEGRACAO_RECURSO)"));
    recurso.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nomeRecurso);
    recurso.ParamByName(QStringLiteral("SERVICO")).SetAsString(servico);
    recurso.Open();
    if (recurso.IsEmpty()) return;
    const qint64 idRecurso = recurso.Fields(0).AsInteger();
    recurso.Close();

    // The new key, the settling of earlier failures of the same operation and key, the new
    // row and (when nothing was settled) the resource's last outcome: one statement on the own
    // session, so it is written whole and committed at once.
    db::Query q;
    q.setDatabase(&m_conexao);
    q.SetSQL(QStringLiteral(R"(WITH NOVO AS (
       SELECT NEXTVAL('korva_mat.sq_integracao_log') ID),
     RESOLVIDOS AS (
       UPDATE KORVA_MAT.INTEGRACAO_LOG L
          SET ID_RESOLVE_INTEGRACAO = NOVO.ID, RESOLVE_INTEGRACAO = 0
         FROM NOVO
        WHERE L.ID_INTEGRACAO_RECURSO = :RECURSO
          AND L.ID_INTEGRACAO_LOG < NOVO.ID
          AND L.IDENTIFICADOR = :IDENTIFICADOR
          AND L.CHAVE = :CHAVE
          AND L.RESOLVE_INTEGRACAO = 1
       RETURNING 1),
     INSERIDO AS (
       INSERT INTO KORVA_MAT.INTEGRACAO_LOG
         (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,
          JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)
       SELECT NOVO.ID, :RECURSO, LOCALTIMESTAMP(3), :IDENTIFICADOR, :CHAVE, :SITUACAO,
              :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE
         FROM NOVO
       RETURNING ID_INTEGRACAO_LOG),
     ULTIMO AS (
       UPDATE KORVA_MAT.INTEGRACAO_RECURSO
          SET PONTEIRO_INTEGRACAO = to_char(LOCALTIMESTAMP, 'DD/MM/YYYY HH24:MI:SS'),
              ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM
        WHERE ID_INTEGRACAO_RECURSO = :RECURSO
          AND NOT EXISTS (SELECT 1 FROM RESOLVIDOS)
       RETURNING 1)
SELECT (SELECT ID_INTEGRACAO_LOG FROM INSERIDO) ID, (SELECT COUNT(*) FROM ULTIMO) ULTIMO FROM DUAL)"));
    q.ParamByName(QStringLiteral("RECURSO")).SetAsInteger(idRecurso);
    q.ParamByName(QStringLiteral("IDENTIFICADOR")).SetAsString(identificador);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(s.situacao);
    // Secrets of either side keep their member and lose their value.
    const QString retornoLog = MascaraSegredos(retorno);
    q.ParamByName(QStringLiteral("JSON_ENVIO")).SetAsString(MascaraSegredos(jsonEnvio));
    q.ParamByName(QStringLiteral("JSON_RETORNO")).SetAsString(retornoLog);
    q.ParamByName(QStringLiteral("MENSAGEM_RETORNO"))
        .SetAsString(mensagem ? MascaraSegredos(*mensagem) : retornoLog);
    q.ParamByName(QStringLiteral("RESOLVE")).SetAsInteger(s.resolve);
    q.ParamByName(QStringLiteral("ULTIMA_MENSAGEM")).SetAsString(s.ultimaMensagem);
    q.Open();
}

}  // namespace korva::services
