// The list-driven pages of Banrisul, Safra, Sofisa, Sicoob and Sicredi: their controls and the
// payment-form lists of their layout and defaults routines (the two differ for one bank, and
// each routine keeps its own).
#include "modalities/layout/PaginaLista.h"

namespace korva::modalidades {

namespace {

using V = PaginaLista::Variante;

// Describes the Banrisul page, the only one of the five that takes form 45 as a credit form: the
// PIX inputs sit on the credit sub-page, so abaPix and telaPix stay unset.
PaginaLista banrisul() {
    PaginaLista d;
    d.banco = 41;
    d.nome = "Banrisul";
    d.variante = V::Banrisul;
    d.paginas = "pgcBanrisulTipoDocumentos";
    d.abaCredito = "tabBanrisulContaCorrente";
    d.abaBoleto = "tabBanrisulTT";
    d.abaContas = "tabBanrisulContasTributosComCodigoBarras";
    d.abaTributo = "tabBanrisulTributo";
    d.favorecido = "PnlBanrisulFavorecido";
    d.compensacao = "rgpBanrisulCamaraCompensacao";
    d.bancoCredito = "edtBanrisulBancoFornecedor";
    d.bancoBoleto = "edtBanrisulBancoFornecedorTT";
    // Agency, its digit, account and its digit; editaveis makes all four editable on each layout
    // of the credit page.
    d.contasFornecedor = {"edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                          "edtBanrisulContaCorrenteFornecedor",
                          "edtBanrisulDigitoContaCorrenteFornecedor"};
    d.botaoBanco = "btnBanrisulBancoFornecedor";
    d.entradaBoleto = "edtBanrisulCodBarraTT";
    d.lblBancoBoleto = "LblBancoFornBanrisul";
    d.lblTipoCodBarra = "LblTipoCodigoBarraBanrisul";
    // Also the key under which contas looks up the chosen item in the window's state, so it must
    // match the control's name exactly.
    d.layoutContas = "RdGTipoLayoutTributosBanrisul";
    d.grupoReferencia = {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                         "lblBanrisulTributoCodPagamento",     "edtBanrisulTributoCodPagamento",
                         "btnBanrisulTributoCodPagamento",     "ettBanrisulTributoCodPagamento"};
    d.lblExercicio = "LblExercicioBanrisul";
    d.edtExercicio = "edtExercicioBanrisul";
    // The PIX panel and the account type are read by creditoBanrisul alone, so the other four
    // descriptions leave both unset.
    d.painelPix = "pnlBanrisulPix";
    d.tipoChave = "ckb_Banrisul_tipo_chave_pix";
    d.chave = "edt_Banrisul_chave_pix";
    d.tipoConta = "ckb_Banrisul_tipo_conta_pix";
    d.telaCredito = "01, 03, 05, 10, 41, 43, 45";
    d.telaCompensacaoFixa = "01, 03, 05, 41, 43";  // DOC for 03 and 05, TED for 41 and 43
    d.telaBoleto = "20, 30, 31";
    d.telaContas = "11";
    d.telaTributos = "16, 17, 18";
    // Form 05 is laid out as credit but is not listed here, so a new record with it gets the
    // common defaults and none of the credit ones.
    d.padraoCredito = "01, 03, 10, 41, 43, 45";
    // Only membership counts, so the different order of the items has no effect.
    d.padraoCreditoAnterior = "01, 10, 03, 41, 43, 45";
    d.padraoCompensacaoFixa = "03, 41, 43, 10";
    d.padraoBoleto = "20, 30, 31";
    d.padraoTributos = "16, 17, 18";
    d.padraoMantemReferencia = "16";
    d.finalidadeBoletoTributo = QStringLiteral("3");
    return d;
}

// Safra's forms are letter codes, matched exactly as written. It has no bills, tax or PIX
// sub-page: the empty tab names are skipped when hiding and the empty lists match no form.
PaginaLista safra() {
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
    d.contasFornecedor = {"edtSafraAgenciaFornecedor", "edtSafraDigitoAgenciaFornecedor",
                          "edtSafraContaCorrenteFornecedor",
                          "edtSafraDigitoContaCorrenteFornecedor"};
    d.botaoBanco = "btnSafraBancoFornecedor";
    d.entradaBoleto = "edtSafraCodBarraTT";
    d.lblBancoBoleto = "LblBancoFornSafra";
    d.lblTipoCodBarra = "LblTipoCodigoBarraSafra";
    d.telaCredito = "CC, DOC, TED, CHQ";
    d.telaBoleto = "CAB, COB";
    // The other credit lists stay unset because the Safra branch of padraoCredito returns before
    // reading them, and creditoSafra works out the clearing code from the form.
    d.padraoCredito = "CC, DOC, TED, CHQ";
    d.padraoBoleto = "CAB, COB";
    return d;
}

// The Sofisa variant has no branch of its own in the shared routines and follows the standard one,
// so the account edits and the lookup button are not needed here.
PaginaLista sofisa() {
    PaginaLista d;
    d.banco = 637;
    d.nome = "Sofisa";
    d.variante = V::Sofisa;
    d.paginas = "pgcSofisaTipoDocumentos";
    d.abaCredito = "tabSofisaContaCorrente";
    d.abaBoleto = "tabSofisaTT";
    d.abaContas = "tabSofisaContasTributosComCodigoBarras";
    d.abaTributo = "tabSofisaTributo";
    d.abaPix = "tabSofisaPIX";
    d.favorecido = "pnlSofisaFavorecido";
    d.compensacao = "rgpSofisaCamaraCompensacao";
    d.bancoCredito = "edtSofisaBancoFornecedor";
    d.bancoBoleto = "edtSofisaBancoFornecedorTT";
    d.entradaBoleto = "edtSofisaCodBarraTT";
    d.lblBancoBoleto = "LblBancoFornSofisa";
    d.lblTipoCodBarra = "LblTipoCodigoBarraSofisa";
    d.layoutContas = "RdGTipoLayoutTributosSofisa";
    d.grupoReferencia = {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia",
                         "lblSofisaTributoCodPagamento",     "edtSofisaTributoCodPagamento",
                         "btnSofisaTributoCodPagamento",     "ettSofisaTributoCodPagamento"};
    d.lblExercicio = "LblExercicioSofisa";
    d.edtExercicio = "edtExercicioSofisa";
    d.tipoChave = "ckb_Sofisa_tipo_chave_pix";
    d.chave = "edt_Sofisa_chave_pix";
    d.qrCode = "edt_sofisa_pix_qrcode";
    // One text feeds both the layout and the defaults list, so the two cannot drift apart. Form 20
    // is a tax form here, whereas Banrisul lists it as a slip.
    const char* tributos = "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27";
    // Form 04 appears in this list but not in padraoCredito, so it shows the credit page without
    // receiving credit defaults.
    d.telaCredito = "01, 03, 04, 05, 41, 43, 44, 50, 70";
    // Of these, 03 leads to code 700 and 41, 43 and 44 to 018; the remaining credit forms leave
    // the choice open.
    d.telaCompensacaoFixa = "03, 41, 43, 44";
    d.telaBoleto = "30, 31";
    d.telaContas = "11";
    d.telaTributos = tributos;
    d.telaPix = "45, 47";
    d.padraoCredito = "01, 03, 05, 41, 43, 44, 50, 70";
    // Leaves out 50 and 70, so going from one of them to another credit form resets the bar-code
    // type and slip labels, just as coming from a slip does.
    d.padraoCreditoAnterior = "01, 03, 05, 41, 43, 44";
    d.padraoCompensacaoFixa = "03, 41, 43, 44";
    d.padraoBoleto = "30, 31";
    d.padraoTributos = tributos;
    d.padraoMantemReferencia = "16";
    d.padraoPix = "45, 47";
    d.finalidadeBoletoTributo = QStringLiteral("3");
    return d;
}

// Leaves variante at its default, so the standard branches apply. Its layout and defaults lists
// agree for each kind of form.
PaginaLista sicoob() {
    PaginaLista d;
    d.banco = 756;
    d.nome = "Sicoob";
    d.paginas = "PgCSicoob";
    d.abaCredito = "TbSCreditoCCSicoob";
    d.abaBoleto = "TbSDupBancariaSicoob";
    d.abaContas = "TbSContasTributosComCodigoBarrasSicoob";
    d.abaTributo = "TbSTributoSicoob";
    d.abaPix = "TbSPixSicoob";
    // Key type and key are enabled for form 45 and the QR code for 47, all on the PIX sub-page
    // rather than on the credit one.
    d.tipoChave = "RGTipoChavePixSicoob";
    d.chave = "MemChavePixSicoob";
    d.qrCode = "MemPixQRCodeSicoob";
    d.telaPix = "45, 47";
    d.padraoPix = "45, 47";
    d.favorecido = "PnlFavorecidoCPF_CNPJSicoob";
    d.compensacao = "cxDBRadioGroup28";
    d.bancoCredito = "DBEdit156";
    d.bancoBoleto = "DBEdtCodBancoFornSicoob";
    d.entradaBoleto = "EdtCodBarraSicoob";
    d.lblBancoBoleto = "LblBancoFornSicoob";
    d.lblTipoCodBarra = "LblTipoCodigoBarraSicoob";
    d.layoutContas = "RdGTipoLayoutTributosSicoob";
    // The control names are used as plain text, so a control renamed in the form must be renamed
    // here too. The group is shown only for form 16.
    d.grupoReferencia = {"Label310",
                         "DBEdit189",
                         "Label320",
                         "Edt_CodigoPagamentoSicoob",
                         "SpBCodigoPagamentoSicoob",
                         "DBText25"};
    d.lblExercicio = "LblExercicioSicoob";
    d.edtExercicio = "DBEditExercicioSicoob";
    d.telaCredito = "01, 03, 05, 41, 43";
    d.telaCompensacaoFixa = "03, 41, 43";
    d.telaBoleto = "30, 31";
    d.telaContas = "11";
    d.telaTributos = "16, 17, 18";
    d.padraoCredito = "01, 03, 05, 41, 43";
    d.padraoCreditoAnterior = "01, 03, 05, 41, 43";
    d.padraoCompensacaoFixa = "03, 41, 43";
    d.padraoBoleto = "30, 31";
    d.padraoTributos = "16, 17, 18";
    d.padraoMantemReferencia = "16";
    d.finalidadeBoletoTributo = QStringLiteral("3");
    return d;
}

// Sicredi's layout and defaults lists differ on purpose of the tables and must be edited
// separately; copying one over the other changes which new records get defaults.
PaginaLista sicredi() {
    PaginaLista d;
    d.banco = 748;
    d.nome = "Sicredi";
    d.paginas = "PgCSicredi";
    d.abaCredito = "TbSCreditoCCSicredi";
    d.abaBoleto = "TbSDupBancariaSicredi";
    d.abaContas = "TbSContasTributosComCodigoBarrasSicredi";
    d.abaTributo = "TbSTributoSicredi";
    d.abaPix = "TbSPixSicredi";
    d.tipoChave = "RGTipoChavePixSicredi";
    d.chave = "MemChavePixSicredi";
    d.qrCode = "MemPixQRCodeSicredi";
    d.telaPix = "45, 47";
    d.padraoPix = "45, 47";
    d.favorecido = "Pnl_FavorecidoCPF_CNPJSicredi";
    d.compensacao = "RGCompensacaoSicredi";
    d.bancoCredito = "Edt_CredioBancoFornecedorSicredi";
    d.bancoBoleto = "DBEdt_CodBancoFornSicredi";
    d.entradaBoleto = "Edt_CodBarraSicredi";
    d.lblBancoBoleto = "LblBancoFornSicredi";
    d.lblTipoCodBarra = "LblTipoCodigoBarraSicredi";
    d.layoutContas = "RdGTipoLayoutTributosSicredi";
    d.grupoReferencia = {"LblSicrediTributoNumeroReferencia", "EdtSicrediTributoNumeroReferencia",
                         "LblSicrediTributoCodPagamento",     "EdtSicrediTributoCodPagamento",
                         "SpbSicrediTributoCodPagamento",     "TxtSicrediTributoCodPagamento"};
    d.lblExercicio = "LblExercicioSicredi";
    d.edtExercicio = "EdtExercicioSicredi";
    d.telaCredito = "01, 03, 05, 10, 41, 43";
    // Form 43 is missing here though telaCredito has it, so its clearing choice stays open and the
    // layout empties CODIGO_COMPENSACAO.
    d.telaCompensacaoFixa = "03, 41";
    d.telaBoleto = "30, 31";
    d.telaContas = "11";
    d.telaTributos = "16, 17, 18";
    d.padraoCredito = "01, 03, 10, 41";
    d.padraoCreditoAnterior = "01, 03, 10, 41";
    d.padraoCompensacaoFixa = "03, 41";
    d.padraoBoleto = "30, 31";
    // Form 11 is laid out on the bills page but takes the tax defaults. As telaContas holds it,
    // padraoTributos leaves its bar code, typed line and dates alone.
    d.padraoTributos = "11, 17, 18";
    // For form 11 the reference number and INSS columns are kept; 17 and 18 lose them.
    d.padraoMantemReferencia = "11";
    // Slip and tax defaults write 20 here, where Banrisul, Sofisa and Sicoob write 3.
    d.finalidadeBoletoTributo = QStringLiteral("20");
    return d;
}

}  // namespace

// The description is built on the first call and then shared by each pass. It is const and lives
// until the program ends, so the reference can be kept; the other four accessors work the same
// way.
const PaginaLista& PaginaBanrisul() {
    static const PaginaLista d = banrisul();
    return d;
}
const PaginaLista& PaginaSafra() {
    static const PaginaLista d = safra();
    return d;
}
const PaginaLista& PaginaSofisa() {
    static const PaginaLista d = sofisa();
    return d;
}
const PaginaLista& PaginaSicoob() {
    static const PaginaLista d = sicoob();
    return d;
}
const PaginaLista& PaginaSicredi() {
    static const PaginaLista d = sicredi();
    return d;
}

// Needs the record's payment form already set, since the whole layout is chosen from it.
void ConfiguraTelaBanrisul(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaBanrisul());
}
// Run after ConfiguraTelaBanrisul: for form 45 both write clearing code 009, and the defaults also
// fill a missing key from the supplier.
void InicializaCamposBanrisul(PassoLayout& p) {
    InicializaCamposLista(p, PaginaBanrisul());
}
void ConfiguraTelaSafra(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSafra());
}
// Relies on ConfiguraTelaSafra having run, because the credit defaults do not write the clearing
// code themselves.
void InicializaCamposSafra(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSafra());
}
void ConfiguraTelaSofisa(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSofisa());
}
// With a new record of form 03, this supplies the code 700 that the layout leaves unwritten while
// inserting.
void InicializaCamposSofisa(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSofisa());
}
void ConfiguraTelaSicoob(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSicoob());
}
void InicializaCamposSicoob(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSicoob());
}
void ConfiguraTelaSicredi(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSicredi());
}
// A new record with form 11 has its transfer columns emptied and FINALIDADE_DOC set to 20, after
// the layout has shown the bills page.
void InicializaCamposSicredi(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSicredi());
}

}  // namespace korva::modalidades
