/*
 * Connects the title row to the controls of the tab and keeps its dependent fields in step. Each
 * control shows one field of the window's shared query. Leaving a control that has a handler
 * changes the fields that hang on it, and the charge handlers then go through
 * Calcula_Valor_Liquido for the resulting values. A title being inserted also has its value
 * converted by currency and issue date, and m_conversao remembers the inputs of the last success
 * so that ConversaoEmDia can tell whether they have changed. Changes stay in the row: nothing here
 * posts it.
 */
#include "payables/detail/PaginaDocumento.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/titles/ValorLiquido.h"
#include "platform/ui/Traduzido.h"
#include "platform/db/Decimal.h"
#include "platform/db/Format.h"
#include "platform/ui/Dialogs.h"
#include "ui_TCF_TituloDocumento.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::payables {

using db::Decimal;

namespace {
constexpr TextoTraduzivel kMsgDataLimite{
    "PaginaDocumento",
    QT_TRANSLATE_NOOP(
        "PaginaDocumento",
        "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do "
        "Título!")};
constexpr TextoTraduzivel kMsgVencimento{
    "PaginaDocumento",
    QT_TRANSLATE_NOOP("PaginaDocumento", "Atenção! Informe a data de vencimento! ")};
// ConverteValor fills %1 with the currency's description, or its code when there is none, and %2
// with the issue date.
constexpr TextoTraduzivel kMsgSemCotacao{
    "PaginaDocumento",
    QT_TRANSLATE_NOOP("PaginaDocumento",
                      "Atenção! A moeda %1 não tem cotação em %2 nem antes dessa data: o valor não "
                      "foi convertido. Verifique a moeda e a data de emissão e digite o valor "
                      "novamente!")};
}  // namespace

