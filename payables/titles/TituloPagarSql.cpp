/*
 * Builds the SQL of the payable titles window as text with named parameters; binding and running
 * it stay with the callers. A title is written by InsereTitulo, AtualizaTitulo and ExcluiTitulo,
 * the last two guarded by the row version that Lista and RecarregaTitulo read. The list works in
 * steps: Lista gives the statement with its marks, blocks are switched and criteria added in that
 * text, and ChavesDaLista and the two page functions then cut or rewrite it by searching for the
 * exact pieces it was joined from. The remaining functions return fixed statements for lookups,
 * histories and totals.
 */
#include "payables/titles/TituloPagarSql.h"

#include "frame/routines/U_KORVA.h"
#include "platform/db/Errors.h"

#include <QCoreApplication>
#include "payables/titles/TituloPagarRegras.h"

// The statements of the payable titles window. The title row's columns are written from the
// one table below, so that insert and update cannot drift apart; keep it in step with the
// schema of korva_fin.titulo_pagar.

namespace korva::payables::sql {

namespace {

using C = ColunaTitulo;

// Leads the insert, update and delete as a line of its own; to the server it is a SQL comment
// without effect. kMarcaLista repeats the same text with a line break for the list, where
// ChavesDaLista requires it at the very start.
const QString kTag = QStringLiteral("/*PRG #4043*/");
// The row version read with the list: a row someone else wrote since has another one, so the
// update touches no row and is refused instead of undoing the other user's work.
const QString kVersao =
    QStringLiteral("   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO");
// Every write gives the row a new xmin, so the version read before the save is stale right after
// it. Returning the new one lets the caller save the same row again without reading it first. The
// cast goes through text because xid has no direct cast to bigint, and the unsigned 32-bit number
// needs the wider type. When the WHERE of the update matches nothing, no row is returned.
const QString kNovaVersao =
    QStringLiteral(" RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro");

// Gives the SQL expression that stores one column. The parameter takes the column's name, so
// DATA_EMISSAO under the rule Dia becomes trunc(CAST(:DATA_EMISSAO AS timestamp)), and the caller
// has to bind one parameter for each column the statement writes. The flag is true for the insert
// and false for the update; only the two rules that differ between them read it.
QString valor(const ColunaTitulo& c, bool inclusao) {
    const QString p = u':' + QString::fromLatin1(c.nome);
    switch (c.regra) {
        // The time of day is cut because the list compares these columns with whole days:
        // CRITERIO-06 and CRITERIO-07 test for equality, and a due date kept as 10/05 14:30 would
        // not equal 10/05.
        case C::Dia:
            return QStringLiteral("trunc(CAST(%1 AS timestamp))").arg(p);
        // The CAST fixes the parameter's type: beside the literal 0 an untyped parameter would be
        // taken as an integer, and 10.50 would not fit. Storing 0 for null keeps sums and
        // differences over the column from turning null.
        case C::ZeroSeNulo:
            return QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p);
        // Only a null is replaced by the point; an empty text is not null to the server and is
        // stored as it is.
        case C::PontoSeNulo:
            return QStringLiteral("coalesce(CAST(%1 AS varchar), '.')").arg(p);
        // Used by VALOR_DOCUMENTO: a new title without the amount gets 0, while an update with
        // null writes null.
        case C::ZeroSeNuloNaInclusao:
            return inclusao ? QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p) : p;
        // The mirror of the rule above, used by VALOR_FECHAMENTO_CAMBIO: a new title may hold
        // null, and the first update with a null parameter turns it into 0.
        case C::ZeroSeNuloNaAtualizacao:
            return inclusao ? p : QStringLiteral("coalesce(CAST(%1 AS numeric), 0)").arg(p);
        case C::Valor:
            break;
    }
    // The rule Valor leaves the switch to arrive here and stores the bound value unchanged, null
    // included. There is no default case, so a rule added to the enum without a case of its own
    // would also end here as a plain parameter.
    return p;
}

}  // namespace

// Each entry gives a column, whether the update writes it too, and the rule that valor applies.
// The key, CODIGO_USUARIO, SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_FORNECEDOR and
// SEQUENCIAL_ROMANEIO are written by the insert alone and keep their first value. Columns that are
// absent, such as DATA_BAIXA and SITUACAO_APROVACAO, are touched by neither statement. A new entry
// adds a parameter of the same name to the insert, and to the update when its flag is true, so the
// callers have to bind it.
const std::vector<ColunaTitulo>& ColunasTitulo() {
    // Built once, on the first call, and shared from then on; the reference handed out stays valid
    // for the life of the program.
    static const std::vector<ColunaTitulo> colunas = {
        {"SEQUENCIAL_TITULO_PAGAR", false, C::Valor},
        {"CODIGO_EMPENHO", true, C::Valor},
        {"CODIGO_FORNECEDOR", true, C::Valor},
        {"DATA_EMISSAO", true, C::Dia},
        {"DATA_VENCIMENTO_ORIGINAL", true, C::Dia},
        {"DATA_VENCIMENTO", true, C::Dia},
        {"VALOR", true, C::Valor},
        {"NUMERO_TITULO", true, C::Valor},
        {"MULTA", true, C::ZeroSeNulo},
        {"MORA_DIARIA", true, C::ZeroSeNulo},
        {"DESCONTO", true, C::Valor},
        {"DATA_DESCONTO", true, C::Dia},
        {"SEQUENCIAL_ESPECIE_TITULO", true, C::Valor},
        {"ORIGEM", true, C::Valor},
        {"ABATIMENTO", true, C::ZeroSeNulo},
        {"DESPESAS", true, C::ZeroSeNulo},
        {"CODIGO_EMPRESA", true, C::Valor},
        {"CODIGO_INDICE", true, C::Valor},
        {"NUMERO_TITULO_BANCO", true, C::PontoSeNulo},
        {"CODIGO_OBJETO_CUSTO", true, C::Valor},
        {"CODIGO_BANCO", true, C::Valor},
        {"DESCONTO_DIARIO", true, C::ZeroSeNulo},
        {"JUROS_MULTA", true, C::ZeroSeNulo},
        {"JUROS_MORA", true, C::ZeroSeNulo},
        {"CODIGO_USUARIO", false, C::Valor},
        {"ID_CONTRATO", true, C::Valor},
        {"VALOR_JUROS", true, C::ZeroSeNulo},
        {"OBSERVACAO", true, C::Valor},
        {"USUARIO_CRIACAO", true, C::Valor},
        {"CODIGO_EMPRESA_LOCAL", true, C::Valor},
        {"MODALIDADE_PAGAMENTO", true, C::Valor},
        {"CAMPO_LIVRE", true, C::Valor},
        {"CODIGO_AGENCIA_FORNECEDOR", true, C::Valor},
        {"DIGITO_AGENCIA_FORNECEDOR", true, C::Valor},
        {"CODIGO_BANCO_FORNECEDOR", true, C::Valor},
        {"CONTA_CORRENTE_FORNECEDOR", true, C::Valor},
        {"DIGITO_CONTA_FORNECEDOR", true, C::Valor},
        {"TIPO_DOCUMENTO", true, C::Valor},
        {"FINALIDADE_DOC", true, C::Valor},
        {"TIPO_CONTA", true, C::Valor},
        {"INSTRUCAO", true, C::Valor},
        {"CARTEIRA", true, C::Valor},
        {"FATOR_VENCIMENTO", true, C::Valor},
        {"DIGITO_CODIGO_BARRA", true, C::Valor},
        {"NOSSO_NUMERO", true, C::Valor},
        {"RAZAO_SOCIAL_FAVORECIDO", true, C::Valor},
        {"TIPO_PESSOA_FAVORECIDO", true, C::Valor},
        {"CNPJ_CPF_FAVORECIDO", true, C::Valor},
        {"VALOR_DOCUMENTO", true, C::ZeroSeNuloNaInclusao},
        {"VALOR_CARTEIRA", true, C::Valor},
        {"DOCUMENTO", true, C::Valor},
        {"TAXA_BOLETO", true, C::Valor},
        {"TIPO_DESCONTO", true, C::Valor},
        {"SEQUENCIAL_NOTA_ENTRADA", false, C::Valor},
        {"DATA_FECHAMENTO_CAMBIO", true, C::Valor},
        {"VALOR_FECHAMENTO_CAMBIO", true, C::ZeroSeNuloNaAtualizacao},
        {"COMPRA_GADO_APROVADA", true, C::Valor},
        {"ID_BOLETIM_OCORRENCIA_DEV", true, C::Valor},
        {"ID_BOLETIM_OCORRENCIA_GNRE", true, C::Valor},
        {"SEQUENCIAL_TRIBUTACAO_ENTRADA", true, C::Valor},
        {"CODIGO_FAVORECIDO", true, C::Valor},
        {"ID_CTE_VIAGEM", true, C::Valor},
        {"ID_ADIANTAMENTO_FORNECEDOR", false, C::Valor},
        {"SEQUENCIAL_ROMANEIO", false, C::Valor},
        {"OBSERVACAO_PAGFOR", true, C::Valor},
        {"ID_CONTA_CORRENTE_ENTIDADE", true, C::Valor},
        {"ID_CONTRATO_CAMBIO", true, C::Valor},
        {"ID_ORDEM_VENDA", true, C::Valor},
    };
    return colunas;
}

