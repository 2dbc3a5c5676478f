// Itaú (341): a table page.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/ApoioFormaLancamento.h"

namespace korva::modalidades {

namespace banco341 {

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

// Labels for the service group, matched by position with kServicoItauValores: eleven labels,
// eleven values. The index is also what the opcoes rules in montaPasso use, so inserting or moving
// a label means moving its value and renumbering those rules. QT_TRANSLATE_NOOP only marks the
// text for translation and yields it unchanged, so the trailing space in "Debêntures " is part of
// the lookup key.
const QStringList kServicoItau = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Dividendos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Debêntures "),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Fornecedores"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Salários"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Fundos De Investimentos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Sinistros De Seguros"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Despesas Viajante Em Trânsito"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Representantes Autorizados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Benefícios"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Diversos")};
// Values paired by index with the labels above; for example, index 2 joins "Fornecedores" to "20"
// and index 3 joins "Tributos" to "22". The PIX service group cxDBRG_itau_pix uses the same two
// lists, so a change here reaches both groups.
const QStringList kServicoItauValores = {"10", "15", "20", "22", "30", "40",
                                         "50", "60", "80", "90", "98"};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Builds a fresh descriptor on each call and returns it by value. registro() stores only the
// address of this function, so the two lists above are not read while the record is being built.
DescritorBanco descritor() {
    // The initialisers are positional and must follow the field order of DescritorBanco. Several
    // neighbours are plain strings, so swapping two of them would still compile. In the name
    // pairs, the left side is the general name and the right side the control on this bank's page;
    // some, such as memoChave, are the same on both sides.
    DescritorBanco d{
        341,
        {},
        "TabItau",
        "Itaú",
        "Itau",
        "dbFormaLancamentoItau",
        false,
        "dbeValorItau",
        "pgFormaLancItau",
        {{"TabCreditoCCItau",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabDupBancariaItau",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}},
         {"TabTributoItau", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo "), {T::Tributo}},
         {"TabIpvaItau", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Ipva"), {T::Ipva}},
         {"tbPIX", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pix"), {T::Pix}}},
        Une({NomesFavorecido("Itau"),
             NomesBoleto("Itau", "SpeedButton21"),
             NomesTributo("Itau"),
             {{"dbeCodBancoForn", "dbeCodBancoFornItau"},
              {"psqBancoForn", "psqBancoItau1"},
              {"dbAgForn", "dbAgFornItau"},
              {"dbDigAgForn", "dbDigAgFornItau"},
              {"dbCcForn", "dbCcFornItau"},
              {"dbDigCcForn", "dbDigCcFornItau"},
              {"lblAgForn", "lblAgFornItau"},
              {"lblDigAgForn", "lblDigAgFornItau"},
              {"lblContaForn", "lblContaFornItau"},
              {"lblDigContaForn", "lblDigContaFornItau"},
              {"rgTipoServico", "rgTipoServicoItau"},
              {"rgTipoServicoDup", "rgTipoServicoDupItau"},
              {"pnlHonorario", "pnlHonorarioItau"},
              {"edtCodPagamento", "dbtCodigoPagamentoItau"},
              {"btnCodPagamento", "psqCodigoPagamentoItau"},
              {"txtCodPagamento", "lblCodigoPagamentoItau"},
              {"pnlCodigoPagamento", "pnlCodigoPagamento"},
              {"pnlNumReferencia", "pnlNumReferenciaItau"},
              {"rgTipoChave", "cxTipoChave"},
              {"memoChave", "memoChave"},
              {"memoQRCode", "memoQRCode"},
              {"rgTipoServicoPix", "cxDBRG_itau_pix"}}}),
        {{"rgTipoServicoItau", kServicoItau, kServicoItauValores},
         {"rgTipoServicoDupItau", servicos::kDuplicata, servicos::kDuplicataValores},
         {"cxDBRG_itau_pix", kServicoItau, kServicoItauValores},
         {"rgTipoServicoTributo_TabTributoItau", servicos::kTributo, servicos::kTributoValores}},
        "pnlPagadorItau"};
    NomeiaPix(d, "tbPIX", {{"rgTipoContaPix", "rgTipoConta"}});
    // The handler is given by name as text, so the compiler does not notice if the name is
    // mistyped or changed elsewhere.
    d.mudaForma = QStringLiteral("dbFormaLancamentoItauChange");
    return d;
}

// Fills the step table: ramos picks the tab and actions by payment-form code, while regras ties
// service options to sets of codes. The two PIX branches each set all three input controls, "45"
// enabling the key and disabling the QR code and "47" doing the reverse, so switching between them
// leaves no control in the other's state.
PassoBanco montaPasso() {
    PassoBanco b;
    b.nome = "Itaú";
    b.paginas = "pgFormaLancItau";
    // These tab names repeat those in descritor() as separate literals, so renaming a tab means
    // changing both places.
    b.abas = {{P::Credito, "TabCreditoCCItau"},
              {P::Boleto, "TabDupBancariaItau"},
              {P::Tributo, "TabTributoItau"},
              {P::Ipva, "TabIpvaItau"},
              {P::Pix, "tbPIX"}};
    b.favorecido = "pnlFavorecidoItau";
    b.dadosFavorecido = "pnlDadosFavorecidoItau";
    // The panel name carries no "Itau" suffix, unlike most controls here; the name table in
    // descritor() spells it the same way.
    b.paineisTributo = passos::PaineisComCodigo("Itau", "pnlCodigoPagamento");
    b.legendaExercicio = "lblExercicioItau";
    b.tributos = passos::TributosItauBradesco();
    // Shared by both boleto branches, which differ in their codes and in the payer panel: "30" and
    // "31" show it, while "13", "19" and "28" hide it before this action.
    const Acao boleto = chama(kCarregaCamposBoleto);
    // A PIX form shows its own sub-page, also when a saved record is opened again.
    b.ramos = {
        ramo({"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}, P::Credito, {P::Credito},
             true, true),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {mostra("pnlPagadorItau"), boleto}),
        ramo({"13", "19", "28"}, P::Boleto, {P::Boleto}, true, true,
             {esconde("pnlPagadorItau"), boleto}),
        mantendo(comTributos(ramo({"16", "17", "18", "22"}, P::Tributo, {P::Tributo}, true, false)),
                 {P::Credito}),
        ramo({"25", "27"}, P::Ipva, {P::Ipva}, true, false),
        mantendo(ramo({"45"}, P::Pix, {P::Pix}, std::nullopt, std::nullopt,
                      {desabilita("memoQRCode"), habilita("cxTipoChave"), habilita("memoChave"),
                       grava("FINALIDADE_DOC", "20")}),
                 {P::Credito}),
        mantendo(ramo({"47"}, P::Pix, {P::Pix}, std::nullopt, std::nullopt,
                      {habilita("memoQRCode"), desabilita("cxTipoChave"), desabilita("memoChave"),
                       grava("FINALIDADE_DOC", "20")}),
                 {P::Credito}),
    };
    // Used for option 2 and again as the second set for option 8, so an edit changes both. It
    // includes the boleto codes "13", "30" and "31" but leaves out "19" and "28".
    const Codigos fornecedores = {"01", "02", "03", "05", "06", "07",
                                  "10", "13", "30", "31", "41", "43"};
    // Option indexes count from zero in the order of the label lists, not by stored value:
    // choosing "Fornecedores" is index 2, value "20", and leads to the set fornecedores. Keep the
    // order of the entries, because one index may appear twice.
    b.regras = {
        passos::ContasFornecedor(
            {"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau",
             "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"},
            {"02", "10"}),
        // Options of rgTipoServicoItau by index: 10, 15, 20, 22, 30, 40, 50, 60, 80, 90, 98.
        opcoes("rgTipoServicoItau", {0}, passos::kCreditoAmplo),
        opcoes("rgTipoServicoItau", {1}, passos::kCreditoEstrito),
        opcoes("rgTipoServicoItau", {2}, fornecedores),
        opcoes("rgTipoServicoItau", {3},
               {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}),
        opcoes("rgTipoServicoItau", {4}, {"01", "02", "03", "10", "41", "60"}),
        opcoes("rgTipoServicoItau", {5}, passos::kCreditoAmplo),
        opcoes("rgTipoServicoItau", {6}, passos::kCreditoEstrito),
        opcoes("rgTipoServicoItau", {7}, passos::kCreditoEstrito),
        // "Representantes Autorizados" takes two sets in a row, the second being the one
        // that holds; "Benefícios" and "Diversos" stay as designed (enabled).
        opcoes("rgTipoServicoItau", {8}, passos::kCreditoAmplo),
        opcoes("rgTipoServicoItau", {8}, fornecedores),
        // rgTipoServicoDupItau: 20, 98, 22.
        opcoes("rgTipoServicoDupItau", {0, 1}, {"13", "30", "31"}),
        opcoes("rgTipoServicoDupItau", {2}, {"19", "28"}),
    };
    return b;
}

// The table is built on the first call and kept for the life of the program, so callers may hold
// the reference. C++ guarantees that the local static is initialised once, even with concurrent
// first calls.
const PassoBanco& passo() {
    static const PassoBanco b = montaPasso();
    return b;
}

// Designated initialisers must follow the declaration order of PaginaBoleto, and fields not named
// take their defaults. The five codes in formas are the same ones covered by the two boleto
// branches in montaPasso, so a new boleto code belongs in both places.
PaginaBoleto boleto() {
    return {.banco = 341,
            .pagina = "TabDupBancariaItau",
            .editCodBar = "edtCodBarItau",
            .rotulo = "lblCodBarItau",
            .grupoLayout = "rgTipoLayoutItau",
            .botaoLimpa = "SpeedButton22",
            .formas = {"13", "19", "28", "30", "31"},
            .editValorGrade = "dbeCampoBoletoItau",
            .editTipo = "dbtTipoCodBarItau",
            .rotuloTipo = "lblTipoCodBarItau",
            .botaoTipo = "psqTipoCodBarItau",
            .editBancoFornecedor = "dbtCodBancoFornItau",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

void regraForma(Regra& r, int posicao, db::Database& db) {
    forma::PadraoNovoRegistro(r, "20");
    // The returned code is kept for the INSS test below, while the switch works on the list
    // position. Reordering the payment-form list would therefore require new case numbers here.
    const QString codigo = forma::GravaCodigo(r, regras::PaginaBanco::Itau, posicao);
    // Common to both PIX positions: brings the PIX tab forward and clears bank and accounts.
    // Capturing by reference is fine because the lambda is used only within this call.
    const auto paginaPix = [&] {
        r.tela().ativa(QStringLiteral("pgFormaLancItau"), QStringLiteral("tbPIX"));
        forma::LimpaBancoEContas(r);
    };
    // Positions 1 and 6 clear just the accounts, whereas 21 and 22 clear the bank as well through
    // paginaPix. Other positions go straight to the common steps after the switch.
    switch (posicao) {
        case 1:
        case 6:
            forma::LimpaContas(r);
            break;
        // PIX by key: the key comes from the supplier and the QR code is emptied, so a code left
        // from position 22 does not stay in the record.
        case 21:
            forma::ChavePixDoFornecedor(r, db);
            paginaPix();
            r.limpa(QStringLiteral("PIX_QRCODE"));
            r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
            break;
        // PIX by QR code, the mirror of the case above: key type and key are emptied, so the
        // record does not carry both ways of paying.
        case 22:
            paginaPix();
            r.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
            break;
        default:
            break;
    }
    // Only code "16" keeps the INSS code; any other result, including an empty one, clears it.
    if (codigo != u"16") forma::LimpaCodigoInss(r);
    // Evaluated for every position, not just PIX, so the credit tab hidden by 21 or 22 comes back
    // when another form is chosen.
    r.tela().mostra(QStringLiteral("TabCreditoCCItau"), posicao != 21 && posicao != 22);
    r.passaLayout();
}

// Gathers the parts of this page into one record. The descriptor, step table and form rule go in
// as function addresses to be called later, while the boleto() settings are stored here as a
// finished value.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 341;
    r.pagina = regras::PaginaBanco::Itau;
    r.regraForma = &banco341::regraForma;
    // Reads r.pagina, so the page must be assigned before this line.
    r.codigoInss = regras::CampoCodigoInss{.pagina = r.pagina,
                                           .edicao = "dbtCodigoPagamentoItau",
                                           .botao = "psqCodigoPagamentoItau",
                                           .descricao = "lblCodigoPagamentoItau",
                                           .saida = regras::SaidaCodigoInss::A,
                                           .maiusculas = true,
                                           .f3Sempre = false};
    r.descritor = &descritor;
    r.passo = &banco341::passo;
    r.favorecido = {{}, {}, PaineisFavorecido::Limpeza{"", "pnlDadosFavorecidoItau"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed7", "lblCodBarraItau", "TabDupBancariaItau"}};
    r.codBarLimpos = {"edtCodBarItau"};
    r.layoutsRepostos = {"rgTipoLayoutItau"};
    r.pesquisasFavorecido = {"psqBancoItau1"};
    r.atualizaChavePix = true;
    r.abasFonteReal = {"TabCreditoCCItau"};
    return r;
}

}  // namespace banco341

// Entry point for the rest of the program. The record is built on first use and shared afterwards,
// so every caller gets a reference to the same constant object.
const RegistroBanco& bancos::Banco341() {
    static const RegistroBanco r = banco341::registro();
    return r;
}

}  // namespace korva::modalidades
