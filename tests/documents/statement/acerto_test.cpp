// The settlement statement against the real server: its figures to the cent from the stored
// lots (and as the PDFs read), the choice of report, and the e-mail queued whole or not at all.
#include "documents/statement/RelatoriosAcerto.h"
#include "documents/statement/TF_OrdemCompraDetalheRelAdiantamento.h"
#include "documents/weighing/Romaneio.h"
#include "frame/module/NumEdit.h"
#include "frame/routines/U_KORVA.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "tests/documents/banco_documentos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

using namespace korva;
using namespace korva::documents;
using db::Decimal;

namespace {

struct Acerto : ::testing::Test {
    documentos::Banco b;
    QTemporaryDir pasta;

    EntradaAcerto entrada(bool reciboUnico) {
        EntradaAcerto e;
        e.ordem = 15265;
        e.adiantamento = *Decimal::parse("5000.00");
        e.informaAdiantamento = true;
        e.reciboUnico = reciboUnico;
        e.aliquotaFunrural = *Decimal::parse("1.5");
        return e;
    }
    void lotes(std::initializer_list<qint64> l) {
        frame::LimpaClausulaIn(1);
        for (qint64 x : l) frame::InsereClausulaIn(1, x);
    }
    void layout(const char* l) {
        b.sql(std::string("update korva_pec.parametros set layout_acerto = '") + l +
              "' where codigo_empresa = 1");
    }
    QString pdf(report::Report& r, const QString& nome) {
        const QString arq = pasta.filePath(nome);
        r.exportPdf(arq);
        // The first page as a picture, when asked for (docs/ of the repository).
        if (const QByteArray docs = qgetenv("KORVA_DOCS");
            !docs.isEmpty() && nome.startsWith("acerto_"))
            r.renderPage(0, 90).save(QString::fromLocal8Bit(docs) + "/" +
                                     QFileInfo(nome).baseName() + ".png");
        return documentos::textoPdf(arq);
    }
    static Decimal d(const char* v) { return *Decimal::parse(v); }
    static Decimal soma(std::initializer_list<const char*> parcelas) {
        Decimal t;
        for (const char* p : parcelas) t = t + d(p);
        return t;
    }
    // VALOR_LIQUIDO of each lot's rows, as the server wrote it.
    QStringList liquidos(db::Query& q) {
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString v =
                q.FieldByName("ID_LOTE_ABATE").AsString() + "=" +
                Decimal::fromFieldOr0(q.FieldByName("VALOR_LIQUIDO")).redonda(2).toQString();
            if (!l.contains(v)) l << v;
        }
        return l;
    }
};

}  // namespace

// The two-lot fixture. Lot 60065: 2,700 kg = 180 @ x 300.00 = 54,000.00 and 1,312.5 kg =
// 87.5 @ x 295.50 = 25,856.25, together 79,856.25; lot 60066: 1,000 kg = 66.6667 @ x 310.00 =
// 20,666.6667. Settlement 565 holds lot 60066 (Funrural 644.38 at 1.5 %, IRRF 644.38, CSLL
// 429.58 of its invoice, and a Fundepec of 32.00 on it: 16 heads x 100.00 x 2 %); settlement
// 9901 holds lot 60065 (Funrural 1,200.00 at 1.5 %, expenses 150.00). The recorded advances
// are 1,234.56 (565) and 0 (9901); the typed one 5,000.00.
namespace {

struct Totais : Acerto {
    Totais() {
        b.sql(R"(
UPDATE korva_pec.acerto SET valor_adiantamento = 1234.56, aliquota_fundepec = 2 WHERE id_acerto = 565;
INSERT INTO korva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,
       quantidade, valor_unit_pauta_fundepec) VALUES (9901, 9065, 1, 16, 100);
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, situacao_acerto, cancelado,
       aliquota_funrural, valor_funrural, valor_despesas, valor_adiantamento)
VALUES (9901, 15265, 1, 'E', 0, 1.5, 1200.00, 150.00, 0);
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (9901, 60065);)");
    }
};

struct CasoTotal {
    const char* nome;
    bool reciboUnico, digitado;
    Decimal esperado60065, esperado60066;  // layout B's net value of each lot's page
    Decimal adiantamento60065, adiantamento60066;
};

}  // namespace

