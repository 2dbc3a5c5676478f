// The modality window: the save (the Banrisul rules and a PIX transfer's key check before the
// base save) and the write-back of the account or PIX key into the supplier register.
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "modalities/rules/AtualizaFornecedor.h"
#include "modalities/record/LinhaModalidade.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/RegrasJanela.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

namespace korva::modalidades {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

void Janela::Grava() {
    if (MainTable) {
        if (auto recusa = RecusaGravaBanrisul(RegistroDaLinha(*MainTable))) {
            ui::MessageBox(*recusa, MsgJanela::OpcaoNaoDisponivel,
                           ui::MB_OK | ui::MB_ICONINFORMATION);
            db::abortSilently();
        }
    }
    frame::TF_DetailGrid2::Grava();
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
    const QVariant fornecedor = titulo(QStringLiteral("CODIGO_FORNECEDOR"));
    const regras::RespostaRegra r =
        regras::AtualizaFornecedor(base, {Entrada(), true}, m_versaoFornecedor);
    // What this window wrote is the version it holds from now on; a row another session
    // changed stays refused until the window shows the record again.
    const regras::Mensagem alterado{regras::kMsgFornecedorAlterado.arg(fornecedor.toString()),
                                    regras::TipoCaixa::Aviso, QString()};
    if (!r.aborta && !r.mensagens.contains(alterado))
        m_versaoFornecedor = regras::LeVersaoFornecedor(base, fornecedor);
    AplicaResposta(r);
}

}  // namespace korva::modalidades
