#include "modalities/pages/DescritorBanco.h"

#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/PaginasBoleto.h"
#include "modalities/pages/PartesPixLeitor.h"
#include "modalities/pages/DetalhesPaginas.h"

#include <algorithm>

namespace korva::modalidades {

namespace {

using T = TipoParte;

const QString kCnab240 = QStringLiteral("CNAB 240");

// Service types of a credit by bank, as the pages offer them.
const QStringList kServicoBB = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Fornecedor"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Salários"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Sinistros Segurados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Despesas Viajante em Trânsito"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Autorizado"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Credenciados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagto Representantes/Vendedores Autorizados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Benefícios"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Diversos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Contas, Tributos e Impostos")};
const QStringList kServicoBBValores = {"20", "30", "50", "60", "70", "75", "80", "90", "98", "22"};
const QStringList kServicoReal = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Bloqueto Eletrônico"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Dividendos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Consulta de Tributos a pagar"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Fornecedor"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Contas, Tributos e Impostos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Alegação do Sacado"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Salários"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Sinistros Segurados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Despesas Viajante em Trânsito"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Autorizado"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Credenciados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Representantes/Vendedores Autorizados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Benefícios"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamentos Diversos")};
const QStringList kServicoRealValores = {"03", "10", "14", "20", "22", "29", "30",
                                         "50", "60", "70", "75", "80", "90", "98"};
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
const QStringList kServicoItauValores = {"10", "15", "20", "22", "30", "40",
                                         "50", "60", "80", "90", "98"};
const QStringList kServicoBradesco = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", " Crédito em Conta"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Aluguel/Condomínio"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Duplicata/Títulos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Dividendos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Mensalidade Escolar"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Salários"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento a Fornecedores"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Operações de Câmbios/Fundos/Bolsa de Valores"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Repasse de Arrecadação/Pagamento de Tributos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Transferência Internacional em Real"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "DOC para Poupança"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "DOC para Depósito Judicial"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Outros"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de bolsa auxílio"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Remuneração à cooperado"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de honorários"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco",
                      "Pagamento de prebenda (Remuneração a padres e sacerdotes)")};
const QStringList kServicoBradescoValores = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                             "10", "11", "12", "13", "16", "17", "18", "19"};
const QStringList kServicoDup = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Fornecedores"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamentos Diversos"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributos")};
const QStringList kServicoDupValores = {"20", "98", "22"};
const QStringList kServicoTributo = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Tributos"),
                                     QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Benefícios"),
                                     QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamentos Diversos")};
const QStringList kServicoTributoValores = {"22", "90", "98"};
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
const QStringList kServicoUnb = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Salários"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Fornecedores"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Terceiros"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Seviços"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Ordem de Pagamento"),
                                 QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Cheque Administrativo")};
const QStringList kServicoUnbValores = {"1", "2", "3", "4", "7", "8"};
const QStringList kContaPix = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente"),
                               QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Pagamento"),
                               QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Poupança")};
const QStringList kContaPixValores = {"01", "02", "03"};

// The names of the slip sub-page of the pages that share the older design.
QHash<QString, QString> boleto(const QString& suf, const QString& cadastro) {
    return {{"dbtCodBancoForn", "dbtCodBancoForn" + suf},
            {"psqBancoBoleto", "psqBanco" + suf},
            {"lblBancoForn", suf == "BB" ? QStringLiteral("lblBancoForn") : "lblBancoForn" + suf},
            {"dbtTipoCodBar", "dbtTipoCodBar" + suf},
            {"cadBanco", cadastro},
            {"edtCodBar", "edtCodBar" + suf},
            {"rgTipoLayout", "rgTipoLayout" + suf}};
}
// The tax panels by role, for the pages that name them with the bank's suffix.
QHash<QString, QString> tributo(const QString& suf) {
    return {{"pnlFGTS", "pnlFGTS" + suf},
            {"pnlDataExercicio", "pnlDataExercicio" + suf},
            {"lblExercicio", "lblExercicio" + suf},
            {"pnlParcelaTributo", "pnlParcelaTributo" + suf},
            {"pnlReceitaTributo", "pnlReceitaTributo" + suf},
            {"pnlValorOutrasEntidades", "pnlValorOutrasEntidades" + suf},
            {"pnlIeTributo", "pnlIeTributo" + suf},
            {"pnlDividaAtivaTributo", "pnlDividaAtivaTributo" + suf},
            {"pnlTipoServicoTributo", "pnlTipoServicoTributo" + suf}};
}
QHash<QString, QString> favorecido(const QString& suf) {
    return {{"pnlFavorecido", "pnlFavorecido" + suf},
            {"pnlDadosFavorecido", "pnlDadosFavorecido" + suf}};
}
QHash<QString, QString> une(std::initializer_list<QHash<QString, QString>> partes) {
    QHash<QString, QString> r;
    for (const auto& p : partes) r.insert(p);
    return r;
}

