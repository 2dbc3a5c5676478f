/*
 * Takes a lot through the checks that precede its release for invoicing, then releases it, or
 * undoes a release, through stored procedures. LiberaFaturamento walks the checks in a fixed order
 * and stops at the first refusal; the default quota check also writes item situations when it
 * refuses. The state the window saw, c.visto, is compared before the user is asked and again under
 * a row lock inside the writing transaction, so a lot changed by another session in between is not
 * written. The pen, closed-lot and quota checks come in through VizinhosLiberacao and can be
 * replaced by the caller.
 */
#include "orders/lots/LiberacaoFaturamento.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/Consulta.h"
#include "orders/items/CotaSql.h"
#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <memory>

namespace korva::orders {

namespace {

// The leading \r puts this sentence on a line of its own below the reason it is appended to.
constexpr TextoTraduzivel kInterrompido{
    "LiberacaoFaturamento", QT_TRANSLATE_NOOP("LiberacaoFaturamento", "\rProcesso Interrompido")};

// A refusal of the chain, in the module's language, with the line that says it stopped.
QString interrompido(const char* fonte) {
    // The lookup happens at run time, so fonte must be the same literal that was marked with
    // QT_TRANSLATE_NOOP under this context; a text without a translation comes back as written.
    // Messages with placeholders cannot pass through here, because their arguments must be filled
    // in after translation; they append kInterrompido themselves.
    return QCoreApplication::translate("LiberacaoFaturamento", fonte) + kInterrompido.texto();
}

// The lot's release and whether a live settlement holds it; FOR UPDATE inside a transaction.
const QString kEstadoLote = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ coalesce(l.data_liberacao_fat, l.data_liberacao_fat_wf) AS liberacao,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.acerto_lote al
                           JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto
                          WHERE al.id_lote_abate = l.id_lote_abate AND a.cancelado = 0)
            THEN 1 ELSE 0 END AS acerto
  FROM korva_pec.lote_abate l
 WHERE l.id_lote_abate = :ID_LOTE_ABATE)");

// Q_VerificaTabelaDesconto: the order's price lines no discount table of the order covers.
const QString kVerificaTabelaDesconto = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ e.descricao AS especie, c.descricao AS classificacao,
       t.descricao AS tipificacao, q.descricao AS qualidade
  FROM korva_pec.lote_abate_preco p
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
  LEFT JOIN korva_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = p.id_classificacao_pesagem
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
  LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
 WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
   AND NOT EXISTS (SELECT 1 FROM korva_pec.ordem_compra_tabela_desconto o
                     JOIN korva_pec.tabela_desconto d ON d.id_tabela_desconto = o.id_tabela_desconto
                    WHERE o.id_ordem_compra_gado = l.id_ordem_compra_gado
                      AND d.id_classificacao_pesagem IS NOT DISTINCT FROM p.id_classificacao_pesagem
                      AND d.id_tipificacao_gado IS NOT DISTINCT FROM p.id_tipificacao_gado
                      AND d.id_qualidade_carcaca IS NOT DISTINCT FROM p.id_qualidade_carcaca)
 ORDER BY 1, 2, 3, 4)");

// Q_VerificaPrecos: the five counts over the lot's lines of a weight type that are not of a
// rendering typification, and the schedule's situation of the lot.
const QString kVerificaPrecos = QStringLiteral(
    R"(SELECT /*PRG# 3362*/
       count(*) FILTER (WHERE coalesce(round(p.valor_unitario, 2), 0) <= 0) AS valor_un_null,
       count(*) FILTER (WHERE p.id_especie_gado_nota IS NULL) AS especie_nota_null,
       count(*) FILTER (WHERE p.especie_pauta IS NULL) AS especie_pauta_null,
       count(*) FILTER (WHERE p.desconto IS NULL) AS desconto_null,
       count(*) FILTER (WHERE coalesce(trunc(p.peso_liquido), 0) <= 0) AS peso_liquido_null,
       (SELECT l.situacao_lote FROM korva_pec.lote_abate l
         WHERE l.id_lote_abate = :ID_LOTE_ABATE) AS situacao_lote
  FROM korva_pec.lote_abate_preco p
  LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
 WHERE p.id_lote_abate = :ID_LOTE_ABATE
   AND p.tipo_peso = :TIPO_PESO
   AND p.quantidade > 0
   AND coalesce(t.graxaria, 0) <> 1)");

