// The default weighing list and its kin (LAYOUT_A to LAYOUT_D, layouts K and L, the e-mail
// form) against the real server, compared with pages written from the layouts' tables.
#include "tests/documents/weighing/romaneio_fixture.h"

using namespace korva::documents;
using namespace romaneio;

namespace {

const QString kTraco74(74, u'-');

struct Lista : ::testing::Test, Banco {
    QTemporaryDir dir;
    QString arquivo = dir.filePath("romaneio.txt");

    // Three carcasses of 238,50, 260,00 and 200,50 kg; the first with slaughter sequence 7.
    void tresCarcacas(qint64 lote = kLote) {
        pesagens(lote, 1, 3, "(ARRAY[120.5, 130.25, 101.0])[g]", "(ARRAY[118.0, 129.75, 99.5])[g]");
        sql("INSERT INTO korva_pec.registro_abate (id_lote_abate, sequencia_abate, "
            "id_carcaca_pesagem)"
            " VALUES (" +
            std::to_string(lote) + ", 7, 900001)");
    }
    void configura(const char* layoutPesagem) {
        sql(std::string("UPDATE korva.config_korva SET layout_pesagem_carcaca = ") +
            (layoutPesagem ? "'" + std::string(layoutPesagem) + "'" : "NULL"));
    }
};

// The blocks under "TOTAL GERAL" for the three carcasses, from line `l` (the species title).
void blocosTresCarcacas(Pagina& p, int l, const QString& total, const QString& peso) {
    const QString animais = QStringLiteral("00003,0");
    p.em(l, 1, "Boi Gordo").em(l + 1, 1, kTraco74);
    p.em(l + 2, 1, "QUANT. DE ANIMAIS:").em(l + 2, 20, animais).em(l + 2, 29, "TOTAL:");
    p.em(l + 2, 35, total).em(l + 2, 47, "Kg").em(l + 2, 51, "MEDIA:");
    p.em(l + 2, 57, "    233,00").em(l + 2, 69, "Kg");
    p.em(l + 4, 1, "CLASSIFICACAO      QTD.           PESO          MEDIA").em(l + 5, 1, kTraco74);
    p.em(l + 6, 1, "Boi - Padrão   ").em(l + 6, 16, "  0003,0").em(l + 6, 24, peso);
    p.em(l + 6, 39, "         233,00");
    p.em(l + 8, 1, "TIPIFICACAO        QTD.           PESO").em(l + 9, 1, kTraco74);
    p.em(l + 10, 1, "Macho Castrado ").em(l + 10, 16, "  0003,0").em(l + 10, 24, peso);
    p.em(l + 12, 1, "QUALIDADE          QTD.           PESO          MEDIA")
        .em(l + 13, 1, kTraco74);
    p.em(l + 14, 1, "Normal         ").em(l + 14, 16, "  0003,0").em(l + 14, 24, peso);
    p.em(l + 14, 39, "         233,00");
}

}  // namespace

