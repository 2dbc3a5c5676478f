// The slaughter romaneios against the real server: report H's carcass list and summaries over
// one lot or several, with the desclassification by half on and off, and the lot report of
// the preview (layout N) with its weights, yields and weight break.
#include "documents/reports/RomaneioAbateH.h"
#include "documents/reports/RomaneioLayoutM.h"
#include "documents/reports/TF_OrdemCompraDetalheRomaneioAbate.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Form.h"
#include "tests/documents/banco_documentos.h"

#include <QRegularExpression>
#include <map>
#include <QTemporaryDir>

using namespace korva;
using namespace korva::documents;
using db::Decimal;

namespace {

Decimal soma(db::Query& q, const char* campo) {
    Decimal s;
    for (q.First(); !q.Eof(); q.Next()) s += Decimal::fromFieldOr0(q.FieldByName(campo));
    return s;
}

struct Romaneio : ::testing::Test {
    documentos::Banco b;
};

}  // namespace

// Lot 60065 has 20 carcasses: Σ PESO1 3,023.000 + Σ PESO2 3,020.500 = 6,043.500 kg.
TEST_F(Romaneio, ReportHTotalsEqualBothHalvesWithAndWithoutDesclassificationByHalf) {
    // One half of three carcasses classified apart.
    b.sql(
        "update korva_pec.carcaca_pesagem set id_tipificacao_gado_b = 55, id_qualidade_carcaca_b = "
        "1 "
        "where id_carcaca_pesagem in (select id_carcaca_pesagem from korva_pec.carcaca_pesagem "
        "where id_lote_abate = 60065 order by 1 limit 3)");
    int linhas[2] = {0, 0};
    for (int banda : {0, 1}) {
        b.sql("update korva_pec.parametros set utiliza_desclassificacao_banda = " +
              std::to_string(banda) + " where codigo_empresa = 1");
        RomaneioAbateH h(RomaneioAbateH::Titulo::RomaneioDeAbate);
        ASSERT_TRUE(h.Abre({15265, 60065, false}));
        EXPECT_EQ(h.Q_RomaneioAbate.RecordCount(), 20);
        EXPECT_EQ(Decimal::fromFieldOr0(h.Q_RomaneioAbate.FieldByName("TOTAL_GERAL")).toQString(),
                  "6043.500");
        EXPECT_EQ(soma(h.Q_ResumoRomaneioAbate, "PESO").toQString(), "6043.500")
            << "banda " << banda;
        EXPECT_EQ(soma(h.Q_ResumoRomaneioAbate, "QUANTIDADE"), Decimal(20)) << "banda " << banda;
        EXPECT_EQ(
            Decimal::fromFieldOr0(h.Q_ResumoRomaneioAbate.FieldByName("PESO_TOTAL")).toQString(),
            "6043.500");
        EXPECT_EQ(soma(h.Q_ResumoRomaneioAbate2, "PESO").toQString(), "6043.500");
        linhas[banda] = h.Q_ResumoRomaneioAbate.RecordCount();
    }
    EXPECT_GT(linhas[1], linhas[0]) << "the halves classified apart make rows of their own";
    RomaneioAbateH h(RomaneioAbateH::Titulo::RomaneioDeAbate);
    ASSERT_TRUE(h.Abre({15265, 60065, false}));
    h.Q_RomaneioAbate.First();
    EXPECT_EQ(h.Q_RomaneioAbate.FieldByName("SEQBANDA1").AsString(), "0001");
    EXPECT_EQ(h.Q_RomaneioAbate.FieldByName("SEQBANDA2").AsString(), "0002");
    h.Q_RomaneioAbate.Last();
    EXPECT_EQ(h.Q_RomaneioAbate.FieldByName("SEQBANDA1").AsString(), "0039");
    EXPECT_EQ(h.Q_RomaneioAbate.FieldByName("SEQBANDA2").AsString(), "0040");
}

