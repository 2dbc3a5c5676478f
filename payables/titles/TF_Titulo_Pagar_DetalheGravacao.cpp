// The title window's save, new and close, with the checks they make: the fields the save needs,
// the user's right to change the distribution and the due term the close asks for.
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"

#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/installments/ParcelasRegras.h"
#include "payables/satellites/ModalidadeRegras.h"
#include "payables/satellites/ModalidadeSql.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::payables {

using db::DatasetState;

namespace {

// Both refusals take the verb in %1, and VerificaPermissaoDistribuicao fills it. This one is for a
// user without the basic right; the next is for a user who has it but may not touch a title whose
// status is A or V.
constexpr TextoTraduzivel kMsgSemDistribuicao{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                      "Usuário não possui permissão para %1 a Distribuição Financeira !")};
constexpr TextoTraduzivel kMsgSemDistribuicaoAprovado{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar_Detalhe",
        "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou "
        "Vistados !")};

}  // namespace

// --- Save, new, close ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Grava() {
    // Only a repeated title number is answered here; any other server error goes on to the caller
    // unchanged. The abort at the end matters as much as the message: without it B_GravaClick
    // would go on to close the window over an unsaved title.
    try {
        frame::TF_DetailGrid2::Grava();
    } catch (const db::ServerError& e) {
        // The save was rolled back and the row is in edit again with what was typed.
        if (!NumeroTituloRepetido(e)) throw;
        ui::MessageDlg(MsgParcelas::Duplicado, ui::mtWarning, ui::mbOK);
        if (m_ui->DBEdit1->CanFocus()) m_ui->DBEdit1->SetFocus();
        db::abortSilently();
    }
}

// Refuses a net value smaller than the open total of the title's payment modalities. Both sides
// are rounded to two places first, so 100.00 against 100.004 passes while 100.00 against 100.01 is
// refused. A title with DATA_BAIXA filled is not checked.
void TF_Titulo_Pagar_Detalhe::ConfereModalidades() {
    if (!f("DATA_BAIXA").IsNull()) return;
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    const std::optional<TituloParaModalidade> titulo = LeTituloTravado(chave, Hoje());
    if (!titulo) return;
    const TotaisModalidade totais = LeTotaisModalidade(chave);
    if (!(titulo->valorLiquido.redonda(2) < totais.aberto().redonda(2))) return;
    recusaValor(MsgModalidade::ValorMaiorTitulo, ui::mtWarning);
}