TEST_F(Lista, DefaultListWholePage) {
    tresCarcacas();
    ImprimeRomaneioPadrao(contexto(arquivo));

    Pagina p;
    p.em(2, 1, "PECUARISTA:")
        .em(2, 14, "Agropecuária Santa Luzia Ltda")
        .em(2, 65, "LOTE:")
        .em(2, 70, "501");
    p.em(3, 1, "PROPRIEDADE:")
        .em(3, 14, "Fazenda Três Marias")
        .em(3, 60, "SEQUENCIA:")
        .em(3, 70, "3");
    p.em(4, 1, "CIDADE:").em(4, 14, "Cáceres").em(4, 65, "OC:").em(4, 70, "15209");
    p.em(5, 1, "QUANTIDADE:").em(5, 14, "12").em(5, 65, "UF:").em(5, 70, "MT");
    p.em(6, 1, "ESPECIE:").em(6, 14, "Boi Gordo").em(6, 65, "DATA:").em(6, 70, "10/03/2026");
    p.em(7, 1, "DESTINO:")
        .em(7, 14, "CD - Compra Direta do Produtor")
        .em(7, 65, "HORA:")
        .em(7, 70, "06:30");
    p.em(8, 1, "OBS:").em(8, 14, "Lote de teste");
    p.em(9, 1, kTraco74);
    p.em(10, 1, "0001").em(10, 9, "120,50").em(10, 32, "0002").em(10, 40, "118,00").em(10, 47, "=");
    p.em(10, 49, "238,50").em(10, 58, "Boi Gordo").em(10, 68, "C").em(10, 71, "0007");
    p.em(11, 1, "0003").em(11, 9, "130,25").em(11, 32, "0004").em(11, 40, "129,75").em(11, 47, "=");
    p.em(11, 49, "260,00").em(11, 58, "Boi Gordo").em(11, 68, "C").em(11, 71, "0000");
    p.em(12, 1, "0005").em(12, 9, "101,00").em(12, 32, "0006").em(12, 40, "099,50").em(12, 47, "=");
    p.em(12, 49, "200,50").em(12, 58, "Boi Gordo").em(12, 68, "C").em(12, 71, "0000");
    p.em(13, 1, kTraco74);
    p.em(15, 35, "TOTAL GERAL");
    blocosTresCarcacas(p, 18, "    699,00", "         699,00");
    p.em(35, 1, "RESUMO").em(36, 1, kTraco74);
    p.em(37, 1, "QUANT. DE ANIMAIS:")
        .em(37, 20, "00003,0")
        .em(37, 29, "TOTAL:")
        .em(37, 35, "    699,00");
    p.em(37, 47, "Kg").em(37, 51, "MEDIA:").em(37, 57, "    233,00").em(37, 69, "Kg");

    const Arquivo a(arquivo);
    ASSERT_EQ(a.paginas.size(), 1u);
    confere(a, 1, p);
    EXPECT_TRUE(a.bytes.contains("Agropecu\xE1ria")) << "Windows-1252";
    EXPECT_EQ(a.bytes.count("\r\n"), 66);
}

TEST_F(Lista, PageBreakAfterLine63AndTheTitleOfLayoutA) {
    pesagens(kLote, 1, 60, "100 + g", "100 + g");
    ImprimeRomaneioPadrao(contexto(arquivo));
    const Arquivo a(arquivo);
    EXPECT_EQ(a.linha(1, 10).left(14), "0001    101,00");
    EXPECT_EQ(a.linha(1, 63), Pagina()
                                  .em(1, 1, "0107")
                                  .em(1, 9, "154,00")
                                  .em(1, 32, "0108")
                                  .em(1, 40, "154,00")
                                  .em(1, 47, "=")
                                  .em(1, 49, "308,00")
                                  .em(1, 58, "Boi Gordo")
                                  .em(1, 68, "C")
                                  .em(1, 71, "0000")
                                  .linhas[0]);
    EXPECT_EQ(a.linha(1, 64), "");
    EXPECT_EQ(a.linha(2, 1), "");
    EXPECT_EQ(a.linha(2, 2).left(20), "0109    155,00      ");
    EXPECT_EQ(a.linha(2, 7).left(4), "0119");

    // LAYOUT_A: the company on line 1, line 2 blank, the header one line lower, two carcasses a
    // line; an odd count leaves a left half alone and the separator follows on the next line.
    sql("DELETE FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = 71001 AND id_carcaca_pesagem "
        "> 900003");
    configura("LAYOUT_A");
    ImprimeRomaneioPadrao(contexto(arquivo));
    const Arquivo c(arquivo);
    EXPECT_EQ(c.linha(1, 1), QString(25, u' ') + "Frigorífico Vale do Cerrado Lt");
    EXPECT_EQ(c.linha(1, 2), "");
    EXPECT_EQ(c.linha(1, 3).left(14), "PECUARISTA:  A");
    EXPECT_EQ(c.linha(1, 9).left(4), "OBS:");
    EXPECT_EQ(c.linha(1, 10), kTraco74);
    EXPECT_EQ(c.linha(1, 11),
              "0001 101,00 0002 101,00 = 202,00 Bo C  0003 102,00 0004 102,00 = 204,00 Bo C");
    EXPECT_EQ(c.linha(1, 12), "0005 103,00 0006 103,00 = 206,00 Bo C");
    EXPECT_EQ(c.linha(1, 13), kTraco74);
    EXPECT_EQ(c.linha(1, 15), QString(34, u' ') + "TOTAL GERAL");

    // Letter case counts: "layout_a" is any other value (full width, no title).
    configura("layout_a");
    ImprimeRomaneioPadrao(contexto(arquivo));
    EXPECT_EQ(Arquivo(arquivo).linha(1, 2).left(11), "PECUARISTA:");
}

