/*
 * Logs in to the monitoring service, looks up ranchers and properties there or in the local
 * tables, and records the exchanges in the integration log. buscarRecurso resolves a resource name
 * into the shared address, credentials and resource id; the send methods return the answer as
 * text; the lookups interpret it and pass a TResultado to gravarLog. The login resolves a resource
 * of its own, so an online lookup must log in first, then resolve its resource, then send and log
 * before anything resolves another one. The offline lookups need neither login nor resource and
 * read the database only.
 */
#include "services/NicePlanetAPI.h"

#include "frame/module/DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "services/NicePlanetJson.h"
#include "services/SegredosLog.h"

#include <QCoreApplication>

namespace korva::services {

using namespace niceplanet;

namespace {

// These two texts are the values the lookups and the login here write to p_situacao.
const QString kExecutada = QStringLiteral("Executada");
const QString kFalhaExecucao = QStringLiteral("Falha na Execução");

// An API row may point to a principal one; COALESCE follows that link, or stays on the row itself
// when the link is null. Resources are joined on the resulting row, and its id is the second
// column, so buscarRecurso loads the credentials of the principal API too.
const char* const kSqlBuscaRecurso =
    R"(SELECT R.ID_INTEGRACAO_RECURSO, AP.ID_INTEGRACAO_API, R.STORED_PROCEDURE
  FROM KORVA_MAT.INTEGRACAO_API A
  JOIN KORVA_MAT.INTEGRACAO_API AP
    ON AP.ID_INTEGRACAO_API = COALESCE(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API)
  JOIN KORVA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_API = AP.ID_INTEGRACAO_API
 WHERE A.ID_INTEGRACAO_API = (SELECT MIN(NICEPLANET_ID_API) FROM KORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO)
   AND UPPER(TRIM(R.NOME_RECURSO)) = UPPER(TRIM(:NOME_RECURSO))
 ORDER BY R.ID_INTEGRACAO_RECURSO)";

// For order 123 this gives "OC 123", the same key autenticacao builds from the prefix "OC", so the
// login row and the lookup rows of one order share their key.
QString chaveOC(const QString& id) {
    return QStringLiteral("OC ") + id;
}
QString identificadorOC(const QString& id) {
    return QStringLiteral("Ordem Compra Gado - ") + id;
}

}  // namespace

// Works by fixed positions. mid(10, 9) takes the separator and eight characters of time, so
// "2023-05-10 14:30:00.125" loses its fraction, and a bare "2023-05-10" gives "10/05/2023".
QString converterDataHora(const QString& t) {
    if (t.trimmed().isEmpty()) return {};
    return t.mid(8, 2) + u'/' + t.mid(5, 2) + u'/' + t.mid(0, 4) + t.mid(10, 9);
}

// For "{a}xyz" the last brace is at index 2, so left(3) keeps "{a}". The brace is searched as
// plain text, without regard to nesting or quotes.
QString removerAposUltimaChave(const QString& t) {
    const qsizetype i = t.lastIndexOf(u'}');
    return i < 0 ? QString() : t.left(i + 1);
}

// Codes are compared as exact text, so "01" or " 1" counts as unknown and gives a null string.
QString DescricaoStatusSolicitacao(const QString& c) {
    if (c == u"0") return QStringLiteral("Em Aberto");
    if (c == u"1") return QStringLiteral("Em Análise");
    if (c == u"2") return QStringLiteral("Respondida");
    if (c == u"3") return QStringLiteral("Dados Insuficientes");
    return {};
}

// The codes overlap those of the request state but mean other things: "1" is "Liberado" here and
// "Em Análise" there, so the two functions are not interchangeable.
QString DescricaoStatusMonitoramento(const QString& c) {
    if (c == u"0") return QStringLiteral("Em Aberto");
    if (c == u"1") return QStringLiteral("Liberado");
    if (c == u"2") return QStringLiteral("Alerta");
    if (c == u"3") return QStringLiteral("Bloqueado");
    return {};
}

