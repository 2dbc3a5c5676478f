/*
 * Runs the contract statements for an order and turns their rows into plain values, with no window
 * involved. Each function binds its parameters by name to a text from the sql namespace; the
 * readers return an empty optional or false when no row comes back. The writers run on the
 * connection they are given and neither commit nor roll back, so the caller owns the transaction.
 */
#include "orders/contracts/ContratoDados.h"

#include "orders/Consulta.h"
#include "orders/contracts/ContratoSql.h"

namespace korva::orders::contratos {

namespace {

// Every date in this unit is bound through here, so all of them reach the database in the same
// form.
QVariant dia(const QDate& d) {
    return Dia(d);
}

// Parameters must be set before the query opens. The result comes back already open on its first
// row, ready for vazia() or a field read.
Consulta abre(db::Database& db, const QString& texto, const Valores& valores) {
    Consulta c(db, texto);
    DefineParametros(*c.q, valores);
    c.abre();
    return c;
}

// The names must match the placeholders of the quotation query. Both days are inclusive.
Valores janela(qint64 contrato, const Janela& j) {
    return {
        {"ID_CONTRATO_MP", contrato}, {"DATA_INICIAL", dia(j.inicio)}, {"DATA_FINAL", dia(j.fim)}};
}

}  // namespace

std::optional<ContratoVigente> LeContratoVigente(db::Database& db, qint64 empresa,
                                                 qint64 propriedade, const QDate& abate,
                                                 int diasUteis) {
    Consulta c = abre(db, sql::ContratoVigente(),
                      {{"CODIGO_EMPRESA", empresa},
                       {"ID_PROPRIEDADE_RURAL", propriedade},
                       {"DATA_ABATE", dia(abate)},
                       {"DIAS_UTEIS", diasUteis}});
    // Only the first row is read. The statement orders by contract id, so if contracts 12 and 15
    // both cover the day, 12 is used.
    if (c.vazia()) return std::nullopt;
    ContratoVigente v;
    v.id = c["ID_CONTRATO_MP"].AsInteger();
    v.diasMediaIndicadores = int(c["DIAS_MEDIA_INDICADORES"].AsInteger());
    v.ajustePrecoMachoAprazo = Decimal::fromFieldOr0(c["AJUSTE_PRECO_MACHO_APRAZO"]);
    v.tipoAjuste = c["TP_AJUSTE_PRECO_MACHO_APRAZO"].AsString();
    v.acrescimoPercentualFunrural = Decimal::fromFieldOr0(c["ACRESCIMO_PERCENTUAL_FUNRURAL"]);
    // A contract can be found while its window cannot. It is then returned without one, so the
    // caller can tell that case from having no contract. For slaughter on the 20th the window ends
    // on the 19th.
    if (!c["INICIO_JANELA"].IsNull())
        v.janela = Janela{c["INICIO_JANELA"].AsDateTime().date(), abate.addDays(-1)};
    return v;
}

std::optional<Janela> JanelaIndicadores(db::Database& db, qint64 empresa, const QDate& abate,
                                        int diasContrato, int diasUteis) {
    Consulta c = abre(db, sql::InicioJanela(),
                      {{"CODIGO_EMPRESA", empresa},
                       {"DATA_ABATE", dia(abate)},
                       {"DIAS_CONTRATO", diasContrato},
                       {"DIAS_UTEIS", diasUteis}});
    // The statement selects a bare function call, so a window that cannot be found arrives as a
    // null value in a row, not as an empty result.
    if (c.vazia() || c["INICIO"].IsNull()) return std::nullopt;
    return Janela{c["INICIO"].AsDateTime().date(), abate.addDays(-1)};
}

bool PagamentoAVista(db::Database& db, qint64 ordem) {
    Consulta c = abre(db, sql::FormaPagamentoAtual(), {{"ID_ORDEM_COMPRA_GADO", ordem}});
    // Later payment forms are ignored: "VI" in second place does not make the order a cash one,
    // and an order with no form is not cash either.
    return !c.vazia() && c["FORMA_PAGAMENTO"].AsString() == u"VI";
}

bool ExisteLoteAberto(db::Database& db, qint64 ordem) {
    return !abre(db, sql::LoteAberto(), {{"ID_ORDEM_COMPRA_GADO", ordem}}).vazia();
}

std::optional<SaldoHedge> LeSaldoHedge(db::Database& db, qint64 idNegociado) {
    Consulta c = abre(db, sql::SaldoHedge(), {{"ID", idNegociado}});
    if (c.vazia()) return std::nullopt;
    // Null figures count as zero. With 330 arrobas per contract and 10 contracts the capacity is
    // 3300, whatever part of it is already used; the balance comes from the database function.
    return SaldoHedge{Decimal::fromFieldOr0(c["PESO_ARROBA_POR_CONTRATO"]) *
                          Decimal::fromFieldOr0(c["QUANTIDADE_CONTRATOS"]),
                      Decimal::fromFieldOr0(c["SALDO"])};
}

void CongelaIndicadores(db::Database& db, qint64 ordem, qint64 contrato, const Janela& j) {
    // The order of the steps matters: old rows out, new rows in, then the release, which so finds
    // the fresh quotations in place. A failure midway leaves earlier steps pending, so the caller
    // must roll back.
    RemoveIndicadores(db, ordem);
    Valores v = janela(contrato, j);
    v.emplace_back("ID_ORDEM_COMPRA_GADO", ordem);
    Executa(sql::CongelaIndicadores(), v, &db);
    Executa(sql::LiberarAcerto(), {{"ID_ORDEM_COMPRA_GADO", ordem}}, &db);
}

void RemoveIndicadores(db::Database& db, qint64 ordem) {
    Executa(sql::ExcluiIndicadoresOrdem(), {{"ID_ORDEM_COMPRA_GADO", ordem}}, &db);
}

void DesfazLiberacaoAcerto(db::Database& db, qint64 ordem) {
    Executa(sql::DesfazerLiberarAcerto(), {{"ID_ORDEM_COMPRA_GADO", ordem}}, &db);
}

}  // namespace korva::orders::contratos
