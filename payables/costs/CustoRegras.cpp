/*
 * Checks a cost line of a payable title, and reads or generates the title's cost distribution.
 * LinhaCusto::DaLinha takes the line from a dataset, VerificaLinhaCusto runs it through nine steps
 * up to the first refusal, and GravaAlteracoes writes back the cost object and history key the
 * steps may have changed. The steps share the line and the context: steps 1 to 4 read c.conta as
 * it stood before the run, and step 7 is the one that renews it. The remaining functions total the
 * lines, compare them with the title and call the stored procedures that create them.
 */
#include "payables/costs/CustoRegras.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "platform/db/Dataset.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

namespace korva::payables {

using db::Decimal;

// A subquery to be placed inside an IN list. It takes the user from the database login, ignoring
// case, so the checks built on it depend on who is connected and not on c.usuario.
const QString SqlObjetosUsuario = QStringLiteral(
    "SELECT ocf.codigo_objeto_custo FROM korva_ger.objeto_custo_funcionario ocf JOIN "
    "korva_rh.funcionario fu ON fu.codigo_funcionario = ocf.codigo_funcionario WHERE "
    "upper(fu.username) = upper(current_user)");

namespace {

const QString& kObjetosUsuario = SqlObjetosUsuario;

// The account rule of the company: its own accounts, or those of the company it is a branch of.
const QString kRegraEmpresa = QStringLiteral(
    "(cc.codigo_empresa = :EMPRESA OR cc.codigo_empresa IN (SELECT fi.codigo_empresa FROM "
    "korva_fis.filial fi WHERE fi.codigo_empresa_filial = :EMPRESA))");

// Sends 0 for a missing code, because a comparison with NULL is never true in SQL. The coalesce in
// contaUnificada relies on this: for an object without a commitment it compares the parameter with
// itself, which would fail with NULL.
QVariant ou0(const std::optional<qint64>& v) {
    return QVariant::fromValue<qint64>(v.value_or(0));
}

qint64 conta(const QString& sql, const Valores& v) {
    return Consulta(sql, v).toLongLong();
}

// Active user's cost objects, their links to accounts and the commitments those accounts name,
// where the commitment found (or the line's, without one) is the line's: the unified chart's
// count of checks 1, 2 and 4.
qint64 contaUnificada(const LinhaCusto& l, bool soObjeto) {
    // The left joins keep objects that have no account or whose account names no commitment. For
    // commitment 50, an object linked to account 50 counts, one linked only to account 60 does
    // not, and one without a link counts because coalesce gives 50 = 50.
    QString sql = QStringLiteral(
                      "/*PRG #4044*/ SELECT count(*) FROM korva_ger.objeto_custo oc "
                      "LEFT JOIN korva_fis.conta_contabil_objeto_custo cco ON "
                      "cco.codigo_objeto_custo = oc.codigo_objeto_custo LEFT JOIN "
                      "korva_fis.conta_contabil cc ON cc.codigo_conta_contabil = "
                      "cco.codigo_conta_contabil LEFT JOIN korva_ger.empenho e ON "
                      "e.codigo_empenho = cc.conta WHERE oc.ativo = 1 AND oc.codigo_objeto_custo "
                      "IN (") +
                  kObjetosUsuario +
                  QStringLiteral(") AND coalesce(e.codigo_empenho, :EMPENHO) = :EMPENHO");
    // Step 1 asks whether the user has any fitting object at all; steps 2 and 4 narrow the count
    // to the object on the line.
    if (!soObjeto) return conta(sql, {{"EMPENHO", ou0(l.empenho)}});
    sql += QStringLiteral(" AND oc.codigo_objeto_custo = :OBJETO");
    return conta(sql, {{"EMPENHO", ou0(l.empenho)}, {"OBJETO", ou0(l.objeto)}});
}

// 1. The commitment is allowed to the user.
std::optional<RecusaCusto> empenhoDoUsuario(LinhaCusto& l, const TituloCusto& t, ContextoCusto& c) {
    // With metodoC set, steps 1 and 2 let the line through, and the user's right to the object is
    // left to step 4.
    if (c.metodoC) return std::nullopt;
    if (!c.unificado) {
        // In the separate chart the commitment must be linked, in the title's company, to at least
        // one of the user's cost objects.
        const qint64 n = conta(
            QStringLiteral("/*PRG #4044*/ SELECT count(*) FROM korva_ger.empenho_conta ec JOIN "
                           "korva_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho WHERE "
                           "ec.codigo_empresa = :EMPRESA AND ec.codigo_empenho = :EMPENHO AND "
                           "ec.codigo_objeto_custo IN (") +
                kObjetosUsuario + u')',
            {{"EMPRESA", t.empresa}, {"EMPENHO", ou0(l.empenho)}});
        if (n == 0)
            return RecusaCusto{MsgCusto::EmpenhoUsuario, TipoRecusa::Aviso, CampoCusto::Empenho};
        return std::nullopt;
    }
    // possuiObjetoCusto is the number of cost objects linked to the account. A count of zero
    // refuses the line only when the account offers several objects; with none or just one linked,
    // the line passes here.
    if (contaUnificada(l, false) == 0 && c.conta.possuiObjetoCusto > 1)
        return RecusaCusto{MsgCusto::ContaUsuario, TipoRecusa::Aviso, CampoCusto::Empenho};
    return std::nullopt;
}

// 2. The cost object is allowed to the user.
std::optional<RecusaCusto> objetoDoUsuario(LinhaCusto& l, const TituloCusto& t, ContextoCusto& c) {
    // A line without a cost object has nothing to check here; step 3 still looks at the pair.
    if (c.metodoC || !l.objeto) return std::nullopt;
    if (!c.unificado) {
        // Stricter than step 1: the object on the line itself must be linked to the commitment in
        // this company and also be one of the user's.
        const qint64 n = conta(
            QStringLiteral("/*PRG #4044*/ SELECT count(*) FROM korva_ger.objeto_custo oc JOIN "
                           "korva_ger.empenho_conta ec ON ec.codigo_objeto_custo = "
                           "oc.codigo_objeto_custo AND ec.codigo_empenho = :EMPENHO AND "
                           "ec.codigo_empresa = :EMPRESA WHERE oc.codigo_objeto_custo = :OBJETO "
                           "AND oc.codigo_objeto_custo IN (") +
                kObjetosUsuario + u')',
            {{"EMPRESA", t.empresa}, {"EMPENHO", ou0(l.empenho)}, {"OBJETO", ou0(l.objeto)}});
        if (n == 0)
            return RecusaCusto{MsgCusto::ObjetoUsuario, TipoRecusa::Aviso, CampoCusto::Objeto};
        return std::nullopt;
    }
    if (contaUnificada(l, true) == 0 && c.conta.possuiObjetoCusto > 1)
        return RecusaCusto{MsgCusto::ObjetoUsuarioUnificado, TipoRecusa::Aviso, CampoCusto::Objeto};
    return std::nullopt;
}

// The pair's refusal names the commitment, or the cost object while none is typed.
CampoCusto faltando(const LinhaCusto& l) {
    return l.objeto ? CampoCusto::Empenho : CampoCusto::Objeto;
}

// 3. The commitment and the cost object go together.
std::optional<RecusaCusto> empenhoComObjeto(LinhaCusto& l, const TituloCusto& t, ContextoCusto& c) {
    if (!c.unificado) {
        // The join also requires the commitment to be active, so a linked but inactive one is
        // refused with the pair's message.
        const qint64 n = conta(
            QStringLiteral("/*PRG #4044*/ SELECT count(*) FROM korva_ger.empenho_conta ec JOIN "
                           "korva_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho AND "
                           "e.ativo = 1 AND e.tipo_empenho_financeiro = 1 WHERE ec.codigo_empenho "
                           "= :EMPENHO AND ec.codigo_empresa = :EMPRESA AND "
                           "ec.codigo_objeto_custo = :OBJETO"),
            {{"EMPRESA", t.empresa}, {"EMPENHO", ou0(l.empenho)}, {"OBJETO", ou0(l.objeto)}});
        if (n == 0) return RecusaCusto{MsgCusto::EmpenhoObjeto, TipoRecusa::Aviso, faltando(l)};
        return std::nullopt;
    }
    // In the unified chart an account's conta holds the commitment's code, so the pair is found
    // through the cost objects linked to that account.
    const qint64 n = conta(
        QStringLiteral("/*PRG #4044*/ SELECT count(*) FROM korva_fis.conta_contabil_objeto_custo "
                       "cco JOIN korva_fis.conta_contabil cc ON cc.codigo_conta_contabil = "
                       "cco.codigo_conta_contabil WHERE cco.codigo_objeto_custo = :OBJETO AND "
                       "cc.conta = :EMPENHO"),
        {{"EMPENHO", ou0(l.empenho)}, {"OBJETO", ou0(l.objeto)}});
    if (n == 0 && c.conta.possuiObjetoCusto > 1)
        return RecusaCusto{MsgCusto::ContaObjeto, TipoRecusa::Aviso, faltando(l)};
    return std::nullopt;
}

// 4. The cost object is allowed to the user, whatever the invoicing method.
std::optional<RecusaCusto> objetoCadastrado(LinhaCusto& l, const TituloCusto& t, ContextoCusto& c) {
    if (!l.objeto) return std::nullopt;
    if (!c.unificado) {
        const qint64 n = conta(
            QStringLiteral("/*PRG #4044*/ SELECT count(*) FROM korva_ger.empenho_conta ec WHERE "
                           "ec.codigo_objeto_custo = :OBJETO AND ec.codigo_empenho = :EMPENHO "
                           "AND ec.codigo_empresa = :EMPRESA AND ec.codigo_objeto_custo IN (") +
                kObjetosUsuario + u')',
            {{"EMPRESA", t.empresa}, {"EMPENHO", ou0(l.empenho)}, {"OBJETO", ou0(l.objeto)}});
        if (n == 0)
            return RecusaCusto{MsgCusto::ObjetoCadastrado, TipoRecusa::Aviso, CampoCusto::Objeto};
        return std::nullopt;
    }
    // This is the same test as in step 2, and the line and c.conta have not changed since. In the
    // unified chart it therefore matters when metodoC made step 2 pass without looking.
    if (contaUnificada(l, true) == 0 && c.conta.possuiObjetoCusto > 1)
        return RecusaCusto{MsgCusto::ObjetoCadastrado, TipoRecusa::Aviso, CampoCusto::Objeto};
    return std::nullopt;
}

// 5. The commitment is an expense or a non-operating one.
std::optional<RecusaCusto> grupoDoEmpenho(LinhaCusto& l, const TituloCusto&, ContextoCusto&) {
    // Runs for both charts. The refusal is an Erro, where the four steps before it give an Aviso.
    const qint64 n = conta(
        QStringLiteral("/*PRG #4044*/ SELECT count(*) FROM korva_ger.empenho e JOIN "
                       "korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = "
                       "e.codigo_grupo_empenho WHERE e.codigo_empenho = :EMPENHO AND g.tipo IN "
                       "('D', 'I')"),
        {{"EMPENHO", ou0(l.empenho)}});
    if (n == 0) return RecusaCusto{MsgCusto::GrupoEmpenho, TipoRecusa::Erro, CampoCusto::Empenho};
    return std::nullopt;
}

// 6. The title's term is at least the minimum of its collection place, or of the commitment.
std::optional<RecusaCusto> prazoMinimo(LinhaCusto& l, const TituloCusto& t, ContextoCusto& c) {
    // A company without a parameters row gives a null result, which toInt turns into 0, meaning no
    // minimum.
    const QVariant minimoLocal =
        Consulta(QStringLiteral("/*PRG #4044*/ SELECT coalesce(dias_minimo_vencimento, 0) FROM "
                                "korva_fin.parametros WHERE codigo_empresa = :LOCAL"),
                 {{"LOCAL", t.empresaLocal}});
    // The term is the title's own, with or without a parameters row.
    const int dias =
        t.emissao.isValid() && t.vencimento.isValid() ? int(t.emissao.daysTo(t.vencimento)) : 0;
    // The aggregate always gives one row, and -1 marks a commitment without a minimum of its own.
    // It has to differ from 0, which is a real setting that switches the minimum off.
    const int minimoEmpenho =
        Consulta(QStringLiteral("/*PRG #4044*/ SELECT coalesce(min(pe.dias_minimo_vencimento), "
                                "-1) FROM korva_fin.parametros_empenho pe JOIN "
                                "korva_fin.parametros p ON p.id_parametro = pe.id_parametro JOIN "
                                "korva_fin.titulo_pagar tp ON tp.codigo_empresa = "
                                "p.codigo_empresa WHERE tp.sequencial_titulo_pagar = :TITULO AND "
                                "pe.codigo_empenho = :EMPENHO"),
                 {{"TITULO", t.chave}, {"EMPENHO", ou0(l.empenho)}})
            .toInt();
    // A settled title drops the minimum of the collection place but not that of the commitment.
    // The commitment's value replaces the other even when it is lower: with 10 for the place, 5
    // for the commitment and a term of 7 days the line passes, while without the commitment's 5 it
    // would go on to the release query.
    int minimo = t.baixado ? 0 : minimoLocal.toInt();
    if (minimoEmpenho >= 0) minimo = minimoEmpenho;
    if (minimo <= 0 || dias >= minimo) return std::nullopt;
    // Asked last, so the lookup is made only for a term that is too short. Any result other than 0
    // lets the line pass.
    if (frame::ConsultaLiberacaoVencimento(t.empresa, t.fornecedor, t.numero, c.usuario,
                                           QDateTime(t.vencimento, QTime(0, 0))) != 0)
        return std::nullopt;
    // No field is named, because the term belongs to the title and not to the line.
    return RecusaCusto{MsgCusto::PrazoVencimento.arg(minimo), TipoRecusa::Informacao};
}

// 7. The unified chart: the account decides the cost object, and must be a visible leaf
// expense account of the company.
std::optional<RecusaCusto> contaUnificadaValida(LinhaCusto& l, const TituloCusto& t,
                                                ContextoCusto& c) {
    if (!c.unificado) return std::nullopt;
    // A verificaConta supplied by the caller replaces the standard reading. It has to do the same
    // work, renewing c.conta and adjusting the line's object, because the checks below read both.
    if (c.verificaConta)
        c.verificaConta(l, t, c);
    else
        VerificaContaPadrao(l, t, c);
    // When the account has linked objects, the line's object must be one of them and active. The
    // account code comes from the reading just made, so this cannot move above it.
    if (c.conta.possuiObjetoCusto >= 1) {
        const qint64 n = conta(
            QStringLiteral("/*PRG #1754*/ SELECT count(*) FROM korva_ger.objeto_custo oc JOIN "
                           "korva_fis.conta_contabil_objeto_custo cco ON "
                           "cco.codigo_objeto_custo = oc.codigo_objeto_custo WHERE "
                           "oc.codigo_objeto_custo = :OBJETO AND oc.ativo = 1 AND "
                           "cco.codigo_conta_contabil = :CONTA"),
            {{"OBJETO", ou0(l.objeto)}, {"CONTA", ou0(c.conta.codigoContaContabil)}});
        if (n == 0) return RecusaCusto{MsgCusto::ObjetoConta, TipoRecusa::Erro, CampoCusto::Objeto};
    }
    // VerificaContaPadrao has already cleared the object in this case; the reset covers a
    // verificaConta that left one on the line.
    if (c.conta.possuiCentroCusto == 0 && l.objeto) l.objeto.reset();
    if (l.empenho) {
        // The account may belong to the company or to the one it is a branch of, and must have no
        // child accounts. Commitment, group and account are tested in one query, so a failure of
        // any of them gives the same refusal.
        const qint64 n = conta(
            QStringLiteral("/*PRG #1754*/ SELECT count(*) FROM korva_ger.empenho e JOIN "
                           "korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = "
                           "e.codigo_grupo_empenho JOIN korva_fis.conta_contabil cc ON cc.conta = "
                           "e.codigo_empenho WHERE e.codigo_empenho = :EMPENHO AND e.ativo = 1 "
                           "AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('D', 'I') AND ") +
                kRegraEmpresa +
                QStringLiteral(" AND korva_fis.pkg_conta_contabil__possui_filhos("
                               "cc.codigo_conta_contabil) = 0"),
            {{"EMPENHO", *l.empenho}, {"EMPRESA", t.empresa}});
        if (n == 0)
            return RecusaCusto{MsgCusto::ContaInvalida, TipoRecusa::Erro, CampoCusto::Empenho};
    }
    return std::nullopt;
}

// 8. The distribution of an entry invoice's title belongs to the invoice: only the amount,
// observation and history of a line may change.
std::optional<RecusaCusto> travaNotaEntrada(LinhaCusto& l, const TituloCusto& t, ContextoCusto& c) {
    if (!DistribuicaoDaNota(t, c.inicioCustoNE)) return std::nullopt;
    // New lines are refused before the comparisons, since DaLinha fills no saved values for them.
    if (l.nova) return RecusaCusto{MsgCusto::NotaEntrada, TipoRecusa::Erro};
    // Two empty codes compare as equal. The object may have been replaced by step 7 in this same
    // run: if 12 was saved and the account now fixes 15, the line is refused although the user did
    // not touch the object.
    if (l.empenho != l.empenhoGravado)
        return RecusaCusto{MsgCusto::NotaEntrada, TipoRecusa::Erro, CampoCusto::Empenho};
    if (l.objeto != l.objetoGravado)
        return RecusaCusto{MsgCusto::NotaEntrada, TipoRecusa::Erro, CampoCusto::Objeto};
    return std::nullopt;
}

// 9. The history key of the typed history code.
std::optional<RecusaCusto> historico(LinhaCusto& l, const TituloCusto&, ContextoCusto&) {
    // The key is set again at each run, so emptying the code also empties the key and no old one
    // stays behind. This step never refuses; coming last, it spares the lookup for lines already
    // turned down.
    l.idHistorico =
        l.codigoHistorico.isNull() || l.codigoHistorico.toString().trimmed().isEmpty()
            ? QVariant()
            : frame::BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"),
                                QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_HISTORICO"),
                                QString(), l.codigoHistorico.toString().trimmed());
    return std::nullopt;
}

// Keeps null apart from 0, which a plain integer conversion would merge. The comparisons with
// saved values and the tests for a missing object depend on that difference.
std::optional<qint64> inteiro(const db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.AsInteger();
}
std::optional<qint64> inteiro(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toLongLong();
}

}  // namespace

