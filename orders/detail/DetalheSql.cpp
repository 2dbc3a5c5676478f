#include "orders/detail/DetalheSql.h"

namespace korva::orders::sql::detalhe {

QString Parametros() {
    return QStringLiteral(
        R"(SELECT FILTRA_ORDEM_FECHADA, APROVACAO_ORDEM_COMPRA, UTILIZA_ALIQUOTA_DESCONTO, DESCRICAO_FUNRURAL,
       EMPENHO_ADIANTAMENTO_ICMS, UTILIZA_MOTIVO_RECLASSIFICACAO, COTA_ABATE_DATA_DIGITACAO, IMPRIME_INSS,
       FUNCAO, IMPR_FRETE_COMISS_DESPESA_GTA, PESAGEM_ITEM_RECEBIMENTO, UTILIZA_WORKFLOW_PRECO_ACERTO,
       FORMA_CONTROLE_WORKFLOW_ACERTO, BLOQ_NEGOCIACAO_OC_APROVADA, IMPRIME_DESPESAS_ACESSORIAS_OC,
       VALIDAR_ESPECIE_NEGOCIADA_OC, FUNRURAL_PESSOA_FISICA, FUNRURAL_PESSOA_JURIDICA,
       DESCRICAO_CAMPO_FUNDEPEC, DESCRICAO_CAMPO_FUNDEINFRA, INFORMAR_ANIMAIS_MORTOS,
       COALESCE(ATIVA_ALCADA_COMPRA, 0) ATIVA_ALCADA_COMPRA,
       COALESCE(ATIVA_VALIDACAO_PAGAMENTO_OC, 0) ATIVA_VALIDACAO_PAGAMENTO_OC,
       IMPRIMIR_ETIQUETA_COURO_P1, EMPENHO_TRANSFERENCIA, DIGITA_FUNRURAL_ORDEM_COMPRA
  FROM KORVA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA)");
}

QString Configuracao() {
    return QStringLiteral(
        "SELECT GERA_FATURAMENTO_ORDEM_COMPRA, UTILIZA_ORDEM_RECEBIMENTO FROM KORVA.CONFIG_KORVA");
}

QString Funcionario() {
    return QStringLiteral(
        R"(SELECT PERMITE_ALTERAR_PRECOS_LOTE, CANCELAR_ORDEM_COMPRA_GADO, ALTERA_TAB_DESCONTO_GADO,
       PERMISSAO_ORDEM_COMPRA_GADO, ALTERAR_VALOR_NEGOCIADO
  FROM KORVA_RH.FUNCIONARIO
 WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))
 ORDER BY CODIGO_FUNCIONARIO
 LIMIT 1)");
}

QString FuncionarioDaSessao() {
    return QStringLiteral(
        R"(SELECT PERMITE_ALTERAR_PRECOS_LOTE, CANCELAR_ORDEM_COMPRA_GADO, ALTERA_TAB_DESCONTO_GADO,
       PERMISSAO_ORDEM_COMPRA_GADO, ALTERAR_VALOR_NEGOCIADO
  FROM KORVA_RH.FUNCIONARIO
 WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(CAST(USER AS text)))
 ORDER BY CODIGO_FUNCIONARIO
 LIMIT 1)");
}

QString EstadoBotoes() {
    return QStringLiteral(
        R"(SELECT (SELECT CASE WHEN l.data_liberacao_fat IS NOT NULL THEN 1 ELSE 0 END
          FROM korva_pec.lote_abate l WHERE l.id_ordem_compra_gado = :ID
         ORDER BY l.sequencia, l.id_lote_abate LIMIT 1) AS primeiro_lote_liberado,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.lote_abate_preco p
                           JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
                          WHERE l.id_ordem_compra_gado = :ID AND p.valor_unitario IS NOT NULL
                            AND p.id_especie_gado_nota IS NOT NULL AND p.especie_pauta IS NOT NULL
                            AND p.desconto IS NOT NULL AND p.peso_liquido IS NOT NULL)
            THEN 1 ELSE 0 END AS preco_completo,
       nota.encerrado AS nota_encerrado, nota.sequencial_nota_entrada AS nota_sequencial,
       CASE WHEN nota.encerrado IS NULL THEN 0 ELSE 1 END AS tem_nota_acerto
  FROM dual
  LEFT JOIN LATERAL (SELECT ac.encerrado, max(an.sequencial_nota_entrada) AS sequencial_nota_entrada
                       FROM korva_pec.acerto ac
                       JOIN korva_pec.acerto_nota_fiscal an ON an.id_acerto = ac.id_acerto
                      WHERE ac.id_ordem_compra_gado = :ID
                      GROUP BY ac.encerrado
                      ORDER BY 2 LIMIT 1) nota ON true)");
}

