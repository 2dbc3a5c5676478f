// What the list window does with the order detail: new, change and delete of an order, and
// the move of an order to another day of the calendar.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/list/OrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"

#include <QApplication>

namespace korva::orders {

void TF_OrdemCompra::B_NovoClick(Operacao op) {
    // The window lives for this one operation and is released however it ends.
    std::unique_ptr<TF_OrdemCompraDetalhe, void (*)(TF_OrdemCompraDetalhe*)> detalhe(
        ui::Form::make<TF_OrdemCompraDetalhe>(nullptr, *this),
        [](TF_OrdemCompraDetalhe* f) { f->Free(); });
    struct Reposiciona {
        TF_OrdemCompra* lista;
        ~Reposiciona() { lista->reposicionar_calendario = true; }
    } reposiciona{this};
    switch (op) {
        case Operacao::Novo:
            detalhe->NovoRegistro(*MainTable);
            break;
        case Operacao::Altera:
            if (MainTable->IsEmpty()) return;
            detalhe->AlteraRegistro(*MainTable);
            break;
        case Operacao::Exclui:
            if (MainTable->IsEmpty()) return;
            detalhe->ExcluiRegistro(*MainTable, true, ui::mrNone);
            atualizaCalendario();
            break;
    }
}

void TF_OrdemCompra::DBPlanner2ItemMove(qint64 key, const QDate& dia) {
    db::Query& t = *MainTable;
    const QString numero = QStringLiteral("Número Ordem Compra");
    if (!t.Locate(numero, QVariant(key))) return;
    if (t.FieldByName(QStringLiteral("Data Abate")).AsDate() == dia) return;
    t.Edit();
    t.FieldByName(QStringLiteral("Data Abate")).SetAsDateTime(QDateTime(dia, QTime(0, 0)));
    // Posted and written once; a refused move leaves nothing in the cache and the item goes
    // back to its day.
    try {
        frame::GravaRegistro(t, {}, [&t] {
            if (t.State() != db::DatasetState::Browse) t.Cancel();
            t.RevertRecord();
        });
    } catch (...) {
        atualizaCalendario();
        throw;
    }
}

}  // namespace korva::orders