// The order is part of the rule. Steps 1 to 4 judge the object as it came in, step 7 may then
// replace or clear it, and step 8 compares the result with the saved one. The array size is fixed
// at 9 and has to change with the list.
const std::array<EtapaCusto, 9> kVerificacoesLinha = {{
    {"empenho do usuário", empenhoDoUsuario},
    {"objeto de custo do usuário", objetoDoUsuario},
    {"empenho com objeto de custo", empenhoComObjeto},
    {"objeto de custo cadastrado", objetoCadastrado},
    {"grupo do empenho", grupoDoEmpenho},
    {"prazo mínimo", prazoMinimo},
    {"conta contábil", contaUnificadaValida},
    {"nota de entrada", travaNotaEntrada},
    {"histórico", historico},
}};

// Changes already made to the line stay in it after a refusal: when step 8 refuses, the object set
// by step 7 is still there. A caller that must keep the former values has to hold its own copy.
std::optional<RecusaCusto> VerificaLinhaCusto(LinhaCusto& linha, const TituloCusto& titulo,
                                              ContextoCusto& c) {
    for (const EtapaCusto& e : kVerificacoesLinha)
        if (auto r = e.verifica(linha, titulo, c)) return r;
    return std::nullopt;
}

LinhaCusto LinhaCusto::DaLinha(const db::Dataset& q) {
    const auto f = [&](const char* n) -> const db::Field& {
        return q.FieldByName(QString::fromLatin1(n));
    };
    LinhaCusto l;
    l.empenho = inteiro(f("CODIGO_EMPENHO"));
    l.objeto = inteiro(f("CODIGO_OBJETO_CUSTO"));
    l.valor = Decimal::fromFieldOr0(f("VALOR"));
    l.origem = f("ORIGEM").AsString();
    l.codigoHistorico = f("CODIGO_HISTORICO").Value();
    l.idHistorico = f("ID_HISTORICO").Value();
    l.nova = q.State() == db::DatasetState::Insert;
    // A row being inserted has no stored values, so both saved codes stay empty. For other rows
    // OldValue gives the code as it was before the edit, which step 8 compares with the current
    // one.
    if (!l.nova) {
        l.empenhoGravado = inteiro(f("CODIGO_EMPENHO").OldValue());
        l.objetoGravado = inteiro(f("CODIGO_OBJETO_CUSTO").OldValue());
    }
    return l;
}

