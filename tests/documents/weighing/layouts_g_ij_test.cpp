// Layout G (two condensed columns a page, the summary groups) and the slaughter romaneios I
// and J, against the real server, compared with pages written from the layouts' tables.
#include "tests/documents/weighing/romaneio_fixture.h"

using namespace korva::documents;
using namespace romaneio;

namespace {

struct Layouts : ::testing::Test, Banco {
    QTemporaryDir dir;
    QString arquivo = dir.filePath("romaneio.txt");

    QString valor(const std::string& select) {
        PGresult* r = PQexec(conn, select.c_str());
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    }
};

// Row k of n in layout G: weighing g = n + 1 - k (the heaviest first), both halves 100 + g.
QString linhaG(int n, int k) {
    const int g = n + 1 - k;
    const QString meia = QStringLiteral("%1,0").arg(100 + g, 3, 10, QLatin1Char('0'));
    return QStringLiteral("%1  Boi Gordo Boi - Pa  ").arg(k, 3, 10, QLatin1Char('0')) + meia +
           " + " + meia + " = " + QStringLiteral("%1,0").arg(200 + 2 * g, 3, 10, QLatin1Char('0'));
}

const QString kTitulosG = QStringLiteral("SEQ  PRODUTO             PESO KGS");

void cabecalhoG(const Arquivo& a, int pagina, bool titulosDaLista = true) {
    EXPECT_EQ(a.linha(pagina, 1), QString(19, u' ') + "RELATORIO DE PESAGENS");
    EXPECT_EQ(a.linha(pagina, 3), Pagina()
                                      .em(1, 1, "DATA......:")
                                      .em(1, 14, "10/03/2026")
                                      .em(1, 60, "LOTE...:")
                                      .em(1, 70, "0501")
                                      .linhas[0]);
    EXPECT_EQ(a.linha(pagina, 4),
              Pagina().em(1, 1, "FORNECEDOR:").em(1, 60, "INICIO.:").em(1, 70, "06:30").linhas[0]);
    EXPECT_EQ(a.linha(pagina, 5), Pagina()
                                      .em(1, 1, "PECUARISTA:")
                                      .em(1, 14, "Agropecuária Santa Luzia Ltda")
                                      .em(1, 60, "TERMINO:")
                                      .em(1, 70, "11:45")
                                      .linhas[0]);
    if (!titulosDaLista) return;
    EXPECT_EQ(a.linha(pagina, 6), QString(80, u'='));
    EXPECT_EQ(a.linha(pagina, 7), kTitulosG.leftJustified(40, u' ') + kTitulosG);
    EXPECT_EQ(a.linha(pagina, 8), QString(80, u'='));
}

}  // namespace

TEST_F(Layouts, GColumnsAndPagesFor10_11_112And150Weighings) {
    // Each stretch of rows: first and last sequence, page, first line, right column. In the
    // file a right-column row follows its left neighbour after one blank (column 48).
    struct Trecho {
        int de, ate, pagina, linha;
        bool direita;
    };
    struct Caso {
        int n;
        std::vector<Trecho> trechos;
        int paginaRegra, linhaRegra;
    } const casos[] = {
        {10, {{1, 5, 1, 9, false}, {6, 10, 1, 9, true}}, 1, 14},
        {11, {{1, 6, 1, 9, false}, {7, 11, 1, 9, true}}, 1, 15},
        {112, {{1, 56, 1, 9, false}, {57, 112, 1, 9, true}}, 1, 65},
        {150,
         {{1, 56, 1, 9, false},
          {57, 112, 1, 9, true},
          {113, 131, 2, 9, false},
          {132, 150, 2, 9, true}},
         2,
         28},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        sql("DELETE FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = 71001");
        pesagens(kLote, 1, c.n, "100 + g", "100 + g");
        ImprimeRomaneioLayoutG(contexto(arquivo));
        const Arquivo a(arquivo);
        cabecalhoG(a, 1);
        for (const Trecho& t : c.trechos)
            for (int k = t.de; k <= t.ate; ++k) {
                const QString linha = a.linha(t.pagina, t.linha + k - t.de);
                EXPECT_EQ(t.direita ? linha.mid(47) : linha.left(46), linhaG(c.n, k)) << k;
            }
        EXPECT_EQ(a.linha(c.paginaRegra, c.linhaRegra), QString(80, u'='));
        if (c.n == 150) cabecalhoG(a, 2);
        if (c.n == 112) {  // the summary starts on page 2, under the header
            cabecalhoG(a, 2, false);
            EXPECT_EQ(a.linha(2, 6), "");
            EXPECT_EQ(a.linha(2, 7), QString(19, u' ') + "RESUMO DE PESAGENS");
        }
    }
}