// Without a database the module's own one is used. Only a reference is kept, so the database must
// outlive this object.
tNicePlanetAPI::tNicePlanetAPI(db::Database* dataBase)
    : FDataBase(dataBase ? *dataBase : frame::BancoDoModulo()) {
    carregarConfiguracao(0);
}

tNicePlanetAPI::~tNicePlanetAPI() = default;

// An id of 0 means the row named SMGEO, the lowest id winning when several carry the name. Any
// other id selects that one row.
void tNicePlanetAPI::carregarConfiguracao(int idApi) {
    db::Query q;
    q.setDatabase(&FDataBase);
    if (idApi == 0) {
        q.SetSQL(
            QStringLiteral("SELECT URL, USUARIO, SENHA, DOMINIO FROM KORVA_MAT.INTEGRACAO_API "
                           "WHERE NOME = 'SMGEO' ORDER BY ID_INTEGRACAO_API"));
    } else {
        q.SetSQL(
            QStringLiteral("SELECT URL, USUARIO, SENHA, DOMINIO FROM KORVA_MAT.INTEGRACAO_API "
                           "WHERE ID_INTEGRACAO_API = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idApi);
    }
    q.Open();
    // With no row, the fields keep what an earlier call loaded.
    if (q.IsEmpty()) return;
    FHost = q.FieldByName(QStringLiteral("URL")).AsString();
    FUsuario = q.FieldByName(QStringLiteral("USUARIO")).AsString();
    FSenha = q.FieldByName(QStringLiteral("SENHA")).AsString();
    FDominio = q.FieldByName(QStringLiteral("DOMINIO")).AsString();
}

// Sets the resource that the next send and the next log row use. Returns false, leaving the fields
// untouched, when neither the resource nor an SMGEO row exists; an installation that has the SMGEO
// row but lacks the resource gets an error instead.
bool tNicePlanetAPI::buscarRecurso(const QString& recurso) {
    db::Query q;
    q.setDatabase(&FDataBase);
    q.SetSQL(QString::fromUtf8(kSqlBuscaRecurso));
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(recurso);
    q.Open();
    if (!q.IsEmpty()) {
        // Must run before FServicoHost is built, because it replaces FHost with the address of the
        // API that owns the resource.
        carregarConfiguracao(int(q.Fields(1).AsInteger()));
        FServicoIdRecurso = int(q.Fields(0).AsInteger());
        // The STORED_PROCEDURE column is used as the path behind the host. The two are joined
        // without a separator, so any slash has to be in one of the columns.
        FServicoHost = FHost + q.Fields(2).AsString();
        return true;
    }
    // Tells a service that is not configured at all from one that merely lacks this resource.
    db::Query smgeo;
    smgeo.setDatabase(&FDataBase);
    smgeo.SetSQL(
        QStringLiteral("SELECT 1 FROM KORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = 'SMGEO'"));
    smgeo.Open();
    if (!smgeo.IsEmpty())
        throw db::Error(QCoreApplication::translate(
                            "NicePlanetAPI",
                            "Recurso %1 não parametrizado na TolvarenAPI! Por farvor verifique")
                            .arg(recurso));
    return false;
}

// An HTTP failure or a status outside 2xx does not throw; it comes back as the text objetoFalha
// builds. Callers therefore have to tell a failure from an answer by its content.
QString tNicePlanetAPI::enviarJSON(const QString& endereco, const QString& corpo, tMetodo metodo,
                                   const QString& token) {
    net::HttpRequest req;
    req.url = endereco;
    req.method = metodo == tMetodo::POST  ? QStringLiteral("POST")
                 : metodo == tMetodo::PUT ? QStringLiteral("PUT")
                                          : QStringLiteral("GET");
    req.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
    // The login passes an empty token, as it has none yet, and then the header is left out.
    if (!token.isEmpty()) req.headers.push_back({QStringLiteral("X-Token"), token});
    // A GET carries no body, and corpo is ignored for it.
    if (metodo != tMetodo::GET) {
        req.body = corpo.toUtf8();
        req.sendBody = true;
    }
    try {
        const net::HttpResponse resp = net::HttpClient::send(req);
        // Only 200 to 299 counts as success, so a 302 is a failure as well. The body of a failed
        // answer is dropped and its status line kept.
        if (resp.status < 200 || resp.status > 299) return objetoFalha(resp.statusLine);
        return QString::fromUtf8(resp.body);
    } catch (const net::HttpFailure& f) {
        return objetoFalha(f.message());
    }
}

// Turns each member of a JSON object into a form field. HTTP failures are returned as in
// enviarJSON, but a body that does not parse to an object throws before anything is sent.
QString tNicePlanetAPI::enviarMultipart(const QString& endereco, const QString& corpo,
                                        tMetodo metodo, const QString& token) {
    const auto lido = le(corpo);
    if (!lido || !lido->is_object())
        throw db::Error(QCoreApplication::translate("NicePlanetAPI", "JSON de Envio está vazio."));
    net::HttpRequest req;
    req.url = endereco;
    // Any method but PUT goes out as POST, since the form needs a body. No Content-Type is set
    // here, unlike in enviarJSON: a multipart type must name its boundary, which is not known at
    // this point.
    req.method = metodo == tMetodo::PUT ? QStringLiteral("PUT") : QStringLiteral("POST");
    if (!token.isEmpty()) req.headers.push_back({QStringLiteral("X-Token"), token});
    QString arquivo;
    for (auto it = lido->begin(); it != lido->end(); ++it) {
        const QString nome = QString::fromStdString(it.key());
        // A member spelled "file" in any case is kept out of the text fields, but only the exact
        // lower-case "file" supplies the attachment.
        if (nome.toUpper() == u"FILE") {
            if (nome == u"file") arquivo = texto(it.value());
            continue;
        }
        req.multipart.push_back({nome, texto(it.value()).toUtf8(), {}, {}});
    }
    // The attachment is added after the loop, so it follows all text fields wherever it stood in
    // the object. An empty value adds no part.
    if (!arquivo.isEmpty()) req.multipart.push_back({QStringLiteral("file"), {}, arquivo, {}});
    try {
        const net::HttpResponse resp = net::HttpClient::send(req);
        if (resp.status < 200 || resp.status > 299) return objetoFalha(resp.statusLine);
        return QString::fromUtf8(resp.body);
    } catch (const net::HttpFailure& f) {
        return objetoFalha(f.message());
    }
}

// Writes one row through the database procedure. idRecurso is passed in and not read from the
// field, so the caller decides which resource the row belongs to.
void tNicePlanetAPI::gravarLog(const QString& chave, const QString& identificador, int idRecurso,
                               const TResultado& r) {
    db::Query q;
    q.setDatabase(&FDataBase);
    q.SetSQL(QStringLiteral(R"(CALL KORVA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(
    p_id_integracao_recurso => :p_id_integracao_recurso,
    p_identificador => :p_identificador,
    p_chave => :p_chave,
    p_situacao => :p_situacao,
    p_jsonEnvio => :p_jsonEnvio,
    p_jsonRetorno => :p_jsonRetorno,
    p_mensagemRetorno => :p_mensagemRetorno,
    p_resolve_pendencia => :p_resolve_pendencia,
    p_id_tolvarenapi_contingencia => :p_id_tolvarenapi_contingencia))"));
    q.ParamByName(QStringLiteral("p_id_integracao_recurso")).SetAsInteger(idRecurso);
    q.ParamByName(QStringLiteral("p_identificador")).SetAsString(identificador);
    q.ParamByName(QStringLiteral("p_chave")).SetAsString(chave);
    q.ParamByName(QStringLiteral("p_situacao")).SetAsString(r.situacaoIntegracao);
    // The session token the login answers, and every other secret, never reach the log.
    q.ParamByName(QStringLiteral("p_jsonEnvio")).SetAsString(MascaraSegredos(r.jsonEnvio));
    // The answer is masked as well as the request, because a successful login returns its token in
    // the answer.
    q.ParamByName(QStringLiteral("p_jsonRetorno")).SetAsString(MascaraSegredos(r.jsonRetorno));
    q.ParamByName(QStringLiteral("p_mensagemRetorno")).SetAsString(r.mensagemRetorno);
    q.ParamByName(QStringLiteral("p_resolve_pendencia")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("p_id_tolvarenapi_contingencia")).SetAsInteger(0);
    q.ExecSQL();
}

// Posts the configured credentials and returns the session token. Failure is not thrown: the token
// stays empty and smessage holds the reason. Each attempt is logged under the login's own
// resource, so callers need not log a failed login again.
TAutenticacao tNicePlanetAPI::autenticacao(const QString& chave, const QString& prefixo) {
    buscarRecurso(QStringLiteral("autenticacao"));
    // Has to come before the request is built, since it may replace the user, password and domain
    // along with the address.
    Json pedido;
    pedido["email"] = FUsuario.toStdString();
    pedido["senha"] = FSenha.toStdString();
    pedido["dominio"] = FDominio.toStdString();
    const QString resposta =
        enviarJSON(FServicoHost, QString::fromStdString(pedido.dump()), tMetodo::POST, {});
    // The password is removed from a copy after sending; this copy is what the result and the log
    // row carry.
    Json semSenha = pedido;
    semSenha.erase("senha");

    TAutenticacao a;
    a.jsonEnviado = QString::fromStdString(semSenha.dump());
    a.jsonRetorno = resposta;
    TResultado log;
    const auto lido = le(resposta);
    // A non-empty "X-Token" member alone decides success. An answer that does not parse gives an
    // empty token and so takes the failure path.
    const QString token = lido ? texto(*lido, "X-Token") : QString();
    if (!token.isEmpty()) {
        a.status = QStringLiteral("Autenticado");
        a.token = token;
        log.situacaoIntegracao = kExecutada;
    } else {
        a.smessage = lido ? texto(*lido, "message")
                          : QCoreApplication::translate(
                                "NicePlanetAPI",
                                "Resposta do serviço de monitoramento não é um JSON válido.");
        log.situacaoIntegracao = kFalhaExecucao;
        log.mensagemRetorno = a.smessage;
    }
    log.jsonEnvio = a.jsonEnviado;
    log.jsonRetorno = resposta;
    // With prefix "OC" and key 123 the row gets the key "OC 123" and the identifier "OC - 123".
    gravarLog(prefixo + u' ' + chave, prefixo + QStringLiteral(" - ") + chave, FServicoIdRecurso,
              log);
    return a;
}

// Asks the service for a rancher by document. Nothing is thrown here for a rancher that is not
// found: idPecuarista stays empty, which listarPropriedade takes as its cue to try the links.
TPecuarista tNicePlanetAPI::listarPecuarista(const QString& cpf,
                                             const QString& id_ordem_compra_gado) {
    TPecuarista p;
    // Returns before the login, so an empty document causes neither an exchange nor a log row.
    if (cpf.isEmpty()) {
        p.status = QStringLiteral("CPF não Informado");
        return p;
    }
    const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (login.token.isEmpty()) {
        p.status = login.smessage;
        return p;
    }
    // The login left its own resource selected; without this call the request would go to the
    // login address and be logged under its id.
    buscarRecurso(QStringLiteral("pecuarista"));
    Json pedido;
    pedido["cpf"] = cpf.toStdString();
    TResultado log;
    log.jsonEnvio = QString::fromStdString(pedido.dump());
    const QString resposta = enviarJSON(FServicoHost, log.jsonEnvio, tMetodo::POST, login.token);
    log.jsonRetorno = resposta;
    const auto lido = le(resposta);
    // A bare false is valid JSON, so it has to be caught before the branches below, where it would
    // end up as a service message.
    if (resposta.toUpper() == u"FALSE") {
        log.situacaoIntegracao = kFalhaExecucao;
        log.mensagemRetorno =
            QCoreApplication::translate("NicePlanetAPI", "Pecuarista não localizado!");
    } else if (lido && lido->is_array()) {
        // Only the first element is used. An empty list still counts as an executed exchange and
        // leaves the id empty.
        if (!lido->empty()) {
            p.idPecuarista = texto(lido->front(), "id");
            p.status = texto(lido->front(), "status");
        }
        log.situacaoIntegracao = kExecutada;
    } else {
        const QString mensagem =
            lido ? texto(*lido, "message")
                 : QCoreApplication::translate("NicePlanetAPI",
                                               "resposta do serviço fora do formato esperado");
        p.status = QCoreApplication::translate("NicePlanetAPI", "Listar Pecuarista - %1 - CPF: %2")
                       .arg(mensagem, cpf);
        log.situacaoIntegracao = kFalhaExecucao;
    }
    gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado),
              FServicoIdRecurso, log);
    return p;
}