TEST_F(Lista, Observations75And76Characters) {
    tresCarcacas();
    const QString obs75 = QString(74, u'a') + u'b', obs76 = obs75 + u'Z';
    struct {
        QString texto;
        int separador;
        QString segunda;
    } const casos[] = {{obs75, 9, QString()}, {obs76, 10, QString(13, u' ') + "Z"}};
    for (const auto& c : casos) {
        sql("UPDATE korva_pec.lote_abate SET observacoes = '" + c.texto.toStdString() +
            "' WHERE id_lote_abate = 71001");
        ImprimeRomaneioPadrao(contexto(arquivo));
        const Arquivo a(arquivo);
        EXPECT_EQ(a.linha(1, 8), "OBS:" + QString(9, u' ') + obs75) << c.separador;
        if (!c.segunda.isEmpty()) {
            EXPECT_EQ(a.linha(1, 9), c.segunda);
        }
        EXPECT_EQ(a.linha(1, c.separador), kTraco74);
        EXPECT_EQ(a.linha(1, c.separador + 1).left(4), "0001");
    }
}

TEST_F(Lista, SingleWeighingsAreNumberedAcrossTheList) {
    sql("UPDATE korva_pec.especie_gado SET pesagem = 'U' WHERE id_especie_gado = 5");
    pesagens(kLote, 1, 1, "250", "NULL", "5");
    pesagens(kLote, 2, 2, "120", "121");
    pesagens(kLote, 3, 3, "260.5", "NULL", "5");
    ImprimeRomaneioPadrao(contexto(arquivo));
    const Arquivo a(arquivo);
    EXPECT_EQ(a.linha(1, 10), Pagina()
                                  .em(1, 1, "0001")
                                  .em(1, 9, "250,00")
                                  .em(1, 47, "=")
                                  .em(1, 49, "250,00")
                                  .em(1, 58, "Touro")
                                  .em(1, 68, "C")
                                  .em(1, 71, "0000")
                                  .linhas[0]);
    EXPECT_EQ(a.linha(1, 11).left(14), "0003    120,00");
    EXPECT_EQ(a.linha(1, 12).left(15), "0002    260,50 ");

    // A typification abbreviated "N" prints no abbreviation.
    sql("UPDATE korva_pec.tipificacao_gado SET sigla = 'N' WHERE id_tipificacao_gado = 54");
    ImprimeRomaneioPadrao(contexto(arquivo));
    EXPECT_EQ(Arquivo(arquivo).linha(1, 11).mid(57), "Boi Gordo    0000");
}

TEST_F(Lista, LayoutKHeaderAndAnEmptyStart) {
    tresCarcacas();
    ImprimeRomaneioLayoutK(contexto(arquivo));
    Pagina p;
    p.em(2, 1, "PECUARISTA:")
        .em(2, 14, "Agropecuária Santa Luzia Ltda")
        .em(2, 65, "LOTE:")
        .em(2, 70, "501");
    p.em(3, 1, "PROPRIEDADE:").em(3, 14, "Fazenda Três Marias").em(3, 65, "OC:").em(3, 70, "15209");
    p.em(4, 1, "CIDADE:").em(4, 14, "Cáceres").em(4, 65, "UF:").em(4, 70, "MT");
    p.em(5, 1, "QUANTIDADE:").em(5, 14, "12").em(5, 35, "DATA:").em(5, 41, "10/03/2026");
    p.em(5, 65, "HORA:").em(5, 70, "06:30");
    p.em(6, 1, "ESPECIE:").em(6, 14, "Boi Gordo");
    p.em(7, 1, "OBS:").em(7, 14, "Lote de teste");
    p.em(8, 1, kTraco74);
    p.em(9, 1, "0001").em(9, 9, "120,50").em(9, 32, "0002").em(9, 40, "118,00").em(9, 47, "=");
    p.em(9, 49, "238,50").em(9, 58, "Boi Gordo").em(9, 69, "C");
    Arquivo a(arquivo);
    for (int l = 1; l <= 9; ++l)
        EXPECT_EQ(a.linha(1, l).toStdString(), semBrancosFinais(p.linhas[l - 1]).toStdString())
            << l;
    // Totals without digit groups: 699,00 is below a thousand; the e-mail test shows 1.000+.
    EXPECT_EQ(a.linha(1, 19).mid(34, 10), "    699,00");

    // Without a start the date and time stay blank (the slaughter date is not put in).
    sql("UPDATE korva_pec.lote_abate SET data_inicio = NULL WHERE id_lote_abate = 71001");
    ImprimeRomaneioLayoutK(contexto(arquivo));
    EXPECT_EQ(Arquivo(arquivo).linha(1, 5), Pagina()
                                                .em(1, 1, "QUANTIDADE:")
                                                .em(1, 14, "12")
                                                .em(1, 35, "DATA:")
                                                .em(1, 65, "HORA:")
                                                .linhas[0]);
}

