/*
 * Keeps the advances of one purchase order in an editable dataset, with a second query for their
 * totals, and runs the order's rules as the dataset's events fire. The caller fills ordem and
 * parametros before Abre. An insert gets its defaults in AfterInsert; BeforePost gathers what the
 * rules need and stops the post if one refuses; AfterPost then brings the rancher's payment
 * accounts up to date. A delete goes through BeforeDelete, which refuses an advance that has a
 * title unless TituloAExcluir names that title, in which case ExcluiTitulo removes it first.
 */
#include "orders/advances/AdiantamentosOrdem.h"

#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/EmpenhoConta.h"
#include "orders/RegistroAlterado.h"
#include "orders/advances/AdiantamentoRegras.h"
#include "orders/advances/ContasFavorecido.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::orders {

namespace A = adiantamento;
using db::Field;

namespace {

// The quoted aliases are the field names used throughout this code, so renaming one here breaks
// its FieldByName calls and statement parameters. They are formed in the inner query, which lets
// the outer ordering use them, with the id breaking ties between equal dates. The left joins keep
// an advance whose bank, commitment or company is missing. versao_registro carries xmin, which
// changes with every update of the row and lets a save notice that someone else wrote it.
const QString kAdiantamentos = QString::fromUtf8(R"__(/*PRG# 3362*/
SELECT *
  FROM (SELECT a.id_adiantamento_compra_gado, a.id_ordem_compra_gado,
               a.data_pagamento AS "Data Pagamento", a.valor AS "Valor", a.tipo AS "Tipo",
               a.favorecido AS "Favorecido", a.cnpj_cpf_favorecido, a.tipo_pessoa_favorecido,
               a.codigo_banco AS "Banco", b.nome AS "Nome Banco", a.agencia AS "Agência", a.digito_agencia,
               a.conta_corrente AS "Conta Corrente", a.digito_conta_corrente, a.tipo_conta, a.tipo_chave,
               a.chave_pix,
               CASE WHEN a.deduz_acerto_final = 0 THEN 'Não' ELSE 'Sim' END AS "Deduzir",
               a.deduz_acerto_final, a.sequencial_especie_titulo, a.codigo_empenho,
               e.descricao AS descricao_empenho, a.codigo_empresa_local,
               emp.razao_social AS razao_social_empresa, a.sequencial_titulo_pagar,
               CAST(CAST(a.xmin AS text) AS bigint) AS versao_registro
          FROM korva_pec.adiantamento_compra_gado a
          LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
          LEFT JOIN korva_ger.empenho e ON e.codigo_empenho = a.codigo_empenho
          LEFT JOIN korva_fis.empresa emp ON emp.codigo_empresa = a.codigo_empresa_local
         WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO) x
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY "Data Pagamento", id_adiantamento_compra_gado)__");

// Advances of 100.00 with deduction and 50.00 without give 150.00 and 100.00. The coalesce makes
// an order without advances show 0 instead of null.
const QString kTotais = QStringLiteral(
    "/*PRG# 3362*/ SELECT coalesce(sum(valor), 0) AS \"Valor Total\", coalesce(sum(CASE WHEN "
    "deduz_acerto_final = 1 THEN valor END), 0) AS \"TOTAL SIM\" FROM "
    "korva_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO");

// The columns every statement writes, and the fields they come from.
const QString kColunas = QStringLiteral(
    "data_pagamento, valor, tipo, favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido, "
    "codigo_banco, agencia, digito_agencia, conta_corrente, digito_conta_corrente, tipo_conta, "
    "tipo_chave, chave_pix, deduz_acerto_final, sequencial_especie_titulo, codigo_empenho, "
    "codigo_empresa_local");
// Has to follow kColunas position by position, since the insert and the update pair the two lists
// by order alone. A column added to one needs its parameter at the same place in the other. Fields
// that are only shown, such as "Nome Banco" and "Deduzir", stay out.
const QString kValores = QStringLiteral(
    ":\"Data Pagamento\", :\"Valor\", :\"Tipo\", :\"Favorecido\", :CNPJ_CPF_FAVORECIDO, "
    ":TIPO_PESSOA_FAVORECIDO, :\"Banco\", :\"Agência\", :DIGITO_AGENCIA, :\"Conta Corrente\", "
    ":DIGITO_CONTA_CORRENTE, :TIPO_CONTA, :TIPO_CHAVE, :CHAVE_PIX, :DEDUZ_ACERTO_FINAL, "
    ":SEQUENCIAL_ESPECIE_TITULO, :CODIGO_EMPENHO, :CODIGO_EMPRESA_LOCAL");

// Shows the message and then abandons the operation under way. Callers rely on it not coming back,
// which holds as long as abortSilently does not return.
[[noreturn]] void recusa(const A::Recusa& r) {
    ui::MessageDlg(r.mensagem, r.erro ? ui::mtError : ui::mtWarning, ui::mbOK);
    db::abortSilently();
}

// Blanks at the ends are no change: "Ana " against a stored "Ana" counts as the same.
bool mudouTexto(const Field& f) {
    return f.AsString().trimmed() != f.OldValue().toString().trimmed();
}

}  // namespace

