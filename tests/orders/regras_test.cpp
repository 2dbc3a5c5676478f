/*
 * Checks pure order rules without a window or database: each call takes a code and returns plain
 * values to compare. The first test runs a table of situation and approver pairs through
 * EstadosBotoes and compares four button states, indexed close, cancel, calculate, approve. The
 * second covers the forecast button and the colour and description lookups, including codes they
 * do not know.
 */
#include "orders/list/OrdemCompraRegras.h"
#include "orders/Situacao.h"

#include <gtest/gtest.h>

using namespace korva::orders;

TEST(AtivaBotoes, StatesBySituationAndApprover) {
    // enabled as 1/0/-1 (unchanged), then images
    struct Case {
        const char* sit;
        bool aprovador;
        int en[4];
        // The button that undoes the current situation swaps its own image for ImageRetorna: index
        // 0 for FE, 1 for CA, 2 for AC, 3 for AP. PE and RE have none.
        const char* img[4];
        const char* hintAprovar;
    } cases[] = {
        {"PE",
         false,
         {1, 1, 0, 0},
         {"ImageFechar", "ImageCancelar", "ImageCalcular", "ImageAprovar"},
         "Aprova Ordem Compra"},
        {"FE",
         false,
         {1, 0, 0, 0},
         {"ImageRetorna", "ImageCancelar", "ImageCalcular", "ImageAprovar"},
         "Aprova Ordem Compra"},
        {"FE",
         true,
         {1, 0, 0, 1},
         {"ImageRetorna", "ImageCancelar", "ImageCalcular", "ImageAprovar"},
         "Aprova Ordem Compra"},
        {"CA",
         true,
         {0, 1, 0, 0},
         {"ImageFechar", "ImageRetorna", "ImageCalcular", "ImageAprovar"},
         "Aprova Ordem Compra"},
        {"AC",
         true,
         {0, 0, -1, 0},
         {"ImageFechar", "ImageCancelar", "ImageRetorna", "ImageAprovar"},
         "Aprova Ordem Compra"},
        {"AP",
         false,
         {0, 0, 0, 0},
         {"ImageFechar", "ImageCancelar", "ImageCalcular", "ImageRetorna"},
         "Desfazer aprovação"},
        {"AP",
         true,
         {0, 0, 0, 1},
         {"ImageFechar", "ImageCancelar", "ImageCalcular", "ImageRetorna"},
         "Desfazer aprovação"},
        {"RE",
         true,
         {0, 0, -1, 0},
         {"ImageFechar", "ImageCancelar", "ImageCalcular", "ImageAprovar"},
         "Aprova Ordem Compra"},
    };
    for (auto& c : cases) {
        auto st = EstadosBotoes(c.sit, c.aprovador);
        // Must stop here on an empty result, since the loop below dereferences it.
        ASSERT_TRUE(st.has_value()) << c.sit;
        for (int i = 0; i < 4; ++i) {
            // Folds the optional into the table's numbers: for AC, button 2 carries no value, so
            // it becomes -1 and differs from a disabled 0.
            int en = (*st)[i].enabled ? int(*(*st)[i].enabled) : -1;
            EXPECT_EQ(en, c.en[i]) << c.sit << " button " << i << " approver " << c.aprovador;
            EXPECT_EQ((*st)[i].image, c.img[i]) << c.sit << " button " << i;
        }
        EXPECT_EQ((*st)[3].hint, QString::fromUtf8(c.hintAprovar)) << c.sit;
    }
    // The table holds only the approve button's hint; these cover the undo hints of the other
    // three.
    EXPECT_EQ((*EstadosBotoes("FE", false))[0].hint, "Desfazer fechamento");
    EXPECT_EQ((*EstadosBotoes("CA", false))[1].hint, "Desfazer cancelamento");
    EXPECT_EQ((*EstadosBotoes("AC", false))[2].hint, "Desfazer calculo de acerto");
    // An unknown or empty situation gives no states at all, not a default set.
    EXPECT_FALSE(EstadosBotoes("XX", true).has_value());
    EXPECT_FALSE(EstadosBotoes("", true).has_value());
}

TEST(AtivaBotoes, ForecastButtonAndColours) {
    EXPECT_EQ(BotaoPrevisao("P").caption, QString::fromUtf8("&Fechar Previsão Abate"));
    EXPECT_EQ(BotaoPrevisao("F").caption, QString::fromUtf8("&Reabrir Previsão Abate"));
    EXPECT_EQ(BotaoPrevisao("").hint,
              QString::fromUtf8("Reabrir previsão de Escala de Abate por linha"));
    EXPECT_EQ(situacao::Cor("FE"), QColor(Qt::red));
    EXPECT_EQ(situacao::Cor("CA"), QColor(Qt::magenta));
    // Unlike the buttons, an unknown code here still gets an answer: black, and an empty
    // description.
    EXPECT_EQ(situacao::Cor("ZZ"), QColor(Qt::black));
    EXPECT_EQ(situacao::Descricao("AC"), "Calculada");
    EXPECT_EQ(situacao::Descricao("CA"), "Cancelada");
    EXPECT_EQ(situacao::Descricao("ZZ"), "");
}
