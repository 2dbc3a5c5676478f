// The monitoring request of a rural property: a new request, or the re-reading of an earlier
// one with its monitoring result.
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include "services/NicePlanetAPI.h"
#include "services/NicePlanetJson.h"

namespace korva::services {

using namespace niceplanet;

namespace {

QString sucesso() {
    return QCoreApplication::translate("NicePlanetMonitoramento",
                                       "Operação realizada com sucesso!");
}

// A date of the service: converted, then read with the short date format; zero when unreadable.
QDateTime data(const QString& t) {
    const QString c = converterDataHora(t);
    if (c.isEmpty()) return {};
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(c, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

QDateTime dataDoMembro(const Json& o, const char* membro) {
    try {
        return data(texto(o, membro));
    } catch (...) {
        return {};
    }
}

// The monitoring fields of a result element, each read by itself.
void preencheResultado(const Json& e, TMonitoramento& m) {
    m.status_monitoramento = texto(e, "situacao");
    m.monitoramento = texto(e, "id");
    m.bioma = texto(e, "biomas");
    m.latitude = texto(e, "latitude");
    m.longitude = texto(e, "longitude");
    m.coordenadas_alteradas = texto(e, "coordenadas_alteradas");
    m.tipo_monitoramento = texto(e, "tipo_monitoramento");
    m.data_monitoramento = dataDoMembro(e, "data_monitoramento");
    m.analista = texto(e, "analista");
    m.anotacoes = texto(e, "anotacoes");
    m.status = texto(e, "status");
    m.latitudeDecimal = texto(e, "latitudeDecimal");
    m.longitudeDecimal = texto(e, "longitudeDecimal");
    m.id_smba = texto(e, "id_smba");
    m.nao_teve_comercializacao = texto(e, "nao_teve_comercializacao");
    m.data_cadastro_partida = dataDoMembro(e, "data_cadastro_partida");
    m.user_alteracao_partida = texto(e, "user_alteracao_partida");
    m.blockChainHash = texto(e, "blockChainHash");
    m.analise_cartografica_complemento = texto(e, "analise_cartografica_complemento");
    m.analise_cartografica_parecer = texto(e, "analise_cartografica_parecer");
    m.pdf = texto(e, "PDF").remove(u'\\');
    m.parecer = texto(e, "parecer");
}

}  // namespace

TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString& car, const QString& unidade_origem,
                                                  const QString& id_ordem_compra_gado,
                                                  const QString& idSolicitacao, bool exibirMensagem,
                                                  const QString& prioridade,
                                                  const QString& observacao,
                                                  const QString& id_propriedade_rural) {
    TMonitoramento m;
    TResultado log;
    const bool nova = idSolicitacao.isEmpty();
    try {
        if (car.isEmpty()) {
            m.status_servico = QCoreApplication::translate(
                "NicePlanetMonitoramento", "Monitoramento Propriedade Rural - CAR não Informado");
            throw db::Error(m.status_servico);
        }
        const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (login.token.isEmpty()) {
            m.status_servico = login.smessage;
            log.jsonEnvio = login.jsonEnviado;
            log.jsonRetorno = login.jsonRetorno;
            throw db::Error(login.smessage);
        }
        if (nova) {
            TPropriedade prop;
            try {
                prop = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural, {}, {});
            } catch (...) {
                log.jsonEnvio = prop.jsonEnvio;
                log.jsonRetorno = prop.jsonRetorno;
                throw;
            }
            if (prop.idPropriedade.isEmpty()) {
                m.status_servico = prop.status;
                throw db::Error(prop.status);
            }
            if (prop.pecuarista.idPecuarista.isEmpty()) {
                m.status_servico =
                    QCoreApplication::translate("NicePlanetMonitoramento",
                                                "Vínculo não localizado para a propriedade CAR %1")
                        .arg(car);
                throw db::Error(m.status_servico);
            }
            buscarRecurso(QStringLiteral("solicitacao"));
            Json pedido;
            pedido["pecuarista"] = prop.pecuarista.idPecuarista.toStdString();
            pedido["propriedade"] = prop.idPropriedade.toStdString();
            pedido["unidade_origem"] = unidade_origem.toStdString();
            pedido["prioridade"] = prioridade.toStdString();
            pedido["observacoes"] = observacao.toStdString();
            log.jsonEnvio = QString::fromStdString(pedido.dump());
            log.jsonRetorno = enviarJSON(ServicoHost(), log.jsonEnvio, tMetodo::POST, login.token);
            const auto lido = le(log.jsonRetorno);
            if (!lido || !lido->is_object())
                throw db::Error(QCoreApplication::translate(
                    "NicePlanetMonitoramento",
                    "Solicitação de monitoramento: resposta do serviço fora do "
                    "formato esperado."));
            const Json& r = *lido;
            if (const auto falha = falhaDaTroca(r)) throw db::Error(*falha);
            const bool temDados = r.contains("dados") && r["dados"].is_array();
            if (erro(r) && !r.contains("dados")) {
                m.smessage = texto(r, "message");
                throw db::Error(m.smessage);
            }
            if (temDados) {
                const Json d = primeiro(r["dados"], QStringLiteral("Solicitação de monitoramento"));
                m.status_solicitacao = texto(d, "status_solicitacao");
                m.idSolicitacao = texto(d, "idSolicitacao");
                m.data_solicitacao = dataDoMembro(d, "dataSolicitacao");
                m.data_conclusao = dataDoMembro(d, "dataConclusao");
            } else if (erro(r)) {
                throw db::Error(QCoreApplication::translate(
                    "NicePlanetMonitoramento",
                    "Solicitação de monitoramento: resposta do serviço fora do "
                    "formato esperado."));
            } else {
                m.status_solicitacao = texto(r, "status_solicitacao");
                m.idSolicitacao = inteiro(r, "insert_id");
                m.data_solicitacao = dataDoMembro(r, "data_solicitacao");
                m.data_conclusao = dataDoMembro(r, "data_conclusao");
            }
            m.status_servico = texto(r, "status");
        } else {
            buscarRecurso(QStringLiteral("solicitacao_consulta"));
            log.jsonEnvio = QStringLiteral("idSolicitacao: ") + idSolicitacao;
            log.jsonRetorno =
                enviarJSON(ServicoHost() + u'/' + idSolicitacao, {}, tMetodo::GET, login.token);
            const auto estado = le(log.jsonRetorno);
            const Json s =
                primeiro(estado ? *estado : Json(), QStringLiteral("Consulta da solicitação"));
            m.status_servico = texto(s, "status");
            m.status_solicitacao = texto(s, "status_solicitacao");
            m.parecer = texto(s, "parecer");
            m.data_conclusao = dataDoMembro(s, "data_conclusao");
            m.idSolicitacao = idSolicitacao;
            if (ServicoIdRecurso() != 0) {
                TResultado passo;
                passo.jsonEnvio = log.jsonEnvio;
                passo.jsonRetorno = log.jsonRetorno;
                passo.situacaoIntegracao = QStringLiteral("Executada");
                passo.mensagemRetorno = sucesso();
                gravarLog(log.jsonEnvio,
                          QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado,
                          ServicoIdRecurso(), passo);
            }
            buscarRecurso(QStringLiteral("monitoramento"));
            log.jsonRetorno =
                enviarJSON(ServicoHost() + u'/' + idSolicitacao, {}, tMetodo::GET, login.token);
            const auto resultado = le(log.jsonRetorno);
            if (resultado && resultado->is_array() && resultado->empty()) {
                m.status_monitoramento = QStringLiteral("0");
                if (m.status_solicitacao == u"3" && !m.parecer.isEmpty())
                    throw db::Error(m.parecer);
                throw db::Error(QCoreApplication::translate("NicePlanetMonitoramento",
                                                            "Monitoramento não localizado!"));
            }
            preencheResultado(
                primeiro(resultado ? *resultado : Json(), QStringLiteral("Monitoramento")), m);
            m.status_monitoramento_descricao = DescricaoStatusMonitoramento(m.status_monitoramento);
        }
        if (m.status_solicitacao.isEmpty()) m.status_solicitacao = QStringLiteral("0");
        m.status_solicitacao_descricao = DescricaoStatusSolicitacao(m.status_solicitacao);
        log.situacaoIntegracao = QStringLiteral("Executada");
        log.mensagemRetorno = sucesso();
        if (exibirMensagem) ui::MessageDlg(sucesso(), ui::MsgDlgType::Information, ui::mbOK);
    } catch (const db::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString falha = dynamic_cast<const db::Error*>(&e)
                                  ? static_cast<const db::Error&>(e).message()
                                  : QString::fromUtf8(e.what());
        if (nova) {
            m.idSolicitacao.clear();
            m.status_solicitacao = QStringLiteral("3");
        }
        m.status_servico = falha;
        m.status_monitoramento = QStringLiteral("0");
        m.smessage = falha;
        log.situacaoIntegracao = QStringLiteral("Falha");
        log.mensagemRetorno = falha;
        if (exibirMensagem) ui::MessageDlg(falha, ui::MsgDlgType::Warning, ui::mbOK);
    }
    if (ServicoIdRecurso() != 0) {
        const QString chave = !m.idSolicitacao.isEmpty()
                                  ? QStringLiteral("idSolicitacao: ") + m.idSolicitacao
                                  : QStringLiteral("OC ") + id_ordem_compra_gado;
        gravarLog(chave, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado,
                  ServicoIdRecurso(), log);
    }
    return m;
}

}  // namespace korva::services
