/*
 * Keeps the payment installments of one cattle order in an editable cached query whose events
 * check, complete and store each posted row. BeforePost refuses bad rows and computes the value;
 * AfterPost then writes the row in a transaction that locks the order, checks the stored
 * percentages again and spreads the order total over the installments. Row versions guard the
 * writes against changes by other users. Abre loads the rows first, and valorTotal must hold the
 * order's total before a post or GravaParcelasFormaPagamento. ValidaFechamento works from the
 * stored rows, not from the grid.
 */
#include "orders/items/FormasPagamentoOrdem.h"

#include "orders/RegistroAlterado.h"
#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/EscritasJuntas.h"
#include "orders/items/ItemRegras.h"
#include "platform/db/ReadAhead.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <cstdlib>
#include <libpq-fe.h>

namespace korva::orders {

using db::Field;
using db::Query;

namespace {

// The available cash is read live from the daily limit, while status_cx compares the installment
// with the cash stored in its own row, so the two can disagree until the values are written again.
// The row version is PostgreSQL's xmin, cast through text because it has no direct cast to bigint.
const QString kFormas = QString::fromUtf8(R"__(/*PRG# 3362*/
SELECT *
  FROM (SELECT f.codigo_forma_pagamento AS "Código",
               m.descricao AS "Descrição",
               f.data AS "Data",
               f.porcentagem AS "Percentual",
               f.id_forma_pagamen_ordem_compra, f.id_ordem_compra_gado, f.sequencial_especie_titulo,
               e.codigo_especie AS especie_titulo,
               f.forma_pagamento, m.dias,
               CASE f.forma_pagamento WHEN 'VI' THEN 'A Vista' WHEN 'PR' THEN 'A Prazo' END AS descricao_forma_pagamento,
               coalesce(f.valor_parcela, 0) AS valor_parcela,
               coalesce((SELECT a.caixa_disponivel FROM korva_pec.alcada_compra_diaria a
                          WHERE a.codigo_empresa = :CODIGO_EMPRESA
                            AND a.data >= date_trunc('day', f.data)
                            AND a.data < date_trunc('day', f.data) + interval '1 day'), 0) AS caixa_disponivel,
               CASE WHEN coalesce(f.valor_parcela, 0) <= coalesce(f.caixa_disponivel, 0)
                    THEN 'OK' ELSE 'Excedido' END AS status_cx,
               CAST(CAST(f.xmin AS text) AS bigint) AS versao_registro
          FROM korva_pec.forma_pagamento_ordem_compra f
          LEFT JOIN korva_mat.forma_pagamento m ON m.codigo_forma_pagamento = f.codigo_forma_pagamento
          LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = f.sequencial_especie_titulo
         WHERE f.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO) x
 ORDER BY "Data", id_forma_pagamen_ordem_compra)__");

// Paired by position with kValores below: a column added here needs its value at the same place
// there, for the insert and the update alike. Fields that come from joins, such as the description
// and the term, are left out.
const QString kColunas = QStringLiteral(
    "codigo_forma_pagamento, porcentagem, sequencial_especie_titulo, forma_pagamento, data, "
    "valor_parcela, caixa_disponivel");
// The quoted names match the accented and mixed-case aliases of the select.
const QString kValores = QStringLiteral(
    ":\"Código\", :\"Percentual\", :SEQUENCIAL_ESPECIE_TITULO, :FORMA_PAGAMENTO, :\"Data\", "
    ":VALOR_PARCELA, :CAIXA_DISPONIVEL");

const Decimal kCem = Decimal::fromInt(100);

// Callers count on this not returning: whatever follows a Recusa runs only for accepted data.
[[noreturn]] void Recusa(const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    db::abortSilently();
}

}  // namespace

// Starts from the company and joins both settings tables loosely, so a company without a row in
// one of them still yields a result, with 0 for the missing flags.
ParametrosParcela ParametrosParcela::Le(db::Database& db, int codigoEmpresa) {
    Consulta c(db, QStringLiteral(
                       "SELECT coalesce(g.ativa_alcada_compra, 0) AS ativa_alcada_compra,"
                       "       coalesce(p.validar_cota_oc, 0) AS validar_cota_oc,"
                       "       coalesce(p.informar_preco_tabela_oc, 0) AS informar_preco_tabela_oc,"
                       "       g.empenho_transferencia"
                       "  FROM korva_fis.empresa e"
                       "  LEFT JOIN korva_pec.parametros g ON g.codigo_empresa = e.codigo_empresa"
                       "  LEFT JOIN korva_pec.parametro_ordem_compra_gado p ON p.codigo_empresa = "
                       "e.codigo_empresa"
                       " WHERE e.codigo_empresa = :codigo_empresa"));
    Query& q = c.p("codigo_empresa", qint64(codigoEmpresa)).abre();
    ParametrosParcela p;
    // An unknown company keeps the defaults of the struct.
    if (q.IsEmpty()) return p;
    p.ativaAlcadaCompra = int(q.FieldByName("ATIVA_ALCADA_COMPRA").AsInteger());
    p.validarCotaOc = int(q.FieldByName("VALIDAR_COTA_OC").AsInteger());
    p.informarPrecoTabelaOc = int(q.FieldByName("INFORMAR_PRECO_TABELA_OC").AsInteger());
    // A null stays unset instead of becoming 0, and ValidaPrazoMinimo then skips its check for a
    // transfer purchase.
    if (!q.FieldByName("EMPENHO_TRANSFERENCIA").IsNull())
        p.empenhoTransferencia = q.FieldByName("EMPENHO_TRANSFERENCIA").AsInteger();
    return p;
}

FormasPagamentoOrdem::FormasPagamentoOrdem(db::Database& db, OrdemDaParcela ordem,
                                           ParametrosParcela par)
    : m_db(db), m_ordem(std::move(ordem)), m_par(par) {
    Q_Forma_Pagamento.Name = QStringLiteral("Q_Forma_Pagamento");
    Q_Forma_Pagamento.setDatabase(&db);
    Q_Forma_Pagamento.SetSQL(kFormas);
    // A post stays in memory until ApplyUpdates, which lets AfterPost send it inside its own
    // transaction together with the other writes.
    Q_Forma_Pagamento.CachedUpdates = true;
    Q_Forma_Pagamento.UpdateObject = &UpdForma_Pagamento;
    UpdForma_Pagamento.Name = QStringLiteral("UpdForma_Pagamento");
    // The new row's version is asked back because EscreveValoresParcelas compares it with the
    // stored one later in the same transaction.
    UpdForma_Pagamento.InsertSQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("INSERT INTO korva_pec.forma_pagamento_ordem_compra (") + kColunas +
            QStringLiteral(", id_forma_pagamen_ordem_compra, id_ordem_compra_gado)"),
        QStringLiteral("VALUES (") + kValores +
            QStringLiteral(", :ID_FORMA_PAGAMEN_ORDEM_COMPRA, :ID_ORDEM_COMPRA_GADO)"),
        db::RowVersionReturning()};
    // Key and version must both still match, so a row that another user has changed in the
    // meantime is not overwritten. The update gives the row a new version, which is asked back as
    // for the insert.
    UpdForma_Pagamento.ModifySQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("UPDATE korva_pec.forma_pagamento_ordem_compra SET (") + kColunas +
            QStringLiteral(") = (") + kValores + u')',
        QStringLiteral(" WHERE id_forma_pagamen_ordem_compra = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    // The same version rule holds for a deletion: a row changed since it was read is not removed.
    UpdForma_Pagamento.DeleteSQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("DELETE FROM korva_pec.forma_pagamento_ordem_compra"),
        QStringLiteral(" WHERE id_forma_pagamen_ordem_compra = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
        QStringLiteral("   AND ") + db::RowVersionCondition()};
    UpdForma_Pagamento.StaleMessage = MsgRegistroAlterado(
        QCoreApplication::translate("FormasPagamentoOrdem", "esta forma de pagamento"));
    Q_Forma_Pagamento.AfterOpen.add([](db::Dataset& ds) {
        ds.FieldByName("Percentual").DisplayFormat = QStringLiteral("##,###,##0.00%");
        ds.FieldByName("VALOR_PARCELA").DisplayFormat = QStringLiteral("##,###,##0.00");
        ds.FieldByName("CAIXA_DISPONIVEL").DisplayFormat = QStringLiteral("##,###,##0.00");
        // The status is kept as the rules write it and shown in the module's language.
        ds.FieldByName("STATUS_CX").OnGetText = [](const Field& f, bool) {
            return TextoStatusCaixa(f.AsString());
        };
    });
    // The handlers capture this, and the query holds the address of UpdForma_Pagamento, so the
    // object must stay where it was built while the query is in use.
    Q_Forma_Pagamento.AfterInsert.add([this](db::Dataset&) { AfterInsert(); });
    Q_Forma_Pagamento.BeforePost.add([this](db::Dataset&) { BeforePost(); });
    Q_Forma_Pagamento.AfterPost.add([this](db::Dataset&) { AfterPost(); });
    Q_Forma_Pagamento.BeforeDelete.add([this](db::Dataset&) { BeforeDelete(); });
    DS_Forma_Pagamento.SetDataSet(&Q_Forma_Pagamento);
}

FormasPagamentoOrdem::~FormasPagamentoOrdem() {
    // Detached first, so the data source does not point at the query while the members are being
    // destroyed.
    DS_Forma_Pagamento.SetDataSet(nullptr);
}

// Serves for the first load and for the reload after a write, when the values and versions held in
// memory are out of date.
void FormasPagamentoOrdem::Abre() {
    Q_Forma_Pagamento.Close();
    Q_Forma_Pagamento.ParamByName("CODIGO_EMPRESA").SetValue(qint64(m_ordem.codigoEmpresa));
    Q_Forma_Pagamento.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(m_ordem.idOrdemCompraGado);
    Q_Forma_Pagamento.Open();
}

// Uses a separate query, so the bound rows, their pending edits and the current position are left
// alone. Its text and two parameters must stay the same as those of Abre.
void FormasPagamentoOrdem::LeComCommit() {
    db::Query q;
    q.setDatabase(Q_Forma_Pagamento.database());
    q.SetSQL(Q_Forma_Pagamento.SQL());
    q.ParamByName("CODIGO_EMPRESA").SetValue(qint64(m_ordem.codigoEmpresa));
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(m_ordem.idOrdemCompraGado);
    db::readWithCommit({&q});
}

// The key is drawn from the sequence already on insert, because AfterPost needs it to find the row
// again after the reload. The two amounts start at 0 and are computed in BeforePost.
void FormasPagamentoOrdem::AfterInsert() {
    auto& q = Q_Forma_Pagamento;
    q.FieldByName("ID_FORMA_PAGAMEN_ORDEM_COMPRA")
        .SetAsInteger(qint64(frame::ProximoSequencial("KORVA_PEC.SQ_FORMA_PAGAMENTO_COMPRA")));
    q.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsInteger(m_ordem.idOrdemCompraGado);
    q.FieldByName("VALOR_PARCELA").SetAsInteger(0);
    q.FieldByName("CAIXA_DISPONIVEL").SetAsInteger(0);
}

// The calendar belongs to the financial module's database function; EscolheFormaPagamento passes
// this method on as a callback.
QDate FormasPagamentoOrdem::DiaUtil(const QDate& d) const {
    Consulta c(m_db,
               QStringLiteral(
                   "SELECT korva_fin.pkg_financeiro__dia_util(:codigo_empresa, :data) AS data"));
    return c.p("codigo_empresa", qint64(m_ordem.codigoEmpresa))
        .p("data", Dia(d))
        .abre()
        .FieldByName("DATA")
        .AsDate();
}

// A day without a limit row gives 0. So does an invalid date: it is sent as null, which matches no
// row.
Decimal FormasPagamentoOrdem::CaixaDisponivel(const QDate& d) const {
    Consulta c(m_db,
               QStringLiteral(
                   "SELECT coalesce(sum(caixa_disponivel), 0) AS caixa_disponivel"
                   "  FROM korva_pec.alcada_compra_diaria"
                   " WHERE codigo_empresa = :codigo_empresa"
                   "   AND data >= date_trunc('day', CAST(:data AS timestamp))"
                   "   AND data < date_trunc('day', CAST(:data AS timestamp)) + interval '1 day'"));
    return Decimal::fromFieldOr0(c.p("codigo_empresa", qint64(m_ordem.codigoEmpresa))
                                     .p("data", Dia(d))
                                     .abre()
                                     .FieldByName("CAIXA_DISPONIVEL"));
}

// An order with a closed settlement on any of its lots is invoiced: its payment forms stay.
void FormasPagamentoOrdem::RecusaSeFaturada() {
    Consulta c(m_db,
               QStringLiteral("SELECT 1 FROM korva_pec.acerto a"
                              "  JOIN korva_pec.acerto_lote al ON al.id_acerto = a.id_acerto"
                              "  JOIN korva_pec.lote_abate l ON l.id_lote_abate = al.id_lote_abate"
                              " WHERE l.id_ordem_compra_gado = :id_ordem_compra_gado"
                              "   AND a.encerrado = 1 AND a.cancelado = 0"));
    // One settlement that is closed and not cancelled is enough to refuse; open or cancelled ones
    // do not count.
    if (c.p("id_ordem_compra_gado", m_ordem.idOrdemCompraGado).abre().IsEmpty()) return;
    ui::MessageDlg(
        QCoreApplication::translate("FormasPagamentoOrdem",
                                    "Operação não Permitida!\nOrdem de Compra Faturada!"),
        ui::mtWarning, ui::mbOK);
    // Drops what was typed before aborting, since nothing on this row may be changed any more.
    Q_Forma_Pagamento.Cancel();
    db::abortSilently();
}

// The order of steps matters: the payment kind is settled before the term check that depends on
// it, and the value is computed last, from a date and percentage that have passed.
void FormasPagamentoOrdem::BeforePost() {
    // While this flag is set, a post goes through without checks and without recomputing the
    // value.
    if (v_atualizando_situacao) return;
    RecusaSeFaturada();
    auto& q = Q_Forma_Pagamento;
    const bool inserindo = q.State() == db::DatasetState::Insert;
    // A row without a payment form skips the percentage check. If its percentage is empty too,
    // AfterPost drops it.
    if (!q.FieldByName("Código").IsNull()) {
        Consulta soma(m_db, QStringLiteral("SELECT coalesce(sum(porcentagem), 0) AS total"
                                           "  FROM korva_pec.forma_pagamento_ordem_compra"
                                           " WHERE id_ordem_compra_gado = :id_ordem_compra_gado"));
        // The sum comes from the table, not from the grid, so it also holds what other users have
        // stored.
        const Decimal total = Decimal::fromFieldOr0(
            soma.p("id_ordem_compra_gado", m_ordem.idOrdemCompraGado).abre().FieldByName("TOTAL"));
        // The stored value of this row leaves the stored sum, whatever was typed in between.
        std::optional<Decimal> gravado;
        // With 60 and 40 stored, the sum is 100. Changing the 40 to 30 passes 40 as the stored
        // value, leaving 60 for the others and 90 in total. A new row is not in the sum yet, so it
        // passes no value.
        if (!inserindo) {
            const QVariant antigo = q.FieldByName("Percentual").OldValue();
            gravado =
                antigo.isNull() ? Decimal() : *Decimal::parse(antigo.toString().toStdString());
        }
        const QString msg = ValidaPercentualParcela(Decimal::fromField(q.FieldByName("Percentual")),
                                                    total, gravado);
        if (!msg.isEmpty()) Recusa(msg);
    }
    // The user picks the text and the table keeps the code. A text other than these two leaves the
    // code as it was.
    const QString descricao = q.FieldByName("DESCRICAO_FORMA_PAGAMENTO").AsString();
    if (descricao == u"A Vista") q.FieldByName("FORMA_PAGAMENTO").SetAsString(FormaAVista);
    if (descricao == u"A Prazo") q.FieldByName("FORMA_PAGAMENTO").SetAsString(FormaAPrazo);
    const QDate data = q.FieldByName("Data").AsDate();
    // The slaughter day itself is allowed, and the check is skipped when either date is missing.
    if (data.isValid() && m_ordem.dataAbate.isValid() && data < m_ordem.dataAbate)
        Recusa(QCoreApplication::translate(
            "FormasPagamentoOrdem",
            "A Data do Pagamento não pode ser menor do que a Data do Abate !"));
    if (q.FieldByName("ESPECIE_TITULO").AsString().trimmed().isEmpty())
        Recusa(QCoreApplication::translate("FormasPagamentoOrdem",
                                           "Informe a espécie corretamente !"));
    // Reads FORMA_PAGAMENTO to pick the commitment, so it must follow the translation of the text
    // above.
    ValidaPrazoMinimo();
    // Applies only with this pair of company settings and a negotiated term above zero. With 30
    // days negotiated, a form of 28 days is refused and one of 30 passes.
    if (m_par.validarCotaOc == 2 && m_par.informarPrecoTabelaOc == 1 &&
        m_ordem.diasPrazoNegociado > 0 &&
        q.FieldByName("DIAS").AsInteger() < m_ordem.diasPrazoNegociado)
        Recusa(QCoreApplication::translate(
                   "FormasPagamentoOrdem",
                   "Atenção! Forma de Pagamento não permitida. Esta forma de pagamento possui %1 "
                   "dias de prazo e o Prazo Mínimo negociado é de %2 dias")
                   .arg(q.FieldByName("DIAS").AsString(),
                        QString::number(m_ordem.diasPrazoNegociado)));
    AtualizaParcelaFormaPagamento();
}

// The financial module's shortest term: the company's, or the one of the installment's
// commitment (accounting account) when it has its own.
void FormasPagamentoOrdem::ValidaPrazoMinimo() {
    auto& q = Q_Forma_Pagamento;
    // Left unset when no commitment is configured; the whole check is then skipped, the company's
    // general term included.
    std::optional<qint64> empenho;
    // A transfer purchase uses the commitment from the company's parameters; other purchases take
    // the one configured for cash or for term payment.
    if (m_ordem.compraTransferencia) {
        empenho = m_par.empenhoTransferencia;
    } else {
        const QVariant v =
            frame::BuscaConfiguracao(q.FieldByName("FORMA_PAGAMENTO").AsString() == FormaAVista
                                         ? QStringLiteral("EMPENHO_A_VISTA")
                                         : QStringLiteral("EMPENHO_A_PRAZO"));
        if (!v.isNull() && !v.toString().isEmpty()) empenho = v.toLongLong();
    }
    if (!empenho) return;
    // The commitment is joined loosely, so the company's row remains, with a null account term,
    // when the commitment has no term of its own.
    Consulta c(m_db, QStringLiteral("SELECT p.dias_minimo_vencimento AS dias_padrao,"
                                    "       e.dias_minimo_vencimento AS dias_conta"
                                    "  FROM korva_fin.parametros p"
                                    "  LEFT JOIN korva_fin.parametros_empenho e"
                                    "    ON e.id_parametro = p.id_parametro"
                                    "   AND e.codigo_empenho = :codigo_empenho"
                                    " WHERE p.codigo_empresa = :codigo_empresa"));
    Query& r =
        c.p("codigo_empenho", *empenho).p("codigo_empresa", qint64(m_ordem.codigoEmpresa)).abre();
    if (r.IsEmpty()) return;
    const qint64 dias = q.FieldByName("DIAS").AsInteger();
    const Field& padrao = r.FieldByName("DIAS_PADRAO");
    const Field& conta = r.FieldByName("DIAS_CONTA");
    QString msg;
    // The account's term replaces the company's even when it is shorter. With 30 for the company,
    // 10 for the account and a form of 15 days, the row passes; without the account's term it
    // would be refused. A term equal to the minimum passes in both cases.
    if (conta.IsNull() && !padrao.IsNull() && padrao.AsInteger() > dias)
        msg = QCoreApplication::translate(
                  "FormasPagamentoOrdem",
                  "A data informada deverá ser maior que %1 dias! Por favor, verifique a "
                  "configuração nos Parametros Financeiros, Guia Vencimentos! ")
                  .arg(padrao.AsString());
    else if (!conta.IsNull() && conta.AsInteger() > dias)
        msg = QCoreApplication::translate(
                  "FormasPagamentoOrdem",
                  "Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por "
                  "favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!")
                  .arg(QString::number(*empenho), conta.AsString());
    if (msg.isEmpty()) return;
    ui::MessageBox(QCoreApplication::translate("FormasPagamentoOrdem",
                                               "A forma de pagamento nao será gravada!\n") +
                       msg,
                   caption, ui::MB_OK | ui::MB_ICONERROR);
    db::abortSilently();
}

// The posted row is written at once in a short transaction of its own; a row without form and
// percentage is dropped.
void FormasPagamentoOrdem::AfterPost() {
    auto& q = Q_Forma_Pagamento;
    // This undoes an empty line left in the grid before anything reaches the database.
    if (q.FieldByName("Código").IsNull() && q.FieldByName("Percentual").IsNull()) {
        q.CancelUpdates();
    } else {
        // Kept because Abre reloads the rows and loses the position; Locate uses it to return to
        // the same row.
        const qint64 atual = q.FieldByName("ID_FORMA_PAGAMEN_ORDEM_COMPRA").AsInteger();
        // The lock, the row, the sum check and the redistributed values succeed or fail together,
        // so a refusal at the end also undoes the row written before it.
        try {
            frame::ExecutaEmTransacao(
                m_db,
                [&] {
                    // The order's row lock makes two saves of its forms wait for each other,
                    // so the sum read after this one's write holds the other's too.
                    Consulta(m_db, QStringLiteral("SELECT 1 FROM korva_pec.ordem_compra_gado "
                                                  "WHERE id_ordem_compra_gado = :id FOR UPDATE"))
                        .p("id", m_ordem.idOrdemCompraGado)
                        .abre();
                    q.ApplyUpdates();
                    // BeforePost checked without the lock. Two users who each add 60 to an empty
                    // order could both pass there; the second one then waits for the lock and is
                    // refused here at 120.
                    RecusaSomaGravadaAcimaDeCem();
                    // Every post, not only a new total: the last installment takes the
                    // remainder, so the values add up to the order total.
                    EscreveValoresParcelas();
                },
                [] {});
        } catch (...) {
            // The failed change is still pending in memory. Going back to edit state keeps what
            // the user typed, ready to be corrected and posted again, and the error travels on to
            // the caller.
            if (q.State() == db::DatasetState::Browse && q.UpdatesPending()) q.Edit();
            throw;
        }
        // The pending changes are forgotten only once the transaction has been stored; earlier, a
        // failure would leave nothing to restore.
        q.CommitUpdates();
        Abre();  // the values and versions as written
        q.Locate("ID_FORMA_PAGAMEN_ORDEM_COMPRA", atual);
    }
}

// Runs inside the transaction of AfterPost, so the sum includes the row just written. Exactly 100
// passes, 100.01 is refused.
void FormasPagamentoOrdem::RecusaSomaGravadaAcimaDeCem() {
    Consulta soma(m_db, QStringLiteral("SELECT coalesce(sum(porcentagem), 0) AS total"
                                       "  FROM korva_pec.forma_pagamento_ordem_compra"
                                       " WHERE id_ordem_compra_gado = :id_ordem_compra_gado"));
    const Decimal total = Decimal::fromFieldOr0(
        soma.p("id_ordem_compra_gado", m_ordem.idOrdemCompraGado).abre().FieldByName("TOTAL"));
    if (total > kCem)
        Recusa(QCoreApplication::translate("FormasPagamentoOrdem",
                                           "Soma do Percentual não deve ultrapassar 100%"));
}

void FormasPagamentoOrdem::ExcluiAtual() {
    auto& q = Q_Forma_Pagamento;
    if (!q.Active() || q.IsEmpty()) return;
    // Raises BeforeDelete, which aborts here for an invoiced order, before anything is sent.
    q.Delete();
    try {
        frame::ExecutaEmTransacao(
            m_db, [&] { q.ApplyUpdates(); }, [] {});
    } catch (...) {
        // Brings the deleted row back into memory, as the table still has it.
        q.CancelUpdates();
        throw;
    }
    q.CommitUpdates();
}

void FormasPagamentoOrdem::BeforeDelete() {
    RecusaSeFaturada();
}

void FormasPagamentoOrdem::EscolheFormaPagamento(int codigo) {
    auto& q = Q_Forma_Pagamento;
    // Read before the new form overwrites it, since the due date is worked out from both the old
    // and the new term.
    const int diasAnteriores = int(q.FieldByName("DIAS").AsInteger());
    // A row being inserted or edited already accepts changes; calling Edit is needed only from
    // browsing.
    if (q.State() == db::DatasetState::Browse) q.Edit();
    Consulta c(m_db, QStringLiteral("SELECT codigo_forma_pagamento, descricao, dias, tipo"
                                    "  FROM korva_mat.forma_pagamento"
                                    " WHERE codigo_forma_pagamento = :codigo"));
    Query& f = c.p("codigo", qint64(codigo)).abre();
    // An unknown code is not refused here: it leaves 0 and an empty description, while the kind,
    // the term and the date stay as they were.
    if (f.IsEmpty()) {
        q.FieldByName("Código").SetAsInteger(0);
        q.FieldByName("Descrição").Clear();
        return;
    }
    q.FieldByName("Código").SetAsInteger(codigo);
    q.FieldByName("Descrição").SetAsString(f.FieldByName("DESCRICAO").AsString());
    const QString tipo = f.FieldByName("TIPO").AsString();
    q.FieldByName("FORMA_PAGAMENTO").SetAsString(tipo);
    q.FieldByName("DIAS").SetAsInteger(f.FieldByName("DIAS").AsInteger());
    // BeforePost turns this text back into the code, so its wording must match the comparisons
    // there exactly.
    q.FieldByName("DESCRICAO_FORMA_PAGAMENTO")
        .SetAsString(tipo == FormaAVista ? QStringLiteral("A Vista") : QStringLiteral("A Prazo"));
    const Field& data = q.FieldByName("Data");
    // A missing date goes in as no value rather than as an invalid date. The business-day lookup
    // is passed as a function, so the database is asked only if the rule calls it.
    const QDate vencimento = VencimentoParcela(
        data.IsNull() ? std::nullopt : std::optional<QDate>(data.AsDate()), diasAnteriores,
        int(f.FieldByName("DIAS").AsInteger()), m_ordem.dataAbate, m_par.ativaAlcadaCompra == 1,
        [this](const QDate& d) { return DiaUtil(d); });
    q.FieldByName("Data").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
}

void FormasPagamentoOrdem::EscolheEspecie(const QString& codigoEspecie) {
    auto& q = Q_Forma_Pagamento;
    if (q.State() == db::DatasetState::Browse) q.Edit();
    Consulta c(m_db, QStringLiteral("SELECT sequencial_especie_titulo, codigo_especie"
                                    "  FROM korva_fin.especie_titulo"
                                    " WHERE codigo_especie = CAST(:codigo AS varchar)"));
    // Blanks around the typed code are cut, so " DP " finds the species DP if it exists.
    Query& e = c.p("codigo", codigoEspecie.trimmed()).abre();
    if (e.IsEmpty()) {
        // Cleared before the refusal, so an earlier species does not remain on the row; BeforePost
        // then stops a post while the field is empty.
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(0);
        q.FieldByName("ESPECIE_TITULO").Clear();
        Recusa(QCoreApplication::translate("FormasPagamentoOrdem",
                                           "Atenção, Espécie é um campo necessário"));
    }
    q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(e.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    q.FieldByName("ESPECIE_TITULO").SetAsString(e.FieldByName("CODIGO_ESPECIE").AsString());
}

void FormasPagamentoOrdem::AtualizaParcelaFormaPagamento() {
    auto& q = Q_Forma_Pagamento;
    // Fields can be set only while the row is being inserted or edited, so a call from browsing
    // does nothing.
    if (q.State() != db::DatasetState::Insert && q.State() != db::DatasetState::Edit) return;
    const Decimal caixa = CaixaDisponivel(q.FieldByName("Data").AsDate());
    const Decimal percentual = Decimal::fromFieldOr0(q.FieldByName("Percentual"));
    // Multiplied before dividing, so rounding to two places happens once: 1000.00 at 33.33 gives
    // 33330 and then 333.30. This value is for the row on its own; AfterPost shares out the total
    // again over all the rows.
    const Decimal parcela = (valorTotal * percentual).divided(kCem, 2);
    db::setField(q.FieldByName("CAIXA_DISPONIVEL"), caixa);
    db::setField(q.FieldByName("VALOR_PARCELA"), parcela);
    q.FieldByName("STATUS_CX").SetAsString(StatusCaixa(parcela, caixa));
}

// Reloads after writing, because the update changes the row versions and those in memory would no
// longer match at the next save.
void FormasPagamentoOrdem::GravaParcelasFormaPagamento() {
    EscreveValoresParcelas();
    Abre();
}

// Sends the statement in a batch of its own; a caller with other writes to send passes its own
// batch to the overload below.
void FormasPagamentoOrdem::EscreveValoresParcelas() {
    EscritasJuntas juntas(m_db);
    EscreveValoresParcelas(juntas);
    juntas.envia();
}

// Works from the rows in memory, so they must be loaded with current versions. It only adds the
// statement to the batch: nothing is written, and no conflict is noticed, until the caller sends
// it. The cursor ends past the last row, and the callers here load the rows again afterwards.
void FormasPagamentoOrdem::EscreveValoresParcelas(EscritasJuntas& juntas) {
    auto& q = Q_Forma_Pagamento;
    std::vector<Decimal> percentuais;
    std::vector<std::pair<qint64, Decimal>> linhas;  // key, cash of its date as loaded
    QStringList versoes;  // as read: a form someone else changed since is not overwritten
    q.DisableControls();
    // Its destructor turns the controls on again on every way out, including an exception during
    // the loop.
    struct Reativa {
        Query& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{q};
    // The order of the rows decides which installment comes last and takes the remainder. With
    // 1.00 split into 33.33, 33.33 and 33.34 percent, the first two get 0.33 and the last 0.34.
    for (q.First(); !q.Eof(); q.Next()) {
        percentuais.push_back(Decimal::fromFieldOr0(q.FieldByName("Percentual")));
        linhas.emplace_back(q.FieldByName("ID_FORMA_PAGAMEN_ORDEM_COMPRA").AsInteger(),
                            Decimal::fromFieldOr0(q.FieldByName("CAIXA_DISPONIVEL")));
        versoes << q.FieldByName(db::kRowVersionField).AsServerText();
    }
    const std::vector<Decimal> valores = GeraValoresParcelas(valorTotal, percentuais);
    // One statement for all the installments: the values travel as arrays.
    QStringList ids, parcelas, caixas;
    // The lists are filled in step, as the statement pairs their elements by position.
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        ids << QString::number(linhas[i].first);
        parcelas << valores[i].toQString();
        caixas << linhas[i].second.toQString();
    }
    // An order without installments has nothing to write and adds no statement.
    if (ids.isEmpty()) return;
    const int formas = int(ids.size());
    // Two installments travel as {11,12} and {600.00,400.00}, and unnest turns the arrays back
    // into one line per installment. A row is updated only if its key, its version and its order
    // all match.
    juntas.junta(QStringLiteral(
                     "/*PRG# 3362*/ UPDATE korva_pec.forma_pagamento_ordem_compra f"
                     "   SET valor_parcela = v.valor_parcela, caixa_disponivel = v.caixa_disponivel"
                     "  FROM unnest(CAST(:ids AS numeric[]), CAST(:parcelas AS numeric[]),"
                     "              CAST(:caixas AS numeric[]), CAST(:versoes AS bigint[]))"
                     "       AS v (id, valor_parcela, caixa_disponivel, versao)"
                     " WHERE f.id_forma_pagamen_ordem_compra = v.id"
                     "   AND CAST(CAST(f.xmin AS text) AS bigint) = v.versao"
                     "   AND f.id_ordem_compra_gado = :id_ordem_compra_gado"),
                 {{"ids", QString(u'{' + ids.join(u',') + u'}')},
                  {"parcelas", QString(u'{' + parcelas.join(u',') + u'}')},
                  {"caixas", QString(u'{' + caixas.join(u',') + u'}')},
                  {"versoes", QString(u'{' + versoes.join(u',') + u'}')},
                  {"id_ordem_compra_gado", m_ordem.idOrdemCompraGado}},
                 // A form someone else changed or deleted since it was read refuses the save.
                 [formas](PGresult* r) {
                     // libpq gives the number of updated rows as text. Three installments sent and
                     // "2" returned means that one no longer matched, and the exception stops the
                     // save.
                     const char* n = PQcmdTuples(r);
                     if (!n || std::atoi(n) != formas)
                         throw db::Error(QCoreApplication::translate(
                             "FormasPagamentoOrdem",
                             "As formas de pagamento da ordem foram alteradas por outro usuário. "
                             "Reabra a ordem."));
                 });
}

// Judges the stored rows, so edits not yet written do not count. An empty result means the order
// may be closed; otherwise it is the message to show.
QString FormasPagamentoOrdem::ValidaFechamento() const {
    Consulta c(
        m_db, QStringLiteral(
                  "/*PRG# 3362*/ SELECT f.porcentagem, f.data, coalesce(f.valor_parcela, 0) AS "
                  "valor_parcela,"
                  "       coalesce(f.caixa_disponivel, 0) AS caixa_gravado,"
                  "       coalesce((SELECT a.caixa_disponivel FROM korva_pec.alcada_compra_diaria a"
                  "                  WHERE a.codigo_empresa = :codigo_empresa"
                  "                    AND a.data >= date_trunc('day', f.data)"
                  "                    AND a.data < date_trunc('day', f.data) + interval '1 day'), "
                  "0) AS caixa_do_dia"
                  "  FROM korva_pec.forma_pagamento_ordem_compra f"
                  " WHERE f.id_ordem_compra_gado = :id_ordem_compra_gado"
                  " ORDER BY f.data, f.id_forma_pagamen_ordem_compra"));
    Query& q = c.p("codigo_empresa", qint64(m_ordem.codigoEmpresa))
                   .p("id_ordem_compra_gado", m_ordem.idOrdemCompraGado)
                   .abre();
    std::vector<Decimal> percentuais;
    for (q.First(); !q.Eof(); q.Next())
        percentuais.push_back(Decimal::fromFieldOr0(q.FieldByName("PORCENTAGEM")));
    // The percentages are checked for every company, before the cash rule that depends on a
    // setting.
    if (QString msg = ValidaSomaPercentuais(percentuais); !msg.isEmpty()) return msg;
    if (m_par.ativaAlcadaCompra != 1) return {};
    for (q.First(); !q.Eof(); q.Next()) {
        const Decimal valor = Decimal::fromFieldOr0(q.FieldByName("VALOR_PARCELA"));
        // The decision uses the cash stored with the installment, while the message reports the
        // cash the day has now. As the rows come by date, the earliest installment over its cash
        // is the one reported.
        if (StatusCaixa(valor, Decimal::fromFieldOr0(q.FieldByName("CAIXA_GRAVADO"))) == u"OK")
            continue;
        return MsgParcelaExcedeCaixa(q.FieldByName("DATA").AsDate(), m_ordem.codigoEmpresa, valor,
                                     Decimal::fromFieldOr0(q.FieldByName("CAIXA_DO_DIA")));
    }
    return {};
}

}  // namespace korva::orders
