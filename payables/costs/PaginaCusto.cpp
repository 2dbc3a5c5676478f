/*
 * Runs the page that lists a payable title's cost distribution and lets the user add, change and
 * delete lines or apply a stored distribution table. The buttons hand the line query to the editor
 * form, while the query's own events fill new rows, run the line rules before a post and can stop
 * a post or a deletion. The title belongs to the frame, and its pending changes are saved through
 * the supplied services before line work that needs them. Totals read from the database feed the
 * captions, a new line's default value and the warning about a missing amount.
 */
#include "payables/costs/PaginaCusto.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/Pesquisa.h"
#include "payables/costs/CustoSql.h"
#include "payables/costs/TF_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloCusto.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>

namespace korva::payables {

using db::DatasetState;
using db::Decimal;

namespace {

const ui::Traducao t("TCF_TituloCusto");

ui::MsgDlgType tipo(TipoRecusa r) {
    switch (r) {
        case TipoRecusa::Erro:
            return ui::mtError;
        case TipoRecusa::Informacao:
            return ui::mtInformation;
        case TipoRecusa::Aviso:
            break;
    }
    return ui::mtWarning;
}

// Null stays apart from 0, which matters for the entry invoice key and the cost object, both
// optional in the rules.
std::optional<qint64> inteiro(const db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.AsInteger();
}

QDate dia(const db::Field& f) {
    return f.IsNull() ? QDate() : f.AsDateTime().date();
}

constexpr TextoTraduzivel kMsgTabelaInvalida{
    "PaginaCusto", QT_TRANSLATE_NOOP("PaginaCusto", "'%1' não é um valor inteiro válido.")};

}  // namespace

// Copies the title's current row, edits not yet saved included, into the plain struct the rules
// take. An empty value becomes 0, an empty date an invalid QDate, and the title counts as settled
// as soon as DATA_BAIXA is filled.
TituloCusto TituloDaLinha(const db::Query& q) {
    const auto f = [&](const char* n) -> const db::Field& {
        return q.FieldByName(QString::fromLatin1(n));
    };
    TituloCusto t;
    t.chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    t.empresa = f("CODIGO_EMPRESA").AsInteger();
    t.empresaLocal = f("CODIGO_EMPRESA_LOCAL").AsInteger();
    t.fornecedor = f("CODIGO_FORNECEDOR").AsInteger();
    t.numero = f("NUMERO_TITULO").AsString();
    t.origem = f("ORIGEM").AsString();
    t.notaEntrada = inteiro(f("SEQUENCIAL_NOTA_ENTRADA"));
    t.emissao = dia(f("DATA_EMISSAO"));
    t.vencimento = dia(f("DATA_VENCIMENTO"));
    t.baixado = !f("DATA_BAIXA").IsNull();
    t.valor = Decimal::fromFieldOr0(f("VALOR"));
    t.especie = f("SEQUENCIAL_ESPECIE_TITULO").AsInteger();
    return t;
}

PaginaCusto::PaginaCusto(QWidget* parent, QWidget* dono, FrameTitulo& frame, ServicosCusto servicos)
    : QWidget(parent),
      m_frame(frame),
      m_servicos(std::move(servicos)),
      m_ui(std::make_unique<Ui::TCF_TituloCusto>()) {
    m_ui->setupUi(this);
    Ui::TCF_TituloCusto& u = *m_ui;
    DBGrid2 = u.DBGrid2;
    b_adiciona = u.b_adiciona;
    b_modifica = u.b_modifica;
    b_exclui = u.b_exclui;

    Q_Custo_Titulo_Pagar.Name = QStringLiteral("Q_Custo_Titulo_Pagar");
    Q_Custo_Titulo_Pagar.SetSQL(sql::CustoTituloPagar());
    Q_Custo_Titulo_Pagar.CachedUpdates = true;
    sql::PreparaUpdCustoTituloPagar(Upd_Custo_Titulo_Pagar);
    Q_Custo_Titulo_Pagar.UpdateObject = &Upd_Custo_Titulo_Pagar;
    db::Query& q = Q_Custo_Titulo_Pagar;
    q.AfterOpen.add(this, [this](db::Dataset&) { Q_Custo_Titulo_PagarAfterOpen(); });
    q.AfterInsert.add(this, [this](db::Dataset&) { Q_Custo_Titulo_PagarAfterInsert(); });
    q.BeforePost.add(this, [this](db::Dataset&) { Q_Custo_Titulo_PagarBeforePost(); });
    q.BeforeDelete.add(this, [this](db::Dataset&) { Q_Custo_Titulo_PagarBeforeDelete(); });
    q.AfterScroll.add(this, [this](db::Dataset&) { Q_Custo_Titulo_PagarAfterScroll(); });
    DS_Custo_Titulo_Pagar.SetDataSet(&q);

    DBGrid2->SetDataSource(&DS_Custo_Titulo_Pagar);
    DBGrid2->SetReadOnly(true);
    const auto colunas = [this] {
        DBGrid2->ClearColumns();
        DBGrid2->AddColumn(QStringLiteral("VALOR"), t("Valor"), 110);
        DBGrid2->AddColumn(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), t("Objeto Custo"), 260);
        DBGrid2->AddColumn(QStringLiteral("DESCRICAO_EMPENHO"), t("Empenho"), 300);
    };
    colunas();
    // A language change translates the layout again; the totals, the table's description and
    // the columns (whose account caption follows the chart) are the page's own.
    if (auto* janela = dynamic_cast<ui::Form*>(window()))
        janela->onLanguageChange([this, colunas] {
            Ui::TCF_TituloCusto& l = *m_ui;
            // retranslateUi puts the layout's own texts back into these labels, so the runtime
            // texts are saved before it and restored after it.
            const QString distribuido = l.DBText11->Caption(), aDistribuir = l.DBText12->Caption(),
                          tabela = l.Label44->Caption();
            l.retranslateUi(this);
            l.DBText11->SetCaption(distribuido);
            l.DBText12->SetCaption(aDistribuir);
            l.Label44->SetCaption(tabela);
            colunas();
            // Must follow colunas, which has just recreated the commitment column with its plain
            // caption. isHidden reads the panel's own state; isVisible would also be false
            // whenever the page itself is not on screen.
            AjustaPlano(!l.Panel12->isHidden());
        });
    u.DBText10->SetDataSource(frame.DS_Titulo());
    u.DBText10->SetDataField(QStringLiteral("VALOR"));

