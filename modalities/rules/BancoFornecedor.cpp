/*
 * Gives the shared lookup dialog one of three SELECTs over the same bank table, picked by the kind
 * of page that asks; each matches the name in capitals against a pattern and hands back the bank's
 * code.
 */
#include "modalities/rules/BancoFornecedor.h"

#include "modalities/layout/PassosBancos.h"

namespace korva::modalidades::regras {

PesquisaCodigo PesquisaBancoFornecedor(FormaPesquisaBanco forma) {
    PesquisaCodigo p;
    switch (forma) {
        case FormaPesquisaBanco::Boleto:
            p.sql = {QStringLiteral(
                         "SELECT /*PRG #6018 */ Nome AS \"Nome\", Codigo_Banco AS \"Código\""),
                     QStringLiteral("  FROM Korva_Fin.Banco"),
                     QStringLiteral(" WHERE Upper(Nome) like :wordsearch ")};
            break;
        case FormaPesquisaBanco::Conta:
            p.sql = {QStringLiteral(
                         "SELECT /*PRG #6018 */ NOME AS \"Nome\", CODIGO_BANCO AS \"Código\""),
                     QStringLiteral("FROM KORVA_FIN.BANCO WHERE "),
                     QStringLiteral("Upper(Nome) Like :WordSearch")};
            break;
        case FormaPesquisaBanco::Doc:
            p.sql = {QStringLiteral(
                         "SELECT /*PRG #6018 */ NOME AS \"Nome\", CODIGO_BANCO AS \"Código\""),
                     QStringLiteral(" FROM KORVA_FIN.BANCO "),
                     QStringLiteral(" WHERE UPPER(NOME) LIKE :WORDSEARCH")};
            break;
    }
    // Columns count from 1, so each SELECT above must keep the name first and the code second.
    // `foco` stays empty: these lookups name no edit to focus.
    p.resultField = 2;
    p.wordSearch = true;
    return p;
}

}  // namespace korva::modalidades::regras
