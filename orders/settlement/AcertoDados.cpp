/*
 * Holds the SQL for an order's settlements and their installments, the rules that fill in an
 * installment, and the dataset that edits them. The rules are plain functions that touch no
 * dataset: they take values and return the due date, the commitment or the amount.
 * FormasPagamentoAcerto ties the statements to a cached query; Abre must come first, because it
 * sets the settlement and company that AfterInsert and BeforePost use. Each installment carries a
 * row version from reading to writing, so a save does not overwrite another user's change.
 */
#include "orders/settlement/AcertoDados.h"

#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/lots/LoteAbateCalculo.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::orders::acerto {

// The left joins keep a settlement that has no property, owner or entry invoice yet; those columns
// are then null, while the two tax sums fall back to 0. devolucao is 1 when the settlement has no
// lots. The invoice list is cut at 70 characters, even in the middle of a number. With SELECT
// DISTINCT, PostgreSQL accepts in ORDER BY only expressions that are also selected, so a new sort
// column has to join the list.
const QString ListaAcertos = QStringLiteral(
    R"(SELECT DISTINCT /*PRG# 7346*/ a.id_acerto, a.id_ordem_compra_gado, a.data, a.usuario,
       a.id_propriedade_rural, a.sequencial_nota_entrada, a.valor_bruto, a.icms_origem,
       a.aliquota_funrural, a.valor_adiantamento, a.valor_funrural, a.valor_liquido,
       a.valor_despesas, a.encerrado, a.situacao_acerto, a.cancelado, a.data_icms, a.cidade_icms,
       a.especie_icms, substr(a.documento_icms, 1, 400) AS documento_icms, a.serie_icms,
       e.codigo_entidade, e.nome AS proprietario, p.inscricao_produtor, p.descricao,
       n.nota_entrada, n.situacao, o.compra_transferencia, o.codigo_empresa AS "Empresa",
       substr((SELECT string_agg(korva_pec.pkg_lote_abate__notas_fiscais(al.id_lote_abate), ', '
                                 ORDER BY al.id_lote_abate)
                 FROM korva_pec.acerto_lote al WHERE al.id_acerto = a.id_acerto), 1, 70) AS "NFP",
       a.valor_liquido AS "Valor Total",
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.acerto_lote al WHERE al.id_acerto = a.id_acerto)
            THEN 0 ELSE 1 END AS devolucao,
       ci.uf,
       coalesce((SELECT sum(t.imposto_creditado) FROM korva_mat.tributacao_entrada t
                  WHERE t.sequencial_nota_entrada = a.sequencial_nota_entrada
                    AND t.codigo_tipo_tributacao = 1 AND t.codigo_tipo_imposto = 5), 0) AS valor_irrf,
       coalesce((SELECT sum(t.imposto_creditado) FROM korva_mat.tributacao_entrada t
                  WHERE t.sequencial_nota_entrada = a.sequencial_nota_entrada
                    AND t.codigo_tipo_tributacao = 1 AND t.codigo_tipo_imposto = 11), 0) AS valor_csll
  FROM korva_pec.acerto a
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
  LEFT JOIN korva_pec.propriedade_rural p ON p.id_propriedade_rural = a.id_propriedade_rural
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = p.id_entidade
  LEFT JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada
  LEFT JOIN korva_fin.cep ce ON ce.cep = p.cep
  LEFT JOIN korva_fin.cidade ci ON ci.codigo = ce.codigo_cidade
 WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
   AND a.situacao_acerto = 'C'
 /* Clausula WHERE */
 ORDER BY a.data, a.id_acerto /* Clausula ORDER BY */)");

const QString Parametros = QStringLiteral(
    "SELECT /*PRG# 7346*/ p.* FROM korva_pec.parametros p WHERE p.codigo_empresa = "
    ":codigo_empresa");

const QString EspeciesTitulo = QStringLiteral(
    R"(SELECT /*PRG# 7347*/ e.sequencial_especie_titulo, e.codigo_especie, e.descricao
  FROM korva_fin.especie_titulo e
 ORDER BY e.codigo_especie)");

