#pragma once
// The lookups of the advance and account dialogs: the shared F_PesquisaGlobal5 when the module
// made it, else one of the dialog's own for this lookup.
#include "frame/lookups/PesquisaGlobal5.h"

#include <memory>

namespace korva::orders::adiantamento {

inline QVariant Pesquisa(QWidget* dono, const QString& sql, int resultado = 1) {
    std::unique_ptr<frame::TF_PesquisaGlobal5> propria;
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    if (!pesquisa) {
        propria.reset(ui::Form::make<frame::TF_PesquisaGlobal5>(dono));
        pesquisa = propria.get();
    }
    return pesquisa->Open(sql, resultado, 2, 3, frame::pgWordSearch);
}

}  // namespace korva::orders::adiantamento
