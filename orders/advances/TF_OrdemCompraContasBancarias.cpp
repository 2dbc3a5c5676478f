/*
 * Runs the page that lists, adds and removes the bank accounts linked to one purchase order. A
 * single cached query feeds the grid, and its events do the work: AfterOpen translates the account
 * type, AfterInsert fills a new row with defaults, and BeforePost checks the row and finds or
 * registers its account. The add button opens the query if needed, inserts a row and hands it to a
 * modal dialog, then reads everything again. The order itself is read through the frame, so it
 * must stand on the right record before the page is opened or a row is inserted.
 */
#include "orders/advances/TF_OrdemCompraContasBancarias.h"

#include "orders/RegistroAlterado.h"
#include "orders/TituloTraduzido.h"
#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/advances/ContasFavorecido.h"
#include "orders/advances/TF_OrdemCompraContaFavorecido.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/DBGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_OrdemCompraContasBancarias.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

// The bank and entity joins are LEFT so that a link still shows when either is missing. The
// account type has only two spellings: 1 reads "Corrente", and anything else, null included, reads
// "Poupança". The versao_registro column carries xmin, which PostgreSQL changes with every write
// of the row, as the version of the link and not of the account.
const QString kContas = QString::fromUtf8(
    R"__(SELECT a.id_acerto_conta_bancaria, a.id_ordem_compra_gado, a.id_conta_corrente_entidade,
       c.codigo_banco, b.nome AS descricao, c.agencia, c.digito_agencia, c.conta, c.digito_conta,
       c.tipo_conta, CASE WHEN c.tipo_conta = 1 THEN 'Corrente' ELSE 'Poupança' END AS descricao_tipo_conta,
       c.tipo, c.tipo_pessoa_favorecido, c.cnpj_cpf_favorecido, e.nome AS favorecido,
       CAST(CAST(a.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.acerto_conta_bancaria a
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
  JOIN korva_fin.conta_corrente_entidade c ON c.id_conta_corrente_entidade = a.id_conta_corrente_entidade
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = c.codigo_banco
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado
 ORDER BY a.id_acerto_conta_bancaria)__");

// The message is shown first, then the abort leaves the caller for good. Being noreturn, it lets
// each check in BeforePost rely on the earlier ones having passed.
[[noreturn]] void recusa(const QString& msg) {
    ui::MessageDlg(msg, ui::mtWarning, ui::mbOK);
    db::abortSilently();
}

}  // namespace

TF_OrdemCompraContasBancarias::TF_OrdemCompraContasBancarias(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraContasBancarias>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraContasBancarias"));
    m_ui->setupUi(this);
    LayoutTraduzido(*this, *m_ui);
    // These public pointers only alias widgets that setupUi created; the widget tree owns them, so
    // they must not be deleted here.
    cxGrid3 = m_ui->cxGrid3;
    btn_NovoContaBancaria = m_ui->btn_NovoContaBancaria;
    btn_ExcluiContaBancaria = m_ui->btn_ExcluiContaBancaria;

    Q_AcertoContasBancarias.Name = QStringLiteral("Q_AcertoContasBancarias");
    Q_AcertoContasBancarias.SetSQL(kContas);
    // With cached updates a new row can wait in the query while the dialog fills it, and
    // CancelUpdates can still drop it if something fails.
    Q_AcertoContasBancarias.CachedUpdates = true;
    Q_AcertoContasBancarias.UpdateObject = &UpdAcertoContasBancarias;
    UpdAcertoContasBancarias.Name = QStringLiteral("UpdAcertoContasBancarias");
    // Only the three columns of the link are written. The bank, branch, account and payee fields
    // of the row belong to joined tables, and BeforePost stores them through the contas functions.
    UpdAcertoContasBancarias.InsertSQL = {
        QStringLiteral(
            "INSERT INTO korva_pec.acerto_conta_bancaria (id_acerto_conta_bancaria, "
            "id_ordem_compra_gado, id_conta_corrente_entidade) VALUES (:ID_ACERTO_CONTA_BANCARIA, "
            ":ID_ORDEM_COMPRA_GADO, :ID_CONTA_CORRENTE_ENTIDADE)"),
        db::RowVersionReturning()};
    // The WHERE uses the OLD_ key, the value the row was read with, and the version condition
    // keeps the update from landing on a row someone else has changed since.
    UpdAcertoContasBancarias.ModifySQL = {
        QStringLiteral("UPDATE korva_pec.acerto_conta_bancaria SET id_ordem_compra_gado = "
                       ":ID_ORDEM_COMPRA_GADO, "
                       "id_conta_corrente_entidade = :ID_CONTA_CORRENTE_ENTIDADE WHERE "
                       "id_acerto_conta_bancaria = "
                       ":OLD_ID_ACERTO_CONTA_BANCARIA"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    // The delete names only the link table, so the account and the supplier's bank data survive
    // it.
    UpdAcertoContasBancarias.DeleteSQL = {
        QStringLiteral(
            "DELETE FROM korva_pec.acerto_conta_bancaria WHERE id_acerto_conta_bancaria = "
            ":OLD_ID_ACERTO_CONTA_BANCARIA"),
        QStringLiteral("   AND ") + db::RowVersionCondition()};
    UpdAcertoContasBancarias.StaleMessage = MsgRegistroAlterado(QCoreApplication::translate(
        "TF_OrdemCompraContasBancarias", "esta conta bancária do acerto"));
    // Handlers are attached before the query is first opened, so no open, insert or post can slip
    // past them. AfterInsert must supply the key and the order number, which the dialog's user
    // does not type.
    Q_AcertoContasBancarias.AfterOpen.add(this, [this](db::Dataset&) { AfterOpen(); });
    Q_AcertoContasBancarias.AfterInsert.add(this, [this](db::Dataset&) { AfterInsert(); });
    Q_AcertoContasBancarias.BeforePost.add(this, [this](db::Dataset&) { BeforePost(); });
    DS_AcertoContasBancarias.SetDataSet(&Q_AcertoContasBancarias);

    cxGrid3->SetDataSource(&DS_AcertoContasBancarias);
    // The grid is for display and selection only. A row typed straight into it would skip the
    // dialog, so editing, inserting and deleting are all turned off here and left to the two
    // buttons.
    cxGrid3->SetReadOnly(true);
    cxGrid3->SetRowSelect(true);
    cxGrid3->AllowInsert = cxGrid3->AllowDelete = false;
    // Field name and caption of each column, in display order. The captions are also the lookup
    // keys for translation, so changing one here means changing its translation entry too.
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_BANCO", "Banco"},    {"DESCRICAO", "Descrição"},
        {"AGENCIA", "Agência"},       {"DIGITO_AGENCIA", "DV"},
        {"CONTA", "Conta"},           {"DESCRICAO_TIPO_CONTA", "Tipo"},
        {"FAVORECIDO", "Favorecido"}, {"CNPJ_CPF_FAVORECIDO", "CNPJ/CPF"},
    };
    for (const auto& [campo, titulo] : colunas)
        TituloTraduzido(*this, *cxGrid3->AddColumn(QString::fromLatin1(campo)),
                        "TF_OrdemCompraContasBancarias", titulo);
    btn_NovoContaBancaria->OnClick = [this] { btn_NovoContaBancariaClick(); };
    btn_ExcluiContaBancaria->OnClick = [this] { btn_ExcluiContaBancariaClick(); };
}

// The grid is a child widget, destroyed by the QWidget base only after this class's members are
// gone. Unhooking the grid and then the data source first keeps the grid from reaching a query
// that no longer exists.
TF_OrdemCompraContasBancarias::~TF_OrdemCompraContasBancarias() {
    cxGrid3->SetDataSource(nullptr);
    DS_AcertoContasBancarias.SetDataSet(nullptr);
}

// Read from the order at each call and not cached, so it follows the order's current record.
// BeforePost uses it as the owner of the account it looks up or registers.
qint64 TF_OrdemCompraContasBancarias::Entidade() const {
    return m_frame.Ordem().FieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).AsInteger();
}

// The parameter comes from the order's "Número Ordem Compra" field, the same one AfterInsert
// copies into a new link, so a saved row falls inside the list it is reloaded into.
void TF_OrdemCompraContasBancarias::Abre() {
    Reabre(Q_AcertoContasBancarias,
           {{"id_ordem_compra_gado",
             m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).Value()}});
}