// The first note species (by description) of the lot with more carcass than live heads.
const QString kQuantidadesDivergentes = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ e.descricao
  FROM (SELECT p.id_especie_gado_nota AS especie,
               sum(CASE WHEN p.tipo_peso = 'M' AND p.peso > 0 THEN p.quantidade ELSE 0 END) AS morto,
               sum(CASE WHEN p.tipo_peso = 'V' THEN p.quantidade ELSE 0 END) AS vivo
          FROM korva_pec.lote_abate_preco p
         WHERE p.id_lote_abate = :ID_LOTE_ABATE
         GROUP BY p.id_especie_gado_nota) s
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = s.especie
 WHERE s.morto > s.vivo
 ORDER BY e.descricao
 LIMIT 1)");

// The order's distinct cash and term payment kinds (0 or 1 each).
const QString kFormasPagamento = QStringLiteral(
    R"(SELECT /*PRG# 3362*/
       count(DISTINCT CASE WHEN f.forma_pagamento = 'VI' THEN f.forma_pagamento END) AS avista,
       count(DISTINCT CASE WHEN f.forma_pagamento = 'PR' THEN f.forma_pagamento END) AS aprazo
  FROM korva_pec.forma_pagamento_ordem_compra f
 WHERE f.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO)");

// Every item of the lot's order takes the situation the check gives; the routine makes the
// check again on the lines as stored.
const QString kAtualizaItens =
    QStringLiteral("CALL korva_pec.pkg_lote_abate__grava_situacao_itens(:ID_LOTE_ABATE)");

// The release is left to the procedure: this module sets no column of the lot itself. It is called
// after travaLoteComoVisto, in the same transaction.
const QString kLiberar =
    QStringLiteral("CALL korva_pec.pkg_lote_abate__liberar_faturamento(:ID_LOTE_ABATE)");
const QString kDesfazer =
    QStringLiteral("CALL korva_pec.pkg_lote_abate__desfazer_liberacao_faturamento(:ID_LOTE_ABATE)");

// Returns false in every case, so that a check can show its message and fail in one statement.
bool recusa(const QString& mensagem) {
    ui::AtencaoBox(mensagem);
    return false;
}

QVariant lote(const ContextoLiberacao& c) {
    return c.idLote;
}

// The price lines of the lot as the price grid reads them, on each weight tab.
std::vector<std::unique_ptr<db::Query>> linhasDasAbas(db::Database& db, qint64 idLote) {
    std::vector<std::unique_ptr<db::Query>> abas;
    // The carcass tab "M" comes before the live tab "V", and callers that stop at the first bad
    // line report in that order. Each query is returned open, and the caller owns it through its
    // unique_ptr.
    for (const char* tipo : {"M", "V"})
        abas.push_back(
            AbreComParametros(db, sql::LinhasPrecoLote,
                              {{QStringLiteral("ID_LOTE_ABATE"), idLote},
                               {QStringLiteral("ADIANTAMENTO"), QVariant()},
                               {QStringLiteral("TIPO_PESO"), QString::fromLatin1(tipo)}}));
    return abas;
}

// The one read behind both the plain comparison and the locked one, so that the two always judge
// the same fields. trava needs an open transaction around the call, since the lock lasts only
// until that transaction ends.
EstadoLiberacaoLote leEstado(db::Database& db, qint64 idLote, bool trava) {
    // The lock names alias l, so it is the lot's row that is held and not the settlement rows
    // looked up by the subquery. The space before FOR keeps the clause apart from the parameter
    // name that ends the statement.
    auto q = AbreComParametros(
        db, trava ? kEstadoLote + QStringLiteral(" FOR UPDATE OF l") : kEstadoLote,
        {{QStringLiteral("ID_LOTE_ABATE"), idLote}});
    EstadoLiberacaoLote e;
    // A lot that is no longer there gives the default state, which is then compared with c.visto
    // like any other.
    if (q->IsEmpty()) return e;
    const db::Field& f = q->FieldByName(QStringLiteral("liberacao"));
    // The statement coalesces two release dates, so a release recorded in either column counts,
    // and the first one wins when both are filled.
    if (!f.IsNull()) e.liberacao = f.AsDateTime();
    e.acerto = q->FieldByName(QStringLiteral("acerto")).AsInteger() == 1;
    return e;
}

