/*
 * Declares the result structs and the client that fills them. Results are returned by value and
 * usually report a problem as text in a status member, though some failures are thrown as
 * db::Error. The client keeps the selected resource and its credentials as state between calls,
 * and its private methods build on that state, so their order matters.
 */
#pragma once
// The client of the socio-environmental monitoring service (configuration row "SMGEO"): its
// resources, the JSON exchange, the login before every operation, the integration log, the
// rancher and property lookups, the monitoring request and the registrations.
//
// The login's password travels in its request only: the log rows and results carry the
// request without its "senha" member.
#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

namespace korva::services {

// The send methods test these values with a fallback: enviarJSON treats whatever is not POST or
// PUT as GET, and enviarMultipart whatever is not PUT as POST. A new value would silently take
// those defaults.
enum class tMetodo { POST, GET, PUT };

// An empty token means the login failed. status is set on success only, smessage on failure only.
struct TAutenticacao {
    QString status, smessage, token, jsonEnviado, jsonRetorno;
};
// Inside the lookups this is the record handed to gravarLog, which reads the two JSON texts, the
// message and situacaoIntegracao.
struct TResultado {
    bool result = false;
    QString jsonEnvio, jsonRetorno, mensagemRetorno, situacaoIntegracao, chave, situacao;
};
// status holds the service's own status for a rancher that was found, or otherwise a reason. Test
// idPecuarista to learn whether there is a rancher: the link search can fill it while status still
// shows the earlier failure.
struct TPecuarista {
    QString idPecuarista, status;
};
// listarPropriedade fills the two JSON texts, and listarPropriedadeOffline fills idVinculo;
// neither fills both.
struct TPropriedade {
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo, status, jsonEnvio, jsonRetorno;
};
struct TVinculo {
    QString idVinculo, status;
};
struct TNFe {
    QString idNFe, status;
};
struct TGTA {
    QString idGTA, status;
};
struct TArquivo {
    QString idArquivo, url, status;
};

struct TMonitoramento {
    QString idSolicitacao;
    // A default QDateTime is null, so a date that was never set can be told apart with isValid().
    QDateTime data_solicitacao;
    QString observacoes, parecer, status_solicitacao, status_solicitacao_descricao;
    QDateTime data_conclusao;
    QString status_compra, status_servico, status_monitoramento, status_monitoramento_descricao,
        smessage, monitoramento, bioma, latitude, longitude, coordenadas_alteradas,
        tipo_monitoramento;
    QDateTime data_monitoramento;
    QString analista, anotacoes, status, latitudeDecimal, longitudeDecimal, id_smba,
        nao_teve_comercializacao;
    QDateTime data_cadastro_partida;
    QString user_alteracao_partida, blockChainHash, analise_cartografica_complemento,
        analise_cartografica_parecer, pdf;
};

// "2023-05-10 14:30:00" -> "10/05/2023 14:30:00"; empty stays empty.
QString converterDataHora(const QString& texto);
// The text up to and including its last "}"; empty without one.
QString removerAposUltimaChave(const QString& texto);
// Descriptions of the request state and of the monitoring result ("" for other codes).
QString DescricaoStatusSolicitacao(const QString& codigo);
QString DescricaoStatusMonitoramento(const QString& codigo);

// Each lookup overwrites the current resource and may replace the credentials, so one object must
// not serve two operations at the same time.
class tNicePlanetAPI {
  public:
    // Queries the configuration at once, so the database must be usable when the object is
    // created. Null selects the module's database.
    explicit tNicePlanetAPI(db::Database* dataBase = nullptr);
    ~tNicePlanetAPI();
    // The database is held by reference, which an assignment could not bind anew.
    tNicePlanetAPI(const tNicePlanetAPI&) = delete;
    tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

    // Leaves the login resource selected; whoever calls it has to resolve another resource before
    // sending.
    TAutenticacao autenticacao(const QString& chave, const QString& prefixo);
    TPecuarista listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado);
    // An empty tokenMonitoramento makes the method log in by itself.
    TPropriedade listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                   const QString& tokenMonitoramento);
    // Both ids must be numeric texts, or db::Error is thrown before any query runs.
    TPecuarista listarPecuaristaOffline(const QString& id_ordem_compra_gado,
                                        const QString& id_propriedade_rural);
    // car and token are accepted but not used.
    TPropriedade listarPropriedadeOffline(const QString& id_ordem_compra_gado,
                                          const QString& id_propriedade_rural, const QString& car,
                                          const QString& token);
    TMonitoramento obterMonitoramento(const QString& car, const QString& unidade_origem,
                                      const QString& id_ordem_compra_gado,
                                      const QString& idSolicitacao, bool exibirMensagem,
                                      const QString& prioridade, const QString& observacao,
                                      const QString& id_propriedade_rural);

    TPecuarista inserirPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                  QString& jsonRetorno);
    TPropriedade inserirPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                    QString& jsonRetorno);
    TVinculo inserirVinculo(const QString& idVinculo, const QString& jsonEnvio,
                            QString& jsonRetorno);
    TNFe inserirNFe(const QString& idNFe, const QString& jsonEnvio, QString& jsonRetorno);
    TGTA inserirGTA(const QString& idGTA, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                      QString& jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                       QString& jsonRetorno);
    TPecuarista alterarPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                  QString& jsonRetorno);
    TPropriedade alterarPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                    QString& jsonRetorno);
    TVinculo alterarVinculo(const QString& idVinculo, const QString& jsonEnvio,
                            QString& jsonRetorno);
    TNFe alterarNFe(const QString& idNFE, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                      QString& jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                       QString& jsonRetorno);

    // The current resource (for tests).
    const QString& ServicoHost() const { return FServicoHost; }
    // Stays 0 until a resource has been found.
    int ServicoIdRecurso() const { return FServicoIdRecurso; }

  private:
    // Only declared here; the reference parameter of registrar needs no complete type, so its
    // layout stays out of the header.
    struct Cadastro;
    struct ResultadoCadastro {
        QString id, url, status;
    };
    ResultadoCadastro registrar(const Cadastro& c, const QString& chave, const QString& jsonEnvio,
                                QString& jsonRetorno);

    // 0 stands for the row named SMGEO and is not looked up as an id.
    void carregarConfiguracao(int idApi);
    // False means that neither the resource nor an SMGEO row exists.
    bool buscarRecurso(const QString& recurso);
    QString enviarJSON(const QString& endereco, const QString& corpo, tMetodo metodo,
                       const QString& token);
    // corpo is a JSON object whose members become the form fields.
    QString enviarMultipart(const QString& endereco, const QString& corpo, tMetodo metodo,
                            const QString& token);
    void gravarLog(const QString& chave, const QString& identificador, int idRecurso,
                   const TResultado& r);

    // Not owned.
    db::Database& FDataBase;
    // Loaded together from one configuration row, so that the address and the credentials belong
    // to the same API.
    QString FHost, FUsuario, FSenha, FDominio;
    // The full address of the current resource, rebuilt by buscarRecurso; the link lookup also
    // appends the property id to it.
    QString FServicoHost;
    // Ties log rows to the resource, so it has to be read before another one is resolved.
    int FServicoIdRecurso = 0;
};

}  // namespace korva::services
