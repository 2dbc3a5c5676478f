/*
 * Gathers the facts the order rules read, answers the helper queries of rule 7 and writes the
 * effects of a passed validation. ColetaFatos takes the old and current values of the edited row,
 * then fills in the rest from the single statement in SqlFatos. The three helper checks are run
 * only when rule 7 asks for them and turn a database error into false. AplicaEfeitos and
 * ExcluiDependentes do the writing, and they let errors reach the caller. All queries go through
 * the order's own database object, and the old values must still be available while facts and
 * helpers are read.
 */
#include "orders/list/ValidacaoOrdemSql.h"

#include "orders/Consulta.h"

namespace korva::orders {

// Collects the facts in one round trip. The select starts from dual and uses left joins, so
// missing parameters, blocks or contracts come back as nulls instead of removing the row. The
// lateral joins are cut to one row by LIMIT 1, and the scalar subqueries give one value each; the
// result is a single row as long as each parameter table has one row per company. A new join must
// keep that property, because ColetaFatos reads just the current row.
QString SqlFatos() {
    // Some columns need care. The invoiced flag is a minimum over the lots: values 1 and 0 give 0,
    // and an order without lots gives null. Orders of the same day are counted from the date up
    // to, but not including, the next day, so a time of day does not hide one. The price table is
    // looked up by purchase date when cota_abate_data_digitacao is 1 and by slaughter date
    // otherwise. Among several matches the lowest id wins for price tables and contracts, while
    // for blocks the latest date wins.
    return QString::fromUtf8(R"__(/*PRG# 3356*/
SELECT (SELECT 1 FROM korva_pec.lote_abate l
         WHERE l.id_ordem_compra_gado = :ID AND l.data_fechamento IS NOT NULL LIMIT 1) AS existe_escala,
       (SELECT o.situacao FROM korva_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = :ID) AS situacao_armazenada,
       (SELECT CASE WHEN r.pecuarista_principal = 1 AND e.codigo_entidade = :CODIGO_PECUARISTA THEN 1 ELSE 0 END
          FROM korva_pec.recebimento_gado r
          LEFT JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario
         WHERE r.id_ordem_compra_gado = :ID
         ORDER BY r.id_recebimento_gado LIMIT 1) AS recebimento_do_pecuarista,
       (SELECT vp.consultar_sefaz_oc_originacao FROM korva_ven.parametros vp
         WHERE vp.codigo_empresa = :EMPRESA) AS consulta_sefaz,
       sef.documento, sef.uf AS uf_sefaz, sef.tipo_entidade,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.propriedade_rural p
                          WHERE p.id_entidade = :ID_PROPRIETARIO AND p.id_propriedade_rural = :ID_PROPRIEDADE)
            THEN 1 ELSE 0 END AS propriedade_do_proprietario,
       (SELECT min(CASE WHEN a.id_acerto IS NULL OR coalesce(a.cancelado, 0) = 1 THEN 0
                        WHEN lo.data_liberacao_fat IS NOT NULL THEN 1 ELSE 0 END)
          FROM korva_pec.lote_abate lo
          LEFT JOIN korva_pec.acerto_lote al ON al.id_lote_abate = lo.id_lote_abate
          LEFT JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto
         WHERE lo.id_ordem_compra_gado = :ID) AS faturada,
       pa.codigo_empresa AS tem_parametros, pa.utiliza_validade_oc,
       coalesce(pa.ativa_alcada_compra, 0) AS ativa_alcada_compra,
       current_date - CAST(pa.dias_limite_abate AS int) AS data_abaixo,
       current_date + CAST(pa.dias_limite_abate AS int) AS data_acima,
       blq.tipo AS bloqueio_tipo, blq.situacao_aprovacao AS bloqueio_aprovacao, blq.motivo AS bloqueio_motivo,
       blr.tipo AS bloqueio_receb_tipo, blr.situacao_aprovacao AS bloqueio_receb_aprovacao,
       blr.motivo AS bloqueio_receb_motivo,
       /*PRG# 7184*/
       (SELECT count(*) FROM korva_pec.ordem_compra_gado o
         WHERE o.id_ordem_compra_gado <> :ID
           AND o.data_abate >= CAST(:DATA_ABATE AS date) AND o.data_abate < CAST(:DATA_ABATE AS date) + 1) AS outras_no_dia,
       (SELECT substr(e.nome, 1, 20) FROM korva_ven.entidade e
         WHERE e.codigo_entidade = :CODIGO_PECUARISTA AND :CODIGO_PECUARISTA > 0) AS nome_pecuarista,
       (SELECT substr(e.nome, 1, 20) FROM korva_ven.entidade e
         WHERE e.codigo_entidade = :CODIGO_ASSESSOR AND :CODIGO_ASSESSOR > 0) AS nome_assessor,
       poc.codigo_empresa AS tem_parametro_ordem, poc.valida_cadast_ambiental_rural, poc.informar_comprador_oc,
       poc.validar_cota_oc, poc.cota_abate_data_digitacao, coalesce(poc.utiliza_contrato_mp, 0) AS utiliza_contrato_mp,
       CASE WHEN :TIPO_ABATE = 'T' AND :CODIGO_PECUARISTA > 0
                 AND NOT EXISTS (SELECT 1
                                   FROM korva_mat.v_almoxarifado al
                                   JOIN korva_ven.entidade e ON e.id_entidade = al.id_entidade_relacionada
                                  WHERE al.terceiros = 2
                                    AND e.codigo_entidade = :CODIGO_PECUARISTA
                                    AND EXISTS (SELECT 1 FROM korva_mat.endereco_almoxarifado ea
                                                 WHERE ea.codigo_almoxarifado = al.codigo_almoxarifado))
            THEN 0 ELSE 1 END AS terceiro_ok,
       (SELECT c.utiliza_rastreabilidade FROM korva.config_korva c) AS utiliza_rastreabilidade,
       (SELECT pc.habilitado_ue FROM korva_pec.pecuarista pc WHERE pc.id_entidade = :ID_PROPRIETARIO) AS habilitado_ue,
       coalesce((SELECT e.ativa FROM korva_ven.entidade e WHERE e.id_entidade = :ID_ACESSOR), 0) AS assessor_ativo,
       coalesce((SELECT e.ativa FROM korva_ven.entidade e WHERE e.id_entidade = :ID_PROPRIETARIO), 0) AS pecuarista_ativo,
       coalesce((SELECT d.exige_conferencia_assinatura FROM korva_pec.destino_abate d
                  WHERE d.id_destino_abate = :ID_DESTINO), 0) AS exige_conferencia,
       (SELECT max(coalesce(ra.documentacao_aceita, 0))
          FROM korva_pec.recebimento_gado r
          LEFT JOIN korva_pec.recebimento_gado_assinatura ra
                 ON ra.id_recebimento_gado_assinatura = r.id_recebimento_gado_assinatura
         WHERE r.id_ordem_compra_gado = :ID
         GROUP BY r.id_ordem_compra_gado) AS documentacao_aceita,
       CASE WHEN poc.cota_abate_data_digitacao = 1 THEN CAST(:DATA_COMPRA AS date)
            ELSE CAST(:DATA_ABATE AS date) END AS data_filtro_preco,
       (SELECT p.id_preco_originacao
          FROM korva_pec.preco_originacao p
          JOIN korva_pec.preco_originacao_item i ON i.id_preco_originacao = p.id_preco_originacao
         WHERE p.situacao = 'A' AND coalesce(p.encerrada, 0) = 0 AND p.codigo_empresa = :EMPRESA
           AND (CASE WHEN poc.cota_abate_data_digitacao = 1 THEN CAST(:DATA_COMPRA AS date)
                     ELSE CAST(:DATA_ABATE AS date) END) BETWEEN p.vigencia_inicial AND p.vigencia_final
         ORDER BY p.id_preco_originacao, i.id_preco_originacao_item LIMIT 1) AS id_preco_tabela,
       cmp.id_contrato_mp, cmp.data_vigencia_inicial, cmp.data_vigencia_final, cmp.dias_media_indicadores
  FROM dual
  LEFT JOIN korva_pec.parametros pa ON pa.codigo_empresa = :EMPRESA
  LEFT JOIN korva_pec.parametro_ordem_compra_gado poc ON poc.codigo_empresa = :EMPRESA
  LEFT JOIN LATERAL (SELECT coalesce(pr.cnpj_propriedade, p.cpf_cnpj) AS documento, coalesce(ci.uf, p.uf) AS uf,
                            p.tipo_entidade
                       FROM korva_ven.entidade p
                       JOIN korva_pec.pecuarista pc ON pc.id_entidade = p.id_entidade
                       JOIN korva_pec.propriedade_rural pr ON pr.id_entidade = p.id_entidade
                       LEFT JOIN korva_fin.cep cep ON cep.cep = pr.cep
                       LEFT JOIN korva_fin.cidade ci ON ci.codigo = cep.codigo_cidade
                      WHERE pr.id_propriedade_rural = :ID_PROPRIEDADE AND p.id_entidade = :ID_PECUARISTA
                      LIMIT 1) sef ON true
  LEFT JOIN LATERAL (SELECT h.tipo, h.situacao_aprovacao, h.motivo
                       FROM korva_pec.historico_bloqueio_propriedade h
                      WHERE h.id_propriedade_rural = :ID_PROPRIEDADE
                      ORDER BY h.data DESC LIMIT 1) blq ON true
  LEFT JOIN LATERAL (SELECT h.tipo, h.situacao_aprovacao, h.motivo
                       FROM korva_pec.historico_bloqueio_propriedade h
                      WHERE h.id_propriedade_rural = :ID_PROPRIEDADE_RECEB
                      ORDER BY h.data DESC LIMIT 1) blr ON true
  LEFT JOIN LATERAL (SELECT c.id_contrato_mp, c.data_vigencia_inicial, c.data_vigencia_final,
                            c.dias_media_indicadores
                       FROM korva_pec.contrato_mp c
                       JOIN korva_pec.contrato_mp_propriedades cp ON cp.id_contrato_mp = c.id_contrato_mp
                      WHERE c.situacao_aprovacao = 'A' AND c.codigo_empresa = :EMPRESA
                        AND cp.id_propriedade_rural = :ID_PROPRIEDADE
                        AND CAST(:DATA_ABATE AS date) BETWEEN c.data_vigencia_inicial AND c.data_vigencia_final
                      ORDER BY c.id_contrato_mp LIMIT 1) cmp ON true)__");
}