// The lot as the window saw it: another session may have released it, undone its release or
// put it into a settlement meanwhile.
bool loteComoVisto(db::Database& db, const ContextoLiberacao& c) {
    // This read takes no lock. It spares the user the questions on a stale lot, but the decision
    // that counts is the locked one in travaLoteComoVisto.
    if (leEstado(db, c.idLote, false) == c.visto) return true;
    return recusa(MsgLoteAlteradoPorOutro.arg(c.numeroLote));
}

// Inside the writing transaction: the lot locked and still as seen.
void travaLoteComoVisto(db::Database& db, const ContextoLiberacao& c) {
    // Throws instead of showing a message: the exception leaves the transaction's function before
    // either write is run, and no message box is opened while the row is locked.
    if (!(leEstado(db, c.idLote, true) == c.visto))
        throw db::Error(MsgLoteAlteradoPorOutro.arg(c.numeroLote));
}

using ui::confirma;

// 6. A contract's settlement release.
bool contratoLiberado(const ContextoLiberacao& c) {
    // Mode 1 asks for the release only when the order has a contract, mode 2 asks for it always.
    // With mode 1 and idContratoMp 0 the check passes; with mode 2 and idContratoMp 0 it still
    // needs liberadoParaAcerto.
    const bool exige = (c.utilizaContratoMp == 1 && c.idContratoMp > 0) || c.utilizaContratoMp == 2;
    if (!exige || c.liberadoParaAcerto != 0) return true;
    return recusa(interrompido(QT_TRANSLATE_NOOP(
        "LiberacaoFaturamento",
        "Atenção! Ordem de Compra não liberada para acerto, verifique na aba Preço Contratual.")));
}

// 7. The discount negotiation of every line of the order.
bool descontoNegociado(db::Database& db, const ContextoLiberacao& c) {
    if (!c.controleDesconto) return true;
    // Looks at the price lines of every lot of the order, not just this one, so another lot's line
    // can refuse the release. The statement compares with IS NOT DISTINCT FROM, so a line without
    // a typification is covered by a discount table without one; a plain equals would never match
    // two nulls.
    auto q = AbreComParametros(db, kVerificaTabelaDesconto,
                               {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), c.idOrdemCompra}});
    if (q->IsEmpty()) return true;
    auto texto = [&](const char* nome) { return q->FieldByName(QLatin1String(nome)).AsString(); };
    // Names only the first uncovered line; the next one shows up at the next attempt. The four
    // texts go into a single arg call, so a description that happens to contain %2 is not taken
    // for a placeholder.
    return recusa(QCoreApplication::translate(
                      "LiberacaoFaturamento",
                      "Operação não permitida! Não existe negociação de desconto cadastrada para "
                      "a \rEspécie: %1\rClassificação: %2\rTipificação: %3\rQualidade: %4")
                      .arg(texto("especie"), texto("classificacao"), texto("tipificacao"),
                           texto("qualidade")) +
                  kInterrompido.texto());
}

// 8. The five counts, in their order.
bool precosCompletos(db::Database& db, const ContextoLiberacao& c) {
    // Aggregates without GROUP BY give one row even when no line qualifies, so the fields are read
    // without testing for an empty result; all five counts are then 0 and the check passes. Only
    // the lines of the order's own weight type are counted.
    auto q = AbreComParametros(
        db, kVerificaPrecos,
        {{QStringLiteral("ID_LOTE_ABATE"), lote(c)},
         {QStringLiteral("TIPO_PESO"), c.pesoMorto ? QStringLiteral("M") : QStringLiteral("V")}});
    auto conta = [&](const char* nome) {
        return q->FieldByName(QLatin1String(nome)).AsInteger() > 0;
    };
    // The price is rounded to two places before the test: 0.004 becomes 0.00 and is refused, 0.005
    // becomes 0.01 and passes.
    if (conta("valor_un_null"))
        return recusa(interrompido(QT_TRANSLATE_NOOP("LiberacaoFaturamento",
                                                     "Existe Classificação sem Valor Unitário "
                                                     "Preenchido ou Valor Unitário menor ou "
                                                     "igual a zero.")));
    // A missing note species refuses only a lot in situation C; in any other situation the chain
    // goes on to the next count.
    if (conta("especie_nota_null") &&
        q->FieldByName(QStringLiteral("situacao_lote")).AsString() == u"C")
        return recusa(interrompido(QT_TRANSLATE_NOOP(
            "LiberacaoFaturamento", "Existe Classificação sem Espécie Nota Preenchida.")));
    if (conta("especie_pauta_null"))
        return recusa(interrompido(QT_TRANSLATE_NOOP(
            "LiberacaoFaturamento", "Existe Classificação sem Espécie Pauta Preenchida.")));
    if (conta("desconto_null"))
        return recusa(interrompido(QT_TRANSLATE_NOOP(
            "LiberacaoFaturamento", "Existe Classificação sem Desconto Preenchido.")));
    // The net weight is truncated, not rounded, so 0.9 counts as 0 and is refused while 1.2
    // passes.
    if (conta("peso_liquido_null"))
        return recusa(interrompido(QT_TRANSLATE_NOOP("LiberacaoFaturamento",
                                                     "Existe Classificação sem Peso Líquido "
                                                     "Preenchido ou Peso Líquido menor ou igual "
                                                     "a zero.")));
    return true;
}