// The event handlers capture this and the dataset holds the address of UpdAdiantamento, so the
// object must stay where it was built for as long as the dataset is in use.
AdiantamentosOrdem::AdiantamentosOrdem(db::Database& db) : m_db(db) {
    Q_Adiantamento.Name = QStringLiteral("Q_Adiantamento");
    Q_Adiantamento.setDatabase(&db);
    Q_Adiantamento.SetSQL(kAdiantamentos);
    Q_Adiantamento.CachedUpdates = true;
    Q_Adiantamento.UpdateObject = &UpdAdiantamento;
    UpdAdiantamento.Name = QStringLiteral("UpdAdiantamento");
    // The title key is left out: a new advance is stored without a title.
    UpdAdiantamento.InsertSQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral(
            "INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, "
            "id_ordem_compra_gado, ") +
            kColunas + u')',
        QStringLiteral("VALUES (:ID_ADIANTAMENTO_COMPRA_GADO, :ID_ORDEM_COMPRA_GADO, ") + kValores +
            u')',
        db::RowVersionReturning()};
    // Unlike the insert, the update also writes the title key, which is appended at the end of
    // both lists. The row is found by the id it had when read together with its version, so one
    // changed meanwhile is not matched and StaleMessage is what the user gets.
    UpdAdiantamento.ModifySQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("UPDATE korva_pec.adiantamento_compra_gado SET (") + kColunas +
            QStringLiteral(", sequencial_titulo_pagar) = (") + kValores +
            QStringLiteral(", :SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral(" WHERE id_adiantamento_compra_gado = :OLD_ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    // Deleting takes the same version condition, so an advance changed by someone else is not
    // removed on the strength of old values.
    UpdAdiantamento.DeleteSQL = {
        QStringLiteral("/*PRG# 3362*/"),
        QStringLiteral("DELETE FROM korva_pec.adiantamento_compra_gado"),
        QStringLiteral(" WHERE id_adiantamento_compra_gado = :OLD_ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("   AND ") + db::RowVersionCondition()};
    UpdAdiantamento.StaleMessage =
        MsgRegistroAlterado(QCoreApplication::translate("AdiantamentosOrdem", "este adiantamento"));
    Q_Adiantamento.AfterOpen.add([this](db::Dataset&) { AfterOpen(); });
    Q_Adiantamento.AfterInsert.add([this](db::Dataset&) { AfterInsert(); });
    Q_Adiantamento.BeforePost.add([this](db::Dataset&) { BeforePost(); });
    Q_Adiantamento.AfterPost.add([this](db::Dataset&) { AfterPost(); });
    Q_Adiantamento.BeforeDelete.add([this](db::Dataset&) { BeforeDelete(); });
    DS_Adiantamento.SetDataSet(&Q_Adiantamento);

    Q_Total_Adiantamento.Name = QStringLiteral("Q_Total_Adiantamento");
    Q_Total_Adiantamento.setDatabase(&db);
    Q_Total_Adiantamento.SetSQL(kTotais);
    // Designed fields: the footer shows them with the money mask from the first paint.
    for (const char* c : {"Valor Total", "TOTAL SIM"})
        Q_Total_Adiantamento.AddField(QString::fromUtf8(c), db::FieldType::Numeric).DisplayFormat =
            QStringLiteral("##,###,##0.00");
    DS_Total_Adiantamento.SetDataSet(&Q_Total_Adiantamento);
}

// The data sources let go of the queries before the members are destroyed, so neither is left
// pointing at a dataset that is already gone.
AdiantamentosOrdem::~AdiantamentosOrdem() {
    DS_Adiantamento.SetDataSet(nullptr);
    DS_Total_Adiantamento.SetDataSet(nullptr);
}

// Both queries read the order now in ordem, so they have to be reopened together when it changes.
// The totals are summed by the database and therefore show stored rows, not values still being
// edited.
void AdiantamentosOrdem::Abre() {
    Reabre(Q_Adiantamento, {{"ID_ORDEM_COMPRA_GADO", ordem.idOrdemCompraGado}});
    Reabre(Q_Total_Adiantamento, {{"ID_ORDEM_COMPRA_GADO", ordem.idOrdemCompraGado}});
}

// Read under the order row's lock: inside the save's transaction no settlement of the order can
// be created or revived until the advance is written, and one being created now is waited for.
bool AdiantamentosOrdem::AcertoComAdiantamento() {
    return Consulta(m_db, QStringLiteral("SELECT korva_pec.pkg_adiantamento_compra_gado__acerto_"
                                         "com_adiantamento(:ID) AS acerto"))
               .p("ID", ordem.idOrdemCompraGado)
               .abre()
               .FieldByName(QStringLiteral("ACERTO"))
               .AsInteger() == 1;
}

// Lets the caller ask before dealing with a title. It returns normally when no settlement stands
// in the way and otherwise ends in recusa.
void AdiantamentosOrdem::VerificaTituloPermitido() {
    if (!AcertoComAdiantamento()) return;
    A::EntradaAntesGravar e;
    e.acertoComAdiantamento = true;  // the first check of an advance: the settlement's message
    // The result can be dereferenced unchecked because the flag just set is the first thing
    // RegrasAntesGravar tests.
    recusa(*A::RegrasAntesGravar(e));
}

// Runs after every opening, as the fields it formats are looked up in the open dataset.
void AdiantamentosOrdem::AfterOpen() {
    Q_Adiantamento.FieldByName(QStringLiteral("Valor")).DisplayFormat =
        QStringLiteral("##,###,##0.00");
    Q_Adiantamento.FieldByName(QStringLiteral("Data Pagamento")).DisplayFormat =
        QStringLiteral("dd/mm/yyyy");
    // "Sim"/"Não" as the row holds it, shown in the module's language.
    db::ValoresTraduzidos(Q_Adiantamento.FieldByName(QStringLiteral("Deduzir")),
                          "TF_OrdemCompraAdiantamentos",
                          {QT_TRANSLATE_NOOP("TF_OrdemCompraAdiantamentos", "Sim"),
                           QT_TRANSLATE_NOOP("TF_OrdemCompraAdiantamentos", "Não")});
}

// Fills the new row in layers: keys and company, then the rancher as favoured, then the bank data
// of the supplier record if that is where payments come from. Each early return leaves a usable
// row with what was set so far.
void AdiantamentosOrdem::AfterInsert() {
    db::Query& q = Q_Adiantamento;
    auto f = [&](const char* nome) -> Field& { return q.FieldByName(QString::fromUtf8(nome)); };
    // The insert statement takes the key from this field, so it must be filled before the row is
    // stored.
    f("ID_ADIANTAMENTO_COMPRA_GADO")
        .SetAsInteger(
            frame::ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_ADIANTAMENTO_COMPRA_GADO")));
    f("ID_ORDEM_COMPRA_GADO").SetAsInteger(ordem.idOrdemCompraGado);
    // The payment day is the server's, as every date a rule compares.
    f("Data Pagamento").SetAsDateTime(QDateTime(frame::DataHoraServidor().date(), QTime(0, 0)));
    // Deducting from the final settlement is the default; the matching "Deduzir" text is written
    // by BeforePost.
    f("DEDUZ_ACERTO_FINAL").SetAsInteger(1);
    f("CODIGO_EMPRESA_LOCAL").SetAsInteger(ordem.codigoEmpresa);
    // For display only; the statements write the company's code, not its name.
    f("RAZAO_SOCIAL_EMPRESA")
        .SetValue(frame::BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"),
                                    QStringLiteral("RAZAO_SOCIAL"),
                                    QStringLiteral("CODIGO_EMPRESA"), {}, ordem.codigoEmpresa));
    f("Favorecido").SetAsString(ordem.pecuarista);
    const auto entidade = frame::BuscaRegistro(
        QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("CPF_CNPJ, TIPO_ENTIDADE"),
        QStringLiteral("CODIGO_ENTIDADE"), {}, ordem.codigoPecuarista);
    // Without an entity record the document and person type stay unset, while the rancher's name
    // remains as the favoured.
    if (entidade) {
        f("CNPJ_CPF_FAVORECIDO").SetAsString(entidade->Valor(QStringLiteral("CPF_CNPJ")));
        f("TIPO_PESSOA_FAVORECIDO").SetAsString(entidade->Valor(QStringLiteral("TIPO_ENTIDADE")));
    }
    // The default for the returns that follow; the supplier's form replaces it further down.
    f("TIPO_CONTA").SetAsInteger(A::TipoConta::Corrente);
    if (!parametros.validacaoPagamento) return;
    // The rancher's active supplier record is the source of the payment data.
    const auto fornecedor = frame::BuscaRegistro(
        QStringLiteral("KORVA_MAT.FORNECEDOR"),
        QStringLiteral("CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, "
                       "DIGITO_CONTA_CORRENTE, FORMA_LANCAMENTO, TIPO_CHAVE, CHAVE_PIX"),
        QStringLiteral("ID_ENTIDADE"), QStringLiteral("SITUACAO = 'A'"),
        ordem.idEntidadeProprietario);
    // Without an active supplier the row stays a current account with no bank, which BeforePost
    // will refuse until the data are there.
    if (!fornecedor) return;
    const QString forma = fornecedor->Valor(QStringLiteral("FORMA_LANCAMENTO"));
    // Boleto needs no account, so the supplier's bank fields are not copied.
    if (forma == u"B") {
        f("TIPO_CONTA").SetAsInteger(A::TipoConta::Boleto);
        return;
    }
    const QString banco = fornecedor->Valor(QStringLiteral("CODIGO_BANCO"));
    f("Banco").SetAsString(banco);
    // An empty or non-numeric code converts to 0 and skips the name lookup.
    if (banco.toLongLong() > 0)
        f("Nome Banco")
            .SetValue(frame::BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                        QStringLiteral("CODIGO_BANCO"), {}, banco));
    f("Agência").SetAsString(fornecedor->Valor(QStringLiteral("CODIGO_AGENCIA")));
    f("DIGITO_AGENCIA").SetAsString(fornecedor->Valor(QStringLiteral("DIGITO_AGENCIA")));
    f("Conta Corrente").SetAsString(fornecedor->Valor(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")));
    f("DIGITO_CONTA_CORRENTE")
        .SetAsString(fornecedor->Valor(QStringLiteral("DIGITO_CONTA_CORRENTE")));
    // "P" becomes PIX and every other form that gets here becomes a current account; savings is
    // not chosen from the supplier record.
    f("TIPO_CONTA").SetAsInteger(forma == u"P" ? A::TipoConta::Pix : A::TipoConta::Corrente);
    f("TIPO_CHAVE").SetAsString(fornecedor->Valor(QStringLiteral("TIPO_CHAVE")));
    f("CHAVE_PIX").SetAsString(fornecedor->Valor(QStringLiteral("CHAVE_PIX")));
}

// Turns the row into the plain input of RegrasAntesGravar. The lookups happen here because the
// rules read no tables, and a refusal has to come before the row is accepted.
void AdiantamentosOrdem::BeforePost() {
    db::Query& q = Q_Adiantamento;
    auto f = [&](const char* nome) -> Field& { return q.FieldByName(QString::fromUtf8(nome)); };
    // The callback is optional and may return no choice; in both cases the field keeps its value.
    if (EspecieEscolhida)
        if (const auto especie = EspecieEscolhida())
            f("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(*especie);
    // Repeats the CASE of the query, so the text agrees with the flag when the user has changed
    // it.
    f("Deduzir").SetAsString(f("DEDUZ_ACERTO_FINAL").AsInteger() == 0 ? QStringLiteral("Não")
                                                                      : QStringLiteral("Sim"));

    A::EntradaAntesGravar e;
    e.tipo = f("Tipo").AsString();
    e.tipoConta = int(f("TIPO_CONTA").AsInteger());
    // The rules compare the type with two-character codes, so padding would make "05" look like
    // another type.
    e.tipoChave = f("TIPO_CHAVE").AsString().trimmed();
    e.chavePix = f("CHAVE_PIX").AsString();
    e.favorecido = f("Favorecido").AsString();
    e.temBanco = !f("Banco").IsNull();
    e.agencia = f("Agência").AsString();
    e.contaCorrente = f("Conta Corrente").AsString();
    e.digitoConta = f("DIGITO_CONTA_CORRENTE").AsString();
    e.acertoComAdiantamento = AcertoComAdiantamento();
    // The old value is what counts, that is, the title the advance had when it was read. On an
    // insert the key stays empty and the title lock does not apply.
    const QVariant titulo = f("SEQUENCIAL_TITULO_PAGAR").OldValue();
    if (q.State() == db::DatasetState::Edit && !titulo.isNull()) {
        e.tituloPagar = QString::number(titulo.toLongLong());
        Field& valor = f("Valor");
        // Amounts are compared as decimals, not as text, and an old value that cannot be parsed
        // counts as 0.
        e.mudouValor = db::Decimal::fromFieldOr0(valor) !=
                       db::Decimal::parse(valor.OldValue().toString().toStdString()).value_or(0);
        e.mudouData = f("Data Pagamento").AsDate() != f("Data Pagamento").OldValue().toDate();
        // A change of either the name or the document makes it another favoured.
        e.mudouFavorecido = mudouTexto(f("Favorecido")) || mudouTexto(f("CNPJ_CPF_FAVORECIDO"));
    }
    // With no bank the flag stays false, and the rule refuses on the missing bank before it needs
    // the answer.
    if (e.temBanco)
        e.bancoExiste = !Consulta(m_db, QStringLiteral("SELECT 1 FROM korva_fin.banco WHERE "
                                                       "codigo_banco = :BANCO"))
                             .p("BANCO", f("Banco").Value())
                             .abre()
                             .IsEmpty();
    e.planoContasUnificado = planoContasUnificado;
    e.temEmpenho = !f("CODIGO_EMPENHO").IsNull();
    // Asked only when the rule will use the answer, so the lookup is spared for orders without a
    // commitment.
    if (e.planoContasUnificado && e.temEmpenho)
        e.empenhoValido =
            EmpenhoContaValida(m_db, f("CODIGO_EMPENHO").AsInteger(), ordem.codigoEmpresa);
    // recusa does not return, so a refused advance never gets past this point.
    if (const auto r = A::RegrasAntesGravar(e)) recusa(*r);
}

// Keeps the rancher's registered accounts in step with the payment data just used: a known account
// gets the favoured's document, and an unknown one is offered for registration. The advance has
// already passed its checks, so answering no leaves it as it is.
void AdiantamentosOrdem::AfterPost() {
    if (parametros.validacaoPagamento) return;  // the supplier record holds the bank data
    db::Query& q = Q_Adiantamento;
    auto f = [&](const char* nome) -> Field& { return q.FieldByName(QString::fromUtf8(nome)); };
    const int tipoConta = int(f("TIPO_CONTA").AsInteger());
    const QString tipoChave = f("TIPO_CHAVE").AsString().trimmed();
    const qint64 entidade = ordem.idEntidadeProprietario;
    // PIX by key is searched by the key, and everything else by bank, branch and account. PIX with
    // key type "05" belongs to the second kind because it pays to bank data.
    const auto conta =
        tipoConta == A::TipoConta::Pix && tipoChave != A::TipoChave::DadosBancarios
            ? contas::ProcuraPorChave(m_db, entidade, f("CHAVE_PIX").AsString())
            : contas::ProcuraPorBanco(m_db, entidade, f("Banco").Value(), f("Agência").AsString(),
                                      f("Conta Corrente").AsString());
    const QString cnpj = f("CNPJ_CPF_FAVORECIDO").AsString().trimmed();
    if (conta) {
        // A blank document does not overwrite the one registered with the account.
        if (!cnpj.isEmpty()) contas::AtualizaCnpjConta(m_db, *conta, cnpj);
        return;
    }
    // Boleto has no account to register, so the question is not asked.
    if (tipoConta == A::TipoConta::Boleto) return;
    if (ui::MessageDlg(QCoreApplication::translate(
                           "AdiantamentosOrdem", "Deseja incluir no cadastro de contas correntes?"),
                       ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    contas::ContaEntidade c;
    // A missing or zero bank leaves codigoBanco at its default, as an account known by its PIX key
    // may have no bank.
    if (f("Banco").AsInteger() > 0) c.codigoBanco = f("Banco").AsInteger();
    c.conta = f("Conta Corrente").AsString();
    c.agencia = f("Agência").AsString();
    c.nome = f("Favorecido").AsString();
    c.tipo = f("Tipo").AsString();
    c.cnpjCpf = cnpj;
    c.tipoPessoa = f("TIPO_PESSOA_FAVORECIDO").AsString();
    c.digitoAgencia = f("DIGITO_AGENCIA").AsString();
    c.digitoConta = f("DIGITO_CONTA_CORRENTE").AsString();
    c.tipoConta = tipoConta;
    c.tipoChave = tipoChave;
    c.chavePix = f("CHAVE_PIX").AsString();
    contas::InsereConta(m_db, entidade, c, true);
}

// Settles what happens to the title before the advance goes: no title lets the delete proceed, the
// title named in TituloAExcluir goes too, and another one stops it.
void AdiantamentosOrdem::BeforeDelete() {
    // The title key as stored now, under the row's lock: a title generated by someone else
    // since this window read the row counts too.
    qint64 titulo = 0;
    // A row that was only inserted here is not in the table yet, so there is nothing to read or
    // lock.
    if (Q_Adiantamento.RowUpdateStatus() != db::UpdateStatus::Inserted) {
        Consulta atual(m_db, QStringLiteral("SELECT sequencial_titulo_pagar FROM "
                                            "korva_pec.adiantamento_compra_gado WHERE "
                                            "id_adiantamento_compra_gado = :ID FOR UPDATE"));
        // The old value finds the stored row even if the field was changed since.
        atual.p(
            "ID",
            Q_Adiantamento.FieldByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).OldValue());
        if (!atual.abre().IsEmpty()) titulo = atual["SEQUENCIAL_TITULO_PAGAR"].AsInteger();
    }
    // Falls back to the window's own value when the table gave no title, which covers a row just
    // inserted and one that is no longer there.
    if (titulo == 0)
        titulo = Q_Adiantamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    if (titulo == 0) return;
    // Consent covers exactly one title. If the user agreed to delete title 500 and the row now
    // holds 512, the keys differ and the delete is refused below.
    if (titulo == TituloAExcluir) return ExcluiTitulo(titulo);
    const QString chave = QString::number(titulo);
    // Being settled only chooses the wording: the key is not empty here, so RecusaExclusao gives a
    // message either way.
    const bool baixado = !Consulta(m_db, QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar "
                                                        "WHERE sequencial_titulo_pagar = :CHAVE "
                                                        "AND data_baixa IS NOT NULL"))
                              .p("CHAVE", titulo)
                              .abre()
                              .IsEmpty();
    // Any title, open or paid: an open one left behind would pay an advance that is gone.
    if (const auto msg = A::RecusaExclusao(chave, baixado)) {
        ui::AtencaoBox(*msg);
        db::abortSilently();
    }
}

namespace {

// What pays or settles a title, each with the name the refusal gives it.
struct Pagamento {
    // Goes straight after FROM, so it may be a join as well as a single table.
    const char* tabela;
    // May use no parameter other than :CHAVE, the one ExcluiTitulo binds, though it can appear
    // more than once.
    const char* condicao;
    // Marked for translation here and translated only when the refusal is put together.
    const char* nome;
};
// An entry's position is the number the query in ExcluiTitulo returns, and it also sets the order
// of the names in the refusal. Tables and conditions are pasted into the SQL text, so they have to
// remain constants. The two joined entries reach the title through the supplier advance made from
// it.
constexpr Pagamento kPagamentos[] = {
    {"korva_fin.pagamento_titulo", "sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "pagamento bancário")},
    {"korva_fin.pagamento_fatura", "sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "baixa por fatura")},
    {"korva_ger.pagamento_fatura_wf", "sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "baixa por fatura em aprovação")},
    {"korva_fin.pagamento_tit_com_adiantamento",
     "sequencial_titulo_pagar = :CHAVE OR sequencial_titulo_adiantamento = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "compensação com adiantamento")},
    {"korva_fin.transacao_titulo_pagar", "sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "transação de baixa")},
    {"korva_fin.estorno_pagamento_titulo", "sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "pagamento estornado")},
    {"korva_fin.item_pagamento_eletronico", "sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "pagamento eletrônico")},
    {"korva_fin.adiantamento_resarcimento r JOIN korva_fin.adiantamento_fornecedor af USING "
     "(id_adiantamento_fornecedor)",
     "af.sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "ressarcimento do adiantamento")},
    {"korva_ven.adiantamento_viagem v JOIN korva_fin.adiantamento_fornecedor af USING "
     "(id_adiantamento_fornecedor)",
     "af.sequencial_titulo_pagar = :CHAVE",
     QT_TRANSLATE_NOOP("AdiantamentosOrdem", "adiantamento de viagem")},
};

}  // namespace

// Deletes the title of an advance after making sure that nothing has paid it. It has to run in the
// transaction that deletes the advance, because the lock taken here protects the check only until
// that transaction ends.
void AdiantamentosOrdem::ExcluiTitulo(qint64 titulo) {
    const QString chave = QString::number(titulo);
    // The title's row is locked first: a payment written by someone else waits for this
    // transaction, and one written before is seen.
    Consulta titular(m_db, QStringLiteral("SELECT data_baixa FROM korva_fin.titulo_pagar "
                                          "WHERE sequencial_titulo_pagar = :CHAVE FOR UPDATE"));
    titular.p("CHAVE", titulo);
    const bool existe = !titular.abre().IsEmpty();
    // existe is tested first, as without a row there is no date to read; a title that is gone
    // counts as not settled.
    const bool baixado = existe && !titular["DATA_BAIXA"].IsNull();
    QStringList pagamentos;
    if (existe) {
        QStringList partes;
        // Builds one small SELECT per entry, each giving its number or no row. Entry 1 becomes
        // SELECT 1 AS n WHERE EXISTS (SELECT 1 FROM korva_fin.pagamento_fatura WHERE
        // sequencial_titulo_pagar = :CHAVE). All kinds are thus checked in a single query, and a
        // kind with many payments is still named once.
        for (const Pagamento& p : kPagamentos)
            partes << QStringLiteral("SELECT %1 AS n WHERE EXISTS (SELECT 1 FROM %2 WHERE %3)")
                          .arg(QString::number(&p - kPagamentos), QLatin1String(p.tabela),
                               QLatin1String(p.condicao));
        Consulta achados(
            m_db, partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY n"));
        achados.p("CHAVE", titulo);
        db::Query& q = achados.abre();
        // Each n leads back to its entry in kPagamentos; with payments of kinds 0 and 4 the list
        // holds those two names in that order.
        for (q.First(); !q.Eof(); q.Next())
            pagamentos << QCoreApplication::translate(
                "AdiantamentosOrdem", kPagamentos[q.FieldByName("N").AsInteger()].nome);
    }
    // Has to stand before the deletes, so that a refusal leaves the title and its supplier advance
    // untouched.
    if (const auto msg = A::RecusaExclusaoTitulo(chave, baixado, pagamentos)) {
        ui::AtencaoBox(*msg);
        db::abortSilently();
    }
    if (!existe) return;  // gone already: the advance goes alone
    // The supplier advance refers to the title by its key, so it goes first and is never left
    // pointing at a title that no longer exists.
    Consulta(m_db, QStringLiteral("DELETE FROM korva_fin.adiantamento_fornecedor "
                                  "WHERE sequencial_titulo_pagar = :CHAVE"))
        .p("CHAVE", titulo)
        .executa();
    Consulta(m_db, QStringLiteral("DELETE FROM korva_fin.titulo_pagar "
                                  "WHERE sequencial_titulo_pagar = :CHAVE"))
        .p("CHAVE", titulo)
        .executa();
}

}  // namespace korva::orders