// Names and values are gathered in the same pass over the table, so the nth value belongs to the
// nth name whatever the order of the entries. The column VALOR, for example, gives "  VALOR," in
// one list and "  :VALOR," in the other.
QStringList InsereTitulo() {
    QStringList nomes, valores;
    for (const ColunaTitulo& c : ColunasTitulo()) {
        nomes << QStringLiteral("  ") + QString::fromLatin1(c.nome) + u',';
        valores << QStringLiteral("  ") + valor(c, true) + u',';
    }
    // Each line was given a comma, and SQL allows none before the closing parenthesis, so the last
    // line of each list loses its own. This needs a table with at least one entry.
    nomes.last().chop(1);
    valores.last().chop(1);
    QStringList l{kTag, QStringLiteral("INSERT INTO KORVA_FIN.TITULO_PAGAR (")};
    l << nomes << QStringLiteral(") VALUES (") << valores << QStringLiteral(")") << kNovaVersao;
    return l;
}

// Writes one assignment for each entry marked for update, with the update's side of the rules,
// such as "  MULTA = coalesce(CAST(:MULTA AS numeric), 0),". Every such column is written on every
// save, so a parameter the caller leaves null overwrites what the row held, with null or with the
// rule's substitute.
QStringList AtualizaTitulo() {
    QStringList l{kTag, QStringLiteral("UPDATE KORVA_FIN.TITULO_PAGAR SET")};
    for (const ColunaTitulo& c : ColunasTitulo())
        if (c.naAtualizacao)
            l << QStringLiteral("  ") + QString::fromLatin1(c.nome) + QStringLiteral(" = ") +
                     valor(c, false) + u',';
    // Drops the comma of the last assignment. With no column marked for update, the last line
    // would be the UPDATE itself and the chop would damage its SET.
    l.last().chop(1);
    // The OLD_ parameters carry the key and version as they were read, apart from the new values
    // above. The caller tells a conflict by the missing row: if another user saved or deleted the
    // title in between, nothing matches and RETURNING gives nothing.
    l << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR") << kVersao
      << kNovaVersao;
    return l;
}

// Carries the same key and version test as the update, so a title that changed after it was read
// is not deleted. It returns no row, which leaves the count of affected rows to tell success from
// a conflict.
QStringList ExcluiTitulo() {
    return {kTag, QStringLiteral("DELETE FROM KORVA_FIN.TITULO_PAGAR"),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"),
            kVersao};
}

// The blocks between "/*CRITERIO-x(I)*/" and "/*CRITERIO-x(F)*/" are switched by the list's
// opening; each of the field blocks 00 to 13 stands on one line with exactly one "=", which
// the field search turns into its operator. The titles are chosen by L (every block but those
// of the sale orders), inlined where it is read so that the planner sees the title table's
// statistics; their keys are kept once (K) for the side tables. What the list shows of their
// payments, invoice settlements, reversals, approvals, modalities, exchange contracts and sale
// orders is read once per table for all of them, grouped by title, and the day's rate once per
// currency. The values of the day (net, settled, open) come from those sums and the title's
// columns in the same pass. N computes every shown value from the few title columns it needs
// and sorts those narrow rows; the whole title row is fetched by its key last, in that order,
// so that no sort or join carries it. The statement is wrapped so that the filter dialog's
// criteria and a title click's ordering, which name the list's columns, go in at their markers
// after it.
namespace {

// The list's statement is made of the parts below, and so are the statements of its keys and
// of one page (ChavesDaLista, PaginaDaLista): a change of any part changes the three alike.
const QString kMarcaLista = QStringLiteral("/*PRG #4043*/\n");
// Opens the wrapping that fimDaLista closes with its parenthesis and alias X. ChavesDaLista cuts
// this text off by its length and puts another SELECT in its place, so it has to stay directly
// after kMarcaLista.
const QString kAbreLista = QStringLiteral("SELECT * FROM (\n");
// L, the titles that the criteria choose, with the block of one page's keys (each side table
// below has its own).
const QString kInicioTitulos = QStringLiteral("WITH L AS NOT MATERIALIZED (");
// The species is an inner join; supplier and entity are left joins, so a title without them stays
// until a criterion asks for their names. Both the company and the collection company must be
// permitted. HOJE has to be bound without a time of day: on 10/05 a title due 10/05 then passes
// block B and one due 09/05 block C, but at 10/05 14:30 both would count as overdue. Block D also
// drops unpaid titles, since a null date passes no comparison. The PAGINA block lies inside one
// SQL comment, so the plain list ignores it.
const QString kTitulos = kInicioTitulos + QString::fromUtf8(R"__(
SELECT T.sequencial_titulo_pagar AS chave, T.data_vencimento AS vencimento, T.codigo_indice, T.origem,
       T.valor, T.data_baixa, T.codigo_cliente, T.codigo_fornecedor, T.codigo_favorecido, T.codigo_banco,
       T.id_conta_corrente_entidade, T.codigo_empresa, T.codigo_empresa_local, T.sequencial_especie_titulo,
       T.situacao_aprovacao, T.tipo_desconto, T.data_redirecionamento, T.sequencial_nota_entrada,
       korva_fin.valor_atualizado_colunas(T.valor, T.abatimento, T.data_vencimento_original, T.multa,
           T.mora_diaria, T.desconto_diario, T.valor_juros, T.data_desconto, T.desconto,
           T.tipo_desconto, T.taxa_boleto, T.data_baixa, CAST(:HOJE AS date)) AS atualizado
  FROM korva_fin.titulo_pagar T
  JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  LEFT JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = T.codigo_fornecedor
  LEFT JOIN korva_ven.entidade FE ON FE.id_entidade = F.id_entidade
 WHERE T.codigo_empresa = ANY (ARRAY(SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep))
   AND T.codigo_empresa_local = ANY (ARRAY(SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep))
/*CRITERIO-A(I)*/ AND T.data_baixa IS NULL /*CRITERIO-A(F)*/
/*CRITERIO-B(I)*/ AND T.data_vencimento >= CAST(:HOJE AS timestamp) /*CRITERIO-B(F)*/
/*CRITERIO-C(I)*/ AND T.data_vencimento < CAST(:HOJE AS timestamp) /*CRITERIO-C(F)*/
/*CRITERIO-D(I)*/ AND T.data_baixa > DATE '1500-01-01' /*CRITERIO-D(F)*/
/*CRITERIO-F(I)*/ AND (T.data_vencimento >= CAST(:HOJE AS timestamp) OR T.data_baixa IS NOT NULL) /*CRITERIO-F(F)*/
/*CRITERIO-E(I)*/ AND T.codigo_empresa = CAST(:EMPRESA AS numeric) /*CRITERIO-E(F)*/
/*CRITERIO-U(I)*/ AND T.usuario_criacao = CAST(:USUARIO AS varchar) /*CRITERIO-U(F)*/
/*CRITERIO-U2(I)*/ AND T.sequencial_especie_titulo = ANY (ARRAY(SELECT etu.id_especie_titulo FROM korva_fin.especie_titulo_usuario etu WHERE upper(etu.usuario) = upper(CAST(:USUARIO AS varchar)))) /*CRITERIO-U2(F)*/
/*CRITERIO-R(I)*/ AND T.data_baixa IS NULL AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ipr WHERE ipr.sequencial_titulo_pagar = T.sequencial_titulo_pagar AND ipr.retorno IS NULL) /*CRITERIO-R(F)*/
/*CRITERIO-00(I)*/ AND T.numero_titulo = CAST(:NUMERO_TITULO AS varchar) /*CRITERIO-00(F)*/
/*CRITERIO-01(I)*/ AND T.sequencial_titulo_pagar = CAST(:CHAVE AS numeric) /*CRITERIO-01(F)*/
/*CRITERIO-02(I)*/ AND E.codigo_especie = CAST(:CODIGO_ESPECIE AS varchar) /*CRITERIO-02(F)*/
/*CRITERIO-03(I)*/ AND T.numero_titulo_banco = CAST(:NUMERO_TITULO_BANCO AS varchar) /*CRITERIO-03(F)*/
/*CRITERIO-04(I)*/ AND F.razao_social = CAST(:FAVORECIDO AS varchar) /*CRITERIO-04(F)*/
/*CRITERIO-05(I)*/ AND FE.nome_fantasia = CAST(:NOME_FANTASIA AS varchar) /*CRITERIO-05(F)*/
/*CRITERIO-06(I)*/ AND T.data_emissao = CAST(:DATA_EMISSAO AS timestamp) /*CRITERIO-06(F)*/
/*CRITERIO-07(I)*/ AND T.data_vencimento = CAST(:DATA_VENCIMENTO AS timestamp) /*CRITERIO-07(F)*/
/*CRITERIO-08(I)*/ AND T.data_baixa = CAST(:DATA_BAIXA AS timestamp) /*CRITERIO-08(F)*/
/*CRITERIO-09(I)*/ AND T.valor = CAST(:VALOR AS numeric) /*CRITERIO-09(F)*/
/*CRITERIO-10(I)*/ AND CAST(T.codigo_fornecedor AS varchar) = CAST(:CODIGO_FORNECEDOR AS varchar) /*CRITERIO-10(F)*/
/*PAGINA(R) AND T.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA(R)*/
))__");
// What the list shows of the chosen titles, from the side tables; its first line ends the titles.
// In the statement of a page of a few keys the keys also choose the rows of each side table, so
// that the page looks its titles up instead of reading the tables whole; a page of many keys
// reads them whole, which costs less than the look-ups.
const QString kInicioValores = QStringLiteral("\n, K AS MATERIALIZED");
// The joins of N that keep a title (its currency, company and collection company).
const QString kJuncoesQueGuardam = QStringLiteral(
    "  FROM L\n"
    "  JOIN korva_fin.indice I ON I.codigo_indice = L.codigo_indice\n"
    "  JOIN korva_fis.empresa EMP ON EMP.codigo_empresa = L.codigo_empresa\n"
    "  JOIN korva_fis.empresa LOC ON LOC.codigo_empresa = L.codigo_empresa_local\n");