// 10. A live-weight order has no more carcass heads than live heads of a species.
bool quantidadesConferem(db::Database& db, const ContextoLiberacao& c) {
    // Applies to live-weight orders only. For one species, 10 carcass heads against 8 live heads
    // refuse the release, while 8 against 10 pass; carcass lines without a positive weight add no
    // heads.
    if (c.pesoMorto) return true;
    auto q = AbreComParametros(db, kQuantidadesDivergentes,
                               {{QStringLiteral("ID_LOTE_ABATE"), lote(c)}});
    if (q->IsEmpty()) return true;
    return recusa(QCoreApplication::translate(
                      "LiberacaoFaturamento",
                      "Quantidades divergentes entre peso vivo e peso morto da Espécie %1.")
                      .arg(q->Fields(0).AsString()) +
                  kInterrompido.texto());
}

// 11. A shown commission must be typed.
bool comissaoInformada(const ContextoLiberacao& c) {
    // An empty commission is accepted when the field is not shown, since the user could not fill
    // it in.
    if (!c.comissaoVisivel || !c.comissaoVazia) return true;
    return recusa(interrompido(QT_TRANSLATE_NOOP("LiberacaoFaturamento",
                                                 "É necessário informar o Valor da Comissão para "
                                                 "poder liberar a Ordem de Compra para "
                                                 "Faturamento!")));
}

// Opens no transaction of its own. Callers wrap it, either alone after a quota refusal or together
// with the release.
void AtualizaSituacaoItens(db::Database& db, const ContextoLiberacao& c) {
    ExecutaComParametros(db, kAtualizaItens, {{QStringLiteral("ID_LOTE_ABATE"), lote(c)}});
}