QString CartaoAssinatura() {
    return QStringLiteral(
        R"(SELECT PA.DATA_VIGENCIA, PA.CARTAO_ASSINATURA_NOME, PA.CARTAO_ASSINATURA_ARQUIVO, PA.DATA_INCLUSAO
  FROM KORVA_PEC.PECUARISTA_ASSINATURA PA
  JOIN KORVA_PEC.PECUARISTA P ON P.ID_ENTIDADE = PA.ID_PECUARISTA
 WHERE P.ID_ENTIDADE = :ID_PECUARISTA
 ORDER BY PA.DATA_INCLUSAO DESC, PA.ID_PECUARISTA_ASSINATURA DESC
 LIMIT 1)");
}

QString ExisteAcertoVivo() {
    return QStringLiteral(
        "SELECT 1 EXISTE FROM KORVA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :ID "
        "AND CANCELADO = 0 LIMIT 1");
}

QString AcertoPrimeiroLote() {
    return QStringLiteral(R"(SELECT count(*) EXISTE_ACERTO, coalesce(max(a.encerrado), 0) ENCERRADO
  FROM korva_pec.acerto a
  JOIN korva_pec.acerto_lote al ON al.id_acerto = a.id_acerto
 WHERE al.id_lote_abate = (SELECT l.id_lote_abate FROM korva_pec.lote_abate l
                            WHERE l.id_ordem_compra_gado = :ID
                            ORDER BY l.sequencia, l.id_lote_abate LIMIT 1)
   AND a.cancelado = 0)");
}

QString LinhasPesoLiquido() {
    return QStringLiteral(
        R"(SELECT L.ID_LOTE_ABATE, L.ID_LOTE_ABATE_PRECO, L.PESO, L.DESCONTO, L.PERCENTUAL_APROVEITAMENTO,
       L.DESCONTO_PESO, L.PESO_LIQUIDO
  FROM KORVA_PEC.LOTE_ABATE_PRECO L
  JOIN KORVA_PEC.LOTE_ABATE A ON A.ID_LOTE_ABATE = L.ID_LOTE_ABATE
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID
 ORDER BY L.ID_LOTE_ABATE, L.ID_LOTE_ABATE_PRECO)");
}

QString AtualizaPesoLiquido() {
    return QStringLiteral(
        "UPDATE KORVA_PEC.LOTE_ABATE_PRECO SET PESO_LIQUIDO = :PESO_LIQUIDO, "
        "QUANTIDADE_ACERTO = QUANTIDADE WHERE ID_LOTE_ABATE_PRECO = "
        ":ID_LOTE_ABATE_PRECO");
}

QString GerarRegistros() {
    return QStringLiteral(
        "CALL korva_pec.pkg_lote_abate_preco__set_gerar_registros(CAST(:VALOR AS numeric))");
}

QString GeraAprovacaoModificacao() {
    return QStringLiteral(
        "CALL korva_pec.pkg_ordem_compra_gado__gera_aprov_modificacao_oc(CAST("
        ":ID_ORDEM_COMPRA_GADO AS numeric))");
}

QString ReprocessaAlcada() {
    return QStringLiteral(
        "CALL korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc(CAST(:CODIGO_EMPRESA "
        "AS numeric), CAST(:ID_ORDEM_COMPRA_GADO AS numeric))");
}