// Layout B: each lot's page deducts its own Funrural (1.5 % of its lines: 1,197.84 and 310.00)
// and its share of the advance and of the order's Fundepec, in proportion to its value
// (79,856.25 / 100,522.9167 of each, rounded to the cent; lot 60066, printed last, takes the
// rest); a single receipt deducts the whole advance and Fundepec once from the order's total
// and both Funrurals.
TEST_F(Totais, LayoutBDeductsTheAdvanceOnceAndEachLotItsOwn) {
    layout("B");
    lotes({60065, 60066});
    const CasoTotal casos[] = {
        {"typed, per lot", false, true, soma({"79856.25", "-1197.84", "-3972.04", "-25.42"}),
         soma({"20666.6667", "-310.00", "-1027.96", "-6.58"}), d("3972.04"), d("1027.96")},
        {"recorded, per lot", false, false, soma({"79856.25", "-1197.84", "-980.74", "-25.42"}),
         soma({"20666.6667", "-310.00", "-253.82", "-6.58"}), d("980.74"), d("253.82")},
        {"typed, single receipt", true, true,
         soma({"79856.25", "20666.6667", "-1197.84", "-310.00", "-5000.00", "-32.00"}),
         soma({"79856.25", "20666.6667", "-1197.84", "-310.00", "-5000.00", "-32.00"}),
         d("5000.00"), d("5000.00")},
        {"recorded, single receipt", true, false,
         soma({"79856.25", "20666.6667", "-1197.84", "-310.00", "-1234.56", "-32.00"}),
         soma({"79856.25", "20666.6667", "-1197.84", "-310.00", "-1234.56", "-32.00"}),
         d("1234.56"), d("1234.56")},
    };
    RelatoriosAcerto r;
    for (const CasoTotal& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaAcerto e = entrada(c.reciboUnico);
        e.informaAdiantamento = c.digitado;
        ASSERT_EQ(r.AbreRelatorio(e), acerto::Modelo::B);
        db::Query& q = r.Q_RelatorioB;
        std::map<qint64, std::pair<Decimal, Decimal>> porLote;
        std::map<qint64, Decimal> fundepec;
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 lote = q.FieldByName("ID_LOTE_ABATE").AsInteger();
            porLote[lote] = {Decimal::fromFieldOr0(q.FieldByName("VALOR_LIQUIDO")),
                             Decimal::fromFieldOr0(q.FieldByName("ADIANTAMENTO"))};
            fundepec[lote] = Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNDEPEC_TMP"));
        }
        ASSERT_EQ(porLote.size(), 2u);
        EXPECT_EQ(fundepec[60065], d(c.reciboUnico ? "32.00" : "25.42"));
        EXPECT_EQ(fundepec[60066], d(c.reciboUnico ? "32.00" : "6.58"));
        EXPECT_EQ(porLote[60065].first, c.esperado60065);
        EXPECT_EQ(porLote[60066].first, c.esperado60066);
        EXPECT_EQ(porLote[60065].second, c.adiantamento60065);
        EXPECT_EQ(porLote[60066].second, c.adiantamento60066);
        if (!c.reciboUnico) {
            EXPECT_EQ(porLote[60065].second + porLote[60066].second,
                      d(c.digitado ? "5000.00" : "1234.56"))
                << "the advance is deducted once over the lots";
        }
        EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_TOTAL_BRUTO")), d("100522.9167"));
    }

    // A rendering line of lot 60066 (1 head, 300 kg = 20 @ x 310.00 = 6,200.00) is left out of
    // the statement without "Imprimir Graxaria", and out of its Funrural too.
    b.sql(
        R"(INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem,
    id_tipificacao_gado, id_qualidade_carcaca, especie_pauta, quantidade, peso, peso_liquido, valor_unitario, desconto)