TEST_F(Layouts, GSummaryGroupsAndTheEmailCounts) {
    pesagens(kLote, 1, 12, "100 + g", "100 + g");
    const QString tipo = QStringLiteral("TIPO") + QString(16, u' ') + "QTD.ANIMAIS" +
                         QString(9, u' ') + "PESO KGS" + QString(11, u' ') + " MEDIA";
    // 12 carcasses of 2 x (100 + g) kg: 2.556,0 kg, 213,0 kg a head.
    struct {
        void (*imprime)(const ContextoRomaneio&);
        QString qtd;
    } const casos[] = {{ImprimeRomaneioLayoutG, "0012,0"}, {ImprimeRomaneioLayoutGEmail, "0012"}};
    for (const auto& c : casos) {
        c.imprime(contexto(arquivo));
        const Arquivo a(arquivo);
        const auto totais = [&](const char* rotulo) {
            return Pagina()
                .em(1, 1, rotulo)
                .em(1, 25, c.qtd)
                .em(1, 41, "02556,0")
                .em(1, 60, "0213,0")
                .linhas[0];
        };
        EXPECT_EQ(a.linha(1, 14).left(46), linhaG(12, 6));
        EXPECT_EQ(a.linha(1, 15), QString(80, u'='));
        EXPECT_EQ(a.linha(1, 16), QString(19, u' ') + "RESUMO DE PESAGENS");
        EXPECT_EQ(a.linha(1, 17), QString(80, u'='));
        EXPECT_EQ(a.linha(1, 18), tipo);
        EXPECT_EQ(a.linha(1, 19), QString(80, u'='));
        EXPECT_EQ(a.linha(1, 20), totais("Boi Gordo Boi - Pa"));
        EXPECT_EQ(a.linha(1, 21), QString(80, u'-'));
        EXPECT_EQ(a.linha(1, 22), totais("TOTAIS:"));
        EXPECT_EQ(a.linha(1, 23), QString(80, u'='));
        EXPECT_EQ(a.linha(1, 24), totais("TOTAL GERAL:"));
        EXPECT_EQ(a.linha(1, 25), QString(80, u'*'));
    }

    // A condemned carcass sorts last and has a group of its own after the regular group's
    // totals; the grand total comes once, at the end.
    sql("UPDATE korva_pec.tipificacao_gado SET condenacao = 1 WHERE id_tipificacao_gado = 51;"
        "UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 51 WHERE id_carcaca_pesagem = "
        "900012");
    ImprimeRomaneioLayoutG(contexto(arquivo));
    const Arquivo a(arquivo);
    EXPECT_EQ(a.linha(1, 14).mid(47), "012  Boi Gordo Boi - Pa M112,0 + 112,0 = 224,0");
    const QString texto = a.paginas[0].join(u'\n');
    const auto pos = [&](const QString& s) { return texto.indexOf(s); };
    EXPECT_LT(pos("RESUMO DE PESAGENS"), pos("TOTAIS:"));
    EXPECT_LT(pos("TOTAIS:"), pos("RESUMO DE ANIMAIS SEQUESTRADOS"));
    EXPECT_LT(pos("RESUMO DE ANIMAIS SEQUESTRADOS"), pos("TOTAL GERAL:"));
    EXPECT_EQ(texto.count("TOTAL GERAL:"), 1);
    EXPECT_EQ(texto.count("TOTAIS:"), 2);
    EXPECT_TRUE(texto.contains(Pagina()
                                   .em(1, 1, "TOTAL GERAL:")
                                   .em(1, 25, "0012,0")
                                   .em(1, 41, "02556,0")
                                   .em(1, 60, "0213,0")
                                   .linhas[0]));

    // A lot without start prints nothing after "INICIO.:", and no "TERMINO:" without end.
    sql("UPDATE korva_pec.lote_abate SET data_inicio = NULL, data_fim = NULL WHERE id_lote_abate = "
        "71001");
    ImprimeRomaneioLayoutG(contexto(arquivo));
    const Arquivo s(arquivo);
    EXPECT_EQ(s.linha(1, 4), Pagina().em(1, 1, "FORNECEDOR:").em(1, 60, "INICIO.:").linhas[0]);
    EXPECT_EQ(
        s.linha(1, 5),
        Pagina().em(1, 1, "PECUARISTA:").em(1, 14, "Agropecuária Santa Luzia Ltda").linhas[0]);
}

