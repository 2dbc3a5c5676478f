// Santander (33): a table page.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/ApoioFormaLancamento.h"
#include "modalities/rules/FormaLancamento.h"
#include "modalities/rules/FornecedorSql.h"

namespace korva::modalidades {

namespace banco033 {

// Builds the Santander record and holds the rule that runs for a position in the payment-form
// list. registro() joins the parts: the bar-code pages are built along with it, while the
// descriptor and the step table are handed over as functions and built when called. What a form
// does is described twice, by form code in montaPasso and by list position in regraForma, so a
// change to a form has to be checked in both. Controls are tied together by name as text, and a
// name must be spelled alike wherever it recurs.
constexpr int kCodigoSantander = 33;

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

// QT_TRANSLATE_NOOP marks the text for the translation tools and returns it untranslated; fromUtf8
// then decodes the accented letters. The dash and space at the end stay, because the form's text
// follows them.
const QString kTributosSem = QString::fromUtf8(
    QT_TRANSLATE_NOOP("LayoutModalidade", "Tributos e Impostos SEM código de barras - "));

// A caption that ends with the text of the payment form.
RamoForma comForma(RamoForma r, const QString& prefixo) {
    return legendado(std::move(r), prefixo, true);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
DescritorBanco descritor() {
    // The values are positional, so they must follow the order of DescritorBanco's members; two
    // neighbouring strings swapped would still compile. In an option group the captions and stored
    // values are parallel lists: the third chamber, "DOC", stores "700", and the second account
    // type stores "PP".
    DescritorBanco d{
        kCodigoSantander,
        {},
        "TabSantander",
        "Santander",
        "Santander",
        "dbFormaLancamentoSantander",
        false,
        "dbeValorSantander",
        "pgFormaLancSantander",
        {{"TabCreditoCCSantander",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabDupBancariaSantander",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}},
         {"TabTributoSantander", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}},
         {"TabIpvaSantander", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Ipva"), {T::Ipva}},
         {"TabContasTributosComCodigoBarrasSantander",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
          {T::Contas}}},
        Une({NomesFavorecido("Santander"),
             NomesBoleto("Santander", "SpeedButton14"),
             NomesTributo("Santander"),
             {{"dbeCodBancoForn", "dbeCodBancoFornSantander"},
              {"psqBancoForn", "psqBancoSantander1"},
              {"pnlTipoConta", "pnlTipoContaSantander"},
              {"pnlCamaraCompensacao", "pnlCamaraCompensacaoSantander"},
              {"pnlTipoServPag", "pnlTipoServicoSantander"},
              {"lblReferenciaTributo", "lblReferenciaTributoSantander"},
              {"dbeReferenciaTributo", "dbeReferenciaTributoSantander"},
              {"rgTipoLayoutCtaTri", "rgTipoLayoutSantanderCtaTriComCodigoBarra"}}}),
        {{"rgTipoConta_TabCreditoCCSantander",
          {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "1 - Conta Corrente"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "2 - Poupança")},
          {"CC", "PP"}},
         {"rgCamaraCompensacao_TabCreditoCCSantander",
          {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "TED CIP"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "TED STR"), "DOC",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "TED CIP ou STR")},
          {"018", "810", "700", "888"}},
         {"rgTipoServico_TabCreditoCCSantander", servicos::kReal, servicos::kRealValores}},
        {},
        "pnlObservacao"};
    Nomeia(d, "TabCreditoCCSantander", "rgCamaraCompensacao", "rgCamaraCompensacaoSantander");
    d.mudaForma = QStringLiteral("dbFormaLancamentoSantanderChange");
    return d;
}

// Describes the screen as data and applies none of it: tabs by role, branches by form code, then
// rules for single controls.
PassoBanco montaPasso() {
    PassoBanco b;
    b.nome = "Santander";
    b.paginas = "pgFormaLancSantander";
    b.abas = {{P::Credito, "TabCreditoCCSantander"},
              {P::Boleto, "TabDupBancariaSantander"},
              {P::Tributo, "TabTributoSantander"},
              {P::Ipva, "TabIpvaSantander"},
              {P::Contas, "TabContasTributosComCodigoBarrasSantander"}};
    b.favorecido = "pnlFavorecidoSantander";
    b.dadosFavorecido = "pnlDadosFavorecidoSantander";
    b.paineisTributo =
        passos::PaineisComFgts("pnlFGTSSantander", "pnlDataExercicioSantander", "Santander");
    b.legendaExercicio = "lblExercicioSantander";
    b.controlesReferencia = {"lblReferenciaTributoSantander", "dbeReferenciaTributoSantander"};
    b.tributos = passos::TributosRealSantander(false);
    b.comboForma = "dbFormaLancamentoSantander";
    b.inicio = {ativa("PageControl1", "TabSantander")};
    // Shared by several credit branches. Form 03 alone shows the account type and chamber panels,
    // so the matching show actions are written in its branch.
    const Acao semFgts = esconde("pnlFGTSSantander");
    const Acao semConta = esconde("pnlTipoContaSantander");
    const Acao semCamara = esconde("pnlCamaraCompensacaoSantander");
    const Acao servico = mostra("pnlTipoServicoSantander");
    // A branch has to undo what another one shows. Form 03 shows the account type and chamber
    // panels, so 01, 05, 10, 20 and 35, which use the same tab, hide both; without that, moving
    // from 03 to 05 could leave the two panels on screen.
    b.ramos = {
        comForma(ramo({"01", "05", "10"}, P::Credito, {P::Credito}, true, true,
                      {semFgts, semConta, semCamara, servico}),
                 {}),
        comForma(ramo({"03"}, P::Credito, {P::Credito}, true, true,
                      {semFgts, mostra("pnlTipoContaSantander"),
                       mostra("pnlCamaraCompensacaoSantander"), servico}),
                 {}),
        comForma(ramo({"20", "35"}, P::Credito, {P::Credito}, true, true,
                      {semConta, semCamara, servico}),
                 {}),
        comForma(ramo({"11"}, P::Contas, {P::Contas}, true, true,
                      {chama(kConfiguraEntradaCtaTri, "B"), grava("FINALIDADE_DOC", "98"),
                       chama(kCarregaCamposBoleto)}),
                 {}),
        comForma(comTributos(ramo({"16", "17", "18", "22", "23", "24"}, P::Tributo, {P::Tributo},
                                  false, false)),
                 kTributosSem),
        comForma(ramo({"25", "26", "27"}, P::Ipva, {P::Ipva}, false, false), kTributosSem),
        comForma(
            ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
            {}),
    };
    // The observation rule goes by form code, while the warning in regraForma goes by list
    // position through SantanderPermiteObservacao; change the two together.
    b.regras = {
        regra({"dbeCodBancoFornSantander", "psqBancoSantander1"}, RegraForma::Habilitado, {"01"},
              false, Condicao::SemFavorecido),
        // The observation of the title shows for the credit forms that carry it.
        regra({"pnlObservacao"}, RegraForma::Visivel, {"01", "03", "05", "10", "20"}, true),
    };
    return b;
}

const PassoBanco& passo() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const PassoBanco b = montaPasso();
    return b;
}

