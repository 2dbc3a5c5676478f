/*
 * Shows the banks in a read-only grid and leaves the editing to the record window F_BancoDetalhe,
 * which works on the same MainTable. That window exists only between FormCreate and FormDestroy,
 * so the handlers test the pointer before using it. When a row is posted, MainTableBeforePost runs
 * first: it refuses bad values, then fills a new row's defaults, then resolves the account.
 */
#include "payables/banks/TF_Banco.h"

#include "payables/Consultas.h"
#include "payables/banks/BancoRegras.h"
#include "payables/banks/BancoSql.h"
#include "payables/banks/TF_BancoDetalhe.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_Banco.h"

#include <QCoreApplication>

namespace korva::payables {

namespace {

const ui::Traducao t("TCF_Banco");

}  // namespace

TF_Banco::TF_Banco(QWidget* owner) : TF_EntryGrid5(owner), m_ui(std::make_unique<Ui::TCF_Banco>()) {
    setClassName(QStringLiteral("TF_Banco"));
    setObjectName(QStringLiteral("F_Banco"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(t("Banco"));
    MainTable->SetSQL(sql::Bancos());
    sql::PreparaUpdBanco(*UPD_MainTable);
    MainTable->BeforePost.add(this, [this](db::Dataset&) { MainTableBeforePost(); });
    DBGrid1 = m_ui->DBGrid1;
    DBGrid1->SetDataSource(DS_MainTable);
    // Kept as a function because onLanguageChange needs it again for the new captions; without
    // ClearColumns each run would append the three columns once more.
    const auto colunas = [this] {
        DBGrid1->ClearColumns();
        DBGrid1->AddColumn(QStringLiteral("CODIGO_BANCO"), t("Código"), 70);
        DBGrid1->AddColumn(QStringLiteral("NOME"), t("Nome"), 280);
        DBGrid1->AddColumn(QStringLiteral("HOME_PAGE"), t("Home Page"), 220);
    };
    colunas();
    onLanguageChange(colunas);
    DBGrid1->SetReadOnly(true);
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };
    DBGrid1->OnDblClick = [this] { B_AlteraClick(); };
    Grid = DBGrid1;
    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Filtro->Hide();
    resize(660, 420);
}

// Both links are undone while the base's MainTable still exists. The BeforePost handler captures
// this and must not outlive the window.
TF_Banco::~TF_Banco() {
    MainTable->BeforePost.remove(this);
    DBGrid1->SetDataSource(nullptr);
}

void TF_Banco::FormCreate() {
    TF_EntryGrid5::FormCreate();
    F_BancoDetalhe = ui::Form::make<TF_BancoDetalhe>(*this, this);
}

void TF_Banco::FormDestroy() {
    TF_EntryGrid5::FormDestroy();
    delete F_BancoDetalhe;
    F_BancoDetalhe = nullptr;
}

void TF_Banco::B_NovoClick() {
    if (F_BancoDetalhe) F_BancoDetalhe->NovoRegistro(*MainTable);
}

void TF_Banco::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    if (!MainTable->Active() || MainTable->IsEmpty() || !F_BancoDetalhe) return;
    F_BancoDetalhe->AlteraRegistro(*MainTable);
}

void TF_Banco::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    if (!MainTable->Active() || MainTable->IsEmpty() || !F_BancoDetalhe) return;
    F_BancoDetalhe->ExcluiRegistro(*MainTable, true);
}

void TF_Banco::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    MainTable->Close();
    MainTable->Open();
}

void TF_Banco::MainTableBeforePost() {
    db::Query& q = *MainTable;
    // The row's own refusals come before the server's: a repeated or impossible code and a name
    // the column cannot hold get the register's message, and the typed row stays in edit.
    const db::Field& codigo = q.FieldByName(QStringLiteral("CODIGO_BANCO"));
    DadosBanco dados;
    dados.codigo = codigo.IsNull() ? QString() : codigo.AsServerText();
    dados.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    dados.paginaWeb = q.FieldByName(QStringLiteral("HOME_PAGE")).AsString();
    // An edited row whose code is unchanged would find itself in the table and be refused as a
    // repeat. Changing 341 to 342 does look up 342.
    const bool mesmoCodigo = q.State() == db::DatasetState::Edit &&
                             codigo.OldValue().toString() == codigo.Value().toString();
    // This first pass runs with codigoDeOutroBanco still false, so the query is sent only for a
    // code in the valid range. Another refusal, such as an empty name, also skips the query and is
    // reported first. The pass below gives the final answer.
    if (!mesmoCodigo && RecusaBanco(dados) == std::nullopt)
        dados.codigoDeOutroBanco = Registro(QStringLiteral("SELECT 1 FROM korva_fin.banco WHERE "
                                                           "codigo_banco = :CODIGO"),
                                            {{"CODIGO", codigo.Value()}})
                                       .has_value();
    if (const auto recusa = RecusaBanco(dados)) {
        ui::MessageDlg(recusa->mensagem, ui::mtError, ui::mbOK);
        if (F_BancoDetalhe) F_BancoDetalhe->Foca(recusa->campo);
        db::abortSilently();
    }
    // Comes after the refusals, so a refused row gets no defaults. An edited row keeps its nulls.
    if (q.State() == db::DatasetState::Insert) PadroesNovoBanco(q);
    // NUMERO_CONTA comes from the joined table and is not written; the key found for it is what
    // the statements store.
    const auto conta =
        ContaPadraoDoBanco(q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(),
                           q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger());
    if (conta) q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(*conta);
}

}  // namespace korva::payables