// The criteria on the titles' sale orders: they stand after the titles' choice, so a list that
// uses them takes its keys from the whole statement.
struct BlocoDeVenda {
    // The block's bare name; inicioDoBloco and valores add the comment marks around it.
    const char* bloco;
    // The test without its leading AND, which valores writes. It keeps to a single "=", as the
    // other field blocks do, and names a column of the grouped table OV, which stands outside L.
    const char* condicao;
};
// The three columns hold all distinct values of a title joined by commas and cut at 100
// characters, so a criterion tests the joined text: for a title with orders 10 and 12 that text is
// '10,12'. The names have to match the blocks that the field search switches, because
// ChavesDaLista looks for them to decide which form of the key statement it can use.
const BlocoDeVenda kBlocosDeVenda[] = {
    {"CRITERIO-11", "OV.numero_ordem_venda = CAST(:NUMERO_ORDEM_VENDA AS varchar)"},
    {"CRITERIO-12",
     "OV.numero_referencia_frigorifico = CAST(:NUMERO_REFERENCIA_FRIGORIFICO AS varchar)"},
    {"CRITERIO-13", "OV.numero_referencia_cliente = CAST(:NUMERO_REFERENCIA_CLIENTE AS varchar)"},
};
QString inicioDoBloco(const char* bloco) {
    return QStringLiteral("/*") + QString::fromLatin1(bloco) + QStringLiteral("(I)*/");
}
// The order of the list and of its keys: by due date, then by key.
QString ordem(const QString& tabela) {
    // Both %1 are filled by the one argument. The key settles ties between titles due on the same
    // day, which makes the order total, so the keys read by ChavesDaLista fall into the same
    // sequence as the rows of the list. paginaDaLista finds and removes this exact text.
    return QStringLiteral(" ORDER BY %1.vencimento, %1.chave").arg(tabela);
}
// Gives the rest of the statement after L. The keys of L go into K, each side table is grouped by
// title against K, N joins those one-row results to L, and the last SELECT fetches the title row.
// Grouping before joining is what keeps the amounts right: two payments and three approvals joined
// directly to a title would make six rows and count each payment three times. The side tables are
// left joins, so a title without payments or approvals remains.
QString valores() {
    // Settled is the sum of payments, invoice settlements and reversed payments dated up to the
    // end of HOJE. A reversed payment counts until its reversal: paid on day 1 and reversed on day
    // 5, it adds its amount on day 3 and 0 on day 5. In a foreign currency, a value of 100 with 40
    // settled at a rate of 5 leaves 60, shown as 300. The open value is 0 once DATA_BAIXA is set
    // and never falls below 0 when more was paid than owed. min differing from max is how several
    // banks or accounts become 'DIVERSOS' or 'DIVERSAS'.
    QString v = kInicioValores +
                QString::fromUtf8(R"__( (SELECT L.chave, L.sequencial_nota_entrada FROM L)
, TX AS MATERIALIZED (
SELECT X.codigo_indice, X.taxa,
       to_char(CAST(:HOJE AS date), 'DD/MM/YYYY') || ' - ' || to_char(X.taxa, 'FM9990D000') AS cotacao_dia
  FROM (SELECT i.codigo_indice, korva_fin.valor_indice(i.codigo_indice, CAST(:HOJE AS timestamp)) AS taxa
          FROM korva_fin.indice i) X)
, PT AS (
SELECT p.sequencial_titulo_pagar AS chave,
       sum(p.valor_liquido) FILTER (WHERE p.data < CAST(:HOJE AS date) + 1) AS liquidado,
       CASE WHEN min(coalesce(ag.codigo_banco, 0)) <> max(coalesce(ag.codigo_banco, 0)) THEN 'DIVERSOS'
            ELSE CAST(coalesce(max(ag.codigo_banco), 0) AS varchar) END AS banco,
       CASE WHEN min(coalesce(ag.numero_agencia, '0')) <> max(coalesce(ag.numero_agencia, '0')) THEN 'DIVERSAS'
            ELSE coalesce(max(ag.numero_agencia), '0') END AS agencia,
       CASE WHEN min(coalesce(ct.numero_conta, '0')) <> max(coalesce(ct.numero_conta, '0')) THEN 'DIVERSAS'
            ELSE coalesce(max(ct.numero_conta), '0') END AS conta,
       CASE WHEN min(coalesce(mb.documento, '0')) <> max(coalesce(mb.documento, '0')) THEN 'DIVERSOS'
            ELSE '(' || coalesce(max(mb.codigo_especie), '0') || ') ' || coalesce(max(mb.documento), '0') END AS documento
  FROM K
  JOIN korva_fin.pagamento_titulo p ON p.sequencial_titulo_pagar = K.chave
/*PAGINA-CURTA(R) AND p.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA-CURTA(R)*/
  LEFT JOIN korva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = p.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente ct ON ct.codigo_conta_corrente = mb.codigo_conta_corrente
  LEFT JOIN korva_fin.agencia ag ON ag.codigo_agencia = ct.codigo_agencia
 GROUP BY p.sequencial_titulo_pagar)
, FT AS (
SELECT f.sequencial_titulo_pagar AS chave, sum(f.valor_liquido) AS liquidado
  FROM K
  JOIN korva_fin.pagamento_fatura f ON f.sequencial_titulo_pagar = K.chave
/*PAGINA-CURTA(R) AND f.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA-CURTA(R)*/
 WHERE f.data < CAST(:HOJE AS date) + 1
 GROUP BY f.sequencial_titulo_pagar)
, ES AS (
SELECT e.sequencial_titulo_pagar AS chave,
       sum(CASE WHEN ep.data < CAST(:HOJE AS date) + 1 THEN 0 ELSE e.valor_liquido END) AS liquidado
  FROM K
  JOIN korva_fin.estorno_pagamento_titulo e ON e.sequencial_titulo_pagar = K.chave
/*PAGINA-CURTA(R) AND e.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA-CURTA(R)*/
  JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = e.id_estorno_pagamento
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = e.sequencial_movimento_bancario
 WHERE m.data < CAST(:HOJE AS date) + 1
 GROUP BY e.sequencial_titulo_pagar)
, CC AS (
SELECT cc.sequencial_titulo_pagar AS chave, count(*) AS qtde, max(cc.valor_cambio) AS valor_cambio
  FROM K
  JOIN korva_fin.contrato_cambio cc ON cc.sequencial_titulo_pagar = K.chave
/*PAGINA-CURTA(R) AND cc.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA-CURTA(R)*/
 GROUP BY cc.sequencial_titulo_pagar)
, AP AS (
SELECT a.sequencial_titulo_pagar AS chave,
       (array_agg(a.usuario ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC) FILTER (WHERE a.tipo = 'V'))[1] AS usuario_visto,
       to_char(max(a.data) FILTER (WHERE a.tipo = 'V'), 'DD/MM/YYYY HH24:MI:SS') AS data_visto,
       (array_agg(a.usuario ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC) FILTER (WHERE a.tipo = 'A'))[1] AS usuario_aprovacao,
       to_char(max(a.data) FILTER (WHERE a.tipo = 'A'), 'DD/MM/YYYY HH24:MI:SS') AS data_aprovacao,
       count(*) FILTER (WHERE a.tipo = 'A') AS existe_aprovacao,
       count(*) FILTER (WHERE a.tipo = 'V') AS existe_visto
  FROM K
  JOIN korva_fin.titulo_pagar_aprovacao a ON a.sequencial_titulo_pagar = K.chave
/*PAGINA-CURTA(R) AND a.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA-CURTA(R)*/
 GROUP BY a.sequencial_titulo_pagar)
, MOD AS (
SELECT m.sequencial_titulo_pagar AS chave,
       CASE WHEN min(m.descricao_modalidade) <> max(m.descricao_modalidade) THEN 'DIVERSAS' ELSE max(m.descricao_modalidade) END AS descricao
  FROM K
  JOIN korva_fin.titulo_pagar_modalidade m ON m.sequencial_titulo_pagar = K.chave
/*PAGINA-CURTA(R) AND m.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA-CURTA(R)*/
 GROUP BY m.sequencial_titulo_pagar)
, OV AS (
SELECT n.chave,
       substr(string_agg(DISTINCT CAST(ov.id_ordem_venda AS varchar), ','), 1, 100) AS numero_ordem_venda,
       substr(string_agg(DISTINCT ov.numero_referencia_frigorifico, ','), 1, 100) AS numero_referencia_frigorifico,
       substr(string_agg(DISTINCT ov.numero_referencia_cliente, ','), 1, 100) AS numero_referencia_cliente
  FROM (SELECT K.chave, K.sequencial_nota_entrada AS nota
          FROM K
         WHERE K.sequencial_nota_entrada IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vn
                            WHERE vn.sequencial_nota_entrada = K.sequencial_nota_entrada)
        UNION ALL
        SELECT K.chave, vn.sequencial_nota_entrada
          FROM K
          JOIN korva_mat.vencimentos_nota vn ON vn.sequencial_titulo_pagar = K.chave
/*PAGINA-CURTA(R) AND vn.sequencial_titulo_pagar = ANY (CAST(::CHAVES_PAGINA AS numeric[])) PAGINA-CURTA(R)*/) n
  JOIN korva_mat.nota_entrada_invoice nei ON nei.sequencial_nota_entrada = n.nota
  JOIN korva_ven.invoice inv ON inv.id_invoice = nei.id_invoice
  JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = inv.id_ordem_venda
 GROUP BY n.chave)
, N AS (
SELECT L.chave, L.vencimento,
       CASE WHEN L.codigo_indice <> (SELECT c.moeda_nacional FROM korva.config_korva c LIMIT 1)
            THEN L.valor * CASE WHEN L.origem = 'T' AND CC.qtde > 0 THEN CC.valor_cambio ELSE TX.taxa END
            ELSE L.valor END AS valor_titulo,
       E.codigo_especie, E.descricao AS descricao_especie_titulo,
       F.razao_social AS favorecido,
       I.mascara, I.cifra, I.descricao AS descricao_indice,
       TX.cotacao_dia,
       L.atualizado AS valor_liquido,
       CASE WHEN L.codigo_indice <> (SELECT c.moeda_nacional FROM korva.config_korva c LIMIT 1)
            THEN (L.valor - round(V.liquidado, 2)) * TX.taxa ELSE L.atualizado END AS valor_atualizado,
       CASE WHEN L.codigo_indice <> (SELECT c.moeda_nacional FROM korva.config_korva c LIMIT 1)
            THEN L.valor - round(V.liquidado, 2) ELSE L.atualizado / TX.taxa END AS valor_atualizado_dolar,
       round(V.liquidado, 2) AS valor_liquido_dolar,
       CASE WHEN L.data_baixa IS NOT NULL THEN 0 ELSE greatest(L.valor - V.liquidado, 0) END AS valor_aberto,
       CASE WHEN L.codigo_cliente IS NOT NULL THEN CL.cgc ELSE F.cgc END AS cgc_fornecedor,
       CASE WHEN L.codigo_cliente IS NOT NULL THEN CL.razao_social ELSE F.razao_social END AS razao_social_fornecedor,
       CASE WHEN L.codigo_cliente IS NOT NULL THEN CL.tipo_pessoa ELSE F.tipo_pessoa END AS tipo_pessoa_fornecedor,
       CASE WHEN L.codigo_cliente IS NOT NULL THEN L.codigo_cliente ELSE L.codigo_fornecedor END AS codigo_cliente_fornecedor,
       AP.usuario_visto, AP.data_visto, AP.usuario_aprovacao, AP.data_aprovacao,
       coalesce(AP.existe_aprovacao, 0) AS existe_aprovacao, coalesce(AP.existe_visto, 0) AS existe_visto,
       CASE L.situacao_aprovacao WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado'
                                 WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END AS situacao,
       CASE WHEN L.data_baixa IS NULL
                 AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ipe
                              WHERE ipe.sequencial_titulo_pagar = L.chave AND ipe.retorno IS NULL)
            THEN 1 ELSE 0 END AS retorno,
       F.codigo_banco AS codigo_banco_f, F.agencia AS codigo_agencia_f, F.digito_agencia AS digito_agencia_f,
       F.conta_corrente AS conta_corrente_f, F.digito_conta AS digito_conta_corrente_f,
       FE.nome_fantasia AS nome_fantasia_fornecedor,
       FAV.razao_social AS razao_favorecido,
       EMP.razao_social AS razao_social_empresa, LOC.razao_social AS razao_social_local, B.nome AS nome_banco,
       to_char(L.data_redirecionamento, 'DD/MM/YYYY HH24:MI:SS') AS data_hora_redirecionamento,
       CASE L.tipo_desconto WHEN 'P' THEN '%' WHEN 'V' THEN '$' END AS desc_tipo_desconto,
       MOD.descricao AS descricao_modalidade_pagamento,
       PT.banco AS codigo_banco_pagamento, PT.agencia AS codigo_agencia_pagamento,
       PT.conta AS numero_conta_pagamento, PT.documento AS documento_pagamento,
       coalesce(CC.qtde, 0) AS contrato_cambio,
       CASE WHEN L.origem = 'T' AND CC.qtde > 0 THEN CC.valor_cambio ELSE TX.taxa END AS valor_cambio,
       TX.taxa AS cotacao_hoje, L.valor AS valor_total,
       OV.numero_ordem_venda, OV.numero_referencia_frigorifico, OV.numero_referencia_cliente,
       FAVF.cgc AS cgc_favorecido,
       coalesce(CAST(CCE.codigo_banco AS varchar), CAST(FAVF.codigo_banco AS varchar)) || '-' || coalesce(BF.nome, '') AS banco_fav,
       coalesce(CCE.agencia, FAVF.agencia) || '-' || coalesce(CCE.digito_agencia, FAVF.digito_agencia, '') AS codigo_agencia_fav,
       coalesce(CCE.conta, FAVF.conta_corrente) || '-' || coalesce(CCE.digito_conta, FAVF.digito_conta, '') AS conta_corrente_fav,
       coalesce(CCE.tipo_pessoa_favorecido, FAVF.tipo_pessoa) AS tipo_pessoa_favorecido_cce,
       coalesce(CCE.codigo_banco, FAVF.codigo_banco) AS codigo_banco_favorecido_cce,
       coalesce(CCE.conta, FAVF.conta_corrente) AS conta_favorecido_cce,
       coalesce(CCE.digito_conta, FAVF.digito_conta) AS digito_conta_favorecido_cce,
       coalesce(CCE.agencia, FAVF.agencia) AS agencia_favorecido_cce,
       coalesce(CCE.digito_agencia, FAVF.digito_agencia) AS digito_agencia_cce
)__") + kJuncoesQueGuardam +
                QString::fromUtf8(R"__(  JOIN TX ON TX.codigo_indice = L.codigo_indice
  JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = L.sequencial_especie_titulo
  LEFT JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = L.codigo_fornecedor
  LEFT JOIN korva_ven.entidade FE ON FE.id_entidade = F.id_entidade
  LEFT JOIN korva_mat.fornecedor FAV ON FAV.codigo_fornecedor = L.codigo_favorecido
  LEFT JOIN korva_fin.cliente CL ON CL.codigo_cliente = L.codigo_cliente
  LEFT JOIN korva_fin.banco B ON B.codigo_banco = L.codigo_banco
  LEFT JOIN korva_fin.conta_corrente_entidade CCE ON CCE.id_conta_corrente_entidade = L.id_conta_corrente_entidade
  LEFT JOIN korva_mat.fornecedor FAVF ON FAVF.id_entidade = CCE.id_entidade
  LEFT JOIN korva_fin.banco BF ON BF.codigo_banco = coalesce(CCE.codigo_banco, FAVF.codigo_banco)
  LEFT JOIN PT ON PT.chave = L.chave
  LEFT JOIN FT ON FT.chave = L.chave
  LEFT JOIN ES ON ES.chave = L.chave
  LEFT JOIN CC ON CC.chave = L.chave
  LEFT JOIN AP ON AP.chave = L.chave
  LEFT JOIN MOD ON MOD.chave = L.chave
  LEFT JOIN OV ON OV.chave = L.chave
 CROSS JOIN LATERAL (SELECT coalesce(PT.liquidado, 0) + coalesce(FT.liquidado, 0) + coalesce(ES.liquidado, 0) AS liquidado) V
 WHERE true
)__");
    // The text so far ends in WHERE true, so each block can begin with AND and can be switched off
    // without leaving a broken condition. These blocks cannot stand in L, because OV is computed
    // from the titles that L has already chosen.
    for (const BlocoDeVenda& b : kBlocosDeVenda)
        v += inicioDoBloco(b.bloco) + QStringLiteral(" AND ") + QString::fromLatin1(b.condicao) +
             QStringLiteral(" /*") + QString::fromLatin1(b.bloco) + QStringLiteral("(F)*/\n");
    // The order and the parenthesis closing N have to stay side by side, since paginaDaLista
    // searches for the two as one text. OFFSET 0 keeps the planner from merging the last subquery
    // into the join, so the wide row is looked up once per key at the end. The p_ columns repeat
    // the parameters, which keeps each of those names in the statement even when the block that
    // uses it is switched off.
    return v + ordem(QStringLiteral("L")) + u')' + QString::fromUtf8(R"__(
SELECT T.*,
       N.valor_titulo, N.codigo_especie, N.descricao_especie_titulo, N.favorecido, N.mascara,
       N.cifra, N.descricao_indice, N.cotacao_dia, N.valor_liquido, N.valor_atualizado,
       N.valor_atualizado_dolar, N.valor_liquido_dolar, N.valor_aberto, N.cgc_fornecedor,
       N.razao_social_fornecedor, N.tipo_pessoa_fornecedor, N.codigo_cliente_fornecedor,
       N.usuario_visto, N.data_visto, N.usuario_aprovacao, N.data_aprovacao, N.existe_aprovacao,
       N.existe_visto, N.situacao, N.retorno, N.codigo_banco_f, N.codigo_agencia_f,
       N.digito_agencia_f, N.conta_corrente_f, N.digito_conta_corrente_f,
       N.nome_fantasia_fornecedor, N.razao_favorecido, N.razao_social_empresa,
       N.razao_social_local, N.nome_banco, N.data_hora_redirecionamento, N.desc_tipo_desconto,
       N.descricao_modalidade_pagamento, N.codigo_banco_pagamento, N.codigo_agencia_pagamento,
       N.numero_conta_pagamento, N.documento_pagamento, N.contrato_cambio, N.valor_cambio,
       N.cotacao_hoje, N.valor_total, N.numero_ordem_venda, N.numero_referencia_frigorifico,
       N.numero_referencia_cliente, N.cgc_favorecido, N.banco_fav, N.codigo_agencia_fav,
       N.conta_corrente_fav, N.tipo_pessoa_favorecido_cce, N.codigo_banco_favorecido_cce,
       N.conta_favorecido_cce, N.digito_conta_favorecido_cce, N.agencia_favorecido_cce,
       N.digito_agencia_cce,
       CAST(:ABERTO AS varchar) AS p_aberto, CAST(:VENCIDO AS varchar) AS p_vencido,
       CAST(:LIQUIDADO AS varchar) AS p_liquidado, CAST(:CHAVE AS numeric) AS p_chave,
       CAST(:HOJE AS timestamp) AS p_hoje, CAST(:USUARIO AS varchar) AS usuario,
       CAST(:EMPRESA AS numeric) AS p_empresa, CAST(:NUMERO_TITULO AS varchar) AS p_numero_titulo,
       CAST(:CODIGO_ESPECIE AS varchar) AS p_codigo_especie,
       CAST(:NUMERO_TITULO_BANCO AS varchar) AS p_numero_titulo_banco,
       CAST(:FAVORECIDO AS varchar) AS p_favorecido, CAST(:NOME_FANTASIA AS varchar) AS p_nome_fantasia,
       CAST(:DATA_EMISSAO AS timestamp) AS p_data_emissao, CAST(:DATA_VENCIMENTO AS timestamp) AS p_data_vencimento,
       CAST(:DATA_BAIXA AS timestamp) AS p_data_baixa, CAST(:VALOR AS numeric) AS p_valor,
       CAST(:RETORNO_PAGFOR AS numeric) AS p_retorno_pagfor,
       CAST(:CODIGO_FORNECEDOR AS varchar) AS p_codigo_fornecedor,
       CAST(:NUMERO_ORDEM_VENDA AS varchar) AS p_numero_ordem_venda,
       CAST(:NUMERO_REFERENCIA_FRIGORIFICO AS varchar) AS p_numero_ref_frigorifico,
       CAST(:NUMERO_REFERENCIA_CLIENTE AS varchar) AS p_numero_referencia_cliente
  FROM N
 CROSS JOIN LATERAL (SELECT R.*, CAST(CAST(R.xmin AS text) AS bigint) AS versao_registro
                       FROM korva_fin.titulo_pagar R WHERE R.sequencial_titulo_pagar = N.chave OFFSET 0) T
)__");
}
// The wrapping, with the markers where the filter dialog's criteria and a title click's
// ordering go in.
const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
// Has to follow the WHERE mark: paginaDaLista clears what lies between the two and does so only
// when it finds them in this order.
const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
// Closes the wrapping opened by kAbreLista. The ordering is repeated here because the order inside
// N is not guaranteed to survive the join that fetches the title rows. ChavesDaLista and
// paginaDaLista both search for this exact text, so they take it from here too.
QString fimDaLista() {
    return ordem(QStringLiteral("N")) + QStringLiteral(") X");
}

}  // namespace