void LinhaCusto::GravaAlteracoes(db::Dataset& q) const {
    db::Field& o = q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // The object is written only when it differs, so an unchanged field is not touched. A missing
    // object clears the field and does not store 0.
    if (inteiro(o) != objeto) {
        if (objeto)
            o.SetValue(*objeto);
        else
            o.Clear();
    }
    db::Field& h = q.FieldByName(QStringLiteral("ID_HISTORICO"));
    if (idHistorico.isNull())
        h.Clear();
    else
        h.SetValue(idHistorico);
}

// Finds the account whose number is the commitment's code. The descending order puts true first in
// PostgreSQL, so when company 3 is a branch of company 1 and both have account 400, the one of
// company 3 is taken; the account code settles ties. The object code is filled only for exactly
// one link: with two linked objects the count is 2 and the code is null.
EstadoConta LeEstadoConta(std::optional<qint64> empenho, qint64 empresa) {
    EstadoConta c;
    const auto r = Registro(
        QStringLiteral("/*PRG #4046*/ SELECT coalesce(cc.possui_centro_custo, 0), (SELECT count(*) "
                       "FROM korva_fis.conta_contabil_objeto_custo x WHERE "
                       "x.codigo_conta_contabil = cc.codigo_conta_contabil), CASE WHEN (SELECT "
                       "count(*) FROM korva_fis.conta_contabil_objeto_custo x WHERE "
                       "x.codigo_conta_contabil = cc.codigo_conta_contabil) = 1 THEN (SELECT "
                       "x.codigo_objeto_custo FROM korva_fis.conta_contabil_objeto_custo x WHERE "
                       "x.codigo_conta_contabil = cc.codigo_conta_contabil) END, "
                       "cc.codigo_conta_contabil FROM korva_fis.conta_contabil cc JOIN "
                       "korva_ger.empenho e ON e.codigo_empenho = cc.conta WHERE cc.conta = "
                       ":EMPENHO AND ") +
            kRegraEmpresa +
            QStringLiteral(" ORDER BY (cc.codigo_empresa = :EMPRESA) DESC, "
                           "cc.codigo_conta_contabil LIMIT 1"),
        {{"EMPENHO", ou0(empenho)}, {"EMPRESA", empresa}});
    // Without an account the caller gets the state just as EstadoConta initialises it.
    if (!r) return c;
    c.encontrada = true;
    c.possuiCentroCusto = r->at(0).toInt();
    c.possuiObjetoCusto = r->at(1).toInt();
    c.codigoObjetoCusto = inteiro(r->at(2));
    c.codigoContaContabil = inteiro(r->at(3));
    // The description is needed only for a single linked object, so the second query is skipped in
    // the other cases.
    if (c.codigoObjetoCusto)
        c.descricaoObjeto =
            Consulta(QStringLiteral("SELECT trim(descricao) FROM korva_ger.objeto_custo WHERE "
                                    "codigo_objeto_custo = :OBJETO"),
                     {{"OBJETO", *c.codigoObjetoCusto}})
                .toString();
    return c;
}

