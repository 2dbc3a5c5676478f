/*
 * Edits one installment directly on the current row of the detail form's Q_FormaPagamento. Leaving
 * the payment form field fills in the due date and the commitment, leaving the percentage field
 * can fill in the value, and leaving the commitment field checks its code. The two lookups write
 * the picked code and then call the same exit handlers, so picked and typed codes follow one path.
 * FormShow has to run before them, since it sets the payment form and the chart of accounts
 * setting they work with.
 */
#include "orders/settlement/TF_AcertoDetalheItem.h"

#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/advances/Pesquisa.h"
#include "orders/settlement/AcertoDados.h"
#include "orders/settlement/TF_Acerto.h"
#include "orders/settlement/TF_AcertoDetalhe.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_AcertoDetalheItem.h"

#include <QCoreApplication>

namespace korva::orders {

using db::DatasetState;

namespace {

const ui::Traducao t("TCF_DetalheAcertoFormaPagamento");

// Keeps "no code" apart from the code 0: null and text that is not a whole number give nullopt,
// while "12" gives 12. The null test is needed because a null variant of a numeric type can
// convert to 0 with ok set.
std::optional<qint64> codigo(const QVariant& v) {
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (v.isNull() || !ok) return std::nullopt;
    return n;
}

// The way back from codigo: a missing code becomes a null variant, so the field is cleared and not
// set to 0.
QVariant emFormaDeCodigo(const std::optional<qint64>& v) {
    return v ? QVariant(*v) : QVariant();
}

}  // namespace

TF_AcertoDetalheItem::TF_AcertoDetalheItem(TF_AcertoDetalhe& detalhe, QWidget* owner)
    : TF_DetailGrid5(owner),
      m_ui(std::make_unique<Ui::TCF_DetalheAcertoFormaPagamento>()),
      m_detalhe(detalhe) {
    setClassName(QStringLiteral("TF_AcertoDetalheItem"));
    setObjectName(QStringLiteral("F_AcertoDetalheItem"));
    setupLayout(*m_ui, ClientArea());
    Ui::TCF_DetalheAcertoFormaPagamento& u = *m_ui;
    DBEdit1 = u.DBEdit1, DBEdit2 = u.DBEdit2, DBEdit3 = u.DBEdit3, DBEdit4 = u.DBEdit4;
    MerlokDBDateTimeEdit1 = u.MerlokDBDateTimeEdit1;
    DBLookupComboBox1 = u.DBLookupComboBox1;
    Label7 = u.Label7;

    db::DataSource* ds = &detalhe.FormasPagamento.DS_FormaPagamento;
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.DBEdit1, "CODIGO_FORMA_PAGAMENTO"},
        {u.DBText1, "Forma Pagamento"},
        {u.DBLookupComboBox1, "SEQUENCIAL_ESPECIE_TITULO"},
        {u.MerlokDBDateTimeEdit1, "DATA"},
        {u.DBEdit3, "PERCENTAGEM"},
        {u.DBEdit4, "VALOR"},
        {u.DBEdit2, "CODIGO_EMPENHO"},
        {u.DBText2, "Empenho"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(ds);
        controle->SetDataField(QString::fromUtf8(campo));
    }
    Q_EspecieTitulo.Name = QStringLiteral("Q_EspecieTitulo");
    Q_EspecieTitulo.setDatabase(&detalhe.FormasPagamento.database());
    Q_EspecieTitulo.SetSQL(acerto::EspeciesTitulo);
    DS_EspecieTitulo = new db::DataSource(&Q_EspecieTitulo, this);
    DBLookupComboBox1->SetListSource(DS_EspecieTitulo);
    // The combo shows CODIGO_ESPECIE but stores SEQUENCIAL_ESPECIE_TITULO, the same column its
    // data field is bound to.
    DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBLookupComboBox1->SetListField(QStringLiteral("CODIGO_ESPECIE"));

    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    u.SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    u.SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    // F3 in a code field does what the lookup button beside it does, and nothing while that button
    // is disabled. The button's OnClick is looked up at the key press, so a handler replaced later
    // is followed.
    auto f3 = [](ui::SpeedButton* botao) {
        return [botao](int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && botao->isEnabled() && botao->OnClick) botao->OnClick();
        };
    };
    DBEdit1->OnKeyDown = f3(u.SpeedButton12);
    DBEdit2->OnKeyDown = f3(u.SpeedButton1);
    FirstTabField = DBEdit1;
    resize(580, 300);
}

