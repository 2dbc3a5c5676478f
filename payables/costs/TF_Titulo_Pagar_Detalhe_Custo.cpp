/*
 * Edits one distribution line of a title in a dialog bound to the tab's own dataset, so the fields
 * it writes are those of the tab's current row. The commitment and cost object are checked on
 * leaving their field against the same SELECT that their lookup lists, and a refused code shows a
 * message, gets the focus back and aborts. With the unified chart, verifica_conta_contabil first
 * loads Q_ContaContabil, which decides whether the object is fixed, cleared or open and which
 * objects objetos() returns. FormShow has to read plano_contas_unificado before these handlers
 * run, since they branch on it. Closing the dialog has the tab reread its totals.
 */
#include "payables/costs/TF_Titulo_Pagar_Detalhe_Custo.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/FocaRecusa.h"
#include "payables/Pesquisa.h"
#include "payables/banks/LigaCampos.h"
#include "payables/costs/PaginaCusto.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

namespace korva::payables {

using db::DatasetState;

namespace {

const ui::Traducao t("TCF_Titulo_Pagar_Detalhe_Custo");

// Shown by DBEdit3Exit with the unified chart, where the code typed as a commitment has to match
// an account; kEmpenhoNaoEncontrado takes its place otherwise.
constexpr TextoTraduzivel kContaNaoEncontrada{
    "TF_Titulo_Pagar_Detalhe_Custo",
    QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar_Detalhe_Custo",
        "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
        "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")};
constexpr TextoTraduzivel kEmpenhoNaoEncontrado{
    "TF_Titulo_Pagar_Detalhe_Custo",
    QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar_Detalhe_Custo",
        "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
        "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!")};
// The refusals for the cost object are split the same way: this one names the account, the next
// one the commitment.
constexpr TextoTraduzivel kObjetoNaoEncontradoConta{
    "TF_Titulo_Pagar_Detalhe_Custo",
    QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar_Detalhe_Custo",
        "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
        "pode "
        "não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta "
        "Contábil!")};
constexpr TextoTraduzivel kObjetoNaoEncontradoEmpenho{
    "TF_Titulo_Pagar_Detalhe_Custo",
    QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar_Detalhe_Custo",
        "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
        "pode "
        "não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!")};
constexpr int kObservacaoMaxima = 500;

// A subquery text, placed inside IN (...) by empenhos() and objetos() to keep both to what the
// user may see.
const QString& kObjetosUsuario = SqlObjetosUsuario;

// The commitments the line may name, as the lookup lists them (code column named `codigo`).
// The company is a number the window read, never typed text.
QString empenhos(bool unificado, qint64 empresa, const QString& codigo) {
    // The filter common to both charts: active financial commitments in a group of type D or I.
    // The parameter only names the code column: DBEdit3Exit passes `codigo` because it filters on
    // X.codigo, while the lookup passes the title the user reads.
    const QString despesa =
        QStringLiteral(
            "SELECT DISTINCT e.descricao AS \"Descrição\", e.codigo_empenho AS \"%1\" FROM "
            "korva_ger.empenho e JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = "
            "e.codigo_grupo_empenho WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo "
            "IN "
            "('D', 'I') AND ")
            .arg(codigo);
    // With the unified chart a commitment counts when its code equals the number of an account
    // without children. The account may belong to the title's company or to a company that has
    // this one as a branch in korva_fis.filial.
    if (unificado)
        return despesa + QStringLiteral(
                             "EXISTS (SELECT 1 FROM korva_fis.conta_contabil cc WHERE cc.conta = "
                             "e.codigo_empenho AND (cc.codigo_empresa = %1 OR cc.codigo_empresa "
                             "IN (SELECT fi.codigo_empresa FROM korva_fis.filial fi WHERE "
                             "fi.codigo_empresa_filial = %1)) AND "
                             "korva_fis.pkg_conta_contabil__possui_filhos("
                             "cc.codigo_conta_contabil) = 0)")
                             .arg(empresa);
    // Otherwise the commitment needs at least one link in empenho_conta, for this company, to a
    // cost object of the user. The arg() call binds to its own literal before the concatenation,
    // so the user subquery is not scanned for place markers.
    return despesa +
           QStringLiteral(
               "EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec WHERE "
               "ec.codigo_empenho = e.codigo_empenho AND ec.codigo_empresa "
               "= %1 AND ec.codigo_objeto_custo IN (")
               .arg(empresa) +
           kObjetosUsuario + QStringLiteral("))");
}

