// Sofisa (637): a list page, its payment forms from the bank's lookup lists.
#include "modalities/bancos/Bancos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/BancoFornecedor.h"

namespace korva::modalidades {

namespace banco637 {

using T = TipoParte;
using V = PaginaLista::Variante;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// The braces fill DescritorBanco by position, so a value added or dropped in the middle shifts the
// ones after it; what the braces leave out is set by the calls and assignments below. The strings
// tie screen controls to generic role names, and many return in lista(), boleto(), contas() and
// registro(). For example edtSofisaCodBarraTT is edtCodBar here, entradaBoleto in the list and
// editCodBar in the boleto page, so a rename has to reach all of them. QT_TRANSLATE_NOOP marks a
// tab title for extraction and leaves the text untranslated.
DescritorBanco descritor() {
    DescritorBanco d{
        637,
        {},
        "tabSofisa",
        "Sofisa",
        "Sofisa",
        "cmbSofisaModalidade",
        false,
        "edtSofisaValor",
        "pgcSofisaTipoDocumentos",
        {{"tabSofisaContaCorrente",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente"),
          {T::Credito}},
         {"tabSofisaTT", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Títulos"), {T::Boleto}},
         {"tabSofisaContasTributosComCodigoBarras",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
          {T::Contas}},
         {"tabSofisaTributo", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributos"), {T::Tributo}},
         {"tabSofisaPIX", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pix"), {T::Pix}}},
        {{"pnlFavorecido", "pnlSofisaFavorecido"},
         {"edtFavorecido", "edtSofisaFavorecido"},
         {"dbeCodBancoForn", "edtSofisaBancoFornecedor"},
         {"psqBancoForn", "btnSofisaBancoFornecedor"},
         {"rgCamaraCompensacao", "rgpSofisaCamaraCompensacao"},
         {"dbtCodBancoForn", "edtSofisaBancoFornecedorTT"},
         {"psqBancoBoleto", "btnSofisaBancoTT"},
         {"lblBancoForn", "LblBancoFornSofisa"},
         {"dbtTipoCodBar", "edtSofisaTipoCodBarraTT"},
         {"lblTipoCodigoBarra", "LblTipoCodigoBarraSofisa"},
         {"cadBanco", "SpeedButton36"},
         {"edtCodBar", "edtSofisaCodBarraTT"},
         {"rgTipoLayout", "rgpSofisaTipoLayout"},
         {"lblCodBarras", "lblSofisaCodBarras"},
         {"rgTipoLayoutCtaTri", "RdGTipoLayoutTributosSofisa"},
         {"lblExercicio", "LblExercicioSofisa"},
         {"dbeExercicio", "edtExercicioSofisa"},
         {"lblReferenciaTributo", "lblSofisaTributoNumeroReferencia"},
         {"dbeReferenciaTributo", "edtSofisaTributoNumeroReferencia"},
         {"lblCodPagamento", "lblSofisaTributoCodPagamento"},
         {"edtCodPagamento", "edtSofisaTributoCodPagamento"},
         {"btnCodPagamento", "btnSofisaTributoCodPagamento"},
         {"txtCodPagamento", "ettSofisaTributoCodPagamento"},
         {"ckPagFGTS", "cxDBCheckBox1"}},
        {{"rgTipoServicoPix_tabSofisaPIX", servicos::kBradesco, servicos::kBradescoValores}}};
    // The last two arguments give the service group a key of its own,
    // rgTipoServicoPix_tabSofisaPIX, made of the role name and the tab name. It is the same key
    // that heads the services entry closing the braces above, so the two spellings must stay
    // equal.
    NomeiaPix(d, "tabSofisaPIX",
              {{"rgTipoChave", "ckb_Sofisa_tipo_chave_pix"},
               {"memoChave", "edt_Sofisa_chave_pix"},
               {"memoQRCode", "edt_sofisa_pix_qrcode"},
               {"rgTipoContaPix", "cxDBRadioGroup34"},
               {"rgTipoServicoPix", "ckb_sofisa_tipo_do_pagamento"}},
              "rgTipoServicoPix_tabSofisaPIX", "ckb_sofisa_tipo_do_pagamento");
    NomeiaFinalidadesLista(d);
    d.mudaForma = QStringLiteral("cmbSofisaModalidadeChange");
    d.mudaFgts = QStringLiteral("CkBPgtoFGTSSicoobPropertiesChange");
    return d;
}

// Starts from a default PaginaLista and overrides fields by name, so a field not assigned here
// keeps its default. The payment forms are kept as text, two-digit codes parted by a comma and a
// space; a new code has to keep its leading zero and that spacing.
PaginaLista lista() {
    PaginaLista d;
    d.banco = 637;
    d.nome = "Sofisa";
    // The list pages 748 and 756 leave this field at its default; this page picks its own variant.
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
    // The order is label and edit of the reference number, then label, edit, button and text of
    // the payment code. The last three are the controls that registro() hands to CampoCodigoInss.
    d.grupoReferencia = {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia",
                         "lblSofisaTributoCodPagamento",     "edtSofisaTributoCodPagamento",
                         "btnSofisaTributoCodPagamento",     "ettSofisaTributoCodPagamento"};
    d.lblExercicio = "LblExercicioSofisa";
    d.edtExercicio = "edtExercicioSofisa";
    d.tipoChave = "ckb_Sofisa_tipo_chave_pix";
    d.chave = "edt_Sofisa_chave_pix";
    d.qrCode = "edt_sofisa_pix_qrcode";
    // One literal serves both the tela and the padrao tax lists, so the two cannot drift apart. A
    // string literal lives as long as the program, so the pointer stays valid after this function
    // returns.
    const char* tributos = "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27";
    // Form 04 is in this list but not in padraoCredito, so the two credit lists must be edited
    // separately.
    d.telaCredito = "01, 03, 04, 05, 41, 43, 44, 50, 70";
    // A subset of telaCredito: 41 is in both lists, while 01 is a credit form without an entry
    // here.
    d.telaCompensacaoFixa = "03, 41, 43, 44";
    d.telaBoleto = "30, 31";
    d.telaContas = "11";
    d.telaTributos = tributos;
    d.telaPix = "45, 47";
    d.padraoCredito = "01, 03, 05, 41, 43, 44, 50, 70";
    // Equals padraoCredito without 50 and 70.
    d.padraoCreditoAnterior = "01, 03, 05, 41, 43, 44";
    d.padraoCompensacaoFixa = "03, 41, 43, 44";
    d.padraoBoleto = "30, 31";
    d.padraoTributos = tributos;
    // Must stay one of the codes in the tax list; 16 is its first.
    d.padraoMantemReferencia = "16";
    d.padraoPix = "45, 47";
    d.finalidadeBoletoTributo = QStringLiteral("3");
    return d;
}

// Designated initialisers have to follow the declaration order of PaginaBoleto, and members left
// out take their defaults. The formas list has one entry that holds both codes, so comparing 30
// with that entry for equality would fail; formaContida goes with this form of the list. The
// supplier bank edit is named twice, as the required one and as the one tied to the type, and both
// must change together.
PaginaBoleto boleto() {
    return {.banco = 637,
            .pagina = "tabSofisaTT",
            .editCodBar = "edtSofisaCodBarraTT",
            .rotulo = "lblSofisaCodBarras",
            .grupoLayout = "rgpSofisaTipoLayout",
            .botaoLimpa = "btnSofisaCodBarraLimpa",
            .formas = {"30, 31"},
            .formaContida = true,
            .editBancoObrigatorio = "edtSofisaBancoFornecedorTT",
            .editValorGrade = "edtSofisaCampoCodBarraTT",
            .editTipo = "edtSofisaTipoCodBarraTT",
            .rotuloTipo = "LblTipoCodigoBarraSofisa",
            .botaoTipo = "btnSofisaTipoCodigoBarra",
            .editBancoFornecedor = "edtSofisaBancoFornecedorTT",
            .saidaTipo = SaidaTipo::B,
            .f3 = F3Tipo::BotaoVisivel};
}

// The blocos entries stay in the 1 to 4 order of their control names. The layout group is the same
// control that lista() names in layoutContas.
PaginaContas contas() {
    return {
        .banco = 637,
        .grupoLayout = "RdGTipoLayoutTributosSofisa",
        .editCodBar = "EdtCodBarraSofisaCtaTriComCodigoBarra",
        .blocos = {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
                   "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
        .editVencimento = "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
        .editValor = "edtValorSofisaCtaTriComCodigoBarra",
        .limpaCodBar = "btnCodBarraSofisaCtaTriComCodigoBarra",
        .limpaLinha = "btnSofisaCodBrrasLimpaLinhaDigitavel",
        .focoVoltaAoInicio = true};
}

#pragma GCC diagnostic pop

// Gathers the parts of the page in one record. The descriptor and the list are stored as functions
// to be called later, while boleto() and contas() run here and their results are stored in the
// record.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 637;
    r.pagina = regras::PaginaBanco::Sofisa;
    // Reads r.pagina, so it has to come after the assignment above; placed earlier it would copy
    // the default page.
    r.codigoInss = regras::CampoCodigoInss{.pagina = r.pagina,
                                           .edicao = "edtSofisaTributoCodPagamento",
                                           .botao = "btnSofisaTributoCodPagamento",
                                           .descricao = "ettSofisaTributoCodPagamento",
                                           .saida = regras::SaidaCodigoInss::A,
                                           .maiusculas = true,
                                           .f3Sempre = false};
    r.descritor = &descritor;
    r.lista = &PaginaSofisa;
    // The first two members stay empty, and the cleanup pair names the same panel twice.
    r.favorecido = {
        {}, {}, PaineisFavorecido::Limpeza{"pnlSofisaFavorecido", "pnlSofisaFavorecido"}};
    r.boleto = boleto();
    r.contas = contas();
    // Control, label and tab, in that order; the one entry belongs to the boleto tab.
    r.indicadores = {{"ComLed12", "lblSofisaLeitorCodBarraDesativado", "tabSofisaTT"}};
    r.editsNomeFavorecido = {"edtSofisaFavorecido"};
    r.credito.recusa = regras::kMsgBancoFornecedorNaoLocalizado;
    r.atualizaChavePix = true;
    return r;
}

}  // namespace banco637

// The record is built on the first call and shared by later ones. Initialisation of a local static
// is thread-safe in C++, and the reference stays valid until the program shuts down.
const RegistroBanco& bancos::Banco637() {
    static const RegistroBanco r = banco637::registro();
    return r;
}

// Built on first use, so the record can hold this function's address without the list existing
// yet. Both steps below read this same object.
const PaginaLista& PaginaSofisa() {
    static const PaginaLista d = banco637::lista();
    return d;
}
// Passes the page data to the shared list-page step; a change of behaviour for this page alone
// belongs in lista(), not here.
void ConfiguraTelaSofisa(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSofisa());
}
void InicializaCamposSofisa(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSofisa());
}

}  // namespace korva::modalidades