    PopupMenuCusto = new ui::PopupMenu(this);
    PopupMenuCusto->setObjectName(QStringLiteral("PopupMenuCusto"));
    Adiciona1 =
        PopupMenuCusto->AddItem(QStringLiteral("Adiciona1"), b_adiciona->Caption(),
                                QKeySequence(Qt::Key_Insert), [this] { b_adicionaClick(); });
    Modifica1 =
        PopupMenuCusto->AddItem(QStringLiteral("Modifica1"), b_modifica->Caption(),
                                QKeySequence(Qt::Key_Return), [this] { b_modificaClick(); });
    Exclui1 = PopupMenuCusto->AddItem(QStringLiteral("Exclui1"), b_exclui->Caption(),
                                      QKeySequence(Qt::CTRL | Qt::Key_Delete),
                                      [this] { b_excluiClick(); });
    DBGrid2->SetPopupMenu(PopupMenuCusto);
    DBGrid2->OnDblClick = [this] { DBGrid2DblClick(); };
    b_adiciona->OnClick = [this] { b_adicionaClick(); };
    b_modifica->OnClick = [this] { b_modificaClick(); };
    b_exclui->OnClick = [this] { b_excluiClick(); };
    u.SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    u.SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    u.Edit2->OnKeyDown = [this](int& key, Qt::KeyboardModifiers m) { Edit2KeyDown(key, m); };
    u.Panel12->setVisible(false);

    F_Titulo_Pagar_Detalhe_Custo =
        ui::Form::make<TF_Titulo_Pagar_Detalhe_Custo>(*this, frame, dono);
    Habilita(false, false, false);
}