// Each descriptor lists only what its page has; the members after it keep their defaults.
// The handlers of each page's payment-form list and FGTS box.
void AcrescentaManipuladores(QList<DescritorBanco>& d) {
    struct Manipuladores {
        int codigo;
        std::optional<bool> cnab240;
        const char* forma;
        const char* fgts;
    };
    static const Manipuladores tabela[] = {
        {1, std::nullopt, "dbFormaLancamentoChange", "cxDBCheckBox1PropertiesChange"},
        {33, std::nullopt, "dbFormaLancamentoSantanderChange", nullptr},
        {41, std::nullopt, "cmbBanrisulModalidadeChange", "CkBPgtoFGTSSicoobPropertiesChange"},
        {237, false, "DBComboBox1Change", nullptr},
        {237, true, "DBCBFormaLancamentoBradescoChange", nullptr},
        {341, std::nullopt, "dbFormaLancamentoItauChange", nullptr},
        {356, std::nullopt, "dbFormaLancamentoRealChange", "ckPagFGTSRealPropertiesChange"},
        {399, std::nullopt, "DBComboBox2Change", nullptr},
        {409, std::nullopt, "dbFormaLancamentoUnbChange", nullptr},
        {422, std::nullopt, "cmbSafraModalidadeChange", nullptr},
        {637, std::nullopt, "cmbSofisaModalidadeChange", "CkBPgtoFGTSSicoobPropertiesChange"},
        {745, std::nullopt, "dbFormaLancamentoCtbChange", nullptr},
        {748, std::nullopt, "LkCSicrediModalidadeChange", "CkBPgtoFGTSSicrediPropertiesChange"},
        {756, std::nullopt, "DBLkC_ModalidadeSicoobChange", "CkBPgtoFGTSSicoobPropertiesChange"},
    };
    for (DescritorBanco& b : d)
        for (const Manipuladores& m : tabela)
            if (m.codigo == b.codigo && m.cnab240 == b.cnab240) {
                b.mudaForma = QLatin1String(m.forma);
                if (m.fgts) b.mudaFgts = QLatin1String(m.fgts);
            }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
QList<DescritorBanco> monta() {
    QList<DescritorBanco> d;
    // --- Banco do Brasil -------------------------------------------------------------------
    d.append(
        {1,
         {},
         "TabBrasil",
         "Banco do Brasil",
         "BB",
         "dbFormaLancamento",
         false,
         "dbeValorBB",
         "pgFormaLancBB",
         {{"TabCreditoCCBB",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
           {T::Credito}},
          {"TabDupBancariaBB",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
           {T::Boleto}},
          {"TabTributoBB", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}}},
         une({favorecido("BB"),
              boleto("BB", "cadBanco"),
              tributo("BB"),
              {{"rgTipoPessoa", "rgTipoPessoaBB"},
               {"dbeCodBancoForn", "dbeCodBancoForn"},
               {"psqBancoForn", "psqBancoBB1"},
               {"dbAgForn", "dbAgFornBB"},
               {"dbDigAgForn", "dbDigAgFornBB"},
               {"dbCcForn", "dbCcFornBB"},
               {"dbDigCcForn", "dbDigCcFornBB"},
               {"pnlTipoServPag", "pnlTipoServPagBB"},
               {"rgTipoServico", "rgTipoServicoBB"},
               {"rgTipoServicoDup", "rgTipoServicoDupBB"},
               {"ckPagFGTS", "ckPagFGTSBB"}}}),
         {{"rgTipoServicoBB", kServicoBB, kServicoBBValores}}});
    // --- Santander -------------------------------------------------------------------------
    d.append(
        {33,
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
         une({favorecido("Santander"),
              boleto("Santander", "SpeedButton14"),
              tributo("Santander"),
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
          {"rgTipoServico_TabCreditoCCSantander", kServicoReal, kServicoRealValores}},
         {},
         "pnlObservacao"});
    // --- Banrisul --------------------------------------------------------------------------
    d.append(
        {41,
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
          {"ckb_Banrisul_tipo_conta_pix", kContaPix, kContaPixValores}}});
    // --- Bradesco, PagFor layout -----------------------------------------------------------
    d.append(
        {237,
         false,
         "TabBradesco",
         "Bradesco",
         "PagFor",
         "DBComboBox1",
         true,
         "DBEdit1",
         "PageControl2",
         {{"TabSheet_cc",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
           {T::Credito}},
          {"TabSheet_doc",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "DOC - Documento de Ordem de Crédito"),
           {T::Credito}},
          {"TabSheet_terceiro",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Título de Terceiro"),
           {T::Boleto}},
          {"TabSheet_ChequeOp", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Cheque OP"), {T::Cheque}},
          {"TabDDA",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Rastreamento de Títulos (DDA)"),
           {T::Credito, T::Dda}}},
         {{"edtFavorecido", "DBEdit32"},
          {"TabSheet_cc/dbeCodBancoForn", "DBEdit19"},
          {"TabSheet_cc/psqBancoForn", "SpeedButton2"},
          {"TabSheet_doc/dbeCodBancoForn", "DBEdit26"},
          {"TabSheet_doc/psqBancoForn", "SpeedButton3"},
          {"TabDDA/dbeCodBancoForn", "DBEdit115"},
          {"TabDDA/psqBancoForn", "SpeedButton4"},
          {"TabDDA/pnlDda", "Panel14"},
          {"dbtCodBancoForn", "edBanco"},
          {"psqBancoBoleto", "B_Banco_Pagfor"},
          {"lblBancoForn", "lbbanco"},
          {"dbtTipoCodBar", "dbtTipoCodBar"},
          {"cadBanco", "SpeedButton5"},
          {"edtCodBar", "ed_Codigo_Barra"},
          {"rgTipoLayout", "rg_Linha_Barra"},
          {"edtInstrucao", "Edit1"}},
         {{"rgTipoConta_TabSheet_doc",
           {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente Individual"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Poupança Individual"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco",
                              "Cota Depósito judicial/Dep. consignação Individual"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente Conjunta"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Poupança Conjunta"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco",
                              "Conta depósito judicial/Dep. consignação conjunta")},
           {"01", "02", "03", "11", "12", "13"}}}});
    // --- Bradesco, CNAB 240 layout ---------------------------------------------------------
    d.append(
        {237,
         true,
         "TabBradescoCNAB240",
         "Bradesco CNAB 240",
         "Bradesco",
         "DBCBFormaLancamentoBradesco",
         false,
         "dbeValorBradesco",
         "pgFormaLancBradesco",
         {{"TabCreditoCCBradesco",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
           {T::Credito}},
          {"TabDupBancariaBradesco",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
           {T::Boleto}},
          {"TabTributoBradesco", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}},
          {"TabIpvaBradeco", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Ipva"), {T::Ipva}},
          {"TabContasTributosComCodigoBarras",
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
           {T::Contas}},
          {"TabPix", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pix"), {T::Pix}}},
         une({favorecido("Bradesco"),
              boleto("Bradesco", "SpeedButton25"),
              tributo("Bradesco"),
              {{"dbeCodBancoForn", "dbeCodBancoFornBradesco"},
               {"psqBancoBoleto", "psqBancoBradesco1"},
               {"psqBancoForn", "psqBancoBradesco"},
               {"dbAgForn", "dbAgFornBradesco"},
               {"dbDigAgForn", "dbDigAgFornBradesco"},
               {"dbCcForn", "dbCcFornBradesco"},
               {"dbDigCcForn", "dbDigCcFornBradesco"},
               {"lblAgForn", "lblAgFornBradesco"},
               {"lblDigAgForn", "lblDigAgFornBradesco"},
               {"lblContaForn", "lblContaFornBradesco"},
               {"lblDigContaForn", "lblDigContaFornBradesco"},
               {"rgTipoServico", "rgTipoServicoBradesco"},
               {"rgTipoServicoDup", "rgTipoServicoDupBradesco"},
               {"pnlHonorario", "pnlHonorarioBradesco"},
               {"edtCodPagamento", "dbtCodigoPagamentoBradesco"},
               {"btnCodPagamento", "psqCodigoPagamentoBradesco"},
               {"txtCodPagamento", "DBText22"},
               {"pnlCodigoPagamento", "pnlCodigoPagamentoBradesco"},
               {"pnlNumReferencia", "pnlNumReferenciaBradesco"},
               {"rgTipoLayoutCtaTri", "rgTipoLayoutBradescoCtaTriComCodigoBarra"}}}),
         {{"rgTipoServicoBradesco", kServicoBradesco, kServicoBradescoValores},
          {"rgTipoServicoDupBradesco", kServicoDup, kServicoDupValores},
          {"rgTipoServicoTributo_TabTributoBradesco", kServicoTributo, kServicoTributoValores},
          {"rgTipoServicoPix_TabPix", kServicoBradesco, kServicoBradescoValores}}});
    // --- Itaú ------------------------------------------------------------------------------
    d.append(
        {341,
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
         une({favorecido("Itau"),
              boleto("Itau", "SpeedButton21"),
              tributo("Itau"),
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
          {"rgTipoServicoDupItau", kServicoDup, kServicoDupValores},
          {"cxDBRG_itau_pix", kServicoItau, kServicoItauValores},
          {"rgTipoServicoTributo_TabTributoItau", kServicoTributo, kServicoTributoValores}},
         "pnlPagadorItau"});
    // --- Real ------------------------------------------------------------------------------
    d.append(
        {356,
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
         une({favorecido("Real"),
              boleto("Real", "SpeedButton15"),
              tributo("Real"),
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
         {{"rgTipoServicoReal", kServicoReal, kServicoRealValores}}});
    // --- HSBC ------------------------------------------------------------------------------
    d.append({399,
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
               {"TabSheet2",
                QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos"),
                {T::Boleto}}},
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
              {{"rgTipoServico_TabSheet1", kServicoHsbc, kServicoHsbcValores}}});
    // --- Unibanco --------------------------------------------------------------------------
    d.append(
        {409,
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
         une({favorecido("Unb"),
              boleto("Unb", "SpeedButton17"),
              tributo("Unb"),
              {{"dbeCodBancoForn", "dbeCodBancoFornUnb"},
               {"psqBancoForn", "psqBancoUnb1"},
               {"lblReferenciaTributo", "lblReferenciaTributoUnb"},
               {"dbeReferenciaTributo", "dbeReferenciaTributoUnb"},
               {"pnlTipoDocumentoTrib", "pnlTipoDocumentoTribUnb"}}}),
         {{"rgTipoServico_TabCreditoCCUnb", kServicoUnb, kServicoUnbValores}}});
    // --- Safra -----------------------------------------------------------------------------
    d.append({422,
              {},
              "tabSafra",
              "Safra",
              "Safra",
              "cmbSafraModalidade",
              false,
              "edtSafraValor",
              "pgcSafraTipoDocumentos",
              {{"tabSafraContaCorrente",
                QT_TRANSLATE_NOOP("TCF_PaginaBanco", "DOC / TED / Crédito em Conta"),
                {T::Credito}},
               {"tabSafraTitulo",
                QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de cobrança"),
                {T::Boleto}}},
              {{"pnlFavorecido", "PnlSafraFavorecido"},
               {"edtFavorecido", "edtSafraFavorecido"},
               {"dbeCodBancoForn", "edtSafraBancoFornecedor"},
               {"psqBancoForn", "btnSafraBancoFornecedor"},
               {"dbAgForn", "edtSafraAgenciaFornecedor"},
               {"dbDigAgForn", "edtSafraDigitoAgenciaFornecedor"},
               {"dbCcForn", "edtSafraContaCorrenteFornecedor"},
               {"dbDigCcForn", "edtSafraDigitoContaCorrenteFornecedor"},
               {"pnlCamaraCompensacao", "pnlSafraCamaraCompensacao"},
               {"rgCamaraCompensacao", "rgpSafraCamaraCompensacao"},
               {"dbtCodBancoForn", "edtSafraBancoFornecedorTT"},
               {"psqBancoBoleto", "btnSafraBancoTT"},
               {"lblBancoForn", "LblBancoFornSafra"},
               {"dbtTipoCodBar", "edtSafraTipoCodBarraTT"},
               {"lblTipoCodigoBarra", "LblTipoCodigoBarraSafra"},
               {"cadBanco", "btnCadastraBancoSafra"},
               {"edtCodBar", "edtSafraCodBarraTT"},
               {"rgTipoLayout", "rgpSafraTipoLayout"},
               {"lblCodBarras", "lblSafraCodBarras"}},
              {{"rgpSafraCamaraCompensacao", {"DOC", "TED", "CC"}, {"01", "02", "03"}}}});
    // --- Sofisa ----------------------------------------------------------------------------
    d.append({637,
              {},
              "tabSofisa",
              "Sofisa",
              "Sofisa",
              "cmbSofisaModalidade",
              false,
              "edtSofisaValor",
              "pgcSofisaTipoDocumentos",
              {{"tabSofisaContaCorrente",
                QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente"),
                {T::Credito}},
               {"tabSofisaTT", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Títulos"), {T::Boleto}},
               {"tabSofisaContasTributosComCodigoBarras",
                QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
                {T::Contas}},
               {"tabSofisaTributo", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributos"), {T::Tributo}},
               {"tabSofisaPIX", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pix"), {T::Pix}}},
              {{"pnlFavorecido", "pnlSofisaFavorecido"},
               {"edtFavorecido", "edtSofisaFavorecido"},
               {"dbeCodBancoForn", "edtSofisaBancoFornecedor"},
               {"psqBancoForn", "btnSofisaBancoFornecedor"},
               {"rgCamaraCompensacao", "rgpSofisaCamaraCompensacao"},
               {"dbtCodBancoForn", "edtSofisaBancoFornecedorTT"},
               {"psqBancoBoleto", "btnSofisaBancoTT"},
               {"lblBancoForn", "LblBancoFornSofisa"},
               {"dbtTipoCodBar", "edtSofisaTipoCodBarraTT"},
               {"lblTipoCodigoBarra", "LblTipoCodigoBarraSofisa"},
               {"cadBanco", "SpeedButton36"},
               {"edtCodBar", "edtSofisaCodBarraTT"},
               {"rgTipoLayout", "rgpSofisaTipoLayout"},
               {"lblCodBarras", "lblSofisaCodBarras"},
               {"rgTipoLayoutCtaTri", "RdGTipoLayoutTributosSofisa"},
               {"lblExercicio", "LblExercicioSofisa"},
               {"dbeExercicio", "edtExercicioSofisa"},
               {"lblReferenciaTributo", "lblSofisaTributoNumeroReferencia"},
               {"dbeReferenciaTributo", "edtSofisaTributoNumeroReferencia"},
               {"lblCodPagamento", "lblSofisaTributoCodPagamento"},
               {"edtCodPagamento", "edtSofisaTributoCodPagamento"},
               {"btnCodPagamento", "btnSofisaTributoCodPagamento"},
               {"txtCodPagamento", "ettSofisaTributoCodPagamento"},
               {"ckPagFGTS", "cxDBCheckBox1"}},
              {{"rgTipoServicoPix_tabSofisaPIX", kServicoBradesco, kServicoBradescoValores}}});
    // --- Citibank --------------------------------------------------------------------------
    d.append(
        {745,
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
         une({favorecido("Ctb"),
              boleto("Ctb", "SpeedButton19"),
              {{"dbeCodBancoForn", "dbeCodBancoFornCtb"},
               {"psqBancoForn", "psqBancoCtb1"},
               {"dbeFilial", "dbeFilialCitiBank"},
               {"psqFilial", "psqFilialCitiBank"},
               {"lblFilial", "lblFilialCitiBank"}}})});
    // --- Sicredi ---------------------------------------------------------------------------
    d.append(
        {748,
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
          {"ckPagFGTS", "CkBPgtoFGTSSicredi"}}});
    // --- Sicoob ----------------------------------------------------------------------------
    d.append(
        {756,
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
          {"ckPagFGTS", "CkBPgtoFGTSSicoob"}}});
    // The bills-and-taxes part's edits carry the names the code entry knows them by.
    for (DescritorBanco& b : d) {
        const PaginaContas* c = PaginaContasDoBanco(b.codigo);
        const bool temContas = std::any_of(b.subs.cbegin(), b.subs.cend(), [](const SubPagina& s) {
            return s.partes.contains(T::Contas);
        });
        if (!c || !temContas) continue;
        const std::pair<const char*, QString> nomes[] = {{"rgTipoLayoutCtaTri", c->grupoLayout},
                                                         {"edtCodBarCtaTri", c->editCodBar},
                                                         {"dbeBloco1", c->blocos[0]},
                                                         {"dbeBloco2", c->blocos[1]},
                                                         {"dbeBloco3", c->blocos[2]},
                                                         {"dbeBloco4", c->blocos[3]},
                                                         {"dbeVencimentoCtaTri", c->editVencimento},
                                                         {"dbeValorCtaTri", c->editValor},
                                                         {"btnLimpaCodBarCtaTri", c->limpaCodBar},
                                                         {"btnLimpaLinhaCtaTri", c->limpaLinha}};
        for (const auto& [neutro, nome] : nomes)
            if (!b.nomes.contains(QLatin1String(neutro)) && !nome.isEmpty())
                b.nomes.insert(QLatin1String(neutro), nome);
    }
    // The slip part's controls carry the names the slip entry, its grid and its bar-code type
    // know them by. The type's caption keeps a name of its own: the bank's name for the type
    // is the description's.
    for (DescritorBanco& b : d) {
        const PaginaBoleto* p =
            PaginaBoletoDoBanco(b.codigo, b.cnab240.value_or(false) ? kCnab240 : QString());
        if (!p) continue;
        const std::pair<const char*, QString> nomes[] = {
            {"edtCodBar", p->editCodBar},
            {"lblCodBarras", p->rotulo},
            {"rgTipoLayout", p->grupoLayout},
            {"btnLimpaCodBar", p->botaoLimpa},
            {"dbeCampoBoleto", p->editValorGrade},
            {"dbtTipoCodBar", p->editTipo},
            {"lblDescTipoCodBar", p->rotuloTipo},
            {"psqTipoCodBar", p->botaoTipo},
            {"dbtCodBancoForn", p->editBancoFornecedor}};
        for (const auto& [neutro, nome] : nomes) b.nomes.insert(QLatin1String(neutro), nome);
        if (b.nomes.value(QStringLiteral("lblTipoCodigoBarra")) == p->rotuloTipo)
            b.nomes.remove(QStringLiteral("lblTipoCodigoBarra"));
    }
    AcrescentaNomesPix(d);
    AcrescentaDetalhesPaginas(d);
    AcrescentaManipuladores(d);
    return d;
}
#pragma GCC diagnostic pop

}  // namespace

const QList<DescritorBanco>& DescritoresBancos() {
    static const QList<DescritorBanco> descritores = monta();
    return descritores;
}

const DescritorBanco* DescritorDoBanco(qlonglong codigo, const QString& leiautePagfor) {
    for (const DescritorBanco& d : DescritoresBancos()) {
        if (d.codigo != codigo) continue;
        if (d.cnab240 && *d.cnab240 != (leiautePagfor == kCnab240)) continue;
        return &d;
    }
    return nullptr;
}

}  // namespace korva::modalidades