// Applies to titles tied to an entry note. The value before the edit and the value now go together
// to RecusaValorNaNota, and the text it returns, if there is one, is the refusal shown.
void TF_Titulo_Pagar_Detalhe::ConfereNota() {
    if (f("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
    const db::Field& valor = f("VALOR");
    const QVariant gravado = valor.OldValue();
    if (gravado.isNull()) return;  // a new title: nothing was shared out from it
    const std::optional<QString> recusa = RecusaValorNaNota(
        f("SEQUENCIAL_TITULO_PAGAR").AsInteger(),
        db::Decimal::parse(gravado.toString().toStdString()).value_or(db::Decimal()),
        db::Decimal::fromFieldOr0(valor));
    if (recusa) recusaValor(*recusa, ui::mtWarning);
}

// The check is skipped while m_gravaDaDistribuicao is set. Otherwise RateioAoGravar is asked about
// the distribution, and its refusal is shown as an error rather than the warning the other two
// checks use.
void TF_Titulo_Pagar_Detalhe::ConfereDistribuicao() {
    if (m_gravaDaDistribuicao) return;
    if (const std::optional<RecusaCusto> recusa = Distribuicao->RateioAoGravar())
        recusaValor(recusa->mensagem, ui::mtError);
}

// Common end of the three checks above. It leaves through the abort, so the post stops and the
// callers need nothing after the call. The focus moves once the message has been answered.
void TF_Titulo_Pagar_Detalhe::recusaValor(const QString& mensagem, ui::MsgDlgType tipo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    Foca(FocoRecusa::Valor);
    db::abortSilently();
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick() {
    // Comes before the required fields are read, because what the focused field does on exit may
    // still change the row.
    ExecutaOnExit();
    // The first field refused takes the focus; the checks of the row follow at the post.
    if (f("NUMERO_TITULO").AsString().trimmed().isEmpty()) {
        ui::MessageDlg(MsgNumeroTitulo, ui::mtError, ui::mbOK);
        if (m_ui->DBEdit1->CanFocus()) m_ui->DBEdit1->SetFocus();
        db::abortSilently();
    }
    if (f("CODIGO_ESPECIE").AsString().trimmed().isEmpty()) {
        ui::MessageDlg(Msg::EspecieNaoPermitida, ui::mtError, ui::mbOK);
        Foca(FocoRecusa::Especie);
        db::abortSilently();
    }
    // A row only being browsed is put in edit so that Grava has a row to post. One already in
    // insert or edit keeps its state.
    if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    Grava();
    // Reached only after a successful save. A refusal leaves Grava by exception, which keeps both
    // this flag and the window as they were.
    m_desvincularNotas = false;
    Close();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick() {
    // The distribution of the title on screen is settled before a new one begins. Verifica_Rateio
    // can raise, and then the current title stays in place.
    Distribuicao->GeraCustoTituloPagar();
    Distribuicao->Verifica_Rateio();
    if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    frame::TF_DetailGrid2::B_NovoClick();
    m_desvincularNotas = false;
    if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
    // The company field and its button may have been locked for the title before, so they are
    // opened again for the new one. Colour and read-only state are set together so that the field
    // looks as it behaves.
    m_ui->DBEdit20->SetEnabled(true);
    m_ui->DBEdit20->SetReadOnly(false);
    m_ui->DBEdit20->SetColor(ui::colors::clWindow);
    m_ui->b_Empresa->SetEnabled(true);
}

// The steps run in a fixed order: unsaved changes, distribution, due term, refresh of the list,
// and last the cancel of what is still in edit. Each refusal sets caNone before it leaves by
// exception, because that is what keeps the window open.
void TF_Titulo_Pagar_Detalhe::FormClose(ui::CloseAction& action) {
    db::Query& t = Titulo();
    // A lost connection is taken up again before anything of the close reads the database.
    TituloGravado();
    if (MainTable && !NO_Update && t.CachedUpdates) {
        if (Editando()) ExecutaOnExit();
        // When the main table is the title itself, only changes made by the user count, so figures
        // the window computed do not bring up the question. Another main table is judged by its
        // pending updates or by comparing its data.
        if (MainTable == &t ? AlteradoPeloUsuario()
                            : t.UpdatesPending() || frame::VerificaDadosAlterados(&t)) {
            switch (ui::MessageDlg(db::kMsgDadosAlterados, ui::mtConfirmation, ui::mbYesNoCancel)) {
                case ui::mrYes:
                    try {
                        const Leaving checa(*this, false);  // Grava checks the focused edit
                        Grava();
                    } catch (...) {
                        // A save that fails must not lose the window with what was typed, so the
                        // close is called off before the error goes on.
                        action = ui::caNone;
                        throw;
                    }
                    m_desvincularNotas = false;
                    break;
                case ui::mrNo:
                    Cancela();
                    nao_gravou = true;
                    break;
                // Cancel, like any answer other than Yes or No, returns to the window with the
                // edit untouched.
                default:
                    action = ui::caNone;
                    db::abortSilently();
            }
        }
    }
    // A title no longer stored (another user deleted it, or it was never saved) or out of
    // reach of the server has no distribution or due term left to check: the window closes.
    const bool confere = AtivaOuDesativa && t.Active() && !t.IsEmpty() && TituloGravado();
    if (confere) {
        try {
            Distribuicao->Verifica_Rateio();
        } catch (...) {
            action = ui::caNone;
            throw;
        }
    }
    if (confere && !PrazoVencimentoAceito()) {
        action = ui::caNone;
        db::abortSilently();
    }
    // After installments were generated the list is searched again by title number. The company,
    // check box and combo filters are reset first, since a filter left on could hide the new rows,
    // and the search runs last.
    if (AtivaOuDesativa && gerou_parcela == 1) {
        t.Close();
        m_lista.EscolheEmpresa(0);
        m_lista.CheckBox1->SetChecked(true);
        m_lista.CheckBox2->SetChecked(false);
        m_lista.CheckBox3->SetChecked(false);
        m_lista.ComboBox1->SetItemIndex(0);
        m_lista.ComboBox1Change();
        m_lista.Word_Search->SetText(numero);
        m_lista.B_PesquisaClick();
    }
    // What an origin switch meant to unlink goes with an unsaved title.
    m_desvincularNotas = false;
    // The query may have been closed just above, so it is tested before its state is used.
    if (t.Active() && Editando()) t.Cancel();
}

void TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int Acao) {
    static const QString verbos[] = {QStringLiteral("adicionar"), QStringLiteral("alterar"),
                                     QStringLiteral("excluir")};
    // Acao picks the verb: 0 adds, 1 changes, 2 deletes. Values outside are clamped, so -1 reads
    // as 0 and 5 as 2.
    const QString& verbo = verbos[qBound(0, Acao, 2)];
    const auto func = Registro(QStringLiteral("SELECT coalesce(permite_excluir_distrib_fin, 0), "
                                              "alterar_distribuicao_aprovado FROM (SELECT "
                                              "permite_excluir_distrib_fin, altera_distribuicao AS "
                                              "alterar_distribuicao_aprovado FROM "
                                              "korva_rh.funcionario WHERE upper(username) = "
                                              "upper(current_user)) x"),
                               {});
    // A database user with no employee row is refused just like one whose right is 0 or null.
    if (!func || func->at(0).toInt() == 0) {
        ui::MessageDlg(kMsgSemDistribuicao.arg(verbo), ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
    const QString situacao = f("SITUACAO_APROVACAO").AsString();
    if (frame::BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1 ||
        (situacao != u"A" && situacao != u"V"))
        return;
    // The second right is asked only with payment approval switched on and status A or V, and
    // titles of origin Previsao are exempt from it. A null right reads as 0 and refuses.
    if (f("ORIGEM").AsString() != Origem::Previsao && func->at(1).toInt() == 0) {
        ui::MessageDlg(kMsgSemDistribuicaoAprovado.arg(verbo), ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
}

// --- Due term on close -----------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::PrazoVencimentoAceito() {
    // True lets the close go on. With a minimum of 10, a title issued on 1 March and due on 6
    // March has 5 days and is refused; due on 11 March it has 10 and passes.
    db::Query& t = Titulo();
    const auto dia = [&](const char* n) {
        return f(n).IsNull() ? QDate() : f(n).AsDateTime().date();
    };
    int minimo = 0, dias = 0;
    const auto parametro =
        Registro(QStringLiteral("SELECT coalesce(dias_minimo_vencimento, 0) FROM "
                                "korva_fin.parametros WHERE codigo_empresa = :LOCAL"),
                 {{"LOCAL", f("CODIGO_EMPRESA_LOCAL").Value()}});
    if (parametro) {
        minimo = parametro->at(0).toInt();
        const QDate emissao = dia("DATA_EMISSAO"), vencimento = dia("DATA_VENCIMENTO");
        // A missing issue or due date counts as zero days.
        dias = emissao.isValid() && vencimento.isValid() ? int(emissao.daysTo(vencimento)) : 0;
    }
    if (t.UpdatesPending() || frame::VerificaDadosAlterados(&t)) {
        // The distribution's commitments may ask for a term of their own; the shortest counts.
        const QVariant porEmpenho = Consulta(
            QStringLiteral("SELECT coalesce(min(pe.dias_minimo_vencimento), -1) FROM "
                           "korva_fin.custo_titulo_pagar c JOIN korva_fin.parametros p ON "
                           "p.codigo_empresa = :EMPRESA JOIN korva_fin.parametros_empenho pe ON "
                           "pe.id_parametro = p.id_parametro AND pe.codigo_empenho = "
                           "c.codigo_empenho WHERE c.sequencial_titulo_pagar = :CHAVE"),
            {{"EMPRESA", f("CODIGO_EMPRESA").Value()},
             {"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()}});
        // The -1 from the query means that no commitment sets a term, so the company's minimum
        // stands. A term of 0 is a real answer: it replaces the minimum and thereby switches the
        // check off.
        if (!porEmpenho.isNull() && porEmpenho.toInt() >= 0) minimo = porEmpenho.toInt();
    }
    // A figure the window computed into the row (the portfolio) is no change of the user's.
    const bool modificado = t.Modified() && (MainTable != &t || AlteradoPeloUsuario());
    if (minimo <= 0 || dias >= minimo || modificado) return true;
    // A title that came out of a conversion is exempt. The query is left for last, so it runs only
    // when the title would otherwise be refused.
    if (Registro(QStringLiteral("SELECT 1 FROM korva_fin.item_conversao_pagar WHERE "
                                "sequencial_titulo_destino = :CHAVE"),
                 {{"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()}}))
        return true;
    ui::MessageDlg(MsgPrazoVencimento.arg(minimo), ui::mtInformation, ui::mbOK);
    // The page is brought forward first, since a field on a hidden page cannot take the focus.
    PageControl1->SetActivePage(m_ui->TabSheet1);
    if (Documento->ui().DBDateEdit2->CanFocus()) Documento->ui().DBDateEdit2->SetFocus();
    return false;
}

}  // namespace korva::payables