// Decides from the cost centre flag first. Flag 1 with one linked object fixes that object; flag 1
// with three leaves the choice to the user, unless the line's origin is "A"; flag 0 clears the
// object however many are linked.
EfeitoConta EfeitoDaConta(const EstadoConta& c, const QString& origemLinha) {
    EfeitoConta e;
    if (c.possuiCentroCusto == 1 && c.possuiObjetoCusto == 1) {
        e.objetoFixo = c.codigoObjetoCusto;
        return e;
    }
    if (c.possuiCentroCusto != 0) {
        e.objetoHabilitado = origemLinha != u"A";
        return e;
    }
    e.limpaObjeto = true;
    return e;
}

// A fixed object overwrites the one on the line without asking. When the account leaves the choice
// open the line keeps its object, and step 7 then checks it against the account. The state read
// stays in c.conta for later checks.
void VerificaContaPadrao(LinhaCusto& linha, const TituloCusto& t, ContextoCusto& c) {
    c.conta = LeEstadoConta(linha.empenho, t.empresa);
    const EfeitoConta e = EfeitoDaConta(c.conta, linha.origem);
    if (e.objetoFixo)
        linha.objeto = e.objetoFixo;
    else if (e.limpaObjeto)
        linha.objeto.reset();
}

// True when both the title and its invoice have origin "M" and the invoice was entered on or after
// the start date. The title's own data is tested first, so the invoice is queried only if the rest
// fits.
bool DistribuicaoDaNota(const TituloCusto& t, const std::optional<QDate>& inicioCustoNE) {
    if (!t.notaEntrada || t.origem != u"M" || !inicioCustoNE || !inicioCustoNE->isValid())
        return false;
    const auto nota = Registro(QStringLiteral("/*PRG #1754*/ SELECT origem, data_entrada FROM "
                                              "korva_mat.nota_entrada WHERE "
                                              "sequencial_nota_entrada = :NOTA"),
                               {{"NOTA", *t.notaEntrada}});
    if (!nota || nota->at(0).toString() != u"M" || nota->at(1).isNull()) return false;
    // The time of day is dropped, so an invoice entered at any hour of the start date itself
    // already counts.
    return *inicioCustoNE <= nota->at(1).toDateTime().date();
}

