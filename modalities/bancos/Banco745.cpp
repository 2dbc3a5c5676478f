// Citibank (745): a table page.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/ApoioFormaLancamento.h"

namespace korva::modalidades {

namespace banco745 {

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Positional braces again, so the order of values is fixed by DescritorBanco. Une joins three
// groups of names: two come from helpers given the suffix Ctb, and the third spells out controls
// by hand, among them psqBancoCtb1 and dbeFilialCitiBank, whose names do not end in that suffix.
DescritorBanco descritor() {
    DescritorBanco d{
        745,
        {},
        "TabCitibank",
        "CitiBank",
        "Ctb",
        "dbFormaLancamentoCtb",
        false,
        "dbeValorCtb",
        "pgFormaLancCtb",
        {{"TabCreditoCCCtb",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabDupBancariaCtb",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}}},
        Une({NomesFavorecido("Ctb"),
             NomesBoleto("Ctb", "SpeedButton19"),
             {{"dbeCodBancoForn", "dbeCodBancoFornCtb"},
              {"psqBancoForn", "psqBancoCtb1"},
              {"dbeFilial", "dbeFilialCitiBank"},
              {"psqFilial", "psqFilialCitiBank"},
              {"lblFilial", "lblFilialCitiBank"}}})};
    // Ties the branch panel to the credit tab; it is the same panel whose visibility montaPasso()
    // rules by payment form.
    Nomeia(d, "TabCreditoCCCtb", "pnlFilial", "pnlFilialCCCtb");
    d.mudaForma = QStringLiteral("dbFormaLancamentoCtbChange");
    return d;
}

// Describes the layout step as data instead of code, so a new payment form means a new table
// entry.
PassoBanco montaPasso() {
    PassoBanco b;
    b.nome = "Citibank";
    b.paginas = "pgFormaLancCtb";
    b.abas = {{P::Credito, "TabCreditoCCCtb"}, {P::Boleto, "TabDupBancariaCtb"}};
    b.favorecido = "pnlFavorecidoCtb";
    b.dadosFavorecido = "pnlDadosFavorecidoCtb";
    // Codes are three digits here. Form 072 falls in the first branch and leads to the credit tab;
    // 081 falls in the second, leads to the boleto tab and also carries the call that loads the
    // boleto fields.
    b.ramos = {
        ramo({"071", "072", "073", "083"}, P::Credito, {P::Credito}, true, true),
        ramo({"081"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
    };
    // Form 073 is also the one for which regraForma keeps CODIGO_FILIAL, so the panel rule and
    // that test must name the same code.
    b.regras = {regra({"pnlFilialCCCtb"}, RegraForma::Visivel, {"073"}, true)};
    b.fim = {chama(kFilialCitiBankExit, {}, Condicao::Visivel, "TabCreditoCCCtb")};
    return b;
}

const PassoBanco& passo() {
    static const PassoBanco b = montaPasso();
    return b;
}

// A single code fills formas, so formaContida is left at its default.
PaginaBoleto boleto() {
    return {.banco = 745,
            .pagina = "TabDupBancariaCtb",
            .editCodBar = "edtCodBarCtb",
            .rotulo = "lblCodBarCtb",
            .grupoLayout = "rgTipoLayoutCtb",
            .botaoLimpa = "SpeedButton20",
            .formas = {"081"},
            .editValorGrade = "dbeCampoBoletouCtb",
            .enterSemBrancos = true,
            .editTipo = "dbtTipoCodBarCtb",
            .rotuloTipo = "lblTipoCodBarCtb",
            .botaoTipo = "psqTipoCodBarCtb",
            .editBancoFornecedor = "dbtCodBancoFornCtb",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

void regraForma(Regra& r, int posicao, db::Database&) {
    // These clears come before the new code is written and do not depend on it, so values from the
    // previous form do not linger.
    forma::LimpaCodigoInss(r);
    r.limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    // Limited to inserts, so changing the form of an existing record keeps its stored person type.
    if (r.inserindo()) r.grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    // The returned code decides the next step. With 071 the branch code is cleared; with 073 it is
    // kept; an empty result also leaves it alone. The comparison is on text, so 73 without the
    // zero would not match.
    const QString codigo = forma::GravaCodigo(r, regras::PaginaBanco::Citibank, posicao);
    if (!codigo.isEmpty() && codigo != u"073") r.limpa(QStringLiteral("CODIGO_FILIAL"));
    // Comes last, once the field changes above are done.
    r.passaLayout();
}

// This page is driven by regraForma and the passo table, so lista, contas and codigoInss keep
// their defaults.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 745;
    r.pagina = regras::PaginaBanco::Citibank;
    r.regraForma = &banco745::regraForma;
    r.descritor = &descritor;
    r.passo = &banco745::passo;
    r.favorecido = {{"pnlFavorecidoCtb"},
                    {"pnlDadosFavorecidoCtb"},
                    PaineisFavorecido::Limpeza{"pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed6", "lblCodBarraCtb", "TabDupBancariaCtb"}};
    r.codBarLimpos = {"edtCodBarCtb"};
    r.layoutsRepostos = {"rgTipoLayoutCtb"};
    r.pesquisasFavorecido = {"psqBancoCtb1"};
    return r;
}

}  // namespace banco745

// Local static: one record, built at the first call and shared afterwards.
const RegistroBanco& bancos::Banco745() {
    static const RegistroBanco r = banco745::registro();
    return r;
}

}  // namespace korva::modalidades
