// The list's slaughter-forecast and reprogramming commands: each dialog is owned by the list,
// shown modally, released however it ends, and the list searches again afterwards.
#include "orders/list/OrdemCompra.h"
#include "orders/forecast/TF_OrdemCompraFecharPrevisaoEscala.h"
#include "orders/forecast/TF_OrdemCompraReprogramar.h"

namespace korva::orders {

namespace {
template <class T>
using Dialogo = std::unique_ptr<T, void (*)(T*)>;
template <class T>
void libera(T* f) {
    f->Free();
}
}  // namespace

void TF_OrdemCompra::btnFecharPrevisaoClick() {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    {
        Dialogo<TF_OrdemCompraFecharPrevisaoEscala> d(
            ui::Form::make<TF_OrdemCompraFecharPrevisaoEscala>(this),
            &libera<TF_OrdemCompraFecharPrevisaoEscala>);
        d->vDataAbate = MainTable->FieldByName(QStringLiteral("Data Abate")).AsDateTime();
        d->vIdLinhaProducao =
            MainTable->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger();
        // An open forecast ("P") offers closing; any other reopening.
        d->vModo = MainTable->FieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).AsString() == u"P"
                       ? TF_OrdemCompraFecharPrevisaoEscala::Modo::Fechar
                       : TF_OrdemCompraFecharPrevisaoEscala::Modo::Reabrir;
        d->btnFechar->SetCaption(btnFecharPrevisao->Caption());
        d->btnFechar->SetHint(btnFecharPrevisao->Hint());
        d->ShowModal();
    }
    B_LocalizaClick();
}

void TF_OrdemCompra::btnReprogramarClick() {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    {
        Dialogo<TF_OrdemCompraReprogramar> d(
            ui::Form::make<TF_OrdemCompraReprogramar>(
                this, MainTable->FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger()),
            &libera<TF_OrdemCompraReprogramar>);
        d->ShowModal();
    }
    B_LocalizaClick();
}

}  // namespace korva::orders
