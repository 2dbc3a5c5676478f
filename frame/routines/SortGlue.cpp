#include "frame/routines/SortGlue.h"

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

Ordenacao AplicaOrdenacao(db::Query& query, const QString& coluna, const RegraOrdenacao& regra) {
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