namespace {

// Field names hold accented letters, such as "Número Ordem Compra", so they are decoded as UTF-8;
// Latin-1 would look for a different name. The reference leads to the field itself, which is how
// AplicaEfeitos writes to the row.
db::Field& campo(db::Query& q, const char* nome) {
    return q.FieldByName(QString::fromUtf8(nome));
}

// A change from null to a value, or back, counts as a change. The second test is for two nulls,
// which as QVariants can compare unequal when their types differ.
bool mudou(db::Query& q, const char* nome) {
    db::Field& f = campo(q, nome);
    return f.OldValue() != f.Value() && !(f.OldValue().isNull() && f.Value().isNull());
}

double numero(db::Query& q, const char* nome) {
    return campo(q, nome).AsFloat();
}

// For ids where the rules take 0 as no record. Where an optional has to stay unset, the caller
// tests IsNull first, as with ID_PRECO_TABELA.
qint64 chave(db::Query& q, const char* nome) {
    return campo(q, nome).AsInteger();
}

void define(db::Query& fatos, const char* param, const QVariant& v) {
    DefineParametros(fatos, {{param, v}});
}

// Blocked means type B with an approval other than A: B with an empty approval blocks, B with A
// does not. The reason is copied in either case, so bloqueada has to be tested before it is shown.
BloqueioPropriedade bloqueio(db::Query& r, const char* tipo, const char* aprovacao,
                             const char* motivo) {
    BloqueioPropriedade b;
    b.bloqueada = campo(r, tipo).AsString() == u"B" && campo(r, aprovacao).AsString() != u"A";
    b.motivo = campo(r, motivo).AsString();
    return b;
}

// Null stays an empty QVariant, so the parameter is bound without a value. Otherwise the time is
// set to midnight, leaving only the day to count.
QVariant dia(db::Query& q, const char* nome) {
    db::Field& f = campo(q, nome);
    if (f.IsNull()) return {};
    return QDateTime(f.AsDate(), QTime(0, 0));
}

}  // namespace

