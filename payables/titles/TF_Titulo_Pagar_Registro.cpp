// The payable titles list's record rules: the defaults of a new title, the checks before a
// title is stored, the edit rule and the checks before a delete. The list, its search and its
// commands are in TF_Titulo_Pagar.cpp.
#include "payables/titles/TF_Titulo_Pagar.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/receipts/TF_Titulo_Pagar_DataPagamento.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TituloPagarRegras.h"
#include "payables/titles/TituloPagarSql.h"
#include "platform/db/CpfCnpj.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Traduzido.h"
#include "ui_TF_Titulo_Pagar.h"

#include <QCoreApplication>

namespace korva::payables {

using db::Field;

namespace {

// Shown by Q_TituloPagarBeforeDelete when the title's origin forbids deleting it from here. The
// three messages after it concern the approval records instead.
constexpr TextoTraduzivel kMsgExclusaoOrigem{
    "TF_Titulo_Pagar",
    QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar",
        "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
        "Adiantamentos e Conversão por suas respectivas Telas!")};
constexpr TextoTraduzivel kMsgExclusaoAprovado{
    "TF_Titulo_Pagar",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar",
                      "Atenção! Não é permitido excluir um título já aprovado!")};
constexpr TextoTraduzivel kMsgExclusaoVistado{
    "TF_Titulo_Pagar",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! Não é permitido excluir um título já vistado!")};
constexpr TextoTraduzivel kMsgExclusaoReprovado{
    "TF_Titulo_Pagar",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! Não é permitido excluir um título reprovado!")};

}  // namespace

// --- A new title -----------------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert() {
    // Fills the row of a title just inserted, so that the window opens with a key, companies,
    // species, index and zeroed amounts. Nothing is stored until the post, where
    // Q_TituloPagarBeforePost checks the row.
    db::Query& q = Q_TituloPagar;
    auto f = [&](const char* nome) -> Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    // The key is taken at insert and not at post, so queries by title key already have a value to
    // use. A title given up later leaves a gap in the numbering.
    f("SEQUENCIAL_TITULO_PAGAR")
        .SetAsInteger(frame::ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR")));
    const qint64 escolhida = EmpresaEscolhida();
    const qint64 sessao = frame::RetornaEmpresa();
    // The company chosen in the list wins; without one, the session's company is used.
    const qint64 empresa = escolhida > 0 ? escolhida : sessao;
    const auto nomeEmpresa = [](qint64 codigo) {
        return frame::BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"),
                                 QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                 {}, codigo);
    };
    f("CODIGO_EMPRESA").SetAsInteger(empresa);
    f("RAZAO_SOCIAL_EMPRESA").SetValue(nomeEmpresa(empresa));
    // The local company comes from the parameters of the session's company, not of the chosen one.
    // With company 3 chosen in a session of company 1, the title belongs to 3, while its local
    // company is the one set for 1, or 1 itself when none is set.
    const QVariant local = Consulta(
        QStringLiteral("SELECT codigo_empresa_local_tit_pagar FROM korva_fin.parametros WHERE "
                       "codigo_empresa = :EMPRESA"),
        {{"EMPRESA", sessao}});
    const qint64 codigoLocal = local.isNull() ? sessao : local.toLongLong();
    f("CODIGO_EMPRESA_LOCAL").SetAsInteger(codigoLocal);
    f("RAZAO_SOCIAL_LOCAL").SetValue(nomeEmpresa(codigoLocal));
    f("CODIGO_USUARIO").SetAsInteger(frame::RetornaCodigoUsuario());
    f("ORIGEM").SetAsString(Origem::OutrasDespesas);
    f("USUARIO_CRIACAO").SetAsString(frame::RetornaUsuario());
    f("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    // Amounts start at zero and not null, so calculations and comparisons on a new title find a
    // number.
    for (const char* n :
         {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
          "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        f(n).SetAsInteger(0);
    // The code and its description must agree: the check before the post reads the description and
    // writes the code back from its result.
    f("TIPO_DESCONTO").SetAsString(QStringLiteral("P"));
    f("DESC_TIPO_DESCONTO").SetAsString(QStringLiteral("%"));
    // Zero stays when the user has no default species; otherwise the key, code and description are
    // replaced together.
    f("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(0);
    const auto especie = Registro(sql::EspeciePadrao(), {{"USUARIO", frame::RetornaUsuario()}});
    if (especie) {
        f("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie->at(0));
        f("CODIGO_ESPECIE").SetValue(especie->at(1));
        f("DESCRICAO_ESPECIE_TITULO").SetValue(especie->at(2));
    }
    // The index follows the title's company, which may differ from the session's.
    const QVariant indice =
        frame::BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                          QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    f("CODIGO_INDICE").SetValue(indice);
    f("DESCRICAO_INDICE")
        .SetValue(frame::BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("CODIGO_INDICE"), {}, indice));
    // The issue day is the server's: a workstation with a wrong clock stores no wrong date.
    f("DATA_EMISSAO").SetAsDateTime(QDateTime(frame::DataHoraServidor().date(), QTime(0, 0)));
}

// --- The checks before a title is stored -----------------------------------------------

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
    // A parameter that is missing or null gives 0 days, and a fraction is cut off, so 2.7 becomes
    // 2.
    const QVariant v = Consulta(QStringLiteral("SELECT valor_n FROM korva_fis.parametro_contabil "
                                               "WHERE nome = 'p$dias_emissao_titulo_avulso'"),
                                {});
    return v.isNull() ? 0 : int(v.toDouble());
}

// Gathers the three things the rule depends on: whether the title is new, its origin and the
// configured days. The check before the post calls it too, so both follow the same rule.
bool TF_Titulo_Pagar::habilitarDataEmissao(const db::Dataset& titulo) {
    return HabilitarDataEmissao(titulo.State() == db::DatasetState::Insert,
                                titulo.FieldByName(QStringLiteral("ORIGEM")).AsString(),
                                DiasEmissaoTituloAvulso());
}

// Works in three stages: it collects into e what the row and the database say, lets ChecaTitulo
// decide on that alone, and writes the result back to the row. A rule that needs a new fact
// therefore needs it loaded here first.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost() {
    db::Query& q = Q_TituloPagar;
    auto f = [&](const char* nome) -> Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    // Put in upper case because the species permission query compares it with upper(usuario).
    const QString usuario = frame::RetornaUsuario().trimmed().toUpper();
    EntradaChecagem e;
    e.modalidadePagamento = f("MODALIDADE_PAGAMENTO").AsString();
    e.razaoSocialFornecedor = f("RAZAO_SOCIAL_FORNECEDOR").AsString();
    e.codigoEspecie = f("CODIGO_ESPECIE").AsString().trimmed();
    // The species is looked up by the code on the row, not by the key stored beside it, since the
    // two may differ after typing. With an unknown code the key stays unset and the permission is
    // not queried.
    const auto especie = Registro(
        QStringLiteral("SELECT sequencial_especie_titulo, coalesce(necessita_aprovacao, 0) FROM "
                       "korva_fin.especie_titulo WHERE codigo_especie = :CODIGO"),
        {{"CODIGO", e.codigoEspecie}});
    if (especie) {
        e.chaveEspecie = especie->at(0).toLongLong();
        e.especieNecessitaAprovacao = especie->at(1).toInt() == 1;
        e.especiePermitida =
            Registro(QStringLiteral("SELECT 1 FROM korva_fin.especie_titulo_usuario WHERE "
                                    "id_especie_titulo = :ESPECIE AND upper(usuario) = :USUARIO"),
                     {{"ESPECIE", *e.chaveEspecie}, {"USUARIO", usuario}})
                .has_value();
    }
    e.descricaoTitulo =
        Consulta(QStringLiteral("SELECT korva_fin.descricao_titulo(:CHAVE)"), {{"CHAVE", chave}})
            .toString();
    e.origem = f("ORIGEM").AsString();
    e.documento = f("DOCUMENTO").AsString();
    qint64 matricula = 0;
    bool numerica = false;
    // Only a document that is wholly a number can be a registration: "123" is looked up, while
    // "12A" leaves numerica false and no query runs.
    matricula = e.documento.trimmed().toLongLong(&numerica);
    if (e.origem == Origem::Academico && numerica)
        e.matriculaDaEmpresa =
            Registro(QStringLiteral("SELECT 1 FROM korva_acad.matricula m JOIN korva_acad.serie s "
                                    "ON s.id_serie = m.id_serie JOIN korva_acad.curso c ON "
                                    "c.id_curso = s.id_curso WHERE m.id_matricula = :MATRICULA "
                                    "AND c.codigo_empresa = :EMPRESA"),
                     {{"MATRICULA", matricula}, {"EMPRESA", f("CODIGO_EMPRESA").Value()}})
                .has_value();
    // Only the existence of a distribution row matters, so the query stops at the first one.
    e.temDistribuicao = Registro(QStringLiteral("SELECT 1 FROM korva_fin.custo_titulo_pagar "
                                                "WHERE sequencial_titulo_pagar = :CHAVE LIMIT 1"),
                                 {{"CHAVE", chave}})
                            .has_value();
    e.diasVencimentoFuturo =
        Consulta(QStringLiteral("SELECT dias_vencimento_futuro_pagar FROM korva_fin.parametros "
                                "WHERE codigo_empresa = :EMPRESA"),
                 {{"EMPRESA", f("CODIGO_EMPRESA_LOCAL").Value()}})
            .toInt();
    const QDate emissao = f("DATA_EMISSAO").AsDate(), vencimento = f("DATA_VENCIMENTO").AsDate();
    // The count is signed: issued on 10 May and due on 5 May gives -5. If either date is missing
    // it is 0.
    e.diasEmissaoAteVencimento =
        emissao.isValid() && vencimento.isValid() ? emissao.daysTo(vencimento) : 0;
    const auto fornecedor =
        Registro(QStringLiteral("SELECT situacao, id_entidade FROM korva_mat.fornecedor WHERE "
                                "codigo_fornecedor = :FORNECEDOR"),
                 {{"FORNECEDOR", f("CODIGO_FORNECEDOR").Value()}});
    if (fornecedor) {
        e.situacaoFornecedor = fornecedor->at(0).toString();
        // A supplier without a linked entity leaves entidadeAtiva at its initial value, as there
        // is nothing to ask about.
        if (!fornecedor->at(1).isNull())
            e.entidadeAtiva = frame::VerificaEntidadeAtiva(fornecedor->at(1).toLongLong()) != 0;
    }
    e.contratosCambio = int(f("CONTRATO_CAMBIO").AsInteger());
    e.idContratoCambio = f("ID_CONTRATO_CAMBIO").AsInteger();
    e.idContrato = f("ID_CONTRATO").AsInteger();
    // The supplier is matched with the contract only for titles of contract origin that name one;
    // for others the query is skipped.
    if (e.origem == Origem::Contrato && e.idContrato != 0)
        e.contratoDoFornecedor =
            Registro(sql::ContratoDoFornecedor(),
                     {{"CONTRATO", e.idContrato}, {"FORNECEDOR", f("CODIGO_FORNECEDOR").Value()}})
                .has_value();
    e.abatimento = db::Decimal::fromFieldOr0(f("ABATIMENTO"));
    // Adds up the rebates recorded as occurrences. The complement is free text, so the pattern is
    // tested before the cast: "12.50" is added, while "12,50" or a word gives null, which the sum
    // ignores. Without that test one such text would make the whole query fail.
    e.abatimentoOcorrencias =
        db::Decimal::parse(
            Consulta(
                QStringLiteral(
                    "SELECT CAST(coalesce(sum(CASE WHEN h.complemento ~ '^[0-9]+([.][0-9]+)?$' "
                    "THEN CAST(h.complemento AS numeric) END), 0) AS varchar) FROM "
                    "korva_fin.historico_ocorrencia h JOIN korva_fin.ocorrencia_pagar o ON "
                    "o.codigo_ocorrencia = h.codigo_ocorrencia WHERE "
                    "h.sequencial_titulo_pagar = :CHAVE AND o.tipo_complemento = 'N' AND "
                    "o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND "
                    "o.atualiza_titulo = 1"),
                {{"CHAVE", chave}})
                .toString()
                .toStdString())
            .value_or(0);
    // Asked for both the title's company and the local one, since the user may be allowed in one
    // and not in the other.
    const auto permitida = [&](const QVariant& empresa) {
        return Registro(QStringLiteral("SELECT 1 FROM korva.empresas_permitidas WHERE "
                                       "codigo_empresa = :EMPRESA"),
                        {{"EMPRESA", empresa}})
            .has_value();
    };
    e.empresaPermitida = permitida(f("CODIGO_EMPRESA").Value());
    e.localPermitido = permitida(f("CODIGO_EMPRESA_LOCAL").Value());
    e.desconto = db::Decimal::fromFieldOr0(f("DESCONTO"));
    e.temDataDesconto = !f("DATA_DESCONTO").IsNull();
    e.descTipoDesconto = f("DESC_TIPO_DESCONTO").AsString();
    e.diasEmissao = DiasEmissaoTituloAvulso();
    e.emissaoHabilitada = habilitarDataEmissao(q);
    e.dataEmissao = emissao;
    e.hoje = frame::DataHoraServidor().date();
    e.codigoFavorecido = f("CODIGO_FAVORECIDO").AsInteger();
    if (e.codigoFavorecido != 0) {
        // Looks for an account of the supplier's entity that names the payee's entity as its
        // beneficiary. When several match, the lowest id is taken, so the choice is the same each
        // time. With no match min gives null and contaFavorecido stays unset.
        const QVariant conta = Consulta(
            QStringLiteral("SELECT min(cce.id_conta_corrente_entidade) FROM "
                           "korva_fin.conta_corrente_entidade cce JOIN korva_mat.fornecedor f ON "
                           "f.id_entidade = cce.id_entidade JOIN korva_mat.fornecedor fav ON "
                           "fav.id_entidade = cce.id_entidade_favorecido WHERE f.codigo_fornecedor "
                           "= :FORNECEDOR AND fav.codigo_fornecedor = :FAVORECIDO"),
            {{"FORNECEDOR", f("CODIGO_FORNECEDOR").Value()}, {"FAVORECIDO", e.codigoFavorecido}});
        if (!conta.isNull()) e.contaFavorecido = conta.toLongLong();
    }
    e.editando = q.State() == db::DatasetState::Edit;
    // Only an edited title has a stored version to compare with. The comparison reads the table
    // and not the row's old values, so it sees what is stored at this moment.
    if (e.editando) {
        const auto gravado = Registro(
            QStringLiteral("SELECT codigo_favorecido, situacao_aprovacao, CAST(valor AS text), "
                           "codigo_fornecedor, origem FROM korva_fin.titulo_pagar WHERE "
                           "sequencial_titulo_pagar = :CHAVE"),
            {{"CHAVE", chave}});
        if (gravado) {
            // A stored null reads as 0, so a title that had no payee and still has none does not
            // count as changed.
            e.favorecidoMudou = gravado->at(0).toLongLong() != e.codigoFavorecido;
            e.situacaoAprovacaoGravada = gravado->at(1).toString();
            // For a title stored as an advance, a different value or a different supplier is
            // enough to mark it as altered. The stored origin decides, not the one now on the row.
            e.adiantamentoAlterado =
                gravado->at(4).toString() == Origem::Adiantamento &&
                (db::Decimal::parse(gravado->at(2).toString().toStdString()) !=
                     db::Decimal::fromField(f("VALOR")) ||
                 gravado->at(3).toLongLong() != f("CODIGO_FORNECEDOR").AsInteger());
        }
    }
    e.aprovacaoPagamento =
        frame::BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    e.temVencimento = !f("DATA_VENCIMENTO").IsNull();
    e.valor = db::Decimal::fromField(f("VALOR"));
    // The number of decimals comes from the column when it is numeric with a scale; otherwise
    // casasValor keeps its default.
    if (f("VALOR").DataType() == db::FieldType::Numeric && f("VALOR").Scale > 0)
        e.casasValor = f("VALOR").Scale;
    e.vencimentoOriginal = f("DATA_VENCIMENTO_ORIGINAL").AsDate();
    e.vencimento = vencimento;

    const ResultadoChecagem r = ChecaTitulo(e);
    if (r.recusa) {
        // The field at fault takes the focus before the refusal is raised. The code below counts
        // on recusa leaving by exception, as there is no return after it.
        if (F_Titulo_Pagar_Detalhe) F_Titulo_Pagar_Detalhe->Foca(r.recusa->foco);
        recusa(*r.recusa);
    }
    // A new title is stored with its value converted for what the row holds now.
    if (F_Titulo_Pagar_Detalhe && !F_Titulo_Pagar_Detalhe->ConversaoEmDia()) {
        F_Titulo_Pagar_Detalhe->Foca(FocoRecusa::Valor);
        db::abortSilently();
    }
    // The row is written only from here on, after both the rules and the conversion have passed,
    // so a refused title keeps exactly what the user typed.
    const SaidaChecagem& s = r.saida;
    f("MODALIDADE_PAGAMENTO").SetAsString(s.modalidadePagamento);
    f("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(s.sequencialEspecie);
    f("FAVORECIDO").SetAsString(s.favorecido);
    // The rebate is replaced only when the rules give one; otherwise the typed amount stays.
    if (s.abatimento) db::setField(f("ABATIMENTO"), *s.abatimento);
    f("TIPO_DESCONTO").SetAsString(s.tipoDesconto);
    if (s.travaDataEmissao && F_Titulo_Pagar_Detalhe) F_Titulo_Pagar_Detalhe->TravaDataEmissao();
    // The account is cleared when there is no payee or no account was found, so that the account
    // of an earlier payee does not stay on the title.
    if (e.codigoFavorecido == 0 || !s.idContaCorrenteEntidade)
        f("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    else
        f("ID_CONTA_CORRENTE_ENTIDADE").SetAsInteger(*s.idContaCorrenteEntidade);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost() {
    // The list can post without the detail window, hence the test.
    if (F_Titulo_Pagar_Detalhe) F_Titulo_Pagar_Detalhe->AposGravarTitulo();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit() {
    db::Query& q = Q_TituloPagar;
    if (Field* f = q.FindField(QStringLiteral("VALOR_LIQUIDO")))
        f->DisplayFormat = QStringLiteral("##,###,##0.00");
    if (F_Titulo_Pagar_Detalhe) F_Titulo_Pagar_Detalhe->AplicaEscolhasOrigem();
    // The row in the list may be older than the table, so the approval status and due date are
    // read again as the edit begins. Someone else may have approved the title since the list was
    // loaded.
    const auto gravado = Registro(
        QStringLiteral("SELECT situacao_aprovacao, data_vencimento FROM korva_fin.titulo_pagar "
                       "WHERE sequencial_titulo_pagar = :CHAVE"),
        {{"CHAVE", q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    // With no stored row to read, the values already loaded are kept.
    if (!gravado) return;
    const QString situacao = gravado->at(0).toString();
    q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).SetAsString(situacao);
    q.FieldByName(QStringLiteral("SITUACAO")).SetAsString(DescricaoSituacaoAprovacao(situacao));
    Field& venc = q.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // The due date is set only when it differs, which avoids marking an unchanged field as
    // modified.
    if (venc.AsDateTime() != gravado->at(1).toDateTime()) venc.SetValue(gravado->at(1));
}

// --- The edit rule ---------------------------------------------------------------------

void TF_Titulo_Pagar::B_AlteraClick() {
    frame::TF_EntryGrid2::B_AlteraClick();
    db::Query& q = Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) return;
    // The setting is that of the title's own company; a missing or null one counts as 0.
    const QVariant altera =
        Consulta(QStringLiteral("SELECT altera_titulo_pagar FROM "
                                "korva_fin.parametros WHERE codigo_empresa = "
                                ":EMPRESA"),
                 {{"EMPRESA", q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    // The approvals and endorsements on the row, together with the company's setting, decide
    // whether the title opens for change or only for viewing.
    const bool edita = AbreParaAlteracao(
        int(q.FieldByName(QStringLiteral("EXISTE_APROVACAO")).AsInteger()),
        int(q.FieldByName(QStringLiteral("EXISTE_VISTO")).AsInteger()), altera.toInt());
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    if (edita) {
        // Set before the record is opened. FormClose of the detail window also reads this flag:
        // the distribution and due term are checked on close only when it is true, so a title
        // opened for viewing closes without them.
        d.AtivaOuDesativa = true;
        d.b_parcela->SetEnabled(false);
        d.AlteraRegistro(q);
    } else {
        d.AtivaOuDesativa = false;
        d.ConsultaRegistro(q);
    }
}

// --- Deleting a title ------------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete() {
    // An exception raised here stops the delete. The origin is tested first and needs no query;
    // the approval records are read only when payment approval is switched on.
    db::Query& q = Q_TituloPagar;
    const QString origem = q.FieldByName(QStringLiteral("ORIGEM")).AsString();
    // Titles of these four origins are refused here unless v_origem is "O", which lifts this test
    // but not the approval tests below.
    if (v_origem != u"O" && (origem == Origem::NotaEntrada || origem == Origem::Contrato ||
                             origem == Origem::Adiantamento || origem == Origem::Conversao)) {
        ui::MessageDlg(kMsgExclusaoOrigem, ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
    if (frame::BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1) return;
    // An aggregate without GROUP BY returns one row even when nothing matches, so a title with no
    // approval records gives three zeros and tipos can be read directly.
    const auto tipos = Registro(
        QStringLiteral("SELECT count(*) FILTER (WHERE tipo = 'A') AS aprovados, count(*) FILTER "
                       "(WHERE tipo = 'V') AS vistados, count(*) FILTER (WHERE tipo = 'R') AS "
                       "reprovados FROM "
                       "korva_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = :CHAVE"),
        {{"CHAVE", q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    // Leaves by exception through the abort, so the first refusal that applies is the only one
    // shown.
    const auto refusa = [](const QString& msg) {
        ui::MessageDlg(msg, ui::mtInformation, ui::mbOK);
        db::abortSilently();
    };
    // The order sets which message wins: a title with one A record and two R records is reported
    // as approved.
    if (tipos->at(0).toInt() > 0) refusa(kMsgExclusaoAprovado);
    if (tipos->at(1).toInt() > 0) refusa(kMsgExclusaoVistado);
    if (tipos->at(2).toInt() > 0) refusa(kMsgExclusaoReprovado);
}

}  // namespace korva::payables
