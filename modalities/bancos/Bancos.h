#pragma once
// The banks of the modality window: one file per bank (BancoNNN.cpp) fills its record, and the
// registry (Bancos.cpp) lists them in the order of the window's tabs. A bank not listed has no
// page.
#include "modalities/bancos/RegistroBanco.h"

#include <QString>
#include <vector>

namespace korva::modalidades {

// The registered banks, in the order of the window's tabs.
const std::vector<const RegistroBanco*>& Bancos();
// The record of a paying bank and remittance layout; nullptr for a bank without a page.
const RegistroBanco* BancoDaModalidade(qlonglong codigo, const QString& leiautePagfor);

namespace bancos {

const RegistroBanco& Banco001();
const RegistroBanco& Banco033();
const RegistroBanco& Banco041();
const RegistroBanco& Banco237PagFor();   // any remittance layout but "CNAB 240"
const RegistroBanco& Banco237Cnab240();  // the layout "CNAB 240"
const RegistroBanco& Banco341();
const RegistroBanco& Banco356();
const RegistroBanco& Banco399();
const RegistroBanco& Banco409();
const RegistroBanco& Banco422();
const RegistroBanco& Banco637();
const RegistroBanco& Banco745();
const RegistroBanco& Banco748();
const RegistroBanco& Banco756();

}  // namespace bancos

// The sub-page of the Bradesco PagFor and HSBC pages by payment form; none for a form the page
// does not take.
std::optional<SubPaginaForma> SubPaginaPagFor(const QString& forma);
std::optional<SubPaginaForma> SubPaginaHsbc(const QString& forma);

// The list banks' page descriptions and their two routines of the layout pass, as the pass
// runs them for each (the layout routine first): the list scheme over the description.
const PaginaLista& PaginaBanrisul();  // 41
void ConfiguraTelaBanrisul(PassoLayout& passo);
void InicializaCamposBanrisul(PassoLayout& passo);
const PaginaLista& PaginaSafra();  // 422
void ConfiguraTelaSafra(PassoLayout& passo);
void InicializaCamposSafra(PassoLayout& passo);
const PaginaLista& PaginaSofisa();  // 637
void ConfiguraTelaSofisa(PassoLayout& passo);
void InicializaCamposSofisa(PassoLayout& passo);
const PaginaLista& PaginaSicredi();  // 748
void ConfiguraTelaSicredi(PassoLayout& passo);
void InicializaCamposSicredi(PassoLayout& passo);
const PaginaLista& PaginaSicoob();  // 756
void ConfiguraTelaSicoob(PassoLayout& passo);
void InicializaCamposSicoob(PassoLayout& passo);

}  // namespace korva::modalidades
