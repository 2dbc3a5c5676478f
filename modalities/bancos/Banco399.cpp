// HSBC (399): a page without a step of its own in the layout pass.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/ApoioFormaLancamento.h"

namespace korva::modalidades {

namespace banco399 {

// Besides identifying the page, this is the number regraForma compares with the supplier's bank,
// to fill it in when empty or to remove it for titles of other banks.
constexpr int kCodigoHsbc = 399;

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

// Nineteen labels that match kServicoHsbcValores by position. QT_TRANSLATE_NOOP only marks the
// text for translation, so the list holds the Portuguese source. Both lists are namespace-scope
// objects built at start-up, so descritor() must not be called from another unit's static
// initialisation, where they may not exist yet.
const QStringList kServicoHsbc = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Dividendos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Fornecedores"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Paramento de Tributos de Impostos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Empréstimos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Comissões"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Lojistas"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Despesas Viajante em Trânsito"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pag. Adiantamento/Acerto despesa de Viagens"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Reembolso de Despesas"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Reembolso Autorizado"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco",
                      "Pagamento de Benefícios (Complementação Aposentaria/Pensão)"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Assistência Médica/Odontológica"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento PIS/PASEP"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento da Guia da Previdência Social"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Salário"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Adiantamento Salário"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Décimo Terceiro"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Férias"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Aposentadoria/Outras")};
// The values do not rise steadily, so sorting them would break the pairing: the fourteenth label,
// "Pagamento da Guia da Previdência Social", goes with "95", and the fifteenth, "Pagamento
// Salário", with "30".
const QStringList kServicoHsbcValores = {"10", "20", "22", "34", "36", "40", "60", "61", "62", "70",
                                         "90", "91", "92", "95", "30", "31", "32", "33", "39"};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Most controls on this page have generic names such as DBEdit4, so the pairs here are what links
// a common name to the real control. boleto(), regraForma and registro() use the real names
// directly and must change together with this table.
DescritorBanco descritor() {
    DescritorBanco d{
        kCodigoHsbc,
        {},
        "TabHSBC",
        "HSBC",
        "HSBC",
        "DBComboBox2",
        true,
        "dbeValorHSBC",
        "PageControl3",
        {{"TabSheet1",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabSheet2", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos"), {T::Boleto}}},
        {{"edtFavorecido", "DBEdit4"},
         {"dbeCodBancoForn", "DBEdit6"},
         {"psqBancoForn", "SpeedButton8"},
         {"dbtCodBancoForn", "DBEdit13"},
         {"psqBancoBoleto", "SpeedButton10"},
         {"lblBancoForn", "Label21"},
         {"dbtTipoCodBar", "dbtTipoCodBarHSBC"},
         {"cadBanco", "SpeedButton11"},
         {"edtCodBar", "edtCodBarHSBC"},
         {"rgTipoLayout", "rgTipoLayoutHSBC"}},
        {{"rgTipoServico_TabSheet1", kServicoHsbc, kServicoHsbcValores}}};
    Nomeia(d, "", "edtCnpjCpf", "DBEdit5");
    // The second argument ties a name to one tab; the entries from here down to DBText4 belong to
    // the credit tab.
    Nomeia(d, "TabSheet1", "rgTipoConta", "MerlokDBRadioGroup6");
    Nomeia(d, "TabSheet1", "rgTipoServico", "MerlokDBRadioGroup12");
    Nomeia(d, "TabSheet1", "dbAgForn", "DBEdit7");
    Nomeia(d, "TabSheet1", "dbDigAgForn", "DBEdit9");
    Nomeia(d, "TabSheet1", "dbCcForn", "DBEdit8");
    Nomeia(d, "TabSheet1", "dbDigCcForn", "DBEdit10");
    Nomeia(d, "TabSheet1", "lblCodigoInss", "Label17");
    Nomeia(d, "TabSheet1", "edtCodigoInss", "DBEdit11");
    Nomeia(d, "TabSheet1", "btnCodigoInss", "SpeedButton9");
    Nomeia(d, "TabSheet1", "txtCodigoInss", "DBText4");
    // This is the same control that regraForma makes editable for positions 0, 2 and 3.
    d.valor = QStringLiteral("DBEdit3");
    d.mudaForma = QStringLiteral("DBComboBox2Change");
    return d;
}