VALUES (60066, 'M', 12, 55, 24, 1, 1, 300, 300.000, 310.0000, 0))");
    for (const bool graxaria : {false, true}) {
        EntradaAcerto e = entrada(false);
        e.graxaria = graxaria;
        ASSERT_EQ(r.AbreRelatorio(e), acerto::Modelo::B);
        db::Query& q = r.Q_RelatorioB;
        ASSERT_TRUE(q.Locate("ID_LOTE_ABATE", 60066));
        EXPECT_EQ(
            Decimal::fromFieldOr0(q.FieldByName("FUNRURAL")),
            graxaria ? (soma({"20666.6667", "6200.00"}) * d("0.015")).redonda(2) : d("310.00"))
            << graxaria;
    }
    b.sql("DELETE FROM korva_pec.lote_abate_preco WHERE id_tipificacao_gado = 55");

    // The pages as printed: per lot, the lot's own average arroba and unit value under its
    // group (60065: 4,012.5 kg / 15 heads / 15 = 17.83 @, 79,856.25 / 267.5 @ = 298.5280;
    // 60066: 16.67 @ and 310.0000), its share of the advance and the line that says so.
    ASSERT_EQ(r.AbreRelatorio(entrada(false)), acerto::Modelo::B);
    const QString texto = pdf(r.ppRelatorioB(), "acerto_b.pdf");
    for (const char* t : {"74.660,95",
                          "19.322,13",
                          "1.197,84",
                          "310,00",
                          "3.972,04",
                          "1.027,96",
                          "25,42",
                          "6,58",
                          "54.000,00",
                          "25.856,25",
                          "20.666,67",
                          "17,83",
                          "298,5280",
                          "16,67",
                          "310,0000",
                          "Adiantamento (rateio)",
                          "Adiantamento da ordem de 5.000,00 rateado",
                          "FundePec da ordem de 32,00 rateado",
                          "Lote / Sequencia:",
                          "TOLVAREN Software"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"17,59", "300,8167"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(t))) << "the order's average " << t;
    ASSERT_EQ(r.AbreRelatorio(entrada(true)), acerto::Modelo::B);
    const QString recibo = pdf(r.ppRelatorioB(), "b1.pdf");
    EXPECT_TRUE(recibo.contains("93.983,08"));
    EXPECT_TRUE(recibo.contains("17,59"));
    EXPECT_FALSE(recibo.contains("rateio"));

    // Two lots of one sequence share a page: it deducts both Funrurals, the whole advance and
    // the whole Fundepec once, and says nothing of a spread.
    b.sql("UPDATE korva_pec.lote_abate SET sequencia = 1 WHERE id_lote_abate IN (60065, 60066)");
    ASSERT_EQ(r.AbreRelatorio(entrada(false)), acerto::Modelo::B);
    EXPECT_EQ(liquidos(r.Q_RelatorioB), (QStringList{"60065=93983.08", "60066=93983.08"}))
        << "100,522.9167 - 1,197.84 - 310.00 - 5,000.00 - 32.00";
    EXPECT_FALSE(pdf(r.ppRelatorioB(), "b2.pdf").contains("rateio"));
}