QString EhDoTipoPorCodigo(const char* coluna) {
    return QStringLiteral(
               "SELECT 1 EXISTE FROM KORVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = "
               ":ID_ENTIDADE AND ID_TIPO_ENTIDADE = (SELECT T.%1 FROM (SELECT A.ID_TIPO_ENTIDADE "
               "ASSESSOR, P.ID_TIPO_ENTIDADE PECUARISTA FROM KORVA_VEN.TIPO_ENTIDADE A, "
               "KORVA_VEN.TIPO_ENTIDADE P WHERE A.CODIGO_TIPO_ENTIDADE = 6 AND "
               "P.CODIGO_TIPO_ENTIDADE = 5) T LIMIT 1)")
        .arg(QString::fromLatin1(coluna));
}

QString PecuaristaFunrural() {
    return QStringLiteral(
        R"(SELECT DESTACA_FUNRURAL, TIPO_PESSOA, COALESCE(INCIDENCIA_FUNRURAL, 'R') INCIDENCIA_FUNRURAL,
       COALESCE(ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL, PREVIDENCIA_CONTRIBUICAO
  FROM KORVA_PEC.PECUARISTA
 WHERE ID_ENTIDADE = :ID_ENTIDADE)");
}

QString Propriedade() {
    return QStringLiteral(
        R"(SELECT P.DESCRICAO, C.DESCRICAO CIDADE, P.DISTANCIA_ASFALTO, P.DISTANCIA_TERRA, P.NUMERO_CAR,
       P.LATITUDE, P.LONGITUDE, C.UF, COALESCE(P.DISTANCIA_ASFALTO, 0) + COALESCE(P.DISTANCIA_TERRA, 0) DISTANCIA_TOTAL
  FROM KORVA_PEC.PROPRIEDADE_RURAL P
  LEFT JOIN KORVA_FIN.CEP CEP ON CEP.CEP = P.CEP
  LEFT JOIN KORVA_FIN.CIDADE C ON C.CODIGO = CEP.CODIGO_CIDADE
 WHERE P.ID_PROPRIEDADE_RURAL = :ID)");
}

QString RetornaKM() {
    return QStringLiteral(
        "SELECT korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(:ID, "
        ":EMPRESA, 'A') DISTANCIA_ASFALTO, "
        "korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(:ID, :EMPRESA, "
        "'T') DISTANCIA_TERRA FROM DUAL");
}

QString Roteiro() {
    return QStringLiteral(
        "SELECT ROTEIRO FROM KORVA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :ID");
}

QString FuncionarioPorCodigo() {
    return QStringLiteral(
        "SELECT NOME, ID_ENTIDADE FROM KORVA_RH.FUNCIONARIO WHERE "
        "CODIGO_FUNCIONARIO = :CODIGO");
}

namespace {
// The national currency and the two foreign ones of the configuration.
const QString kMoedasDaConfiguracao = QStringLiteral(R"(I.CODIGO_INDICE IN (
       SELECT C.MOEDA_NACIONAL FROM KORVA.CONFIG_KORVA C
       UNION SELECT C.MOEDA_ESTRANGEIRA1 FROM KORVA.CONFIG_KORVA C
       UNION SELECT C.MOEDA_ESTRANGEIRA2 FROM KORVA.CONFIG_KORVA C))");
}  // namespace

QString Moeda() {
    return QStringLiteral(
               "SELECT I.DESCRICAO FROM KORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = "
               ":CODIGO AND ") +
           kMoedasDaConfiguracao;
}

QString Transportadora() {
    return QStringLiteral(
        "SELECT RAZAO_SOCIAL FROM KORVA_VEN.TRANSPORTADORA WHERE "
        "SEQUENCIAL_TRANSPORTADORA = :CODIGO");
}

QString DestinoAbate() {
    return QStringLiteral(
        R"(SELECT SIGLA, RASTREADO, DESCRICAO, ID_DESTINO_ABATE, EXIGE_CONFERENCIA_ASSINATURA
  FROM KORVA_PEC.DESTINO_ABATE
 WHERE SIGLA = :SIGLA AND TIPO_DESTINO = 'P' AND COALESCE(ATIVO, 1) = 1)");
}

QString MetodoComissao() {
    return QStringLiteral(R"(SELECT T.METODO_CALCULO
  FROM KORVA_PEC.ASSESSOR_PECUARIO A
  JOIN KORVA_PEC.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = A.ID_TIPO_COMISSAO
 WHERE A.ID_ENTIDADE = :ID_ENTIDADE)");
}

