// Sicoob (756): a list page, its payment forms from the bank's lookup lists.
#include "modalities/bancos/Bancos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/BancoFornecedor.h"

namespace korva::modalidades {

namespace banco756 {

using T = TipoParte;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Several controls on this page have numbered names that say nothing about their use, so the role
// on the left of each pair is the guide: DBEdit156 is the supplier bank of a credit, DBEdit189 the
// tax reference. The first block of values is positional and must follow DescritorBanco. Note that
// pnlFavorecido and pnlDadosFavorecido are two different panels here, which matters in lista() and
// registro().
DescritorBanco descritor() {
    DescritorBanco d{
        756,
        {},
        "TbSSicoob",
        "Sicoob",
        "Sicoob",
        "DBLkC_ModalidadeSicoob",
        false,
        "DBEditValorSicoob",
        "PgCSicoob",
        {{"TbSCreditoCCSicoob",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TbSDupBancariaSicoob",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}},
         {"TbSContasTributosComCodigoBarrasSicoob",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
          {T::Contas}},
         {"TbSTributoSicoob", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}},
         {"TbSPixSicoob", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pix Transferência"), {T::Pix}}},
        {{"pnlFavorecido", "PnlFavorecidoSicoob"},
         {"pnlDadosFavorecido", "PnlFavorecidoCPF_CNPJSicoob"},
         {"dbeCodBancoForn", "DBEdit156"},
         {"psqBancoForn", "SpeedButton29"},
         {"rgCamaraCompensacao", "cxDBRadioGroup28"},
         {"dbtCodBancoForn", "DBEdtCodBancoFornSicoob"},
         {"psqBancoBoleto", "SpBBancoFornSicoob"},
         {"lblBancoForn", "LblBancoFornSicoob"},
         {"dbtTipoCodBar", "DBEdTipoCodBarSicoob"},
         {"lblTipoCodigoBarra", "LblTipoCodigoBarraSicoob"},
         {"cadBanco", "SpeedButton31"},
         {"edtCodBar", "EdtCodBarraSicoob"},
         {"rgTipoLayout", "RdGTipoLayoutSicoob"},
         {"rgTipoLayoutCtaTri", "RdGTipoLayoutTributosSicoob"},
         {"lblExercicio", "LblExercicioSicoob"},
         {"dbeExercicio", "DBEditExercicioSicoob"},
         {"lblReferenciaTributo", "Label310"},
         {"dbeReferenciaTributo", "DBEdit189"},
         {"lblCodPagamento", "Label320"},
         {"edtCodPagamento", "Edt_CodigoPagamentoSicoob"},
         {"btnCodPagamento", "SpBCodigoPagamentoSicoob"},
         {"txtCodPagamento", "DBText25"},
         {"ckPagFGTS", "CkBPgtoFGTSSicoob"}}};
    // Adds the Pix names under the tab's name, so the first argument must be spelled as in the tab
    // list above. No separate service key is passed.
    NomeiaPix(d, "TbSPixSicoob",
              {{"rgTipoChave", "RGTipoChavePixSicoob"},
               {"memoChave", "MemChavePixSicoob"},
               {"memoQRCode", "MemPixQRCodeSicoob"},
               {"rgTipoContaPix", "RGTipoContaPixSicoob"},
               {"rgTipoServicoPix", "RGTipoServicoPixSicoob"}});
    NomeiaFinalidadesLista(d);
    d.mudaForma = QStringLiteral("DBLkC_ModalidadeSicoobChange");
    d.mudaFgts = QStringLiteral("CkBPgtoFGTSSicoobPropertiesChange");
    return d;
}

// Sets fields on a default object, and variante stays at its default. The names must agree with
// descritor(): compensacao and rgCamaraCompensacao, for example, are both cxDBRadioGroup28.
PaginaLista lista() {
    PaginaLista d;
    d.banco = 756;
    d.nome = "Sicoob";
    d.paginas = "PgCSicoob";
    d.abaCredito = "TbSCreditoCCSicoob";
    d.abaBoleto = "TbSDupBancariaSicoob";
    d.abaContas = "TbSContasTributosComCodigoBarrasSicoob";
    d.abaTributo = "TbSTributoSicoob";
    d.abaPix = "TbSPixSicoob";
    d.tipoChave = "RGTipoChavePixSicoob";
    d.chave = "MemChavePixSicoob";
    d.qrCode = "MemPixQRCodeSicoob";
    d.telaPix = "45, 47";
    d.padraoPix = "45, 47";
    // This is the inner role, pnlDadosFavorecido in the descriptor, and not PnlFavorecidoSicoob.
    d.favorecido = "PnlFavorecidoCPF_CNPJSicoob";
    d.compensacao = "cxDBRadioGroup28";
    d.bancoCredito = "DBEdit156";
    d.bancoBoleto = "DBEdtCodBancoFornSicoob";
    d.entradaBoleto = "EdtCodBarraSicoob";
    d.lblBancoBoleto = "LblBancoFornSicoob";
    d.lblTipoCodBarra = "LblTipoCodigoBarraSicoob";
    d.layoutContas = "RdGTipoLayoutTributosSicoob";
    // The names alone do not show the order, but descritor() does: Label310 and DBEdit189 are the
    // reference number's label and edit; Label320, the edit, the button and DBText25 belong to the
    // payment code. Swapping entries would still compile.
    d.grupoReferencia = {"Label310",
                         "DBEdit189",
                         "Label320",
                         "Edt_CodigoPagamentoSicoob",
                         "SpBCodigoPagamentoSicoob",
                         "DBText25"};
    d.lblExercicio = "LblExercicioSicoob";
    d.edtExercicio = "DBEditExercicioSicoob";
    // On this page the tela, padrao and padraoCreditoAnterior credit lists hold the same five
    // codes. They are three literals, so a new credit form means three edits, plus the two
    // fixed-clearing lists if it belongs there too.
    d.telaCredito = "01, 03, 05, 41, 43";
    // Drawn from the credit codes: 03, 41 and 43 are here, 01 and 05 are not.
    d.telaCompensacaoFixa = "03, 41, 43";
    d.telaBoleto = "30, 31";
    d.telaContas = "11";
    d.telaTributos = "16, 17, 18";
    d.padraoCredito = "01, 03, 05, 41, 43";
    d.padraoCreditoAnterior = "01, 03, 05, 41, 43";
    d.padraoCompensacaoFixa = "03, 41, 43";
    d.padraoBoleto = "30, 31";
    d.padraoTributos = "16, 17, 18";
    // One of the three codes in padraoTributos; if 16 left that list, this value would name a form
    // outside it.
    d.padraoMantemReferencia = "16";
    d.finalidadeBoletoTributo = QStringLiteral("3");
    return d;
}

// Members appear in declaration order and the omitted ones keep their defaults. The two codes
// share one string, so it is the flag formaContida, not a second entry, that goes with 31. The
// supplier bank edit is given twice, and lista() repeats it as bancoBoleto. The f3 value is Nunca,
// unlike the three other pages, which tie it to the state of the button.
PaginaBoleto boleto() {
    return {.banco = 756,
            .pagina = "TbSDupBancariaSicoob",
            .editCodBar = "EdtCodBarraSicoob",
            .rotulo = "Label296",
            .grupoLayout = "RdGTipoLayoutSicoob",
            .botaoLimpa = "SpBCodigoBarraSicoob",
            .formas = {"30, 31"},
            .formaContida = true,
            .editBancoObrigatorio = "DBEdtCodBancoFornSicoob",
            .editValorGrade = "DBEdit184",
            .editTipo = "DBEdTipoCodBarSicoob",
            .rotuloTipo = "LblTipoCodigoBarraSicoob",
            .botaoTipo = "SpBTipoCodigoBarraSicoob",
            .editBancoFornecedor = "DBEdtCodBancoFornSicoob",
            .saidaTipo = SaidaTipo::B,
            .f3 = F3Tipo::Nunca};
}

// Block edits run from LinDig1 to LinDig4. The two clear buttons are easy to confuse:
// SpeedButton30 goes with the bar code and SpeedButton32 with the typed line.
PaginaContas contas() {
    return {
        .banco = 756,
        .grupoLayout = "RdGTipoLayoutTributosSicoob",
        .editCodBar = "EdtCodBarraSicoobCtaTriComCodigoBarra",
        .blocos = {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
                   "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
        .editVencimento = "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
        .editValor = "edtValorSicoobCtaTriComCodigoBarra",
        .limpaCodBar = "SpeedButton30",
        .limpaLinha = "SpeedButton32"};
}

#pragma GCC diagnostic pop

// Joins the functions above into the record for code 756. The boleto and contas values are taken
// at this point, whereas the descriptor and list functions are stored and run later.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 756;
    r.pagina = regras::PaginaBanco::Sicoob;
    // Depends on r.pagina having been set just above. DBText25 is the description text, the same
    // control as txtCodPagamento in the descriptor.
    r.codigoInss = regras::CampoCodigoInss{.pagina = r.pagina,
                                           .edicao = "Edt_CodigoPagamentoSicoob",
                                           .botao = "SpBCodigoPagamentoSicoob",
                                           .descricao = "DBText25",
                                           .saida = regras::SaidaCodigoInss::A,
                                           .maiusculas = true,
                                           .f3Sempre = false};
    r.descritor = &descritor;
    r.lista = &PaginaSicoob;
    // The first two members use the outer panel, PnlFavorecidoSicoob, while the cleanup pair uses
    // the CPF/CNPJ panel for both of its names. Mixing them up would still compile, as they are
    // plain strings.
    r.favorecido = {
        {"PnlFavorecidoSicoob"},
        {"PnlFavorecidoSicoob"},
        PaineisFavorecido::Limpeza{"PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"}};
    r.boleto = boleto();
    r.contas = contas();
    r.indicadores = {
        {"ComLedSicoob", "LblCodBarSicoob", "TbSDupBancariaSicoob"},
        {"ComLedCtoSicoob", "LblCodBarCtoSicoob", "TbSContasTributosComCodigoBarrasSicoob"}};
    // Both layout groups are listed: the boleto one, also in boleto(), and the bills one, also in
    // contas() and lista().
    r.layoutsRepostos = {"RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob"};
    // The same button as psqBancoForn in the descriptor.
    r.pesquisasFavorecido = {"SpeedButton29"};
    r.credito.recusa = regras::kMsgBancoFornecedorNaoLocalizado;
    return r;
}

}  // namespace banco756

// Returns a reference to a single record made on the first call, so callers can keep the reference
// and need not copy or free anything.
const RegistroBanco& bancos::Banco756() {
    static const RegistroBanco r = banco756::registro();
    return r;
}

// Function-local static, so the list exists from its first use and does not rely on the order in
// which global objects are built.
const PaginaLista& PaginaSicoob() {
    static const PaginaLista d = banco756::lista();
    return d;
}
// This function and the next differ in the shared step they call, not in the data, so a name
// corrected in lista() reaches both.
void ConfiguraTelaSicoob(PassoLayout& p) {
    ConfiguraTelaLista(p, PaginaSicoob());
}
void InicializaCamposSicoob(PassoLayout& p) {
    InicializaCamposLista(p, PaginaSicoob());
}

}  // namespace korva::modalidades
