#pragma once
// Connects the browse windows to the module's filter dialog.
namespace korva::frame {

// Registers TF_FiltroGlobal2 as the filter dialog of TF_EntryGrid5 (done by the module's load
// step).
void RegistraFiltrosPadrao();

}  // namespace korva::frame