// Layout A lists both lots in one statement and deducts what each lot owes: both Funrurals
// (1,200.00 + 644.38), the expenses of 60065 (150.00), the IRRF and CSLL of 60066's invoice,
// and the advance and the order's Fundepec once. The single-receipt flag does not touch
// layout A.
TEST_F(Totais, LayoutADeductsEveryLotListed) {
    layout("A");
    lotes({60065, 60066});
    struct Caso {
        bool reciboUnico, digitado;
        Decimal esperado;
    } const casos[] = {
        {false, true,
         soma({"100522.9167", "-150.00", "-5000.00", "-1200.00", "-644.38", "-644.38", "-429.58",
               "-32.00"})},
        {true, true,
         soma({"100522.9167", "-150.00", "-5000.00", "-1200.00", "-644.38", "-644.38", "-429.58",
               "-32.00"})},
        {false, false,
         soma({"100522.9167", "-150.00", "-1234.56", "-1200.00", "-644.38", "-644.38", "-429.58",
               "-32.00"})},
        {true, false,
         soma({"100522.9167", "-150.00", "-1234.56", "-1200.00", "-644.38", "-644.38", "-429.58",
               "-32.00"})},
    };
    RelatoriosAcerto r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.reciboUnico ? "single receipt, " : "") +
                     (c.digitado ? "typed" : "recorded"));
        EntradaAcerto e = entrada(c.reciboUnico);
        e.informaAdiantamento = c.digitado;
        ASSERT_EQ(r.AbreRelatorio(e), acerto::Modelo::A);
        db::Query& q = r.Q_RelatorioA;
        ASSERT_GE(q.RecordCount(), 2);
        // Every line carries the statement's figures, the last one as the summary shows them.
        for (q.First(); !q.Eof(); q.Next()) {
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("TOTAL_GERAL")), d("100522.9167"));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_TOTAL_GERAL")),
                      c.esperado.redonda(2));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNRURAL")),
                      soma({"1200.00", "644.38"}));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("DESPESAS")), d("150.00"));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_IRRF")), d("644.38"));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_CSLL")), d("429.58"));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNDEPEC")), d("32.00"));
        }
    }
    ASSERT_EQ(r.AbreRelatorio(entrada(false)), acerto::Modelo::A);
    const QString texto = pdf(r.ppRelatorioA(), "acerto_a.pdf");
    for (const char* t : {"92.422,58", "100.522,9167", "1.844,38", "644,38", "429,58", "150,00",
                          "5.000,00", "Acerto", "Totais"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    // The demo companies are Brazilian (country 55): no currency line; another country shows
    // the order's currency.
    EXPECT_FALSE(texto.contains("Moneda:"));
    b.sql("update korva.config_korva set codigo_pais_empresa = 595");
    EXPECT_TRUE(pdf(r.ppRelatorioA(), "a_moeda.pdf").contains("Moneda:"));

    // The bonus programme: 2 % for fidelity on each line's value less its share of its lot's
    // Funrural (60065's 1,200.00 over its lines of 54,000.00 and 25,856.25; 60066's 644.38),
    // each line rounded: 1,063.77 + 509.35 + 400.45, as 2 % of 100,522.9167 - 1,844.38.
    b.sql(
        "UPDATE korva_pec.ordem_compra_gado SET participa_programa_bonus = 1 WHERE "
        "id_ordem_compra_gado = 15265;"
        "INSERT INTO korva_pec.bonus_pecuarista (id_bonus_pecuarista, id_entidade, "
        "bonus_fidelidade) VALUES (9901, 103, 2);"
        "INSERT INTO korva_pec.bonus_pecuarista_lote (id_bonus_pecuarista, id_lote_abate) "
        "VALUES (9901, 60065), (9901, 60066)");
    ASSERT_EQ(r.AbreRelatorio(entrada(false)), acerto::Modelo::A);
    const Decimal bonus = soma({"1063.77", "509.35", "400.45"});
    EXPECT_EQ(Decimal::fromFieldOr0(r.Q_RelatorioA.FieldByName("VALOR_BONUS_FIDELIDADE")), bonus);
    EXPECT_EQ(Decimal::fromFieldOr0(r.Q_RelatorioA.FieldByName("VALOR_TOTAL_GERAL")),
              (casos[0].esperado + bonus).redonda(2));
}

// A three-lot order. Lot 60067 (2 head, 600 kg = 40 @ x 300.00 = 12,000.00) joins the two of
// the demo; settlement 9902 covers lots 60065 and 60067 with expenses 100.00, the IRRF 50.00
// and CSLL 30.00 of its invoice, Funrural 1,380.00 at 1.5 % and an advance of 500.00;
// settlement 565 keeps lot 60066 (Funrural 644.38, IRRF 644.38, CSLL 429.58, no advance).
namespace {

struct TresLotes : Acerto {
    TresLotes() {
        b.sql(R"(
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote,
    sequencia, data, quantidade, id_entidade_proprietario, id_propriedade_rural, origem, situacao)
VALUES (60067, 15265, 1, 1, 1267, 3, current_date - 4, 2, 103, 504, 'E', 'A');
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
    id_qualidade_carcaca, especie_pauta, quantidade, peso, peso_liquido, valor_unitario, desconto)
VALUES (60067, 'M', 12, 54, 24, 1, 2, 600, 600.000, 300.0000, 0);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
    data_emissao, data_entrada, valor_total, id_ordem_compra_gado, situacao)
VALUES (9902, 1, 103, 1902, '1', current_date - 3, current_date - 3, 91856.25, 15265, 'A');
INSERT INTO korva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_tributacao, codigo_tipo_imposto,
    imposto_creditado) VALUES (9902, 1, 5, 50.00), (9902, 1, 11, 30.00);
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, situacao_acerto, cancelado,
    aliquota_funrural, valor_funrural, valor_despesas, valor_adiantamento, sequencial_nota_entrada)
VALUES (9902, 15265, 1, 'E', 0, 1.5, 1380.00, 100.00, 500.00, 9902);
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (9902, 60065), (9902, 60067);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (9902, 9902, 'P');)");
    }
    // The statement with the advances the settlements recorded.
    EntradaAcerto registrado(bool reciboUnico) {
        EntradaAcerto e = entrada(reciboUnico);
        e.informaAdiantamento = false;
        return e;
    }
};

}  // namespace

