#pragma once
// The statements of the order's documents: the order with its items (Q_Relatorio), its
// advances, its negotiated prices per species and its payment forms; the stored annex and
// the futures PDF; the buyer's remembered mail password.
#include <QString>

namespace korva::orders::sql::relatorio {

QString Relatorio();              // :ID_ORDEM_COMPRA_GADO
QString RelatorioAdiantamento();  // :ID_ORDEM_COMPRA_GADO
QString NegociacaoEspecie();      // :ID_ORDEM_COMPRA_GADO
QString FormaPagamento();         // :CODIGO_EMPRESA, :ID_ORDEM_COMPRA_GADO
QString ApagaAnexo();             // :CHAVE
QString InsereAnexo();            // :CHAVE, :NOME_ANEXO, :ANEXO
QString GravaPdfAceite();         // :PDF, :ID_ORDEM_COMPRA_GADO
QString GravaSenhaEmail();        // :GRAVAR, :SENHA, :CODIGO_EMPRESA

}  // namespace korva::orders::sql::relatorio