// Finds the property by its CAR, then its owner in two steps: by the owner's document and, if that
// gives no id, through the property's links. A missing property or a failed link lookup throws; a
// failed login only sets status.
TPropriedade tNicePlanetAPI::listarPropriedade(const QString& car,
                                               const QString& id_ordem_compra_gado,
                                               const QString& tokenMonitoramento) {
    TPropriedade prop;
    QString token = tokenMonitoramento;
    // A token from the caller saves the login for the requests made here, but listarPecuarista
    // below still logs in for itself.
    if (token.isEmpty()) {
        const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (login.token.isEmpty()) {
            prop.status = login.smessage;
            return prop;
        }
        token = login.token;
    }
    buscarRecurso(QStringLiteral("propriedade"));
    Json pedido;
    pedido["car"] = car.toStdString();
    TResultado log;
    log.jsonEnvio = QString::fromStdString(pedido.dump());
    const QString resposta = enviarJSON(FServicoHost, log.jsonEnvio, tMetodo::POST, token);
    log.jsonRetorno = resposta;
    prop.jsonEnvio = log.jsonEnvio;
    prop.jsonRetorno = resposta;
    if (resposta.toUpper() == u"FALSE")
        throw db::Error(
            QCoreApplication::translate(
                "NicePlanetAPI", "Propriedade não encontrada para o car %1! Por forvor verifique")
                .arg(car));
    const auto lido = le(resposta);
    try {
        // An answer that did not parse is passed on as a null Json, so this case and a rejected
        // one both end in the catch below, where the row is logged before the error goes on to the
        // caller.
        const Json item = primeiro(lido ? *lido : Json(), QStringLiteral("Listar Propriedade"));
        prop.idPropriedade = texto(item, "id");
        prop.status = texto(item, "status");
        log.situacaoIntegracao = kExecutada;
    } catch (const db::Error& e) {
        log.situacaoIntegracao = kFalhaExecucao;
        log.mensagemRetorno = e.message();
        gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado),
                  FServicoIdRecurso, log);
        throw;
    }
    // Must precede the owner lookup, which selects other resources and so changes
    // FServicoIdRecurso.
    gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado),
              FServicoIdRecurso, log);

    // The owner's document, formatted as the service keeps it. The registers keep the bare
    // digits, so a CNPJ is told from a CPF by its count of digits.
    db::Query q;
    q.setDatabase(&FDataBase);
    // The rancher's CNPJ takes precedence over the entity's document. The left join keeps owners
    // without a rancher row, for whom only the entity's document is available.
    q.SetSQL(QStringLiteral(
        R"(SELECT CASE WHEN LENGTH(KORVA.SO_NUMERO(COALESCE(PE.CNPJ, E.CPF_CNPJ))) > 11
            THEN KORVA.FORMATA_CNPJ(KORVA.SO_NUMERO(COALESCE(PE.CNPJ, E.CPF_CNPJ)))
            ELSE KORVA.FORMATA_CPF(KORVA.SO_NUMERO(COALESCE(PE.CNPJ, E.CPF_CNPJ))) END DOCUMENTO
  FROM KORVA_PEC.ORDEM_COMPRA_GADO O
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE AND PR.NUMERO_CAR = :CAR
  LEFT JOIN KORVA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE O.ID_ORDEM_COMPRA_GADO::text = :ID_ORDEM_COMPRA_GADO)"));
    q.ParamByName(QStringLiteral("CAR")).SetAsString(car);
    // The order id is compared as text, so one that is not a number simply matches no row and
    // raises no conversion error.
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsString(id_ordem_compra_gado);
    q.Open();
    // Without a row the document is empty; listarPecuarista then returns at once and the search
    // goes on through the links.
    const QString documento = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    prop.pecuarista = listarPecuarista(documento, id_ordem_compra_gado);

    if (prop.pecuarista.idPecuarista.isEmpty()) {
        buscarRecurso(QStringLiteral("vinculos"));
        // For property 77 this appends "/77" to the shared address. It relies on the buscarRecurso
        // just before it, which rebuilds the address; a second append without that would stack the
        // ids.
        FServicoHost += u'/' + prop.idPropriedade;
        TResultado v;
        // A GET has no body to log, so the row records the path suffix instead.
        v.jsonEnvio = u'/' + prop.idPropriedade;
        v.jsonRetorno = enviarJSON(FServicoHost, {}, tMetodo::GET, token);
        if (!v.jsonRetorno.isEmpty()) {
            const auto vinculos = le(v.jsonRetorno);
            // A failed exchange, or an answer that is no list of links, fails the lookup
            // with its text, logged as a failure.
            std::optional<QString> falha;
            // The order matters: the later tests dereference the parsed value, and a failure of
            // the exchange is reported with its own text before the general test for a list.
            if (!vinculos)
                falha = QCoreApplication::translate(
                    "NicePlanetAPI",
                    "Listar Vínculos - resposta do serviço fora do formato "
                    "esperado");
            else if (auto f = falhaDaTroca(*vinculos))
                falha = *f;
            else if (!vinculos->is_array())
                falha = QCoreApplication::translate("NicePlanetAPI", "Listar Vínculos - %1")
                            .arg(texto(*vinculos, "message").isEmpty()
                                     ? QCoreApplication::translate(
                                           "NicePlanetAPI",
                                           "resposta do serviço fora do formato esperado")
                                     : texto(*vinculos, "message"));
            if (falha) {
                v.situacaoIntegracao = kFalhaExecucao;
                v.mensagemRetorno = *falha;
                // Logged before the throw, as the common gravarLog at the end is not reached then.
                gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado),
                          FServicoIdRecurso, v);
                throw db::Error(*falha);
            }
            // The first link that names this property supplies the rancher. If none does, the id
            // stays empty, though the exchange still counts as executed.
            for (const Json& e : *vinculos)
                if (texto(e, "propriedade") == prop.idPropriedade) {
                    prop.pecuarista.idPecuarista = texto(e, "pecuarista");
                    break;
                }
            v.situacaoIntegracao = kExecutada;
        } else {
            // An empty answer is logged as a failure but does not throw; the property is returned
            // without a rancher id.
            v.situacaoIntegracao = kFalhaExecucao;
        }
        gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado),
                  FServicoIdRecurso, v);
    }
    return prop;
}

