#include "frame/routines/SortGlue.h"

#include "frame/bases/GravacaoRegistro.h"
#include "platform/ui/Dialogs.h"

#include <QCursor>
#include <QGuiApplication>

namespace korva::frame {

QString ColunaDoCampo(const db::Field& campo) {
    return campo.Origin.isEmpty() ? campo.FieldName() : campo.Origin;
}

db::Query* QueryDoCampo(const db::Field& campo) {
    return dynamic_cast<db::Query*>(campo.DataSet());
}

CursorEspera::CursorEspera() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CursorEspera::~CursorEspera() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

bool ConfirmaAlteracoesPendentes(db::Query& query) {
    if (!query.Active()) return true;
    const auto estado = query.State();
    if (estado == db::DatasetState::Edit || estado == db::DatasetState::Insert) query.Post();
    if (!query.UpdatesPending()) return true;
    switch (ui::MessageDlg(db::kMsgDadosAlterados, ui::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            ExecutaEmTransacao(*query.database(), [&] { query.ApplyUpdates(); }, {});
            query.database()->CommitUpdatesOnCommit(&query);
            return true;
        case ui::mrNo:
            query.CancelUpdates();
            return true;
        default:
            return false;
    }
}

Ordenacao AplicaOrdenacao(db::Query& query, const QString& coluna, const RegraOrdenacao& regra) {
    // A new text reopens the query: its cached changes are saved or given up first, never
    // dropped unseen; Cancel leaves the query as it was.
    if (!ConfirmaAlteracoesPendentes(query)) db::abortSilently();
    CursorEspera espera;
    Ordenacao ordem = regra(query.SQL(), coluna);
    query.SetSQL(ordem.sql);  // closes the query; parameter values stay by name
    query.Open();
    return ordem;
}

Ordenacao OrdenaQueryPorMarcador(db::Query& query, const db::Field& campo) {
    return AplicaOrdenacao(query, ColunaDoCampo(campo), OrdenaPorMarcador);
}

Ordenacao OrdenaQueryPorMarcadorWhere(db::Query& query, const db::Field& campo, Direcao direcao) {
    return AplicaOrdenacao(query, ColunaDoCampo(campo),
                           [direcao](const QStringList& sql, const QString& coluna) {
                               return OrdenaPorMarcadorWhere(sql, coluna, direcao);
                           });
}

Ordenacao AlternaOrdenacaoQuery(db::Query& query, const db::Field& campo) {
    return AplicaOrdenacao(query, ColunaDoCampo(campo), AlternaOrdenacao);
}

}  // namespace korva::frame