// For a title of 100.00 with lines of 60.00 and 25.00 this gives 85.00 distributed and 15.00 left.
// The inner join yields no row for a title without lines, so the result is then empty and not a
// pair of zeros. The sums travel as text so that Decimal reads the exact digits, with no floating
// point in between.
std::optional<TotaisCusto> LeTotaisCusto(qint64 titulo) {
    const auto r = Registro(
        QStringLiteral("/*PRG #4044*/ SELECT CAST(sum(c.valor) AS text), CAST(t.valor - "
                       "sum(c.valor) AS text) FROM korva_fin.titulo_pagar t JOIN "
                       "korva_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = "
                       "t.sequencial_titulo_pagar WHERE t.sequencial_titulo_pagar = :TITULO GROUP "
                       "BY t.valor"),
        {{"TITULO", titulo}});
    if (!r) return std::nullopt;
    const auto d = [](const QVariant& v) {
        return Decimal::parse(v.toString().toStdString()).value_or(Decimal());
    };
    return TotaisCusto{d(r->at(0)), d(r->at(1))};
}

// Without lines the whole title is still to be distributed, which is why the empty result must not
// be read as zero.
Decimal ADistribuir(const std::optional<TotaisCusto>& t, const Decimal& valorTitulo) {
    return t ? t->aDistribuir : valorTitulo;
}