// The user's active cost objects the line may take (code column "Código").
QString objetos(bool unificado, const EstadoConta& conta, std::optional<qint64> empenho,
                qint64 empresa) {
    QString sql = QStringLiteral(
                      "SELECT oc.descricao AS \"Descrição\", oc.codigo_objeto_custo AS "
                      "\"Código\" FROM korva_ger.objeto_custo oc WHERE oc.ativo = 1 AND "
                      "oc.codigo_objeto_custo IN (") +
                  kObjetosUsuario + u')';
    if (unificado) {
        // Only an account with more than one cost object narrows the list to its own objects; for
        // a count of 0 or 1 the user's active objects are all offered. Q_ContaContabil must
        // therefore be current before this is called.
        if (conta.possuiObjetoCusto > 1)
            sql += QStringLiteral(
                       " AND oc.codigo_objeto_custo IN (SELECT "
                       "cco.codigo_objeto_custo FROM "
                       "korva_fis.conta_contabil_objeto_custo cco WHERE "
                       "cco.codigo_conta_contabil = %1)")
                       .arg(conta.codigoContaContabil.value_or(0));
        return sql;
    }
    // Without the unified chart the object has to be linked to this commitment in this company. A
    // line that has no commitment yet searches with code 0.
    return sql + QStringLiteral(
                     " AND oc.codigo_objeto_custo IN (SELECT ec.codigo_objeto_custo "
                     "FROM korva_ger.empenho_conta ec WHERE ec.codigo_empenho = %1 AND "
                     "ec.codigo_empresa = %2)")
                     .arg(empenho.value_or(0))
                     .arg(empresa);
}

// Wrapping the SELECT as X means that a condition or order put at the marks names the output
// columns, such as "Descrição", and not the inner tables. The marks are SQL comments, so the text
// is also valid as it stands.
QString pesquisavel(const QString& sql) {
    return QStringLiteral("SELECT * FROM (") + sql +
           QStringLiteral(") X /* Clausula WHERE */ /* Clausula ORDER BY */");
}

}  // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(PaginaCusto& pagina,
                                                             FrameTitulo& frame, QWidget* owner)
    : frame::TF_DetailGrid2(owner),
      m_pagina(pagina),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Detalhe_Custo>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Detalhe_Custo"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(t("Distribuição Financeira"));
    Ui::TCF_Titulo_Pagar_Detalhe_Custo& u = *m_ui;
    // From here the edits read and write the tab's current row directly. The widgets have to exist
    // already, so setupLayout comes first.
    LigaCampos(ClientArea(), &pagina.DS_Custo_Titulo_Pagar);
    u.DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    u.DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    u.DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    u.b_empenho->OnClick = [this] { b_empenhoClick(); };
    u.b_objeto->OnClick = [this] { b_objetoClick(); };
    u.btn_historico->OnClick = [this] { btn_historicoClick(); };
    // F3 opens the lookup of the focused field. habilitaObjeto(false) leaves DBEdit2 read-only but
    // not disabled, so it can still hold the focus; the state of its button tells whether the
    // lookup is allowed.
    bindKey(QKeyCombination(Qt::Key_F3), [this] {
        Ui::TCF_Titulo_Pagar_Detalhe_Custo& w = *m_ui;
        if (w.DBEdit3->hasFocus())
            b_empenhoClick();
        else if (w.DBEdit2->hasFocus() && w.b_objeto->isEnabled())
            b_objetoClick();
        else if (w.DBEdit4->hasFocus() && w.btn_historico->isEnabled())
            btn_historicoClick();
    });
    // The observation keeps at most its column's length.
    connect(u.DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        QTextDocument* doc = m_ui->DBMemo1->document();
        // characterCount() includes the document's final paragraph separator, hence the minus one.
        // With 503 characters it returns 504, the test sees 503 and the last 3 are removed. The
        // removal fires textChanged again, and that second run stops here at 500.
        if (doc->characterCount() - 1 <= kObservacaoMaxima) return;
        QTextCursor c(doc);
        c.setPosition(kObservacaoMaxima);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    });
    FirstTabField = u.DBEdit1;
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
    // The body runs before m_ui is destroyed, so the widgets are still there to be detached from
    // the tab's data source.
    LigaCampos(ClientArea(), nullptr);
}