// The editor goes first because it was built with a reference to this page. Controls and handlers
// are then detached by hand, so that nothing the query does while the members are destroyed calls
// back into the page.
PaginaCusto::~PaginaCusto() {
    delete F_Titulo_Pagar_Detalhe_Custo;
    DBGrid2->SetDataSource(nullptr);
    m_ui->DBText10->SetDataSource(nullptr);
    db::Query& q = Q_Custo_Titulo_Pagar;
    q.AfterOpen.remove(this);
    q.AfterInsert.remove(this);
    q.BeforePost.remove(this);
    q.BeforeDelete.remove(this);
    q.AfterScroll.remove(this);
    DS_Custo_Titulo_Pagar.SetDataSet(nullptr);
}

// The three flags are what the owner allows, kept so that an opening of the query can apply them
// again. Changing and deleting also need a row: with all three allowed and no lines, only adding
// is enabled. The menu items copy the buttons' state.
void PaginaCusto::Habilita(bool adiciona, bool modifica, bool exclui) {
    m_adiciona = adiciona;
    m_modifica = modifica;
    m_exclui = exclui;
    const bool temLinha = Q_Custo_Titulo_Pagar.Active() && !Q_Custo_Titulo_Pagar.IsEmpty();
    b_adiciona->SetEnabled(m_adiciona);
    b_modifica->SetEnabled(m_modifica && temLinha);
    b_exclui->SetEnabled(m_exclui && temLinha);
    Adiciona1->SetEnabled(b_adiciona->Enabled());
    Modifica1->SetEnabled(b_modifica->Enabled());
    Exclui1->SetEnabled(b_exclui->Enabled());
}

void PaginaCusto::AjustaPlano(bool unificado) {
    m_ui->Panel12->setVisible(unificado);
    if (ui::GridColumn* c = DBGrid2->ColumnByFieldName(QStringLiteral("DESCRICAO_EMPENHO")))
        c->SetCaption(unificado ? t("Conta Contábil") : t("Empenho"));
}

db::Query& PaginaCusto::Prepara() {
    db::Query& q = Q_Custo_Titulo_Pagar;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(
            m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger());
    return q;
}

void PaginaCusto::Abre() {
    Prepara().Open();
}

// Reads the stored lines rather than the grid's rows, so a line still being edited is not counted.
// Both the page and the editor show the result.
void PaginaCusto::AbreTotais() {
    db::Query& titulo = m_frame.Titulo();
    Q_Total_Custo =
        LeTotaisCusto(titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger());
    m_ui->DBText11->SetCaption(TextoDistribuido());
    m_ui->DBText12->SetCaption(TextoADistribuir());
    if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->MostraTotais();
}

QString PaginaCusto::TextoDistribuido() const {
    return Q_Total_Custo ? db::formatMoney(Q_Total_Custo->distribuido) : QString();
}

// Without stored lines the whole title value is left: a title of 1000 shows 1000 here while the
// distributed text stays empty.
QString PaginaCusto::TextoADistribuir() const {
    return db::formatMoney(
        ADistribuir(Q_Total_Custo,
                    Decimal::fromFieldOr0(m_frame.Titulo().FieldByName(QStringLiteral("VALOR")))));
}

// Compares the title's value with the one it was read with, as decimals and not as text. Two empty
// values count as unchanged; filling an empty value, emptying a filled one or an old value that
// cannot be parsed counts as changed.
bool PaginaCusto::valorAlterado() const {
    const db::Field& v = m_frame.Titulo().FieldByName(QStringLiteral("VALOR"));
    const QVariant antigo = v.OldValue();
    const std::optional<Decimal> atual = Decimal::fromField(v);
    if (antigo.isNull()) return atual.has_value();
    const std::optional<Decimal> gravado = Decimal::parse(antigo.toString().toStdString());
    return !atual || !gravado || *atual != *gravado;
}

std::optional<QDate> PaginaCusto::inicioCustoNE() const {
    const QVariant v = m_frame.Configuracao(QStringLiteral("DATA_SISTEMA_CUSTO_NE"));
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toDateTime().date();
}

