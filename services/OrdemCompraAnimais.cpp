#include "services/OrdemCompraAnimais.h"

#include "frame/module/DataModule_Library.h"
#include "frame/routines/U_KORVA.h"
#include "services/Conexao.h"
#include "services/LinhaJson.h"

#include <QCoreApplication>
#include <libpq-fe.h>

namespace korva::services {

const char* const TOrdemCompraAnimais::SqlDadosOrdemCompraAnimais =
    R"(SELECT O.CODIGO_EMPRESA AS "codigo_empresa",
       O.ID_ORDEM_COMPRA_GADO::text AS "documento",
       E.CPF_CNPJ AS "cnpj",
       O.ID_PROPRIEDADE_RURAL AS "id_propriedade_rural",
       O.DATA_EMISSAO AS "data_emissao",
       O.DATA_EMBARQUE AS "data_embarque",
       O.DATA_ABATE AS "data_abate",
       O.TIPO_ABATE AS "tipo_abate",
       COALESCE(O.RASTREADO, 0) AS "rastreado",
       D.ID_DESTINO_ABATE AS "id_procedencia",
       O.PESO_MORTO AS "peso_morto",
       O.PESAR_BALANCA AS "pesar_balancao",
       O.FUNRURAL_LIVRE AS "funrural_livre",
       (SELECT M.ID_MONITORAMENTO
          FROM KORVA_PEC.ORDEM_COMPRA_MONITORAMENTO M
         WHERE M.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) AS "id_monitoramento"
  FROM KORVA_PEC.ORDEM_COMPRA_GADO O
  JOIN KORVA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN KORVA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = O.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_VEN.ENTIDADE AC ON AC.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN KORVA_PEC.ORDEM_COMPRA_GADO REC ON REC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_RECEBIMENTO
  LEFT JOIN KORVA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = O.ID_DESTINO_ABATE
 WHERE O.ID_ORDEM_COMPRA_GADO = $1)";

const char* const TOrdemCompraAnimais::SqlFormaPagamentoOrdemCompraAnimais =
    R"(SELECT F.CODIGO_FORMA_PAGAMENTO AS "codigo_forma_pagamento",
       F.SEQUENCIAL_ESPECIE_TITULO AS "codigo_especie_titulo",
       F.DATA AS "data_pagamento",
       F.PORCENTAGEM AS "porcentagem"
  FROM KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F
 WHERE F.ID_ORDEM_COMPRA_GADO = $1
 ORDER BY F.ID_FORMA_PAGAMEN_ORDEM_COMPRA)";

const char* const TOrdemCompraAnimais::SqlItemOrdemCompraAnimal = R"(SELECT I.ID_RACA AS "id_raca",
       E.CODIGO_MATERIAL_RECEBIMENTO AS "codigo_produto",
       I.QUANTIDADE AS "quantidade",
       I.PESO_MEDIO AS "media_peso",
       I.VALOR_ARROBA AS "valor_unitario",
       ROUND(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE, 2) AS "valor_total"
  FROM KORVA_PEC.ITEM_ORDEM_COMPRA_GADO I
  JOIN KORVA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE I.ID_ORDEM_COMPRA_GADO = $1
 ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO)";

TOrdemCompraAnimais::TOrdemCompraAnimais(db::Database* host)
    : m_host(host ? *host : frame::BancoDoModulo()) {}

nlohmann::ordered_json TOrdemCompraAnimais::Documento(const QString& idOrdemCompraAnimais,
                                                      const QString& operacao) {
    // The id travels as a bare JSON number and keys the queries: anything else is refused
    // before a statement or a request is made.
    const nlohmann::ordered_json id = TConexao::NumeroJson(idOrdemCompraAnimais);
    db::ParamValue chave;
    chave.null = false;
    chave.text = idOrdemCompraAnimais.trimmed().toStdString();
    chave.type = db::kNumericType;

    db::Result dados = m_host.exec(SqlDadosOrdemCompraAnimais, {chave});
    if (PQntuples(dados.get()) == 0)
        throw db::Error(QCoreApplication::translate(
            "OrdemCompraAnimais", "Ordem de Compra Animais não foi encontrada, Verifique."));
    db::Result formas = m_host.exec(SqlFormaPagamentoOrdemCompraAnimais, {chave});
    db::Result itens = m_host.exec(SqlItemOrdemCompraAnimal, {chave});

    nlohmann::ordered_json head;
    head["documento"] = "OrdemCompraAnimais";
    head["operacao"] = TConexao::RetornaOperacao(operacao).toStdString();
    head["id_integracao"] = id;
    nlohmann::ordered_json corpo = LinhaParaJson(dados.get(), 0);
    if (PQntuples(formas.get()) > 0) corpo["forma_pagamento"] = LinhasParaJson(formas.get());
    if (PQntuples(itens.get()) > 0) corpo["itens"] = LinhasParaJson(itens.get());
    head["dados"] = std::move(corpo);
    return head;
}

QString TOrdemCompraAnimais::Post_OrdemCompraAnimais(const QString& idOrdemCompraAnimais,
                                                     const QString& operacao,
                                                     const QString& jsonRetorno) {
    TConexao conexao(&m_host);
    if (!conexao.RecursoHabilitado(QStringLiteral("TolvarenWebhooks"),
                                   QStringLiteral("OrdemCompraAnimais")))
        return QStringLiteral("OK");
    try {
        const nlohmann::ordered_json head = Documento(idOrdemCompraAnimais, operacao);
        const QString servico = conexao.RetornaNomeServico(QStringLiteral("TolvarenWebhooks"),
                                                           QStringLiteral("OrdemCompraAnimais"));
        int status = 0;
        return conexao.RequestJson(QStringLiteral("TolvarenWebhooks"), QStringLiteral("I"), servico,
                                   idOrdemCompraAnimais.trimmed(), head, status, operacao,
                                   jsonRetorno);
    } catch (const db::Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

void IntegraOrdemCompraAnimais(const QString& idOrdemCompra, const QString& operacao,
                               db::Database* host) {
    if (!frame::RecursoApiHabilitado(QStringLiteral("TolvarenWebhooks"),
                                     QStringLiteral("OrdemCompraAnimais")))
        return;
    QString resultado;
    try {
        TOrdemCompraAnimais OrdemCompraAnimais(host);
        resultado = OrdemCompraAnimais.Post_OrdemCompraAnimais(idOrdemCompra, operacao,
                                                               QStringLiteral("N"));
    } catch (const db::Error& e) {
        resultado = e.message();
    } catch (const std::exception& e) {
        resultado = QString::fromUtf8(e.what());
    }
    if (resultado != QLatin1String("OK"))
        throw db::Error(QCoreApplication::translate("OrdemCompraAnimais",
                                                    "Erro ao comunicar com o WebHooks \r") +
                        resultado);
}

}  // namespace korva::services