TEST_F(Layouts, IAndJWithA55thCarcassOnPage2) {
    pesagens(kLote, 1, 55, "100", "110");
    sql("UPDATE korva_pec.carcaca_pesagem SET percentual_desconto_peso = 2 WHERE id_lote_abate = "
        "71001;"
        "INSERT INTO korva_pec.registro_abate (id_lote_abate, sequencia_abate, id_carcaca_pesagem)"
        " SELECT 71001, id_carcaca_pesagem - 900000, id_carcaca_pesagem FROM "
        "korva_pec.carcaca_pesagem"
        " WHERE id_lote_abate = 71001");
    const QString hoje = valor("SELECT to_char(current_date, 'DD/MM/YYYY')");
    const QString usuario = valor("SELECT current_user");
    Pagina cab;
    cab.em(1, 2, "Frigorífico Vale do Cerrado Ltda").em(2, 25, "ROMANEIO DE ABATE");
    cab.em(3, 1, "LOTE......:").em(3, 13, "00501").em(3, 20, "DATA:").em(3, 27, "10/03/2026");
    cab.em(3, 50, "IMPRESSO EM:").em(3, 63, hoje);
    cab.em(4, 1, "PECUARISTA:")
        .em(4, 13, "Agropecuária Santa Luzia Ltda")
        .em(4, 50, "USUARIO....:")
        .em(4, 63, usuario);
    cab.em(5, 1, "FAZENDA...:")
        .em(5, 13, "Fazenda Três Marias")
        .em(5, 50, "CIDADE.....:")
        .em(5, 63, "Cáceres");
    cab.em(6, 1, "COMPRADOR.:").em(6, 50, "CONTRATO...:").em(6, 63, "15209");
    cab.em(7, 1, QString(90, u'-'));
    const QString regra(90, u'-');

    // Layout J: discounted weights 100 - 2,00, 110 - 2,20 and 210 - 4,20; 205,80 / 15 = 13,72 @.
    ImprimeRomaneioLayoutJ(contexto(arquivo));
    const Arquivo j(arquivo);
    ASSERT_EQ(j.paginas.size(), 2u);
    const auto carcacaJ = [](int seq) {
        return Pagina()
            .em(1, 1, QStringLiteral("%1").arg(seq, 3, 10, QLatin1Char('0')))
            .em(1, 5, "Boi Gordo")
            .em(1, 15, "100,00")
            .em(1, 22, "110,00")
            .em(1, 29, "210,00")
            .em(1, 36, "098,00")
            .em(1, 43, "107,80")
            .em(1, 50, "205,80")
            .em(1, 57, "13,72")
            .em(1, 63, "Macho Cas")
            .em(1, 73, "Boi - Padrão")
            .linhas[0];
    };
    for (int l = 1; l <= 7; ++l) {
        EXPECT_EQ(j.linha(1, l), semBrancosFinais(cab.linhas[l - 1])) << l;
        EXPECT_EQ(j.linha(2, l), semBrancosFinais(cab.linhas[l - 1])) << l;
    }
    EXPECT_EQ(
        j.linha(1, 8),
        "SEQ DESCRICAO BANDA1 BANDA2 PESO   BANDA1 BANDA2 PESO   @/CAB DESTINO   CLASSIFICACAO");
    EXPECT_EQ(j.linha(1, 9), regra);
    EXPECT_EQ(j.linha(1, 10), carcacaJ(1));
    EXPECT_EQ(j.linha(1, 63), carcacaJ(54));
    EXPECT_EQ(j.linha(1, 64), "");
    EXPECT_EQ(j.linha(2, 8), carcacaJ(55));
    EXPECT_EQ(j.linha(2, 9), regra);
    EXPECT_EQ(j.linha(2, 11), QString(35, u' ') + "RESUMO DO ROMANEIO");
    EXPECT_EQ(j.linha(2, 12),
              "ESPECIE DESTINO   CLASSIFICACAO     CBCS PESO BRUTO  QUEBRA  PESO LIQUIDO  MED. KG "
              "MED. @");
    EXPECT_EQ(j.linha(2, 13), Pagina()
                                  .em(1, 1, "Boi Gord")
                                  .em(1, 9, "Macho Cas")
                                  .em(1, 19, "Boi - Padrão")
                                  .em(1, 37, "0055")
                                  .em(1, 42, "11550,00")
                                  .em(1, 54, "231,00")
                                  .em(1, 62, "11319,00")
                                  .em(1, 76, "205,80")
                                  .em(1, 84, "13,72")
                                  .linhas[0]);
    EXPECT_EQ(j.linha(2, 14), regra);
    EXPECT_EQ(j.linha(2, 15), Pagina()
                                  .em(1, 19, "TOTAL:")
                                  .em(1, 37, "0055")
                                  .em(1, 42, "11550,00")
                                  .em(1, 54, "231,00")
                                  .em(1, 62, "11319,00")
                                  .em(1, 76, "205,80")
                                  .linhas[0]);

    // Layout I: seven columns, the summary's "@" is the gross weight in arrobas (770,00).
    ImprimeRomaneioLayoutI(contexto(arquivo));
    const Arquivo i(arquivo);
    EXPECT_EQ(i.linha(1, 8), "SEQ DESCRICAO BANDA1 BANDA2 PESO   @/CAB   CLASSIFICACAO");
    EXPECT_EQ(i.linha(2, 8), Pagina()
                                 .em(1, 1, "055")
                                 .em(1, 5, "Boi Gordo")
                                 .em(1, 15, "100,00")
                                 .em(1, 22, "110,00")
                                 .em(1, 29, "210,00")
                                 .em(1, 36, "13,72")
                                 .em(1, 44, "Boi - Padrão")
                                 .linhas[0]);
    EXPECT_EQ(i.linha(2, 12),
              "ESPECIE CLASSIFICACAO     CBCS PESO BRUTO    @       MED. KG MED. @");
    EXPECT_EQ(i.linha(2, 13), Pagina()
                                  .em(1, 1, "Boi Gord")
                                  .em(1, 9, "Boi - Padrão")
                                  .em(1, 27, "0055")
                                  .em(1, 32, "11550,00")
                                  .em(1, 46, "770,00")
                                  .em(1, 54, "205,80")
                                  .em(1, 62, "13,72")
                                  .linhas[0]);
    EXPECT_EQ(i.linha(2, 15), Pagina()
                                  .em(1, 9, "TOTAL:")
                                  .em(1, 27, "0055")
                                  .em(1, 32, "11550,00")
                                  .em(1, 46, "770,00")
                                  .em(1, 54, "205,80")
                                  .em(1, 62, "13,72")
                                  .linhas[0]);
}

