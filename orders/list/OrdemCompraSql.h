#pragma once
// Statements of the purchase-order list window and its search dialog.
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QStringList>

namespace korva::orders::sql {

inline constexpr TextoTraduzivel kMsgAlteradaPorOutroProcesso{
    "OrdemCompraSql",
    QT_TRANSLATE_NOOP("OrdemCompraSql",
                      "ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi "
                      "atualizada por Outro processo!")};

QStringList Lista();  // MainTable: the order rows, with the WHERE and ORDER BY markers
QStringList Total();  // Q_TotalOrdemCompra: counts and totals with the list's parameters
// The list's text as it stands (filters and sorting included) narrowed to the order in
// :KORVA_ORDEM_UNICA, its calendar position left out (CAMPO_RESOURCE 0: it depends on the
// other rows of the day). Empty when the text is not the list's.
QStringList ListaUmaOrdem(const QStringList& lista);
inline const QString kOrdemUnica = QStringLiteral("KORVA_ORDEM_UNICA");
// UPD_MainTable. Modify and delete compare the row version (VERSAO_REGISTRO) read with the
// list; a row changed by someone else since is refused with kMsgAlteradaPorOutroProcesso.
QStringList UpdModify();
QStringList UpdInsert();
QStringList UpdDelete();
QStringList ParametroCompra();  // Q_Parametro_Compra (:EMPRESA)
QStringList Parametros();       // Q_Parametros (:EMPRESA)
QStringList Permissao();        // Q_Permissao (:EMPRESA, :USUARIO)
QStringList Empresa();          // Q_Empresa: the production lines the user may work with
QStringList VerificaSituacaoPropriedade();  // Q_VerificaSituacao (:ID_PROPRIEDADE_RURAL)
QStringList QuantidadeNoDia();              // orders on :DATA_ABATE
QStringList ExisteEscalaAbate();
QStringList ExisteAbate();
QStringList SituacaoOrdem();
QStringList EspecieGado();   // Q_EspecieGado with "<Todas>" as 0
QStringList TipoEntidade();  // Q_Tipo_Entidade
QStringList Entidade();      // Q_Entidade (:ENTIDADE)
QStringList RelacionamentoEntidade();
// The lookup statement of the search dialog's entity fields (an id from our own query).
QString PesquisaEntidades(qint64 idTipoEntidade);

}  // namespace korva::orders::sql
