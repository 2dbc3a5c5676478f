// The number patterns of the weighing lists and layout G's column switch, as tables of cases.
#include "documents/weighing/Composicao.h"
#include "documents/weighing/Formato.h"
#include "documents/weighing/Romaneio.h"

#include <gtest/gtest.h>

using namespace korva::documents;
using korva::db::Decimal;

TEST(Formato, PatternsOfTheLists) {
    struct {
        const char *padrao, *valor, *esperado;
    } const casos[] = {
        {"0", "12.5", "13"},
        {"0", "0", "0"},
        {"000", "7", "007"},
        {"0000", "7", "0007"},
        {"0000", "123456", "123456"},
        {"00000", "931", "00931"},
        {"000.00", "118.5", "118,50"},
        {"000.00", "7.005", "007,01"},
        {"00.00", "16.3333333", "16,33"},
        {"0000.00", "12345.678", "12345,68"},
        {"000.0", "250.25", "250,3"},
        {"0000.0", "12", "0012,0"},
        {"00000.0", "0.5", "00000,5"},
        {"########0.00", "12345.67", "12345,67"},
        {"########0.00", "0.004", "0,00"},
        {"#,##0.00", "12345.67", "12.345,67"},
        {"#,##0.00", "12000000", "12.000.000,00"},
        {"#,##0.00", "999.995", "1.000,00"},
        {"#,##0.00", "-1234.5", "-1.234,50"},
        {"000.00", "-0.004", "000,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formataNumero(QString::fromLatin1(c.padrao), *Decimal::parse(c.valor)),
                  QString::fromUtf8(c.esperado))
            << c.padrao << " " << c.valor;
    EXPECT_EQ(formataNumero(QStringLiteral("000.00"), std::optional<Decimal>()), "000,00");
    // A cell keeps the first characters of a wider value: twelve million in 10.
    EXPECT_EQ(direita(formataNumero(QStringLiteral("#,##0.00"), Decimal(12000000)), 10),
              "12.000.000");
    EXPECT_EQ(direita(QStringLiteral("QTD."), 8), "    QTD.");
    EXPECT_EQ(esquerda(QStringLiteral("CLASSIFICACAO"), 15), "CLASSIFICACAO  ");
    EXPECT_EQ(formataData(QDate(2026, 3, 7)), "07/03/2026");
    EXPECT_EQ(formataData(std::nullopt), "");
}

TEST(LayoutG, ColumnSwitch) {
    struct {
        int linhas, indice;
    } const casos[] = {{0, 0},     {1, 1},     {2, 1},     {10, 5},    {11, 6},   {112, 56},
                       {113, 113}, {114, 113}, {150, 131}, {224, 168}, {225, 225}};
    for (const auto& c : casos) EXPECT_EQ(IndiceTrocaColunaLayoutG(c.linhas), c.indice) << c.linhas;
}

TEST(Layout, ConfiguredValues) {
    struct {
        QVariant valor;
        LayoutRomaneio layout;
    } const casos[] = {{QVariant(), LayoutRomaneio::Padrao},
                       {QStringLiteral("LAYOUT_A"), LayoutRomaneio::Padrao},
                       {QStringLiteral("layout_g"), LayoutRomaneio::G},
                       {QStringLiteral("Layout_I"), LayoutRomaneio::I},
                       {QStringLiteral("LAYOUT_J"), LayoutRomaneio::J},
                       {QStringLiteral("LAYOUT_K"), LayoutRomaneio::K},
                       {QStringLiteral("LAYOUT_L"), LayoutRomaneio::L},
                       {QStringLiteral("LAYOUT_H"), LayoutRomaneio::H},
                       {QStringLiteral("LAYOUT_N"), LayoutRomaneio::N},
                       {QStringLiteral(" LAYOUT_K"), LayoutRomaneio::Padrao}};
    for (const auto& c : casos)
        EXPECT_EQ(layoutRomaneio(c.valor), c.layout) << c.valor.toString().toStdString();
    EXPECT_EQ(NomeArquivoRomaneioEmail(512, 88), "ROMANEIO_DE_ABATE_ACERTO_OC512LOTE_88.txt");
}
