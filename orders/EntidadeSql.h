#pragma once
// Statements on the plant's entities that the order's header and the reception's property
// dialog both read: an entity by its code, whether it has a type, and the lookup list of the
// entities of a type. Values go in as :NAME; the type id put into the list is a number the
// window read, never user text.
#include <QString>

namespace korva::orders::sql::entidade {

QString Entidade();  // Q_Entidade (:CODIGO)
QString EhDoTipo();  // the entity is related to the type (:ID_ENTIDADE, :ID_TIPO)
// Lookup list (column aliases are the grid captions); with `soPecuaristas`, ranchers only.
QString PesquisaEntidadesDoTipo(qint64 idTipoEntidade, bool soPecuaristas);

}  // namespace korva::orders::sql::entidade