namespace {
// Spaces around the number are accepted, so " 42 " gives 42. Empty text, "4a" and values beyond 64
// bits throw, and the message quotes the text as it was given.
qint64 numeroObrigatorio(const QString& texto, const char* nome) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw db::Error(QCoreApplication::translate("NicePlanetAPI", "%1 \"%2\" não é um número.")
                            .arg(QString::fromLatin1(nome), texto));
    return n;
}
}  // namespace

// Takes the service's rancher id from the local tables, first through the order's owner, then
// through the property's.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString& id_ordem_compra_gado,
                                                    const QString& id_propriedade_rural) {
    const qint64 ordem = numeroObrigatorio(id_ordem_compra_gado, "Ordem de compra");
    const qint64 propriedade = numeroObrigatorio(id_propriedade_rural, "Propriedade rural");
    db::Query q;
    q.setDatabase(&FDataBase);
    // The constant ORDEM ranks the two sources, and only the first row is read. If the order's
    // owner has id A and the property's owner id B, the rows sort as A (1), B (2) and A is
    // returned; B counts only when the first half finds nothing.
    q.SetSQL(QStringLiteral(R"(SELECT ID_INTEGRACAO FROM (
  SELECT P.ID_INTEGRACAO, 1 ORDEM
    FROM KORVA_PEC.ORDEM_COMPRA_GADO O
    JOIN KORVA_PEC.PECUARISTA P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
   WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM AND P.ID_INTEGRACAO IS NOT NULL
  UNION ALL
  SELECT P.ID_INTEGRACAO, 2
    FROM KORVA_PEC.PROPRIEDADE_RURAL PR
    JOIN KORVA_PEC.PECUARISTA P ON P.ID_ENTIDADE = PR.ID_ENTIDADE
   WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND P.ID_INTEGRACAO IS NOT NULL) X
 ORDER BY ORDEM)"));
    q.ParamByName(QStringLiteral("ORDEM")).SetAsInteger(ordem);
    q.ParamByName(QStringLiteral("PROPRIEDADE")).SetAsInteger(propriedade);
    q.Open();
    TPecuarista p;
    if (!q.IsEmpty())
        p.idPecuarista = q.Fields(0).AsString();
    else
        p.status = QCoreApplication::translate("NicePlanetAPI",
                                               "Pecuarista não encontrado para este domínio!");
    return p;
}

