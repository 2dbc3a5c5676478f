#include "modalities/bancos/Servicos.h"

#include <QCoreApplication>

namespace korva::modalidades::servicos {

const QStringList kReal = {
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
const QStringList kRealValores = {"03", "10", "14", "20", "22", "29", "30",
                                  "50", "60", "70", "75", "80", "90", "98"};
const QStringList kBradesco = {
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
const QStringList kBradescoValores = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                      "10", "11", "12", "13", "16", "17", "18", "19"};
const QStringList kDuplicata = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Fornecedores"),
                                QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamentos Diversos"),
                                QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributos")};
const QStringList kDuplicataValores = {"20", "98", "22"};
const QStringList kTributo = {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Tributos"),
                              QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Benefícios"),
                              QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamentos Diversos")};
const QStringList kTributoValores = {"22", "90", "98"};
const QStringList kConta = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Consulta de Tributos a pagar"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Contas, Tributos e Impostos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Benefícios"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamentos Diversos")};
const QStringList kContaValores = {"14", "22", "90", "98"};

}  // namespace korva::modalidades::servicos
