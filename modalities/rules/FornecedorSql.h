#pragma once
// What the change handlers read of the title's supplier: the bank the record would have and
// the supplier's PIX key. Every value is bound.
#include "platform/db/Database.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace korva::modalidades::regras {

// The favoured party's bank that the modality would have: the one stored in the modality row,
// else the supplier's, else the bank of the supplier entity's first active account; with the
// name of that bank. None when the title or its supplier is not found.
struct BancoFornecedor {
    QVariant codigo;  // null when no source has one
    QString nome;
};
std::optional<BancoFornecedor> LeBancoFornecedor(db::Database& db, const QVariant& titulo,
                                                 const QVariant& tituloModalidade);

// The supplier's PIX key and key type (empty when the supplier has none or is not found).
struct ChavePixFornecedor {
    QString chave;
    QString tipo;
};
ChavePixFornecedor LeChavePixFornecedor(db::Database& db, const QVariant& codigoFornecedor);

}  // namespace korva::modalidades::regras