db::Dataset& TF_Titulo_Pagar_Detalhe_Custo::linha() {
    return m_pagina.Q_Custo_Titulo_Pagar;
}
db::Field& TF_Titulo_Pagar_Detalhe_Custo::campo(const char* nome) {
    return linha().FieldByName(QString::fromLatin1(nome));
}
// Keeps a null field apart from a stored 0. Callers that need a number for a query use
// value_or(0).
std::optional<qint64> TF_Titulo_Pagar_Detalhe_Custo::codigo(const char* nome) {
    const db::Field& f = campo(nome);
    if (f.IsNull()) return std::nullopt;
    return f.AsInteger();
}
// The company comes from the title, not from the line, so all the checks of a line use the title's
// company.
qint64 TF_Titulo_Pagar_Detalhe_Custo::empresa() {
    return m_frame.Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
}

// Read-only and grey instead of disabled: the code stays readable, and DBEdit2Exit takes the
// read-only state as the sign to refresh the label without checking the object.
void TF_Titulo_Pagar_Detalhe_Custo::habilitaObjeto(bool on) {
    m_ui->b_objeto->SetEnabled(on);
    m_ui->DBEdit2->SetReadOnly(!on);
    m_ui->DBEdit2->SetColor(on ? ui::colors::clWindow : ui::colors::clBtnFace);
}

// Switches commitment and object together, buttons included. Turning them on also enables
// b_objeto, whatever the account allows, so the account's rule has to be applied afterwards, as
// FormShow does.
void TF_Titulo_Pagar_Detalhe_Custo::habilitaDestino(bool on) {
    Ui::TCF_Titulo_Pagar_Detalhe_Custo& u = *m_ui;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{u.DBEdit3, u.DBEdit2, u.b_empenho, u.b_objeto})
        c->SetEnabled(on);
}

void TF_Titulo_Pagar_Detalhe_Custo::Foca(CampoCusto campo) {
    Ui::TCF_Titulo_Pagar_Detalhe_Custo& u = *m_ui;
    FocaCampo(campo, {{CampoCusto::Valor, u.DBEdit1},
                      {CampoCusto::Empenho, u.DBEdit3},
                      {CampoCusto::Objeto, u.DBEdit2},
                      {CampoCusto::Historico, u.DBEdit4}});
}

// Only copies texts the tab has already worked out; after a change to the stored lines the tab's
// totals must be reread first.
void TF_Titulo_Pagar_Detalhe_Custo::MostraTotais() {
    m_ui->DBText1->SetCaption(m_pagina.TextoDistribuido());
    m_ui->DBText2->SetCaption(m_pagina.TextoADistribuir());
}