// Layout A deducts each settlement's expenses, IRRF and CSLL once over the lots it covers.
// Every lot: 112,522.9167 less the expenses 100.00, the advance 500.00, the Funrural of both
// settlements (1,380.00 + 644.38), the IRRF 50.00 + 644.38 and the CSLL 30.00 + 429.58. Lots
// 60065 and 60066 only: 60065's share of settlement 9902 by value (79,856.25 of 91,856.25:
// expenses 86.94, IRRF 43.47, CSLL 26.08; its Funrural 1,197.84 and the 2.16 the rounding
// left, as the smallest lot), beside all of 565's.
TEST_F(TresLotes, LayoutADeductsASettlementOnceOverItsLots) {
    layout("A");
    struct Caso {
        std::initializer_list<qint64> lotes;
        const char *total, *quantidade, *medio;
        Decimal funrural, despesas, irrf, csll, liquido;
    } const casos[] = {
        {{60065, 60066, 60067},
         "112522.9167",
         "21",
         "300.7294",
         soma({"1380.00", "644.38"}),
         d("100.00"),
         soma({"50.00", "644.38"}),
         soma({"30.00", "429.58"}),
         soma({"112522.9167", "-100.00", "-500.00", "-1380.00", "-644.38", "-50.00", "-644.38",
               "-30.00", "-429.58"})},
        {{60065, 60066},
         "100522.9167",
         "19",
         "300.8167",
         soma({"1197.84", "2.16", "644.38"}),
         d("86.94"),
         soma({"43.47", "644.38"}),
         soma({"26.08", "429.58"}),
         soma({"100522.9167", "-86.94", "-500.00", "-1200.00", "-644.38", "-43.47", "-644.38",
               "-26.08", "-429.58"})},
    };
    RelatoriosAcerto r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lotes.size());
        lotes(c.lotes);
        ASSERT_EQ(r.AbreRelatorio(registrado(false)), acerto::Modelo::A);
        db::Query& q = r.Q_RelatorioA;
        ASSERT_GE(q.RecordCount(), int(c.lotes.size()));
        for (q.First(); !q.Eof(); q.Next()) {
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("TOTAL_GERAL")), d(c.total));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("QUANTIDADE_TOTAL")), d(c.quantidade));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_UNITARIO_MEDIO")), d(c.medio));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNRURAL")), c.funrural);
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("DESPESAS")), c.despesas);
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_IRRF")), c.irrf);
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_CSLL")), c.csll);
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_ADIANTAMENTO")), d("500.00"));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNDEPEC")), Decimal());
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNDESA")), Decimal());
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_TOTAL_GERAL")),
                      c.liquido.redonda(2));
        }
    }
    // As printed: "Total Geral" 108.744,58 and the three deductions.
    lotes({60065, 60066, 60067});
    ASSERT_EQ(r.AbreRelatorio(registrado(false)), acerto::Modelo::A);
    const QString texto = pdf(r.ppRelatorioA(), "a3.pdf");
    for (const char* t : {"108.744,58", "112.522,9167", "2.024,38", "694,38", "459,58", "100,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

// Layout B of the three lots: each page deducts its lot's Funrural at the settlement's rate
// (1,197.84, 310.00, 180.00) and its share of the 500.00 advance by value (354.84, 91.83 and
// what is left, 53.33, on lot 60067's page, printed last); no expense, IRRF or CSLL. A single
// receipt deducts the three Funrurals and the whole advance from the order's total.
TEST_F(TresLotes, LayoutBTotalsAreTheHandSums) {
    layout("B");
    lotes({60065, 60066, 60067});
    RelatoriosAcerto r;
    struct Pagina {
        Decimal liquido, funrural, adiantamento;
    };
    for (const bool recibo : {false, true}) {
        SCOPED_TRACE(recibo);
        ASSERT_EQ(r.AbreRelatorio(registrado(recibo)), acerto::Modelo::B);
        db::Query& q = r.Q_RelatorioB;
        std::map<qint64, Pagina> paginas;
        for (q.First(); !q.Eof(); q.Next()) {
            paginas[q.FieldByName("ID_LOTE_ABATE").AsInteger()] = {
                Decimal::fromFieldOr0(q.FieldByName("VALOR_LIQUIDO")),
                Decimal::fromFieldOr0(q.FieldByName("FUNRURAL")),
                Decimal::fromFieldOr0(q.FieldByName("ADIANTAMENTO"))};
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_TOTAL_BRUTO")), d("112522.9167"));
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNDEPEC_TMP")), Decimal());
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("VALOR_FUNDEINFRA")), Decimal());
            EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("valor_fundesa")), Decimal());
        }
        ASSERT_EQ(paginas.size(), 3u);
        if (recibo) {
            for (const auto& [lote, p] : paginas) {
                EXPECT_EQ(p.liquido,
                          soma({"112522.9167", "-1197.84", "-310.00", "-180.00", "-500.00"}))
                    << lote;
                EXPECT_EQ(p.funrural, soma({"1197.84", "310.00", "180.00"})) << lote;
                EXPECT_EQ(p.adiantamento, d("500.00")) << lote;
            }
            continue;
        }
        EXPECT_EQ(paginas[60065].liquido, soma({"79856.25", "-1197.84", "-354.84"}));
        EXPECT_EQ(paginas[60066].liquido, soma({"20666.6667", "-310.00", "-91.83"}));
        EXPECT_EQ(paginas[60067].liquido, soma({"12000.00", "-180.00", "-53.33"}));
        EXPECT_EQ(paginas[60065].funrural, d("1197.84"));
        EXPECT_EQ(paginas[60066].funrural, d("310.00"));
        EXPECT_EQ(paginas[60067].funrural, d("180.00"));
        EXPECT_EQ(paginas[60065].adiantamento, d("354.84"));
        EXPECT_EQ(paginas[60066].adiantamento, d("91.83"));
        EXPECT_EQ(paginas[60067].adiantamento, d("53.33"));
    }
}