TEST_F(Lista, LayoutLHeaderAndOneRowPerClassificationAndValue) {
    tresCarcacas();
    // Two price rows with the same classification and value, and one with another value.
    sql("INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, id_classificacao_pesagem, "
        "valor_unitario) VALUES"
        " (71001, 12, 310), (71001, 12, 310), (71001, 12, 295.5)");
    ImprimeRomaneioLayoutL(contexto(arquivo));
    const Arquivo a(arquivo);
    Pagina p;
    p.em(1, 26, "Frigorífico Vale do Cerrado Lt");
    p.em(3, 1, "PECUARISTA:")
        .em(3, 14, "Agropecuária Santa Luzia Ltda")
        .em(3, 65, "LOTE:")
        .em(3, 70, "501");
    p.em(4, 1, "PROPRIEDADE:").em(4, 14, "Fazenda Três Marias").em(4, 65, "OC:").em(4, 70, "15209");
    p.em(5, 1, "CIDADE:").em(5, 14, "Cáceres").em(5, 65, "UF:").em(5, 70, "MT");
    p.em(6, 1, "QUANTIDADE:").em(6, 14, "12").em(6, 35, "DATA:").em(6, 41, "10/03/2026");
    p.em(6, 65, "HORA:").em(6, 70, "06:30");
    p.em(7, 1, "ESPECIE:").em(7, 14, "Boi Gordo");
    p.em(8, 1, "DESTINO:").em(8, 14, "CD - Compra Direta do Produtor");
    p.em(9, 1, "OBS:").em(9, 14, "Lote de teste");
    p.em(10, 1, kTraco74);
    p.em(11, 1, "Seq.").em(11, 7, "Especie").em(11, 20, "Banda A").em(11, 29, "Peso A");
    p.em(11, 38, "Banda B")
        .em(11, 46, "Peso B")
        .em(11, 53, "=")
        .em(11, 56, "Total(KG)")
        .em(11, 68, "Peso @");
    p.em(12, 1, kTraco74);
    p.em(13, 1, "1    ")
        .em(13, 7, "Boi Gordo")
        .em(13, 20, "0001")
        .em(13, 29, "120,50")
        .em(13, 38, "0002");
    p.em(13, 46, "118,00").em(13, 53, "=").em(13, 56, "238,50").em(13, 68, "15,90 @");
    for (int l = 1; l <= 13; ++l)
        EXPECT_EQ(a.linha(1, l).toStdString(), semBrancosFinais(p.linhas[l - 1]).toStdString())
            << l;

    // The species block: totals, the arroba line, then the classification table once per
    // value: 3 carcasses (not 6) at 310,00, and the 295,50 row.
    int titulo = 0;
    for (int l = 1; l <= 66; ++l)
        if (a.linha(1, l).startsWith("CLASSIFICACAO")) titulo = l;
    ASSERT_GT(titulo, 0);
    EXPECT_EQ(a.linha(1, titulo - 3), Pagina()
                                          .em(1, 1, "QUANT. DE ANIMAIS:")
                                          .em(1, 20, "00003,0")
                                          .em(1, 29, "TOTAL:")
                                          .em(1, 35, "    699,00")
                                          .em(1, 47, "Kg")
                                          .em(1, 51, "MEDIA:")
                                          .em(1, 57, "    233,00")
                                          .em(1, 69, "Kg")
                                          .linhas[0]);
    // 699 / 15 = 46,60 @ truncated; 233 / 15 = 15,5333 rounded to 15,53.
    EXPECT_EQ(a.linha(1, titulo - 2), Pagina()
                                          .em(1, 29, "TOTAL@:")
                                          .em(1, 40, "46,60")
                                          .em(1, 47, "@")
                                          .em(1, 51, "MÉDIA POR CAB.:")
                                          .em(1, 67, "15,53@")
                                          .linhas[0]);
    EXPECT_EQ(a.linha(1, titulo),
              "CLASSIFICACAO      QTD.        PESO       MEDIA      MEDIA@      VALOR@");
    // Média@ = (699 / 15) / 3 truncated to 3 decimals = 15,533, printed with 2: 15,53.
    const QString boi =
        QStringLiteral("Boi - Padrão       0003      699,00      233,00       15,53");
    EXPECT_EQ(a.linha(1, titulo + 2), boi + "      295,50");
    EXPECT_EQ(a.linha(1, titulo + 3), boi + "      310,00");
    EXPECT_EQ(a.linha(1, titulo + 4), "");
}

