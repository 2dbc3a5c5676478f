// Banco Real (356): a table page.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/ApoioFormaLancamento.h"

namespace korva::modalidades {

namespace banco356 {

// Goes into the descriptor, the boleto page and the bank record, and regraForma writes it as the
// supplier's bank for positions 0 and 3.
constexpr int kCodigoReal = 356;

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Starts from a positional brace list, then adds names, options and handler names one at a time.
// The control names are plain strings that montaPasso(), boleto() and registro() repeat, so a
// rename has to be made in all of them; the compiler will not notice a mismatch.
DescritorBanco descritor() {
    // The values fill the members by position, so their order must follow the struct's
    // declaration. Members after the last value keep their defaults, which is why the
    // missing-initializer warning is switched off around this code.
    DescritorBanco d{
        kCodigoReal,
        {},
        "TabReal",
        "Banco Real",
        "Real",
        "dbFormaLancamentoReal",
        false,
        "dbeValorReal",
        "pgFormaLancReal",
        {{"TabCreditoCCReal",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabDupBancariaReal",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}},
         {"TabTributoReal", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}},
         {"TabIpvaReal", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Ipva"), {T::Ipva}}},
        Une({NomesFavorecido("Real"),
             NomesBoleto("Real", "SpeedButton15"),
             NomesTributo("Real"),
             {{"rgTipoPessoa", "rgTipoPessoaReal"},
              {"dbeCodBancoForn", "dbeCodBancoFornReal"},
              {"psqBancoForn", "psqBancoReal1"},
              {"rgCamaraCompensacao", "rgCamaraCompensacaoReal"},
              {"rgTipoServico", "rgTipoServicoReal"},
              {"pnlDataExercicio", "pnlDataExercicio"},
              {"lblExercicio", "lblExercicio"},
              {"lblReferenciaTributo", "lblReferenciaTributo"},
              {"dbeReferenciaTributo", "dbeReferenciaTributo"},
              {"ckPagFGTS", "ckPagFGTSReal"}}}),
        {{"rgTipoServicoReal", servicos::kReal, servicos::kRealValores}}};
    Nomeia(d, "", "dbCcForn", "dbCcFornReal");
    Nomeia(d, "", "dbDigCcForn", "dbDigCcFornReal");
    Nomeia(d, "", "rgTipoServicoDup", "rgTipoServicoDupReal");
    // Gives the group named on the line above its own labels and values, separate from those of
    // rgTipoServicoReal in the list above.
    AcrescentaOpcoes(d, "rgTipoServicoDupReal", servicos::kConta, servicos::kContaValores);
    Nomeia(d, "TabIpvaReal", "pnlParcelaIpva", "pnlParcelaIpvaReal");
    Nomeia(d, "TabIpvaReal", "rgParcelaIpva", "rgParcelaIpvaReal");
    // Labels and values are two parallel lists of eight and match by position, so the value is not
    // the instalment number: "Parcela Nº 1" is third and goes with "3", "Parcela Nº 6" with "8".
    // An entry added to one list needs its partner in the other.
    AcrescentaOpcoes(d, "rgParcelaIpvaReal",
                     {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Única com Desconto"),
                      QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Única sem Desconto"),
                      QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 1"),
                      QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 2"),
                      QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 3"),
                      QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 4"),
                      QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 5"),
                      QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 6")},
                     {"1", "2", "3", "4", "5", "6", "7", "8"});
    d.mudaForma = QStringLiteral("dbFormaLancamentoRealChange");
    d.mudaFgts = QStringLiteral("ckPagFGTSRealPropertiesChange");
    return d;
}

// Fills the tables that describe the bank's layout step: tabs by role, tax panels, branches by
// form code and rules for single controls. It only builds data; passo() keeps the one copy.
PassoBanco montaPasso() {
    PassoBanco b;
    b.nome = "Real";
    b.paginas = "pgFormaLancReal";
    b.abas = {{P::Credito, "TabCreditoCCReal"},
              {P::Boleto, "TabDupBancariaReal"},
              {P::Tributo, "TabTributoReal"},
              {P::Ipva, "TabIpvaReal"}};
    b.favorecido = "pnlFavorecidoReal";
    b.dadosFavorecido = "pnlDadosFavorecidoReal";
    b.paineisTributo = passos::PaineisComFgts("pnlFGTSReal", "pnlDataExercicio", "Real");
    b.legendaExercicio = "lblExercicio";
    b.controlesReferencia = {"lblReferenciaTributo", "dbeReferenciaTributo"};
    b.tributos = passos::TributosRealSantander(true);
    // Branches are keyed by the form code, not by the list position that regraForma receives. The
    // codes in the rows written out here do not overlap. The first two rows differ only in that
    // "01", "02", "03" and "10" also hide the exercise and FGTS panels, while "30" and "31" also
    // call the loading of the boleto fields.
    b.ramos = {
        ramo({"01", "02", "03", "10"}, P::Credito, {P::Credito}, true, true,
             {esconde("pnlDataExercicio"), esconde("pnlFGTSReal")}),
        ramo({"20", "41", "43"}, P::Credito, {P::Credito}, true, true),
        passos::ContaComFgts(),
        comTributos(ramo({"16", "17", "18", "19", "22", "23", "24"}, P::Tributo, {P::Tributo},
                         false, false)),
        ramo({"25", "26", "27"}, P::Ipva, {P::Ipva}, false, false),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
    };
    // Each rule ties controls to one property, a set of form codes and a flag. The flag is true
    // only for the FGTS checkbox with "11"; the other four rules pass false, so copying a row
    // without checking its flag changes its meaning.
    b.regras = {
        regra({"pnlParcelaIpvaReal"}, RegraForma::Visivel, {"27"}, false),
        regra({"dbeCodBancoFornReal", "psqBancoReal1"}, RegraForma::Habilitado, {"01"}, false),
        regra({"dbCcFornReal", "dbDigCcFornReal"}, RegraForma::Habilitado, {"02", "10"}, false),
        regra({"rgTipoServicoDupReal"}, RegraForma::Habilitado, {"30", "31"}, false),
        regra({"ckPagFGTSReal"}, RegraForma::Visivel, {"11"}, true),
    };
    return b;
}

// The static local is built on the first call and then shared, so the returned reference stays
// valid until the program ends. Initialisation is thread-safe by the language rules.
const PassoBanco& passo() {
    static const PassoBanco b = montaPasso();
    return b;
}

// Designated initializers must keep the order in which the members are declared, and those left
// out keep their defaults. The two form codes are the same ones that montaPasso() sends to the
// boleto tab.
PaginaBoleto boleto() {
    return {.banco = kCodigoReal,
            .pagina = "TabDupBancariaReal",
            .editCodBar = "edtCodBarReal",
            .rotulo = "lblCodBarReal",
            .grupoLayout = "rgTipoLayoutReal",
            .botaoLimpa = "SpeedButton16",
            .formas = {"30", "31"},
            .editValorGrade = "dbeCampoBoletoReal",
            .editTipo = "dbtTipoCodBarReal",
            .rotuloTipo = "lblTipoCodBarReal",
            .botaoTipo = "psqTipoCodBarReal",
            .editBancoFornecedor = "dbtCodBancoFornReal",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

void regraForma(Regra& r, int posicao, db::Database&) {
    // These steps run for any position before the switch, so when a case writes the same field,
    // the case has the last word. The database argument is unnamed because this bank's rule does
    // not use it.
    forma::LimpaCodigoInss(r);
    forma::PadraoNovoRegistro(r, "20");
    forma::GravaCodigo(r, regras::PaginaBanco::Real, posicao);
    const auto finalidade = [&](const char* v) {
        r.grava(QStringLiteral("FINALIDADE_DOC"), forma::Utf8(v));
    };
    // Empties the supplier's account and its digit but leaves the bank and branch fields alone.
    const auto contaOff = [&] {
        r.grava(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QString());
        r.grava(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), QString());
    };
    // The switch works on the position in the payment-form list. A position without a case adds no
    // writes of its own, but still goes through the payee clean-up and the layout pass below.
    switch (posicao) {
        case 0:
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), forma::Numero(kCodigoReal));
            forma::LimpaContribuinte(r);
            break;
        case 1:
            // Position 1 empties the account and, unlike position 3, does not touch the supplier's
            // bank.
            contaOff();
            forma::LimpaContribuinte(r);
            break;
        case 2:
            forma::LimpaContribuinte(r);
            break;
        case 3:
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), forma::Numero(kCodigoReal));
            contaOff();
            forma::LimpaContribuinte(r);
            break;
        case 4:
            if (r.inserindo()) {
                finalidade("22");
                // The second write replaces the first: a new record ends with "98" when
                // PAGAMENTO_FGTS is 0 and with "22" for any other number. An existing record keeps
                // its purpose.
                if (r.registro().numero(QStringLiteral("PAGAMENTO_FGTS")) == 0) finalidade("98");
            }
            break;
        case 5:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
            // Only a new record gets the default, so choosing the form again on an existing record
            // does not overwrite a purpose the user changed.
            if (r.inserindo()) finalidade("22");
            break;
        case 7:
            if (r.inserindo()) {
                finalidade("22");
                // The revenue code and the zero gross revenue are starting values for a new record
                // only; on an existing one they would replace what was entered.
                r.grava(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
                r.grava(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), forma::Numero(0));
            }
            break;
        case 13:
            // From here to position 16 the purpose is written without asking whether the record is
            // new, so it also replaces the value of an existing record.
            finalidade("22");
            break;
        case 14:
            finalidade("22");
            r.grava(QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("5"));
            break;
        case 15:
            finalidade("98");
            break;
        case 16:
            finalidade("98");
            forma::LimpaContribuinte(r);
            break;
        case 17:
        case 18:
            forma::LimpaContribuinte(r);
            break;
        default:
            break;
    }
    // Positions 0 to 4 and 15 to 18 keep the payee; anything else, a negative position included,
    // clears its name and person type. Position 14 therefore clears them and position 15 does not.
    const bool mantemFavorecido =
        (posicao >= 0 && posicao <= 4) || (posicao >= 15 && posicao <= 18);
    if (!mantemFavorecido) r.limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
    // Comes last so that the layout pass starts only after the form code, the defaults and the
    // clean-up have been written.
    r.passaLayout();
}

// Ties the bank's parts together for the shared code. descritor, passo and regraForma are stored
// as function pointers and do not run here, whereas boleto() is called now and its result is kept
// in the record.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = kCodigoReal;
    r.pagina = regras::PaginaBanco::Real;
    r.regraForma = &banco356::regraForma;
    r.descritor = &descritor;
    r.passo = &banco356::passo;
    // The two panels appear once as lists and again in the clean-up entry, so a renamed panel must
    // be changed in both places.
    r.favorecido = {{"pnlFavorecidoReal"},
                    {"pnlDadosFavorecidoReal"},
                    PaineisFavorecido::Limpeza{"pnlFavorecidoReal", "pnlDadosFavorecidoReal"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed4", "lblCodBarraReal", "TabDupBancariaReal"}};
    r.codBarLimpos = {"edtCodBarReal"};
    r.layoutsRepostos = {"rgTipoLayoutReal"};
    r.pesquisasFavorecido = {"psqBancoReal1"};
    r.semNegritoAoMostrar = {"rgTipoPessoaReal"};
    r.abasFonteReal = {"TabCreditoCCReal"};
    return r;
}

}  // namespace banco356

// Builds the record on the first call and hands out the same constant object afterwards, so
// callers may keep the reference.
const RegistroBanco& bancos::Banco356() {
    static const RegistroBanco r = banco356::registro();
    return r;
}

}  // namespace korva::modalidades