// Joins the parts and hands them out line by line. Whoever passes the list on to ChavesDaLista or
// the page functions has to join the lines with a plain line break again, because the pieces
// searched for there contain line breaks themselves.
QStringList Lista() {
    return (kMarcaLista + kAbreLista + kTitulos + valores() + fimDaLista() + u'\n' +
            kClausulaWhere + u'\n' + kClausulaOrderBy)
        .split(u'\n');
}

// Turns the list's text, with its blocks already switched and its criteria added, into a statement
// that returns only the title keys in the list's order. When nothing depends on computed columns
// it keeps just L and the joins that can drop a title, which spares the side tables; otherwise it
// keeps the whole list and selects the key from it. The short form ends before parameters such as
// :ABERTO and :RETORNO_PAGFOR appear, so the caller may bind only the names that the returned text
// holds.
QString ChavesDaLista(const QString& lista) {
    // L runs from the first position up to the second, where the line opening K begins. Either is
    // -1 when its text is not found.
    const qsizetype inicio = lista.indexOf(kInicioTitulos), fim = lista.indexOf(kInicioValores);
    const qsizetype fimLista = lista.lastIndexOf(fimDaLista());
    // Checks that the parts are present and in order before anything is cut by position. The
    // comparisons also cover missing parts: once inicio is 0 or more, a fim of -1 is smaller than
    // it, and a fimLista of -1 is smaller than fim. A text altered inside these pieces therefore
    // ends in db::Error instead of a wrongly cut statement.
    if (!lista.startsWith(kMarcaLista + kAbreLista) || inicio < 0 || fim < inicio || fimLista < fim)
        throw db::Error(QCoreApplication::translate(
            "TituloPagarSql", "A lista de títulos não tem as partes de que se fazem suas páginas"));
    // The filter's criteria and a title click's ordering come after the markers and name any
    // column of the list; the sale-order blocks stand outside the titles' choice.
    QString resto = lista.mid(fimLista + fimDaLista().size());
    // Works on a copy of the tail, so the marks stay in the list itself. If only blanks and line
    // breaks remain, neither a filter nor an ordering was added.
    resto.remove(kClausulaWhere).remove(kClausulaOrderBy);
    bool soCriterios = resto.trimmed().isEmpty();
    // A block whose opening mark is still in the text counts as in use. A single one is enough to
    // rule out the short form.
    for (const BlocoDeVenda& b : kBlocosDeVenda)
        soCriterios = soCriterios && !lista.contains(inicioDoBloco(b.bloco));
    // Swaps only the opening SELECT, so the closing parenthesis with the alias X still fits, and
    // the criteria and ordering after it keep working on the list's columns. The key comes through
    // T.*, hence its full column name here and the same alias in the short form below.
    if (!soCriterios)
        return kMarcaLista + QStringLiteral("SELECT X.sequencial_titulo_pagar FROM (\n") +
               lista.mid(kMarcaLista.size() + kAbreLista.size());
    // The titles the list's joins keep, in its order.
    return kMarcaLista + lista.mid(inicio, fim - inicio) +
           QStringLiteral("\nSELECT L.chave AS sequencial_titulo_pagar\n") + kJuncoesQueGuardam +
           ordem(QStringLiteral("L"));
}