TF_AcertoDetalheItem::~TF_AcertoDetalheItem() {
    // The controls are child widgets and are destroyed after this class's members, Q_EspecieTitulo
    // among them. The installments' source belongs to the detail form, which stays open after this
    // item is gone. Both bindings are therefore cut here.
    DBLookupComboBox1->SetListSource(nullptr);
    for (ui::detail::DataAware* c : std::initializer_list<ui::detail::DataAware*>{
             m_ui->DBEdit1, m_ui->DBText1, m_ui->DBLookupComboBox1, m_ui->MerlokDBDateTimeEdit1,
             m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit2, m_ui->DBText2})
        c->SetDataSource(nullptr);
}

db::Field& TF_AcertoDetalheItem::campo(const char* nome) const {
    return m_detalhe.Q_FormaPagamento.FieldByName(QString::fromUtf8(nome));
}

// The exit handlers return when this is false, so moving through the fields of a row that is only
// being viewed changes nothing.
bool TF_AcertoDetalheItem::editando() const {
    const DatasetState s = m_detalhe.Q_FormaPagamento.State();
    return s == DatasetState::Edit || s == DatasetState::Insert;
}

void TF_AcertoDetalheItem::travaVencimento(bool trava) {
    MerlokDBDateTimeEdit1->SetReadOnly(trava);
    MerlokDBDateTimeEdit1->SetEnabled(!trava);
}

void TF_AcertoDetalheItem::FormShow() {
    TF_DetailGrid5::FormShow();
    Q_EspecieTitulo.Close();
    Q_EspecieTitulo.Open();
    // A stored installment keeps its due date unless its form takes the date typed.
    if (m_detalhe.Q_FormaPagamento.State() == DatasetState::Edit)
        travaVencimento(campo("CODIGO_FORMA_PAGAMENTO").AsInteger() != acerto::kFormaDataInformada);
    // The stored code is the starting point for DBEdit1Exit. With form 3 stored, leaving the field
    // at 3 keeps the stored due date and commitment; typing 5 works them out again.
    m_formaAplicada = campo("CODIGO_FORMA_PAGAMENTO").AsString();
    // Kept for SpeedButton1Click, which searches by the same setting the label follows. A setting
    // that is not a number reads as 0 and gives the "Empenho" caption.
    plano_contas_unificado =
        frame::BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Label7->SetCaption(plano_contas_unificado == 1 ? t("Conta Contábil") : t("Empenho"));
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_AcertoDetalheItem::DBEdit1Exit() {
    // Moving the focus from here leaves the editor again: that exit has nothing more to do.
    if (!editando() || m_saindoDaForma) return;
    m_saindoDaForma = true;
    // Clears the flag on every way out, early returns and exceptions included. If it stayed set,
    // later changes of the payment form would be ignored.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_saindoDaForma};
    if (campo("CODIGO_FORMA_PAGAMENTO").AsString() == m_formaAplicada) return;
    // Remembered before the code is checked, so an emptied field counts as a change too. Going
    // from 3 to empty leaves the date and commitment alone, and typing 3 again then works them out
    // afresh.
    m_formaAplicada = campo("CODIGO_FORMA_PAGAMENTO").AsString();
    const std::optional<qint64> forma = codigo(campo("CODIGO_FORMA_PAGAMENTO").Value());
    if (!forma || *forma == 0) return;
    auto daForma = [&](const char* coluna) {
        return frame::BuscaValor(QStringLiteral("KORVA_MAT.FORMA_PAGAMENTO"),
                                 QString::fromLatin1(coluna),
                                 QStringLiteral("CODIGO_FORMA_PAGAMENTO"), {}, *forma);
    };
    campo("Forma Pagamento").SetValue(daForma("DESCRICAO"));
    // A form without days is kept apart from one with 0 days for the due date. For the commitment
    // below, both count as 0.
    const QVariant diasLidos = daForma("DIAS");
    const std::optional<int> dias =
        diasLidos.isNull() ? std::nullopt : std::optional<int>(diasLidos.toInt());
    // The due date: the server's date plus the form's days, locked; form 99 takes the typed one.
    const acerto::Vencimento v =
        acerto::VencimentoParcela(int(*forma), dias, frame::DataHoraServidor().date());
    // The date is stored at midnight. If the server's date is 10 March and the form has 30 days,
    // the field receives 9 April at 00:00.
    if (v.data) campo("DATA").SetValue(QDateTime(*v.data, QTime(0, 0)));
    if (*forma == acerto::kFormaDataInformada) {
        travaVencimento(false);
    } else if (v.travado) {
        travaVencimento(true);
        if (DBLookupComboBox1->CanFocus()) DBLookupComboBox1->SetFocus();
    }
    // The commitment of the form's term, or the company's of a transfer purchase.
    db::Query& acertos = *m_detalhe.Lista().MainTable;
    // The list opens these parameters when it is shown. If they are closed or have no row, the
    // transfer commitment is passed on as missing.
    const db::Query& par = m_detalhe.Lista().Q_Parametros;
    auto configuracao = [](const char* nome) {
        return codigo(frame::BuscaConfiguracao(QString::fromLatin1(nome)));
    };
    const std::optional<qint64> empenho = acerto::EmpenhoParcela(
        acertos.FieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).AsInteger() != 0,
        dias.value_or(0),
        par.Active() && !par.IsEmpty()
            ? codigo(par.FieldByName(QStringLiteral("EMPENHO_TRANSFERENCIA")).Value())
            : std::nullopt,
        configuracao("EMPENHO_A_VISTA"), configuracao("EMPENHO_A_PRAZO"));
    // Written even when no commitment was found, so the code and description of the previous
    // payment form do not stay on the row.
    campo("CODIGO_EMPENHO").SetValue(emFormaDeCodigo(empenho));
    campo("Empenho").SetValue(
        empenho
            ? frame::BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_EMPENHO"), {}, *empenho)
            : QVariant());
}