// No tolerance beyond the rounding: 100.004 against 100.00 passes because both show 100.00, while
// 99.99 against 100.00 is refused. The message takes the sum of the lines first and the title's
// value second.
std::optional<RecusaCusto> ComparaRateio(const Decimal& valorTitulo, const Decimal& somaLinhas) {
    // What the mask shows is what is compared: both at cents, rounded as the mask rounds.
    const QString valor = db::formatFixed(valorTitulo.roundSql(2), 2);
    const QString soma = db::formatFixed(somaLinhas.roundSql(2), 2);
    if (valor == soma) return std::nullopt;
    return RecusaCusto{MsgCusto::Rateio.arg(soma, valor), TipoRecusa::Erro};
}

// The comparison is made only for a title with a value whose kind demands a distribution. A kind
// that is not found converts to 0 and demands nothing.
std::optional<RecusaCusto> VerificaRateio(bool ativaOuDesativa, const TituloCusto& t) {
    if (!ativaOuDesativa || t.valor.isZero()) return std::nullopt;
    const QVariant obrigatorio =
        Consulta(QStringLiteral("/*PRG #4044*/ SELECT obrigatorio_rateio_custo_pagar FROM "
                                "korva_fin.especie_titulo WHERE sequencial_especie_titulo = "
                                ":ESPECIE"),
                 {{"ESPECIE", t.especie}});
    if (obrigatorio.toInt() != 1) return std::nullopt;
    // The coalesce gives 0 for a title without lines, so a title of 100.00 with no distribution is
    // refused as 0.00 against 100.00.
    const QVariant soma =
        Consulta(QStringLiteral("/*PRG #4044*/ SELECT CAST(coalesce(sum(valor), 0) AS text) FROM "
                                "korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = "
                                ":TITULO"),
                 {{"TITULO", t.chave}});
    return ComparaRateio(t.valor,
                         Decimal::parse(soma.toString().toStdString()).value_or(Decimal()));
}