// Built anew for a check, from the settings and the account state the editor last read. The
// callback holds pointers to the page and the editor, so the context must not outlive them.
ContextoCusto PaginaCusto::contexto() {
    ContextoCusto c;
    TF_Titulo_Pagar_Detalhe_Custo* editor = F_Titulo_Pagar_Detalhe_Custo;
    c.unificado = editor->plano_contas_unificado == 1;
    c.metodoC =
        m_frame.Configuracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C";
    c.usuario = frame::RetornaUsuario().trimmed().toUpper();
    c.inicioCustoNE = inicioCustoNE();
    c.conta = editor->Q_ContaContabil;
    // The editor's account check writes the line's row; the check reads the row back.
    c.verificaConta = [this, editor](LinhaCusto& l, const TituloCusto&, ContextoCusto& ctx) {
        editor->verifica_conta_contabil(l.empenho);
        ctx.conta = editor->Q_ContaContabil;
        // The editor may have cleared or filled the cost object in the row. Without this read,
        // GravaAlteracoes would write the line's older copy back over it.
        l.objeto = inteiro(Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")));
    };
    return c;
}

// --- Buttons -----------------------------------------------------------------------------

void PaginaCusto::b_adicionaClick() {
    if (m_servicos.permissao) m_servicos.permissao(0);
    db::Query& titulo = m_frame.Titulo();
    const DatasetState s = titulo.State();
    // The title is saved before the editor opens, so that the new line refers to a stored title
    // and its remainder is worked out from the saved value.
    if (s == DatasetState::Insert || s == DatasetState::Edit || valorAlterado()) {
        m_servicos.grava();
        F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
        GeraCustoTituloPagar();
        Abre();
    }
    if (titulo.State() == DatasetState::Browse && m_servicos.ativaOuDesativa &&
        m_servicos.ativaOuDesativa())
        titulo.Edit();
    if (m_servicos.aplicaOrigem) m_servicos.aplicaOrigem();
}

void PaginaCusto::b_modificaClick() {
    if (m_servicos.permissao) m_servicos.permissao(1);
    if (!b_modifica->Enabled() || Q_Custo_Titulo_Pagar.IsEmpty()) return;
    if (m_frame.Titulo().State() == DatasetState::Insert || valorAlterado()) {
        // The key is kept across the save so that the editor opens on the line the user picked,
        // wherever the save leaves the cursor.
        const QVariant chave =
            Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).Value();
        m_servicos.grava();
        Q_Custo_Titulo_Pagar.Locate(QStringLiteral("ID_CUSTO_TITULO_PAGAR"), chave);
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
    GeraCustoTituloPagar();
    AbreTotais();
}

void PaginaCusto::b_excluiClick() {
    if (m_servicos.permissao) m_servicos.permissao(2);
    if (!Q_Custo_Titulo_Pagar.IsEmpty())
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    // Reopening makes the query scroll, which refreshes Q_Total_Custo; the test below would
    // otherwise use the totals from before the deletion.
    Abre();
    const Decimal valor =
        Decimal::fromFieldOr0(m_frame.Titulo().FieldByName(QStringLiteral("VALOR")));
    // Only a positive remainder or a title without lines is reported. A title of 100 with lines of
    // 60 warns about 40; lines of 110 leave -10 and give no warning.
    if (!Q_Total_Custo || Q_Total_Custo->aDistribuir > Decimal()) {
        const Decimal falta = ADistribuir(Q_Total_Custo, valor);
        ui::MessageDlg(MsgCusto::Faltam.arg(falta.normalized().toLocalString()), ui::mtWarning,
                       ui::mbOK);
    }
}

void PaginaCusto::DBGrid2DblClick() {
    if (b_modifica->Enabled()) b_modificaClick();
}

// --- The query's events ------------------------------------------------------------------

void PaginaCusto::Q_Custo_Titulo_PagarAfterOpen() {
    if (db::Field* f = Q_Custo_Titulo_Pagar.FindField(QStringLiteral("VALOR")))
        f->DisplayFormat = QStringLiteral("##,###,##0.00");
    if (db::Field* f = Q_Custo_Titulo_Pagar.FindField(QStringLiteral("OBSERVACAO"))) f->Size = 500;
    // The totals are read by the scroll that follows every opening, once.
    Habilita(m_adiciona, m_modifica, m_exclui);
}

void PaginaCusto::Q_Custo_Titulo_PagarAfterScroll() {
    AbreTotais();
}

// Gives the new row its key, its title and a default value equal to what is left to distribute.
// With 700 of 1000 already stored it proposes 300; for the first line it proposes the full 1000.
void PaginaCusto::Q_Custo_Titulo_PagarAfterInsert() {
    db::Query& q = Q_Custo_Titulo_Pagar;
    const db::Query& titulo = m_frame.Titulo();
    q.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .SetValue(frame::ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CUSTO_TITULO_PAGAR")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger());
    AbreTotais();
    db::setField(q.FieldByName(QStringLiteral("VALOR")),
                 ADistribuir(Q_Total_Custo,
                             Decimal::fromFieldOr0(titulo.FieldByName(QStringLiteral("VALOR")))));
}

void PaginaCusto::Q_Custo_Titulo_PagarBeforePost() {
    db::Query& q = Q_Custo_Titulo_Pagar;
    LinhaCusto l = LinhaCusto::DaLinha(q);
    ContextoCusto c = contexto();
    const auto recusa = VerificaLinhaCusto(l, TituloDaLinha(m_frame.Titulo()), c);
    // Written back before the refusal is handled, so the row keeps the cost object and history key
    // as the checks left them even when the post is stopped.
    l.GravaAlteracoes(q);
    if (recusa) {
        ui::MessageDlg(recusa->mensagem, tipo(recusa->tipo), ui::mbOK);
        if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->Foca(recusa->campo);
        db::abortSilently();
    }
}

void PaginaCusto::Q_Custo_Titulo_PagarBeforeDelete() {
    if (!DistribuicaoDaNota(TituloDaLinha(m_frame.Titulo()), inicioCustoNE())) return;
    ui::MessageDlg(MsgCusto::NotaEntrada, ui::mtError, ui::mbOK);
    db::abortSilently();
}

// --- Regeneration and completeness -------------------------------------------------------

void PaginaCusto::regenera(bool reabre) {
    db::Database* banco = Q_Custo_Titulo_Pagar.database();
    if (!banco) return;
    // The qualifier is required, because the member function of the same name hides the free one.
    // An error comes back as text and is only shown, so the caller carries on and the lines are
    // still reopened when asked.
    if (const auto erro = payables::GeraCustoTituloPagar(*banco, TituloDaLinha(m_frame.Titulo())))
        ui::MessageDlg(MsgCusto::ErroGeracao.arg(*erro), ui::mtError, ui::mbOK);
    if (reabre) Abre();
}

// Regenerates the lines from the entry invoice when GeraCustoAtua allows it, by one of two routes.
// While the title is being edited the save does the work; otherwise the distribution is written
// directly and the lines are reopened.
void PaginaCusto::GeraCustoTituloPagar() {
    if (m_servicos.deixaValor) m_servicos.deixaValor();
    const TituloCusto t = TituloDaLinha(m_frame.Titulo());
    if (!GeraCustoAtua(t, !LeTotaisCusto(t.chave).has_value(), valorAlterado(), inicioCustoNE()))
        return;
    if (m_frame.Editando()) {
        // The save writes the value and, inside its transaction, the distribution with it.
        m_servicos.grava();
        Abre();
        return;
    }
    regenera(true);
}

// Counterpart for use during the save: it takes the same decision but neither saves, which would
// start the save again from within itself, nor reopens the lines.
void PaginaCusto::GeraCustoAoGravar() {
    const TituloCusto t = TituloDaLinha(m_frame.Titulo());
    if (!GeraCustoAtua(t, !LeTotaisCusto(t.chave).has_value(), valorAlterado(), inicioCustoNE()))
        return;
    regenera(false);
}

// Stops the caller by aborting when the distribution does not add up. A missing service counts as
// not editing, and the check then passes.
void PaginaCusto::Verifica_Rateio() {
    const bool ativa = m_servicos.ativaOuDesativa && m_servicos.ativaOuDesativa();
    const auto recusa = VerificaRateio(ativa, TituloDaLinha(m_frame.Titulo()));
    if (!recusa) return;
    if (m_frame.Titulo().State() == DatasetState::Browse) m_frame.Titulo().Edit();
    ui::MessageDlg(recusa->mensagem, ui::mtError, ui::mbOK);
    db::abortSilently();
}

// Returns the refusal to the caller instead of showing it. A title without lines passes, since it
// could not otherwise be stored before its first line. Raising a fully distributed 1000 to 1200 is
// refused when the window edits and the species requires the distribution.
std::optional<RecusaCusto> PaginaCusto::RateioAoGravar() {
    if (!valorAlterado()) return std::nullopt;
    const TituloCusto t = TituloDaLinha(m_frame.Titulo());
    if (!LeTotaisCusto(t.chave)) return std::nullopt;  // no line to bind the value yet
    return VerificaRateio(m_servicos.ativaOuDesativa && m_servicos.ativaOuDesativa(), t);
}

// --- Distribution tables -----------------------------------------------------------------

void PaginaCusto::SpeedButton4Click() {
    const QVariant v =
        Pesquisa(window(),
                 QStringLiteral("SELECT id_tabela_rateio AS \"Tabela\", descricao AS \"Descrição\" "
                                "FROM korva_ger.tabela_rateio /* Clausula WHERE */ /* Clausula "
                                "ORDER BY */"),
                 1, 2, 1);
    if (v.isNull()) return;
    m_ui->Edit2->SetText(v.toString());
    m_ui->Label44->SetCaption(
        Consulta(QStringLiteral("SELECT descricao FROM korva_ger.tabela_rateio WHERE "
                                "id_tabela_rateio = :TABELA"),
                 {{"TABELA", v}})
            .toString());
}

void PaginaCusto::Edit2KeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) SpeedButton4Click();
}

