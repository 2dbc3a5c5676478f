// The modality window: the transfer details of the credit sub-pages (the Bradesco PagFor DOC
// and DDA sub-pages, the HSBC credit sub-page, the Banrisul and Safra clearing houses), the
// Unibanco GPS lookups and the fonts of the Banco do Brasil and Real tabs.
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/rules/DetalhesTransferencia.h"
#include "platform/ui/Controls.h"

namespace korva::modalidades {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

void semNegrito(QWidget* w) {
    if (!w) return;
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}

// The change handlers read the record as it stands; a read-only showing writes nothing.
regras::EntradaRegra entrada(const Janela& j) {
    return {j.Entrada(), !j.SomenteLeitura()};
}

}  // namespace

// --- Transfer details ---------------------------------------------------------------------

void Janela::MerlokRadioGroup2Click() {
    if (!MainTable) return;
    AplicaResposta(regras::CliqueTipoDocTed(entrada(*this)));
}

void Janela::MerlokRadioGroup2Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiTipoDocTed(entrada(*this)));
}

void Janela::MerlokRadioGroup3Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiFinalidadeDoc(entrada(*this)));
}

void Janela::MerlokDBDateTimeEdit4Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiHoraConsultaSaldoDoc(entrada(*this)));
}

void Janela::cxDBRadioGroup10Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiTipoContaDda(entrada(*this)));
}

void Janela::MerlokDBRadioGroup6Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiTipoContaOuCnpjHsbc(entrada(*this)));
}

void Janela::DBEdit5Exit() {
    MerlokDBRadioGroup6Exit();
}

void Janela::rgpBanrisulCamaraCompensacaoClick() {
    if (!MainTable) return;
    AplicaResposta(regras::CliqueCamaraCompensacaoBanrisul(entrada(*this)));
}

// --- Unibanco GPS codes -------------------------------------------------------------------

void Janela::psqCodPagGPSUnbClick() {
    const regras::PesquisaCodigo pc = regras::PesquisaCodigoGpsUnibanco();
    if (auto* foco = ui::Control::of(controle(pc.foco))) foco->SetFocus();
    const QVariant escolhido = abrePesquisa(pc);
    if (escolhido.isNull() || !MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::EscolheCodigoGpsUnibanco(entrada(*this), escolhido));
}

void Janela::psqTipoDocUnbClick() {
    const regras::PesquisaCodigo pc = regras::PesquisaTipoDocumentoGpsUnibanco();
    if (auto* foco = ui::Control::of(controle(pc.foco))) foco->SetFocus();
    const QVariant escolhido = abrePesquisa(pc);
    if (escolhido.isNull() || !MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::EscolheTipoDocumentoGpsUnibanco(entrada(*this), escolhido));
}

// --- Tab fonts -------------------------------------------------------------------------------

void Janela::PaginaShow(const QStringList& nomes) {
    for (const QString& n : nomes) semNegrito(controle(n));
}

void Janela::TabCreditoCCBBShow() {
    semNegrito(controle(QStringLiteral("rgCamaraCompensacaoReal")));
    semNegrito(controle(QStringLiteral("rgTipoServicoReal")));
}

}  // namespace korva::modalidades
