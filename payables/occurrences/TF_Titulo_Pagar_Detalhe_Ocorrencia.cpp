/*
 * Edits one occurrence on the tab's current row. Leaving the type editor, or picking a type from
 * the search, reads the type, refuses it or reshapes the complement editor to suit it. The
 * complement reaches the row through the editor's change handler, which strips the mask and writes
 * COMPLEMENTO. That handler relies on m_mascara, so the member must match the editor's input mask
 * before a text is set.
 */
#include "payables/occurrences/TF_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "frame/routines/U_KORVA.h"
#include "payables/FocaRecusa.h"
#include "payables/Pesquisa.h"
#include "payables/banks/LigaCampos.h"
#include "payables/occurrences/OcorrenciaRegras.h"
#include "platform/db/Errors.h"
#include "platform/ui/EditMask.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <QCoreApplication>

namespace korva::payables {

namespace {

// The list offers only types for which the permission function returns 1, sorted by description.
// It does not replace the check in DBEdit1Exit, because a code can also be typed.
const QString kTipos = QStringLiteral(
    "SELECT * FROM (SELECT o.descricao AS \"Descrição\", o.codigo_ocorrencia AS \"Código\" FROM "
    "korva_fin.ocorrencia_pagar o WHERE "
    "korva_fin.pkg_ocorrencia_pagar__permissao_usuario(o.codigo_ocorrencia) = 1) X /* Clausula "
    "WHERE */ /* Clausula ORDER BY */ ORDER BY 1");

}  // namespace

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(db::DataSource& ds,
                                                                       FrameTitulo& frame,
                                                                       QWidget* owner)
    : frame::TF_DetailGrid2(owner),
      m_ds(ds),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Detalhe_Ocorrencia"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(
        QCoreApplication::translate("TCF_Titulo_Pagar_Detalhe_Ocorrencia", "Detalhes Ocorrências"));
    Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia& u = *m_ui;
    // Binding walks the controls of the client area, so it has to follow setupLayout, which
    // creates them.
    LigaCampos(ClientArea(), &ds);
    u.DBText1->SetFontColor(QColor(0, 0, 128));
    QFont negrito = u.DBText1->font();
    negrito.setBold(true);
    u.DBText1->setFont(negrito);
    u.DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    u.b_ocorrencia->OnClick = [this] { b_ocorrenciaClick(); };
    u.MerlokMaskEdit1->OnChange = [this] { MerlokMaskEdit1Change(); };
    // F3 works only with the cursor in the type editor, and obeys the button's enabled state as a
    // click would.
    bindKey(QKeyCombination(Qt::Key_F3), [this] {
        if (m_ui->DBEdit1->hasFocus() && m_ui->b_ocorrencia->Enabled()) b_ocorrenciaClick();
    });
    FirstTabField = u.MerlokDBDateTimeEdit1;
    resize(560, 320);
}

// The data source belongs to the tab, while the controls live until the base class destroys them,
// so they are unbound here.
TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
    LigaCampos(ClientArea(), nullptr);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow() {
    Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia& u = *m_ui;
    FirstTabField = u.MerlokDBDateTimeEdit1;
    frame::TF_DetailGrid2::FormShow();
    // The day is the server's and stays as the new row got it.
    u.MerlokDBDateTimeEdit1->SetEnabled(false);
    // The window is reused for every title, so mask and text left by the previous occurrence are
    // removed at each showing.
    m_mascara.clear();
    u.MerlokMaskEdit1->setInputMask(QString());
    {
        // Without this guard, emptying the editor would run MerlokMaskEdit1Change and write an
        // empty COMPLEMENTO into the row.
        ui::Control::Quiet quieto;
        u.MerlokMaskEdit1->SetText(QString());
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FocaTipo() {
    Foca(CampoOcorrencia::Tipo);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Foca(CampoOcorrencia campo) {
    Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia& u = *m_ui;
    if (campo == CampoOcorrencia::Complemento && !u.MerlokMaskEdit1->CanFocus())
        campo = CampoOcorrencia::Tipo;
    FocaCampo(campo, {{CampoOcorrencia::Tipo, u.DBEdit1},
                      {CampoOcorrencia::Complemento, u.MerlokMaskEdit1}});
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick() {
    FocaTipo();
    frame::TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick() {
    db::Dataset* q = m_ds.DataSet();
    if (!q || !Editando()) return;
    FocaTipo();
    const QVariant v = Pesquisa(this, kTipos, 2, 1);
    // Null means nothing was chosen, and the row keeps its type.
    if (v.isNull()) return;
    q->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(v);
    // Setting the field from code does not leave the editor, so the type's rules are applied by
    // calling the exit handler directly.
    DBEdit1Exit();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit() {
    db::Dataset* q = m_ds.DataSet();
    if (!q || !Editando()) return;
    Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia& u = *m_ui;
    const std::optional<TipoOcorrencia> tipo =
        LeTipoOcorrencia(q->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    db::Field& descricao = q->FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA"));
    // An unknown or empty key only clears the description; mask, text and state of the complement
    // editor stay as they were.
    if (!tipo) {
        descricao.Clear();
        return;
    }
    // The old mask goes before the right is checked, so a refused type does not leave the previous
    // type's mask in the editor.
    m_mascara.clear();
    u.MerlokMaskEdit1->setInputMask(QString());
    if (!tipo->permitido) {
        ui::MessageDlg(MsgTipoNaoPermitido(frame::RetornaUsuario(), tipo->descricao), ui::mtError,
                       ui::mbOK);
        FocaTipo();
        db::abortSilently();
    }
    const db::Query& titulo = m_frame.Titulo();
    const EstadoComplemento e =
        RegraComplemento(*tipo, titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                         titulo.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString());
    // Member and input mask are set before the text, because SetText runs the change handler,
    // which unmasks with m_mascara. With the previous mask still there, the pre-filled text would
    // be stripped by the wrong rule.
    m_mascara = e.mascara;
    u.MerlokMaskEdit1->setInputMask(ui::EditMask::parse(e.mascara).inputMask);
    if (e.texto) u.MerlokMaskEdit1->SetText(*e.texto);
    u.MerlokMaskEdit1->SetEnabled(e.habilitado);
    if (e.cor) u.MerlokMaskEdit1->SetColor(*e.cor);
    // Written only once the type is accepted. It is a display column from the joined type and is
    // not among the columns the insert and update store.
    descricao.SetAsString(tipo->descricao);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::MerlokMaskEdit1Change() {
    db::Dataset* q = m_ds.DataSet();
    if (!q || !Editando()) return;
    const QString texto = m_ui->MerlokMaskEdit1->Text();
    // For a date type, 05/01/2027 in the editor is stored as 05012027, the form the grid's display
    // handler expects. Without a mask the text is stored exactly as typed.
    const QString valor =
        m_mascara.isEmpty() ? texto : ui::EditMask::parse(m_mascara).unmasked(texto);
    q->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(valor);
}

}  // namespace korva::payables
