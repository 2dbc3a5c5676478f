// Sicredi (748): a list page, its payment forms from the bank's lookup lists.
#include "modalities/bancos/Bancos.h"
#include "modalities/pages/NomesDescritor.h"

namespace korva::modalidades {

namespace banco748 {

// The supplier bank of an account credit that is not in the register, as this page words it.
inline constexpr TextoTraduzivel kMsgBancoFornecedorNaoLocalizado{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade",
                      "Banco do fornecedor não localizado! Por favor, verifique.")};

using T = TipoParte;
using V = PaginaLista::Variante;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Values go in by position, then names and handlers are added to the finished object. The left
// side of each name pair is the role shared with the other pages, the right side the control on
// this one. Spellings are irregular, as in Edt_CredioBancoFornecedorSicredi, and must be copied
// exactly, since lista() repeats them: that edit is dbeCodBancoForn here and bancoCredito there.
DescritorBanco descritor() {
    DescritorBanco d{
        748,
        {},
        "TabSicredi",
        "Sicredi",
        "Sicredi",
        "LkCSicrediModalidade",
        false,
        "EdtSicrediValor",
        "PgCSicredi",
        {{"TbSCreditoCCSicredi",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TbSDupBancariaSicredi",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos Sicredi"),
          {T::Boleto}},
         {"TbSContasTributosComCodigoBarrasSicredi",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
          {T::Contas}},
         {"TbSTributoSicredi", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}},
         {"TbSPixSicredi", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pix Transferência"), {T::Pix}}},
        {{"pnlDadosFavorecido", "Pnl_FavorecidoCPF_CNPJSicredi"},
         {"edtFavorecido", "EdtSicrediFavorecido"},
         {"dbeCodBancoForn", "Edt_CredioBancoFornecedorSicredi"},
         {"psqBancoForn", "SpB_CredioBancoFornecedorSicredi"},
         {"rgCamaraCompensacao", "RGCompensacaoSicredi"},
         {"dbtCodBancoForn", "DBEdt_CodBancoFornSicredi"},
         {"psqBancoBoleto", "SpB_BancoFornSicredi"},
         {"lblBancoForn", "LblBancoFornSicredi"},
         {"dbtTipoCodBar", "DBEd_TipoCodBarSicredi"},
         {"lblTipoCodigoBarra", "LblTipoCodigoBarraSicredi"},
         {"cadBanco", "SpeedButton37"},
         {"edtCodBar", "Edt_CodBarraSicredi"},
         {"rgTipoLayoutCtaTri", "RdGTipoLayoutTributosSicredi"},
         {"lblExercicio", "LblExercicioSicredi"},
         {"dbeExercicio", "EdtExercicioSicredi"},
         {"lblReferenciaTributo", "LblSicrediTributoNumeroReferencia"},
         {"dbeReferenciaTributo", "EdtSicrediTributoNumeroReferencia"},
         {"lblCodPagamento", "LblSicrediTributoCodPagamento"},
         {"edtCodPagamento", "EdtSicrediTributoCodPagamento"},
         {"btnCodPagamento", "SpbSicrediTributoCodPagamento"},
         {"txtCodPagamento", "TxtSicrediTributoCodPagamento"},
         {"ckPagFGTS", "CkBPgtoFGTSSicredi"}}};
    // Called without the two trailing arguments that page 637 passes, so the service group gets no
    // separate key here. The first three controls in this table are named again in lista() as
    // tipoChave, chave and qrCode.
    NomeiaPix(d, "TbSPixSicredi",
              {{"rgTipoChave", "RGTipoChavePixSicredi"},
               {"memoChave", "MemChavePixSicredi"},
               {"memoQRCode", "MemPixQRCodeSicredi"},
               {"rgTipoContaPix", "RGTipoContaPixSicredi"},
               {"rgTipoServicoPix", "RGTipoServicoPixSicredi"}});
    NomeiaFinalidadesLista(d);
    d.mudaForma = QStringLiteral("LkCSicrediModalidadeChange");
    d.mudaFgts = QStringLiteral("CkBPgtoFGTSSicrediPropertiesChange");
    return d;
}

// Fills a default PaginaLista by field name. The variante field is not assigned, so this page
// follows the default one. Assignment order does not matter here, as no field is read back; what
// matters is that tab and control names match those in descritor().
PaginaLista lista() {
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
    // The tela and padrao Pix lists hold the same two codes but are separate literals, so a new
    // Pix form has to be added to both.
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
    // Six names by position: the reference number's label and edit, then the payment code's label,
    // edit, button and text. In descritor() the same six appear from lblReferenciaTributo to
    // txtCodPagamento, which is the quickest way to check the order.
    d.grupoReferencia = {"LblSicrediTributoNumeroReferencia", "EdtSicrediTributoNumeroReferencia",
                         "LblSicrediTributoCodPagamento",     "EdtSicrediTributoCodPagamento",
                         "SpbSicrediTributoCodPagamento",     "TxtSicrediTributoCodPagamento"};
    d.lblExercicio = "LblExercicioSicredi";
    d.edtExercicio = "EdtExercicioSicredi";
    // Wider than padraoCredito: 05 and 43 are listed here and not there. A form added to one list
    // does not reach the other by itself.
    d.telaCredito = "01, 03, 05, 10, 41, 43";
    // Both codes also belong to telaCredito. Form 10, for instance, is a credit form that this
    // list leaves out.
    d.telaCompensacaoFixa = "03, 41";
    d.telaBoleto = "30, 31";
    d.telaContas = "11";
    d.telaTributos = "16, 17, 18";
    d.padraoCredito = "01, 03, 10, 41";
    // Holds the same codes as padraoCredito on this page, yet it is a separate field and is not
    // updated along with it.
    d.padraoCreditoAnterior = "01, 03, 10, 41";
    d.padraoCompensacaoFixa = "03, 41";
    d.padraoBoleto = "30, 31";
    d.padraoTributos = "11, 17, 18";
    d.padraoMantemReferencia = "11";
    // Kept as text, and different from the 3 that pages 637 and 756 use.
    d.finalidadeBoletoTributo = QStringLiteral("20");
    return d;
}

// Designators follow the member order of PaginaBoleto, as C++ requires, so a new one goes in its
// declared place and not at the end. Both forms sit in one string, 30, 31, paired with
// formaContida; splitting them into two entries would change what that flag applies to. The edit
// DBEdt_CodBancoFornSicredi fills two roles here and is also bancoBoleto in lista().
PaginaBoleto boleto() {
    return {.banco = 748,
            .pagina = "TbSDupBancariaSicredi",
            .editCodBar = "Edt_CodBarraSicredi",
            .rotulo = "Lbl_CodigoBarraSicredi",
            .grupoLayout = "RdGTipoLayoutSicredi",
            .botaoLimpa = "SpB_CodigoBarraSicredi",
            .formas = {"30, 31"},
            .formaContida = true,
            .editBancoObrigatorio = "DBEdt_CodBancoFornSicredi",
            .editValorGrade = "DBEdit210",
            .editTipo = "DBEd_TipoCodBarSicredi",
            .rotuloTipo = "LblTipoCodigoBarraSicredi",
            .botaoTipo = "SpB_TipoCodigoBarraSicredi",
            .editBancoFornecedor = "DBEdt_CodBancoFornSicredi",
            .saidaTipo = SaidaTipo::C,
            .f3 = F3Tipo::BotaoHabilitadoVisivel};
}

// The four blocos edits are listed in the order of the digit in their names, LinDig1 to LinDig4.
// The flag focoVoltaAoInicio, which page 637 turns on, is left at its default here.
PaginaContas contas() {
    return {
        .banco = 748,
        .grupoLayout = "RdGTipoLayoutTributosSicredi",
        .editCodBar = "EdtCodBarraSicrediCtaTriComCodigoBarra",
        .blocos = {"EdtLinDig1SicrediCtaTriComCodigoBarra", "EdtLinDig2SicrediCtaTriComCodigoBarra",
                   "EdtLinDig3SicrediCtaTriComCodigoBarra",
                   "EdtLinDig4SicrediCtaTriComCodigoBarra"},
        .editVencimento = "EdtDataVencimentoSicrediCtaTriComCodigoBarra",
        .editValor = "edtValorSicrediCtaTriComCodigoBarra",
        .limpaCodBar = "Spb_CodBarraSicrediCtaTriComCodigoBarra",
        .limpaLinha = "Spb_SicrediCodBrrasLimpaLinhaDigitavel"};
}

#pragma GCC diagnostic pop

// Mixes two kinds of members: descritor and lista are addresses, called when needed, while the
// boleto and contas pages are computed once and stored. An edit to boleto() therefore shows up
// through this record, with no second place to register it.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 748;
    r.pagina = regras::PaginaBanco::Sicredi;
    // Copies the page out of r, so r.pagina must already be set. The three control names repeat
    // the last three of grupoReferencia in lista().
    r.codigoInss = regras::CampoCodigoInss{.pagina = r.pagina,
                                           .edicao = "EdtSicrediTributoCodPagamento",
                                           .botao = "SpbSicrediTributoCodPagamento",
                                           .descricao = "TxtSicrediTributoCodPagamento",
                                           .saida = regras::SaidaCodigoInss::A,
                                           .maiusculas = true,
                                           .f3Sempre = false};
    r.descritor = &descritor;
    r.lista = &PaginaSicredi;
    // An empty value: this page names no beneficiary panels in the record, while lista() still
    // names one in favorecido.
    r.favorecido = {};
    r.boleto = boleto();
    r.contas = contas();
    // Two entries, one for the boleto tab and one for the bills tab. The third name in an entry
    // must match a tab name in descritor() exactly.
    r.indicadores = {
        {"ComLedSicredi", "Lbl_CodBarSicredi", "TbSDupBancariaSicredi"},
        {"ComLedCtoSicredi", "LblCodBarCtoSicredi", "TbSContasTributosComCodigoBarrasSicredi"}};
    r.editsNomeFavorecido = {"EdtSicrediFavorecido"};
    // Uses the wording defined at the top of this namespace instead of the shared message in
    // regras that pages 637 and 756 take.
    r.credito.recusa = kMsgBancoFornecedorNaoLocalizado;
    return r;
}

}  // namespace banco748

// Callers share one const record, created on the first call. It is never rebuilt, so registro()
// must not depend on state that changes while the program runs.
const RegistroBanco& bancos::Banco748() {
    static const RegistroBanco r = banco748::registro();
    return r;
}

// Kept apart from the record because the two functions below need the list alone. The record
// stores this function's address, so building the record does not build the list.
const PaginaLista& PaginaSicredi() {
    static const PaginaLista d = banco748::lista();
    return d;
}
// Layout and field initialisation both read PaginaSicredi(), so the two steps work from the same
// tabs and form lists.
void ConfiguraTelaSicredi(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSicredi());
}
void InicializaCamposSicredi(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSicredi());
}

}  // namespace korva::modalidades
