#pragma once
// The statements of the settlement statement: its parameter queries, the data sets of layout
// A, of layouts B and C and of the contract layout, their companions, and the e-mail queue.
// Parameters of the data sets: :ID_ORDEM_COMPRA_GADO, :FILTRA_LOTE_ABATE (1 = the lots of key
// list 1), :ADIANTAMENTO and :INFORMA_ADTO, :IMPRIME_RECIBO_UNICO, :GRAXARIA and
// :ALIQUOTA_FUNRURAL (percent).
#include <QString>

namespace korva::documents::sql {

QString Parametros();       // :ID_ORDEM_COMPRA_GADO
QString ParametroCompra();  // :CODIGO_EMPRESA
QString ParametrosEmail();  // process 8
QString Adiantamento();     // :ID_ORDEM_COMPRA_GADO
QString Lotes();            // key list 1, ascending

QString RelatorioA();
QString RelatorioB();
QString RelatorioContrato();

QString AcertoFormaPagamento();     // :ID_ORDEM_COMPRA_GADO, :FILTRA_LOTE_ABATE
QString PesagemFeto();              // :ID_LOTE_ABATE
QString ResumoQualidade();          // :ORDEM_COMPRA, :SEQUENCIA (0 = all), :IMPRIME_RECIBO_UNICO
QString ResumoIdade();              // the same
QString NotasProdutor();            // :ID_ORDEM_COMPRA_GADO
QString ContasBancariasEntidade();  // :ID_ENTIDADE
QString AcertoContasBancarias();    // :ID_ORDEM_COMPRA_GADO

QString InsereNotificacao();
QString InsereAnexo();

}  // namespace korva::documents::sql