// The local counterpart of listarPropriedade. The last two parameters are unnamed because the
// search needs neither CAR nor token.
TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString& id_ordem_compra_gado,
                                                      const QString& id_propriedade_rural,
                                                      const QString&, const QString&) {
    const qint64 ordem = numeroObrigatorio(id_ordem_compra_gado, "Ordem de compra");
    const qint64 propriedade = numeroObrigatorio(id_propriedade_rural, "Propriedade rural");
    db::Query q;
    q.setDatabase(&FDataBase);
    // Ranked like the rancher query: the property set on the order wins over the one passed in. A
    // property counts only with a farm code, while its link id may be null.
    q.SetSQL(QStringLiteral(R"(SELECT CODIGO_FAZENDA_INTEGRACAO, ID_INTEGRACAO_VINCULO FROM (
  SELECT PR.CODIGO_FAZENDA_INTEGRACAO, PR.ID_INTEGRACAO_VINCULO, 1 ORDEM
    FROM KORVA_PEC.ORDEM_COMPRA_GADO O
    JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
   WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM AND PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL
  UNION ALL
  SELECT PR.CODIGO_FAZENDA_INTEGRACAO, PR.ID_INTEGRACAO_VINCULO, 2
    FROM KORVA_PEC.PROPRIEDADE_RURAL PR
   WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL) X
 ORDER BY ORDEM)"));
    q.ParamByName(QStringLiteral("ORDEM")).SetAsInteger(ordem);
    q.ParamByName(QStringLiteral("PROPRIEDADE")).SetAsInteger(propriedade);
    q.Open();
    TPropriedade p;
    if (!q.IsEmpty()) {
        p.idPropriedade = q.Fields(0).AsString();
        p.idVinculo = q.Fields(1).AsString();
    } else {
        p.status = QCoreApplication::translate(
            "NicePlanetAPI", "Propriedade Rural não encontrado para este domínio!");
    }
    // Runs even when no property was found, so the rancher can still be filled in; each part
    // carries its own status.
    p.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return p;
}

}  // namespace korva::services