// --- Show, save, close ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::FormShow() {
    // The base FormShow runs first, so the button states set below it are the ones that remain.
    // The chart setting is read next because the captions, the account check and DBEdit2Exit
    // depend on it.
    Ui::TCF_Titulo_Pagar_Detalhe_Custo& u = *m_ui;
    FirstTabField = u.DBEdit1;
    frame::TF_DetailGrid2::FormShow();
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    B_Novo->SetEnabled(true);
    plano_contas_unificado =
        frame::BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    // A line whose ORIGEM is 'A' keeps its commitment and cost object: both edits and both lookups
    // are disabled.
    const bool fixa = campo("ORIGEM").AsString() == u"A";
    habilitaDestino(!fixa);
    if (!fixa) habilitaObjeto(true);
    // A new line starts with no label and an empty account state, so nothing of the line shown
    // before decides which objects are offered.
    if (linha().State() == DatasetState::Insert) {
        u.L_Conta_Contabil->SetCaption(QString());
        Q_ContaContabil = {};
    } else {
        // A line stored before its cost object left the user's still opens; the warning says so.
        try {
            // Run for its effects on an existing line: it fills the description and the account
            // label as if the user had left the field. A refusal arrives as db::Abort and is
            // swallowed here, otherwise the dialog would not finish opening.
            DBEdit2Exit();
        } catch (const db::Abort&) {
        }
    }
    // DBEdit2Exit returns early when the object is empty or locked, so the account's rule is
    // applied here as well. The row may be in Edit because the caller put it there or because the
    // account check above did.
    if (linha().State() == DatasetState::Edit && unificado)
        verifica_conta_contabil(codigo("CODIGO_EMPENHO"));
    u.Label3->SetCaption(unificado ? t("Conta Contábil") : t("Empenho"));
    u.L_Conta_Contabil->SetVisible(!unificado);
    const QVariant visualiza =
        Consulta(QStringLiteral("/*PRG #6101*/ SELECT valor_n FROM korva_fis.parametro_contabil "
                                "WHERE nome = 'p$_visualiza_historico_titulo_pagar'"),
                 {});
    // The history panel appears only when the parameter exists and equals 1; a missing row gives a
    // null value and hides it.
    u.Panelhistorico->SetVisible(!visualiza.isNull() && visualiza.toInt() == 1);
    MostraTotais();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick() {
    // Stops the save before the base class posts anything. Text made only of spaces counts as
    // empty, and abortSilently leaves the method, so the base call below is not reached.
    if (m_ui->DBEdit3->Text().trimmed().isEmpty()) {
        ui::MessageDlg(MsgCusto::CadastreEmpenho, ui::mtInformation, ui::mbOK);
        Foca(CampoCusto::Empenho);
        db::abortSilently();
    }
    frame::TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_SairClick() {
    db::Dataset& q = linha();
    // Cancel comes before the edits are reset, so that they reload the restored values. The
    // account check can put a row in Edit without the user typing, and this undoes that too.
    if (q.State() != DatasetState::Browse) q.Cancel();
    // The edits show the row again: nothing typed is left waiting for its field.
    for (ui::DBEdit* e : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4}) e->Reset();
    frame::TF_DetailGrid2::B_SairClick();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(ui::CloseAction& action) {
    frame::TF_DetailGrid2::FormClose(action);
    // Lines may have been stored while the dialog was open, so the totals are read again once the
    // base class has handled the close.
    m_pagina.AbreTotais();
}

// --- The account check -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(std::optional<qint64> codigo_empenho) {
    // Keeps the account's state for objetos() and then applies the effect in order: a fixed object
    // wins, then clearing, then opening the field. When none applies, the field and its button
    // stay as they were.
    Q_ContaContabil = LeEstadoConta(codigo_empenho, empresa());
    db::Dataset& q = linha();
    // The effects below write fields, which a row in Browse does not accept. A row in Insert or
    // Edit is left in its state, so a new line stays new.
    if (q.State() == DatasetState::Browse) q.Edit();
    const EfeitoConta e = EfeitoDaConta(Q_ContaContabil, campo("ORIGEM").AsString());
    if (e.objetoFixo) {
        campo("CODIGO_OBJETO_CUSTO").SetValue(*e.objetoFixo);
        campo("DESCRICAO_OBJETO_CUSTO").SetAsString(Q_ContaContabil.descricaoObjeto);
        habilitaObjeto(false);
        return;
    }
    if (e.limpaObjeto) {
        campo("CODIGO_OBJETO_CUSTO").Clear();
        campo("DESCRICAO_OBJETO_CUSTO").Clear();
        habilitaObjeto(false);
        return;
    }
    if (e.objetoHabilitado) habilitaObjeto(true);
}

