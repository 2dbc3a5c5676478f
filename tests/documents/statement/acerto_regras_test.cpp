// The statement's rules without a screen: the report a layout takes, masks and captions, the
// producer-invoice block, the e-mail texts and the file names.
#include "documents/statement/AcertoRegras.h"

#include <gtest/gtest.h>

using namespace korva::documents::acerto;
using korva::db::Decimal;

namespace {
Decimal d(const char* t) {
    return *Decimal::parse(t);
}
}  // namespace

TEST(AcertoRegras, TheReportOfAStatement) {
    struct Caso {
        bool contrato;
        const char* layout;
        std::optional<Modelo> esperado;
    } casos[] = {
        {false, "A", Modelo::A},       {false, " b ", Modelo::B},     {false, "c", Modelo::C},
        {true, "A", Modelo::Contrato}, {true, "C", Modelo::Contrato}, {false, "", std::nullopt},
        {false, "X", std::nullopt},    {false, "AB", std::nullopt},   {true, "Z", Modelo::Contrato},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(modeloAcerto(c.contrato, QString::fromLatin1(c.layout)), c.esperado) << c.layout;
    EXPECT_TRUE(layoutC(" c"));
    EXPECT_FALSE(layoutC("B"));
    EXPECT_TRUE(mensagemLayoutInvalido(" X ").contains("\"X\""));
}

TEST(AcertoRegras, MasksAndCaptions) {
    EXPECT_EQ(mascaraMoeda("DOLAR"), "\"USD \",#0.00##");
    EXPECT_EQ(mascaraMoeda("GUARANI"), "\"GS \",#0");
    EXPECT_EQ(mascaraMoeda("REAL"), ",#0.00##");
    EXPECT_FALSE(mostraMoeda(55));
    EXPECT_TRUE(mostraMoeda(595));
    EXPECT_EQ(legendaDespesas(1), "Descontos");
    EXPECT_EQ(legendaDespesas(0), "Despesas");
    // Each group decides for itself: a later group without Fundesa reads "FundePec:" again.
    EXPECT_EQ(legendaFundepec(d("12.50")), "Fundesa");
    EXPECT_EQ(legendaFundepec(d("0")), "FundePec:");
    EXPECT_EQ(legendaFundepecA("Fundepec", d("0")), "Fundepec");
    EXPECT_EQ(legendaFundepecA("Fundepec", d("3")), "Fundesa");
}

TEST(AcertoRegras, TheProducerInvoiceBlock) {
    const auto com = blocoNotasProdutor("123/1", d("1000.00"), d("1250.40"));
    EXPECT_EQ(com.notas, "Notas Recebidas: 123/1");
    EXPECT_EQ(com.valorNotas, "Valor Notas Recebidas: 1.000,00");
    EXPECT_EQ(com.complemento, "Complemento / Devolução: 250,40 (Complemento)");
    EXPECT_EQ(blocoNotasProdutor("1", d("2000"), d("1500.5")).complemento,
              "Complemento / Devolução: 499,50 (Devolução)");
    // Without invoices the whole settled value is a complement, never a bare "(Devolução)".
    const auto sem = blocoNotasProdutor("", std::nullopt, d("1500.5"));
    EXPECT_EQ(sem.valorNotas, "Valor Notas Recebidas: ");
    EXPECT_EQ(sem.complemento, "Complemento / Devolução: 1.500,50 (Complemento)");
}

TEST(AcertoRegras, TheEmailTexts) {
    EXPECT_EQ(substituiAssunto(
                  "Acerto <DATA_ABATE> - <NOME_FANTASIA_EMPRESA> <CIDADE_EMPRESA>/<UF_EMPRESA> "
                  "<DATA_ABATE>",
                  "12/12/2026", "Vale", "Rondonópolis", "MT"),
              "Acerto 12/12/2026 - Vale Rondonópolis/MT 12/12/2026");
    EXPECT_EQ(substituiMensagem("Sr. <NOME_PECUARISTA>, <data_abate>", "João", "1/1", "", "", ""),
              "Sr. João, <data_abate>")
        << "placeholders are case-sensitive";
    EXPECT_EQ(remetente("  ", "compras@x.com"), "compras@x.com");
    EXPECT_EQ(remetente("acerto@x.com", "compras@x.com"), "acerto@x.com");
    EXPECT_EQ(remetente("", " "), "");
    EXPECT_EQ(QString::fromUtf8(kSemDestinatario).count('\r'), 2);
}

TEST(AcertoRegras, FileNames) {
    EXPECT_EQ(arquivoAcerto(512), "ACERTO_OC512.PDF");
    EXPECT_EQ(arquivoRomaneioH(512), "ROMANEIO_DE_ABATE_ACERTO_OC512.PDF");
    EXPECT_EQ(arquivoRomaneioLote(512, 88), "ROMANEIO_DE_ABATE_ACERTO_OC512LOTE_88.txt");
}