// Builds the input of ValidaOrdem in two passes: first what the row and the window know, then what
// the database answers. It must run while the row is still being inserted or edited, because the
// state and the old values decide the change flags. It does not modify the order.
FatosOrdem ColetaFatos(db::Query& o, const EstadoJanela& janela) {
    FatosOrdem f;
    f.atualizandoSituacao = janela.atualizandoSituacao;
    // No query is run in this case; the remaining facts keep their defaults, and ValidaOrdem stops
    // at the same flag before reading them.
    if (f.atualizandoSituacao) return f;
    f.inserindo = o.State() == db::DatasetState::Insert;
    // An insert has no earlier row to compare with, so its change flags stay false. Rules that
    // also concern new orders test inserindo beside the flag.
    const bool edita = !f.inserindo;
    f.pecuaristaMudou = edita && mudou(o, "Código Pecuarista");
    f.propriedadeMudou = edita && mudou(o, "ID_PROPRIEDADE_RURAL");
    f.dataAbateMudou = edita && mudou(o, "Data Abate");
    f.destinoMudou = edita && mudou(o, "ID_DESTINO_ABATE");
    f.idPecuaristaMudou = edita && mudou(o, "ID_PECUARISTA");
    f.numero = campo(o, "Número Ordem Compra").AsString();
    f.codigoEmpresa = chave(o, "Empresa");
    // The situation as it was loaded, not as edited since; rule 2 compares it with the one now
    // stored in the table.
    f.situacaoAntiga = campo(o, "Situação").OldValue().toString();
    f.temPecuarista = !campo(o, "Código Pecuarista").IsNull();
    f.temPropriedade = !campo(o, "ID_PROPRIEDADE_RURAL").IsNull();
    f.idProprietario = chave(o, "ID_ENTIDADE_PROPRIETARIO");
    f.idPropriedade = chave(o, "ID_PROPRIEDADE_RURAL");
    f.idPropriedadeRecebimento = chave(o, "ID_PROPRIEDADE_RURAL_RECEB");
    f.janelaVisivel = janela.visivel;
    // A null date leaves the optional unset, which rule 11 treats as earlier than any slaughter.
    if (!campo(o, "DATA_VALIDADE").IsNull()) f.dataValidade = campo(o, "DATA_VALIDADE").AsDate();
    f.dataAbate = campo(o, "Data Abate").AsDate();
    // No head count gives an empty text, not "0", so the calendar does not show a number nobody
    // entered.
    f.cabeca =
        campo(o, "CABECA").IsNull() ? QString() : QString::number(campo(o, "CABECA").AsInteger());
    f.carNulo = campo(o, "NUMERO_CAR").IsNull();
    f.compradorNulo = campo(o, "Código Funcionário").IsNull();
    f.codigoPecuarista = campo(o, "Código Pecuarista").AsString();
    f.rastreado = campo(o, "RASTREADO").AsInteger() == 1;
    f.siglaNula = campo(o, "SIGLA").IsNull();
    f.destinoVazio = campo(o, "ID_DESTINO_ABATE").IsNull();
    f.assessorInformado = chave(o, "ID_ENTIDADE_ACESSOR") != 0;
    // Stricter than temPecuarista: a code of 0 is present for rule 3 but not informed for rule 24.
    f.pecuaristaInformado = f.temPecuarista && chave(o, "Código Pecuarista") != 0;
    f.sigla = campo(o, "SIGLA").AsString();
    f.precoOriginacaoNulo = campo(o, "ID_PRECO_ORIGINACAO").IsNull();
    f.modificando = janela.modificando;
    if (!campo(o, "ID_MODIFICA_OC").IsNull()) f.idModificaOc = chave(o, "ID_MODIFICA_OC");

    db::Query q(o.DatabaseName);
    // Uses the order's database object, so the facts are read where the save will write.
    q.setDatabase(o.database());
    q.Name = QStringLiteral("Q_FatosOrdem");
    q.SetSQL(SqlFatos());
    // The order number doubles as the key id_ordem_compra_gado throughout these statements.
    define(q, "ID", campo(o, "Número Ordem Compra").Value());
    define(q, "EMPRESA", campo(o, "Empresa").Value());
    define(q, "CODIGO_PECUARISTA", campo(o, "Código Pecuarista").Value());
    define(q, "CODIGO_ASSESSOR", campo(o, "Código Assessor").Value());
    define(q, "ID_PROPRIETARIO", campo(o, "ID_ENTIDADE_PROPRIETARIO").Value());
    define(q, "ID_PECUARISTA", campo(o, "ID_PECUARISTA").Value());
    define(q, "ID_ACESSOR", campo(o, "ID_ENTIDADE_ACESSOR").Value());
    define(q, "ID_PROPRIEDADE", campo(o, "ID_PROPRIEDADE_RURAL").Value());
    define(q, "ID_PROPRIEDADE_RECEB", campo(o, "ID_PROPRIEDADE_RURAL_RECEB").Value());
    define(q, "ID_DESTINO", campo(o, "ID_DESTINO_ABATE").Value());
    // Both dates go through dia(), so a null one reaches the statement as null and the date ranges
    // built on it match nothing.
    define(q, "DATA_ABATE", dia(o, "Data Abate"));
    define(q, "DATA_COMPRA", dia(o, "Data"));
    define(q, "TIPO_ABATE", campo(o, "TIPO_ABATE").Value());
    q.Open();

    // The subquery yields 1 or no row at all, so a null here means no closed lot.
    f.existeEscalaFechada = campo(q, "EXISTE_ESCALA").AsInteger() == 1;
    // Read from the table by this query, unlike situacaoAntiga, which comes from the row in
    // memory.
    f.situacaoArmazenada = campo(q, "SITUACAO_ARMAZENADA").AsString();
    f.recebimentoDoPecuarista = campo(q, "RECEBIMENTO_DO_PECUARISTA").AsInteger() == 1;
    f.consultaSefaz = campo(q, "CONSULTA_SEFAZ").AsInteger() == 1;
    // The entity type tells whether the joined registration row was found; rancher, entity and
    // property must all match for it to exist.
    f.temCadastroSefaz = !campo(q, "TIPO_ENTIDADE").IsNull();
    f.documento = campo(q, "DOCUMENTO").AsString();
    f.uf = campo(q, "UF_SEFAZ").AsString();
    f.tipoEntidade = campo(q, "TIPO_ENTIDADE").AsString();
    f.propriedadeDoProprietario = campo(q, "PROPRIEDADE_DO_PROPRIETARIO").AsInteger() == 1;
    f.faturada = campo(q, "FATURADA").AsInteger() == 1;
    f.utilizaValidade = campo(q, "UTILIZA_VALIDADE_OC").AsInteger() == 1;
    f.bloqueio = bloqueio(q, "BLOQUEIO_TIPO", "BLOQUEIO_APROVACAO", "BLOQUEIO_MOTIVO");
    f.bloqueioRecebimento =
        bloqueio(q, "BLOQUEIO_RECEB_TIPO", "BLOQUEIO_RECEB_APROVACAO", "BLOQUEIO_RECEB_MOTIVO");
    // Both bounds are computed from dias_limite_abate, so they are null together and testing one
    // is enough. Unset bounds switch rule 13 off.
    if (!campo(q, "DATA_ABAIXO").IsNull()) {
        f.dataAbaixo = campo(q, "DATA_ABAIXO").AsDate();
        f.dataAcima = campo(q, "DATA_ACIMA").AsDate();
    }
    f.outrasNoDia = int(campo(q, "OUTRAS_NO_DIA").AsInteger());
    // The statement cuts both names to 20 characters, which keeps the calendar text short; the
    // same cut name also appears in the message of rule 20.
    f.nomePecuarista = campo(q, "NOME_PECUARISTA").AsString();
    f.nomeAssessor = campo(q, "NOME_ASSESSOR").AsString();
    f.validaCar = campo(q, "VALIDA_CADAST_AMBIENTAL_RURAL").AsInteger() == 1;
    f.informarComprador = campo(q, "INFORMAR_COMPRADOR_OC").AsInteger() == 1;
    // The company code of the joined row serves as the sign that the row exists, whatever its
    // other columns hold.
    f.temParametroOrdem = !campo(q, "TEM_PARAMETRO_ORDEM").IsNull();
    f.temParametros = !campo(q, "TEM_PARAMETROS").IsNull();
    f.terceiroOk = campo(q, "TERCEIRO_OK").AsInteger() == 1;
    f.utilizaRastreabilidade = campo(q, "UTILIZA_RASTREABILIDADE").AsInteger() == 1;
    f.habilitadoUe = campo(q, "HABILITADO_UE").AsInteger() == 1;
    // The statement turns a missing entity into 0, so an unknown id reads as inactive here and in
    // the next fact.
    f.assessorAtivo = campo(q, "ASSESSOR_ATIVO").AsInteger() != 0;
    f.pecuaristaAtivo = campo(q, "PECUARISTA_ATIVO").AsInteger() != 0;
    f.exigeConferencia = campo(q, "EXIGE_CONFERENCIA").AsInteger() == 1;
    // Null means that the order has no reception at all, and that must not be taken for a 0, which
    // says that none was accepted.
    f.recebimentoSemConferencia = !campo(q, "DOCUMENTACAO_ACEITA").IsNull() &&
                                  campo(q, "DOCUMENTACAO_ACEITA").AsInteger() == 0;
    f.validarCotaOc = int(campo(q, "VALIDAR_COTA_OC").AsInteger());
    f.dataFiltroPreco = campo(q, "DATA_FILTRO_PRECO").AsDate();
    // Left unset when no table is valid on the filter date, which is what makes rule 26 refuse a
    // new order.
    if (!campo(q, "ID_PRECO_TABELA").IsNull()) f.tabelaPreco = chave(q, "ID_PRECO_TABELA");
    f.ativaAlcada = campo(q, "ATIVA_ALCADA_COMPRA").AsInteger() == 1;
    f.utilizaContratoMp = int(campo(q, "UTILIZA_CONTRATO_MP").AsInteger());
    // The lateral join brings the four contract columns together, so the id alone decides whether
    // there is a contract.
    if (!campo(q, "ID_CONTRATO_MP").IsNull()) {
        ContratoMp c;
        c.idContratoMp = chave(q, "ID_CONTRATO_MP");
        c.dataVigenciaInicial = campo(q, "DATA_VIGENCIA_INICIAL").AsDate();
        c.dataVigenciaFinal = campo(q, "DATA_VIGENCIA_FINAL").AsDate();
        // Null is kept apart from 0 here, because AplicaEfeitos clears the order's field when
        // there is no value.
        if (!campo(q, "DIAS_MEDIA_INDICADORES").IsNull())
            c.diasMediaIndicadores = numero(q, "DIAS_MEDIA_INDICADORES");
        f.contrato = c;
    }
    return f;
}

