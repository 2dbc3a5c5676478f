#pragma once
// The lookups of the title windows: the shared F_PesquisaGlobal5 when the module made it, else
// one of the window's own for this lookup. The statements are the module's own; what the user
// types in the dialog is bound by the dialog, never put into them.
#include "frame/lookups/PesquisaGlobal5.h"

#include <memory>

namespace korva::payables {

inline QVariant Pesquisa(QWidget* dono, const QString& sql, int resultado, int padrao = 2,
                         int operador = 1) {
    std::unique_ptr<frame::TF_PesquisaGlobal5> propria;
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    if (!pesquisa) {
        propria.reset(ui::Form::make<frame::TF_PesquisaGlobal5>(dono));
        pesquisa = propria.get();
    }
    return pesquisa->Open(sql, resultado, padrao, operador, frame::pgWordSearch);
}

}  // namespace korva::payables