TEST_F(Romaneio, ReportHOfTheChosenLotsCoversThemAllInItsSummaries) {
    frame::LimpaClausulaIn(1);
    frame::InsereClausulaIn(1, 60065);
    frame::InsereClausulaIn(1, 60066);
    RomaneioAbateH h(RomaneioAbateH::Titulo::RomaneoDeFaena);
    ASSERT_TRUE(h.Abre({15265, 0, true}));
    EXPECT_EQ(h.Q_RomaneioAbate.RecordCount(), 30);
    const Decimal total = Decimal::fromFieldOr0(h.Q_RomaneioAbate.FieldByName("TOTAL_GERAL"));
    EXPECT_EQ(soma(h.Q_ResumoRomaneioAbate, "PESO"), total);
    EXPECT_EQ(soma(h.Q_ResumoRomaneioAbate2, "QUANTIDADE"), Decimal(30));
    QTemporaryDir pasta;
    h.rbRelatorioRomaneioAbate().exportPdf(pasta.filePath("h.pdf"));
    if (const QByteArray docs = qgetenv("KORVA_DOCS"); !docs.isEmpty())
        h.rbRelatorioRomaneioAbate().renderPage(0, 90).save(QString::fromLocal8Bit(docs) +
                                                            "/romaneio_h.png");
    const QString texto = documentos::textoPdf(pasta.filePath("h.pdf"));
    for (const char* t :
         {"Romaneo de Faena", "Banda Um", "Quantidade de Animais", "Estabelecimento:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    // The footer's time is hours and minutes.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d\\b"))
                    .match(texto)
                    .hasMatch());
    // No carcass: the lot page refuses the print.
    EXPECT_FALSE(h.Abre({15265, 999999, false}));
}

TEST_F(Romaneio, ReportNWeightsYieldsAndBreak) {
    b.sql(R"(
DELETE FROM korva_pec.registro_abate WHERE id_lote_abate = 60065;
INSERT INTO korva_pec.registro_abate (id_lote_abate, sequencia_abate, id_especie, id_carcaca_pesagem, sexo, id_idade,
    id_tipificacao_carcaca, id_tipificacao, id_qualidade)
SELECT c.id_lote_abate, c.sequencia_abate, c.id_especie_gado, c.id_carcaca_pesagem, 'M', 2, 1, 54, 24
  FROM korva_pec.carcaca_pesagem c WHERE c.id_lote_abate = 60065;
-- One animal without an age never shows.
UPDATE korva_pec.registro_abate SET id_idade = NULL
 WHERE id_registro_abate = (SELECT max(id_registro_abate) FROM korva_pec.registro_abate WHERE id_lote_abate = 60065);
UPDATE korva_pec.lote_abate SET peso_fazenda = NULL, peso_balancao = 12000 WHERE id_lote_abate = 60065;)");
    std::unique_ptr<TF_OrdemCompraDetalheRomaneioAbate> n(
        ui::Form::make<TF_OrdemCompraDetalheRomaneioAbate>(nullptr));
    n->abreConsultas(60065);
    db::Query& q = n->QRelatorio;
    ASSERT_EQ(q.RecordCount(), 19);
    EXPECT_EQ(q.FieldByName("CABECAS").AsInteger(), 19);
    EXPECT_EQ(q.FieldByName("OCORRENCIA").AsString(), QString::fromUtf8("Não"));
    // Without a farm weight: no break, and "0 %" instead of a division by zero.
    EXPECT_EQ(q.FieldByName("PERCENTUAL_QUEBRA").AsString(), "0 %");
    EXPECT_EQ(q.FieldByName("RENDIMENTO_PROPRIEDADE").AsString(), "0 %");
    const Decimal carcacas = Decimal::fromFieldOr0(q.FieldByName("PESO_CARCACAS_LIQUIDO"));
    EXPECT_EQ(
        q.FieldByName("RENDIMENTO_FRIGORIFICO").AsString(),
        carcacas.divided(*Decimal::parse("120"), 2, db::Rounding::HalfUp).toLocalString() + " %");
    EXPECT_TRUE(n->Q_Ocorrencias.IsEmpty());
    EXPECT_EQ(n->Q_Negociacao.RecordCount(), 2) << "two unit values of the lot";
    // Farm weight 6,600: break 6,600 - 12,000 scale = -5,400, -81.82 % of the farm weight.
    b.sql("update korva_pec.lote_abate set peso_fazenda = 6600 where id_lote_abate = 60065");
    n->abreConsultas(60065);
    EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("QUEBRA")).toQString(), "-5400.000");
    EXPECT_EQ(q.FieldByName("PERCENTUAL_QUEBRA").AsString(), "-81,82 %");
    QTemporaryDir pasta;
    n->ppReport().exportPdf(pasta.filePath("n.pdf"));
    if (const QByteArray docs = qgetenv("KORVA_DOCS"); !docs.isEmpty())
        n->ppReport().renderPage(0, 90).save(QString::fromLocal8Bit(docs) + "/romaneio_n.png");
    const QString texto = documentos::textoPdf(pasta.filePath("n.pdf"));
    for (const char* t :
         {"Romaneio Abate", "Resumo", "Ocorrências Abate", "Resumo do Abate",
          "Negociação Peso de Carcaça (Morto)", "Valor (A)", "-81,82 %", "Usuário: "})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