// Layout A's due dates: the lots' dates (12/01/2027 of the order's payment forms for lot
// 60065, 15/12/2026 and 13/01/2027 of settlement 565 for lot 60066) in date order, once each.
TEST_F(Acerto, LayoutADueDatesInDateOrder) {
    // The demo dates its payment forms from the day it was loaded: pin the three days.
    b.sql(
        "update korva_pec.forma_pagamento_ordem_compra set data = '2027-01-12' "
        "where id_ordem_compra_gado = 15265");
    b.sql(
        "update korva_pec.acerto_forma_pagamento set data = case codigo_forma_pagamento "
        "when 1 then date '2026-12-15' else date '2027-01-13' end where id_acerto = 565");
    layout("A");
    lotes({60065, 60066});
    RelatoriosAcerto r;
    ASSERT_EQ(r.AbreRelatorio(entrada(false)), acerto::Modelo::A);
    EXPECT_EQ(r.Q_AcertoFormaPagamento.FieldByName("VENCIMENTO").AsString(),
              "15/12/2026, 12/01/2027, 13/01/2027");
    b.sql(
        "insert into korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data) "
        "values (9, 565, '2027-01-12')");
    ASSERT_EQ(r.AbreRelatorio(entrada(false)), acerto::Modelo::A);
    EXPECT_EQ(r.Q_AcertoFormaPagamento.FieldByName("VENCIMENTO").AsString(),
              "15/12/2026, 12/01/2027, 13/01/2027")
        << "a date of two lots once";
}

TEST_F(Acerto, LayoutCTakesEveryLotAndTheContractReportItsValues) {
    layout("C");
    lotes({60066});
    RelatoriosAcerto r;
    ASSERT_EQ(r.AbreRelatorio(entrada(true)), acerto::Modelo::C);
    EXPECT_EQ(liquidos(r.Q_RelatorioB).size(), 2) << "every lot of the order";
    const QString c = pdf(r.ppRelatorioB(), "acerto_c.pdf");
    EXPECT_TRUE(c.contains("94.015,08"));
    EXPECT_TRUE(c.contains(QString::fromUtf8("Complemento / Devolução:")));

    // A supply-contract order: base 300.00, no bonus, no increase, no discount: lot 60065's
    // page 180 + 87.5 @ x 300.00 = 80,250.00, less its Funrural 1,197.84 and its share of the
    // advance (5,000.00 x 80,250 / 100,250 = 4,002.49); lot 60066's 66.6667 @ x 300.00 =
    // 20,000.00, less 310.00 and the rest of the advance, 997.51.
    b.sql(
        "update korva_pec.ordem_compra_gado set id_contrato_mp = 1, valor_base_macho = 300 "
        "where id_ordem_compra_gado = 15265");
    layout("B");
    lotes({60065, 60066});
    EntradaAcerto e = entrada(false);
    e.possuiContrato = true;
    ASSERT_EQ(r.AbreRelatorio(e), acerto::Modelo::Contrato);
    EXPECT_EQ(liquidos(r.Q_RelatorioContrato),
              (QStringList{"60065=" + soma({"80250.00", "-1197.84", "-4002.49"}).toQString(),
                           "60066=" + soma({"20000.00", "-310.00", "-997.51"}).toQString()}));
    const QString k = pdf(r.ppRelatorioContrato(), "acerto_contrato.pdf");
    for (const char* t : {"75.049,67", "18.692,49", "Adiantamento (rateio)", "Valor Acerto",
                          "54.000,00", "26.250,00", "20.000,00"})
        EXPECT_TRUE(k.contains(QString::fromUtf8(t))) << t;
}

