#pragma once
// What the order detail window offers its pages: the order row, the parameters, saving the
// order, and the states other pages keep. A page reaches the window only through this.
#include "platform/db/DataSource.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"

#include <functional>

namespace korva::orders {

class TF_OrdemCompra;

class FrameOrdem {
  public:
    virtual ~FrameOrdem() = default;
    // The order row: the list's MainTable, shared, and its data source.
    virtual db::Query& Ordem() = 0;
    virtual db::DataSource* DS_Ordem() = 0;
    // The company parameters (Q_Parametros of the window) and the purchase parameters (the
    // list's Q_Parametro_Compra), both of the order's company.
    virtual db::Query& Parametros() = 0;
    virtual db::Query& ParametroCompra() = 0;
    // The list window: its checks of the row (ValidaPropriedade, validarOCTerceiro...).
    virtual TF_OrdemCompra& Lista() = 0;
    // Saves the order row and puts it back into edit.
    virtual void GravaOrdem() = 0;
    // The same, with `naTransacao` run in the saving transaction after the row was written:
    // the row and that work are written together, or neither.
    virtual void GravaOrdem(const std::function<void()>& naTransacao) = 0;
    // Runs `escreve`, which writes into the row figures a page computed as it was shown: they
    // are written with the user's changes, and alone they ask nothing on closing.
    virtual void EscreveSemAlterar(const std::function<void()>& escreve) = 0;
    // Whether the order has something to save: new, or changed by the user (the row, its
    // items or installments); what the show computed alone is not.
    virtual bool OrdemAlterada() = 0;
    // The signature-card panel follows the rancher and the origin.
    virtual void AtualizaCartaoAssinatura() = 0;
    // Whether items may still be added to an approved or received order.
    virtual bool habilitaBotaoInclui() = 0;
    // Re-login and the right to change negotiated values; aborts silently when refused.
    virtual bool AutorizaAlteracaoNegociacao() = 0;
    // The order's Funrural rate (v_aliquota_funrural) and the Funrural discount of a lot price
    // line of `total` (CalculaDescontoFunrural; `atual` is the line's discount as it stands).
    virtual db::Decimal AliquotaFunrural() = 0;
    virtual db::Decimal DescontoFunrural(const db::Decimal& total, const db::Decimal& atual) = 0;
    // The release of a lot to invoicing: while it runs (vLiberandoFaturamento) the item save
    // asks no justification; liberaDadosNegociacao frees or freezes the negotiation editors.
    virtual void LiberandoFaturamento(bool sim) = 0;
    virtual void liberaDadosNegociacao(bool libera) = 0;
    // Whether the order's commission value is typed (the assessor's commission method "F"),
    // so that the lots page shows its editor (DigitaValorComissao).
    virtual bool DigitaComissao() = 0;
    // The header's reception link read again (a lot's release to invoicing freezes it).
    virtual void AtualizaVinculoRecebimento() {}
    // The items' commission after the assessor changed (`mudouAssessor`): true when the
    // items were rated again by the new assessor.
    virtual bool AtualizaComissaoItens(bool mudouAssessor) = 0;
};

}  // namespace korva::orders