// The costs are generated when the title has no lines yet or its value changed. The start date is
// compared here with the title's issue date, whereas DistribuicaoDaNota uses the invoice's entry
// date; equal dates count in both.
bool GeraCustoAtua(const TituloCusto& t, bool semLinhas, bool valorAlterado,
                   const std::optional<QDate>& inicioCustoNE) {
    if (!t.notaEntrada || !(semLinhas || valorAlterado)) return false;
    return inicioCustoNE && inicioCustoNE->isValid() && t.emissao.isValid() &&
           *inicioCustoNE <= t.emissao;
}

// A database error comes back as its message and an empty result means success, so the caller must
// look at the result. Exceptions other than db::Error still pass through.
std::optional<QString> GeraCustoTituloPagar(db::Database& banco, const TituloCusto& t) {
    try {
        frame::ExecutaEmTransacao(
            banco,
            [&] {
                // The query is tied to the same database object the transaction runs on, so that
                // the call is part of that transaction.
                db::Query q;
                q.setDatabase(&banco);
                q.SetSQL(QStringLiteral(
                    "CALL korva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(:NOTA, "
                    ":TITULO, :VENCIMENTO)"));
                q.ParamByName(QStringLiteral("NOTA")).SetValue(t.notaEntrada.value_or(0));
                q.ParamByName(QStringLiteral("TITULO")).SetValue(t.chave);
                q.ParamByName(QStringLiteral("VENCIMENTO"))
                    .SetValue(QDateTime(t.vencimento, QTime(0, 0)));
                q.ExecSQL();
            },
            {});
    } catch (const db::Error& e) {
        return e.message();
    }
    return std::nullopt;
}