// The quota and price-release check of the lot's lines on both tabs (ValidaCotaLiberacaoPrecoLote).
bool cotaDoLote(db::Database& db, const ContextoLiberacao& c, QString& situacaoItens) {
    // Tested first, so that a lot outside this validation costs no query. situacaoItens then stays
    // empty and LiberaFaturamento leaves the items alone.
    if (!ExecutaValidacaoLote(c.cota)) return true;
    auto formas = AbreComParametros(db, kFormasPagamento,
                                    {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), c.idOrdemCompra}});
    std::vector<LinhaPrecoLote> linhas;
    // Lines of both tabs go into one list, unlike precosCompletos, which looks at the order's own
    // weight type only.
    for (const auto& aba : linhasDasAbas(db, c.idLote))
        for (aba->First(); !aba->Eof(); aba->Next()) {
            auto dec = [&](const char* nome) {
                return Decimal::fromFieldOr0(aba->FieldByName(QLatin1String(nome)));
            };
            linhas.push_back({int(aba->FieldByName(QStringLiteral("id_especie_gado")).AsInteger()),
                              aba->FieldByName(QStringLiteral("id_lote_abate_preco")).AsInteger(),
                              dec("valor_unitario_original"), dec("valor_unitario"),
                              dec("unitario_calculado")});
        }
    // One day serves both lookups below: the issue date or the slaughter date, as
    // cotaAbateDataDigitacao says. The release lookup therefore gets the issue date in its
    // data_abate parameter when that setting is not 0.
    const QVariant dia = Dia(c.cotaAbateDataDigitacao != 0 ? c.dataEmissao : c.dataAbate.date());
    // Runs a query at each call. No row gives nullopt, which the validation can tell apart from a
    // quota price of zero.
    auto cota = [&](int especie) -> std::optional<CotaPreco> {
        auto q = AbreComParametros(db, sql::ValorCota,
                                   {{QStringLiteral("DATA_EMISSAO"), dia},
                                    {QStringLiteral("CODIGO_EMPRESA"), c.codigoEmpresa},
                                    {QStringLiteral("ID_ESPECIE_GADO"), qint64(especie)},
                                    {QStringLiteral("UF"), c.uf}});
        if (q->IsEmpty()) return std::nullopt;
        return CotaPreco{Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("preco_avista"))),
                         Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("preco_aprazo")))};
    };
    // The release is looked up for one price line and one payment kind, so a release given for
    // cash does not answer a question about term payment.
    auto liberacao = [&](const LinhaPrecoLote& l, const QString& forma) -> std::optional<Decimal> {
        auto q = AbreComParametros(db, sql::LiberacaoCota,
                                   {{QStringLiteral("codigo_empresa"), c.codigoEmpresa},
                                    {QStringLiteral("id_ordem_compra_gado"), c.idOrdemCompra},
                                    {QStringLiteral("id_especie_gado"), qint64(l.idEspecieGado)},
                                    {QStringLiteral("forma_pagamento"), forma},
                                    {QStringLiteral("data_abate"), dia},
                                    {QStringLiteral("id_lote_abate_preco"), l.idLoteAbatePreco}});
        if (q->IsEmpty()) return std::nullopt;
        return Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("valor_arroba_liberado")));
    };
    // The validation gets the lines already read and the two lookups as functions. Both capture
    // local variables by reference and are valid only during this call.
    const ResultadoLote r = ValidaCotaLiberacaoPrecoLote(
        c.cota, int(formas->FieldByName(QStringLiteral("avista")).AsInteger()),
        int(formas->FieldByName(QStringLiteral("aprazo")).AsInteger()), linhas, cota, liberacao);
    if (!r.executou) return true;
    if (r.recusado) {
        // Every item waits for the release, whatever becomes of the lot.
        frame::ExecutaEmTransacao(db, [&] { AtualizaSituacaoItens(db, c); }, {});
        // Shown after the item update has gone through its own transaction, so no lock of that
        // update waits for the user to close the box.
        ui::MessageDlg(r.mensagem, ui::mtWarning, ui::mbOK);
        return false;
    }
    // LiberaFaturamento only asks whether this text is empty. The value is not passed to the
    // database, where the procedure works out the situation again.
    situacaoItens = r.situacaoItens;
    return true;
}

}  // namespace

EstadoLiberacaoLote LeEstadoLiberacao(db::Database& db, qint64 idLote) {
    return leEstado(db, idLote, false);
}

// The set used in normal running; a caller can swap single functions before handing it over.
// LiberaFaturamento calls all three without testing whether they are set, so none may be left
// empty.
VizinhosLiberacao VizinhosLiberacao::Padrao() {
    VizinhosLiberacao v;
    v.curralAlocado = [](db::Database& db, const ContextoLiberacao& c) {
        // The called check answers true when there is a problem, hence the negation: every
        // function of this set answers true to let the lot go on.
        return !VerificaCurralNaoAlocado(db, c.idOrdemCompra, c.codigoEmpresa, c.dataAbate);
    };
    v.loteEncerrado = [](db::Database& db, const ContextoLiberacao& c) {
        return VerificaLoteEncerrado(db, c.idLote);
    };
    v.cota = cotaDoLote;
    return v;
}

// Returns the first problem as finished text and shows nothing, so the caller decides what to do
// with it; nullopt means that every line passed. Within a line the species is tested before the
// typification, and an earlier line wins over a later one whatever its problem.
std::optional<QString> VerificaLinhasLote(db::Database& db, qint64 idLote) {
    for (const auto& aba : linhasDasAbas(db, idLote))
        for (aba->First(); !aba->Eof(); aba->Next()) {
            if (aba->FieldByName(QStringLiteral("especie_pauta")).AsInteger() !=
                aba->FieldByName(QStringLiteral("id_especie_gado")).AsInteger())
                return interrompido(QT_TRANSLATE_NOOP(
                    "LiberacaoFaturamento", "Existe Espécie Pauta diferente da Espécie Abatida."));
            // Blanks alone count as no typification.
            if (aba->FieldByName(QStringLiteral("tipificacao")).AsString().trimmed().isEmpty())
                return interrompido(QT_TRANSLATE_NOOP("LiberacaoFaturamento",
                                                      "Tipificação das Pesagens não informada."));
        }
    return std::nullopt;
}

