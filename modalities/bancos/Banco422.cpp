// Safra (422): a list page, its payment forms from the bank's lookup lists.
#include "modalities/bancos/Bancos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/BancoFornecedor.h"

namespace korva::modalidades {

namespace banco422 {

using T = TipoParte;
using V = PaginaLista::Variante;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Puts the positional values, the name pairs and the fixed clearing options in one initializer,
// then names the option groups of each tab and links them to lookup tables. The clearing options
// match by position: "DOC" with "01", "TED" with "02" and "CC" with "03".
DescritorBanco descritor() {
    DescritorBanco d{422,
                     {},
                     "tabSafra",
                     "Safra",
                     "Safra",
                     "cmbSafraModalidade",
                     false,
                     "edtSafraValor",
                     "pgcSafraTipoDocumentos",
                     {{"tabSafraContaCorrente",
                       QT_TRANSLATE_NOOP("TCF_PaginaBanco", "DOC / TED / Crédito em Conta"),
                       {T::Credito}},
                      {"tabSafraTitulo",
                       QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de cobrança"),
                       {T::Boleto}}},
                     {{"pnlFavorecido", "PnlSafraFavorecido"},
                      {"edtFavorecido", "edtSafraFavorecido"},
                      {"dbeCodBancoForn", "edtSafraBancoFornecedor"},
                      {"psqBancoForn", "btnSafraBancoFornecedor"},
                      {"dbAgForn", "edtSafraAgenciaFornecedor"},
                      {"dbDigAgForn", "edtSafraDigitoAgenciaFornecedor"},
                      {"dbCcForn", "edtSafraContaCorrenteFornecedor"},
                      {"dbDigCcForn", "edtSafraDigitoContaCorrenteFornecedor"},
                      {"pnlCamaraCompensacao", "pnlSafraCamaraCompensacao"},
                      {"rgCamaraCompensacao", "rgpSafraCamaraCompensacao"},
                      {"dbtCodBancoForn", "edtSafraBancoFornecedorTT"},
                      {"psqBancoBoleto", "btnSafraBancoTT"},
                      {"lblBancoForn", "LblBancoFornSafra"},
                      {"dbtTipoCodBar", "edtSafraTipoCodBarraTT"},
                      {"lblTipoCodigoBarra", "LblTipoCodigoBarraSafra"},
                      {"cadBanco", "btnCadastraBancoSafra"},
                      {"edtCodBar", "edtSafraCodBarraTT"},
                      {"rgTipoLayout", "rgpSafraTipoLayout"},
                      {"lblCodBarras", "lblSafraCodBarras"}},
                     {{"rgpSafraCamaraCompensacao", {"DOC", "TED", "CC"}, {"01", "02", "03"}}}};
    Nomeia(d, "tabSafraContaCorrente", "rgTipoDocumento", "rgSafraTipoDocumento");
    Nomeia(d, "tabSafraContaCorrente", "rgCodigoOcorrencia", "rgSafraCodigoOcorrencia");
    Nomeia(d, "tabSafraTitulo", "rgTipoDocumentoBoleto", "rgSafraTipoDocumentoTT");
    Nomeia(d, "tabSafraTitulo", "rgCodigoOcorrenciaBoleto", "rgSafraCodigoOcorrenciaTT");
    // The credit and boleto tabs have separate controls but take their options from the same
    // table, so a change in that table reaches both. The next loop does the same for the
    // occurrence codes.
    for (const char* c : {"rgSafraTipoDocumento", "rgSafraTipoDocumentoTT"})
        OpcoesDaTabela(d, c, "tipo_documento_safra");
    for (const char* c : {"rgSafraCodigoOcorrencia", "rgSafraCodigoOcorrenciaTT"})
        OpcoesDaTabela(d, c, "indicativo_forma_pagamento_safra");
    NomeiaFinalidadesLista(d);
    d.mudaForma = QStringLiteral("cmbSafraModalidadeChange");
    return d;
}

// Names the controls and form codes that the shared list-page functions need for this bank.
// PaginaSafra() keeps the result, and the two functions at the end of the namespace pass it on, so
// this is the place to adapt the page.
PaginaLista lista() {
    PaginaLista d;
    d.banco = 422;
    d.nome = "Safra";
    d.variante = V::Safra;
    d.paginas = "pgcSafraTipoDocumentos";
    d.abaCredito = "tabSafraContaCorrente";
    d.abaBoleto = "tabSafraTitulo";
    d.favorecido = "PnlSafraFavorecido";
    d.compensacao = "rgpSafraCamaraCompensacao";
    d.painelCompensacao = "pnlSafraCamaraCompensacao";
    d.bancoCredito = "edtSafraBancoFornecedor";
    d.bancoBoleto = "edtSafraBancoFornecedorTT";
    // Branch, branch digit, account and account digit, under the same control names that
    // descritor() pairs with dbAgForn to dbDigCcForn.
    d.contasFornecedor = {"edtSafraAgenciaFornecedor", "edtSafraDigitoAgenciaFornecedor",
                          "edtSafraContaCorrenteFornecedor",
                          "edtSafraDigitoContaCorrenteFornecedor"};
    d.botaoBanco = "btnSafraBancoFornecedor";
    d.entradaBoleto = "edtSafraCodBarraTT";
    d.lblBancoBoleto = "LblBancoFornSafra";
    d.lblTipoCodBarra = "LblTipoCodigoBarraSafra";
    // Each value is one string holding several codes separated by a comma and a space, not a list.
    // The boleto text "CAB, COB" is repeated in boleto() and must stay identical there.
    d.telaCredito = "CC, DOC, TED, CHQ";
    d.telaBoleto = "CAB, COB";
    d.padraoCredito = "CC, DOC, TED, CHQ";
    d.padraoBoleto = "CAB, COB";
    return d;
}

// formas has a single entry containing both codes, which is why formaContida is set; the table
// pages list each code separately and leave that member out. The supplier's bank edit is also
// named as the mandatory bank field.
PaginaBoleto boleto() {
    return {.banco = 422,
            .pagina = "tabSafraTitulo",
            .editCodBar = "edtSafraCodBarraTT",
            .rotulo = "lblSafraCodBarras",
            .grupoLayout = "rgpSafraTipoLayout",
            .botaoLimpa = "btnSafraCodBarraLimpa",
            .formas = {"CAB, COB"},
            .formaContida = true,
            .editBancoObrigatorio = "edtSafraBancoFornecedorTT",
            .editValorGrade = "edtSafraCampoCodBarraTT",
            .editTipo = "edtSafraTipoCodBarraTT",
            .rotuloTipo = "LblTipoCodigoBarraSafra",
            .botaoTipo = "btnSafraTipoCodigoBarra",
            .editBancoFornecedor = "edtSafraBancoFornecedorTT",
            .saidaTipo = SaidaTipo::B,
            .f3 = F3Tipo::BotaoVisivel};
}

#pragma GCC diagnostic pop

// A list page sets neither regraForma nor passo and supplies the address of PaginaSafra instead.
// That function is declared in a header and defined further down, outside the inner namespace.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 422;
    r.pagina = regras::PaginaBanco::Safra;
    r.descritor = &descritor;
    r.lista = &PaginaSafra;
    // The first two lists stay empty; only the clean-up entry names the payee panel, and it uses
    // the same panel for both of its parts.
    r.favorecido = {{}, {}, PaineisFavorecido::Limpeza{"PnlSafraFavorecido", "PnlSafraFavorecido"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed14", "lblSafraLeitorCodBarraDesativado", "tabSafraTitulo"}};
    r.editsNomeFavorecido = {"edtSafraFavorecido"};
    // Message from the supplier-bank rules, set as the refusal text for the credit part of this
    // page.
    r.credito.recusa = regras::kMsgBancoFornecedorNaoLocalizado;
    return r;
}

}  // namespace banco422

// Same pattern as PaginaSafra() below: one constant object, created when first asked for and then
// reused.
const RegistroBanco& bancos::Banco422() {
    static const RegistroBanco r = banco422::registro();
    return r;
}

// The single copy of the list description. The bank record and both functions below go through it,
// so they work with the same control names.
const PaginaLista& PaginaSafra() {
    static const PaginaLista d = banco422::lista();
    return d;
}
// Binds the shared list-page routine to this bank's description, giving a function that needs only
// the layout step as its argument.
void ConfiguraTelaSafra(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSafra());
}
// Counterpart for the initial field values; it uses the same description, so screen set-up and
// field defaults cannot drift apart in their control names.
void InicializaCamposSafra(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSafra());
}

}  // namespace korva::modalidades