// Both buttons are enabled whatever the list holds; the delete handler itself copes with an empty
// one.
void TF_OrdemCompraContasBancarias::HabilitaBotoesContaBancaria() {
    btn_NovoContaBancaria->SetEnabled(true);
    btn_ExcluiContaBancaria->SetEnabled(true);
}

void TF_OrdemCompraContasBancarias::btn_NovoContaBancariaClick() {
    // The method is public and can be called without a click, so the button's state is checked
    // here as well.
    if (!btn_NovoContaBancaria->Enabled()) return;
    try {
        if (!Q_AcertoContasBancarias.Active()) Abre();
        // A row already being inserted or edited is reused. Calling Insert again would start a
        // second row on top of the one in progress.
        const auto st = Q_AcertoContasBancarias.State();
        if (st != db::DatasetState::Insert && st != db::DatasetState::Edit)
            Q_AcertoContasBancarias.Insert();
        std::unique_ptr<TF_OrdemCompraContaFavorecido> dialogo(
            ui::Form::make<TF_OrdemCompraContaFavorecido>(*this, window()));
        // The call blocks until the dialog closes. The dialog works on this page's current row
        // through the reference it was given, so the row must be in insert or edit state by now.
        dialogo->ShowModal();
    } catch (...) {
        // The pending row is dropped before reopening, so the failed insert cannot linger in the
        // cache. The page then shows what is really stored, and the error goes on to the caller.
        Q_AcertoContasBancarias.CancelUpdates();
        Abre();
        throw;
    }
    // Reached after a save and after a cancel alike. Reading again replaces values typed in the
    // dialog with the joined bank and account data, and leaves no half-filled row in the grid.
    Abre();
}

