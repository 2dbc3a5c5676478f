// The registrations at the monitoring service: one family of operations that log in, send
// the caller's body to a resource, read the service's id from the answer and log the call.
#include "services/NicePlanetAPI.h"

#include <QCoreApplication>
#include "services/NicePlanetJson.h"

namespace korva::services {

using namespace niceplanet;

// How one operation of the family differs from the others.
struct tNicePlanetAPI::Cadastro {
    enum Leitura { Insercao, Documento, Arquivo, Alteracao };
    const char* prefixo;
    const char* recurso;
    const char* identificador;  // the log's "<identificador> - <key>"
    tMetodo metodo;
    Leitura leitura;
    bool multipart = false;
    bool cortaResposta = false;   // answers with trailing text after their last "}"
    const char* membroId = "id";  // the id member of a "dados" list
    bool insertIdTexto = false;   // "insert_id" read as text rather than as an integer
};

tNicePlanetAPI::ResultadoCadastro tNicePlanetAPI::registrar(const Cadastro& c, const QString& chave,
                                                            const QString& jsonEnvio,
                                                            QString& jsonRetorno) {
    ResultadoCadastro out;
    TResultado log;
    bool respondeu = false;
    try {
        if (jsonEnvio.isEmpty())
            throw db::Error(
                QCoreApplication::translate("NicePlanetCadastros", "JSON de Envio está vazio."));
        const TAutenticacao login = autenticacao(chave, QString::fromLatin1(c.prefixo));
        if (login.token.isEmpty()) {
            log.jsonEnvio = login.jsonEnviado;
            log.jsonRetorno = login.jsonRetorno;
            throw db::Error(login.smessage);
        }
        log.jsonEnvio = jsonEnvio;
        if (!chave.isEmpty()) {
            buscarRecurso(QString::fromLatin1(c.recurso));
            QString resposta =
                c.multipart ? enviarMultipart(ServicoHost(), jsonEnvio, c.metodo, login.token)
                            : enviarJSON(ServicoHost(), jsonEnvio, c.metodo, login.token);
            if (c.cortaResposta) resposta = removerAposUltimaChave(resposta);
            jsonRetorno = resposta;
            log.jsonRetorno = resposta;
            respondeu = true;
            const auto lido = le(resposta);
            if (!lido || !lido->is_object())
                throw db::Error(QCoreApplication::translate(
                    "NicePlanetCadastros",
                    "Resposta do serviço de monitoramento fora do formato esperado."));
            const Json& r = *lido;
            if (const auto falha = falhaDaTroca(r)) throw db::Error(*falha);
            const bool temLista = r.contains("dados") && r["dados"].is_array();
            switch (c.leitura) {
                case Cadastro::Insercao:
                    if (erro(r) && !r.contains("dados")) throw db::Error(texto(r, "message"));
                    if (temLista) {
                        const Json d = primeiro(r["dados"], QString::fromLatin1(c.identificador));
                        out.id = texto(d, c.membroId);
                        out.status = texto(d, "status");
                    } else if (erro(r)) {
                        throw db::Error(texto(r, "message"));
                    } else {
                        out.id = c.insertIdTexto ? texto(r, "insert_id") : inteiro(r, "insert_id");
                    }
                    break;
                case Cadastro::Documento:
                    if (erro(r)) throw db::Error(texto(r, "message"));
                    out.id = inteiro(r, "insert_id");
                    break;
                case Cadastro::Arquivo: {
                    if (erro(r)) throw db::Error(texto(r, "message"));
                    const Json& fonte =
                        r.contains("dados") && r["dados"].is_object() ? r["dados"] : r;
                    out.id = inteiro(fonte, "insert_id");
                    out.url = texto(fonte, "url").remove(u'\\');
                    break;
                }
                case Cadastro::Alteracao:
                    if (erro(r)) throw db::Error(texto(r, "message"));
                    out.id = chave;
                    break;
            }
        } else {
            jsonRetorno.clear();
        }
        log.situacaoIntegracao = QStringLiteral("Executada");
        log.mensagemRetorno =
            QCoreApplication::translate("NicePlanetCadastros", "Operação realizada com sucesso!");
    } catch (const db::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString falha = dynamic_cast<const db::Error*>(&e)
                                  ? static_cast<const db::Error&>(e).message()
                                  : QString::fromUtf8(e.what());
        out = ResultadoCadastro{};
        out.status = falha;
        log.situacaoIntegracao = QStringLiteral("Falha");
        log.mensagemRetorno = falha;
        if (!respondeu) {
            jsonRetorno = jsonErro(falha);
            if (log.jsonRetorno.isEmpty()) log.jsonRetorno = jsonRetorno;
        }
    }
    if (ServicoIdRecurso() != 0)
        gravarLog(QString::fromLatin1(c.prefixo) + u' ' + chave,
                  QString::fromUtf8(c.identificador) + QStringLiteral(" - ") + chave,
                  ServicoIdRecurso(), log);
    return out;
}

#define KORVA_CADASTRO(...)   \
    static const Cadastro c { \
        __VA_ARGS__           \
    }

TPecuarista tNicePlanetAPI::inserirPecuarista(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("PEC", "pecuarista_novo", "Pecuarista", tMetodo::POST, Cadastro::Insercao);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.status};
}
TPropriedade tNicePlanetAPI::inserirPropriedade(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("PRO", "propriedade_nova", "Propriedade", tMetodo::POST, Cadastro::Insercao,
                   false, false, "idPropriedade", true);
    const auto x = registrar(c, k, j, r);
    TPropriedade p;
    p.idPropriedade = x.id;
    p.status = x.status;
    return p;
}
TVinculo tNicePlanetAPI::inserirVinculo(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("VCL", "vinculo_novo", "Vinculo", tMetodo::POST, Cadastro::Insercao);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.status};
}
TNFe tNicePlanetAPI::inserirNFe(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("NFe", "nfe_nova", "NFe", tMetodo::POST, Cadastro::Documento, false, true);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.status};
}
TGTA tNicePlanetAPI::inserirGTA(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("GTA", "gta_nova", "GTA", tMetodo::POST, Cadastro::Documento, false, true);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.status};
}
TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("APC", "pecuarista_files_novo", "Arquivo Pecuarista", tMetodo::POST,
                   Cadastro::Arquivo, true);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.url, x.status};
}
TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("APR", "propriedade_files_novo", "Arquivo Propriedade", tMetodo::POST,
                   Cadastro::Arquivo, true);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.url, x.status};
}
TPecuarista tNicePlanetAPI::alterarPecuarista(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("PEC", "pecuarista_editar", "Pecuarista", tMetodo::PUT, Cadastro::Alteracao);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.status};
}
TPropriedade tNicePlanetAPI::alterarPropriedade(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("PRO", "propriedade_editar", "Propriedade", tMetodo::PUT, Cadastro::Alteracao);
    const auto x = registrar(c, k, j, r);
    TPropriedade p;
    p.idPropriedade = x.id;
    p.status = x.status;
    return p;
}
TVinculo tNicePlanetAPI::alterarVinculo(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("VCL", "vinculo_editar", "Vinculo", tMetodo::PUT, Cadastro::Alteracao);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.status};
}
TNFe tNicePlanetAPI::alterarNFe(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("NFe", "nfe_editar", "NFe", tMetodo::PUT, Cadastro::Alteracao, false, true);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.status};
}
TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("APC", "pecuarista_files_editar", "Arquivo Pecuarista", tMetodo::PUT,
                   Cadastro::Alteracao);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.url, x.status};
}
TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const QString& k, const QString& j, QString& r) {
    KORVA_CADASTRO("APR", "propriedade_files_editar", "Arquivo Proprietario", tMetodo::PUT,
                   Cadastro::Alteracao);
    const auto x = registrar(c, k, j, r);
    return {x.id, x.url, x.status};
}

#undef KORVA_CADASTRO

}  // namespace korva::services