namespace {

// A helper's query that answers false on any database error.
bool existe(db::Query& ordem, const QString& sql, const Valores& params) {
    try {
        db::Query q(ordem.DatabaseName);
        q.setDatabase(ordem.database());
        q.SetSQL(sql);
        Reabre(q, params);
        return !q.IsEmpty();
    } catch (const db::Error&) {
        return false;
    }
}

}  // namespace

// Searches with the old property and owner, since the receptions still carry them before the save.
// When an order moves from property 5 to 8, it looks for receptions on 5; one that belongs to
// another supplier does not match.
bool ValidaNecessidadeAtualizaRecebimento(db::Query& ordem) {
    return existe(ordem,
                  QStringLiteral("SELECT 1 FROM korva_pec.recebimento_gado r"
                                 " WHERE r.id_ordem_compra_gado = :ID"
                                 "   AND r.id_propriedade_rural = :PROPRIEDADE"
                                 "   AND r.id_entidade_proprietario = :PROPRIETARIO LIMIT 1"),
                  {{"ID", campo(ordem, "Número Ordem Compra").Value()},
                   {"PROPRIEDADE", campo(ordem, "ID_PROPRIEDADE_RURAL").OldValue()},
                   {"PROPRIETARIO", campo(ordem, "ID_ENTIDADE_PROPRIETARIO").OldValue()}});
}

