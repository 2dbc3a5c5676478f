// Banrisul (41): a list page, its payment forms from the bank's lookup lists.
#include "modalities/bancos/Bancos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/BancoFornecedor.h"

namespace korva::modalidades {

namespace banco041 {

using T = TipoParte;
using V = PaginaLista::Variante;

// The account types of a PIX transfer.
const QStringList kContaPix = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente"),
                               QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Pagamento"),
                               QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Poupança")};
// Parallel to kContaPix by index: "Conta Poupança" is third and stores "03". An entry added or
// moved in one list needs the same change in the other.
const QStringList kContaPixValores = {"01", "02", "03"};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Gives the tabs with the parts they hold, the generic control names with their Banrisul names,
// and the option groups. A new descriptor is returned at each call, unlike PaginaBanrisul, which
// keeps a single list page.
DescritorBanco descritor() {
    // The credit tab holds two parts, Credito and Pix, so the Pix panel is named by a path,
    // tabBanrisulContaCorrente/partePix. Captions and stored values go by index: in the chamber
    // group "TED" is second and stores "018", "PIX" is third and stores "009".
    DescritorBanco d{
        41,
        {},
        "tabBanrisul",
        "Banrisul",
        "Banrisul",
        "cmbBanrisulModalidade",
        false,
        "edtBanrisulValor",
        "pgcBanrisulTipoDocumentos",
        {{"tabBanrisulContaCorrente",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente"),
          {T::Credito, T::Pix}},
         {"tabBanrisulTT", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Títulos"), {T::Boleto}},
         {"tabBanrisulContasTributosComCodigoBarras",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
          {T::Contas}},
         {"tabBanrisulTributo", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributos"), {T::Tributo}}},
        {{"pnlFavorecido", "PnlBanrisulFavorecido"},
         {"edtFavorecido", "edtBanrisulFavorecido"},
         {"dbeCodBancoForn", "edtBanrisulBancoFornecedor"},
         {"psqBancoForn", "btnBanrisulBancoFornecedor"},
         {"dbAgForn", "edtBanrisulAgenciaFornecedor"},
         {"dbDigAgForn", "edtBanrisulDigitoAgenciaFornecedor"},
         {"dbCcForn", "edtBanrisulContaCorrenteFornecedor"},
         {"dbDigCcForn", "edtBanrisulDigitoContaCorrenteFornecedor"},
         {"rgCamaraCompensacao", "rgpBanrisulCamaraCompensacao"},
         {"tabBanrisulContaCorrente/partePix", "pnlBanrisulPix"},
         {"rgTipoChave", "ckb_Banrisul_tipo_chave_pix"},
         {"memoChave", "edt_Banrisul_chave_pix"},
         {"rgTipoContaPix", "ckb_Banrisul_tipo_conta_pix"},
         {"dbtCodBancoForn", "edtBanrisulBancoFornecedorTT"},
         {"psqBancoBoleto", "btnBanrisulBancoTT"},
         {"lblBancoForn", "LblBancoFornBanrisul"},
         {"dbtTipoCodBar", "edtBanrisulTipoCodBarraTT"},
         {"lblTipoCodigoBarra", "LblTipoCodigoBarraBanrisul"},
         {"cadBanco", "SpeedButton35"},
         {"edtCodBar", "edtBanrisulCodBarraTT"},
         {"rgTipoLayout", "rgpBanrisulTipoLayout"},
         {"rgTipoLayoutCtaTri", "RdGTipoLayoutTributosBanrisul"},
         {"lblExercicio", "LblExercicioBanrisul"},
         {"dbeExercicio", "edtExercicioBanrisul"},
         {"lblReferenciaTributo", "lblBanrisulTributoNumeroReferencia"},
         {"dbeReferenciaTributo", "edtBanrisulTributoNumeroReferencia"},
         {"lblCodPagamento", "lblBanrisulTributoCodPagamento"},
         {"edtCodPagamento", "edtBanrisulTributoCodPagamento"},
         {"btnCodPagamento", "btnBanrisulTributoCodPagamento"},
         {"txtCodPagamento", "ettBanrisulTributoCodPagamento"},
         {"ckPagFGTS", "cxDBCheckBox2"}},
        {{"rgpBanrisulCamaraCompensacao", {"DOC", "TED", "PIX"}, {"700", "018", "009"}},
         {"ckb_Banrisul_tipo_chave_pix",
          {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Telefone"), "E-mail", "CPF/CNPJ",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Chave Aleatória"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Dados Bancários")},
          {"01", "02", "03", "04", "05"}},
         {"ckb_Banrisul_tipo_conta_pix", kContaPix, kContaPixValores}}};
    NomeiaFinalidadesLista(d);
    // Handler names are plain text, so the compiler does not notice when a handler is renamed.
    // They are set here because the positional list above leaves them out.
    d.mudaForma = QStringLiteral("cmbBanrisulModalidadeChange");
    d.mudaFgts = QStringLiteral("CkBPgtoFGTSSicoobPropertiesChange");
    return d;
}

// Fills the data that ConfiguraTelaLista and InicializaCamposLista receive through PaginaBanrisul.
// The form sets are comma-separated text, so a new code needs its two digits and the same
// separator.
PaginaLista lista() {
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
    // The supplier bank has one edit on the credit tab and another on the slip tab; the names here
    // must match those in descritor.
    d.bancoCredito = "edtBanrisulBancoFornecedor";
    d.bancoBoleto = "edtBanrisulBancoFornecedorTT";
    d.contasFornecedor = {"edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                          "edtBanrisulContaCorrenteFornecedor",
                          "edtBanrisulDigitoContaCorrenteFornecedor"};
    d.botaoBanco = "btnBanrisulBancoFornecedor";
    d.entradaBoleto = "edtBanrisulCodBarraTT";
    d.lblBancoBoleto = "LblBancoFornBanrisul";
    d.lblTipoCodBarra = "LblTipoCodigoBarraBanrisul";
    d.layoutContas = "RdGTipoLayoutTributosBanrisul";
    d.grupoReferencia = {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                         "lblBanrisulTributoCodPagamento",     "edtBanrisulTributoCodPagamento",
                         "btnBanrisulTributoCodPagamento",     "ettBanrisulTributoCodPagamento"};
    d.lblExercicio = "LblExercicioBanrisul";
    d.edtExercicio = "edtExercicioBanrisul";
    d.painelPix = "pnlBanrisulPix";
    d.tipoChave = "ckb_Banrisul_tipo_chave_pix";
    d.chave = "edt_Banrisul_chave_pix";
    d.tipoConta = "ckb_Banrisul_tipo_conta_pix";
    // The tela and padrao sets are independent. Form 05 is in this one and not in padraoCredito,
    // so adding a form means deciding for each set whether it belongs there.
    d.telaCredito = "01, 03, 05, 10, 41, 43, 45";
    d.telaCompensacaoFixa = "01, 03, 05, 41, 43";  // DOC for 03 and 05, TED for 41 and 43
    // Form 20 belongs to this set, while boleto() lists 30 and 31 alone, so the slip tab serves
    // one form more than the bar-code page.
    d.telaBoleto = "20, 30, 31";
    d.telaContas = "11";
    d.telaTributos = "16, 17, 18";
    d.padraoCredito = "01, 03, 10, 41, 43, 45";
    // The same six codes as padraoCredito in another order; a code added to one set and not the
    // other would make them differ.
    d.padraoCreditoAnterior = "01, 10, 03, 41, 43, 45";
    // Not a copy of telaCompensacaoFixa: this set has 10 and lacks 01 and 05.
    d.padraoCompensacaoFixa = "03, 41, 43, 10";
    d.padraoBoleto = "20, 30, 31";
    d.padraoTributos = "16, 17, 18";
    // Of the three tax forms in padraoTributos, 16 is the one named here; 17 and 18 get no such
    // exception.
    d.padraoMantemReferencia = "16";
    d.finalidadeBoletoTributo = QStringLiteral("3");
    return d;
}

PaginaBoleto boleto() {
    // Both forms sit in one string, which is why formaContida is set: compared for equality,
    // neither "30" nor "31" would match "30, 31". The Santander and Bradesco pages list their
    // forms as separate strings and leave the flag out.
    return {.banco = 41,
            .pagina = "tabBanrisulTT",
            .editCodBar = "edtBanrisulCodBarraTT",
            .rotulo = "lblBanrisulCodBarras",
            .grupoLayout = "rgpBanrisulTipoLayout",
            .botaoLimpa = "btnBanrisulCodBarraLimpa",
            .formas = {"30, 31"},
            .formaContida = true,
            .editBancoObrigatorio = "edtBanrisulBancoFornecedorTT",
            .editValorGrade = "edtBanrisulCampoCodBarraTT",
            .editTipo = "edtBanrisulTipoCodBarraTT",
            .rotuloTipo = "LblTipoCodigoBarraBanrisul",
            .botaoTipo = "btnBanrisulTipoCodigoBarra",
            .editBancoFornecedor = "edtBanrisulBancoFornecedorTT",
            .saidaTipo = SaidaTipo::B,
            .f3 = F3Tipo::BotaoVisivel};
}

PaginaContas contas() {
    // focoVoltaAoInicio is set here and not on the Santander or Bradesco accounts pages.
    // gravaValorDocumento, which Santander sets, is left at its default.
    return {.banco = 41,
            .grupoLayout = "RdGTipoLayoutTributosBanrisul",
            .editCodBar = "EdtCodBarraBanrisulCtaTriComCodigoBarra",
            .blocos = {"EdtLinDig1BanrisulCtaTriComCodigoBarra",
                       "edtLinDig2BanrisulCtaTriComCodigoBarra",
                       "edtLinDig3BanrisulCtaTriComCodigoBarra",
                       "edtLinDig4BanrisulCtaTriComCodigoBarra"},
            .editVencimento = "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
            .editValor = "edtValorBanrisulCtaTriComCodigoBarra",
            .limpaCodBar = "SpeedButton39",
            .limpaLinha = "btnBanrisulCodBrrasLimpaLinhaDigitavel",
            .focoVoltaAoInicio = true};
}

#pragma GCC diagnostic pop

// Sets neither regraForma nor passo, as the Santander and Bradesco records do; what this bank
// supplies for its forms is the list page in r.lista.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 41;
    r.pagina = regras::PaginaBanco::Banrisul;
    // Copies r.pagina, so the page has to be assigned on the line before; otherwise the field
    // would carry the value the record started with. The three control names are the ones
    // descritor gives for the payment code.
    r.codigoInss = regras::CampoCodigoInss{.pagina = r.pagina,
                                           .edicao = "edtBanrisulTributoCodPagamento",
                                           .botao = "btnBanrisulTributoCodPagamento",
                                           .descricao = "ettBanrisulTributoCodPagamento",
                                           .saida = regras::SaidaCodigoInss::A,
                                           .maiusculas = true,
                                           .f3Sempre = false};
    r.descritor = &descritor;
    // Stores the function and not its result, so the list page is built when something first asks
    // for it.
    r.lista = &PaginaBanrisul;
    r.pixSemQrCode = true;
    r.favorecido = {
        {}, {}, PaineisFavorecido::Limpeza{"PnlBanrisulFavorecido", "PnlBanrisulFavorecido"}};
    r.boleto = boleto();
    r.contas = contas();
    r.indicadores = {{"ComLed13", "lblBanrisulLeitorCodBarraDesativado", "tabBanrisulTT"}};
    r.editsNomeFavorecido = {"edtBanrisulFavorecido"};
    // Sets one member of credito and leaves the rest of it as the record created it.
    r.credito.recusa = regras::kMsgBancoFornecedorNaoLocalizado;
    r.confereSalvarPix = true;
    r.atualizaChavePix = true;
    return r;
}

}  // namespace banco041

const RegistroBanco& bancos::Banco041() {
    // Built on the first request and shared by later callers.
    static const RegistroBanco r = banco041::registro();
    return r;
}

const PaginaLista& PaginaBanrisul() {
    // One copy serves both the record's pointer and the two functions below, so the screen and the
    // initial fields are worked out from the same form sets.
    static const PaginaLista d = banco041::lista();
    return d;
}
// Binds the general list routine to Banrisul's data, leaving the layout pass as the one argument a
// caller supplies.
void ConfiguraTelaBanrisul(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaBanrisul());
}
void InicializaCamposBanrisul(PassoLayout& p) {
    InicializaCamposLista(p, PaginaBanrisul());
}

}  // namespace korva::modalidades
