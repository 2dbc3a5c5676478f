/*
 * Builds the SQL text that reads and writes the banks and their slip field maps; nothing here runs
 * a statement. Each INSERT and UPDATE takes its column names and its parameters from one list in
 * the same order, so the two sides cannot drift apart. The selects carry the row version column,
 * updates and deletes add the version condition to the old key, and inserts and updates end with
 * the version's returning clause.
 */
#include "payables/banks/BancoSql.h"

#include "payables/banks/BancoRegras.h"

namespace korva::payables::sql {

namespace {

// The bank's columns the windows write; the rest are read with the row only.
QStringList colunasBanco() {
    // Six names plus the 27 cheque positions give 33 written columns. NUMERO_CONTA and
    // NOME_CONTA_CORRENTE stay out because they come from the joined account table; the bank row
    // stores only SEQUENCIAL_CONTA_CORRENTE.
    QStringList l = {QStringLiteral("CODIGO_BANCO"),
                     QStringLiteral("NOME"),
                     QStringLiteral("HOME_PAGE"),
                     QStringLiteral("QUANTIDADE_CHEQUES"),
                     QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                     QStringLiteral("PROCEDURE_IMPRIME_BOLETO")};
    l << ColunasPosicaoCheque();
    return l;
}

// NOME and HOME_PAGE give ":NOME, :HOME_PAGE". The position in the list is what pairs a parameter
// with its column, so both sides must use the same list.
QString parametros(const QStringList& colunas) {
    QStringList p;
    for (const QString& c : colunas) p << u':' + c;
    return p.join(QStringLiteral(", "));
}

// The key is among them, so an inserted row must already hold its SEQUENCIAL_CONFIG_BOLETO: the
// INSERT takes it from a parameter and draws none from the sequence.
const QStringList kColunasConfig = {QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"),
                                    QStringLiteral("ORDEM"),
                                    QStringLiteral("CODIGO_BANCO"),
                                    QStringLiteral("NOME_CAMPO"),
                                    QStringLiteral("POSICAO"),
                                    QStringLiteral("TAMANHO"),
                                    QStringLiteral("DESCRICAO"),
                                    QStringLiteral("TIPO")};

}  // namespace

// The LEFT JOIN keeps a bank without a current account in the list, with the account's number and
// name null. The two Clausula markers are plain comments to the server, so the text also runs
// unchanged and lists the banks by code.
QString Bancos() {
    return QStringLiteral(
               R"(SELECT b.codigo_banco, b.nome, b.home_page, b.quantidade_linhas, b.largura,
       b.impressao_oitavos, b.quantidade_cheques,
       b.linha_valor, b.linha_extenso1, b.linha_extenso2, b.linha_nominal, b.linha_data, b.linha_ano,
       b.coluna_valor, b.coluna_extenso1, b.coluna_extenso2, b.coluna_nominal, b.coluna_data, b.coluna_ano,
       b.coluna_valor_cheque2, b.coluna_extenso1_cheque2, b.coluna_extenso2_cheque2, b.coluna_nominal_cheque2,
       b.coluna_data_cheque2, b.coluna_ano_cheque2, b.coluna_valor_cheque3, b.coluna_extenso1_cheque3,
       b.coluna_extenso2_cheque3, b.coluna_nominal_cheque3, b.coluna_data_cheque3, b.coluna_ano_cheque3,
       b.sequencial_conta_corrente, b.taxa, b.endereco, b.cidade, b.cep, b.sequencial_conta_garantida,
       b.incide_fluxo, b.sequencial_conta_cobranca, b.procedure_imprime_boleto,
       c.numero_conta, c.nome AS nome_conta_corrente, )") +
           db::RowVersionColumn(QStringLiteral("b")) + QStringLiteral(R"(
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente c ON c.codigo_conta_corrente = b.sequencial_conta_corrente
 /* Clausula WHERE */
 /* Clausula ORDER BY */ ORDER BY b.codigo_banco)");
}

void PreparaUpdBanco(db::UpdateSQL& upd) {
    upd.Name = QStringLiteral("UPD_MainTable");
    const QStringList c = colunasBanco();
    upd.InsertSQL = {QStringLiteral("INSERT INTO korva_fin.banco (") +
                         c.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                         parametros(c) + u')',
                     db::RowVersionReturning()};
    // CODIGO_BANCO is in the SET list and may itself change, so the row is found by the code it
    // had before: turning 341 into 342 sends 342 as :CODIGO_BANCO and looks for 341 as
    // :OLD_CODIGO_BANCO.
    upd.ModifySQL = {
        QStringLiteral("UPDATE korva_fin.banco SET (") + c.join(QStringLiteral(", ")) +
            QStringLiteral(") = (") + parametros(c) + u')',
        QStringLiteral(" WHERE codigo_banco = :OLD_CODIGO_BANCO AND ") + db::RowVersionCondition(),
        db::RowVersionReturning()};
    upd.DeleteSQL = {QStringLiteral("DELETE FROM korva_fin.banco WHERE codigo_banco = "
                                    ":OLD_CODIGO_BANCO AND ") +
                     db::RowVersionCondition()};
}

// The key comes last in the ordering to break ties, so two rows with the same TIPO and ORDEM keep
// a fixed order. CopiaConfigBoleto reads the origin in this order too.
QString ConfigBoleto() {
    return QStringLiteral(
               R"(SELECT c.sequencial_config_boleto, c.ordem, c.codigo_banco, c.nome_campo, c.posicao,
       c.tamanho, c.descricao, c.tipo, )") +
           db::RowVersionColumn(QStringLiteral("c")) + QStringLiteral(R"(
  FROM korva_fin.config_boleto c
 WHERE c.codigo_banco = :CODIGO_BANCO
 ORDER BY c.tipo, c.ordem, c.sequencial_config_boleto)");
}

void PreparaUpdConfigBoleto(db::UpdateSQL& upd) {
    upd.Name = QStringLiteral("Upd_Config_Boleto");
    const QString nomes = kColunasConfig.join(QStringLiteral(", "));
    upd.InsertSQL = {QStringLiteral("INSERT INTO korva_fin.config_boleto (") + nomes +
                         QStringLiteral(") VALUES (") + parametros(kColunasConfig) + u')',
                     db::RowVersionReturning()};
    upd.ModifySQL = {QStringLiteral("UPDATE korva_fin.config_boleto SET (") + nomes +
                         QStringLiteral(") = (") + parametros(kColunasConfig) + u')',
                     QStringLiteral(" WHERE sequencial_config_boleto = "
                                    ":OLD_SEQUENCIAL_CONFIG_BOLETO AND ") +
                         db::RowVersionCondition(),
                     db::RowVersionReturning()};
    upd.DeleteSQL = {
        QStringLiteral("DELETE FROM korva_fin.config_boleto WHERE "
                       "sequencial_config_boleto = :OLD_SEQUENCIAL_CONFIG_BOLETO AND ") +
        db::RowVersionCondition()};
}

}  // namespace korva::payables::sql