namespace {

struct Janela : Acerto {
    std::unique_ptr<TF_OrdemCompraDetalheRelAdiantamento> w;
    QStringList antesCwd = QDir::current().entryList(QDir::Files);
    // What this program left in the temporary folder: its private folders and the files of
    // the e-mail (the folder is shared with other programs).
    static QStringList deixados() {
        return QDir::temp().entryList(QStringList{QCoreApplication::applicationName() + "-*",
                                                  "ACERTO_OC*", "ROMANEIO_DE_ABATE*"},
                                      QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QStringList antesTmp = deixados();

    Janela() {
        layout("B");
        // The private folders of this process only: the tests of this binary run side by side.
        QCoreApplication::setApplicationName(
            QStringLiteral("acerto-%1").arg(QCoreApplication::applicationPid()));
        antesTmp = deixados();
        lotes({60065, 60066});
        b.sql(R"(
INSERT INTO korva.auto_texto (id_auto_texto, nome, assunto, mensagem) VALUES
  (80, 'Acerto', 'Acerto <DATA_ABATE> <NOME_FANTASIA_EMPRESA>', 'Prezado <NOME_PECUARISTA>, segue o acerto de <CIDADE_EMPRESA>/<UF_EMPRESA>.');
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default, id_auto_texto)
VALUES (8, 'Acerto do pecuarista', NULL, 80) ON CONFLICT (id_processo_notificacao) DO UPDATE SET id_auto_texto = 80;)");
        w.reset(ui::Form::make<TF_OrdemCompraDetalheRelAdiantamento>(nullptr));
        w->vORDEM_COMPRA = 15265;
        w->vALIQUOTA_FUNRURAL = *Decimal::parse("1.5");
        w->show();
        w->FormShow();
    }
    // Clicks "&Envia" answering Yes; the texts the window showed.
    QStringList envia() {
        ui::Dialogs::clearLog();
        ui::Dialogs::queueAnswer(ui::IDYES);
        ui::guarded([&] { w->B_EnviaClick(); });
        return ui::Dialogs::texts();
    }
    QString filas() {
        return b.valor(
            "select count(*) || '/' || (select count(*) from korva.notificacao_anexo) from "
            "korva.notificacao where tabela = 'KORVA_PEC.LOTE_ABATE'");
    }
};

}  // namespace

TEST_F(Janela, TheEmailIsQueuedWholeWithBoundTextsAndNoFileStays) {
    EXPECT_EQ(w->edtValorAdiantamento->Value(), 0.0) << "no advance in the order's settlements";
    if (const QByteArray docs = qgetenv("KORVA_DOCS"); !docs.isEmpty())
        w->grab().save(QString::fromLocal8Bit(docs) + "/relatorio_acerto.png");
    b.sql(
        "update korva_fis.empresa set nome_fantasia = 'Vale''; DROP TABLE korva.notificacao; --' "
        "where codigo_empresa = 1");
    EXPECT_EQ(envia().join("|"),
              QString::fromUtf8(
                  "Deseja enviar o acerto para o email do Pecuarista?|O acerto foi colocado na "
                  "fila de envio para o e-mail do pecuarista: "
                  "contato@agropecuárialtda.com.br;financeiro.fazenda@exemplo.com.br"));
    EXPECT_EQ(filas(), "1/1");
    const QString data = b.valor(
        "select to_char(data_abate, 'DD/MM/YYYY') from korva_pec.ordem_compra_gado "
        "where id_ordem_compra_gado = 15265");
    EXPECT_EQ(
        b.valor(
            "select assunto || '|' || remetente || '|' || destinatario || '|' || enviado || '|' || "
            "(select nome_arquivo from korva.notificacao_anexo) from korva.notificacao"),
        "Acerto " + data +
            " Vale'; DROP TABLE korva.notificacao; --|compras@valedocerrado.com.br|"
            "contato@agropecuárialtda.com.br;financeiro.fazenda@exemplo.com.br|0|ACERTO_OC15265."
            "PDF");
    EXPECT_EQ(b.valor("select substr(encode(anexo, 'escape'), 1, 4) from korva.notificacao_anexo"),
              "%PDF");
    // The romaneio of the lots for layout H, attached beside the statement.
    b.sql("update korva.config_korva set layout_romaneio_ordem_compra = 'layout_h'");
    w->chkRomaneioDoAbate->SetChecked(true);
    envia();
    EXPECT_EQ(filas(), "2/3");
    EXPECT_EQ(b.valor("select string_agg(nome_arquivo, ',' order by id_notificacao_anexo) from "
                      "korva.notificacao_anexo "
                      "where id_notificacao = (select max(id_notificacao) from korva.notificacao)"),
              "ACERTO_OC15265.PDF,ROMANEIO_DE_ABATE_ACERTO_OC15265.PDF");
    EXPECT_EQ(deixados(), antesTmp);
    EXPECT_EQ(QDir::current().entryList(QDir::Files), antesCwd);
}

TEST_F(Janela, TextRomaneiosAreTheWeighingListsFiles) {
    for (const char* layout : {"LAYOUT_I", "LAYOUT_G", ""}) {
        b.sql(std::string("delete from korva.notificacao; update korva.config_korva set "
                          "layout_romaneio_ordem_compra = '") +
              layout + "'");
        w->chkRomaneioDoAbate->SetChecked(true);
        envia();
        const std::vector<ArquivoRomaneio> esperados =
            GeraArquivosRomaneioEmail(15265, {60065, 60066}, 1);
        ASSERT_EQ(esperados.size(), 2u);
        db::Query q;
        q.setDatabase(&b.db);
        q.SetSQL(
            "select nome_arquivo, anexo from korva.notificacao_anexo order by "
            "id_notificacao_anexo");
        q.Open();
        ASSERT_EQ(q.RecordCount(), 3) << layout;
        q.Next();
        for (const ArquivoRomaneio& a : esperados) {
            EXPECT_EQ(q.FieldByName("nome_arquivo").AsString(), a.NomeArquivo) << layout;
            EXPECT_EQ(q.FieldByName("anexo").Value().toByteArray(), a.Conteudo) << layout;
            q.Next();
        }
    }
    EXPECT_EQ(deixados(), antesTmp);
}

TEST_F(Janela, RefusalsWriteNothing) {
    // No sender anywhere.
    b.sql("update korva_fis.empresa set e_mail_comprador = null where codigo_empresa = 1");
    EXPECT_TRUE(envia().join("|").contains(QString::fromUtf8(acerto::kSemRemetente)));
    EXPECT_EQ(filas(), "0/0");
    // A sender but no recipient.
    b.sql(
        "update korva.processo_notificacao set remetente_default = 'acerto@vale.com.br'; "
        "update korva_ven.entidade set e_mail = null where id_entidade = 103; "
        "delete from korva_ven.entidade_email where id_entidade = 103");
    EXPECT_TRUE(envia().join("|").contains(QString::fromUtf8(acerto::kSemDestinatario)));
    EXPECT_EQ(filas(), "0/0");
    // An unknown layout names itself, shows and queues nothing.
    b.sql("update korva_ven.entidade set e_mail = 'a@b.com' where id_entidade = 103");
    layout("Q");
    EXPECT_TRUE(envia().join("|").contains("\"Q\""));
    bool previa = false;
    report::TF_Preview::TestHook = [&](report::TF_Preview&) { previa = true; };
    ui::guarded([&] { w->B_VisualizaClick(w->B_Visualiza()); });
    report::TF_Preview::TestHook = nullptr;
    EXPECT_FALSE(previa);
    EXPECT_EQ(filas(), "0/0");
    // The second attachment fails: no queue row is left, and the failure is shown.
    layout("B");
    b.sql(R"(
CREATE FUNCTION korva.falha_segundo_anexo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM korva.notificacao_anexo WHERE id_notificacao = NEW.id_notificacao) THEN
    RAISE EXCEPTION 'disco cheio';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER falha BEFORE INSERT ON korva.notificacao_anexo FOR EACH ROW EXECUTE FUNCTION korva.falha_segundo_anexo();
UPDATE korva.config_korva SET layout_romaneio_ordem_compra = 'LAYOUT_H';)");
    w->chkRomaneioDoAbate->SetChecked(true);
    const QString texto = envia().join("|");
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Erro ao gerar Notificação. Erro: ")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("disco cheio"));
    EXPECT_EQ(filas(), "0/0");
    // An empty subject template still queues, with the fixed subject.
    b.sql(
        "drop trigger falha on korva.notificacao_anexo; update korva.auto_texto set assunto = "
        "null");
    envia();
    EXPECT_EQ(b.valor("select assunto from korva.notificacao"),
              QString::fromUtf8("Falha envio/estrutura Integração Safe Trace"));
    EXPECT_EQ(deixados(), antesTmp);
    EXPECT_EQ(QDir::current().entryList(QDir::Files), antesCwd);
}

TEST_F(Janela, TheAdvanceEdit) {
    b.sql("update korva_pec.acerto set valor_adiantamento = 1234.56 where id_acerto = 565");
    w->FormShow();
    EXPECT_EQ(w->edtValorAdiantamento->Value(), 1234.56);
    EXPECT_TRUE(w->vINFORMA_ADTO);
    w->ckbInformaValorAdiantamento->SetChecked(false);
    EXPECT_EQ(w->edtValorAdiantamento->Value(), 0.0);
    EXPECT_TRUE(w->edtValorAdiantamento->isReadOnly());
    EXPECT_FALSE(w->vINFORMA_ADTO);
    w->ckbInformaValorAdiantamento->SetChecked(true);
    EXPECT_EQ(w->edtValorAdiantamento->Value(), 0.0);
    EXPECT_FALSE(w->edtValorAdiantamento->isReadOnly());
}
