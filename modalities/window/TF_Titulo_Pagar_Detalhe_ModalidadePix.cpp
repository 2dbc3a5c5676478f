// The modality window: PIX key entry on its four PIX pages, the Banrisul key type's account
// fields and the key check of a PIX transfer's save.
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/EntradaPix.h"
#include "modalities/window/RegrasJanela.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"

#include <QApplication>

namespace korva::modalidades {

void TF_Titulo_Pagar_Detalhe_Modalidade::instalaEntradaPix() {
    InstalaEntradaPix(this, [this](const modalidades::Recusa& r) { mostraRecusa(r); });
    if (auto* tipo = controle<ui::RadioGroupBase>(kTipoChaveBanrisul))
        tipo->OnClick = [this, antes = tipo->OnClick] {
            if (antes) antes();
            ckb_Banrisul_tipo_chave_pixClick();
        };
}

// A read-only showing changes no field; the favoured party's lock outlasts the key type.
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick() {
    if (SomenteLeitura()) return;
    modalidades::ckb_Banrisul_tipo_chave_pixClick(this, [this](const QWidget* w) {
        return m_travadosFavorecido.contains(const_cast<QWidget*>(w));
    });
}

// A PIX transfer is saved with its key checked and upper-cased by the Bradesco CNAB 240 page's
// rules whatever the paying bank: that page's type choice and key show the record's. What the
// focused field holds goes into the record first, so the check reads it and nothing typed is
// lost when the key is written back.
void TF_Titulo_Pagar_Detalhe_Modalidade::confereChavePixGravacao() {
    if (SomenteLeitura()) return;
    if (ui::Control* foco = ui::Control::enclosing(QApplication::focusWidget());
        foco && foco->controlWidget()->window() == this)
        foco->writePending();
    const auto* tipo =
        controle<ui::RadioGroupBase>(PaginasPix()[kPaginaPixBradescoCnab240].tipoChave);
    const QString chave = texto(QStringLiteral("CHAVE_PIX"));
    const int posicao =
        tipo ? tipo->ItemIndex() : PosicaoTipoChave(texto(QStringLiteral("TIPO_CHAVE")));
    if (const auto recusa = ConfereChavePixNaSaida(posicao, chave)) {
        mostraRecusa(*recusa);
        Foca(payables::FocoModalidade::ChavePix);
        db::abortSilently();
    }
    const QString gravada = ChavePixGravada(posicao, chave);
    if (gravada != chave) grava(QStringLiteral("CHAVE_PIX"), gravada);
}

}  // namespace korva::modalidades