TEST_F(Layouts, IPrintsTheRancherOfTheLotBeingPrinted) {
    // Lot 71002 holds cattle of another rancher, from another property, than the order's.
    sql("INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
        "id_propriedade_rural,"
        " id_entidade_proprietario, quantidade) VALUES (3902, 15209, 514, 109, 5);"
        "INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, "
        "id_recebimento_gado,"
        " id_especie_gado, quantidade) VALUES (39021, 3902, 1, 5);"
        "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, "
        "numero_lote,"
        " situacao) VALUES (71002, 15209, 1, 502, 'A');"
        "INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, "
        "quantidade)"
        " VALUES (71002, 39021, 5)");
    pesagens(kLote, 1, 2, "100", "100");
    pesagens(71002, 3, 4, "100", "100");
    struct {
        qint64 lote;
        void (*imprime)(const ContextoRomaneio&);
        QString pecuarista, fazenda, cidade;
    } const casos[] = {
        {71002, ImprimeRomaneioLayoutI, "Sebastião Rodrigues da Silva Filho",
         "Fazenda Estrela do Norte", "Rondonópolis"},
        {kLote, ImprimeRomaneioLayoutI, "Agropecuária Santa Luzia Ltda", "Fazenda Três Marias",
         "Cáceres"},
        {71002, ImprimeRomaneioLayoutJ, "Agropecuária Santa Luzia Ltda", "Fazenda Três Marias",
         "Cáceres"},
    };
    for (const auto& c : casos) {
        c.imprime(contexto(arquivo, c.lote));
        const Arquivo a(arquivo);
        EXPECT_EQ(a.linha(1, 4).mid(12, 36).trimmed(), c.pecuarista) << c.lote;
        EXPECT_EQ(a.linha(1, 5).mid(12, 36).trimmed(), c.fazenda) << c.lote;
        EXPECT_EQ(a.linha(1, 5).mid(62), c.cidade) << c.lote;
    }
}

// Weights at the columns' limit (numeric(15,3)): layout I's arrobas come out to the cent as
// layout J's figures do. 999.999.999.999,999 + 999.999.999.999,990 = 1.999.999.999.999,989 kg
// / 15 = 133.333.333.333,3326 @; the average 1.999.999.999.999,99 kg / 15 = 133.333.333.333,3327 @.
TEST_F(Layouts, IDividesHugeWeightsToTheCent) {
    pesagens(kLote, 1, 1, "999999999999.999", "999999999999.990");
    ImprimeRomaneioLayoutI(contexto(arquivo));
    const Arquivo i(arquivo);
    // The summary row and the total line carry the same figures.
    const auto figuras = [](Pagina p) {
        return p.em(1, 27, "0001")
            .em(1, 32, "1999999999999,99")
            .em(1, 46, "133333333333,33")
            .em(1, 54, "1999999999999,99")
            .em(1, 62, "133333333333,33")
            .linhas[0];
    };
    EXPECT_EQ(i.linha(1, 15), figuras(Pagina().em(1, 1, "Boi Gord").em(1, 9, "Boi - Padrão")));
    EXPECT_EQ(i.linha(1, 17), figuras(Pagina().em(1, 9, "TOTAL:")));
}
