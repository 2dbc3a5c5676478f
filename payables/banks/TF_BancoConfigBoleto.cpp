/*
 * Edits one row of a bank's slip field map through a data source it does not own. The name in
 * NOME_CAMPO is checked on three paths that meet in verificaCampo: leaving the field, picking from
 * the search and posting the row. A failed check shows the message, puts the focus back in the
 * field and aborts the action under way.
 */
#include "payables/banks/TF_BancoConfigBoleto.h"

#include "payables/Pesquisa.h"
#include "payables/banks/BancoRegras.h"
#include "payables/banks/LigaCampos.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_BancoConfigBoleto.h"

#include <QCoreApplication>

namespace korva::payables {

namespace {

const ui::Traducao t("TCF_BancoConfigBoleto");

}  // namespace

TF_BancoConfigBoleto::TF_BancoConfigBoleto(db::DataSource& ds, QWidget* owner)
    : frame::TF_DetailGrid5(owner), m_ds(ds), m_ui(std::make_unique<Ui::TCF_BancoConfigBoleto>()) {
    setClassName(QStringLiteral("TF_BancoConfigBoleto"));
    setObjectName(QStringLiteral("F_BancoConfigBoleto"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(t("Detalhes Pagamento Eletrônico"));
    Ui::TCF_BancoConfigBoleto& u = *m_ui;
    // The types read in the module's language, also after a change while the window is open.
    static const char* const kTipos[] = {
        QT_TRANSLATE_NOOP("TCF_BancoConfigBoleto", "Código Barra"),
        QT_TRANSLATE_NOOP("TCF_BancoConfigBoleto", "Linha Digitável")};
    u.DBRadioGroup1->SetItems({t(kTipos[0]), t(kTipos[1])});
    // These are the values TIPO stores, and they must follow the order of kTipos: 0 for the bar
    // code, 1 for the typed line, as in TipoConfigBoleto.
    u.DBRadioGroup1->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    for (int i = 0; i < 2; ++i)
        if (ui::RadioButton* b = u.DBRadioGroup1->Buttons(i))
            translated(t.contexto(), kTipos[i], [b](const QString& s) { b->setText(s); });
    LigaCampos(ClientArea(), &ds);
    u.DBEdit2->SetCharCase(ui::ecUpperCase);
    u.DBEdit3->SetCharCase(ui::ecUpperCase);
    u.DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    u.B_Campo->OnClick = [this] { B_CampoClick(); };
    bindKey(QKeyCombination(Qt::Key_F3), [this] {
        if (m_ui->DBEdit2->hasFocus()) B_CampoClick();
    });
    // A row saved without leaving the field is checked too.
    if (db::Dataset* q = ds.DataSet())
        q->BeforePost.add(this, [this](db::Dataset&) { verificaCampo(); });
    FirstTabField = u.DBEdit1;
}

// The dataset can outlive this window, so the handler that captures this and the controls' links
// have to be undone; a later post would otherwise call into a destroyed object.
TF_BancoConfigBoleto::~TF_BancoConfigBoleto() {
    if (db::Dataset* q = m_ds.DataSet()) q->BeforePost.remove(this);
    LigaCampos(ClientArea(), nullptr);
}

void TF_BancoConfigBoleto::verificaCampo() {
    db::Dataset* q = m_ds.DataSet();
    if (!q || CampoDoRegistroModalidade(q->FieldByName(QStringLiteral("NOME_CAMPO")).AsString()))
        return;
    ui::MessageDlg(MsgBanco::CampoInvalido, ui::mtError, ui::mbOK);
    if (m_ui->DBEdit2->CanFocus()) m_ui->DBEdit2->SetFocus();
    db::abortSilently();
}

void TF_BancoConfigBoleto::DBEdit2Exit() {
    // Outside an edit, merely passing through the field must not raise the message over a stored
    // name.
    if (!Editando()) return;
    verificaCampo();
}

void TF_BancoConfigBoleto::B_CampoClick() {
    if (!Editando()) return;
    if (m_ui->DBEdit2->CanFocus()) m_ui->DBEdit2->SetFocus();
    // The search lists the same table's columns as CamposDoRegistroModalidade, also in upper case,
    // so a name picked here passes the check that follows. A null result leaves the field as it
    // was.
    const QVariant v = Pesquisa(
        this,
        QStringLiteral("SELECT * FROM (SELECT upper(column_name) AS \"Nome do Campo\" FROM "
                       "information_schema.columns WHERE table_schema = 'korva_fin' AND "
                       "table_name = 'titulo_pagar_modalidade') X /* Clausula WHERE */ /* "
                       "Clausula ORDER BY */ ORDER BY 1"),
        1, 1);
    if (v.isNull()) return;
    m_ds.DataSet()->FieldByName(QStringLiteral("NOME_CAMPO")).SetValue(v);
    DBEdit2Exit();
}

}  // namespace korva::payables
