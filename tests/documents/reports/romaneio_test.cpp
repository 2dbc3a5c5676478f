// The slaughter romaneios against the real server: report H's carcass list and summaries over
// one lot or several, with the desclassification by half on and off, and the lot report of
// the preview (layout N) with its weights, yields and weight break.
#include "documents/reports/RomaneioAbateH.h"
#include "documents/reports/TF_OrdemCompraDetalheRomaneioAbate.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Form.h"
#include "tests/documents/banco_documentos.h"

#include <QRegularExpression>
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
