/*
 * Edits one bank through the main query of the list window, together with the grid of its slip
 * field map, which is read by a query this window owns. The buttons, the grid's double click and
 * its popup menu lead to the same click handlers. Adding, changing or deleting a map row first
 * saves a bank under edit with gravaBanco, then hands the map query to F_BancoConfigBoleto and
 * rereads the map with AbreConfigBoleto. FormCreate makes that form, so it has to run before those
 * three handlers.
 */
#include "payables/banks/TF_BancoDetalhe.h"

#include "frame/routines/U_KORVA.h"
#include "payables/FocaRecusa.h"
#include "payables/Pesquisa.h"
#include "payables/banks/BancoRegras.h"
#include "payables/banks/BancoSql.h"
#include "payables/banks/LigaCampos.h"
#include "payables/banks/TF_Banco.h"
#include "payables/banks/TF_BancoConfigBoleto.h"
#include "payables/banks/TF_BancoCopiaConfigBoleto.h"
#include "payables/banks/TF_BancoDetalheCheque.h"
#include "payables/banks/TF_BancoNomeProcedureBoleto.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "ui_TF_BancoDetalhe.h"

#include <QCoreApplication>

namespace korva::payables {

using db::DatasetState;

namespace {

const ui::Traducao t("TCF_BancoDetalhe");

}  // namespace

TF_BancoDetalhe::TF_BancoDetalhe(TF_Banco& lista, QWidget* owner)
    : frame::TF_DetailGrid5(owner), m_lista(lista), m_ui(std::make_unique<Ui::TCF_BancoDetalhe>()) {
    setClassName(QStringLiteral("TF_BancoDetalhe"));
    setObjectName(QStringLiteral("F_BancoDetalhe"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(t("Banco Detalhe"));
    resize(720, 460);  // the fields whole, as the layout draws them
    LigaCampos(ClientArea(), lista.DS_MainTable);
    m_ui->DBEdit2->SetCharCase(ui::ecUpperCase);

    Q_Config_Boleto.Name = QStringLiteral("Q_Config_Boleto");
    Q_Config_Boleto.SetSQL(sql::ConfigBoleto());
    Q_Config_Boleto.CachedUpdates = true;
    sql::PreparaUpdConfigBoleto(Upd_Config_Boleto);
    Q_Config_Boleto.UpdateObject = &Upd_Config_Boleto;
    Q_Config_Boleto.AfterInsert.add(this, [this](db::Dataset&) { Q_Config_BoletoAfterInsert(); });
    DS_Config_Boleto.SetDataSet(&Q_Config_Boleto);
    ui::DBGrid* g = m_ui->DBGrid1;
    g->SetDataSource(&DS_Config_Boleto);
    g->SetReadOnly(true);
    // Column titles are translated at the moment they are added, so the whole set is rebuilt when
    // the language changes. Without ClearColumns the second run would append six more columns to
    // the first six.
    const auto colunas = [g] {
        g->ClearColumns();
        g->AddColumn(QStringLiteral("ORDEM"), t("Ordem"), 60);
        g->AddColumn(QStringLiteral("DESCRICAO"), t("Descrição"), 200);
        g->AddColumn(QStringLiteral("NOME_CAMPO"), t("Campo"), 160);
        g->AddColumn(QStringLiteral("POSICAO"), t("Posição"), 60);
        g->AddColumn(QStringLiteral("TAMANHO"), t("Tamanho"), 60);
        g->AddColumn(QStringLiteral("TIPO"), t("Tipo"), 50);
    };
    colunas();
    onLanguageChange(colunas);
    g->OnDblClick = [this] { b_modificaClick(); };
    auto* menu = new ui::PopupMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuConfig"));
    menu->AddItem(QStringLiteral("Adiciona2"), t("&Adiciona"), QKeySequence(Qt::Key_Insert),
                  [this] { b_adicionaClick(); });
    menu->AddItem(QStringLiteral("Modifica2"), t("&Modifica"), QKeySequence(Qt::Key_Return),
                  [this] { b_modificaClick(); });
    menu->AddItem(QStringLiteral("Exclui2"), t("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                  [this] { b_excluiClick(); });
    g->SetPopupMenu(menu);

    Ui::TCF_BancoDetalhe& u = *m_ui;
    u.B_Conta->OnClick = [this] { B_ContaClick(); };
    u.DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    // The key is bound for the whole window, but it opens the account search only while the
    // account field has the focus.
    bindKey(QKeyCombination(Qt::Key_F3), [this] {
        if (m_ui->DBEdit4->hasFocus()) B_ContaClick();
    });
    u.b_adiciona->OnClick = [this] { b_adicionaClick(); };
    u.b_modifica->OnClick = [this] { b_modificaClick(); };
    u.b_exclui->OnClick = [this] { b_excluiClick(); };
    u.b_copia->OnClick = [this] { b_copiaClick(); };
    u.b_cheque->OnClick = [this] { b_chequeClick(); };
    u.b_boleto->OnClick = [this] { b_boletoClick(); };
    FirstTabField = u.DBEdit1;
}

// The bound controls are child widgets, which Qt deletes in the base destructor, after the members
// of this class are gone. The grid therefore lets go of DS_Config_Boleto here, and the other
// fields let go of the data source that belongs to the list.
TF_BancoDetalhe::~TF_BancoDetalhe() {
    LigaCampos(ClientArea(), nullptr);
    m_ui->DBGrid1->SetDataSource(nullptr);
    Q_Config_Boleto.AfterInsert.remove(this);
    DS_Config_Boleto.SetDataSet(nullptr);
}

// The editing form gets the same data source as the grid, so both stand on the same map row.
void TF_BancoDetalhe::FormCreate() {
    frame::TF_DetailGrid5::FormCreate();
    F_BancoConfigBoleto = ui::Form::make<TF_BancoConfigBoleto>(DS_Config_Boleto, this);
}

void TF_BancoDetalhe::FormDestroy() {
    frame::TF_DetailGrid5::FormDestroy();
    delete F_BancoConfigBoleto;
    F_BancoConfigBoleto = nullptr;
}

// The map is reread at each showing, because the list may stand on another bank than it did the
// last time.
void TF_BancoDetalhe::FormShow() {
    frame::TF_DetailGrid5::FormShow();
    AbreConfigBoleto();
    m_ui->PageControl1->SetActivePage(m_ui->TabSheet1);
}

// Read from the list's current row at each call and not kept in a member, so the code follows the
// list when it moves.
qint64 TF_BancoDetalhe::CodigoBanco() const {
    return m_lista.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
}

void TF_BancoDetalhe::Foca(CampoBanco campo) {
    Ui::TCF_BancoDetalhe& u = *m_ui;
    FocaCampo(campo, {{CampoBanco::Codigo, u.DBEdit1},
                      {CampoBanco::Nome, u.DBEdit2},
                      {CampoBanco::PaginaWeb, u.DBEdit3}});
}

// The query is closed first so that Open runs it again with the new parameter and brings in rows
// stored since the last reading.
void TF_BancoDetalhe::AbreConfigBoleto() {
    Q_Config_Boleto.Close();
    Q_Config_Boleto.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(CodigoBanco());
    Q_Config_Boleto.Open();
}

// --- The default account ------------------------------------------------------------------

void TF_BancoDetalhe::B_ContaClick() {
    // The chosen account is written into the bank row, so the search is offered only while that
    // row is being edited or inserted.
    if (!Editando()) return;
    if (m_ui->DBEdit4->CanFocus()) m_ui->DBEdit4->SetFocus();
    // Only accounts whose branch belongs to this bank are listed. The bank code goes into the text
    // as an integer, so it needs no quoting.
    const QVariant v = Pesquisa(
        this,
        QStringLiteral("SELECT c.nome AS \"Conta Corrente\", c.numero_conta AS \"Número Conta\" "
                       "FROM korva_fin.conta_corrente c JOIN korva_fin.agencia a ON "
                       "a.codigo_agencia = c.codigo_agencia WHERE a.codigo_banco = %1 /* Clausula "
                       "WHERE */ /* Clausula ORDER BY */")
            .arg(CodigoBanco()),
        2, 1);
    // A null result leaves the account and its name as they were.
    if (v.isNull()) return;
    m_lista.MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).SetValue(v);
    // The exit handler is called directly so that the account name follows the new number at once,
    // without waiting for the user to leave the field.
    DBEdit4Exit();
}

// Keeps NOME_CONTA_CORRENTE in step with NUMERO_CONTA, looking the name up by account number and
// bank code together.
void TF_BancoDetalhe::DBEdit4Exit() {
    db::Query& q = *m_lista.MainTable;
    if (!Editando()) return;
    q.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))
        .SetValue(NomeContaPadrao(q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(),
                                  CodigoBanco()));
}

// --- The slip field map -------------------------------------------------------------------

void TF_BancoDetalhe::gravaBanco() {
    // The map rows carry the bank's code, so a bank just inserted is saved before rows are written
    // under it. When the bank is not under edit there is nothing to save, and the caller goes on
    // with the stored row.
    if (!Editando()) return;
    ExecutaOnExit();
    Grava();
    Altera();
}

// Fills a new map row before the user sees it. The key is drawn from the sequence at once, so
// giving the row up leaves a gap in the numbers.
void TF_BancoDetalhe::Q_Config_BoletoAfterInsert() {
    db::Query& q = Q_Config_Boleto;
    q.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        .SetValue(frame::ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CONFIG_BOLETO")));
    q.FieldByName(QStringLiteral("TIPO")).SetValue(int(TipoConfigBoleto::CodigoBarra));
    q.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(CodigoBanco());
    q.FieldByName(QStringLiteral("ORDEM")).SetValue(ProximaOrdemConfigBoleto());
}

void TF_BancoDetalhe::b_adicionaClick() {
    gravaBanco();
    F_BancoConfigBoleto->NovoRegistro(Q_Config_Boleto);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::b_modificaClick() {
    // The double click and the menu also arrive here on an empty grid; leaving first avoids saving
    // the bank for nothing.
    if (Q_Config_Boleto.IsEmpty()) return;
    gravaBanco();
    F_BancoConfigBoleto->AlteraRegistro(Q_Config_Boleto);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::b_excluiClick() {
    if (Q_Config_Boleto.IsEmpty()) return;
    gravaBanco();
    F_BancoConfigBoleto->ExcluiRegistro(Q_Config_Boleto, true);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::b_copiaClick() {
    // The dialog has this window as its owner and is also held by the unique_ptr. Deleting a Qt
    // child takes it off its parent's list, so it is not deleted twice.
    std::unique_ptr<TF_BancoCopiaConfigBoleto> copia(ui::Form::make<TF_BancoCopiaConfigBoleto>(
        CodigoBanco(), m_lista.MainTable->FieldByName(QStringLiteral("NOME")).AsString(), this));
    copia->ShowModal();
    AbreConfigBoleto();
}

// --- Models -------------------------------------------------------------------------------

void TF_BancoDetalhe::B_GravaClick() {
    // Saving takes the same path as the cheque button: the row is saved, this window closes and
    // the cheque form opens.
    b_chequeClick();
}

void TF_BancoDetalhe::b_chequeClick() {
    ExecutaOnExit();
    // Unlike gravaBanco, this does not put the row back in edit, since the window closes next.
    if (Editando()) Grava();
    // The cheque form works on the list's data source, so it can be shown after this window
    // closes. This object must still outlive ShowModal, because it is the form's owner.
    std::unique_ptr<TF_BancoDetalheCheque> cheque(
        ui::Form::make<TF_BancoDetalheCheque>(*m_lista.DS_MainTable, this));
    Close();
    cheque->ShowModal();
}

void TF_BancoDetalhe::b_boletoClick() {
    // A bank under edit is saved and back in edit when the dialog opens, which is the state in
    // which the dialog's Ok posts the row.
    gravaBanco();
    std::unique_ptr<TF_BancoNomeProcedureBoleto> boleto(ui::Form::make<TF_BancoNomeProcedureBoleto>(
        *m_lista.MainTable, *m_lista.DS_MainTable, this));
    boleto->ShowModal();
}

}  // namespace korva::payables