namespace {

// Rewrites the list's text into the statement for the titles of one page. It works in steps on one
// string: switch the choosing blocks off, clear the filter, take out both orderings, then switch
// on the blocks that test the keys. The caller binds the page's keys as one array of numbers, and
// a title deleted since the keys were read simply gives no row.
QString paginaDaLista(const QString& lista, const QStringList& blocos) {
    // The keys chose the titles: a page reads them as they stand now, so a title paid or changed
    // since the list opened keeps its place with what it holds. Who may see it is asked again.
    QStringList escolha;
    // CRITERIO-U and CRITERIO-U2 are left out of the blocks to switch off, so they remain just as
    // the list's text has them. The tests on the permitted companies belong to no block and stay
    // in any case.
    for (const QString& b : BlocosCriterio())
        if (b != u"CRITERIO-U" && b != u"CRITERIO-U2") escolha << b;
    QString texto = frame::AtivaBlocoSQL(lista, escolha, false);
    // The last occurrence is taken because both marks stand at the end of the statement, after the
    // wrapping.
    const qsizetype w = texto.lastIndexOf(kClausulaWhere);
    const qsizetype o = texto.lastIndexOf(kClausulaOrderBy);
    // Removes the filter dialog's criteria between the marks, keeping the marks themselves. They
    // may name values that have changed since: a title found by its open value of 100 and paid in
    // the meantime would otherwise vanish from its page. The line break keeps the two comments
    // apart.
    if (w >= 0 && o > w)
        texto.replace(w + kClausulaWhere.size(), o - w - kClausulaWhere.size(), u'\n');
    // A page's rows take their places by key: the page needs no order of its own. Its keys
    // choose the titles, which stay inlined where they are read, so that the planner joins
    // them with the title table's statistics.
    texto.replace(ordem(QStringLiteral("L")) + u')', QStringLiteral(")"));
    // Has to name the same text that closed the list, so it asks fimDaLista for it; the alias X
    // stays, as the wrapping needs one.
    texto.replace(fimDaLista(), QStringLiteral(") X"));
    return frame::AtivaBlocoSQL(texto, blocos, true);
}

}  // namespace