ResultadoLiberacao LiberaFaturamento(db::Database& db, const ContextoLiberacao& c,
                                     const VizinhosLiberacao& v) {
    using R = ResultadoLiberacao;
    // Comes before everything else: the values in c were taken along with c.visto, so the later
    // checks would judge old data if the lot had changed.
    if (!loteComoVisto(db, c)) return R::Recusada;
    // No message is given here; telling the user why is left to these two functions. The second is
    // not called when the first refuses.
    if (!v.curralAlocado(db, c) || !v.loteEncerrado(db, c)) return R::Recusada;
    // Asked before the longer row of checks, and saying no gives Desistiu, which the caller can
    // tell from a refusal.
    if (!confirma(MsgConfirmaLiberacao)) return R::Desistiu;
    // The || stops at the first check that fails, so the user sees one message at a time and the
    // later queries are not run.
    if (!contratoLiberado(c) || !descontoNegociado(db, c) || !precosCompletos(db, c))
        return R::Recusada;
    if (const auto linha = VerificaLinhasLote(db, c.idLote)) {
        recusa(*linha);
        return R::Recusada;
    }
    if (!quantidadesConferem(db, c) || !comissaoInformada(c)) return R::Recusada;
    QString situacaoItens;
    // Kept last because the default version may update the items even when it refuses. Put
    // earlier, it could write for a lot that a missing price or commission would have stopped
    // anyway.
    if (!v.cota(db, c, situacaoItens)) return R::Recusada;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            // The user may have left the question open for long, so the state is read again, now
            // with the lock. It must stay the first step: after it, no other session can change
            // the lot's row until the transaction ends.
            travaLoteComoVisto(db, c);
            // Shares the transaction with the release, so the item situations and the release are
            // stored together or not at all.
            if (!situacaoItens.isEmpty()) AtualizaSituacaoItens(db, c);
            ExecutaComParametros(db, kLiberar, {{QStringLiteral("ID_LOTE_ABATE"), lote(c)}});
        },
        {});
    // Reached only when ExecutaEmTransacao returns normally; an exception that comes out of it
    // skips this result.
    return R::Liberada;
}

// Follows the same pattern of compare, ask, lock and compare again, without the business checks of
// the release. Only a difference from c.visto refuses here; a settlement the window already knew
// of does not by itself stop the call.
ResultadoLiberacao DesfazLiberacaoFaturamento(db::Database& db, const ContextoLiberacao& c) {
    using R = ResultadoLiberacao;
    if (!loteComoVisto(db, c)) return R::Recusada;
    if (!confirma(MsgConfirmaDesfazer)) return R::Desistiu;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            travaLoteComoVisto(db, c);
            ExecutaComParametros(db, kDesfazer, {{QStringLiteral("ID_LOTE_ABATE"), lote(c)}});
        },
        {});
    return R::Desfeita;
}

// Builds a list of control names with their flags and touches no control itself. With libera and
// existeEscalaAbate both true, DBEdit1 and Panel40 come out enabled and DBEdit2 disabled.
std::vector<ControleNegociacao> ControlesNegociacao(bool libera, bool existeEscalaAbate) {
    std::vector<ControleNegociacao> c;
    auto poe = [&](std::initializer_list<const char*> nomes, bool habilitado, bool vivo = false) {
        for (const char* n : nomes) c.push_back({QString::fromLatin1(n), habilitado, vivo});
    };
    poe({"DBEdit1", "SpeedButton12"}, libera);
    // These depend on the schedule alone and not on libera. They are the reverse of Panel40 below,
    // so one side is enabled exactly when the other is not.
    poe({"DBEdit2", "SpeedButton9", "DBEDT_ResponsavelAbate", "BTN_ResponsavelAbate", "DBEdit3",
         "SpeedButton10"},
        !existeEscalaAbate);
    poe({"DBEdit4", "b_moeda", "MerlokDBDateTimeEdit1", "MerlokDBDateTimeEdit2", "cxDBRadioGroup1",
         "DBEdt_Procedencia", "b_destino_abate", "DBCheckBox4", "DBCheckBox1",
         "cxDBRadioGroupNegociacao", "SpeedButton15", "SpeedButton16"},
        libera);
    // The only entries with the third flag set; the other groups take its default, false.
    poe({"edtPesoOrigem", "edtRendimentoNegociado", "edtLucroLote", "edtReducaoCusto"}, libera,
        true);
    poe({"Panel40"}, existeEscalaAbate);
    return c;
}

}  // namespace korva::orders