TEST_F(Lista, CombinedAndReducedBlocksAndTheBatchTotalsLine) {
    tresCarcacas();
    configura("LAYOUT_D");
    ImprimeRomaneioPadrao(contexto(arquivo));
    Arquivo d(arquivo);
    EXPECT_EQ(d.linha(1, 9), QString(80, u'-'));
    EXPECT_EQ(d.linha(1, 14), Pagina()
                                  .em(1, 1, "Total Pecas: 00006,0")
                                  .em(1, 29, "699,00  Kg")
                                  .em(1, 42, "Media Arroba:    15,53")
                                  .linhas[0]);
    EXPECT_EQ(d.linha(1, 16), QString(34, u' ') + "TOTAL GERAL");
    EXPECT_EQ(d.linha(1, 18),
              "ESPECIE        CLASSIFICACAO  TIPIFICACAO QUALIDADE   QTD.      PESO     MEDIA");
    EXPECT_EQ(d.linha(1, 19), QString(80, u'-'));
    EXPECT_EQ(d.linha(1, 20),
              "Boi Gordo      Boi - Padrão   Macho CastraNormal    0003,0    699,00    233,00");

    configura("LAYOUT_B");
    ImprimeRomaneioPadrao(contexto(arquivo));
    Arquivo b(arquivo);
    EXPECT_EQ(b.linha(1, 21).mid(34, 10), "    699,00");
    EXPECT_EQ(b.linha(1, 23), "CLASSIFICACAO          QTD.              PESO                MEDIA");
    EXPECT_EQ(b.linha(1, 25), "Boi - Padrão         0003,0            699,00               233,00");
    EXPECT_EQ(b.linha(1, 27), "TIPIFICACAO            QTD.              PESO");
    EXPECT_EQ(b.linha(1, 29), "Macho Castrado       0003,0            699,00");
    EXPECT_EQ(b.linha(1, 32), "RESUMO");  // no quality table

    // Layout K's reduced blocks count classifications in whole numbers.
    ImprimeRomaneioLayoutK(contexto(arquivo));
    EXPECT_EQ(Arquivo(arquivo).linha(1, 24),
              "Boi - Padrão           0003            699,00               233,00");
}

