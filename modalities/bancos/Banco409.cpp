// Unibanco (409): a table page.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/ApoioFormaLancamento.h"

namespace korva::modalidades {

namespace banco409 {

// regraForma writes this number as the supplier's bank for positions 1, 2 and 3.
constexpr int kCodigoUnibanco = 409;

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

// Six labels that match the values below by position. The rules in montaPasso() refer to the
// entries by index from 0, so inserting one in the middle would shift what they show.
const QStringList kServicoUnb = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Salários"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Fornecedores"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Terceiros"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Seviços"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Ordem de Pagamento"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Cheque Administrativo")};
// Values skip from "4" to "7": index 4, "Ordem de Pagamento", has value "7", and index 5, "Cheque
// Administrativo", has "8". Index and value must not be confused.
const QStringList kServicoUnbValores = {"1", "2", "3", "4", "7", "8"};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Joins the shared payee, boleto and tax names for the "Unb" suffix with this page's own pairs,
// then adds names that apply to a single tab. The leading values are positional and must follow
// the member order of the struct.
DescritorBanco descritor() {
    DescritorBanco d{
        kCodigoUnibanco,
        {},
        "TabUnibanco",
        "Unibanco",
        "Unb",
        "dbFormaLancamentoUnb",
        false,
        "dbeValorUnb",
        "pgFormaLancUnb",
        {{"TabCreditoCCUnb",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabDupBancariaUnb",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}},
         {"TabTributoUnb", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}}},
        Une({NomesFavorecido("Unb"),
             NomesBoleto("Unb", "SpeedButton17"),
             NomesTributo("Unb"),
             {{"dbeCodBancoForn", "dbeCodBancoFornUnb"},
              {"psqBancoForn", "psqBancoUnb1"},
              {"lblReferenciaTributo", "lblReferenciaTributoUnb"},
              {"dbeReferenciaTributo", "dbeReferenciaTributoUnb"},
              {"pnlTipoDocumentoTrib", "pnlTipoDocumentoTribUnb"}}}),
        {{"rgTipoServico_TabCreditoCCUnb", kServicoUnb, kServicoUnbValores}}};
    Nomeia(d, "TabCreditoCCUnb", "rgCamaraCompensacao", "rgCamaraCompensacaoUnb");
    // Three labels with the values "5", "7" and "8". montaPasso() refers to the last one, "TED
    // Especial", by its index 2 and not by its value "8".
    AcrescentaOpcoes(d, "rgCamaraCompensacaoUnb",
                     {"DOC", "TED", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "TED Especial")},
                     {"5", "7", "8"});
    Nomeia(d, "TabCreditoCCUnb", "rgTipoServico", "rgTipoServicoUnb");
    Nomeia(d, "TabTributoUnb", "dbeCodigoReceita", "dbeCodReceitaUnb");
    Nomeia(d, "TabTributoUnb", "btnCodigoReceita", "psqCodPagGPSUnb");
    Nomeia(d, "TabTributoUnb", "dbeTipoDocumentoTrib", "dbeTipoDocUnb");
    Nomeia(d, "TabTributoUnb", "btnTipoDocumentoTrib", "psqTipoDocUnb");
    d.mudaForma = QStringLiteral("dbFormaLancamentoUnbChange");
    return d;
}

// Collects the tabs, tax panels, branches and control rules of the layout step. The names must
// match those in descritor(), since both refer to the same controls by text.
PassoBanco montaPasso() {
    PassoBanco b;
    b.nome = "Unibanco";
    b.paginas = "pgFormaLancUnb";
    b.abas = {{P::Credito, "TabCreditoCCUnb"},
              {P::Boleto, "TabDupBancariaUnb"},
              {P::Tributo, "TabTributoUnb"}};
    b.favorecido = "pnlFavorecidoUnb";
    b.dadosFavorecido = "pnlDadosFavorecidoUnb";
    b.paineisTributo = passos::PaineisComFgts("pnlFGTSUnb", "pnlDataExercicioUnb", "Unb");
    // Adds the document-type panel to the map returned by the helper. The row for form "07" below
    // asks for this panel and needs its name here.
    b.paineisTributo.insert(PT::TipoDocumento, "pnlTipoDocumentoTribUnb");
    b.legendaExercicio = "lblExercicioUnb";
    b.controlesReferencia = {"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"};
    // Caption shared by forms "05" and "06", which take a full date; form "07" has its own caption
    // with year and month only. The conversion from UTF-8 keeps the accented letter intact.
    const QString dia =
        QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (AAAAMMDD)"));
    // One row per tax form: its panels, the exercise caption and a flag. Only "05" lists the
    // revenue panel and only "07" the document-type panel.
    b.tributos = {
        {{"05"}, {PT::Exercicio, PT::Receita, PT::OutrasEntidades, PT::TipoServico}, dia, false},
        {{"06"}, {PT::Exercicio, PT::OutrasEntidades, PT::TipoServico}, dia, true},
        {{"07"},
         {PT::Exercicio, PT::OutrasEntidades, PT::TipoServico, PT::TipoDocumento},
         QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (AAAAMM)")),
         true},
    };
    // The codes of the tax branch are the same three as in the table above; a new tax form needs
    // an entry in both. Only the boleto branch has an extra action, loading the boleto fields.
    b.ramos = {
        ramo({"01", "02", "03", "04"}, P::Credito, {P::Credito}, true, true),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
        comTributos(ramo({"05", "06", "07"}, P::Tributo, {P::Tributo}, true, false)),
    };
    // The numbers in the option rules are indexes into the option lists. For "01" and "02" the
    // service group is given indexes 0 to 3, that is values "1" to "4"; indexes 4 and 5, values
    // "7" and "8", belong to the rule for "04".
    b.regras = {
        regra({"pnlReceitaTributoUnb"}, RegraForma::Visivel, {"05"}, true),
        regra({"psqCodPagGPSUnb"}, RegraForma::Visivel, {"07"}, true),
        opcoes("rgCamaraCompensacaoUnb", {2}, {"01"}, true),
        opcoes("rgTipoServicoUnb", {0, 1, 2, 3}, {"01", "02"}, true),
        // Payment orders and cashier's cheques, also while no form is chosen.
        opcoes("rgTipoServicoUnb", {4, 5}, {"04", ""}, true),
    };
    return b;
}

