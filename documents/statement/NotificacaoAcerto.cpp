#include "documents/statement/NotificacaoAcerto.h"

#include "documents/statement/AcertoSql.h"
#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

namespace korva::documents {

qint64 EnfileiraNotificacao(db::Database& db, const Notificacao& n,
                            const std::vector<AnexoNotificacao>& anexos) {
    qint64 id = 0;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            id = frame::ProximoSequencial(QStringLiteral("KORVA.SQ_NOTIFICACAO"));
            db::Query q;
            q.setDatabase(&db);
            q.SetSQL(sql::InsereNotificacao());
            q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetValue(id);
            q.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetValue(n.idProcesso);
            q.ParamByName(QStringLiteral("REMETENTE")).SetValue(n.remetente);
            q.ParamByName(QStringLiteral("DESTINATARIO")).SetValue(n.destinatario);
            q.ParamByName(QStringLiteral("ASSUNTO")).SetValue(n.assunto);
            q.ParamByName(QStringLiteral("MENSAGEM")).SetValue(n.mensagem);
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(n.codigoEmpresa);
            q.ExecSQL();
            db::Query a;
            a.setDatabase(&db);
            a.SetSQL(sql::InsereAnexo());
            for (const AnexoNotificacao& anexo : anexos) {
                a.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetValue(id);
                a.ParamByName(QStringLiteral("ANEXO")).SetValue(anexo.conteudo);
                a.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetValue(anexo.nomeArquivo);
                a.ExecSQL();
            }
        },
        [] {});
    return id;
}

}  // namespace korva::documents
