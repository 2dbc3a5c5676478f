/*
 * Holds the cattle items of one purchase order in a cached dataset, from reading them to writing
 * them with the order's save. Abre reads the items and the prices negotiated by species; a posted
 * row passes the checks of BeforePost, and AfterPost and BeforeDelete note its audit text.
 * GravaPendentes then applies the cached rows and joins the discount table calls to the caller's
 * batch. Gravado must follow the commit of the order: it sends the audit and renews the lists of
 * stored species and ids, which the next duplicate check and discount comparison start from.
 * CancelaPendentes is the way out when the changes are dropped.
 */
#include "orders/items/ItensOrdemCompra.h"

#include "orders/RegistroAlterado.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/EscritasJuntas.h"
#include "orders/items/CotaSql.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace korva::orders {

using db::Field;
using db::Query;

namespace {

// The quoted aliases are the field names used by the checks, the totals and the parameters of the
// write statements, so renaming one here means renaming it there. DESCRICAO_SITUACAO comes as null
// and gets its text in AfterOpen. VERSAO_REGISTRO is PostgreSQL's xmin, which changes when the row
// is updated and so tells whether the row is still the one read.
const QString kItens = QString::fromUtf8(R"__(/*PRG# 3362*/
SELECT *
  FROM (SELECT i.id_especie_gado AS "Código",
               e.descricao AS "Espécie do Gado",
               i.quantidade AS "Quantidade",
               i.peso_medio AS "Média de Peso",
               i.valor_pauta AS "Valor Pauta",
               i.valor_arroba AS "Valor Arroba",
               i.id_item_ordem_compra_gado, i.id_ordem_compra_gado, i.observacao, i.forma_pagamento,
               i.id_raca, i.justificativa, i.usuario_criacao, i.data_criacao,
               r.codigo_raca, r.descricao AS descricao_raca,
               coalesce(i.situacao, 'O') AS situacao,
               CAST(NULL AS varchar(30)) AS descricao_situacao,
               i.aliquota_comissao,
               CAST(CAST(i.xmin AS text) AS bigint) AS versao_registro
          FROM korva_pec.item_ordem_compra_gado i
          JOIN korva_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
          LEFT JOIN korva_pec.classificacao_pesagem dc ON dc.id_classificacao_pesagem = i.de_classificacao
          LEFT JOIN korva_pec.classificacao_pesagem pc ON pc.id_classificacao_pesagem = i.para_classificacao
          LEFT JOIN korva_pec.raca r ON r.id_raca = i.id_raca
         WHERE i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO) x
 ORDER BY "Código")__");

// The price situation is not written: the database derives it from what the save writes, and
// the statements return it with the row's version.
const QString kColunasItem = QStringLiteral(
    "id_especie_gado, quantidade, peso_medio, valor_arroba, observacao, forma_pagamento, "
    "valor_pauta, id_raca, aliquota_comissao, justificativa");

// Goes last in the insert and the update, so the row in the window takes the situation the
// database settled on in place of the one ValidaPreco had set. The delete has no row left to
// return and does without it.
QString situacaoComVersao() {
    return db::RowVersionReturning() + QStringLiteral(", situacao");
}

// VALOR_TABELA and VALOR_MARGEM_NEGOCIACAO feed the price check of ValidaPreco, which finds its
// row by ID_ESPECIE_GADO. Of these columns only VALOR_NEGOCIADO is written back.
const QString kNegociacao =
    QString::fromUtf8(R"__(SELECT n.id_preco_originacao_item_oc, n.valor_tabela, n.valor_negociado,
       pi.unidade_compra, pi.valor_margem_negociacao, pi.id_especie_gado, e.descricao
       , CAST(CAST(n.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.preco_originacao_item_oc n
  JOIN korva_pec.preco_originacao_item pi ON pi.id_preco_originacao_item = n.id_preco_originacao_item
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = pi.id_especie_gado
 WHERE n.id_ordem_compra_gado = :id_ordem_compra_gado
 ORDER BY pi.id_especie_gado)__");

// Null and blank text both answer "no value", so blank text never gets as far as the decimal
// conversion. ValidaBloqueio needs this to tell an empty field from a zero.
std::optional<Decimal> decimalDoCampo(const Field& f) {
    if (f.IsNull()) return std::nullopt;
    if (f.AsString().trimmed().isEmpty()) return std::nullopt;
    return Decimal::fromField(f);
}

// Compares with the value read or last written, not with the previous keystroke: a species changed
// and then put back counts as unchanged.
bool mudou(const Field& f) {
    return f.Value() != f.OldValue();
}

}  // namespace

// Callers count on this not returning: the lines after a refusal take the refused case as
// excluded, such as the reading of a decimal from a field just found not to be blank. The message
// is shown first because the abort itself is silent.
void RecusaItem(const QString& mensagem, bool erro) {
    ui::MessageDlg(mensagem, erro ? ui::mtError : ui::mtWarning, ui::mbOK);
    db::abortSilently();
}

// The species flag lives in another table and comes through a subselect, so a company without a
// row there still gets its purchase parameters, with that flag null.
QString ParametrosItem::Sql() {
    return QStringLiteral(
        "SELECT p.validar_cota_oc, p.validar_cota_metodo, p.cota_abate_data_digitacao,"
        "       p.informar_preco_tabela_oc, p.controle_desconto, p.unidade_compra,"
        "       (SELECT g.validar_especie_negociada_oc FROM korva_pec.parametros g"
        "         WHERE g.codigo_empresa = p.codigo_empresa) AS validar_especie_negociada_oc"
        "  FROM korva_pec.parametro_ordem_compra_gado p"
        " WHERE p.codigo_empresa = :codigo_empresa");
}

// A company without a parameter row gets the defaults of the struct, not an error.
ParametrosItem ParametrosItem::Le(db::Database& db, int codigoEmpresa) {
    Consulta c(db, Sql());
    Query& q = c.p("codigo_empresa", qint64(codigoEmpresa)).abre();
    ParametrosItem p;
    if (q.IsEmpty()) return p;
    p.validarCotaOc = int(q.FieldByName("VALIDAR_COTA_OC").AsInteger());
    p.validarCotaMetodo = q.FieldByName("VALIDAR_COTA_METODO").AsString();
    p.cotaAbateDataDigitacao = int(q.FieldByName("COTA_ABATE_DATA_DIGITACAO").AsInteger());
    p.informarPrecoTabelaOc = int(q.FieldByName("INFORMAR_PRECO_TABELA_OC").AsInteger());
    p.controleDesconto = int(q.FieldByName("CONTROLE_DESCONTO").AsInteger());
    p.validarEspecieNegociadaOc = int(q.FieldByName("VALIDAR_ESPECIE_NEGOCIADA_OC").AsInteger());
    const QString unidade = q.FieldByName("UNIDADE_COMPRA").AsString();
    // The stored code "A" is turned into "@" here, so code that reads unidadeCompra must compare
    // with "@"; other codes pass unchanged.
    p.unidadeCompra = unidade == u"A" ? QStringLiteral("@") : unidade;
    return p;
}

// An item being inserted is never locked. For an existing one, situation "FE" with a modification
// id above 0 locks whatever the parameters say; otherwise the lock needs habilitaBotaoInclui and
// validarEspecieNegociadaOc at 0. So "FE" with id 0, the button enabled and the parameter at 1
// leaves the item free.
bool ItemBloqueado(const OrdemDoItem& o, const ParametrosItem& p, bool editando) {
    if (!editando) return false;
    if (o.situacao == u"FE" && o.idModificaOc > 0) return true;
    return o.habilitaBotaoInclui && p.validarEspecieNegociadaOc == 0;
}

// An existing item is asked for a justification only if it already has one, so older items without
// it can still be changed. Text made of spaces counts as none.
bool ExigeJustificativa(const OrdemDoItem& o, bool inserindo, const QString& justificativa) {
    return o.habilitaBotaoInclui && (inserindo || !justificativa.trimmed().isEmpty());
}

// ---------------------------------------------------------------------------------------------

ItensOrdemCompra::ItensOrdemCompra(db::Database& db, OrdemDoItem ordem, ParametrosItem par)
    : m_db(db), m_ordem(std::move(ordem)), m_par(std::move(par)) {
    // With cached updates a Post stays in memory; the statements set below run when GravaPendentes
    // applies the rows. The update object is a member given by address, so it has to live as long
    // as the query that uses it.
    Q_Item_Ordem_Compra_Gado.Name = QStringLiteral("Q_Item_Ordem_Compra_Gado");
    Q_Item_Ordem_Compra_Gado.setDatabase(&db);
    Q_Item_Ordem_Compra_Gado.SetSQL(kItens);
    Q_Item_Ordem_Compra_Gado.CachedUpdates = true;
    Q_Item_Ordem_Compra_Gado.UpdateObject = &Upd_Item_Ordem_Compra;
    Upd_Item_Ordem_Compra.Name = QStringLiteral("Upd_Item_Ordem_Compra");
    // These parameters pair by position with kColunasItem, in the insert and in the row form of
    // the update alike. A column added, removed or moved in one list needs the same change in the
    // other, or values land in the wrong columns.
    const QString valores = QStringLiteral(
        ":\"Código\", :\"Quantidade\", :\"Média de Peso\", :\"Valor Arroba\", :OBSERVACAO, "
        ":FORMA_PAGAMENTO, :\"Valor Pauta\", :ID_RACA, :ALIQUOTA_COMISSAO, "
        ":JUSTIFICATIVA");
    // The item's key, its order and its creation data are written here alone. The update leaves
    // them out, so later changes keep the original creator and date.
    Upd_Item_Ordem_Compra.InsertSQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("INSERT INTO korva_pec.item_ordem_compra_gado (") + kColunasItem +
            QStringLiteral(", id_item_ordem_compra_gado, id_ordem_compra_gado, usuario_criacao, "
                           "data_criacao)"),
        QStringLiteral("VALUES (") + valores +
            QStringLiteral(", :ID_ITEM_ORDEM_COMPRA_GADO, :ID_ORDEM_COMPRA_GADO, "
                           ":USUARIO_CRIACAO, :DATA_CRIACAO)"),
        situacaoComVersao()};
    // The row is found by its old key and its version together. If another session changed it
    // since it was read, the condition matches no row, which is the case StaleMessage words for
    // the user.
    Upd_Item_Ordem_Compra.ModifySQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("UPDATE korva_pec.item_ordem_compra_gado SET (") + kColunasItem +
            QStringLiteral(") = (") + valores + u')',
        QStringLiteral(" WHERE id_item_ordem_compra_gado = :OLD_ID_ITEM_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), situacaoComVersao()};
    // Deleting also asks for the version read, so an item changed elsewhere in the meantime is not
    // removed unseen.
    Upd_Item_Ordem_Compra.DeleteSQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("DELETE FROM korva_pec.item_ordem_compra_gado"),
        QStringLiteral(" WHERE id_item_ordem_compra_gado = :OLD_ID_ITEM_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND ") + db::RowVersionCondition()};
    Upd_Item_Ordem_Compra.StaleMessage =
        MsgRegistroAlterado(QCoreApplication::translate("ItensOrdemCompra", "este item"));
    // The handlers capture this object's address, so it must stay where it was built while the
    // dataset can raise events.
    Q_Item_Ordem_Compra_Gado.AfterOpen.add([this](db::Dataset&) { AfterOpen(); });
    Q_Item_Ordem_Compra_Gado.AfterInsert.add([this](db::Dataset&) { AfterInsert(); });
    Q_Item_Ordem_Compra_Gado.BeforePost.add([this](db::Dataset&) { BeforePost(); });
    Q_Item_Ordem_Compra_Gado.BeforeDelete.add([this](db::Dataset&) { BeforeDelete(); });
    // The text is taken before the first keystroke of the edit, because by AfterPost the fields
    // already hold the new values and the audit of an update has to tell the old ones.
    Q_Item_Ordem_Compra_Gado.BeforeEdit.add(
        [this](db::Dataset&) { m_textoAntes = TextoAuditoria(); });
    Q_Item_Ordem_Compra_Gado.AfterPost.add([this](db::Dataset&) { AfterPost(); });
    DS_Item_Ordem_Compra_Gado.SetDataSet(&Q_Item_Ordem_Compra_Gado);

    QNegociacaoEspecie.Name = QStringLiteral("QNegociacaoEspecie");
    QNegociacaoEspecie.setDatabase(&db);
    QNegociacaoEspecie.SetSQL(kNegociacao);
    QNegociacaoEspecie.CachedUpdates = true;
    QNegociacaoEspecie.UpdateObject = &UpdateSQLNegociacaoEspecie;
    // The table value and the margin come from the price table and are left alone; the version
    // condition guards this row in the same way as an item.
    UpdateSQLNegociacaoEspecie.ModifySQL = {
        QStringLiteral("UPDATE korva_pec.preco_originacao_item_oc SET valor_negociado = "
                       ":VALOR_NEGOCIADO"),
        QStringLiteral(" WHERE id_preco_originacao_item_oc = :OLD_ID_PRECO_ORIGINACAO_ITEM_OC"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    UpdateSQLNegociacaoEspecie.StaleMessage = MsgRegistroAlterado(
        QCoreApplication::translate("ItensOrdemCompra", "este preço negociado"));
    QNegociacaoEspecie.AfterOpen.add([](db::Dataset& ds) {
        for (const char* f : {"VALOR_TABELA", "VALOR_NEGOCIADO", "VALOR_MARGEM_NEGOCIACAO"})
            ds.FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral("##,###,##0.00");
    });
}

// Detaches the data source while both members still exist, so it holds no pointer to the dataset
// when the members are destroyed one after the other.
ItensOrdemCompra::~ItensOrdemCompra() {
    DS_Item_Ordem_Compra_Gado.SetDataSet(nullptr);
}

// Both queries are closed before their parameters change, and both parameters must be set before
// the joint opening. The lists filled afterwards describe what is stored at this moment and stay
// as they are until Gravado, however the rows change in the window.
void ItensOrdemCompra::Abre() {
    // The items and their negotiation by species, read in one round trip.
    Q_Item_Ordem_Compra_Gado.Close();
    Q_Item_Ordem_Compra_Gado.ParamByName("ID_ORDEM_COMPRA_GADO")
        .SetValue(m_ordem.idOrdemCompraGado);
    QNegociacaoEspecie.Close();
    QNegociacaoEspecie.ParamByName("id_ordem_compra_gado").SetValue(m_ordem.idOrdemCompraGado);
    db::Query::OpenTogether({&Q_Item_Ordem_Compra_Gado, &QNegociacaoEspecie});
    // The starting point for GravaTabelaDesconto, which compares it with the species held at the
    // save to find those that left and those that entered.
    m_especiesGravadas = EspeciesDaJanela();
    // BeforePost leaves these ids out of its duplicate query, since the window knows better than
    // the database what has become of those rows.
    m_idsGravados.clear();
    auto& q = Q_Item_Ordem_Compra_Gado;
    for (int r = 0; r < q.RecordCount(); ++r)
        q.withRow(r, [&] {
            m_idsGravados.push_back(q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsInteger());
        });
}

// The formats change only what is shown. Weight and unit price show four decimals, the same number
// BeforePost accepts, so an accepted value is not shown rounded.
void ItensOrdemCompra::AfterOpen() {
    m_auditoria.clear();  // what was read anew has no change to tell
    auto& q = Q_Item_Ordem_Compra_Gado;
    q.FieldByName("Média de Peso").DisplayFormat = QStringLiteral("##,###,##0.0000");
    q.FieldByName("Valor Arroba").DisplayFormat = QStringLiteral("##,###,##0.0000");
    q.FieldByName("Valor Pauta").DisplayFormat = QStringLiteral("##,###,##0.00");
    q.FieldByName("ALIQUOTA_COMISSAO").DisplayFormat = QStringLiteral("##,###,##0.00");
    // The description follows the code, from the one table of descriptions.
    q.FieldByName("DESCRICAO_SITUACAO").OnGetText = [](const Field& f, bool) {
        return DescricaoSituacaoItem(f.DataSet()->FieldByName("SITUACAO").AsString());
    };
}

// The key is drawn from the sequence when the row is created and not when it is written, because
// the audit list and the duplicate check identify the item by it before the save. A cancelled
// insert just leaves a gap in the sequence.
void ItensOrdemCompra::AfterInsert() {
    auto& q = Q_Item_Ordem_Compra_Gado;
    q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO")
        .SetAsInteger(qint64(frame::ProximoSequencial("KORVA_PEC.SQ_ITEM_ORDEM_COMPRA_GADO")));
    q.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsInteger(m_ordem.idOrdemCompraGado);
    q.FieldByName("FORMA_PAGAMENTO").SetAsString(FormaAVista);
    q.FieldByName("USUARIO_CRIACAO").SetAsString(frame::RetornaUsuario());
    q.FieldByName("DATA_CRIACAO").SetAsDateTime(frame::DataHoraServidor());
    // A starting value: ValidaPreco may replace it at the post, and the insert brings back the one
    // the database derived.
    q.FieldByName("SITUACAO").SetAsString(SituacaoItem::Ok);
}

// ---------------------------------------------------------------------------------------------

TComissaoEspecie ItensOrdemCompra::ComissaoEspecie(const QString& codigoAssessor) const {
    // The early exits return the defaults, where utiliza is 0. Callers read that as "no rate by
    // species", so a blank or unknown assessor does not stop an item from being posted.
    TComissaoEspecie r;
    const QString codigo = codigoAssessor.trimmed();
    if (codigo.isEmpty()) return r;
    bool numero = false;
    // The conversion also fails for a number too big for 64 bits, which ends the same way as a
    // code with letters.
    const qint64 cod = codigo.toLongLong(&numero);
    if (!numero) return r;  // an entity code is a number: no such assessor
    Consulta c(m_db,
               QStringLiteral(
                   "SELECT t.metodo_calculo, t.tipo_valor_percentual,"
                   "       t.alterar_aliquota_negociacao, t.id_tipo_comissao"
                   "  FROM korva_pec.tipo_comissao t"
                   "  JOIN korva_pec.assessor_pecuario a ON a.id_tipo_comissao = t.id_tipo_comissao"
                   "  JOIN korva_ven.entidade e ON e.id_entidade = a.id_entidade"
                   " WHERE e.codigo_entidade = :codigo"));
    Query& q = c.p("codigo", cod).abre();
    if (q.IsEmpty()) return r;
    r.utiliza = UtilizaAliquotaEspecie(q.FieldByName("METODO_CALCULO").AsString(),
                                       q.FieldByName("TIPO_VALOR_PERCENTUAL").AsString())
                    ? 1
                    : 0;
    // Filled in even when utiliza is 0: the commission type was found, it just does not work by
    // species. Callers test utiliza before they use the id.
    r.permite_alterar_aliquota = int(q.FieldByName("ALTERAR_ALIQUOTA_NEGOCIACAO").AsInteger());
    r.idEspecieComissao = int(q.FieldByName("ID_TIPO_COMISSAO").AsInteger());
    return r;
}

// A missing row and a null rate differ here: the first throws with a message naming the commission
// type, the second counts as 0. Callers should come here only when utiliza is 1, since other
// commission types need no rate per species.
Decimal ItensOrdemCompra::aliquotaComissaoEspecie(int idTipo, int idEspecie) const {
    Consulta c(m_db,
               QStringLiteral("SELECT aliquota_comissao FROM korva_pec.tipo_comissao_especie"
                              " WHERE id_tipo_comissao = :tipo AND id_especie_gado = :especie"));
    Query& q = c.p("tipo", qint64(idTipo)).p("especie", qint64(idEspecie)).abre();
    if (q.IsEmpty()) throw db::Error(MsgAliquotaComissaoNaoCadastrada(idTipo));
    return Decimal::fromFieldOr0(q.FieldByName("ALIQUOTA_COMISSAO"));
}

// ---------------------------------------------------------------------------------------------
// The save of an item, in the order of its rules; the first refusal ends it.

namespace {
// A negative casas marks a text field, for which only presence is checked; 0 asks for a whole
// number, and 4 allows up to four decimals.
struct Obrigatorio {
    const char* campo;
    const char* mensagem;
    int casas;  // decimals the column keeps
};
// The order of the rows is the order in which the user meets the refusals. The messages are only
// marked for translation here and are translated when shown, so a change of text must also reach
// the translation files.
const Obrigatorio kObrigatorios[] = {
    {"CODIGO_RACA", QT_TRANSLATE_NOOP("ItensOrdemCompra", "ATENÇÃO: Raça não informada! "), -1},
    {"Código", QT_TRANSLATE_NOOP("ItensOrdemCompra", "ATENÇÃO: Espécie não informada! "), 0},
    {"Quantidade", QT_TRANSLATE_NOOP("ItensOrdemCompra", "ATENÇÃO: Quantidade não informada! "), 0},
    {"Média de Peso",
     QT_TRANSLATE_NOOP("ItensOrdemCompra", "ATENÇÃO: Média de peso não informada! "), 4},
    {"Valor Arroba",
     QT_TRANSLATE_NOOP("ItensOrdemCompra", "ATENÇÃO: Valor unitário não informado! "), 4},
};

// The values the item's checks name, by field: the field's name is the Portuguese source of
// the name the message shows in the module's language.
const char* const kNomesDosCampos[] = {
    QT_TRANSLATE_NOOP("ItensOrdemCompra", "Código"),
    QT_TRANSLATE_NOOP("ItensOrdemCompra", "Quantidade"),
    QT_TRANSLATE_NOOP("ItensOrdemCompra", "Média de Peso"),
    QT_TRANSLATE_NOOP("ItensOrdemCompra", "Valor Arroba"),
};

// A field without an entry in the list comes back under its own name, so a message always has
// something to show.
QString nomeDoCampo(const QString& campo) {
    for (const char* nome : kNomesDosCampos)
        if (campo == QString::fromUtf8(nome))
            return QCoreApplication::translate("ItensOrdemCompra", nome);
    return campo;
}
}  // namespace

// Acts only where the items are locked for editing, since there the user cannot change the rate by
// hand. True means the rows were rewritten and are now pending; false means nothing was touched.
bool ItensOrdemCompra::AtualizaComissaoAssessor(bool mudouAssessor) {
    auto& q = Q_Item_Ordem_Compra_Gado;
    if (!ItemBloqueado(m_ordem, m_par, true)) return false;
    if (!mudouAssessor || !q.Active() || q.IsEmpty()) return false;
    const TComissaoEspecie comissao = ComissaoEspecie(m_ordem.codigoAssessor);
    // Lets BeforePost pass at once: its full checks would refuse this very change of the
    // commission rate on a locked item. AfterPost still runs, so the change reaches the audit.
    m_atualizandoComissao = true;
    try {
        // A commission that does not work by species sets the rate to 0 and not to null. If the
        // new assessor's type lacks a rate for one of the species, the lookup throws and the loop
        // ends there.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            const Decimal aliquota =
                comissao.utiliza == 1
                    ? aliquotaComissaoEspecie(comissao.idEspecieComissao,
                                              int(q.FieldByName("Código").AsInteger()))
                    : Decimal();
            db::setField(q.FieldByName("ALIQUOTA_COMISSAO"), aliquota);
            q.Post();
        }
    } catch (...) {
        // The row under edit is cancelled before the flag drops. With the flag left up, later
        // posts would skip their checks.
        if (q.State() == db::DatasetState::Edit) q.Cancel();
        m_atualizandoComissao = false;
        throw;
    }
    m_atualizandoComissao = false;
    q.First();
    return true;
}

// Runs the rules from the cheap to the dependent: presence and format, the lock, breed and
// species, duplicates, then price and totals, which use values filled in on the way. Nothing is
// written to the database here; a refusal leaves the row in its edit state.
void ItensOrdemCompra::BeforePost() {
    auto& q = Q_Item_Ordem_Compra_Gado;
    if (m_atualizandoComissao) return;  // only the rate changed, set by the assessor change
    const bool inserindo = q.State() == db::DatasetState::Insert;
    const TComissaoEspecie comissao = ComissaoEspecie(m_ordem.codigoAssessor);

    // Blank is refused first because the sign and decimals tests below read a number straight from
    // the field. Zero is accepted; only values below it are refused.
    for (const auto& o : kObrigatorios) {
        const Field& f = q.FieldByName(QString::fromUtf8(o.campo));
        if (f.AsString().trimmed().isEmpty())
            RecusaItem(QCoreApplication::translate("ItensOrdemCompra", o.mensagem));
        if (o.casas < 0) continue;
        const auto v = Decimal::fromField(f);
        if (v->isNegative())
            RecusaItem(QCoreApplication::translate("ItensOrdemCompra",
                                                   "ATENÇÃO: %1 não pode ser negativo! ")
                           .arg(nomeDoCampo(f.FieldName())));
        // Trailing zeros do not count: a weight of 18.50000 becomes 18.5 with one decimal and
        // passes the limit of 4, while 18.12345 keeps five and is refused. For the quantity the
        // limit is 0, so 20.0 passes and 20.5 does not.
        if (v->normalized().scale() > o.casas)
            RecusaItem(QCoreApplication::translate(
                           "ItensOrdemCompra", "ATENÇÃO: %1 aceita no máximo %2 casas decimais! ")
                           .arg(nomeDoCampo(f.FieldName()))
                           .arg(o.casas));
    }
    // Comes before the lookups so that a forbidden change is named as such, and not as an unknown
    // breed or a repeated species.
    ValidaBloqueio();

    // Breed codes are text ("NEL"): the code is bound as text, so any typed text only finds a
    // breed or none.
    Consulta raca(m_db, QStringLiteral("SELECT id_raca FROM korva_pec.raca"
                                       " WHERE codigo_raca = CAST(:codigo AS varchar)"));
    // The result stays open for later: its ID_RACA goes into the item once the duplicate check has
    // passed.
    Query& qr = raca.p("codigo", q.FieldByName("CODIGO_RACA").AsString().trimmed()).abre();
    if (qr.IsEmpty())
        RecusaItem(
            QCoreApplication::translate("ItensOrdemCompra", "Atenção: Raça não cadastrada!"));

    const qint64 especie = q.FieldByName("Código").AsInteger();
    Consulta esp(m_db, QStringLiteral("SELECT descricao FROM korva_pec.especie_gado"
                                      " WHERE id_especie_gado = :especie"));
    if (esp.p("especie", especie).abre().IsEmpty())
        RecusaItem(
            QCoreApplication::translate("ItensOrdemCompra", "Atenção: Espécie não cadastrada!"));

    // An edit that keeps its species skips this check, as it cannot create a duplicate.
    if (inserindo || mudou(q.FieldByName("Código"))) {
        // Stored rows of the species count unless the window holds them (it checks those
        // below, as they are now: one deleted or changed in the window no longer counts).
        QStringList ids;
        // The ids become a PostgreSQL array text such as "{41,42}". With no stored rows it is
        // "{}", which excludes nothing, so the count covers the order's other rows of the species.
        for (qint64 id : m_idsGravados) ids << QString::number(id);
        Consulta dup(
            m_db,
            QStringLiteral("SELECT count(*) AS n FROM korva_pec.item_ordem_compra_gado"
                           " WHERE id_ordem_compra_gado = :ordem AND id_especie_gado = :especie"
                           "   AND id_item_ordem_compra_gado <> :item"
                           "   AND NOT id_item_ordem_compra_gado = ANY (CAST(:ids AS numeric[]))"));
        Query& qd = dup.p("ordem", m_ordem.idOrdemCompraGado)
                        .p("especie", especie)
                        .p("item", q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsInteger())
                        .p("ids", u'{' + ids.join(u',') + u'}')
                        .abre();
        // The rows this window holds count too: a second row typed before the first is saved.
        bool outraLinha = false;
        // The row being posted holds the species itself and would match, so it is passed over. The
        // loop stops at the first other row found.
        const int atual = q.CurrentRow();
        for (int r = 0; r < q.RecordCount() && !outraLinha; ++r) {
            if (r == atual) continue;
            q.withRow(r, [&] { outraLinha = q.FieldByName("Código").AsInteger() == especie; });
        }
        // Either source is enough: the count finds rows another session added since the opening,
        // the loop finds those in this window. This refusal shows as an error, unlike the warnings
        // around it.
        if (qd.FieldByName("N").AsInteger() > 0 || outraLinha)
            RecusaItem(QCoreApplication::translate(
                           "ItensOrdemCompra",
                           "Atenção: A espécie informada já foi cadastrada para esta "
                           "ordem de compra."),
                       true);
    }

    // The user types the breed code but the table stores its id, so the id is set anew at each
    // checked post and follows a changed code.
    q.FieldByName("ID_RACA").SetValue(qr.FieldByName("ID_RACA").Value());

    Consulta pauta(m_db,
                   QStringLiteral("SELECT DISTINCT p.valor FROM korva_pec.pauta_compra_gado p"
                                  "  JOIN korva_mat.estado e ON e.uf = p.uf"
                                  " WHERE p.uf = :UF AND p.id_especie_gado = :ID_ESPECIE_GADO"));
    // The official value is looked up for the order's state and the species. Without a row the
    // field keeps the value it had.
    Query& qp = pauta.p("UF", m_ordem.uf).p("ID_ESPECIE_GADO", especie).abre();
    if (!qp.IsEmpty()) q.FieldByName("Valor Pauta").SetValue(qp.FieldByName("VALOR").Value());

    // Both calls depend on what was set above: the price check needs the unit price already known
    // to be present, and the totals use the official value just filled in.
    ValidaPreco();
    ValidaTotais();

    // Applies only while the window shows the field and the order is not being released to
    // invoicing; text of spaces counts as blank.
    if (justificativaVisivel && !liberandoFaturamento &&
        q.FieldByName("JUSTIFICATIVA").AsString().trimmed().isEmpty())
        RecusaItem(QCoreApplication::translate(
            "ItensOrdemCompra",
            "É necessário informar uma Justificativa para a inclusão do item!"));

    // Classifications without a company serve every company.
    Consulta cls(m_db,
                 QStringLiteral("SELECT 1 FROM korva_pec.classificacao_pesagem"
                                " WHERE id_especie_gado = :especie"
                                "   AND (codigo_empresa = :empresa OR codigo_empresa IS NULL)"));
    // The weighing classification need not be chosen on the item, but at least one must exist for
    // the species.
    if (cls.p("especie", especie).p("empresa", qint64(m_ordem.codigoEmpresa)).abre().IsEmpty())
        RecusaItem(QCoreApplication::translate(
            "ItensOrdemCompra",
            "Atenção! Não existe classificação pesagem para a Espécie Informada!"));

    // Fills the rate only when it is null, so a rate already there, 0 included, is kept. The
    // lookup throws if the commission type has no rate for the species, which also stops the post.
    if (comissao.utiliza == 1 && q.FieldByName("ALIQUOTA_COMISSAO").IsNull())
        db::setField(q.FieldByName("ALIQUOTA_COMISSAO"),
                     aliquotaComissaoEspecie(comissao.idEspecieComissao, int(especie)));
}

// A locked item keeps breed, species, average weight and commission, whatever path changed
// them.
void ItensOrdemCompra::ValidaBloqueio() {
    // The state is passed as the "editing" answer, so a row being inserted goes through even in an
    // order whose items are locked.
    auto& q = Q_Item_Ordem_Compra_Gado;
    if (!ItemBloqueado(m_ordem, m_par, q.State() == db::DatasetState::Edit)) return;
    for (const char* campo : {"CODIGO_RACA", "Código", "Média de Peso", "ALIQUOTA_COMISSAO"}) {
        const Field& f = q.FieldByName(QString::fromUtf8(campo));
        if (f.Value() == f.OldValue()) continue;
        // The raw values may differ in form while the number is the same, as with 18.5 read and
        // 18.5000 typed, and that is no change. If either side has no number, as when a rate goes
        // from null to 0, the difference stands and is refused.
        const auto novo = decimalDoCampo(f);
        const QVariant antigo = f.OldValue();
        const auto velho =
            antigo.isNull() ? std::nullopt : Decimal::parse(antigo.toString().toStdString());
        if (novo && velho && *novo == *velho) continue;
        RecusaItem(QCoreApplication::translate(
            "ItensOrdemCompra",
            "Atenção! Item bloqueado: somente Quantidade, Valor Unitário, "
            "Forma de Pagamento e Justificativa podem ser alterados."));
    }
}

// A nonzero parameter picks the issue date, 0 the slaughter date. The quota and the release are
// both looked up on this date, so the two belong to the same day.
QDate ItensOrdemCompra::DataCota() const {
    return m_par.cotaAbateDataDigitacao != 0 ? m_ordem.dataEmissao : m_ordem.dataAbate;
}

// validarCotaOc picks the rule: 1 checks against the quota, 2 against the origination price, and
// other values leave the situation as it is.
void ItensOrdemCompra::ValidaPreco() {
    auto& q = Q_Item_Ordem_Compra_Gado;
    const qint64 especie = q.FieldByName("Código").AsInteger();
    // Read without a test because BeforePost has already refused a blank unit price; a call from
    // elsewhere would have to secure that first.
    const Decimal valor = *Decimal::fromField(q.FieldByName("Valor Arroba"));
    Field& situacao = q.FieldByName("SITUACAO");

    if (m_par.validarCotaOc == 1) {
        Consulta cota(m_db, sql::ValorCota);
        Query& qc = cota.p("DATA_EMISSAO", Dia(DataCota()))
                        .p("CODIGO_EMPRESA", qint64(m_ordem.codigoEmpresa))
                        .p("ID_ESPECIE_GADO", especie)
                        .p("UF", m_ordem.uf)
                        .abre();
        // No quota row and a quota with null prices are kept apart: the first stays empty, the
        // second becomes a quota of 0. ClassificaCota receives that difference.
        std::optional<CotaPreco> cotaPreco;
        if (!qc.IsEmpty())
            cotaPreco = CotaPreco{Decimal::fromFieldOr0(qc.FieldByName("PRECO_AVISTA")),
                                  Decimal::fromFieldOr0(qc.FieldByName("PRECO_APRAZO"))};
        // An item has no lot price line: the line of the release union is always null here,
        // never one left over from a lot check.
        Consulta lib(m_db, sql::LiberacaoCota);
        // The release is sought for the item's current payment form, so changing from cash to term
        // looks for another release. The parameter data_abate takes the quota date, which may be
        // the issue date.
        Query& ql = lib.p("codigo_empresa", qint64(m_ordem.codigoEmpresa))
                        .p("id_ordem_compra_gado", m_ordem.idOrdemCompraGado)
                        .p("id_especie_gado", especie)
                        .p("forma_pagamento", q.FieldByName("FORMA_PAGAMENTO").AsString())
                        .p("data_abate", Dia(DataCota()))
                        .p("id_lote_abate_preco", QVariant())
                        .abre();
        std::optional<LiberacaoPreco> liberacao;
        if (!ql.IsEmpty())
            liberacao =
                LiberacaoPreco{Decimal::fromFieldOr0(ql.FieldByName("VALOR_ARROBA_LIBERADO")),
                               ql.FieldByName("FORMA_PAGAMENTO").AsString()};
        // A refusal ends the post with its message before the situation is touched. Otherwise the
        // answer is stored, even when it marks the item as waiting for release.
        const auto r = ClassificaCota(m_par.validarCotaMetodo == u"G",
                                      q.FieldByName("FORMA_PAGAMENTO").AsString(), valor, cotaPreco,
                                      liberacao);
        if (r.recusado) RecusaItem(r.mensagem);
        situacao.SetAsString(r.situacao);
        return;
    }
    if (m_par.validarCotaOc != 2) return;
    // With 0 the base price comes from the origination table named by the order, with 1 from the
    // prices negotiated for this order. Other values change nothing.
    if (m_par.informarPrecoTabelaOc == 0) {
        Consulta tab(m_db, QStringLiteral("SELECT valor_base, valor_margem_negociacao"
                                          "  FROM korva_pec.preco_originacao_item"
                                          " WHERE id_preco_originacao = :id_preco_originacao"
                                          "   AND id_especie_gado = :id_especie_gado"));
        Query& qt = tab.p("id_preco_originacao", m_ordem.idPrecoOriginacao)
                        .p("id_especie_gado", especie)
                        .abre();
        // A species missing from the price table is refused and not left unclassified; the message
        // names both the species and the table.
        if (qt.IsEmpty())
            RecusaItem(QCoreApplication::translate("ItensOrdemCompra", "Atenção! Espécie ") +
                       QString::number(especie) + u'-' +
                       q.FieldByName("Espécie do Gado").AsString() +
                       QCoreApplication::translate(
                           "ItensOrdemCompra", " não localizada na Tabela de Preço Originação ") +
                       QString::number(m_ordem.idPrecoOriginacao) + QStringLiteral(" - ") +
                       m_ordem.descricaoPrecoOriginacao);
        // With a base of 300 and a margin of 5, a price of 300 gives "PO", 305 gives "DM" and
        // 305.01 gives "AM". None of these refuses the item; they only mark it.
        situacao.SetAsString(ClassificaPrecoTabela(
            valor, Decimal::fromFieldOr0(qt.FieldByName("VALOR_BASE")),
            Decimal::fromFieldOr0(qt.FieldByName("VALOR_MARGEM_NEGOCIACAO"))));
    } else if (m_par.informarPrecoTabelaOc == 1) {
        // Locate leaves the query on the row it found, and the two fields below are read from
        // there, so nothing may move that cursor in between. A query not open counts as the
        // species not being there.
        if (!QNegociacaoEspecie.Active() || !QNegociacaoEspecie.Locate("ID_ESPECIE_GADO", especie))
            RecusaItem(QCoreApplication::translate(
                "ItensOrdemCompra", "Atenção! Espécie não informada em \"Preços Negociados\""));
        // The base is the table value stored with the negotiation, not VALOR_NEGOCIADO.
        situacao.SetAsString(ClassificaPrecoTabela(
            valor, Decimal::fromFieldOr0(QNegociacaoEspecie.FieldByName("VALOR_TABELA")),
            Decimal::fromFieldOr0(QNegociacaoEspecie.FieldByName("VALOR_MARGEM_NEGOCIACAO"))));
    }
}

// Tells the dataset's current row, so the moment of the call decides whether old or new values
// appear. The labels are fixed Portuguese and not translated, which keeps the audit alike in
// whatever language the window runs.
QString ItensOrdemCompra::TextoAuditoria() const {
    const auto& q = Q_Item_Ordem_Compra_Gado;
    auto texto = [&](const char* nome) {
        return q.FieldByName(QString::fromUtf8(nome)).AsString();
    };
    return QStringLiteral("Espécie: ") + texto("Espécie do Gado") +
           QStringLiteral(" - Quantidade: ") + texto("Quantidade") + QStringLiteral(" - Peso: ") +
           texto("Média de Peso") + QStringLiteral(" - Valor: ") + texto("Valor Arroba");
}

// A posted item waits for the order's save with its audit row: an item typed anew is an
// insert however often it is changed before that save; a stored one is an update told as it
// was stored.
void ItensOrdemCompra::AfterPost() {
    const auto& q = Q_Item_Ordem_Compra_Gado;
    const qint64 id = q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsInteger();
    // The list holds at most one entry per item, found by its id; the branches below keep it so.
    auto a = std::find_if(m_auditoria.begin(), m_auditoria.end(),
                          [&](const AuditoriaItem& x) { return x.id == id; });
    const db::UpdateStatus st = q.RowUpdateStatus();
    // A new row stays "inserted" through later edits until the save, so its single entry is
    // refreshed with the latest text.
    if (st == db::UpdateStatus::Inserted) {
        if (a == m_auditoria.end())
            m_auditoria.push_back({id, QStringLiteral("insert"), TextoAuditoria()});
        else
            a->texto = TextoAuditoria();
    } else if (st == db::UpdateStatus::Modified && a == m_auditoria.end()) {
        // Only the first change since the last save adds an entry. A stored quantity of 20 changed
        // to 25 and then to 30 is told once, with 20; without the test for an existing entry, the
        // 25 would be told as if it had been stored.
        m_auditoria.push_back({id, QStringLiteral("update"), m_textoAntes});
    }
}

// A deleted item that was never written leaves nothing to tell; a stored one is a delete,
// told as it was stored.
void ItensOrdemCompra::BeforeDelete() {
    const auto& q = Q_Item_Ordem_Compra_Gado;
    const qint64 id = q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsInteger();
    auto a = std::find_if(m_auditoria.begin(), m_auditoria.end(),
                          [&](const AuditoriaItem& x) { return x.id == id; });
    // The item was added and removed between two saves, so the database never saw it and its entry
    // simply goes.
    if (a != m_auditoria.end() && a->acao == u"insert") {
        m_auditoria.erase(a);
        return;
    }
    // If the item was edited before being deleted, its entry already holds the stored text while
    // the row shows the edited one. Without an entry the row is still as stored and can be told
    // directly.
    const QString texto = a != m_auditoria.end() ? a->texto : TextoAuditoria();
    if (a != m_auditoria.end()) m_auditoria.erase(a);
    m_auditoria.push_back({id, QStringLiteral("delete"), texto});
}

// The result is sorted and free of repeats, as the set differences in GravaTabelaDesconto require.
// A row whose species is not typed yet is left out.
std::vector<qint64> ItensOrdemCompra::EspeciesDaJanela() const {
    const auto& q = Q_Item_Ordem_Compra_Gado;
    std::vector<qint64> especies;
    for (int r = 0; r < q.RecordCount(); ++r)
        q.withRow(r, [&] {
            const Field& f = q.FieldByName("Código");
            if (!f.IsNull()) especies.push_back(f.AsInteger());
        });
    std::sort(especies.begin(), especies.end());
    especies.erase(std::unique(especies.begin(), especies.end()), especies.end());
    return especies;
}

// Also counts a row still being typed, which UpdatesPending alone may not report. GravaPendentes
// asks only about pending updates, so a true answer here does not mean it will find something to
// write.
bool ItensOrdemCompra::Pendentes() const {
    const auto& q = Q_Item_Ordem_Compra_Gado;
    return q.Active() && (q.UpdatesPending() || q.State() == db::DatasetState::Edit ||
                          q.State() == db::DatasetState::Insert);
}

// For a save with no batch of its own: it opens one, lets the other form fill it and sends it.
void ItensOrdemCompra::GravaPendentes() {
    EscritasJuntas juntas(m_db);
    GravaPendentes(juntas);
    juntas.envia();
}

// The item rows are applied at once, while the discount calls only join the batch and run when the
// caller sends it. With nothing pending the discounts are left alone too. Success here is not
// final: Gravado has to wait for the commit.
void ItensOrdemCompra::GravaPendentes(EscritasJuntas& juntas) {
    auto& q = Q_Item_Ordem_Compra_Gado;
    if (!q.Active() || !q.UpdatesPending()) return;
    q.ApplyUpdates();
    GravaTabelaDesconto(juntas);
}

// Brings the discount rows into line without applying item rows, in a batch sent at once.
void ItensOrdemCompra::GravaTabelaDesconto() {
    EscritasJuntas juntas(m_db);
    GravaTabelaDesconto(juntas);
    juntas.envia();
}

// The species that left the order lose their discount rows, those that entered get the
// company's rows the order lacks. Whether another item still has a species is read from the
// rows the window holds, which the save has just written: a species that stays keeps the
// percentages agreed for the order.
void ItensOrdemCompra::GravaTabelaDesconto(EscritasJuntas& juntas) {
    // Other settings of the parameter leave the order's discount rows untouched.
    if (m_par.controleDesconto != 1) return;
    const std::vector<qint64> agora = EspeciesDaJanela();
    std::vector<qint64> sairam, entraram;
    // With species 1, 2 and 3 stored and 2 and 4 now in the window, 1 and 3 have left and 4 has
    // entered; 2 appears in neither list and keeps its rows. The stored list is not renewed here
    // but in Gravado, so a save that is rolled back can be repeated from the same starting point.
    std::set_difference(m_especiesGravadas.begin(), m_especiesGravadas.end(), agora.begin(),
                        agora.end(), std::back_inserter(sairam));
    std::set_difference(agora.begin(), agora.end(), m_especiesGravadas.begin(),
                        m_especiesGravadas.end(), std::back_inserter(entraram));
    if (!sairam.empty()) ExcluiTabelaDescontoEspecie(sairam, juntas);
    if (!entraram.empty()) InsereTabelaDescontoEspecie(entraram, juntas);
}

namespace {
// Gives PostgreSQL's array text, "{1,3}" for species 1 and 3, so one parameter carries a list of
// whatever length.
QString listaEspecies(const std::vector<qint64>& v) {
    QStringList l;
    for (qint64 e : v) l << QString::number(e);
    return QString(u'{' + l.join(u',') + u'}');
}
}  // namespace

// The company's discount rows of the species that the order does not hold yet; one statement
// whatever the number of species.
void ItensOrdemCompra::InsereTabelaDescontoEspecie(const std::vector<qint64>& especies,
                                                   EscritasJuntas& juntas) {
    // The SELECT is run for the function it calls once per species through unnest; the sum just
    // folds the answers into one row, which is not read here.
    juntas.junta(QStringLiteral("SELECT sum(korva_pec.pkg_tabela_desconto__copia(:empresa, "
                                ":ordem, e, 0, 0, 0)) AS n"
                                "  FROM unnest(CAST(:especies AS numeric[])) e"),
                 {{"empresa", qint64(m_ordem.codigoEmpresa)},
                  {"ordem", m_ordem.idOrdemCompraGado},
                  {"especies", listaEspecies(especies)}});
}

// The order's discount rows of species no item holds any more.
void ItensOrdemCompra::ExcluiTabelaDescontoEspecie(const std::vector<qint64>& especies,
                                                   EscritasJuntas& juntas) {
    // Works like the copy, one call per species within a single statement. Callers pass only
    // species that no row of the window still holds, since the function is told nothing of the
    // remaining items.
    juntas.junta(
        QStringLiteral("SELECT sum(korva_pec.pkg_tabela_desconto__exclui_especie(:empresa, e, "
                       ":ordem, NULL)) AS n FROM unnest(CAST(:especies AS numeric[])) e"),
        {{"empresa", qint64(m_ordem.codigoEmpresa)},
         {"ordem", m_ordem.idOrdemCompraGado},
         {"especies", listaEspecies(especies)}});
}

// To be called once the order's transaction has committed. CommitUpdates drops the cached changes,
// so after a rollback the rows would no longer be seen as pending and could not be sent again.
void ItensOrdemCompra::Gravado() {
    auto& q = Q_Item_Ordem_Compra_Gado;
    if (!q.Active()) return;
    q.CommitUpdates();
    // The order's save committed: what it wrote of the items is told now, once.
    std::vector<frame::EntradaAuditoria> auditoria;
    // The entries are copied and the list emptied before logging, so a second call tells nothing
    // twice.
    for (const AuditoriaItem& a : m_auditoria) auditoria.push_back({a.texto, a.acao});
    m_auditoria.clear();
    frame::LogAuditoria(auditoria, QStringLiteral("F_OrdemCompraItens"));
    // What the window holds is now what is stored, so both lists are taken anew; otherwise the
    // next save would treat the species just written as still entering.
    m_especiesGravadas = EspeciesDaJanela();
    m_idsGravados.clear();
    for (int r = 0; r < q.RecordCount(); ++r)
        q.withRow(r, [&] {
            m_idsGravados.push_back(q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsInteger());
        });
}

// The row under edit is cancelled first, then the cached changes are undone. The audit goes with
// them, as nothing was written. The lists of stored species and ids stay, since they describe the
// database and not the window.
void ItensOrdemCompra::CancelaPendentes() {
    auto& q = Q_Item_Ordem_Compra_Gado;
    if (!q.Active()) return;
    if (q.State() == db::DatasetState::Edit || q.State() == db::DatasetState::Insert) q.Cancel();
    q.CancelUpdates();
    m_auditoria.clear();
}

// Counts the rows as the window holds them, with none singled out as being posted.
TotaisOrdem ItensOrdemCompra::CalculaTotais() const {
    return Totais(nullptr);
}

// A value that fits its own column may still make a total of the order too big for the
// order's column (cents up to 13 digits, heads up to 10): refused before the item is posted,
// naming the field typed, the largest of the three the totals multiply.
void ItensOrdemCompra::ValidaTotais() const {
    const auto& q = Q_Item_Ordem_Compra_Gado;
    // The four values the user can influence come from the row being posted; the state's official
    // value and the rates stay empty because Totais fills them in.
    const ItemTotal atual{Decimal::fromFieldOr0(q.FieldByName("Quantidade")),
                          Decimal::fromFieldOr0(q.FieldByName("Média de Peso")),
                          Decimal::fromFieldOr0(q.FieldByName("Valor Arroba")),
                          Decimal::fromField(q.FieldByName("Valor Pauta")),
                          {},
                          {},
                          {},
                          {}};
    // The limits themselves are already too big: 9,999,999,999 heads fit, 10,000,000,000 do not.
    const Decimal centavos = Decimal::fromInt(10000000000000LL),
                  cabecas = Decimal::fromInt(10000000000LL);
    // The starting values settle what happens when the arithmetic itself fails: cabe stays false,
    // so the item is refused, and cabecasCabem stays true, so the field to blame is chosen by
    // size.
    bool cabe = false, cabecasCabem = true;
    try {
        const TotaisOrdem t = Totais(&atual);
        cabecasCabem = t.cabecas.abs() < cabecas;
        cabe = cabecasCabem && t.valorTotal.abs() < centavos && t.valorPauta.abs() < centavos &&
               t.valorIcms.abs() < centavos && t.valorFunrural.abs() < centavos;
    } catch (const db::DecimalError&) {
    }
    if (cabe) return;
    const char* campo = "Quantidade";
    // Too many heads can only come from the quantity. Otherwise the largest value is named: with
    // 100 heads, a weight of 18 and a price of 5,000,000,000,000 it is "Valor Arroba". On a tie
    // the earlier field stays.
    if (cabecasCabem) {
        Decimal maior = atual.quantidade.abs();
        if (atual.pesoMedio.abs() > maior) maior = atual.pesoMedio.abs(), campo = "Média de Peso";
        if (atual.valorArroba.abs() > maior) campo = "Valor Arroba";
    }
    RecusaItem(
        QCoreApplication::translate(
            "ItensOrdemCompra", "ATENÇÃO: %1 grande demais: o total da ordem passaria do limite! ")
            .arg(nomeDoCampo(QString::fromUtf8(campo))));
}

TotaisOrdem ItensOrdemCompra::Totais(const ItemTotal* atual) const {
    // The rates of the order's property and the official values of its state, per species.
    Consulta c(m_db, QString::fromUtf8(R"__(/*PRG# 3362*/
SELECT e.aliquota_icms_gado, pr.aliquota_funrural, p.id_especie_gado, p.valor AS valor_pauta_estado,
       p.desconto_icms
  FROM korva_pec.ordem_compra_gado o
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
  LEFT JOIN korva_fin.cep c ON c.cep = pr.cep
  LEFT JOIN korva_fin.cidade ci ON ci.codigo = c.codigo_cidade
  LEFT JOIN korva_mat.estado e ON e.uf = ci.uf
  LEFT JOIN korva_pec.pauta_compra_gado p ON p.uf = e.uf
 WHERE o.id_ordem_compra_gado = :id_ordem_compra_gado)__"));
    // The rates come from the property stored with the order, so a property changed in the window
    // counts only after it is written. The outer joins still give a row with null rates when the
    // property or its postal code is missing.
    Query& t = c.p("id_ordem_compra_gado", m_ordem.idOrdemCompraGado).abre();
    std::optional<Decimal> icms, funrural;
    struct Pauta {
        std::optional<Decimal> valor, desconto;
    };
    std::map<qint64, Pauta> pautas;
    // An order has one property, so the two rates repeat on each row and the last assignment
    // equals the first. What varies is the official value per species, null when the state has
    // none.
    for (t.First(); !t.Eof(); t.Next()) {
        icms = Decimal::fromField(t.FieldByName("ALIQUOTA_ICMS_GADO"));
        funrural = Decimal::fromField(t.FieldByName("ALIQUOTA_FUNRURAL"));
        if (!t.FieldByName("ID_ESPECIE_GADO").IsNull())
            pautas[t.FieldByName("ID_ESPECIE_GADO").AsInteger()] =
                Pauta{Decimal::fromField(t.FieldByName("VALOR_PAUTA_ESTADO")),
                      Decimal::fromField(t.FieldByName("DESCONTO_ICMS"))};
    }
    const auto& q = Q_Item_Ordem_Compra_Gado;
    std::vector<ItemTotal> itens;
    // Reads the species from the row the dataset stands on, so it must be called on the current
    // row or inside withRow; elsewhere the item would get another species' official value.
    auto doItem = [&](ItemTotal item) {
        const auto p = pautas.find(q.FieldByName("Código").AsInteger());
        // A species without an official value gets an empty record, whose null discount makes
        // CalculaTotaisItens give no ICMS for it.
        const Pauta pauta = p == pautas.end() ? Pauta{} : p->second;
        item.valorPautaEstado = pauta.valor;
        item.aliquotaIcms = icms;
        item.aliquotaFunrural = funrural;
        item.descontoIcms = pauta.desconto;
        itens.push_back(item);
    };
    // With `atual`, the current row counts with the values being posted.
    const int linhaAtual = atual ? q.CurrentRow() : -1;
    if (atual) doItem(*atual);
    for (int r = 0; q.Active() && r < q.RecordCount(); ++r) {
        // The row being posted was already added with its new values; counting it again would
        // double it.
        if (r == linhaAtual) continue;
        q.withRow(r, [&] {
            doItem({Decimal::fromFieldOr0(q.FieldByName("Quantidade")),
                    Decimal::fromFieldOr0(q.FieldByName("Média de Peso")),
                    Decimal::fromFieldOr0(q.FieldByName("Valor Arroba")),
                    Decimal::fromField(q.FieldByName("Valor Pauta")),
                    {},
                    {},
                    {},
                    {}});
        });
    }
    return CalculaTotaisItens(itens);
}

}  // namespace korva::orders