// Built once on the first call; registro() stores only the address of this function, so creating
// the bank record does not build the step.
const PassoBanco& passo() {
    static const PassoBanco b = montaPasso();
    return b;
}

// Uses the boleto control names with the "Unb" suffix and the form codes "30" and "31", the same
// two as the boleto branch in montaPasso(). Members not named here keep their defaults.
PaginaBoleto boleto() {
    return {.banco = kCodigoUnibanco,
            .pagina = "TabDupBancariaUnb",
            .editCodBar = "edtCodBarUnb",
            .rotulo = "lblCodBarUnb",
            .grupoLayout = "rgTipoLayoutUnb",
            .botaoLimpa = "SpeedButton18",
            .formas = {"30", "31"},
            .editValorGrade = "dbeCampoBoletoUnb",
            .editTipo = "dbtTipoCodBarUnb",
            .rotuloTipo = "lblTipoCodBarUnb",
            .botaoTipo = "psqTipoCodBarUnb",
            .editBancoFornecedor = "dbtCodBancoFornUnb",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

void regraForma(Regra& r, int posicao, db::Database&) {
    forma::LimpaCodigoInss(r);
    // Defaults for a new record only. They are written before the switch, so a position can still
    // replace them.
    if (r.inserindo()) {
        r.grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("5"));
    }
    forma::GravaCodigo(r, regras::PaginaBanco::Unibanco, posicao);
    const auto finalidade = [&](const char* v) {
        r.grava(QStringLiteral("FINALIDADE_DOC"), forma::Utf8(v));
    };
    // Writes 409 without looking at the current content, so any other supplier's bank is replaced,
    // on existing records as well.
    const auto bancoProprio = [&] {
        r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), forma::Numero(kCodigoUnibanco));
    };
    // Common to the three tax positions, 6 to 8. It runs whether or not the record is new, so
    // contributor type "1" and purpose "6" are restored each time such a form is chosen.
    const auto tributo = [&] {
        r.grava(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1"));
        finalidade("6");
    };
    // Positions 0 to 5 clear the contributor data and 6 to 8 write the contributor type, so moving
    // from a tax form to another kind leaves no tax data from that step behind.
    switch (posicao) {
        case 0:
            forma::LimpaContribuinte(r);
            if (r.inserindo()) finalidade("2");
            break;
        case 1:
            forma::LimpaContribuinte(r);
            if (r.inserindo()) {
                finalidade("2");
                r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("5"));
            }
            bancoProprio();
            break;
        case 2:
            forma::LimpaContribuinte(r);
            // Clears the purpose on existing records too, whereas positions 0, 1 and 3 set theirs
            // only on a new one.
            r.limpa(QStringLiteral("FINALIDADE_DOC"));
            bancoProprio();
            break;
        case 3:
            forma::LimpaContribuinte(r);
            bancoProprio();
            if (r.inserindo()) finalidade("7");
            break;
        case 4:
            forma::LimpaContribuinte(r);
            break;
        case 5:
            forma::LimpaContribuinte(r);
            // Position 5 fixes the purpose at "9" regardless of what the record held.
            finalidade("9");
            break;
        case 6:
            tributo();
            // Position 6 is the only one that proposes a revenue code, and only on a new record,
            // so a code already entered survives.
            if (r.inserindo())
                r.grava(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
            break;
        case 7:
        case 8:
            tributo();
            break;
        default:
            break;
    }
    // Also reached by positions without a case, after the fields above have been written.
    r.passaLayout();
}

// Gathers the pieces for the shared code: pointers to the rule, the descriptor and the step, and
// the finished boleto page by value. The remaining lists name controls by text and must follow any
// rename in descritor().
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = kCodigoUnibanco;
    r.pagina = regras::PaginaBanco::Unibanco;
    r.regraForma = &banco409::regraForma;
    r.descritor = &descritor;
    r.passo = &banco409::passo;
    r.favorecido = {{"pnlFavorecidoUnb"},
                    {"pnlDadosFavorecidoUnb"},
                    PaineisFavorecido::Limpeza{"pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed5", "lblCodBarraUnb", "TabDupBancariaUnb"}};
    r.codBarLimpos = {"edtCodBarUnb"};
    r.layoutsRepostos = {"rgTipoLayoutUnb"};
    r.pesquisasFavorecido = {"psqBancoUnb1"};
    r.abasFonteReal = {"TabCreditoCCUnb"};
    return r;
}

}  // namespace banco409

// Returns one shared constant record, built on the first call and alive until the program ends.
const RegistroBanco& bancos::Banco409() {
    static const RegistroBanco r = banco409::registro();
    return r;
}

}  // namespace korva::modalidades
