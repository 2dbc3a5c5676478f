#pragma once
// What the weighing reclassification writes: the changed weighings with their slaughter
// records in replication mode, then the lot's bonus, release and closing; and the closing of
// a lot's weighing on its own. Each is one transaction (a savepoint inside the caller's).
#include "orders/weighing/GeraPesagem.h"

#include <QString>
#include <optional>
#include <vector>

namespace korva::orders::pesagem {

// One weighing as the user left it.
struct Reclassificada {
    qint64 idCarcacaPesagem = 0;
    qint64 especie = 0, tipificacaoA = 0, qualidadeA = 0;
    std::optional<qint64> tipificacaoB, qualidadeB;  // side B, only when graded
    Decimal pesoTotal;
    QString descricaoEspecie;
    qint64 versao = 0;  // the row version the window read
    qint64 seq = 0;     // the head's place in the slaughter, as the grid shows it
};

// The refusal of a reclassification whose weighing someone else changed or deleted after the
// window read it; "%1" takes the head's place in the slaughter.
QString MsgPesagemAlterada();

// Classifies every changed weighing (none fitting: Recusa with species, weight and company,
// before anything is written), writes each with MODIFICADO = 1 and its slaughter record, then
// recomputes the typification bonus, releases and closes the lot's weighing. A weighing
// changed or deleted since it was read refuses the whole save (db::StaleRow).
void GravaReclassificacao(db::Database& db, qint64 idLote, qint64 empresa,
                          const std::vector<Reclassificada>& alteradas, bool ladoB);

// The bonus by typification and the closing of the lot's weighing.
void EncerraLote(db::Database& db, qint64 idLote, qint64 empresa);

// The closing is refused while the dead heads counted in the pens differ from the weighings
// typified as dead in transit: the message names both numbers.
std::optional<QString> RecusaMortosViagem(qint64 mortosCurrais, qint64 mortosPesagens);

}  // namespace korva::orders::pesagem