void TF_OrdemCompraContasBancarias::btn_ExcluiContaBancariaClick() {
    db::Query& q = Q_AcertoContasBancarias;
    // With no open query or no row there is nothing to delete, so the user is not asked.
    if (!q.Active() || q.IsEmpty()) return;
    if (ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraContasBancarias",
                                        "Deseja reamlmente excluir a conta bancária do favorecido "
                                        "selecionada?"),
            ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    frame::ExcluiRegistroAtual(q, {});
}

// The account type as the statement spells it, shown in the module's language.
void TF_OrdemCompraContasBancarias::AfterOpen() {
    // The two texts must stay spelled exactly as in the CASE of kContas, since they are matched
    // against what the statement returns. A third account type would need a new entry in both
    // places.
    db::ValoresTraduzidos(
        Q_AcertoContasBancarias.FieldByName(QStringLiteral("DESCRICAO_TIPO_CONTA")),
        "TF_OrdemCompraContasBancarias",
        {QT_TRANSLATE_NOOP("TF_OrdemCompraContasBancarias", "Corrente"),
         QT_TRANSLATE_NOOP("TF_OrdemCompraContasBancarias", "Poupança")});
}

void TF_OrdemCompraContasBancarias::AfterInsert() {
    db::Query& q = Q_AcertoContasBancarias;
    db::Query& o = m_frame.Ordem();
    // The key is drawn from the sequence when the row is created, not when it is saved, so a
    // cancelled insert leaves its number unused.
    q.FieldByName(QStringLiteral("ID_ACERTO_CONTA_BANCARIA"))
        .SetAsInteger(
            frame::ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_acerto_conta_bancaria")));
    q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .SetValue(o.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    q.FieldByName(QStringLiteral("FAVORECIDO"))
        .SetAsString(o.FieldByName(QStringLiteral("Pecuarista")).AsString());
    // The tax number is looked up by the rancher's code, not by the entity id that Entidade
    // returns. This default matters on save: if it is left filled in and the account is already
    // registered, BeforePost writes it over the account's number.
    q.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO"))
        .SetValue(frame::BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"),
                                    QStringLiteral("CPF_CNPJ"), QStringLiteral("CODIGO_ENTIDADE"),
                                    {},
                                    o.FieldByName(QStringLiteral("Código Pecuarista")).Value()));
    // 1 is the value kContas shows as "Corrente".
    q.FieldByName(QStringLiteral("TIPO_CONTA")).SetAsInteger(1);
    q.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(QStringLiteral("J"));
}

// Runs inside the save's transaction: every check first, then the account, its supplier
// copy and its person type; the link itself is written right after by the update object.
void TF_OrdemCompraContasBancarias::BeforePost() {
    db::Query& q = Q_AcertoContasBancarias;
    auto f = [&](const char* nome) -> db::Field& {
        return q.FieldByName(QString::fromLatin1(nome));
    };
    // Trimming makes a field holding only spaces count as not filled in.
    auto vazio = [&](const char* nome) { return f(nome).AsString().trimmed().isEmpty(); };
    db::Database& banco = *q.database();
    // The null test comes first so that the query runs only with a code to look for. A missing
    // code and one absent from the bank table get the same message.
    if (f("CODIGO_BANCO").IsNull() ||
        Consulta(banco, QStringLiteral("SELECT 1 FROM korva_fin.banco WHERE codigo_banco = :B"))
            .p("B", f("CODIGO_BANCO").Value())
            .abre()
            .IsEmpty())
        recusa(QCoreApplication::translate("TF_OrdemCompraContasBancarias",
                                           "ATENÇÃO: Banco Inexistente ou não informado! "));
    if (vazio("FAVORECIDO"))
        recusa(QCoreApplication::translate("TF_OrdemCompraContasBancarias",
                                           "ATENÇÃO: Nome do Favorecido não informado! "));
    if (vazio("AGENCIA"))
        recusa(QCoreApplication::translate("TF_OrdemCompraContasBancarias",
                                           "ATENÇÃO: Agência do Favorecido não informada! "));
    if (vazio("CONTA"))
        recusa(
            QCoreApplication::translate("TF_OrdemCompraContasBancarias",
                                        "ATENÇÃO: Conta Corrente do Favorecido não informada! "));
    const qint64 entidade = Entidade();
    // The match is on entity, bank, branch and account; the check digits take no part. An empty
    // result means the account is not registered yet, which also means no link to it can exist, so
    // the duplicate check below is skipped.
    auto conta = contas::ProcuraPorBanco(banco, entidade, f("CODIGO_BANCO").Value(),
                                         f("AGENCIA").AsString(), f("CONTA").AsString());
    // A link is made once: the same account twice would pay the settlement twice over.
    if (conta &&
        !Consulta(banco, QStringLiteral("SELECT 1 FROM korva_pec.acerto_conta_bancaria WHERE "
                                        "id_ordem_compra_gado = :O AND "
                                        "id_conta_corrente_entidade = :C"))
             .p("O", f("ID_ORDEM_COMPRA_GADO").Value())
             .p("C", *conta)
             .abre()
             .IsEmpty())
        recusa(QCoreApplication::translate(
            "TF_OrdemCompraContasBancarias",
            "ATENÇÃO: Esta conta bancária já está vinculada à Ordem de Compra! "));
    const QString cnpj = f("CNPJ_CPF_FAVORECIDO").AsString().trimmed();
    // Example: an unregistered account gets inserted and returns id 812, which becomes the link's
    // account. Entering the same bank, branch and account again finds 812, and the duplicate check
    // above refuses it before anything is written.
    if (!conta) {
        contas::ContaEntidade c;
        c.codigoBanco = f("CODIGO_BANCO").Value();
        c.conta = f("CONTA").AsString();
        c.agencia = f("AGENCIA").AsString();
        c.nome = f("FAVORECIDO").AsString();
        c.cnpjCpf = cnpj;
        c.tipoPessoa = f("TIPO_PESSOA_FAVORECIDO").AsString();
        c.digitoAgencia = f("DIGITO_AGENCIA").AsString();
        c.digitoConta = f("DIGITO_CONTA").AsString();
        c.tipoConta = int(f("TIPO_CONTA").AsInteger());  // else it would list as savings
        // The new id goes into the same variable the lookup filled, so from here on conta holds a
        // value on both paths and can be dereferenced.
        conta = contas::InsereConta(banco, entidade, c, false);
    } else if (!cnpj.isEmpty()) {
        // For an account already registered, a typed number replaces the stored one, while a blank
        // leaves it alone.
        contas::AtualizaCnpjConta(banco, *conta, cnpj);
    }
    // This is the column the insert statement still lacks; it must be set before the event
    // returns, because the link is written straight afterwards.
    f("ID_CONTA_CORRENTE_ENTIDADE").SetAsInteger(*conta);
    // The supplier's copy takes the bank data alone, without payee name or tax number, and is
    // refreshed for new and existing accounts alike.
    contas::PagamentoFornecedor p;
    p.codigoBanco = f("CODIGO_BANCO").Value();
    p.conta = f("CONTA").AsString();
    p.agencia = f("AGENCIA").AsString();
    p.digitoConta = f("DIGITO_CONTA").AsString();
    p.digitoAgencia = f("DIGITO_AGENCIA").AsString();
    p.tipoConta = int(f("TIPO_CONTA").AsInteger());
    p.formaLancamento = QStringLiteral("D");
    contas::AtualizaFornecedor(banco, entidade, p);  // an entity without one keeps none
    // This also runs for an account that was already registered, so the person type on the row,
    // "J" unless changed, replaces the stored one.
    contas::AtualizaTipoPessoaConta(banco, *conta, f("TIPO_PESSOA_FAVORECIDO").AsString());
}

}  // namespace korva::orders