// Any entry invoice of the order is enough; rancher and property are not compared.
bool ValidaNecessidadeAtualizaNotaFiscal(db::Query& ordem) {
    return existe(ordem,
                  QStringLiteral("SELECT 1 FROM korva_mat.nota_entrada n"
                                 " WHERE n.id_ordem_compra_gado = :ID LIMIT 1"),
                  {{"ID", campo(ordem, "Número Ordem Compra").Value()}});
}

// Does not go through existe(), whose false on error would turn into "no settlement" once negated.
// A count without grouping returns one row even when nothing matches, so the value can be read
// without an IsEmpty test.
bool ValidaSeExistenciaAcerto(db::Query& ordem) {
    // True when the order has no settlement; an error counts as a settlement.
    try {
        db::Query q(ordem.DatabaseName);
        q.setDatabase(ordem.database());
        q.SetSQL(
            QStringLiteral("SELECT count(*) QTD FROM korva_pec.acerto a"
                           " WHERE a.id_ordem_compra_gado = :ID"));
        define(q, "ID", campo(ordem, "Número Ordem Compra").Value());
        q.Open();
        return campo(q, "QTD").AsInteger() == 0;
    } catch (const db::Error&) {
        return false;
    }
}

namespace {

// Runs a write on the order's database. Nothing is caught here, so a failure reaches the caller,
// who can then abandon the save.
void executa(db::Query& ordem, const QString& sql, const Valores& params) {
    Executa(sql, params, ordem.database());
}

// Stores a plain date as midnight of that day, the same form dia() gives to the query parameters.
void defineData(db::Field& f, const QDate& d) {
    f.SetAsDateTime(QDateTime(d, QTime(0, 0)));
}

}  // namespace