PaginaDocumento::PaginaDocumento(QWidget* parent, FrameTitulo& frame)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TCF_TituloDocumento>()) {
    m_ui->setupUi(this);
    ui::LayoutTraduzido(*this, *m_ui);
    Ui::TCF_TituloDocumento& u = *m_ui;
    // The pairing of control and field is kept in this one table. It can only be built after
    // setupUi, which creates the controls it points to.
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.DBDateEdit1, "DATA_EMISSAO"},
        {u.DBDateEdit2, "DATA_VENCIMENTO_ORIGINAL"},
        {u.DBDateEdit3, "DATA_VENCIMENTO"},
        {u.DBEdit4, "CODIGO_INDICE"},
        {u.DBText7, "DESCRICAO_INDICE"},
        {u.DBEdit7, "VALOR"},
        {u.DBText8, "ABATIMENTO"},
        {u.DBText28, "COTACAO_DIA"},
        {u.dbMultaPerc, "JUROS_MULTA"},
        {u.DBEdit8, "MULTA"},
        {u.dbMoraPerc, "JUROS_MORA"},
        {u.DBEdit9, "MORA_DIARIA"},
        {u.DBEdit12, "VALOR_JUROS"},
        {u.MerlokDBCalcEdit4, "DESCONTO"},
        {u.DBComboBox1, "DESC_TIPO_DESCONTO"},
        {u.DBDateEdit4, "DATA_DESCONTO"},
        {u.DBEdit16, "DESCONTO_DIARIO"},
        {u.DBEdit14, "DESPESAS"},
        {u.dbEdtTaxaBoleto, "TAXA_BOLETO"},
        {u.DBEdit10, "CODIGO_BANCO"},
        {u.DBText9, "NOME_BANCO"},
        {u.DBEdit11, "NUMERO_TITULO_BANCO"},
        {u.DBText10, "VALOR_ATUALIZADO"},
        {u.DBText11, "VALOR_LIQUIDO"},
        {u.cxDBDateEdit1, "DATA_FECHAMENTO_CAMBIO"},
        {u.DBEdit3, "VALOR_FECHAMENTO_CAMBIO"},
        {u.edtOrdemExp, "ID_ORDEM_VENDA"},
        {u.edmObservacao, "OBSERVACAO"},
        {u.edmObservacaoPagEletronico, "OBSERVACAO_PAGFOR"},
        {u.DBText12, "USUARIO_CRIACAO"},
        {u.DBText13, "DATA_CRIACAO"},
        {u.DBText14, "USUARIO_VISTO"},
        {u.DBText15, "DATA_VISTO"},
        {u.DBText16, "USUARIO_APROVACAO"},
        {u.DBText17, "DATA_APROVACAO"},
        {u.DBText18, "USUARIO_REDIRECIONAMENTO"},
        {u.DBText19, "DATA_HORA_REDIRECIONAMENTO"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(frame.DS_Titulo());
        controle->SetDataField(QString::fromLatin1(campo));
    }
    u.DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    u.dbMultaPerc->OnExit = [this] { dbMultaPercExit(); };
    // The fine and the discount limit date share one handler, so leaving the fine also checks the
    // limit date again.
    u.DBEdit8->OnExit = [this] { DBEdit8Exit(); };
    u.DBDateEdit4->OnExit = [this] { DBEdit8Exit(); };
    u.dbMoraPerc->OnExit = [this] { dbMoraPercExit(); };
    u.DBEdit9->OnExit = [this] { Calcula_Valor_Liquido(); };
    u.DBEdit12->OnExit = [this] { DBEdit12Exit(); };
    u.DBEdit16->OnExit = [this] { DBEdit16Exit(); };
    u.MerlokDBCalcEdit4->OnExit = [this] { MerlokDBCalcEdit4Exit(); };
    u.DBComboBox1->OnExit = [this] { DBComboBox1Exit(); };
    u.dbEdtTaxaBoleto->OnExit = [this] { dbEdtTaxaBoletoExit(); };
    u.DBEdit7->OnExit = [this] { DBEdit7Exit(); };
    // The exchange closing value runs the same chain as the title value: percentages first, then
    // the conversion when the title is new.
    u.DBEdit3->OnExit = [this] { DBEdit7Exit(); };
    u.DBEdit10->OnExit = [this] { DBEdit10Exit(); };
    u.DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    u.DBDateEdit1->OnExit = [this] { DBDateEdit1Exit(); };
    u.DBDateEdit2->OnExit = [this] { DBDateEdit2Exit(); };
    u.DBDateEdit3->OnExit = [this] { DBDateEdit3Exit(); };
    u.edtOrdemExp->OnExit = [this] { edtOrdemExpExit(); };
    // Hidden from the start. No method of this class shows the panel again; that is left to
    // whoever reaches it through ui().
    u.pnlOrdemVenda->SetVisible(false);
}

// The controls are children that the QWidget base destroys after this body, while the data source
// belongs to the window and lives on. Detaching them first keeps a notification from reaching a
// page that is being torn down. DataAware is not what findChildren searches by, so every child is
// tried with a cast.
PaginaDocumento::~PaginaDocumento() {
    for (QObject* o : findChildren<QObject*>())
        if (auto* d = dynamic_cast<ui::detail::DataAware*>(o)) d->SetDataSource(nullptr);
}

db::Field& PaginaDocumento::f(const char* nome) {
    return m_frame.Titulo().FieldByName(QString::fromLatin1(nome));
}

