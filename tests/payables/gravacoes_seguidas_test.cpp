// A morning of saves from one open titles list: the title window is opened with "Altera", its
// value typed, saved and left fifty times over, the focus walking its fields as the keyboard
// moves it, and the window ends each round as it began.
#include "payables/detail/PaginaDocumento.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/ui/DBControls.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TCF_TituloDocumento.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;

namespace {

struct GravacoesSeguidas : test_support::PlantaTitulos {};

// What a round leaves behind on the window it reuses: children, connections of its controls'
// signals and event filters would grow with every opening.
int objetosDe(QObject& janela) {
    return int(janela.findChildren<QObject*>().size());
}

}  // namespace

TEST_F(GravacoesSeguidas, FiftySavesOfATitleFromOneListEndNormally) {
    // The value moves away from its distribution: the species does not bind them.
    sql("update korva_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 0 where "
        "sequencial_especie_titulo = 4");
    int objetosNaPrimeira = -1;
    for (int i = 0; i < 50; ++i) {
        const QString valor = QStringLiteral("%1,00").arg(3200 + i);
        comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
            d.activateWindow();
            Ui::TCF_TituloDocumento& u = d.Documento->ui();
            ASSERT_TRUE(d.Editando()) << i;
            // The discount and its type are walked through as Tab walks them, then the value.
            u.MerlokDBCalcEdit4->SetFocus();
            u.DBComboBox1->SetFocus();
            u.DBEdit7->SetFocus();
            u.DBEdit7->selectAll();
            QTest::keyClicks(u.DBEdit7, valor);
            u.DBComboBox1->SetFocus();
            ASSERT_TRUE(ui::guarded([&] { d.B_GravaClick(); }))
                << i << ": " << ultima().toStdString();
            EXPECT_FALSE(d.Showing()) << i;
            if (objetosNaPrimeira < 0) objetosNaPrimeira = objetosDe(d);
            EXPECT_EQ(objetosDe(d), objetosNaPrimeira) << "round " << i;
        });
        EXPECT_EQ(this->valor("select valor from korva_fin.titulo_pagar where "
                              "sequencial_titulo_pagar = 880113"),
                  QStringLiteral("%1.00").arg(3200 + i))
            << i;
    }
}