// Applies the effects of a validation that ran and did not refuse. The fields of the row are set
// first and go to the database with the row itself; the statements after them act on other tables
// at once, so they belong in the same transaction as the save.
void AplicaEfeitos(db::Query& o, const EfeitosOrdem& e) {
    // An unset effect means leave the field alone, not clear it; the same holds for the price id
    // and the contract.
    if (e.campoResource) campo(o, "CAMPO_RESOURCE").SetAsInteger(*e.campoResource);
    // Written without a test, so the effects must come from a complete run: a default EfeitosOrdem
    // would blank the text.
    campo(o, "NUMERO_DESCRICAO_OC").SetAsString(e.textoCalendario);
    if (e.idPrecoOriginacao) campo(o, "ID_PRECO_ORIGINACAO").SetAsInteger(*e.idPrecoOriginacao);
    if (e.contrato) {
        campo(o, "ID_CONTRATO_MP").SetAsInteger(e.contrato->idContratoMp);
        defineData(campo(o, "DATA_VIGENCIA_INICIAL"), e.contrato->dataVigenciaInicial);
        defineData(campo(o, "DATA_VIGENCIA_FINAL"), e.contrato->dataVigenciaFinal);
        // The field is cleared when the contract has no value, so that the days of a previously
        // assigned contract do not remain beside the new one.
        if (e.contrato->diasMediaIndicadores)
            campo(o, "DIAS_MEDIA_INDICADORES").SetAsFloat(*e.contrato->diasMediaIndicadores);
        else
            campo(o, "DIAS_MEDIA_INDICADORES").Clear();
    }
    const QVariant id = campo(o, "Número Ordem Compra").Value();
    // Takes the current values, the counterpart of the old ones used in
    // ValidaNecessidadeAtualizaRecebimento. If the order moves from property 5 to 8, its
    // receptions are all set to 8, whatever they held before, because the update filters by order
    // only.
    if (e.reescreveRecebimentos) {
        const QVariant propriedade = campo(o, "ID_PROPRIEDADE_RURAL").Value();
        const QVariant proprietario = campo(o, "ID_ENTIDADE_PROPRIETARIO").Value();
        executa(o,
                QStringLiteral("UPDATE korva_pec.recebimento_gado"
                               "   SET id_propriedade_rural = :PROPRIEDADE,"
                               "       id_entidade_proprietario = :PROPRIETARIO"
                               " WHERE id_ordem_compra_gado = :ID"),
                {{"PROPRIEDADE", propriedade}, {"PROPRIETARIO", proprietario}, {"ID", id}});
        // The producer invoices get the same pair of values, but here the owner's column is
        // id_entidade.
        executa(o,
                QStringLiteral("UPDATE korva_pec.nota_fiscal_produtor"
                               "   SET id_propriedade_rural = :PROPRIEDADE,"
                               "       id_entidade = :PROPRIETARIO"
                               " WHERE id_ordem_compra_gado = :ID"),
                {{"PROPRIEDADE", propriedade}, {"PROPRIETARIO", proprietario}, {"ID", id}});
    }
    // The casts give the procedure the numeric arguments it is called with, whatever type the
    // bound values arrive in.
    if (e.reprocessaAlcada)
        executa(o,
                QStringLiteral("CALL korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc("
                               "CAST(:CODIGO_EMPRESA AS numeric), CAST(:ID_ORDEM_COMPRA_GADO AS "
                               "numeric))"),
                {{"CODIGO_EMPRESA", campo(o, "Empresa").Value()}, {"ID_ORDEM_COMPRA_GADO", id}});
}

