// The lot page's print dispatch as a table, and the lots the settlement statement takes.
#include "orders/lots/DespachoRomaneio.h"

#include <gtest/gtest.h>

using namespace korva::orders;

TEST(DespachoRomaneio, EveryValueHasItsPrint) {
    struct Caso {
        QVariant valor;
        Romaneio romaneio;
        int colunas;
    } casos[] = {
        {"LAYOUT_H", Romaneio::LayoutH, 0},  {"layout_h", Romaneio::LayoutH, 0},
        {"Layout_I", Romaneio::LayoutI, 0},  {"LAYOUT_J", Romaneio::LayoutJ, 0},
        {"layout_k", Romaneio::LayoutK, 90}, {"LAYOUT_L", Romaneio::LayoutL, 90},
        {"LAYOUT_M", Romaneio::LayoutM, 0},  {"layout_n", Romaneio::LayoutN, 0},
        {"LAYOUT_G", Romaneio::LayoutG, 80}, {"LAYOUT_X", Romaneio::Padrao, 90},
        {"", Romaneio::Padrao, 90},          {QVariant(), Romaneio::Padrao, 90},
    };
    for (const Caso& c : casos) {
        const DespachoRomaneio d = despachoRomaneio(c.valor);
        EXPECT_EQ(d.romaneio, c.romaneio) << c.valor.toString().toStdString();
        EXPECT_EQ(d.colunas, c.colunas) << c.valor.toString().toStdString();
        EXPECT_EQ(d.linhas, c.colunas ? 66 : 0);
        EXPECT_EQ(d.leCarcacas, c.romaneio != Romaneio::LayoutH);
    }
}

TEST(DespachoRomaneio, TheStatementsLots) {
    // Unchecked box: the focused lot; checked with one row selected: every lot; with two or
    // more: the selected ones.
    EXPECT_EQ(lotesIniciais(false, 7, {7, 8}, {6, 7, 8}), (std::vector<qint64>{7}));
    EXPECT_EQ(lotesIniciais(true, 7, {7}, {6, 7, 8}), (std::vector<qint64>{6, 7, 8}));
    EXPECT_EQ(lotesIniciais(true, 7, {}, {6, 7, 8}), (std::vector<qint64>{6, 7, 8}));
    EXPECT_EQ(lotesIniciais(true, 7, {8, 6}, {6, 7, 8}), (std::vector<qint64>{8, 6}));
    // A lot settled with others brings them; a lot without settlement comes alone; each once.
    EXPECT_EQ(lotesDoAcerto({7, 8, 9}, {{7, 8}, {7, 8}, {}}), (std::vector<qint64>{7, 8, 9}));
    EXPECT_EQ(lotesDoAcerto({9}, {}), (std::vector<qint64>{9}));
}