TEST_F(Lista, EmailFormCountsWholeCarcassesAndReadsNoRange) {
    // Twelve carcasses whose second halves are typified apart: the print list splits them in
    // halves under two typifications, the e-mail form counts twelve whole ones.
    pesagens(kLote, 1, 12, "100", "100.25");
    sql("UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado_b = 51 WHERE id_lote_abate = "
        "71001");
    ImprimeRomaneioEmail(contexto(arquivo));
    const Arquivo e(arquivo);
    // Header as the default's, without "SEQUENCIA:"; the date on the quantity line.
    EXPECT_EQ(e.linha(1, 3), Pagina()
                                 .em(1, 1, "PROPRIEDADE:")
                                 .em(1, 14, "Fazenda Três Marias")
                                 .em(1, 65, "OC:")
                                 .em(1, 70, "15209")
                                 .linhas[0]);
    EXPECT_EQ(e.linha(1, 7).left(9), "DESTINO: ");
    EXPECT_EQ(e.linha(1, 9), kTraco74);
    EXPECT_EQ(e.linha(1, 10), Pagina()
                                  .em(1, 1, "0001")
                                  .em(1, 9, "100,00")
                                  .em(1, 32, "0002")
                                  .em(1, 40, "100,25")
                                  .em(1, 47, "=")
                                  .em(1, 49, "200,25")
                                  .em(1, 58, "Boi Gordo")
                                  .em(1, 69, "C")
                                  .linhas[0]);
    QString texto = e.paginas[0].join(u'\n');
    EXPECT_TRUE(texto.contains("QUANT. DE ANIMAIS:   00012  TOTAL:   2403,00  Kg"))
        << qPrintable(texto);
    EXPECT_TRUE(texto.contains("Boi - Padrão       0012        2403,00         200,25"));
    EXPECT_TRUE(texto.contains("Macho Castrado     0012        2403,00"));
    EXPECT_FALSE(texto.contains("Macho Inteiro"));

    ImprimeRomaneioPadrao(contexto(arquivo));
    texto = Arquivo(arquivo).paginas[0].join(u'\n');
    EXPECT_TRUE(texto.contains("Macho Castrado   0006,0       1.200,00"));
    EXPECT_TRUE(texto.contains("Macho Inteiro    0006,0       1.203,00"));
}

namespace {

// A page written out whole, line 1 first.
Pagina pagina(const char* texto) {
    Pagina p;
    const QStringList linhas = QString::fromUtf8(texto).split(u'\n');
    for (int i = 0; i < linhas.size(); ++i) p.em(i + 1, 1, linhas[i]);
    return p;
}

// A rancher and a property whose names are wider than their columns.
struct NomesLongos : Lista {
    NomesLongos() {
        sql("UPDATE korva_ven.entidade SET nome = 'Agropecuária Santa Luzia dos Campos Gerais e "
            "Cerrado Mato-Grossense Ltda' WHERE id_entidade = 103;"
            "UPDATE korva_pec.propriedade_rural SET descricao = 'Fazenda Três Marias do Vale do "
            "Rio Paraguai e Cabeceiras do Sepotuba' WHERE id_propriedade_rural = 504;"
            "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, id_classificacao_pesagem, "
            "valor_unitario) VALUES (71001, 12, 310)");
        // 279,50 and 291,75 kg: 571,25 kg, 285,63 kg and 19,04 @ a head.
        pesagens(kLote, 1, 2, "(ARRAY[140.5, 146.25])[g]", "(ARRAY[139.0, 145.5])[g]");
    }
};

}  // namespace