namespace {

// An arroba as the weighing lists print it: 15 kg, cut at four places, rounded to three.
Decimal arroba(const Decimal& kg) {
    return kg.divided(Decimal(15), 4, db::Rounding::Down).rescaled(3, db::Rounding::HalfUp);
}

Decimal campoM(db::Query& q, const char* nome) {
    return Decimal::fromFieldOr0(q.FieldByName(nome));
}

// The printed figure: `casas` places, a comma and dots between thousands.
QString impresso(const Decimal& d, int casas) {
    QString s = d.rescaled(casas, db::Rounding::HalfUp).toLocalString();
    for (int i = s.indexOf(u',') - 3; i > (s.startsWith(u'-') ? 1 : 0); i -= 3) s.insert(i, u'.');
    return s;
}

}  // namespace

// Lot 60065 with its last four carcasses made cows, one sanitary-slaughter ox of 250 kg and a
// condemned price line of one head, 150 kg. Every figure is checked against the stored rows,
// summed here.
TEST_F(Romaneio, ReportMFiguresToTheCentAgainstTheStoredLot) {
    b.sql(R"(
UPDATE korva_pec.carcaca_pesagem SET id_especie_gado = 2
 WHERE id_carcaca_pesagem IN (SELECT id_carcaca_pesagem FROM korva_pec.carcaca_pesagem
                               WHERE id_lote_abate = 60065 ORDER BY 1 DESC LIMIT 4);
INSERT INTO korva_pec.abate_sanitario (id_lote_abate, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca,
    peso_medio) VALUES (60065, 1, 54, 24, 250.000);
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
    id_qualidade_carcaca, quantidade, peso, peso_liquido, valor_unitario, desconto) VALUES
  (60065, 'M', 12, 55, 24, 1, 150, 150.000, 0, 0);
-- Live-weight lines never count for an order priced by carcass weight.
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
    id_qualidade_carcaca, quantidade, peso, peso_liquido, valor_unitario, desconto) VALUES
  (60065, 'V', 12, 54, 24, 3, 900, 900.000, 100, 0);