// For a page of few keys. The keys are tested in L and again in the payments, invoice settlements,
// reversals, exchange contracts, approvals, modalities and invoice due dates, so each of those can
// be looked up by title. The result is the same as that of PaginaGrandeDaLista; only the way of
// reading differs, and the caller chooses by the number of keys.
QString PaginaDaLista(const QString& lista) {
    return paginaDaLista(lista, {QStringLiteral("PAGINA"), QStringLiteral("PAGINA-CURTA")});
}

// For a page of many keys. Only L tests the keys; the PAGINA-CURTA blocks remain SQL comments, and
// the side tables are narrowed by their join with K alone.
QString PaginaGrandeDaLista(const QString& lista) {
    return paginaDaLista(lista, {QStringLiteral("PAGINA")});
}

// Lists the companies the user is permitted, the code shown with two digits, so company 3 appears
// as "(03) " and its name. The union adds code 0 for all companies. CRITERIO-E compares the code
// for equality, so that choice calls for the block to be off instead of a 0 bound to it.
QString Empresas() {
    return QStringLiteral(
        "SELECT * FROM (SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM00') || "
        "') ' || e.razao_social AS empresa FROM korva_fis.empresa e WHERE "
        "korva.permissao_empresa(e.codigo_empresa) = 1 UNION ALL SELECT 0, '<Todas>') x "
        "ORDER BY empresa");
}