// Describes the boleto tab with the control names already used in descritor(). The initializers
// must follow the declaration order of the members; the ones left out keep their defaults.
PaginaBoleto boleto() {
    return {.banco = kCodigoHsbc,
            .pagina = "TabSheet2",
            .editCodBar = "edtCodBarHSBC",
            .rotulo = "Label20",
            .grupoLayout = "rgTipoLayoutHSBC",
            .botaoLimpa = "SpeedButton12",
            .formas = {"31"},
            .editValorGrade = "dbeCampoBoletoHSBC",
            .editTipo = "dbtTipoCodBarHSBC",
            .rotuloTipo = "lblTipoCodBarHSBC",
            .botaoTipo = "psqTipoCodBarHSBC",
            .editBancoFornecedor = "DBEdit13",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

// Which of branch, branch digit, account and account digit are editable.
enum ContasHsbc { Todas, SoAgencia, SoConta, Nenhuma };
// One row of screen settings for a credit position, so that regraForma can read the differences
// from a table and needs separate tests only for the exceptions.
struct PosicaoHsbc {
    // A source-text literal marked for translation; regraForma passes it through forma::Utf8
    // because it contains accented letters.
    const char* legenda;
    ContasHsbc contas;
    // Decides whether MerlokDBRadioGroup12, the service-type group, can be edited.
    bool finalidadeEditavel;
    // When true, an empty supplier's bank is filled with 399 and the exit handler of DBEdit6 is
    // called; a bank already entered is kept.
    bool bancoPadrao;
};
// Indexed directly by list position 0 to 5, so the row order is part of the logic. Row 2, the DOC,
// is the only one without the default bank, and row 5, federal taxes, the only one whose service
// type is locked.
const PosicaoHsbc kHsbcCredito[] = {
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente"), Todas, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito Administrativo"), SoAgencia, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "DOC - Documento de Ordem de Crédito"), Todas, true,
     false},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Poupança"), SoConta, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Emissão de Cheque Salário"), Nenhuma, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Arrecadação de Tributos Federeais"), Nenhuma, false,
     true},
};
// Captions for positions 6 and 7, read with the position minus 6.
const char* const kHsbcBoleto[] = {
    QT_TRANSLATE_NOOP("LayoutModalidade", "Liquidação de Títulos em Carteira de Cobrança no HSBC"),
    QT_TRANSLATE_NOOP("LayoutModalidade",
                      "Liquidação de Títulos em Carteira de Cobrança em outros Bancos")};

// Shows or hides the label, edit, button and description of the INSS code as one group, so none of
// them is left behind alone.
void codigoInssHsbc(Regra& r, bool visivel) {
    for (const char* c : {"Label17", "DBEdit11", "SpeedButton9", "DBText4"})
        r.tela().mostra(forma::Utf8(c), visivel);
}