// --- Field exits ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit() {
    ui::DBEdit* e = m_ui->DBEdit3;
    // An empty field is let go, so the user can leave it and come back; B_GravaClick is what
    // refuses a line without a commitment.
    if (!e->Enabled() || e->Text().trimmed().isEmpty()) return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(codigo("CODIGO_EMPENHO"));
    // Counts the code within the very list the lookup offers, so a typed code passes only if it
    // could also have been picked. A null code is searched as 0.
    const qint64 n =
        Consulta(QStringLiteral("SELECT count(*) FROM (") +
                     empenhos(unificado, empresa(), QStringLiteral("codigo")) +
                     QStringLiteral(") X WHERE X.codigo = :EMPENHO"),
                 {{"EMPENHO", QVariant::fromValue<qint64>(codigo("CODIGO_EMPENHO").value_or(0))}})
            .toLongLong();
    if (n == 0) {
        ui::MessageDlg(unificado ? kContaNaoEncontrada : kEmpenhoNaoEncontrado, ui::mtWarning,
                       ui::mbOK);
        // The focus goes back first, because abortSilently ends the handler and also whatever
        // called it, such as b_empenhoClick.
        if (e->CanFocus()) e->SetFocus();
        db::abortSilently();
    }
    const QVariant descricao = frame::BuscaValor(
        QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
        QStringLiteral("Codigo_Empenho"), QString(), campo("CODIGO_EMPENHO").AsString());
    // Builds the text shown beside the code: commitment 120 described as "Energia" gives "(120)
    // Energia".
    campo("DESCRICAO_EMPENHO")
        .SetAsString(QStringLiteral("(") + campo("CODIGO_EMPENHO").AsString().trimmed() +
                     QStringLiteral(") ") + descricao.toString().trimmed());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit() {
    Ui::TCF_Titulo_Pagar_Detalhe_Custo& u = *m_ui;
    ui::DBEdit* e = u.DBEdit2;
    const bool habilitado = e->Enabled() && !e->ReadOnly();
    const std::optional<qint64> objeto = codigo("CODIGO_OBJETO_CUSTO");
    const std::optional<qint64> empenho = codigo("CODIGO_EMPENHO");
    // A locked object is not checked. Its label is shown only when object, commitment and company
    // are linked in empenho_conta, and is emptied otherwise. The && order matters: both optionals
    // are tested before they are dereferenced for the query.
    if (!habilitado) {
        const bool ligado =
            objeto && empenho &&
            Consulta(QStringLiteral("SELECT count(*) FROM korva_ger.empenho_conta WHERE "
                                    "codigo_empenho = :EMPENHO AND codigo_empresa = :EMPRESA AND "
                                    "codigo_objeto_custo = :OBJETO"),
                     {{"EMPENHO", *empenho}, {"EMPRESA", empresa()}, {"OBJETO", *objeto}})
                    .toLongLong() > 0;
        u.L_Conta_Contabil->SetCaption(ligado ? RotuloConta(empenho, empresa(), objeto)
                                              : QString());
        return;
    }
    if (e->Text().trimmed().isEmpty()) return;
    const bool unificado = plano_contas_unificado == 1;
    // Has to come before objetos(), which reads possuiObjetoCusto and the account code from the
    // state loaded here. It may also fix or clear the object, or lock the field.
    if (unificado) verifica_conta_contabil(empenho);
    // The same list as in b_objetoClick, filtered to the one code. The column name is quoted
    // because of its capital and accent, and must match the alias given in objetos().
    const qint64 n = Consulta(QStringLiteral("SELECT count(*) FROM (") +
                                  objetos(unificado, Q_ContaContabil, empenho, empresa()) +
                                  QStringLiteral(") X WHERE X.\"Código\" = :OBJETO"),
                              {{"OBJETO", QVariant::fromValue<qint64>(objeto.value_or(0))}})
                         .toLongLong();
    if (n == 0) {
        ui::MessageDlg(unificado ? kObjetoNaoEncontradoConta : kObjetoNaoEncontradoEmpenho,
                       ui::mtWarning, ui::mbOK);
        if (e->CanFocus()) e->SetFocus();
        db::abortSilently();
    }
    campo("DESCRICAO_OBJETO_CUSTO")
        .SetAsString(Consulta(QStringLiteral("SELECT descricao FROM korva_ger.objeto_custo WHERE "
                                             "codigo_objeto_custo = :OBJETO"),
                              {{"OBJETO", *objeto}})
                         .toString());
    u.L_Conta_Contabil->SetCaption(RotuloConta(empenho, empresa(), objeto));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit() {
    // An empty code gives a null value, so the description is cleared along with it. Unlike the
    // other two exits, this one neither shows a message nor aborts.
    const QString codigoHistorico = campo("CODIGO_HISTORICO").AsString().trimmed();
    const QVariant d =
        codigoHistorico.isEmpty()
            ? QVariant()
            : frame::BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_HISTORICO"), QString(), codigoHistorico);
    campo("DESCRICAO_HISTORICO").SetValue(d);
}

// --- Lookups -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick() {
    if (m_ui->DBEdit3->CanFocus()) m_ui->DBEdit3->SetFocus();
    const bool unificado = plano_contas_unificado == 1;
    const QVariant v = Pesquisa(this,
                                pesquisavel(empenhos(unificado, empresa(),
                                                     unificado ? QStringLiteral("Conta Contábil")
                                                               : QStringLiteral("Código Empenho"))),
                                2, 1, 1);
    // A null result means nothing was chosen, and the row stays untouched.
    if (v.isNull()) return;
    campo("CODIGO_EMPENHO").SetValue(v);
    // Setting the field from code does not mean the user left the edit, so the exit is called
    // directly: the chosen code goes through the same check and gets its description.
    DBEdit3Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick() {
    if (m_ui->DBEdit2->CanFocus()) m_ui->DBEdit2->SetFocus();
    const bool unificado = plano_contas_unificado == 1;
    // The account may have changed since the last check, and the list depends on its state. This
    // can write to the row even if the lookup is then closed without a choice.
    if (unificado) verifica_conta_contabil(codigo("CODIGO_EMPENHO"));
    const QVariant v = Pesquisa(
        this, pesquisavel(objetos(unificado, Q_ContaContabil, codigo("CODIGO_EMPENHO"), empresa())),
        2, 1, 1);
    if (v.isNull()) return;
    campo("CODIGO_OBJETO_CUSTO").SetValue(v);
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick() {
    if (m_ui->DBEdit4->CanFocus()) m_ui->DBEdit4->SetFocus();
    // The marks stand before a fixed ORDER BY 2, which sorts the list by description.
    const QVariant v = Pesquisa(
        this,
        QStringLiteral("SELECT * FROM (SELECT codigo_historico AS \"Código\", descricao AS "
                       "\"Descrição\" FROM korva_fis.historico) X /* Clausula WHERE */ /* "
                       "Clausula ORDER BY */ ORDER BY 2"),
        1, 2, 3);
    if (v.isNull()) return;
    campo("CODIGO_HISTORICO").SetValue(v);
    // The lookup gives only the code, while the row also holds the history's ID, so the ID is
    // fetched by that code before the exit fills in the description.
    campo("ID_HISTORICO")
        .SetValue(frame::BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"),
                                    QStringLiteral("ID_HISTORICO"),
                                    QStringLiteral("CODIGO_HISTORICO"), QString(), v));
    DBEdit4Exit();
}

}  // namespace korva::payables