QString AtualizaPauta() {
    return QStringLiteral(R"(UPDATE KORVA_PEC.ITEM_ORDEM_COMPRA_GADO I
   SET VALOR_PAUTA = (SELECT P.VALOR FROM KORVA_PEC.PAUTA_COMPRA_GADO P
                        JOIN KORVA_MAT.ESTADO E ON E.UF = P.UF
                       WHERE P.UF = :UF AND P.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO)
 WHERE I.ID_ORDEM_COMPRA_GADO = :ID)");
}

QString AliquotaAcerto() {
    return QStringLiteral(
        "SELECT ALIQUOTA_FUNRURAL FROM KORVA_PEC.ACERTO WHERE "
        "ID_ORDEM_COMPRA_GADO = :ID AND CANCELADO = 0 ORDER BY ID_ACERTO LIMIT 1");
}

QString GuiasRecolhimento() {
    return QStringLiteral(
        R"(SELECT NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, E.CODIGO_ENTIDADE CODIGO_PECUARISTA,
       TRIM(E.NOME) NOME_PECUARISTA, E.UF, TRUNC(NE.CODIGO_NATUREZA_OPERACAO) CFOP, NE.VALOR_ICMS,
       NF.NUMERO SEQUENCIAL_NOTA, G.ID_NOTA_FISCAL, G.ID_ORDEM_COMPRA_GUIA_REC_ICMS, G.ID_ORDEM_COMPRA_GADO,
       G.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_NATUREZA_OPERACAO, G.NUMERO_GUIA, G.VALOR_PAGAMENTO, G.FRETE,
       G.ICMS_PAUTA, G.TAXA, G.APROVEITAMENTO
  FROM KORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G
  JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = G.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = G.ID_NOTA_FISCAL
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE G.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY NE.NOTA_ENTRADA)");
}

QString PesquisaPropriedades(qint64 idProprietario) {
    return QStringLiteral(
               R"(SELECT P.ID_PROPRIEDADE_RURAL "Propriedade Rural", P.DESCRICAO "Descrição", P.CEP "Cep",
       P.ENDERECO || ' ' || COALESCE(P.NUMERO, '') "Endereço", P.TELEFONE "Telefone"
  FROM KORVA_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = %1
   AND COALESCE((SELECT H.TIPO FROM KORVA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H
                  WHERE H.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL
                  ORDER BY H.DATA DESC LIMIT 1), 'D') <> 'B')")
        .arg(idProprietario);
}

QString PesquisaFuncionarios() {
    return QStringLiteral(R"(/*PRG #1754*/
SELECT V.NOME "Nome", F.CODIGO_FUNCIONARIO "Código"
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.V_ENTIDADE V ON V.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.DATA_DEMISSAO IS NULL
   AND UPPER(V.NOME) LIKE :WordSearch)");
}

QString PesquisaMoedas() {
    return QStringLiteral(
               "SELECT I.CODIGO_INDICE \"Código\", I.DESCRICAO \"Descrição\" FROM "
               "KORVA_FIN.INDICE I WHERE ") +
           kMoedasDaConfiguracao;
}

QString PesquisaTransportadoras() {
    return QStringLiteral(
        "SELECT T.SEQUENCIAL_TRANSPORTADORA \"Código\", T.RAZAO_SOCIAL \"Razão "
        "Social\" FROM KORVA_VEN.TRANSPORTADORA T");
}

QString PesquisaDestinos() {
    return QStringLiteral(
        "SELECT D.SIGLA \"Sigla\", D.DESCRICAO \"Descrição\" FROM "
        "KORVA_PEC.DESTINO_ABATE D WHERE D.TIPO_DESTINO = 'P' AND "
        "COALESCE(D.ATIVO, 1) = 1");
}

QString PesquisaEntidadesAtivas() {
    return QStringLiteral(
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", "
        "E.CPF_CNPJ FROM KORVA_VEN.ENTIDADE E WHERE E.ATIVA = 1");
}

}  // namespace korva::orders::sql::detalhe
