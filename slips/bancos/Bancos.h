#pragma once
// The layouts written in full, one file per bank. Each returns a fresh layout; the registry
// gives every other registered bank a layout that knows only its name.
#include "slips/BolBancos.h"

namespace korva::slips::bancos {

std::unique_ptr<TBolBancoLayout> criarBanco001();
std::unique_ptr<TBolBancoLayout> criarBanco004();
std::unique_ptr<TBolBancoLayout> criarBanco021();
std::unique_ptr<TBolBancoLayout> criarBanco033();
std::unique_ptr<TBolBancoLayout> criarBanco104();
std::unique_ptr<TBolBancoLayout> criarBanco237();
std::unique_ptr<TBolBancoLayout> criarBanco341();
std::unique_ptr<TBolBancoLayout> criarBanco399();
std::unique_ptr<TBolBancoLayout> criarBanco422();
std::unique_ptr<TBolBancoLayout> criarBanco748();
std::unique_ptr<TBolBancoLayout> criarBanco756();

// The name of a registered bank ("Banco do Brasil SA" for 001); empty when unknown.
QString nomeBanco(const QString& codigo3);

}  // namespace korva::slips::bancos
