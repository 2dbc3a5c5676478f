/*
 * Edits one bank account of a favoured party in the current row of the Q_AcertoContasBancarias
 * dataset, which belongs to the page that opens the dialog. The controls write straight into that
 * row; the user types the data or copies it from an existing account, and a bank code brings in
 * the bank's name. Saving checks the account first, then stores the row and closes. Closing by
 * another way discards what was not stored, so the page's dataset is not left in the middle of an
 * edit.
 */
#include "orders/advances/TF_OrdemCompraContaFavorecido.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "orders/advances/ContasFavorecido.h"
#include "orders/advances/Pesquisa.h"
#include "orders/advances/TF_OrdemCompraContasBancarias.h"
#include "platform/db/Consultas.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_OrdemCompraContaFavorecido.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {
using db::vazioSeNulo;
}  // namespace

// Wires the layout to the page's data source. The dialog keeps a reference to the page, so the
// page must outlive its use.
TF_OrdemCompraContaFavorecido::TF_OrdemCompraContaFavorecido(TF_OrdemCompraContasBancarias& pagina,
                                                             QWidget* owner)
    : frame::TF_Single_Form5(owner),
      ui(std::make_unique<Ui::TCF_OrdemCompraContaFavorecido>()),
      m_pagina(pagina) {
    setClassName(QStringLiteral("TF_OrdemCompraContaFavorecido"));
    setObjectName(QStringLiteral("F_OrdemCompraContaFavorecido"));
    setupLayout(*ui, ClientArea());
    SetPosition(frame::poScreenCenter);
    B_Grava = AdicionaBotao(
        QStringLiteral("B_Grava"), QT_TRANSLATE_NOOP("TF_OrdemCompraContaFavorecido", "&Grava"),
        QT_TRANSLATE_NOOP("TF_OrdemCompraContaFavorecido", "Gravar e fechar a tela"));
    B_Grava->OnClick = [this] { B_GravaClick(); };
    // "&Grava" comes before "&Sair" (ReposicionaBotoes, when shown); its caption is the
    // layout's.
    B_Grava->SetTag(0);
    B_Sair->SetTag(1);
    auto& u = *ui;
    auto* ds = &pagina.DS_AcertoContasBancarias;
    // Pairs each control with its field in the page's row. DESCRICAO is shown as text and is not
    // typed: DBEdit3Exit fills it from the bank code.
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.DBEdit1, "FAVORECIDO"},
        {u.DBRadioGroup1, "TIPO_PESSOA_FAVORECIDO"},
        {u.DBEdit2, "CNPJ_CPF_FAVORECIDO"},
        {u.DBRadioGroup2, "TIPO_CONTA"},
        {u.DBEdit3, "CODIGO_BANCO"},
        {u.DBText1, "DESCRICAO"},
        {u.DBEdit4, "AGENCIA"},
        {u.DBEdit5, "DIGITO_AGENCIA"},
        {u.DBEdit6, "CONTA"},
        {u.DBEdit7, "DIGITO_CONTA"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(ds);
        controle->SetDataField(QString::fromLatin1(campo));
    }
    for (ui::DBEdit* e :
         {u.DBEdit1, u.DBEdit2, u.DBEdit3, u.DBEdit4, u.DBEdit5, u.DBEdit6, u.DBEdit7})
        e->SetCharCase(ui::ecUpperCase);
    // Takes the option texts from the layout's "Items" property. It runs once now and again on a
    // language change, so the groups don't keep the old texts.
    auto opcoes = [this] {
        for (ui::DBRadioGroup* r : {ui->DBRadioGroup1, ui->DBRadioGroup2})
            r->SetItems(r->property("Items").toStringList());
    };
    opcoes();
    onLanguageChange(opcoes);
    // The values follow the order of the option texts: the first option stores J, the second F.
    // Reordering one list without the other would store the wrong type.
    u.DBRadioGroup1->SetValues({QStringLiteral("J"), QStringLiteral("F")});
    u.DBRadioGroup1->SetColumns(2);
    u.DBRadioGroup2->SetValues({QStringLiteral("1"), QStringLiteral("2")});
    u.DBRadioGroup2->SetColumns(2);
    u.DBRadioGroup1->OnClick = [this] { DBRadioGroup1Click(); };
    u.SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    u.SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    u.DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    u.DBEdit3->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) SpeedButton12Click();
    };
    resize(620, 330);
}

TF_OrdemCompraContaFavorecido::~TF_OrdemCompraContaFavorecido() = default;

// The label and mask are set here for the row just loaded, without waiting for a click on the
// person type.
void TF_OrdemCompraContaFavorecido::FormShow() {
    frame::TF_Single_Form5::FormShow();
    frame::ReposicionaBotoes(*ToolBar1);
    DBRadioGroup1Click();
}

