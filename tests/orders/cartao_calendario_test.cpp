// The calendar card of an order that was opened and left without a change: the same text,
// colours and place as before, and drawn the same, selected or not.
#include "orders/list/SlaughterCalendar.h"
#include "tests/orders/detalhe_fixture.h"

#include <QImage>

using namespace korva;
using namespace korva::orders;

namespace {

struct CartaoCalendario : test::DetalheFixture {
    // The card of `id` as the calendar draws it now.
    QImage desenho(qint64 id) {
        QApplication::processEvents();
        const CalendarItem* it = w->DBPlanner2->item(id);
        if (!it) return {};
        return w->DBPlanner2->viewport()->grab(w->DBPlanner2->itemRect(*it)).toImage();
    }
};

}  // namespace

TEST_F(CartaoCalendario, ACardKeepsItsFormatAfterItsOrderWasOnlyViewed) {
    // Pending, approved, cancelled; one of each and the day's forecast closed on another.
    sql("update korva_pec.parametro_ordem_compra_gado set utiliza_fechamento_previsao = 1 "
        "where codigo_empresa = 1");
    abre();
    int vistos = 0;
    for (qint64 id : {15227, 15216, 15208, 15234}) {
        SCOPED_TRACE(id);
        posiciona(id);
        const CalendarItem* antes = w->DBPlanner2->item(id);
        if (!antes) continue;  // outside the calendar's days
        ++vistos;
        const CalendarItem copia = *antes;
        w->DBPlanner2->scrollToDay(std::max(0, int(hoje.daysTo(copia.day)) + 14 - 2));
        const QImage selecionado = desenho(id);
        comJanela([](TF_OrdemCompraDetalhe&) {});
        posiciona(id);
        const CalendarItem* depois = w->DBPlanner2->item(id);
        ASSERT_TRUE(depois);
        EXPECT_EQ(depois->html, copia.html);
        EXPECT_EQ(depois->fontColor, copia.fontColor);
        EXPECT_EQ(depois->color, copia.color);
        EXPECT_EQ(depois->day, copia.day);
        EXPECT_EQ(depois->position, copia.position);
        EXPECT_EQ(w->DBPlanner2->selectedKey(), id);
        w->DBPlanner2->scrollToDay(std::max(0, int(hoje.daysTo(copia.day)) + 14 - 2));
        EXPECT_EQ(desenho(id), selecionado) << "drawn as before";
    }
    EXPECT_GE(vistos, 3);
}