namespace {

// versao_registro is PostgreSQL's xmin, the transaction that wrote the row version; it passes
// through text because xid has no direct cast to bigint. The update and delete statements compare
// it to find out whether the row has changed since it was read.
const QString kFormasPagamento = QStringLiteral(
    R"(SELECT /*PRG# 7346*/ f.id_acerto_forma_pagamento, f.id_acerto, f.codigo_forma_pagamento,
       fp.descricao AS "Forma Pagamento", f.sequencial_especie_titulo,
       et.codigo_especie AS "Especie Titulo", et.descricao AS "Descrição Espécie Titulo",
       f.data, f.percentagem, f.valor, f.sequencial_titulo_pagar, f.codigo_empenho,
       em.descricao AS "Empenho", f.situacao_pagamento, fp.dias,
       CAST(CAST(f.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.acerto_forma_pagamento f
  LEFT JOIN korva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = f.codigo_forma_pagamento
  LEFT JOIN korva_fin.especie_titulo et ON et.sequencial_especie_titulo = f.sequencial_especie_titulo
  LEFT JOIN korva_ger.empenho em ON em.codigo_empenho = f.codigo_empenho
 WHERE f.id_acerto = :ID_ACERTO
   AND f.situacao_pagamento = 'C'
 /* Clausula WHERE */
 ORDER BY f.data, f.id_acerto_forma_pagamento /* Clausula ORDER BY */)");

// Matches the row only while its version is the one read. If it was read at 812 and another user's
// save made it 815, no row is updated. RETURNING brings back the new version, so a second save of
// the same row compares with the right one.
const QString kModifica = QStringLiteral(R"(UPDATE /*PRG# 7346*/ korva_pec.acerto_forma_pagamento
   SET codigo_forma_pagamento = :CODIGO_FORMA_PAGAMENTO,
       sequencial_especie_titulo = :SEQUENCIAL_ESPECIE_TITULO,
       data = :DATA, percentagem = :PERCENTAGEM, valor = :VALOR,
       codigo_empenho = :CODIGO_EMPENHO
 WHERE id_acerto_forma_pagamento = :OLD_ID_ACERTO_FORMA_PAGAMENTO
   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");

// The key comes from the caller, who has drawn it from the sequence already. The returned version
// lets the new row be changed or deleted without reading it again.
const QString kInsere = QStringLiteral(R"(INSERT /*PRG# 7346*/ INTO korva_pec.acerto_forma_pagamento
       (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento, sequencial_especie_titulo,
        data, percentagem, valor, codigo_empenho, situacao_pagamento)
VALUES (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO,
        :SEQUENCIAL_ESPECIE_TITULO, :DATA, :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO,
        :SITUACAO_PAGAMENTO)
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");

// Checks the version as the update does, so an installment that someone else has just changed is
// not deleted unseen.
const QString kExclui = QStringLiteral(
    "DELETE /*PRG# 7346*/ FROM korva_pec.acerto_forma_pagamento WHERE id_acerto_forma_pagamento "
    "= :OLD_ID_ACERTO_FORMA_PAGAMENTO AND CAST(CAST(xmin AS text) AS bigint) = "
    ":OLD_VERSAO_REGISTRO");

}  // namespace

// The quoted aliases are the column names the caller gets. This text has no WHERE of its own
// before the marker, unlike PesquisaEmpenhos, where a further condition would have to begin with
// AND.
QString PesquisaFormasPagamento() {
    return QStringLiteral(
        "SELECT /*PRG# 7347*/ f.codigo_forma_pagamento AS \"Código\", f.descricao AS "
        "\"Descrição\" FROM korva_mat.forma_pagamento f /* Clausula WHERE */");
}

// Builds the text in steps, each with its own %1 filled in before it is joined on, so the
// numbering can start again. The arguments are integers, which cannot bring quotes or SQL into the
// text.
QString PesquisaEmpenhos(qint64 grupoEmpenho, bool planoContasUnificado, qint64 codigoEmpresa) {
    QString sql = QStringLiteral(
                      "SELECT /*PRG# 7347*/ e.codigo_empenho AS \"Código\", e.descricao AS "
                      "\"Descrição\" FROM korva_ger.empenho e WHERE e.codigo_grupo_empenho = %1 "
                      "AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1")
                      .arg(grupoEmpenho);
    // EXISTS keeps one line per commitment however many accounts match it. For company 7, accounts
    // of company 7 count, and so do those of company 2 if 7 is registered as a branch of 2. arg
    // replaces both places of %1 with the same company.
    if (planoContasUnificado)
        sql += QStringLiteral(
                   " AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil c WHERE c.conta = "
                   "e.codigo_empenho AND "
                   "korva_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0 AND "
                   "(c.codigo_empresa = %1 OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM "
                   "korva_fis.filial f WHERE f.codigo_empresa_filial = %1)))")
                   .arg(codigoEmpresa);
    return sql + QStringLiteral(" /* Clausula WHERE */");
}

// Form 99 is tested first, so its days play no part. A form without known days is treated the same
// way: no date, editor open. Otherwise 10 March with 30 days gives 9 April, locked; 0 days gives
// the day itself, also locked.
Vencimento VencimentoParcela(int codigoForma, std::optional<int> diasDaForma, const QDate& hoje) {
    if (codigoForma == kFormaDataInformada) return {std::nullopt, false};
    if (!diasDaForma) return {std::nullopt, false};
    return {hoje.addDays(*diasDaForma), true};
}

// The limit belongs to the cash side: 10 days takes empenhoAVista, 11 takes empenhoAPrazo. A
// chosen commitment that is empty is returned empty; there is no falling back on another, not even
// for a transfer.
std::optional<qint64> EmpenhoParcela(bool compraTransferencia, int diasDaForma,
                                     std::optional<qint64> empenhoTransferencia,
                                     std::optional<qint64> empenhoAVista,
                                     std::optional<qint64> empenhoAPrazo) {
    if (compraTransferencia) return empenhoTransferencia;
    return diasDaForma > 10 ? empenhoAPrazo : empenhoAVista;
}

std::optional<db::Decimal> ValorDaPercentagem(const std::optional<db::Decimal>& valorAtual,
                                              const std::optional<db::Decimal>& percentagem,
                                              const db::Decimal& valorLiquido) {
    // A value of 0 counts as not filled in. Any other value wins, so a new percentage does not
    // recalculate an amount that is already there; it has to be cleared or set to 0 first.
    if (valorAtual && !valorAtual->isZero()) return valorAtual;
    if (!percentagem) return valorAtual;
    // Multiplies before dividing, and rounds once at the end: 33.33 percent of 1000.10 is
    // 33333.333, divided by 100 is 333.33333, and the result is 333.33.
    return Redonda((*percentagem * valorLiquido).divided(db::Decimal::fromInt(100), 10));
}

// ---------------------------------------------------------------- installments

FormasPagamentoAcerto::FormasPagamentoAcerto(db::Database& db)
    : DS_FormaPagamento(&Q_FormaPagamento), m_db(db) {
    // DS_FormaPagamento is built on the address of this query, and the handlers below capture
    // this. The object must therefore stay where it was built, which is why copying is deleted.
    auto& q = Q_FormaPagamento;
    q.Name = QStringLiteral("Q_FormaPagamento");
    q.setDatabase(&db);
    q.SetSQL(kFormasPagamento);
    // Posted rows wait in the dataset's cache until the updates are applied; the three statements
    // of Upd_FormaPagamento then write them.
    q.CachedUpdates = true;
    Upd_FormaPagamento.Name = QStringLiteral("Upd_FormaPagamento");
    Upd_FormaPagamento.ModifySQL = QStringList{kModifica};
    Upd_FormaPagamento.InsertSQL = QStringList{kInsere};
    Upd_FormaPagamento.DeleteSQL = QStringList{kExclui};
    Upd_FormaPagamento.StaleMessage = QCoreApplication::translate(
        "AcertoDados",
        "Atenção! A forma de pagamento %1 do acerto foi alterada por outro usuário. Verifique!");
    q.UpdateObject = &Upd_FormaPagamento;
    q.AfterOpen.add([](db::Dataset& ds) {
        for (const char* nome : {"PERCENTAGEM", "VALOR"})
            ds.FieldByName(QLatin1String(nome)).DisplayFormat = QStringLiteral("##,###,##0.00");
        ds.FieldByName(QStringLiteral("DATA")).DisplayFormat = QStringLiteral("dd/mm/yyyy");
    });
    q.AfterInsert.add([this](db::Dataset&) { AfterInsert(); });
    q.BeforePost.add([this](db::Dataset&) { BeforePost(); });
}

// The settlement and company are stored before the reopening, so they already match the rows read
// when the first insert or post happens.
void FormasPagamentoAcerto::Abre(qint64 idAcerto, qint64 codigoEmpresa) {
    m_idAcerto = idAcerto;
    m_empresa = codigoEmpresa;
    Reabre(Q_FormaPagamento, {{"ID_ACERTO", idAcerto}});
}

// A new installment belongs to its settlement and is one the list keeps.
void FormasPagamentoAcerto::AfterInsert() {
    auto& q = Q_FormaPagamento;
    // The key is drawn when the row is started, not when it is written, so the row can be
    // identified while it is still in the cache.
    q.FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"))
        .SetValue(frame::ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    q.FieldByName(QStringLiteral("ID_ACERTO")).SetValue(m_idAcerto);
    q.FieldByName(QStringLiteral("SITUACAO_PAGAMENTO")).SetAsString(QStringLiteral("C"));
}

// Lets a row through at the first test that makes the account check needless: no commitment, or a
// configuration without the unified chart. The query on the account comes last, so it runs only
// for rows that need it.
void FormasPagamentoAcerto::BeforePost() {
    const db::Field& empenho = Q_FormaPagamento.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (empenho.IsNull()) return;
    if (frame::BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() != 1) return;
    // The account is judged for the company given to Abre, not for one held in the row.
    if (EmpenhoContaValida(m_db, empenho.AsInteger(), m_empresa)) return;
    // The user is told the reason before the post is broken off, since abortSilently takes no text
    // to show.
    ui::MessageDlg(MsgContaContabilInvalida, ui::mtError, ui::mbOK);
    db::abortSilently();
}

}  // namespace korva::orders::acerto
