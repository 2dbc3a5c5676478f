// HSBC (399): a page without a step of its own in the layout pass.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"

namespace korva::modalidades {

namespace banco399 {

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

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
const QStringList kServicoHsbcValores = {"10", "20", "22", "34", "36", "40", "60", "61", "62", "70",
                                         "90", "91", "92", "95", "30", "31", "32", "33", "39"};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
DescritorBanco descritor() {
    DescritorBanco d{
        399,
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
    d.valor = QStringLiteral("DBEdit3");
    d.mudaForma = QStringLiteral("DBComboBox2Change");
    return d;
}

PaginaBoleto boleto() {
    return {.banco = 399,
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

RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = 399;
    r.pagina = regras::PaginaBanco::Hsbc;
    r.descritor = &descritor;
    r.favorecido = {{"TabHSBC"}, {"TabHSBC"}, PaineisFavorecido::Limpeza{"TabHSBC", "TabHSBC"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed2", "lblCodBarHSBC", "TabSheet2"}};
    r.codBarLimpos = {"edtCodBarHSBC"};
    r.layoutsRepostos = {"rgTipoLayoutHSBC"};
    r.pesquisasFavorecido = {"SpeedButton8"};
    r.editsNomeFavorecido = {"DBEdit4"};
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
        s.inssHsbc = true;
    } else if (forma == "30" || forma == "31") {
        s = {"TabSheet2",
             forma == "30"
                 ? QT_TRANSLATE_NOOP("LayoutModalidade",
                                     "Liquidação de Títulos em Carteira de Cobrança no HSBC")
                 : QT_TRANSLATE_NOOP("LayoutModalidade",
                                     "Liquidação de Títulos em Carteira em outros Bancos"),
             true};
        s.saidaBanco = true;
    } else {
        return std::nullopt;
    }
    return s;
}
#pragma GCC diagnostic pop

const RegistroBanco& bancos::Banco399() {
    static const RegistroBanco r = banco399::registro();
    return r;
}

}  // namespace korva::modalidades
