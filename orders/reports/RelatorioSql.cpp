/*
 * Builds the PostgreSQL text behind an order's documents; nothing is executed here, callers bind
 * the parameters by name and run the result. Relatorio comes first in the flow: its rows say
 * whether the order can be printed at all, whether it goes through approval, and which mail
 * settings to send it with. The three queries after it fill the separate blocks of the reports,
 * and the remaining statements write back the annex, the acceptance PDF and the mail password
 * choice. Callers look columns up by alias, so renaming an alias or a parameter has to be matched
 * on their side.
 */
#include "orders/reports/RelatorioSql.h"

namespace korva::orders::sql::relatorio {

// Gives one row per item, with the order, company and rancher data repeated on each. The window
// sums carry the order's totals on every row: 10 heads at 18 and 200 make 36000.00, 5 heads at
// 15.5 and 190 make 14725.00, so both rows show VALOR_TOTAL 50725.00 and QUANTIDADE_CABECAS 15. A
// left join that matched twice would repeat an item and inflate both totals, so new joins must
// match at most one row per item. CPF_CNPJ takes the property's number first, then the rancher's
// CNPJ when possui_cnpj is 1, then the entity's own.
QString Relatorio() {
    return QStringLiteral(
        R"(/*PRG# 3356*/ SELECT emp.razao_social AS FORNECEDOR, emp.razao_social AS RAZAO_SOCIAL,
       btrim(coalesce(emp.endereco, '') || ', ' || coalesce(emp.numero, '')) AS ENDERECOEMPRESA,
       btrim(coalesce(emp.cidade, '') || ' - ' || coalesce(emp.uf, '')) AS CIDADEEMPRESA,
       coalesce(emp.fone, '') || ' / ' || coalesce(emp.fax, '') AS FONEFAX,
       emp.smtp AS HOST_SMTP, emp.porta AS PORTA_SMTP, emp.possui_conexao_segura_ssl,
       emp.smtp AS HOST_POP3, emp.pop3 AS PORTA_POP3, emp.porta_internet, emp.e_mail_comprador,
       emp.utiliza_autenticacao_servidor, emp.gravar_senha_autenticacao, emp.senha_autenticacao,
       btrim(current_user) AS USUARIO,
       korva.formata_cnpj(regexp_replace(coalesce(emp.cgc, ''), '[^0-9]', '', 'g')) || ' / ' ||
           coalesce(emp.inscricao_estadual, '') AS CNPJ_INSCRICAO,
       o.codigo_empresa, o.id_ordem_compra_gado, o.data_emissao,
       coalesce(korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(o.id_propriedade_rural, o.codigo_empresa, 'T'), 0) +
       coalesce(korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(o.id_propriedade_rural, o.codigo_empresa, 'A'), 0) AS KM_FRETE,
       to_char(o.id_entidade_acessor, 'FM00000000') AS ID_ENTIDADE_ACESSOR,
       to_char(o.id_entidade_proprietario, 'FM00000000') AS ID_ENTIDADE_PROPRIETARIO,
       to_char(o.id_propriedade_rural, 'FM00000000') AS ID_PROPRIEDADE_RURAL,
       to_char(o.sequencial_transportadora, 'FM00000000') AS SEQUENCIAL_TRANSPORTADORA,
       ass.nome AS NOME_ASSESSOR, pec.nome AS NOME_PECUARISTA, pec.e_mail AS E_MAIL_PECUARISTA,
       pr.descricao AS DESCRICAO_PROPRIEDADE_RURAL,
       CASE WHEN pr.cnpj_propriedade IS NOT NULL THEN pr.cnpj_propriedade
            WHEN pe.possui_cnpj = 1 THEN pe.cnpj
            ELSE pec.cpf_cnpj END AS CPF_CNPJ,
       pr.inscricao_produtor,
       btrim(coalesce(pr.endereco, '') || ', ' || coalesce(pr.numero, '')) AS ENDERECO,
       pr.cep, cid.descricao AS DESCRICAO_CIDADE, pec.uf, pr.telefone AS FONE, pec.fax,
       o.data_compra, o.data_embarque, o.data_abate,
       CASE WHEN o.peso_morto = 1 THEN 'Morto' ELSE 'Vivo' END AS TIPOPESO,
       o.observacao, o.observacao_recebimento, o.quantidade_caminhao, o.justificativa_acima_tabela,
       tr.razao_social AS RAZAO_TRANSPORTADORA,
       CASE WHEN o.tipo_frete = 'C' THEN 'A Cargo do Comprador' ELSE 'A Cargo do Produtor' END AS TIPOFRETE,
       esp.descricao AS DESCRICAO_ESPECIE, i.quantidade, i.peso_medio, i.valor_pauta, i.valor_arroba,
       round(i.peso_medio * i.valor_arroba * i.quantidade, 2) AS VALORITEM,
       sum(round(i.peso_medio * i.valor_arroba * i.quantidade, 2)) OVER () AS VALOR_TOTAL,
       sum(i.quantidade) OVER () AS QUANTIDADE_CABECAS,
       coalesce(par.aprovacao_ordem_compra, 0) AS APROVACAO_ORDEM_COMPRA,
       poi.valor_base AS VALOR_TABELA_PRECO, poi.valor_margem_negociacao AS VALOR_TABELA_TOLERANCIA,
       pcg.termo_de_aceite
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_fis.empresa emp ON emp.codigo_empresa = o.codigo_empresa
  JOIN korva_ven.entidade pec ON pec.id_entidade = o.id_entidade_proprietario
  JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
  JOIN korva_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = o.id_ordem_compra_gado
  JOIN korva_pec.especie_gado esp ON esp.id_especie_gado = i.id_especie_gado
  LEFT JOIN korva_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
  LEFT JOIN korva_pec.pecuarista pe ON pe.id_entidade = o.id_entidade_proprietario
  LEFT JOIN korva_fin.cidade cid ON cid.codigo = pec.codigo_cidade
  LEFT JOIN korva_ven.transportadora tr ON tr.sequencial_transportadora = o.sequencial_transportadora
  LEFT JOIN korva_pec.parametros par ON par.codigo_empresa = o.codigo_empresa
  LEFT JOIN korva_pec.parametro_ordem_compra_gado pcg ON pcg.codigo_empresa = o.codigo_empresa
  LEFT JOIN korva_pec.preco_originacao_item poi
         ON poi.id_preco_originacao = o.id_preco_originacao AND poi.id_especie_gado = i.id_especie_gado
 WHERE o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
 ORDER BY o.id_ordem_compra_gado, i.id_item_ordem_compra_gado)");
}

// Kept apart from Relatorio because joining advances there would multiply the item rows and their
// totals. An advance without a known bank still appears, with NOME_BANCO null. DEDUZIR reads "Não"
// only for an exact 0; a null deduz_acerto_final falls to "Sim". The id settles the order of
// advances paid on the same date.
QString RelatorioAdiantamento() {
    return QStringLiteral(
        R"(/*PRG# 3362*/ SELECT a.data_pagamento, a.tipo, a.favorecido, a.codigo_banco,
       b.nome AS NOME_BANCO, a.agencia, a.conta_corrente, a.valor,
       CASE WHEN a.deduz_acerto_final = 0 THEN 'Não' ELSE 'Sim' END AS DEDUZIR
  FROM korva_pec.adiantamento_compra_gado a
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE a.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
 ORDER BY a.data_pagamento, a.id_adiantamento_compra_gado)");
}

// The block's heading travels as a column taken from the order, so it is the same on each row and
// absent when nothing was negotiated. With dias_prazo_negociado 30 it reads "Preços Negociados com
// Prazo Mínimo de 30 dias"; with 0 or null it is just "Preços Negociados".
QString NegociacaoEspecie() {
    return QStringLiteral(
        R"(SELECT n.id_preco_originacao_item_oc, n.valor_tabela, n.valor_negociado, i.unidade_compra,
       i.valor_margem_negociacao, i.id_especie_gado, e.descricao,
       CASE WHEN coalesce(o.dias_prazo_negociado, 0) > 0
            THEN 'Preços Negociados com Prazo Mínimo de ' || o.dias_prazo_negociado || ' dias'
            ELSE 'Preços Negociados' END AS LABEL_PRECOS_NEGOCIADOS
  FROM korva_pec.preco_originacao_item_oc n
  JOIN korva_pec.preco_originacao_item i ON i.id_preco_originacao_item = n.id_preco_originacao_item
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = n.id_ordem_compra_gado
 WHERE n.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
 ORDER BY i.id_especie_gado)");
}

// CODIGO_EMPRESA serves only the lookup of CAIXA_DISPONIVEL, which is why the blocks must be read
// again if they were opened for another company than the report's. The lookup covers the payment's
// whole day: a date of the 10th at 14:30 matches from the 10th at 00:00 up to, but not including,
// the 11th. It must find at most one row per company and day, or PostgreSQL fails the whole query;
// finding none gives 0.
QString FormaPagamento() {
    return QStringLiteral(
        R"(/*PRG# 3362*/ SELECT f.codigo_forma_pagamento AS "Código", fp.descricao AS "Descrição",
       f.data AS "Data", f.porcentagem AS "Percentual", f.id_forma_pagamen_ordem_compra,
       f.id_ordem_compra_gado, f.sequencial_especie_titulo, et.codigo_especie AS ESPECIE_TITULO,
       f.forma_pagamento, fp.dias,
       CASE f.forma_pagamento WHEN 'VI' THEN 'A Vista' WHEN 'PR' THEN 'A Prazo' END AS DESCRICAO_FORMA_PAGAMENTO,
       coalesce(f.valor_parcela, 0) AS VALOR_PARCELA,
       coalesce((SELECT a.caixa_disponivel FROM korva_pec.alcada_compra_diaria a
                  WHERE a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
                    AND a.data >= date_trunc('day', f.data)
                    AND a.data < date_trunc('day', f.data) + interval '1 day'), 0) AS CAIXA_DISPONIVEL,
       CASE WHEN coalesce(f.valor_parcela, 0) <= coalesce(f.caixa_disponivel, 0) THEN 'OK'
            ELSE 'Excedido' END AS STATUS_CX
  FROM korva_pec.forma_pagamento_ordem_compra f
  LEFT JOIN korva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = f.codigo_forma_pagamento
  LEFT JOIN korva_fin.especie_titulo et ON et.sequencial_especie_titulo = f.sequencial_especie_titulo
 WHERE f.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
 ORDER BY fp.dias, f.data)");
}

// Removes all annexes filed under this key for base table 8, whatever their name, and succeeds
// with no rows when there are none. It has to run before InsereAnexo, since afterwards it would
// remove the new annex too.
QString ApagaAnexo() {
    return QStringLiteral(
        "DELETE FROM korva_ger.workflow_anexo WHERE id_tabela_base = 8 AND chave = "
        "CAST(:CHAVE AS numeric)");
}

// The 8 must stay equal to the one in ApagaAnexo, otherwise old annexes would pile up beside the
// new one. The statement itself does not look for an existing annex. The creation time is rounded
// to the second, and the user recorded is the database role of the connection.
QString InsereAnexo() {
    return QStringLiteral(R"(INSERT INTO korva_ger.workflow_anexo
       (id_workflow_anexo, id_tabela_base, chave, data_criacao, usuario_criacao, nome_anexo, anexo)
VALUES (nextval('korva_ger.sq_workflow_anexo'), 8, CAST(:CHAVE AS numeric), localtimestamp(0),
        current_user, :NOME_ANEXO, :ANEXO))");
}

// Overwrites whatever PDF the order holds. gravaPDFOrdemCompra returns before this point when the
// report has no rows or the PDF is empty, so an earlier document is not replaced by nothing.
QString GravaPdfAceite() {
    return QStringLiteral(
        "UPDATE korva_pec.ordem_compra_gado SET pdf_aceite_negociacao_m_futuro = :PDF "
        "WHERE id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)");
}

// The choice lives on the company's row, so it is shared by those who send mail for that company.
// SENHA is expected already encrypted, as Relatorio returns the column untouched and b_enviarClick
// decrypts it; binding null erases a password remembered before.
QString GravaSenhaEmail() {
    return QStringLiteral(
        "UPDATE korva_fis.empresa SET gravar_senha_autenticacao = CAST(:GRAVAR AS numeric), "
        "senha_autenticacao = :SENHA WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)");
}

}  // namespace korva::orders::sql::relatorio