UPDATE korva_pec.ordem_compra_gado SET peso_morto = 1 WHERE id_ordem_compra_gado = 15265;)");
    // The stored carcasses, summed per species here.
    std::map<qint64, std::pair<int, Decimal>> especies;
    {
        db::Query c;
        c.setDatabase(&b.db);
        c.SetSQL(
            QStringLiteral("select id_especie_gado, peso1, peso2 from korva_pec.carcaca_pesagem "
                           "where id_lote_abate = 60065"));
        c.Open();
        for (c.First(); !c.Eof(); c.Next()) {
            auto& e = especies[c.FieldByName("id_especie_gado").AsInteger()];
            e.first += 1;
            e.second += campoM(c, "peso1") + campoM(c, "peso2");
        }
    }
    ASSERT_EQ(especies.size(), 2u);
    ASSERT_EQ(especies[2].first, 4);
    const Decimal total = especies[1].second + especies[2].second;

    RomaneioLayoutM m;
    ASSERT_TRUE(m.Abre(60065));
    db::Query& q = m.Q_LayoutM;
    ASSERT_EQ(q.RecordCount(), 20);
    EXPECT_EQ(campoM(q, "TOTAL_GERAL"), total);
    EXPECT_EQ(campoM(q, "TOTAL_GERAL_ARROBA"), arroba(total));
    EXPECT_EQ(campoM(q, "TOTAL_MEDIA_ARROBA"), arroba(total.divided(Decimal(20), 10)));
    EXPECT_EQ(campoM(q, "TOTAL_GERAL_MEDIA"), total.divided(Decimal(20), 2, db::Rounding::HalfUp));
    EXPECT_EQ(q.FieldByName("QUANTIDADE_CABECA").AsInteger(), 20);
    // Grouped by species: the 16 oxen first, then the 4 cows, each row with its species' totals.
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 e = q.FieldByName("ID_ESPECIE_GADO").AsInteger();
        EXPECT_EQ(e, q.RecNo() <= 16 ? 1 : 2);
        const auto& [n, kg] = especies[e];
        EXPECT_EQ(q.FieldByName("QTD_ANIMAL_ESP").AsInteger(), n);
        EXPECT_EQ(campoM(q, "PESO_KG_ESP"), kg);
        EXPECT_EQ(campoM(q, "MEDIA_KG_ESP"), kg.divided(Decimal(n), 2, db::Rounding::HalfUp));
        EXPECT_EQ(campoM(q, "PESO_ARROBA_ESP"), arroba(kg));
        EXPECT_EQ(campoM(q, "MEDIA_ARROBA_ESP"), arroba(kg.divided(Decimal(n), 10)));
        EXPECT_EQ(campoM(q, "TOTAL_ARROBA"), arroba(campoM(q, "PESO") + campoM(q, "PESO2")));
    }
    // Species totals over the head range, the sanitary ox included.
    db::Query& t = m.Q_TotalGeral;
    ASSERT_EQ(t.RecordCount(), 2);
    t.First();
    EXPECT_EQ(t.FieldByName("QUANTIDADE").AsInteger(), 17);
    EXPECT_EQ(campoM(t, "TOTAL_KG"), especies[1].second + Decimal(250));
    EXPECT_EQ(campoM(t, "TOTAL_ARROBA"), arroba(especies[1].second + Decimal(250)));
    // The price lines: 10 head, 2,700 kg at 300.0000 = 54,000.00; 5 head, 1,312.5 kg at
    // 295.5000 = 25,856.25; the condemned head is neither a classification nor worth anything.
    m.AbreEspecie(1);
    db::Query& cl = m.Q_Classificacao;
    ASSERT_EQ(cl.RecordCount(), 2);
    cl.First();
    EXPECT_EQ(campoM(cl, "VALOR_UNITARIO").toQString(), "300.0000");
    EXPECT_EQ(campoM(cl, "ARROBA").toQString(), "180.000");
    EXPECT_EQ(campoM(cl, "MEDIA").toQString(), "270.00");
    EXPECT_EQ(campoM(cl, "MEDIA_ARROBA").toQString(), "18.000");
    cl.Next();
    EXPECT_EQ(campoM(cl, "QUANTIDADE"), Decimal(5));
    EXPECT_EQ(campoM(cl, "ARROBA").toQString(), "87.500");
    EXPECT_EQ(campoM(cl, "MEDIA").toQString(), "262.50");
    EXPECT_EQ(campoM(m.Q_Animais_Detalhe, "VALOR_TOTAL").toQString(), "79856.25");
    EXPECT_EQ(campoM(m.Q_Animais_Detalhe, "TOTAL_ROMANEIO").toQString(), "79856.25");
    EXPECT_EQ(campoM(m.Q_TotalGeral_Classi, "QUANTIDADE"), Decimal(16));
    EXPECT_EQ(campoM(m.Q_TotalGeral_Classi, "PESO").toQString(), "4162.500");
    EXPECT_EQ(campoM(m.Q_TotalGeral_Classi, "ARROBA").toQString(), "277.500");
    ASSERT_EQ(m.Q_Condenados.RecordCount(), 1);
    EXPECT_EQ(campoM(m.Q_Condenados, "MEDIA_ARROBA").toQString(), "10.000");
    // Typification by halves of the 16 oxen and the sanitary ox as one.
    Decimal metades;
    for (m.Q_Tipificacao.First(); !m.Q_Tipificacao.Eof(); m.Q_Tipificacao.Next())
        metades += campoM(m.Q_Tipificacao, "Quantidade");
    EXPECT_EQ(metades, Decimal(17));
    m.AbreEspecie(2);
    EXPECT_TRUE(m.Q_Classificacao.IsEmpty()) << "the cows have no price line of their own";

    QTemporaryDir pasta;
    m.ppLayout_M().exportPdf(pasta.filePath("m.pdf"));
    if (const QByteArray docs = qgetenv("KORVA_DOCS"); !docs.isEmpty())
        m.ppLayout_M().renderPage(0, 90).save(QString::fromLocal8Bit(docs) + "/romaneio_m.png");
    const QString texto = documentos::textoPdf(pasta.filePath("m.pdf"));
    for (const QString& s :
         {QStringLiteral("Romaneio de Abate"), QStringLiteral("Peso Liquído"),
          QStringLiteral("Média por cabeça @:"), QStringLiteral("Total Produto:"),
          QStringLiteral("Total Condenados:"), QStringLiteral("Total Romaneio"),
          QStringLiteral("79.856,25"), QStringLiteral("4.162,50"), QStringLiteral("277,500"),
          QStringLiteral("0020,0"), QStringLiteral("Vaca Gorda"), QStringLiteral("Nome Usuário: "),
          impresso(total, 2), impresso(arroba(total), 3)})
        EXPECT_TRUE(texto.contains(s)) << s.toStdString();
    EXPECT_FALSE(m.Abre(999999)) << "a lot without carcasses";
}

// Report M is laid out and printed on Letter paper (215.9 × 279.4 mm, 612 × 792 points), the
// other reports on A4.
TEST_F(Romaneio, ReportMIsOnLetterPaper) {
    RomaneioLayoutM m;
    ASSERT_TRUE(m.Abre(60065));
    report::Report& r = m.ppLayout_M();
    EXPECT_EQ(r.paper(), report::Paper::Letter);
    const QByteArray pdf = r.pdfBytes();
    ASSERT_GT(r.pageCount(), 0);
    for (int i = 0; i < r.pageCount(); ++i) {
        EXPECT_DOUBLE_EQ(r.page(i).width, 215.9) << i;
        EXPECT_DOUBLE_EQ(r.page(i).height, 279.4) << i;
    }
    const QRegularExpression caixa(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
    int paginas = 0;
    for (auto it = caixa.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); ++paginas) {
        const QRegularExpressionMatch c = it.next();
        EXPECT_NEAR(c.captured(1).toDouble(), 612, 0.5);
        EXPECT_NEAR(c.captured(2).toDouble(), 792, 0.5);
    }
    EXPECT_EQ(paginas, r.pageCount());
    EXPECT_EQ(report::Report().paper(), report::Paper::A4);
}