// Removes the rows that depend on the order, using the key and situation of the current row, so it
// has to be called while the dataset still stands on that order.
void ExcluiDependentes(db::Query& o) {
    const QVariant id = campo(o, "Número Ordem Compra").Value();
    // Keep modifica_oc last: a foreign key from either of the other two tables would reject the
    // reverse order. A table name cannot be a bound parameter, so it is filled in from this fixed
    // list, while the id is bound.
    for (const char* tabela : {"modifica_oc_item", "modifica_oc_prazo", "modifica_oc"})
        executa(o,
                QStringLiteral("DELETE FROM korva_pec.%1 WHERE id_ordem_compra_gado = :ID")
                    .arg(QString::fromLatin1(tabela)),
                {{"ID", id}});
    // The conditions sit in the statement, so it is sent each time and deletes nothing unless they
    // all hold: the lot has origin A, the order's situation is CA and the company has
    // ativa_alcada_compra set to 1. A missing parameter row counts as not set.
    executa(o,
            QStringLiteral("DELETE FROM korva_pec.lote_abate l"
                           " WHERE l.id_ordem_compra_gado = :ID AND l.origem = 'A'"
                           "   AND :SITUACAO = 'CA'"
                           "   AND EXISTS (SELECT 1 FROM korva_pec.parametros p"
                           "                WHERE p.codigo_empresa = :EMPRESA"
                           "                  AND coalesce(p.ativa_alcada_compra, 0) = 1)"),
            {{"ID", id},
             {"SITUACAO", campo(o, "SITUACAO").Value()},
             {"EMPRESA", campo(o, "Empresa").Value()}});
}

}  // namespace korva::orders