void regraForma(Regra& r, int posicao, db::Database&) {
    // The check also protects the table lookups below: positions 0 to 5 index kHsbcCredito, and 6
    // and 7 become 0 and 1 in kHsbcBoleto. A new list entry needs both a table row and a wider
    // limit here.
    if (posicao < 0 || posicao > 7) return;  // the blank entry 8 and no entry write nothing
    forma::GravaCodigo(r, regras::PaginaBanco::Hsbc, posicao);
    EstadoTela& t = r.tela();
    const RegistroModalidade& reg = r.registro();
    const bool credito = posicao <= 5;
    const QString pagina = credito ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2");
    // Exactly one of the two tabs is left visible, and it is made active only after being shown.
    t.mostra(QStringLiteral("PageControl3"));
    t.mostra(QStringLiteral("TabSheet1"), credito);
    t.mostra(QStringLiteral("TabSheet2"), !credito);
    t.ativa(QStringLiteral("PageControl3"), pagina);
    if (!credito) {
        t.legenda(pagina, forma::Utf8(kHsbcBoleto[posicao - 6]));
        if (posicao == 6) {
            r.grava(QStringLiteral("TIPO_CONTA"), forma::Numero(1));
            r.grava(QStringLiteral("FINALIDADE_DOC"), forma::Numero(1));
            // Position 6 is for titles held at HSBC, so the bank defaults to 399, but only if the
            // field is empty.
            if (reg.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
                r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), forma::Numero(kCodigoHsbc));
            // Called after the bank has been settled, so the exit handler works with the final
            // value and not the previous one.
            r.chama(QStringLiteral("DBEdit13Exit"));
        } else {
            // Position 7 is for titles of other banks: a 399 left from an earlier choice is
            // cleared, while any other bank number stays.
            if (reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == kCodigoHsbc)
                r.limpa(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            r.grava(QStringLiteral("TIPO_CONTA"), forma::Numero(1));
            r.grava(QStringLiteral("FINALIDADE_DOC"), forma::Numero(1));
        }
        // The boleto positions end here; the rest reads kHsbcCredito, which has no rows for them.
        return;
    }
    const PosicaoHsbc& p = kHsbcCredito[posicao];
    t.legenda(pagina, forma::Utf8(p.legenda));
    // Position 0 sets account type 1 only on a new record. Position 3, savings, always writes 2,
    // and position 5 always writes purpose 95, on existing records too.
    if (posicao == 0 && r.inserindo()) r.grava(QStringLiteral("TIPO_CONTA"), forma::Numero(1));
    if (posicao == 3) r.grava(QStringLiteral("TIPO_CONTA"), forma::Numero(2));
    if (posicao == 5) r.grava(QStringLiteral("FINALIDADE_DOC"), forma::Numero(95));
    if (p.bancoPadrao) {
        if (reg.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), forma::Numero(kCodigoHsbc));
        r.chama(QStringLiteral("DBEdit6Exit"));
    }
    // Splits the single setting into two switches: Todas gives both, SoAgencia only the branch,
    // SoConta only the account and Nenhuma neither. Each switch then drives a number field
    // together with its digit.
    const bool agencia = p.contas == Todas || p.contas == SoAgencia;
    const bool conta = p.contas == Todas || p.contas == SoConta;
    t.editavel(QStringLiteral("DBEdit7"), agencia);
    t.editavel(QStringLiteral("DBEdit9"), agencia);
    t.editavel(QStringLiteral("DBEdit8"), conta);
    t.editavel(QStringLiteral("DBEdit10"), conta);
    t.editavel(QStringLiteral("MerlokDBRadioGroup12"), p.finalidadeEditavel);
    // This can only unlock the field; for positions 1, 4 and 5 this rule leaves its state as it
    // found it.
    if (posicao == 0 || posicao == 2 || posicao == 3) t.editavel(QStringLiteral("DBEdit3"), true);
    if (posicao == 2) {
        t.habilita(QStringLiteral("MerlokRadioGroup3"));
        t.habilita(QStringLiteral("MerlokRadioGroup4"));
    }
    if (posicao == 3) t.esconde(QStringLiteral("MerlokRadioGroup5"));
    // Only federal taxes use the INSS code. The other credit positions clear the stored code as
    // well as hiding its controls, so a value from an earlier choice does not stay in the record
    // unseen.
    if (posicao == 5) {
        codigoInssHsbc(r, true);
    } else {
        forma::LimpaCodigoInss(r);
        codigoInssHsbc(r, false);
    }
}