void PaginaCusto::SpeedButton5Click() {
    db::Query& titulo = m_frame.Titulo();
    const DatasetState s = titulo.State();
    const bool baixado = !titulo.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    // The table is applied to the stored title, so a new title or a pending value is saved first.
    // A settled title in edit with its value unchanged skips the save.
    if (s == DatasetState::Insert || valorAlterado() || (s == DatasetState::Edit && !baixado)) {
        m_servicos.gravaBase();
        if (titulo.State() == DatasetState::Browse) titulo.Edit();
    }
    const QString texto = m_ui->Edit2->Text().trimmed();
    if (texto.isEmpty()) return;
    bool ok = false;
    // Only a whole number within 64 bits is accepted: 12 passes, 12a and 1.5 are refused.
    const qint64 tabela = texto.toLongLong(&ok);
    if (!ok) {
        ui::MessageDlg(kMsgTabelaInvalida.arg(texto), ui::mtError, ui::mbOK);
        if (m_ui->Edit2->CanFocus()) m_ui->Edit2->SetFocus();
        db::abortSilently();
    }
    // Read again because the code may have been typed rather than searched, and the question below
    // quotes this description.
    m_ui->Label44->SetCaption(
        Consulta(QStringLiteral("SELECT descricao FROM korva_ger.tabela_rateio WHERE "
                                "id_tabela_rateio = :TABELA"),
                 {{"TABELA", tabela}})
            .toString());
    if (ui::MessageDlg(MsgCusto::IncluiTabela.arg(m_ui->Label44->Caption()), ui::mtConfirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    db::Database* banco = Q_Custo_Titulo_Pagar.database();
    if (!banco) return;
    // A server error rises from here, so the lines are reopened only after the table was applied
    // in full.
    AplicaTabelaRateio(*banco, tabela,
                       titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger());
    Abre();
}

}  // namespace korva::payables
