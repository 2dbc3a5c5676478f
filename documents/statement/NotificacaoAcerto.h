#pragma once
// The e-mail of a statement as rows of the queue that another process sends: the queue row
// and every attachment in one transaction, so that an e-mail is queued whole or not at all.
// Subject, body, addresses and names travel as parameters.
#include "platform/db/Database.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace korva::documents {

struct Notificacao {
    qint64 idProcesso = 8;
    QString remetente, destinatario, assunto, mensagem;
    QVariant codigoEmpresa;
};

struct AnexoNotificacao {
    QString nomeArquivo;  // bare name, no folder
    QByteArray conteudo;
};

// Writes the queue row (its key from KORVA.SQ_NOTIFICACAO) and its attachments in one
// transaction of `db`; returns the key. On the first failure everything is rolled back and
// the error is raised again.
qint64 EnfileiraNotificacao(db::Database& db, const Notificacao& n,
                            const std::vector<AnexoNotificacao>& anexos);

}  // namespace korva::documents