// Each name stops one blank before the label that follows it on its line; the count of
// pieces keeps its last digit beside the weight.
TEST_F(NomesLongos, DefaultListPage) {
    configura("LAYOUT_B");
    ImprimeRomaneioPadrao(contexto(arquivo));
    const Arquivo a(arquivo);
    ASSERT_EQ(a.paginas.size(), 1u);
    confere(a, 1, pagina(R"(
PECUARISTA:  Agropecuária Santa Luzia dos Campos Gerais e Cerra LOTE:501
PROPRIEDADE: Fazenda Três Marias do Vale do Rio Paraguai e SEQUENCIA:3
CIDADE:      Cáceres                                            OC:  15209
QUANTIDADE:  12                                                 UF:  MT
ESPECIE:     Boi Gordo                                          DATA:10/03/2026
DESTINO:     CD - Compra Direta do Produtor                     HORA:06:30
OBS:         Lote de teste
--------------------------------------------------------------------------
0001    140,50                 0002    139,00 = 279,50   Boi Gordo C  0000
0003    146,25                 0004    145,50 = 291,75   Boi Gordo C  0000
--------------------------------------------------------------------------
Total Pecas: 00004,0        571,25  Kg   Media Arroba:    19,04

                                  TOTAL GERAL


Boi Gordo
--------------------------------------------------------------------------
QUANT. DE ANIMAIS: 00002,0  TOTAL:    571,25  Kg  MEDIA:    285,63  Kg

CLASSIFICACAO          QTD.              PESO                MEDIA
--------------------------------------------------------------------------
Boi - Padrão         0002,0            571,25               285,63

TIPIFICACAO            QTD.              PESO
--------------------------------------------------------------------------
Macho Castrado       0002,0            571,25


RESUMO
--------------------------------------------------------------------------
QUANT. DE ANIMAIS: 00002,0  TOTAL:    571,25  Kg  MEDIA:    285,63  Kg)"));
}

// Layout L: the names cut before "LOTE:" and "OC:", and the arroba line's values beside their
// whole labels ("TOTAL@:", "MÉDIA POR CAB.:").
TEST_F(NomesLongos, LayoutLPage) {
    ImprimeRomaneioLayoutL(contexto(arquivo));
    const Arquivo a(arquivo);
    ASSERT_EQ(a.paginas.size(), 1u);
    confere(a, 1, pagina(R"(                         Frigorífico Vale do Cerrado Lt

PECUARISTA:  Agropecuária Santa Luzia dos Campos Gerais e Cerra LOTE:501
PROPRIEDADE: Fazenda Três Marias do Vale do Rio Paraguai e Cabe OC:  15209
CIDADE:      Cáceres                                            UF:  MT
QUANTIDADE:  12                   DATA: 10/03/2026              HORA:06:30
ESPECIE:     Boi Gordo
DESTINO:     CD - Compra Direta do Produtor
OBS:         Lote de teste
--------------------------------------------------------------------------
Seq.  Especie      Banda A  Peso A   Banda B Peso B =  Total(KG)   Peso @
--------------------------------------------------------------------------
1     Boi Gordo    0001     140,50   0002    139,00 =  279,50      18,63 @
2     Boi Gordo    0003     146,25   0004    145,50 =  291,75      19,45 @
--------------------------------------------------------------------------

                                  TOTAL GERAL


Boi Gordo
--------------------------------------------------------------------------
QUANT. DE ANIMAIS: 00002,0  TOTAL:    571,25  Kg  MEDIA:    285,63  Kg
                            TOTAL@:    38,08  @   MÉDIA POR CAB.: 19,04@

CLASSIFICACAO      QTD.        PESO       MEDIA      MEDIA@      VALOR@
--------------------------------------------------------------------------
Boi - Padrão       0002      571,25      285,63       19,04      310,00

TIPIFICACAO        QTD.           PESO
--------------------------------------------------------------------------
Macho Castrado   0002,0         571,25

QUALIDADE          QTD.           PESO          MEDIA
--------------------------------------------------------------------------
Normal           0002,0         571,25         285,63


RESUMO
--------------------------------------------------------------------------
QUANT. DE ANIMAIS: 00002,0  TOTAL:    571,25  Kg  MEDIA:    285,63  Kg)"));

    // A value wider than its cell pushes right, never over its label.
    sql("UPDATE korva_pec.carcaca_pesagem SET peso1 = peso1 * 1000 WHERE id_lote_abate = 71001");
    ImprimeRomaneioLayoutL(contexto(arquivo));
    const QString arroba = Arquivo(arquivo).linha(1, 23);
    EXPECT_EQ(arroba.mid(28, 7), "TOTAL@:");
    EXPECT_EQ(arroba.mid(35, 9), " 19135,63") << "287.034,5 kg / 15, truncated";
    EXPECT_EQ(arroba.mid(50, 15), QString::fromUtf8("MÉDIA POR CAB.:"));
    EXPECT_EQ(arroba.mid(65), "9567,82@") << "one column right of its cell";
}

// Layout K and the e-mail form take the lot's row: the same cut before "LOTE:" and "OC:".
TEST_F(NomesLongos, LayoutKAndEmailHeaders) {
    for (const auto imprime : {ImprimeRomaneioLayoutK, ImprimeRomaneioEmail}) {
        imprime(contexto(arquivo));
        const Arquivo a(arquivo);
        EXPECT_EQ(a.linha(1, 2).toStdString(),
                  "PECUARISTA:  Agropecuária Santa Luzia dos Campos Gerais e Cerra LOTE:501");
        EXPECT_EQ(a.linha(1, 3).toStdString(),
                  "PROPRIEDADE: Fazenda Três Marias do Vale do Rio Paraguai e Cabe OC:  15209");
    }
}

// Layout G: the rancher stops before "TERMINO:", the supplier before "INICIO.:".
TEST_F(NomesLongos, LayoutGHeader) {
    sql("UPDATE korva_pec.ordem_compra_gado SET id_entidade_acessor = 103 WHERE "
        "id_ordem_compra_gado = 15209");
    ImprimeRomaneioLayoutG(contexto(arquivo));
    const Arquivo a(arquivo);
    EXPECT_EQ(a.linha(1, 3),
              "DATA......:  10/03/2026                                    LOTE...:  0501");
    EXPECT_EQ(a.linha(1, 4).toStdString(),
              "FORNECEDOR:  Agropecuária Santa Luzia dos Campos Gerais e  INICIO.:  06:30");
    EXPECT_EQ(a.linha(1, 5).toStdString(),
              "PECUARISTA:  Agropecuária Santa Luzia dos Campos Gerais e  TERMINO:  11:45");
}

// Names stored decomposed (a letter followed by its combining accent, as some keyboards and
// imports write them) print as the same letters as their composed form, in every layout.
TEST_F(Lista, DecomposedNamesPrintAsTheirComposedLetters) {
    tresCarcacas();
    using Layout = void (*)(const ContextoRomaneio&);
    const std::pair<const char*, Layout> layouts[] = {
        {"LAYOUT_A", ImprimeRomaneioPadrao},   {"LAYOUT_B", ImprimeRomaneioPadrao},
        {"LAYOUT_C", ImprimeRomaneioPadrao},   {"LAYOUT_D", ImprimeRomaneioPadrao},
        {nullptr, ImprimeRomaneioLayoutG},     {nullptr, ImprimeRomaneioLayoutI},
        {nullptr, ImprimeRomaneioLayoutJ},     {nullptr, ImprimeRomaneioLayoutK},
        {nullptr, ImprimeRomaneioLayoutL},     {nullptr, ImprimeRomaneioEmail},
        {nullptr, ImprimeRomaneioLayoutGEmail}};
    const auto arquivos = [&](const QString& prefixo) {
        std::vector<QByteArray> r;
        int n = 0;
        for (const auto& [pesagem, imprime] : layouts) {
            configura(pesagem);
            const QString nome = dir.filePath(prefixo + QString::number(++n) + ".txt");
            imprime(contexto(nome));
            r.push_back(Arquivo(nome).bytes);
        }
        return r;
    };
    sql("UPDATE korva_ven.entidade SET nome = 'José da Conceição' WHERE id_entidade = 103;"
        "UPDATE korva_pec.propriedade_rural SET descricao = 'Fazenda São João' "
        "WHERE id_propriedade_rural = 504");
    const std::vector<QByteArray> compostos = arquivos("c");
    sql("UPDATE korva_ven.entidade SET nome = normalize(nome, NFD) WHERE id_entidade = 103;"
        "UPDATE korva_pec.propriedade_rural SET descricao = normalize(descricao, NFD) "
        "WHERE id_propriedade_rural = 504;"
        "UPDATE korva_fin.cidade SET descricao = normalize(descricao, NFD)");
    ASSERT_EQ(korva::test::ownerValue(name,
                                      "select length(nome) from korva_ven.entidade "
                                      "where id_entidade = 103"),
              "20")
        << "stored decomposed";
    const std::vector<QByteArray> decompostos = arquivos("d");
    for (size_t i = 0; i < compostos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(compostos[i].isEmpty());
        EXPECT_EQ(decompostos[i], compostos[i]);
        EXPECT_FALSE(decompostos[i].contains('?'));
    }
    EXPECT_TRUE(decompostos[0].contains("Jos\xE9 da Concei\xE7\xE3o")) << "Windows-1252";
    EXPECT_TRUE(decompostos[0].contains("Fazenda S\xE3o Jo\xE3o"));
}