PaginaBoleto boleto() {
    // Form 11 is listed beside 30 and 31 although its branch opens the accounts tab: that branch
    // also calls kCarregaCamposBoleto, as the one for 30 and 31 does.
    return {.banco = kCodigoSantander,
            .pagina = "TabDupBancariaSantander",
            .editCodBar = "edtCodBarSantander",
            .rotulo = "lblCodBarSantander",
            .grupoLayout = "rgTipoLayoutSantander",
            .botaoLimpa = "SpeedButton23",
            .formas = {"11", "30", "31"},
            .editValorGrade = "dbeCampoBoletoSantander",
            .editTipo = "dbtTipoCodBarSantander",
            .rotuloTipo = "lblTipoCodBarSantander",
            .botaoTipo = "psqTipoCodBarSantander",
            .editBancoFornecedor = "dbtCodBancoFornSantander",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado,
            .gravaCodBarra = true};
}

PaginaContas contas() {
    return {.banco = kCodigoSantander,
            .grupoLayout = "rgTipoLayoutSantanderCtaTriComCodigoBarra",
            .editCodBar = "edtCodBarraSantanderCtaTriComCodigoBarra",
            .blocos = {"edtLinDig1SantanderCtaTriComCodigoBarra",
                       "edtLinDig2SantanderCtaTriComCodigoBarra",
                       "edtLinDig3SantanderCtaTriComCodigoBarra",
                       "edtLinDig4SantanderCtaTriComCodigoBarra"},
            .editVencimento = "edtDataVencimentoSantanderCtaTriComCodigoBarra",
            .editValor = "edtValorSantanderCtaTriComCodigoBarra",
            .limpaCodBar = "SpeedButton24",
            .limpaLinha = "SpeedButton28",
            .gravaValorDocumento = true};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

void regraForma(Regra& r, int posicao, db::Database& db) {
    // Done for any position, unlike the Bradesco CNAB 240 rule, which spares form 16.
    forma::LimpaCodigoInss(r);
    const RegistroModalidade& reg = r.registro();
    // Rereads the supplier's bank when an existing Santander record changes form. Position 0 is
    // left out because its case below requires bank 33, and another bank read here would be
    // replaced there.
    if (r.editando() && reg.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")) == kCodigoSantander &&
        posicao != 0) {
        const auto banco =
            regras::LeBancoFornecedor(db, reg.valor(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")),
                                      reg.valor(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")));
        // With no bank found, both fields keep what they hold; code and name are written as a pair
        // so that they match.
        if (banco) {
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), banco->codigo);
            r.grava(QStringLiteral("BANCO_CREDITO"), banco->nome);
        }
    }
    // A default for new records; an edited one keeps its stored purpose. The branch for form 11 in
    // montaPasso writes "98" to the same field.
    if (r.inserindo()) r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
    forma::GravaCodigo(r, regras::PaginaBanco::Santander, posicao);
    switch (posicao) {
        case 0:
            r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("000"));
            // The supplier bank is a number: 33 and "033" are the same bank.
            if (reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != kCodigoSantander) {
                // The message informs and offers no choice: a supplier bank of 341 brings up the
                // box and then becomes 33, while 33 passes in silence.
                r.mostra(regras::kMsgSantanderConta, regras::TipoCaixa::Informacao,
                         regras::kTituloSantanderConta);
                r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), forma::Numero(kCodigoSantander));
            }
            break;
        case 1:
            // The same value as the "DOC" option of the chamber group in descritor.
            r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700"));
            break;
        case 3:
            forma::LimpaContas(r);
            break;
        default:
            break;
    }
    // Warns without erasing: the observation stays in the title. An empty one gives no warning at
    // any position.
    if (!regras::SantanderPermiteObservacao(posicao) &&
        !r.titulo(QStringLiteral("OBSERVACAO_PAGFOR")).toString().isEmpty())
        r.mostra(regras::kMsgObservacaoNaoPermitida, regras::TipoCaixa::Aviso);
    // Kept last, so that the layout pass starts from the fields written above.
    r.passaLayout();
}

RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = kCodigoSantander;
    r.pagina = regras::PaginaBanco::Santander;
    // The rule, descriptor and step are stored as function pointers, so making the record does not
    // build the tables behind them. boleto() and contas() below are called at once and stored as
    // values.
    r.regraForma = &banco033::regraForma;
    r.descritor = &descritor;
    r.passo = &banco033::passo;
    r.favorecido = {
        {"pnlFavorecidoSantander"},
        {"pnlFavorecidoSantander"},
        PaineisFavorecido::Limpeza{"pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"}};
    r.boleto = boleto();
    r.contas = contas();
    r.indicadores = {{"ComLed8", "lblCodBarraSantander", "TabDupBancariaSantander"},
                     {"ComLed11", "Label269", "TabContasTributosComCodigoBarrasSantander"}};
    r.codBarLimpos = {"edtCodBarSantander"};
    r.layoutsRepostos = {"rgTipoLayoutSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra"};
    r.pesquisasFavorecido = {"psqBancoSantander1"};
    r.abasFonteReal = {"TabCreditoCCSantander"};
    return r;
}

}  // namespace banco033

const RegistroBanco& bancos::Banco033() {
    // registro() runs once, on the first request; later calls return the same record.
    static const RegistroBanco r = banco033::registro();
    return r;
}

}  // namespace korva::modalidades