// Returns a row when the contract exists, is of one of the three types, and belongs to the
// supplier or to no supplier; otherwise it returns none, so the caller needs only to see whether a
// row came. With a null supplier only contracts without one match. This is the answer that
// EntradaChecagem takes as contratoDoFornecedor.
QString ContratoDoFornecedor() {
    return QStringLiteral(
        "SELECT 1 FROM korva_fin.contrato c JOIN korva_fin.tipo_contrato t ON t.id_tipo_contrato "
        "= c.id_tipo_contrato WHERE c.id_contrato = :CONTRATO AND t.tipo IN ('FO', 'DP', 'CG') "
        "AND (c.codigo_fornecedor IS NULL OR c.codigo_fornecedor = :FORNECEDOR)");
}

// Picks one species among those granted to the user: DUP if present, else TIT, else the first by
// code. A user with ABC and TIT gets TIT; one with ABC and XYZ gets ABC. Names are compared
// without regard to case, and blanks around the bound name are ignored. A user without any species
// gets no row, so the caller has to cope with an empty result.
QString EspeciePadrao() {
    return QStringLiteral(
        "SELECT e.sequencial_especie_titulo, e.codigo_especie, e.descricao FROM "
        "korva_fin.especie_titulo e JOIN korva_fin.especie_titulo_usuario u ON "
        "u.id_especie_titulo = e.sequencial_especie_titulo WHERE upper(u.usuario) = "
        "upper(trim(CAST(:USUARIO AS varchar))) ORDER BY CASE e.codigo_especie WHEN 'DUP' THEN 0 "
        "WHEN 'TIT' THEN 1 ELSE 2 END, e.codigo_especie LIMIT 1");
}

// The single row of dual is joined to the configuration with ON true, so the server's time comes
// back even when the configuration table is empty. In that case existe_configuracao and the
// configuration's columns are null, which is how the caller tells the two apart. The time is cut
// to whole seconds but still holds the time of day, which has to be removed where a statement
// expects a plain day in :HOJE.
QString ConfiguracaoEHoje() {
    // The clock now, not the start of the session's transaction.
    return QStringLiteral(
        "SELECT date_trunc('second', clock_timestamp()::timestamp) AS hoje_servidor, c.* "
        "FROM dual LEFT JOIN (SELECT 1 AS existe_configuracao, k.* "
        "FROM korva.config_korva k LIMIT 1) c ON true");
}

// Reads one title again by its key. Version, species code and the two values bear the names they
// have in Lista, and the fresh versao_registro is what the next AtualizaTitulo or ExcluiTitulo has
// to send. The species is a left join here, so a title without one is still returned. Both values
// come from the same function, whereas Lista converts valor_atualizado itself for titles in a
// foreign currency.
QString RecarregaTitulo() {
    return QStringLiteral(
        "/*PRG #4043*/ SELECT T.*, CAST(CAST(T.xmin AS text) AS bigint) AS versao_registro, "
        "E.codigo_especie, korva_fin.pkg_titulo_pagar__valor_atualizado(T.sequencial_titulo_pagar, "
        "CAST(:HOJE AS timestamp)) AS valor_liquido, "
        "korva_fin.pkg_titulo_pagar__valor_atualizado(T.sequencial_titulo_pagar, CAST(:HOJE AS "
        "timestamp)) AS valor_atualizado FROM korva_fin.titulo_pagar T LEFT JOIN "
        "korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo "
        "WHERE T.sequencial_titulo_pagar = :CHAVE");
}

// The open value is the title's, the same on every row: it is computed once (A), not per row.
QString HistoricoPagamento() {
    // Joins payments, invoice settlements, settlements awaiting approval and reversals by
    // position, so a column added to one branch has to be added to all. A reversed payment appears
    // twice, first as paid and then negated under the reversal's date with estorno 1: 100 and -100
    // leave 0 in valor_liquidado, which sums only the rows marked 'Aprovado'. The FILTRO mark
    // stands in the first branch alone, so a condition put there narrows direct payments only. The
    // configuration must hold exactly one row: none empties the history, two double it.
    return QString::fromUtf8(R"__(/*PRG #4043*/
WITH A AS MATERIALIZED (
SELECT CASE WHEN t.codigo_indice <> cfg.moeda_nacional
            THEN (t.valor - round(korva_fin.pkg_titulo_pagar__valor_liquidado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp), t.codigo_indice), 2))
                 * korva_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS timestamp))
            ELSE korva_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp)) END AS valor_aberto
  FROM korva_fin.titulo_pagar t
 CROSS JOIN korva.config_korva cfg
 WHERE t.sequencial_titulo_pagar = :SEQUENCIAL)
SELECT h.*, A.valor_aberto,
       sum(CASE WHEN h.situacao = 'Aprovado' THEN h.valor_liquido ELSE 0 END) OVER () AS valor_liquidado
  FROM (SELECT p.data, p.codigo_tipo_baixa, p.usuario, p.data_criacao, p.acrescimo1 + p.acrescimo2 AS acrescimos,
               p.desconto1 + p.desconto2 AS descontos, p.valor_liquido, p.valor_bruto, 0 AS estorno, 'Aprovado' AS situacao,
               CAST(coalesce(ag.codigo_banco, 0) AS varchar) AS banco, ag.numero_agencia AS agencia,
               coalesce(ct.numero_conta, '0') AS conta,
               '(' || coalesce(mb.codigo_especie, '0') || ') ' || coalesce(mb.documento, '0') AS documento,
               i.cifra, CASE WHEN mb.situacao = 'C' THEN '*' ELSE '' END AS conciliado, p.valor_cotacao,
               p.observacao, 'Pagar' AS descricao_origem_lancamento,
               CASE WHEN p.id_titulo_pagar_modalidade IS NULL THEN 1 ELSE 0 END AS sem_modalidade
          FROM korva_fin.pagamento_titulo p
          LEFT JOIN korva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = p.sequencial_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente ct ON ct.codigo_conta_corrente = mb.codigo_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.codigo_agencia = ct.codigo_agencia
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = p.moeda_pagamento
         WHERE p.sequencial_titulo_pagar = :SEQUENCIAL /*FILTRO*/
        UNION ALL
        SELECT f.data, f.codigo_tipo_baixa, f.usuario, f.data_criacao, f.acrescimo1 + f.acrescimo2, f.desconto1 + f.desconto2,
               f.valor_liquido, f.valor_bruto, 0, 'Aprovado', '0', NULL, '0',
               '(' || coalesce(e.codigo_especie, '') || ') ' || coalesce(tf.numero_titulo, ''),
               im.cifra, '', 0, f.observacao,
               CASE WHEN f.origem_lancamento = 'LTR' THEN 'Receber' ELSE 'Pagar' END, 1
          FROM korva_fin.pagamento_fatura f
          JOIN korva_fin.titulo_pagar tf ON tf.sequencial_titulo_pagar = f.sequencial_titulo_pagar
          LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = tf.sequencial_especie_titulo
          CROSS JOIN korva.config_korva c
          LEFT JOIN korva_fin.indice im ON im.codigo_indice = CASE WHEN tf.codigo_indice = c.moeda_estrangeira1
                                                                  THEN c.moeda_estrangeira1 ELSE c.moeda_nacional END
         WHERE f.sequencial_titulo_pagar = :SEQUENCIAL
        UNION ALL
        SELECT w.data, w.codigo_tipo_baixa, w.usuario, w.data_criacao, w.acrescimo1 + w.acrescimo2, w.desconto1 + w.desconto2,
               w.valor_liquido, w.valor_bruto, 0, 'Aguardando Aprovação', '0', NULL, '0',
               '(' || coalesce(e.codigo_especie, '') || ') ' || coalesce(tw.numero_titulo, ''),
               im.cifra, '', 0, w.observacao, 'Pagar', 1
          FROM korva_ger.pagamento_fatura_wf w
          JOIN korva_fin.titulo_pagar tw ON tw.sequencial_titulo_pagar = w.sequencial_titulo_pagar
          LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = tw.sequencial_especie_titulo
          CROSS JOIN korva.config_korva c
          LEFT JOIN korva_fin.indice im ON im.codigo_indice = CASE WHEN tw.codigo_indice = c.moeda_estrangeira1
                                                                  THEN c.moeda_estrangeira1 ELSE c.moeda_nacional END
         WHERE w.sequencial_titulo_pagar = :SEQUENCIAL AND w.situacao = 'P'
        UNION ALL
        SELECT mb.data, ept.codigo_tipo_baixa, mb.usuario, ept.data_criacao, ept.acrescimo1 + ept.acrescimo2,
               ept.desconto1 + ept.desconto2, ept.valor_liquido, ept.valor_bruto, 0, 'Aprovado',
               CAST(coalesce(ag.codigo_banco, 0) AS varchar), ag.numero_agencia, coalesce(ct.numero_conta, '0'),
               '(' || coalesce(mb.codigo_especie, '0') || ') ' || coalesce(mb.documento, '0'),
               i.cifra, '', ept.valor_cotacao, ept.observacao, 'Pagar', 1
          FROM korva_fin.estorno_pagamento_titulo ept
          JOIN korva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = ept.sequencial_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente ct ON ct.codigo_conta_corrente = mb.codigo_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.codigo_agencia = ct.codigo_agencia
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = ept.moeda_pagamento
         WHERE ept.sequencial_titulo_pagar = :SEQUENCIAL
        UNION ALL
        SELECT ep.data, ept.codigo_tipo_baixa, ep.usuario, ep.data_criacao, -(ept.acrescimo1 + ept.acrescimo2),
               -(ept.desconto1 + ept.desconto2), -ept.valor_liquido, -ept.valor_bruto, 1, 'Aprovado',
               CAST(coalesce(ag.codigo_banco, 0) AS varchar), ag.numero_agencia, coalesce(ct.numero_conta, '0'),
               '(' || coalesce(mb.codigo_especie, '0') || ') ' || coalesce(mb.documento, '0'),
               i.cifra, '', ept.valor_cotacao, ept.observacao, 'Pagar', 1
          FROM korva_fin.estorno_pagamento_titulo ept
          JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = ept.id_estorno_pagamento
          LEFT JOIN korva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = ep.sequencial_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente ct ON ct.codigo_conta_corrente = mb.codigo_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.codigo_agencia = ct.codigo_agencia
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = ept.moeda_pagamento
         WHERE ept.sequencial_titulo_pagar = :SEQUENCIAL) h
 CROSS JOIN A
 ORDER BY h.data, h.data_criacao)__");
}