// Writes two fields of the row, so it does nothing unless the row is in edit or insert. Handlers
// that call it without testing the state themselves rely on this.
void PaginaDocumento::Calcula_Valor_Liquido() {
    db::Query& t = m_frame.Titulo();
    if (!m_frame.Editando()) return;
    // The database function receives only the title's key and the server's day at midnight, so
    // charges typed but not yet saved do not enter this figure. They enter the net value below,
    // which is worked out from the row.
    const QVariant atualizado =
        Consulta(QStringLiteral("SELECT korva_fin.pkg_titulo_pagar__valor_atualizado(:CHAVE, "
                                "CAST(:HOJE AS timestamp))"),
                 {{"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()},
                  {"HOJE", QDateTime(m_frame.Hoje(), QTime(0, 0))}});
    f("VALOR_ATUALIZADO").SetValue(atualizado);
    // The row is read after VALOR_ATUALIZADO was written, so the net-value rule sees a row that
    // already holds the new figure.
    db::setField(f("VALOR_LIQUIDO"), ValorLiquidoTitulo(ValoresDaLinha(t), m_frame.Hoje()));
}

void PaginaDocumento::dbMultaPercExit() {
    if (!m_frame.Editando()) return;
    const Decimal perc = Decimal::fromFieldOr0(f("JUROS_MULTA"));
    // Only a percentage above zero rewrites the fine. With an empty or zero percentage, a fine
    // typed as an amount stays.
    if (perc > Decimal(0))
        db::setField(f("MULTA"), PercentualDoValor(perc, Decimal::fromFieldOr0(f("VALOR"))));
    Calcula_Valor_Liquido();
}

// The comparison is strict: with the due date on the 10th, a limit on the 10th is accepted and one
// on the 11th is refused and cleared. If either date is missing there is nothing to compare.
// DBDateEdit3Exit ends here too, because moving the due date can break the same rule.
void PaginaDocumento::DBEdit8Exit() {
    const QDate vencimento = f("DATA_VENCIMENTO").AsDate();
    const QDate limite = f("DATA_DESCONTO").AsDate();
    if (vencimento.isValid() && limite.isValid() && vencimento < limite) {
        ui::MessageDlg(kMsgDataLimite, ui::mtInformation, ui::mbOK);
        if (m_frame.Editando()) f("DATA_DESCONTO").Clear();
        // The limit date is disabled while the title has no discount, hence the test before giving
        // it the focus.
        if (m_ui->DBDateEdit4->CanFocus()) m_ui->DBDateEdit4->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void PaginaDocumento::dbMoraPercExit() {
    if (!m_frame.Editando()) return;
    const Decimal perc = Decimal::fromFieldOr0(f("JUROS_MORA"));
    if (perc > Decimal(0))
        db::setField(f("MORA_DIARIA"), PercentualDoValor(perc, Decimal::fromFieldOr0(f("VALOR"))));
    // The daily interest wins here and the fixed interest goes to zero; DBEdit12Exit decides the
    // other way round. With MORA_DIARIA at 1.50 and VALOR_JUROS at 20.00, this exit leaves 1.50
    // and 0. DBEdit7Exit also passes through here, so leaving the value applies the same choice.
    if (!Decimal::fromFieldOr0(f("MORA_DIARIA")).isZero() &&
        !Decimal::fromFieldOr0(f("VALOR_JUROS")).isZero())
        f("VALOR_JUROS").SetAsInteger(0);
    Calcula_Valor_Liquido();
}

void PaginaDocumento::DBEdit12Exit() {
    if (!m_frame.Editando()) return;
    if (!Decimal::fromFieldOr0(f("VALOR_JUROS")).isZero() &&
        !Decimal::fromFieldOr0(f("MORA_DIARIA")).isZero()) {
        // The percentage has to go together with the daily amount. If JUROS_MORA stayed, the next
        // dbMoraPercExit, which also runs on leaving the value, would rebuild MORA_DIARIA from it
        // and wipe the fixed interest just typed.
        f("MORA_DIARIA").SetAsInteger(0);
        f("JUROS_MORA").SetAsInteger(0);
    }
    Calcula_Valor_Liquido();
}

void PaginaDocumento::DBEdit16Exit() {
    if (!m_frame.Editando()) return;
    if (Decimal::fromFieldOr0(f("DESCONTO_DIARIO")) > Decimal(0) &&
        Decimal::fromFieldOr0(f("DESCONTO")) > Decimal(0)) {
        // The limit date belongs to the plain discount, so it is cleared along with it. Nothing is
        // dropped unless both discounts are above zero.
        f("DESCONTO").SetAsInteger(0);
        f("DATA_DESCONTO").Clear();
    }
    Calcula_Valor_Liquido();
}

void PaginaDocumento::MerlokDBCalcEdit4Exit() {
    if (!m_frame.Editando()) return;
    Ui::TCF_TituloDocumento& u = *m_ui;
    // A discount opens its type and limit date and drops the daily discount. Without one, the
    // limit date is cleared, both controls close and the focus moves on to the daily discount.
    if (!Decimal::fromFieldOr0(f("DESCONTO")).isZero()) {
        u.DBDateEdit4->SetEnabled(true);
        u.DBComboBox1->SetEnabled(true);
        u.DBComboBox1->SetColor(ui::colors::clWindow);
        if (!Decimal::fromFieldOr0(f("DESCONTO_DIARIO")).isZero())
            f("DESCONTO_DIARIO").SetAsInteger(0);
        // The focus is moved after the control was enabled above, since a disabled control cannot
        // take it.
        if (u.DBComboBox1->CanFocus()) u.DBComboBox1->SetFocus();
    } else {
        f("DATA_DESCONTO").Clear();
        u.DBDateEdit4->SetEnabled(false);
        u.DBComboBox1->SetEnabled(false);
        u.DBComboBox1->SetColor(ui::colors::clMenu);
        if (u.DBEdit16->CanFocus()) u.DBEdit16->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void PaginaDocumento::DBComboBox1Exit() {
    if (!m_frame.Editando()) return;
    Ui::TCF_TituloDocumento& u = *m_ui;
    // Repeats the discount rule for the limit date, and leads the focus on from the type to that
    // date. The type control itself is neither enabled nor disabled here.
    if (!Decimal::fromFieldOr0(f("DESCONTO")).isZero()) {
        u.DBDateEdit4->SetEnabled(true);
        if (!Decimal::fromFieldOr0(f("DESCONTO_DIARIO")).isZero())
            f("DESCONTO_DIARIO").SetAsInteger(0);
        if (u.DBDateEdit4->CanFocus()) u.DBDateEdit4->SetFocus();
    } else {
        f("DATA_DESCONTO").Clear();
        u.DBDateEdit4->SetEnabled(false);
        if (u.DBEdit16->CanFocus()) u.DBEdit16->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void PaginaDocumento::dbEdtTaxaBoletoExit() {
    if (!Decimal::fromFieldOr0(f("TAXA_BOLETO")).isZero()) Calcula_Valor_Liquido();
}

// The percentages come first because the fine and the daily interest are taken from VALOR. The
// conversion comes last, so on a new title its VALOR_ATUALIZADO replaces the one the recalculation
// has just written. A title already stored is never converted here.
void PaginaDocumento::DBEdit7Exit() {
    dbMultaPercExit();
    dbMoraPercExit();
    if (m_frame.Titulo().State() != db::DatasetState::Insert) return;
    ConverteValor();
}

// The title's key is part of the comparison, so a conversion made for one new title does not count
// for the next one. The value is compared as server text, not as a number.
PaginaDocumento::Conversao PaginaDocumento::entradaConversao() {
    return {f("SEQUENCIAL_TITULO_PAGAR").Value(), f("CODIGO_INDICE").Value(),
            f("VALOR").AsServerText(), f("DATA_EMISSAO").AsDate()};
}

// A row that is not being inserted, or has no value, counts as up to date. For example, a value of
// 100.00 converted for the 5th is converted again once the issue date becomes the 6th. After a
// failed conversion m_conversao is empty, so the next call tries again and shows the message again
// if there is still no rate.
bool PaginaDocumento::ConversaoEmDia() {
    if (m_frame.Titulo().State() != db::DatasetState::Insert || f("VALOR").IsNull()) return true;
    if (m_conversao && *m_conversao == entradaConversao()) return true;
    return ConverteValor();
}

bool PaginaDocumento::ConverteValor() {
    // Forgotten before anything else, so that leaving early or failing never lets an older success
    // pass as current.
    m_conversao.reset();
    if (f("VALOR").IsNull()) return true;
    const QVariant indice = f("CODIGO_INDICE").Value();
    const QDate emissao = f("DATA_EMISSAO").AsDate();
    // The rate comes back as text and is parsed into Decimal, which spares it a detour through
    // floating point. Without a valid issue date the function is given a null day.
    const QVariant lida = Consulta(
        QStringLiteral("SELECT CAST(korva_fin.valor_indice(:INDICE, CAST(:HOJE AS "
                       "timestamp)) AS varchar)"),
        {{"INDICE", indice},
         {"HOJE", emissao.isValid() ? QVariant(QDateTime(emissao, QTime(0, 0))) : QVariant()}});
    const std::optional<Decimal> taxa =
        lida.isNull() ? std::nullopt : Decimal::parse(lida.toString().toStdString());
    // For a row whose ORIGEM is T the conversion leaves VALOR_CAMBIO alone, whether a rate was
    // found or not.
    const bool contrato = f("ORIGEM").AsString() == u"T";
    if (!taxa) {
        // Figures from an earlier currency or date must not remain beside a value that could not
        // be converted.
        for (const char* n : {"VALOR_TOTAL", "VALOR_TITULO", "VALOR_ATUALIZADO", "COTACAO_HOJE"})
            f(n).Clear();
        if (!contrato) f("VALOR_CAMBIO").Clear();
        const QString descricao = f("DESCRICAO_INDICE").AsString().trimmed();
        const QString moeda = indice.isNull()       ? QString()
                              : descricao.isEmpty() ? f("CODIGO_INDICE").AsString()
                                                    : descricao;
        ui::MessageDlg(kMsgSemCotacao.arg(moeda, db::dateToStr(emissao)), ui::mtWarning, ui::mbOK);
        return false;
    }
    const Decimal valor = Decimal::fromFieldOr0(f("VALOR"));
    const Decimal convertido = ValorConvertido(valor, *taxa);
    // Currency 1 swaps the roles of the two fields. A typed 100.00 in currency 1 goes to
    // VALOR_TITULO and its converted amount to VALOR_TOTAL; in currency 2 the 100.00 goes to
    // VALOR_TOTAL and the converted amount to VALOR_TITULO.
    if (indice.toLongLong() == 1) {
        db::setField(f("VALOR_TOTAL"), convertido);
        db::setField(f("VALOR_TITULO"), valor);
    } else {
        db::setField(f("VALOR_TOTAL"), valor);
        db::setField(f("VALOR_TITULO"), convertido);
    }
    // The updated value is kept converted, but the open value stays in the amount as typed.
    db::setField(f("VALOR_ATUALIZADO"), convertido);
    db::setField(f("VALOR_ABERTO"), valor);
    if (!contrato) db::setField(f("VALOR_CAMBIO"), *taxa);
    db::setField(f("COTACAO_HOJE"), *taxa);
    // Recorded only once every field is written, so its presence means that the row received a
    // full conversion.
    m_conversao = entradaConversao();
    return true;
}

void PaginaDocumento::DBEdit10Exit() {
    if (!m_frame.Editando() || f("CODIGO_BANCO").IsNull()) return;
    f("NOME_BANCO")
        .SetValue(frame::BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                    QStringLiteral("CODIGO_BANCO"), {}, f("CODIGO_BANCO").Value()));
}

void PaginaDocumento::DBEdit4Exit() {
    if (m_frame.Editando()) {
        if (f("CODIGO_INDICE").IsNull()) {
            ui::MessageDlg(QCoreApplication::translate("PaginaDocumento", "Moeda Inválida"),
                           ui::mtWarning, ui::mbOK);
            if (m_ui->DBEdit4->CanFocus()) m_ui->DBEdit4->SetFocus();
        } else {
            f("DESCRICAO_INDICE")
                .SetValue(frame::BuscaValor(
                    QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                    QStringLiteral("CODIGO_INDICE"), {}, f("CODIGO_INDICE").Value()));
        }
    }
    // Both adjustments run whatever the state of the row, because the visibility of the panels
    // follows the currency even on a title only being viewed. They test for editing themselves
    // before writing to a field.
    AjustaCotacaoDia(true);
    AjustaFechamentoCambio();
    // The value of a new title follows its currency.
    if (m_frame.Titulo().State() == db::DatasetState::Insert) ConversaoEmDia();
}

void PaginaDocumento::DBDateEdit1Exit() {
    // The rate is the issue day's: a new title's value follows its issue date.
    if (m_frame.Titulo().State() == db::DatasetState::Insert) ConversaoEmDia();
}

// With recalcula false only the visibility is set and the text already in COTACAO_DIA stays. An
// empty currency hides the quotation.
void PaginaDocumento::AjustaCotacaoDia(bool recalcula) {
    const QVariant nacional = m_frame.Configuracao(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira = m_frame.Configuracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    const qint64 indice = f("CODIGO_INDICE").AsInteger();
    const bool mostra = !f("CODIGO_INDICE").IsNull() && indice != nacional.toLongLong() &&
                        indice != estrangeira.toLongLong();
    // The quotation is one text, the server's day followed by the rate with three decimals: a rate
    // of 5.4321 shows as 5.432 after the date. It is stored in a field of the row, hence the need
    // for edit.
    if (mostra && recalcula && m_frame.Editando())
        f("COTACAO_DIA")
            .SetValue(
                Consulta(QStringLiteral("SELECT to_char(CAST(:HOJE AS date), 'DD/MM/YYYY') || "
                                        "' - ' || to_char(korva_fin.valor_indice(:INDICE, "
                                        "CAST(:HOJE AS timestamp)), 'FM9990D000')"),
                         {{"HOJE", QDateTime(m_frame.Hoje(), QTime(0, 0))}, {"INDICE", indice}}));
    m_ui->lblCotacaoDia->SetVisible(mostra);
    m_ui->DBText28->SetVisible(mostra);
}

void PaginaDocumento::AjustaFechamentoCambio() {
    bool visivel = false;
    // Reading the configuration may reach the database, and a failure there must not stop the
    // title from being shown.
    try {
        const QVariant nacional = m_frame.Configuracao(QStringLiteral("MOEDA_NACIONAL"));
        const db::Query& t = m_frame.Titulo();
        visivel =
            t.Active() && !t.IsEmpty() &&
            t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger() != nacional.toLongLong();
    } catch (const db::Error&) {
        visivel = false;  // a failed read hides the panel
    }
    m_ui->pnlFechamentoCambio->SetVisible(visivel);
    if (visivel || !m_frame.Editando()) return;
    // Each field is written only when it is not already at rest: no date, and a value of zero. An
    // empty value becomes zero.
    if (!f("DATA_FECHAMENTO_CAMBIO").IsNull()) f("DATA_FECHAMENTO_CAMBIO").Clear();
    if (!Decimal::fromFieldOr0(f("VALOR_FECHAMENTO_CAMBIO")).isZero() ||
        f("VALOR_FECHAMENTO_CAMBIO").IsNull())
        f("VALOR_FECHAMENTO_CAMBIO").SetAsInteger(0);
}

// The original due date is only a proposal for an empty due date, so one already filled in is
// kept. Nothing is proposed when the due date control cannot take the focus.
void PaginaDocumento::DBDateEdit2Exit() {
    if (m_ui->DBDateEdit3->CanFocus() && f("DATA_VENCIMENTO").IsNull() && m_frame.Editando())
        f("DATA_VENCIMENTO").SetValue(f("DATA_VENCIMENTO_ORIGINAL").Value());
}

void PaginaDocumento::DBDateEdit3Exit() {
    if (!m_frame.Editando()) return;
    if (f("DATA_VENCIMENTO").IsNull()) {
        ui::MessageDlg(kMsgVencimento, ui::mtInformation, ui::mbOK);
        if (m_ui->DBDateEdit3->CanFocus()) m_ui->DBDateEdit3->SetFocus();
        // Ends the exit here: without a due date, neither the check of the limit date nor the
        // recalculation below runs.
        db::abortSilently();
    }
    // A due date brought forward may now fall before the discount limit. Moved from the 20th to
    // the 10th with a limit on the 15th, it gets the limit cleared.
    DBEdit8Exit();
}

// Works from the text typed in the control, not from the field. A blank or non-numeric text
// empties the caption without asking the database, and an order that is not found empties it as
// well.
void PaginaDocumento::edtOrdemExpExit() {
    const QString texto = m_ui->edtOrdemExp->Text().trimmed();
    bool numero = false;
    const qint64 id = texto.toLongLong(&numero);
    m_ui->lblOrdemVenda->SetCaption(
        numero ? Consulta(QStringLiteral("SELECT descricao FROM korva_ven.ordem_venda WHERE "
                                         "id_ordem_venda = :ID"),
                          {{"ID", id}})
                     .toString()
               : QString());
}

}  // namespace korva::payables