void TF_AcertoDetalheItem::SpeedButton12Click() {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const QVariant v = adiantamento::Pesquisa(this, acerto::PesquisaFormasPagamento());
    if (v.isNull()) return;
    // The field can only be set in edit state, and DBEdit1Exit returns at once without it. A
    // cancelled search has already returned, so it never starts an edit.
    if (!editando()) m_detalhe.Q_FormaPagamento.Edit();
    campo("CODIGO_FORMA_PAGAMENTO").SetValue(v);
    DBEdit1Exit();
}

// Offers the percentage and the settlement's net value to the rule that works out the
// installment's value. With no value typed, 25 percent of a net 1,000.00 gives 250.00. A null net
// value counts as 0.
void TF_AcertoDetalheItem::DBEdit3Exit() {
    if (!editando()) return;
    const db::Query& acertos = *m_detalhe.Lista().MainTable;
    const std::optional<db::Decimal> valor = acerto::ValorDaPercentagem(
        db::Decimal::fromField(campo("VALOR")), db::Decimal::fromField(campo("PERCENTAGEM")),
        db::Decimal::fromFieldOr0(acertos.FieldByName(QStringLiteral("VALOR_LIQUIDO"))));
    // Written only when the result differs, so passing through the field does not mark an
    // unchanged value as modified.
    if (valor && valor != db::Decimal::fromField(campo("VALOR")))
        db::setField(campo("VALOR"), *valor);
}

void TF_AcertoDetalheItem::SpeedButton1Click() {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // Without a usable group setting, the search is given group 0. It also depends on the chart of
    // accounts setting and on the company the installments were opened for.
    const std::optional<qint64> grupo =
        codigo(frame::BuscaConfiguracao(QStringLiteral("GRUPO_EMPENHO")));
    const QVariant v = adiantamento::Pesquisa(
        this, acerto::PesquisaEmpenhos(grupo.value_or(0), plano_contas_unificado == 1,
                                       m_detalhe.FormasPagamento.CodigoEmpresa()));
    if (v.isNull()) return;
    if (!editando()) m_detalhe.Q_FormaPagamento.Edit();
    campo("CODIGO_EMPENHO").SetValue(v);
    DBEdit2Exit();
}

// Fills in the commitment's description and refuses one that is inactive or not enabled for
// finance. A null or 0 code is not checked, so an installment can go without a commitment.
void TF_AcertoDetalheItem::DBEdit2Exit() {
    if (!editando()) return;
    const std::optional<qint64> empenho = codigo(campo("CODIGO_EMPENHO").Value());
    if (!empenho || *empenho == 0) return;
    Consulta e(m_detalhe.FormasPagamento.database(),
               QStringLiteral("SELECT /*PRG# 7347*/ descricao, ativo, tipo_empenho_financeiro "
                              "FROM korva_ger.empenho WHERE codigo_empenho = :CODIGO"));
    db::Query& q = e.p("CODIGO", *empenho).abre();
    campo("Empenho").SetValue(q.IsEmpty() ? QVariant() : q.FieldByName("DESCRICAO").Value());
    if (q.IsEmpty()) return;  // a code without a commitment passes
    // Shows the message, returns the focus to the code and aborts the exit, so one refusal is
    // shown at a time: a commitment failing both checks reports only that it is inactive.
    auto recusa = [this](const QString& mensagem) {
        ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        db::abortSilently();
    };
    if (q.FieldByName("ATIVO").AsInteger() == 0)
        recusa(
            QCoreApplication::translate("TCF_DetalheAcertoFormaPagamento", "Empenho Desativado!!"));
    if (q.FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() == 0)
        recusa(QCoreApplication::translate("TCF_DetalheAcertoFormaPagamento",
                                           "Empenho não ativado para Financeiro!!"));
}

}  // namespace korva::orders
