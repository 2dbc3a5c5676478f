// The modality window: the save (the Banrisul rules and a PIX transfer's key check before the
// base save), the focus a refused save puts in the field its message names, and the
// write-back of the account or PIX key into the supplier register.
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "modalities/codes/PaginasBoleto.h"
#include "modalities/rules/AtualizaFornecedor.h"
#include "modalities/record/LinhaModalidade.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/RegrasJanela.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Modalidade.h"

namespace korva::modalidades {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;
using payables::FocoModalidade;

namespace {

// The record's column of each field a refusal can name; the value, the payment form and the
// paying bank have controls of their own.
const std::pair<FocoModalidade, const char*> kColunasDoFoco[] = {
    {FocoModalidade::BancoFornecedor, "CODIGO_BANCO_FORNECEDOR"},
    {FocoModalidade::AgenciaFornecedor, "CODIGO_AGENCIA_FORNECEDOR"},
    {FocoModalidade::ContaFornecedor, "CONTA_CORRENTE_FORNECEDOR"},
    {FocoModalidade::DocumentoFavorecido, "CNPJ_CPF_FAVORECIDO"},
    {FocoModalidade::TipoChave, "TIPO_CHAVE"},
    {FocoModalidade::ChavePix, "CHAVE_PIX"},
    {FocoModalidade::QrCode, "PIX_QRCODE"},
    {FocoModalidade::TipoConta, "TIPO_CONTA"},
    {FocoModalidade::TipoServico, "FINALIDADE_DOC"},
    {FocoModalidade::CodigoBarras, "CODIGO_BARRA_BOLETO"},
    {FocoModalidade::VencimentoBoleto, "DATA_VENCIMENTO_BOLETO"},
    {FocoModalidade::PagamentoBoleto, "DATA_PAGAMENTO_BOLETO"},
};

}  // namespace

void Janela::Grava() {
    if (MainTable) {
        if (auto recusa = RecusaGravaBanrisul(RegistroDaLinha(*MainTable))) {
            ui::MessageBox(recusa->mensagem, MsgJanela::OpcaoNaoDisponivel,
                           ui::MB_OK | ui::MB_ICONINFORMATION);
            Foca(recusa->foco);
            db::abortSilently();
        }
        confereCodigoGravacao();
    }
    frame::TF_DetailGrid2::Grava();
}

// A slip's code is typed in an edit of its own, split into the record; a bill's is bound to
// the record. Without it the save is refused, the focus in the edit the code is typed in.
void Janela::confereCodigoGravacao() {
    if (SomenteLeitura()) return;
    const QList<TipoParte> partes = partesDaSubPagina();
    const bool boleto = partes.contains(TipoParte::Boleto);
    const auto recusa = RecusaGravaSemCodigo(boleto, partes.contains(TipoParte::Contas),
                                             RegistroDaLinha(*MainTable));
    if (!recusa) return;
    ui::MessageDlg(recusa->mensagem, ui::mtError, ui::mbOK);
    const PaginaBoleto* pagina = boleto ? PaginaBoletoAtual() : nullptr;
    if (QWidget* edit = pagina ? controle<QWidget>(pagina->editCodBar) : nullptr;
        edit && edit->isVisibleTo(this) && edit->isEnabled())
        edit->setFocus();
    else
        Foca(recusa->foco);
    db::abortSilently();
}

// --- The field a refusal names --------------------------------------------------------------

void Janela::Foca(FocoModalidade foco) {
    switch (foco) {
        case FocoModalidade::Nenhum:
            return;
        case FocoModalidade::Valor:
            return FocaValor();
        case FocoModalidade::FormaPagamento:
            return FocaFormaPagamento();
        case FocoModalidade::BancoModalidade:
            if (m_ui->DBEdit2->CanFocus()) m_ui->DBEdit2->SetFocus();
            return;
        default:
            break;
    }
    for (const auto& [qual, coluna] : kColunasDoFoco)
        if (qual == foco) focaColuna(QString::fromLatin1(coluna));
}

void Janela::focaColuna(const QString& coluna) {
    const PaginaBanco* p = PaginaAtual();
    if (!p) return;
    for (QWidget* w : p->aba->findChildren<QWidget*>()) {
        if (w->property("DataField").toString().compare(coluna, Qt::CaseInsensitive) != 0 ||
            !w->isVisibleTo(this) || !w->isEnabled())
            continue;
        // A choice takes the focus in its chosen button, or its first one.
        if (auto* g = qobject_cast<ui::RadioGroupBase*>(w)) {
            for (int i : {g->ItemIndex(), 0})
                if (QWidget* b = i >= 0 ? g->Buttons(i) : nullptr; b && b->isEnabled()) {
                    b->setFocus();
                    return;
                }
            continue;
        }
        if (ui::Control* c = ui::Control::of(w)) {
            if (!c->CanFocus()) continue;
            c->SetFocus();
        } else {
            w->setFocus();
        }
        return;
    }
}

void Janela::B_GravaClick() {
    if (MainTable && texto(QStringLiteral("MODALIDADE_PAGAMENTO")) == kPixTransferencia)
        confereChavePixGravacao();
    frame::TF_DetailGrid2::B_GravaClick();
}

void Janela::B_AtualizaCadFornClick() {
    if (!MainTable || SomenteLeitura()) return;
    if (ui::MessageBox(regras::kPerguntaAtualizaFornecedor, janela::t("Atenção"),
                       ui::MB_YESNO | ui::MB_ICONINFORMATION) != ui::IDYES)
        return;
    db::Database& base = db::Database::byAlias(QStringLiteral("Data_Base"));
    // What this window wrote is the version it holds from now on; a row another session
    // changed stays refused until the window shows the record again.
    const QString lida = m_versaoFornecedor;
    const regras::RespostaRegra r =
        regras::AtualizaFornecedor(base, {Entrada(), true}, lida, &m_versaoFornecedor);
    AplicaResposta(r);
}

}  // namespace korva::modalidades
