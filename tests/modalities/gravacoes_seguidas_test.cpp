// A morning of saves in the modality window from one open title: a modality is opened from the
// title's tab, its value typed, saved and left fifty times over, and the window ends each round
// as it began.
#include "janela_planta.h"
#include "payables/satellites/PaginaModalidade.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct GravacoesSeguidas : test_support::PlantaModalidade {};

}  // namespace

TEST_F(GravacoesSeguidas, FiftySavesOfAModalityFromOneListEndNormally) {
    sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
        "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
        "codigo_banco_modalidade, codigo_banco_fornecedor, tipo_chave, chave_pix) values (9741, "
        "880113, 100.00, '45', 'Pix Transferência', 341, 341, '02', "
        "'PAGA@FORNECEDOR.COM.BR')");
    int objetosNaPrimeira = -1;
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        for (int i = 0; i < 50; ++i) {
            const QString valor = QStringLiteral("%1,00").arg(100 + i);
            ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9741)) << i;
            naJanelaAberta([&] { m.SpeedButton2Click(); },
                           [&](Janela& j) {
                               auto* edita = controle<ui::detail::DataLineEdit>(j, "DBEdit1");
                               ASSERT_TRUE(edita);
                               edita->SetFocus();
                               edita->selectAll();
                               QTest::keyClicks(edita, valor);
                               entraBanco(j, 341);
                               edita->SetFocus();
                               ui::Dialogs::reset();
                               ui::guarded([&] { j.B_GravaClick(); });
                               EXPECT_FALSE(j.Showing()) << i << ": " << ultima().toStdString();
                               const int objetos = int(j.findChildren<QObject*>().size());
                               if (objetosNaPrimeira < 0) objetosNaPrimeira = objetos;
                               EXPECT_EQ(objetos, objetosNaPrimeira) << "round " << i;
                           },
                           Ativa::Sim);
            EXPECT_EQ(this->valor("select valor from korva_fin.titulo_pagar_modalidade where "
                                  "id_titulo_pagar_modalidade = 9741"),
                      QStringLiteral("%1.00").arg(100 + i))
                << i;
        }
    });
}