// Sets no layout step; the screen state comes from regraForma and from the sub-page settings given
// by SubPaginaHsbc.
RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = kCodigoHsbc;
    r.pagina = regras::PaginaBanco::Hsbc;
    r.regraForma = &banco399::regraForma;
    // The three control names are the same ones that descritor() maps and codigoInssHsbc shows or
    // hides.
    r.codigoInss = regras::CampoCodigoInss{.pagina = r.pagina,
                                           .edicao = "DBEdit11",
                                           .botao = "SpeedButton9",
                                           .descricao = "DBText4",
                                           .saida = regras::SaidaCodigoInss::B,
                                           .maiusculas = false,
                                           .f3Sempre = true};
    r.descritor = &descritor;
    r.favorecido = {{"TabHSBC"}, {"TabHSBC"}, PaineisFavorecido::Limpeza{"TabHSBC", "TabHSBC"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed2", "lblCodBarHSBC", "TabSheet2"}};
    r.codBarLimpos = {"edtCodBarHSBC"};
    r.layoutsRepostos = {"rgTipoLayoutHSBC"};
    r.pesquisasFavorecido = {"SpeedButton8"};
    r.editsNomeFavorecido = {"DBEdit4"};
    // The sub-page settings are optional and start empty. emplace() must come before the
    // assignments that follow, because using the arrow on an empty optional is undefined
    // behaviour.
    r.subPaginas.emplace();
    r.subPaginas->daForma = &SubPaginaHsbc;
    r.subPaginas->editBanco = "DBEdit13";
    r.subPaginas->rotuloBanco = "Label21";
    r.subPaginas->detalhes = SubPaginasDaForma::Detalhes::CodigoInss;
    r.subPaginas->subPaginaDetalhes = "TabSheet1";
    return r;
}

}  // namespace banco399

// --- Its sub-page by payment form ------------------------------------------------------------

// Each row gives what its form sets; the members after it keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
std::optional<SubPaginaForma> SubPaginaHsbc(const QString& forma) {
    using C = std::array<bool, 4>;
    // Works from the form code, not the list position: "05" is the savings form that regraForma
    // knows as position 3. The four flags stand for branch, branch digit, account and account
    // digit, so "02" with true, true, false, false matches SoAgencia in kHsbcCredito. A change to
    // one table usually needs the same change in the other.
    SubPaginaForma s;
    s.valorEditavel = true;
    if (forma == "01") {
        s = {"TabSheet1", QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente"), true,
             C{true, true, true, true}};
    } else if (forma == "02") {
        s = {"TabSheet1", QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito Administrativo"), true,
             C{true, true, false, false}};
    } else if (forma == "03") {
        s = {"TabSheet1",
             QT_TRANSLATE_NOOP("LayoutModalidade", "DOC - Documento de Ordem de Crédito"), true,
             C{true, true, true, true}};
    } else if (forma == "05") {
        s = {"TabSheet1", QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Poupança"), true,
             C{false, false, true, true}};
    } else if (forma == "07") {
        s = {"TabSheet1", QT_TRANSLATE_NOOP("LayoutModalidade", "Emissão de Cheque Salário"), true,
             C{false, false, false, false}};
    } else if (forma == "34") {
        s = {"TabSheet1",
             QT_TRANSLATE_NOOP("LayoutModalidade", "Arrecadação de Tributos Federeais"), true,
             C{false, false, false, false}};
        // Must follow the assignment above, which replaces the whole object and would reset a flag
        // set earlier.
        s.inssHsbc = true;
    } else if (forma == "30" || forma == "31") {
        // Both title forms share the tab and differ only in the caption. The account flags are
        // left out, since those fields are on the credit tab.
        s = {"TabSheet2",
             forma == "30"
                 ? QT_TRANSLATE_NOOP("LayoutModalidade",
                                     "Liquidação de Títulos em Carteira de Cobrança no HSBC")
                 : QT_TRANSLATE_NOOP("LayoutModalidade",
                                     "Liquidação de Títulos em Carteira em outros Bancos"),
             true};
        s.saidaBanco = true;
    } else {
        // An unknown or blank code gives no sub-page at all, so the caller has to test the result
        // before using it.
        return std::nullopt;
    }
    return s;
}
#pragma GCC diagnostic pop

// The record is created on first use and shared from then on; it is constant, so no caller can
// alter it for the others.
const RegistroBanco& bancos::Banco399() {
    static const RegistroBanco r = banco399::registro();
    return r;
}

}  // namespace korva::modalidades
