// A morning of saves from one open order list: the order detail is opened for a change, its
// header walked field by field as the keyboard leaves them, its observation changed, saved and
// left fifty times over, and the window ends each round as it began.
#include "orders/detail/Cabecalho.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "tests/orders/detalhe_fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;

namespace {

struct GravacoesSeguidas : test::DetalheFixture {};

}  // namespace

TEST_F(GravacoesSeguidas, FiftySavesOfAnOrderFromOneListEndNormally) {
    abre();
    int objetosNaPrimeira = -1;
    for (int i = 0; i < 50; ++i) {
        posiciona(15227);
        const QString texto = QStringLiteral("rodada %1").arg(i);
        comJanela([&](TF_OrdemCompraDetalhe& d) {
            d.activateWindow();
            TF_OrdemCompraCabecalho& c = *d.Cabecalho;
            for (ui::DBEdit* e : {c.DBEdit1, c.DBEdit2, c.DBEdit3, c.DBEdit7, c.DBEdt_Procedencia})
                if (e->CanFocus()) e->SetFocus();
            w->MainTable->FieldByName("Observação").SetAsString(texto);
            ASSERT_TRUE(ui::guarded([&] { d.B_GravaClick(); }))
                << i << ": " << ui::Dialogs::texts().join(" | ").toStdString();
            EXPECT_FALSE(d.Showing()) << i;
            const int objetos = int(d.findChildren<QObject*>().size());
            if (objetosNaPrimeira < 0) objetosNaPrimeira = objetos;
            EXPECT_EQ(objetos, objetosNaPrimeira) << "round " << i;
        });
        EXPECT_EQ(valor("select observacao from korva_pec.ordem_compra_gado where "
                        "id_ordem_compra_gado = 15227"),
                  texto.toStdString())
            << i;
    }
}