// J gives the CNPJ label; another filled value, such as F, gives CPF. The mask changes with it.
// With no type chosen yet, label and mask stay as they are.
void TF_OrdemCompraContaFavorecido::DBRadioGroup1Click() {
    const QString tipo = ui->DBRadioGroup1->Value();
    if (tipo.isEmpty()) return;
    ui->lblCnpjCpf->SetCaption(tipo == u"J" ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    ui->DBEdit2->SetEditMask(contas::MascaraTipoPessoa(tipo));
}

// Lets the user pick an existing account of the entity and copies it over the row being edited. A
// cancelled search, or a key that finds no row, leaves the row unchanged.
void TF_OrdemCompraContaFavorecido::SpeedButton3Click() {
    db::Query& q = m_pagina.Q_AcertoContasBancarias;
    const qint64 entidade = m_pagina.Entidade();
    const QVariant chave = adiantamento::Pesquisa(this, contas::SqlPesquisaContasAcerto(entidade));
    if (chave.isNull()) return;
    // A separate query on the same database, so reading the chosen account does not move or reopen
    // the row being edited.
    db::Query r;
    r.setDatabase(q.database());
    contas::LeContaAcerto(r, entidade, chave.toString());
    if (r.IsEmpty()) return;
    auto v = [&](const char* n) { return vazioSeNulo(r.FieldByName(QString::fromUtf8(n))); };
    auto f = [&](const char* n) -> db::Field& { return q.FieldByName(QString::fromLatin1(n)); };
    f("FAVORECIDO").SetAsString(v("Favorecido"));
    f("CNPJ_CPF_FAVORECIDO").SetAsString(v("CNPJ/CPF"));
    f("CODIGO_BANCO").SetValue(r.FieldByName("Banco").Value());
    // Needs CODIGO_BANCO already set, because it looks up the bank's name from that field.
    DBEdit3Exit();
    f("ID_CONTA_CORRENTE_ENTIDADE").SetValue(r.FieldByName("ID Conta Corrente").Value());
    f("AGENCIA").SetAsString(v("Agência"));
    f("DIGITO_AGENCIA").SetAsString(v("Dígito Agência"));
    f("CONTA").SetAsString(v("Conta"));
    f("DIGITO_CONTA").SetAsString(v("Dígito Conta"));
    f("TIPO_CONTA").SetValue(r.FieldByName("Tipo Conta").Value());
    f("TIPO_PESSOA_FAVORECIDO").SetAsString(v("Tipo Pessoa"));
    // The person type was set by code, so the label and mask are brought into line with it here.
    DBRadioGroup1Click();
}

// Also reached with F3 in the bank field. A cancelled search keeps the present bank.
void TF_OrdemCompraContaFavorecido::SpeedButton12Click() {
    if (ui->DBEdit3->CanFocus()) ui->DBEdit3->SetFocus();
    const QVariant v = adiantamento::Pesquisa(
        this,
        QStringLiteral("/*PRG# 3357*/ SELECT codigo_banco AS \"Banco\", nome AS \"Nome\" FROM "
                       "korva_fin.banco /* Clausula WHERE */"));
    if (v.isNull()) return;
    m_pagina.Q_AcertoContasBancarias.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(v);
    // Called directly so that the name follows the chosen code without the user having to leave
    // the field.
    DBEdit3Exit();
}

// Fills DESCRICAO with the bank's name. It writes to the row, so it does nothing unless the row is
// being inserted or edited. A null or 0 code shows the message and leaves DESCRICAO as it was;
// code 1 looks up NOME where CODIGO_BANCO is 1.
void TF_OrdemCompraContaFavorecido::DBEdit3Exit() {
    db::Query& q = m_pagina.Q_AcertoContasBancarias;
    if (q.State() != db::DatasetState::Insert && q.State() != db::DatasetState::Edit) return;
    const db::Field& banco = q.FieldByName(QStringLiteral("CODIGO_BANCO"));
    if (banco.IsNull() || banco.AsInteger() == 0) {
        ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraContaFavorecido", "Este Banco não existe!"),
            ui::mtError, ui::mbOK);
        return;
    }
    q.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(frame::BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                    QStringLiteral("CODIGO_BANCO"), {}, banco.AsInteger()));
}

// The focus must be dropped before the fields are read, or the check and the save would miss the
// text still in the editor.
void TF_OrdemCompraContaFavorecido::B_GravaClick() {
    db::Query& q = m_pagina.Q_AcertoContasBancarias;
    SetActiveControl(nullptr);  // the focused editor hands its text over
    // Bank, agency and account are checked together against the entity's accounts, before anything
    // is stored.
    if (!contas::ValidaContaFavorecido(*q.database(), m_pagina.Entidade(),
                                       q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
                                       q.FieldByName(QStringLiteral("AGENCIA")).AsString(),
                                       q.FieldByName(QStringLiteral("CONTA")).AsString(), 0, {},
                                       {})) {
        ui::AtencaoBox(
            QCoreApplication::translate("TF_OrdemCompraContaFavorecido",
                                        "Atenção! Conta Corrente do Favorecido esta Inativa no "
                                        "Cadastro de Fornecedor! Não pode ser utilizada, por favor "
                                        "verifique."));
        // Ends the click without a second message; the save and Close are not reached, so the user
        // can correct the data.
        db::abortSilently();
    }
    if (q.State() == db::DatasetState::Insert || q.State() == db::DatasetState::Edit)
        // The account, the supplier's copy and the link: all stored or none.
        frame::GravaRegistro(q, {});
    // Not reached when the save throws: the dialog then stays open with what was typed.
    Close();
}

// Cancel drops an edit not yet posted; CancelUpdates then drops changes that were posted to the
// dataset but not stored. The edit has to end first, so that the pending test sees only posted
// changes.
void TF_OrdemCompraContaFavorecido::FormClose(ui::CloseAction& action) {
    frame::TF_Single_Form5::FormClose(action);
    db::Query& q = m_pagina.Q_AcertoContasBancarias;
    if (q.State() == db::DatasetState::Insert || q.State() == db::DatasetState::Edit) q.Cancel();
    if (q.UpdatesPending()) q.CancelUpdates();
}

}  // namespace korva::orders