// Unlike GeraCustoTituloPagar, this does not catch database errors: they reach the caller as
// exceptions.
void AplicaTabelaRateio(db::Database& banco, qint64 tabela, qint64 titulo) {
    frame::ExecutaEmTransacao(
        banco,
        [&] {
            db::Query q;
            q.setDatabase(&banco);
            q.SetSQL(QStringLiteral(
                "CALL korva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(:TABELA, "
                ":TITULO)"));
            q.ParamByName(QStringLiteral("TABELA")).SetValue(tabela);
            q.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
            q.ExecSQL();
        },
        {});
}

// Builds a label such as "400 - Frete" for the account that the database function picks from the
// commitment, company and object. A missing object goes as NULL and not as 0, and the cast gives
// that NULL a type. The company's own account comes before that of the company it is a branch of.
// When no account fits, the label is an empty string.
QString RotuloConta(std::optional<qint64> empenho, qint64 empresa, std::optional<qint64> objeto) {
    return Consulta(QStringLiteral("/*PRG #4046*/ SELECT cc.conta || ' - ' || cc.descricao FROM "
                                   "korva_fis.conta_contabil cc WHERE cc.conta = "
                                   "korva_fin.procura_conta_empenho(:EMPENHO, :EMPRESA, "
                                   "CAST(:OBJETO AS numeric)) AND ") +
                        kRegraEmpresa +
                        QStringLiteral(" ORDER BY (cc.codigo_empresa = :EMPRESA) DESC LIMIT 1"),
                    {{"EMPENHO", ou0(empenho)},
                     {"EMPRESA", empresa},
                     {"OBJETO", objeto ? QVariant::fromValue<qint64>(*objeto) : QVariant()}})
        .toString();
}

}  // namespace korva::payables