// Each symbol is a subquery of its own over the one row of dual, so a row always comes back and an
// unknown currency just leaves its column null. A join would lose all three symbols when one is
// not found. codigo_indice has to be unique, since a subquery used as a value fails on a second
// row.
QString CifrasResumo() {
    return QStringLiteral(
        "SELECT (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = :NACIONAL) AS "
        "nacional, (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = :ESTRANGEIRA) "
        "AS estrangeira, (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = :TITULO) "
        "AS titulo FROM dual");
}

// The creation comes first through ordem 1, followed by the approval steps by their key, then
// date. The letters of tipo do not read like those of SITUACAO_APROVACAO in Lista: here N is 'Não
// Aprovado' and R 'Redirecionada', while there N is 'Pendente' and R 'Não Aprovado'. The two
// translations must therefore not be shared.
QString HistoricoAprovacao() {
    return QStringLiteral(
        "/*PRG #4043*/ SELECT * FROM (SELECT 'Criação' AS tipo, t.usuario_criacao AS usuario, "
        "t.data_criacao AS data, 1 AS ordem, 0 AS id FROM korva_fin.titulo_pagar t WHERE "
        "t.sequencial_titulo_pagar = :CHAVE UNION ALL SELECT CASE a.tipo WHEN 'V' THEN 'Visto' "
        "WHEN "
        "'A' THEN 'Aprovação' WHEN 'R' THEN 'Redirecionada' WHEN 'N' THEN 'Não Aprovado' ELSE "
        "'Pendente' END, a.usuario, a.data, 2, a.id_titulo_pagar_aprovacao FROM "
        "korva_fin.titulo_pagar_aprovacao a WHERE a.sequencial_titulo_pagar = :CHAVE) x ORDER BY "
        "ordem, id, data");
}

// Finds the entry notes behind a title in two ways that cannot return the same note twice. A note
// with no rows in vencimentos_nota is taken from the title itself, with the whole note's total as
// the amount paid; otherwise each due-date row of the title gives its note and its own amount.
// There the advance is the sum paid through titles of origin "A" on that note, not just this
// title. Titles with a row in acerto_forma_pagamento give nothing in either branch.
QString NotasEntrada() {
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT n.sequencial_nota_entrada, n.nota_entrada, 'NF' AS especie, n.serie, n.data_entrada, n.data_emissao,
       n.valor_total, x.valor_pago, x.adiantamento
  FROM (SELECT t.sequencial_nota_entrada AS nota, ne.valor_total AS valor_pago,
               CASE WHEN t.origem = 'A' THEN t.valor ELSE 0 END AS adiantamento
          FROM korva_fin.titulo_pagar t
          JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = t.sequencial_nota_entrada
         WHERE t.sequencial_titulo_pagar = :CHAVE
           AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vn WHERE vn.sequencial_nota_entrada = t.sequencial_nota_entrada)
           AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento afp WHERE afp.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        UNION ALL
        SELECT vn.sequencial_nota_entrada, vn.valor_pago,
               (SELECT coalesce(sum(v2.valor_pago), 0) FROM korva_mat.vencimentos_nota v2
                  JOIN korva_fin.titulo_pagar ta ON ta.sequencial_titulo_pagar = v2.sequencial_titulo_pagar
                 WHERE v2.sequencial_nota_entrada = vn.sequencial_nota_entrada AND ta.origem = 'A')
          FROM korva_mat.vencimentos_nota vn
         WHERE vn.sequencial_titulo_pagar = :CHAVE
           AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento afp WHERE afp.sequencial_titulo_pagar = vn.sequencial_titulo_pagar)) x
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = x.nota
 ORDER BY n.data_entrada, n.nota_entrada)__");
}

// The document's number is tested together with tipo 'P', as the number alone does not say what
// kind of document it belongs to. The newest entry comes first.
QString HistoricoCancelamento() {
    return QStringLiteral(
        "/*PRG #4043*/ SELECT h.data_criacao, h.usuario, h.data, h.valor FROM "
        "korva_fin.historico_cancelamento_liquida h WHERE h.tipo = 'P' AND h.id_documento = "
        ":SEQUENCIAL_TITULO ORDER BY h.data_criacao DESC");
}

// Totals what was paid in each of the three configured currencies: 100 and 50 in the national one
// and 20 in the first foreign one give 150, 20 and 0. An invoice settlement counts in the first
// foreign currency when the title is in it, otherwise in the national one. Payments in a currency
// other than the three enter no total. With no GROUP BY there is always one row, and coalesce
// makes it zeros for a title without payments. There is no date limit, so payments dated ahead
// count too.
QString Resumo() {
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT coalesce(sum(CASE WHEN x.moeda = c.moeda_nacional THEN x.valor END), 0) AS valor_liquidado_n,
       coalesce(sum(CASE WHEN x.moeda = c.moeda_estrangeira1 THEN x.valor END), 0) AS valor_liquidado1_e,
       coalesce(sum(CASE WHEN x.moeda = c.moeda_estrangeira2 THEN x.valor END), 0) AS valor_liquidado2_e
  FROM (SELECT p.moeda_pagamento AS moeda, p.valor_liquido AS valor
          FROM korva_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = :CHAVE
        UNION ALL
        SELECT CASE WHEN t.codigo_indice = c2.moeda_estrangeira1 THEN c2.moeda_estrangeira1 ELSE c2.moeda_nacional END,
               f.valor_liquido
          FROM korva_fin.pagamento_fatura f
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
         CROSS JOIN korva.config_korva c2
         WHERE f.sequencial_titulo_pagar = :CHAVE) x
 CROSS JOIN korva.config_korva c)__");
}

}  // namespace korva::payables::sql
