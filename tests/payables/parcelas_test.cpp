// Installments of a title: the due-date series, the numbering, the invoice rest and the
// distribution copy as tables of cases; the run against the demo plant, whole or not at all
// (a duplicate on the third number leaves no installment, a count of "2,5" or 0 is refused before
// anything is written); and the window driven from the title detail window.
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/installments/ParcelasRegras.h"
#include "payables/installments/TF_GerarParcelasContasPagar.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TF_GerarParcelasContasPagar.h"

#include <QTimer>
#include <chrono>
#include <thread>

using namespace korva;
using namespace korva::payables;
using db::Decimal;

namespace {

// The parse result is dereferenced without a check, so pass only literals that parse; the cases
// here write decimals with a dot.
Decimal dec(const char* s) {
    return *Decimal::parse(s);
}
// Text that does not fit dd/MM/yyyy gives an invalid QDate and no error, so a mistyped literal
// shows up only as a wrong result further on.
QDate d(const char* s) {
    return QDate::fromString(QString::fromLatin1(s), QStringLiteral("dd/MM/yyyy"));
}
// Dates are compared as text so that a failing case prints readable days; an invalid date would
// come out as an empty string.
QStringList datas(const std::vector<QDate>& v) {
    QStringList l;
    for (const QDate& x : v) l << x.toString(QStringLiteral("dd/MM/yyyy"));
    return l;
}

}  // namespace

TEST(ParcelasRegras, TheDueDatesOfTheThreeModes) {
    struct C {
        ModoVencimento modo;
        const char* base;
        QStringList esperado;
    };
    // ProjecaoDias counts calendar days from the base: 10/01 plus 30, 60 and 90 gives 09/02, 11/03
    // and 10/04. DiaFixo keeps the base's day and cuts it to a shorter month, without carrying the
    // cut on: 31/01 gives 28/02 and then 31/03. A base on the last day of its month stays on month
    // ends, so 28/02/2025 gives 31/03. That is decided on the base alone: 29/01/2024 passes
    // through 29/02, a month end, and still goes on to 29/03. DataFixa repeats the base.
    const C casos[] = {
        {ModoVencimento::ProjecaoDias, "10/01/2025", {"09/02/2025", "11/03/2025", "10/04/2025"}},
        {ModoVencimento::DiaFixo, "10/01/2025", {"10/02/2025", "10/03/2025", "10/04/2025"}},
        {ModoVencimento::DiaFixo, "31/01/2025", {"28/02/2025", "31/03/2025", "30/04/2025"}},
        {ModoVencimento::DiaFixo, "28/02/2025", {"31/03/2025", "30/04/2025", "31/05/2025"}},
        {ModoVencimento::DiaFixo, "30/11/2024", {"31/12/2024", "31/01/2025", "28/02/2025"}},
        {ModoVencimento::DiaFixo, "29/01/2024", {"29/02/2024", "29/03/2024", "29/04/2024"}},
        {ModoVencimento::DataFixa, "10/01/2025", {"10/01/2025", "10/01/2025", "10/01/2025"}},
    };
    // The 3 is the number of dates asked for and the 30 the interval in days, which shows only in
    // the ProjecaoDias row.
    for (const C& c : casos)
        EXPECT_EQ(datas(Vencimentos(c.modo, d(c.base), 3, 30)), c.esperado) << c.base;
}

TEST(ParcelasRegras, TheNumbersOfTheNextInstallments) {
    // The number after the dash goes up and the text from the first slash on is kept: "X-1/2/3"
    // gives "X-2/2/3". Without a dash the title counts as the first installment, so "500" goes on
    // with "500-2", and a dash with nothing after it counts the same way. A slash without a dash
    // is the exception: "A/B" loses its tail and starts at "A-1". What follows the dash is not
    // checked for being an installment, so "CT-2024/07" becomes "CT-2025/07".
    const std::pair<const char*, QStringList> casos[] = {
        {"NF100-1/3", {"NF100-2/3", "NF100-3/3"}},
        {"500-2", {"500-3", "500-4"}},
        {"A/B", {"A-1", "A-2"}},
        {"500", {"500-2", "500-3"}},
        {"NF-", {"NF-2", "NF-3"}},
        {"X-1/2/3", {"X-2/2/3", "X-3/2/3"}},
        {"5521", {"5521-2", "5521-3"}},
        {"CT-2024/07", {"CT-2025/07", "CT-2026/07"}},
    };
    for (const auto& [numero, esperado] : casos)
        EXPECT_EQ(NumerosParcelas(QString::fromLatin1(numero), 2), esperado) << numero;
}

TEST(ParcelasRegras, CountsRestAndDistributionCopy) {
    // Spaces around the digits are accepted. A decimal with comma or dot, an exponent, an empty
    // text and a number too large for 32 bits all give no value, rather than a rounded or cut one.
    EXPECT_EQ(Inteiro("3"), 3);
    EXPECT_EQ(Inteiro(" 12 "), 12);
    for (const char* ruim : {"2,5", "2.5", "x", "", "1e3", "99999999999"})
        EXPECT_FALSE(Inteiro(ruim)) << ruim;
    // An invoice of 1000 with a title of 400 already: two installments of 400 leave 200.
    EXPECT_EQ(ValorUltimaParcela(dec("1000"), dec("400"), dec("400"), 2), dec("200"));
    // The rest is the invoice less what its titles already hold, less the installments before the
    // last: 1000 - 400 - 2 x 400 = -200. As that is not above zero, the last installment keeps the
    // title's 400.
    EXPECT_EQ(ValorUltimaParcela(dec("1000"), dec("400"), dec("400"), 3), dec("400"))
        << "nothing left: the title's value";
    // A title without an invoice has no rest to take, so the last installment repeats its value.
    EXPECT_EQ(ValorUltimaParcela(std::nullopt, dec("0"), dec("400"), 2), dec("400"));
    const std::vector<Decimal> linhas = {dec("100.00"), dec("200.00"), dec("100.00")};
    // When the total equals the sum of the lines, the copy is identical, cents included.
    EXPECT_EQ(DivideCusto(linhas, dec("400.00")), linhas);
    // Only the last line absorbs a difference; the others are copied as they are. For 350 it
    // becomes 350 - 300 = 50, and for 410 it becomes 410 - 300 = 110, so the copy adds up to the
    // new total in both directions.
    EXPECT_EQ(DivideCusto(linhas, dec("350.00")),
              (std::vector<Decimal>{dec("100.00"), dec("200.00"), dec("50.00")}));
    EXPECT_EQ(DivideCusto(linhas, dec("410.00")),
              (std::vector<Decimal>{dec("100.00"), dec("200.00"), dec("110.00")}));
    // With no lines there is no last one to carry the total: the copy stays empty and no line is
    // made up for the 10.
    EXPECT_TRUE(DivideCusto({}, dec("10")).empty());
}

// --- Against the demo plant --------------------------------------------------------------

namespace {

struct Parcelas : test_support::PlantaTitulos {
    // Takes a LIKE pattern and returns the count as text, hence the comparisons with "3" or "0".
    // The pattern "5521-%" needs the dash, so title 880113, numbered 5521, is not counted among
    // its own installments.
    QString contagem(const char* numeros) {
        return valor(QStringLiteral("select count(*) from korva_fin.titulo_pagar where "
                                    "codigo_fornecedor = 105 and numero_titulo like '%1'")
                         .arg(QString::fromLatin1(numeros)));
    }
    // Entry invoice 7001 of 1,000.00 with its title 880191 ("7001-1") of 400.00.
    void notaDeMil() {
        // The invoice goes in before the title that refers to it. The title's
        // sequencial_nota_entrada of 9050 is what makes its 400.00 count against the invoice's
        // 1,000.00 when the rest is worked out.
        sql("insert into korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
            "codigo_fornecedor, nota_entrada, valor_total, data_entrada) values (9050, 1, 105, "
            "7001, 1000.00, current_date);"
            "insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
            "codigo_empresa_local, codigo_fornecedor, numero_titulo, sequencial_especie_titulo, "
            "valor, origem, sequencial_nota_entrada, data_emissao, data_vencimento_original, "
            "data_vencimento) values (880191, 1, 1, 105, '7001-1', 2, 400.00, 'M', 9050, "
            "current_date, current_date, current_date)");
    }
    // The request the tests start from; they override the fields their case is about. The count
    // stays text so that "2,5" or an empty value reaches GeraParcelas as typed. The interval is
    // left at its default, which the expected dates show to be 30 days.
    PedidoParcelas pedido(const char* quantidade) {
        PedidoParcelas p;
        p.titulo = 880113;
        p.quantidade = QString::fromLatin1(quantidade);
        p.modo = ModoVencimento::ProjecaoDias;
        p.base = d("10/01/2025");
        return p;
    }
};

}  // namespace

// The title counts as the first installment, so a run of three stores 5521-2 to 5521-4 and the
// first due date is already one interval after the base: 10/01 + 30 days = 09/02.
TEST_F(Parcelas, ThreeInstallmentsWithTheirDatesAndDistribution) {
    const ResultadoParcelas r = GeraParcelas(banco, pedido("3"));
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    EXPECT_EQ(r.criadas, 3);
    EXPECT_EQ(valor("select string_agg(numero_titulo || ' ' || to_char(data_vencimento, "
                    "'DD/MM/YYYY') || ' ' || valor || ' ' || origem, ', ' order by numero_titulo) "
                    "from korva_fin.titulo_pagar where numero_titulo like '5521-%'"),
              "5521-2 09/02/2025 3200.00 D, 5521-3 11/03/2025 3200.00 D, 5521-4 10/04/2025 "
              "3200.00 D");
    // The value equals the title's, so both lines are copied unchanged (2000 + 1200 = 3200).
    // Ordering by the line's key also checks that they were stored in the title's order, which
    // matters because the last line is the one that takes a difference.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(c.codigo_objeto_custo || '=' || c.valor, "
                                   "' ' order by c.id_custo_titulo_pagar) from "
                                   "korva_fin.custo_titulo_pagar c where "
                                   "c.sequencial_titulo_pagar = %1")
                        .arg(r.ultima)),
              "20=2000.00 10=1200.00");
    // The copy takes supplier and kind from the title, but its creating user is the role of the
    // session that ran it.
    EXPECT_EQ(valor(QStringLiteral("select usuario_criacao || ' ' || codigo_fornecedor || ' ' || "
                                   "sequencial_especie_titulo from korva_fin.titulo_pagar where "
                                   "sequencial_titulo_pagar = %1")
                        .arg(r.ultima)),
              QString::fromStdString(korva::test::kErpRole + " 105 4"));
    EXPECT_EQ(valor("select valor || ' ' || numero_titulo from korva_fin.titulo_pagar where "
                    "sequencial_titulo_pagar = 880113"),
              "3200.00 5521")
        << "the title itself is not changed";
}

// A run of 24 installments: the title, its invoice's rest and its distribution read together,
// the duplicate check and every installment with its distribution sent together, in its
// transaction; the round trips do not grow with the installments. (The session's first run
// also prepares the two statements of the batch, a round trip each: it runs before, and goes.)
TEST_F(Parcelas, TwentyFourInstallmentsGoInFourRoundTrips) {
    ASSERT_TRUE(GeraParcelas(banco, pedido("1")).recusa.isEmpty());
    sql("delete from korva_fin.titulo_pagar where numero_titulo like '5521-%'");
    ResultadoParcelas r;
    // The limit is an upper bound: fewer trips pass, while a trip for each installment would go
    // far beyond 4 with 24 of them.
    EXPECT_LE(korva::test::roundTrips(conn, [&] { r = GeraParcelas(banco, pedido("24")); }), 4);
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    EXPECT_EQ(r.criadas, 24);
    EXPECT_EQ(contagem("5521-%"), "24");
    // 24 installments with the title's two distribution lines each make 48. The join counts only
    // lines whose installment exists.
    EXPECT_EQ(valor("select count(*) from korva_fin.custo_titulo_pagar c join "
                    "korva_fin.titulo_pagar t using (sequencial_titulo_pagar) where "
                    "t.numero_titulo like '5521-%'"),
              "48");
    // The last due date is the base plus 24 x 30 = 720 days, 31/12/2026, and the last number is 24
    // + 1 because the title itself is the first.
    EXPECT_EQ(valor(QStringLiteral("select numero_titulo || ' ' || to_char(data_vencimento, "
                                   "'DD/MM/YYYY') from korva_fin.titulo_pagar where "
                                   "sequencial_titulo_pagar = %1")
                        .arg(r.ultima)),
              "5521-25 31/12/2026");
}

TEST_F(Parcelas, ADuplicateOnTheThirdNumberLeavesNoInstallment) {
    // With a count of 3 the run needs 5521-2, 5521-3 and 5521-4. Only the last is taken, by a
    // title of the same company, supplier and kind, so a run that stored numbers one by one would
    // leave the first two behind.
    sql("insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
        "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, valor) values (880190, 1, "
        "105, '5521-4', 4, 10)");
    const ResultadoParcelas r = GeraParcelas(banco, pedido("3"));
    EXPECT_EQ(r.recusa, MsgParcelas::Duplicado);
    // The duplicate is refused as a warning, unlike the refusals of a badly typed value, which
    // leave aviso false. No key is given back: ultima stays 0.
    EXPECT_TRUE(r.aviso);
    EXPECT_EQ(r.ultima, 0);
    EXPECT_EQ(contagem("5521-%"), "1") << "only the one that was there";
}

TEST_F(Parcelas, ACountThatIsNoWholeNumberIsRefusedBeforeAnyWrite) {
    // An empty count has its own message and is not reported as an invalid integer; "0" is a valid
    // integer and is refused by a separate rule.
    const std::pair<const char*, QString> casos[] = {
        {"2,5", "'2,5' não é um valor inteiro válido."},
        {"0", MsgParcelas::QuantidadeZero},
        {"", MsgParcelas::DigiteQuantidade},
    };
    for (const auto& [quantidade, mensagem] : casos) {
        const ResultadoParcelas r = GeraParcelas(banco, pedido(quantidade));
        EXPECT_EQ(r.recusa, mensagem) << quantidade;
        EXPECT_FALSE(r.aviso);
    }
    // The interval is checked like the count and gives the same message with its own text in it,
    // even though the count is good.
    PedidoParcelas p = pedido("2");
    p.prazo = QStringLiteral("trinta");
    EXPECT_EQ(GeraParcelas(banco, p).recusa, "'trinta' não é um valor inteiro válido.");
    // A fresh request drops the bad interval, so that only the forecast's own fields are wanting.
    // The collection place is asked for before the issue date: with both empty the place is named,
    // and once it is filled the date is.
    p = pedido("2");
    p.previsao = true;
    EXPECT_EQ(GeraParcelas(banco, p).recusa, MsgParcelas::EmpresaLocal);
    p.empresaLocal = QStringLiteral("2");
    EXPECT_EQ(GeraParcelas(banco, p).recusa, MsgParcelas::DataEmissao);
    // Counted once after the whole series of refusals, so a row left by any of them would show
    // here.
    EXPECT_EQ(contagem("5521-%"), "0");
}

TEST_F(Parcelas, TheLastInstallmentTakesTheInvoiceRest) {
    notaDeMil();
    // The two lines add up to the title's 400.00. Their order by key matters, since the last one,
    // 100.00, takes the difference in a copy of another value.
    sql("insert into korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
        "sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) values (50, 880191, "
        "201, 20, 300.00), (51, 880191, 201, 10, 100.00)");
    PedidoParcelas p = pedido("2");
    p.titulo = 880191;
    const ResultadoParcelas r = GeraParcelas(banco, p);
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    // 1000 invoiced, less the title's 400, less the first installment's 400, leaves 200 for the
    // last. Its distribution keeps the 300.00 line and corrects the last to 200 - 300 = -100.00,
    // so a line may be negative while the installment is not.
    EXPECT_EQ(r.valorUltima, dec("200.00"));
    EXPECT_EQ(valor("select string_agg(numero_titulo || '=' || valor, ' ' order by numero_titulo) "
                    "from korva_fin.titulo_pagar where sequencial_nota_entrada = 9050"),
              "7001-1=400.00 7001-2=400.00 7001-3=200.00");
    // The copied lines add up to each installment: the last line takes the difference.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(valor::text, ' ' order by "
                                   "id_custo_titulo_pagar) from korva_fin.custo_titulo_pagar where "
                                   "sequencial_titulo_pagar = %1")
                        .arg(r.ultima)),
              "300.00 -100.00");
}

// The installments repeat the title's value, which is above zero and in cents; only the last
// may take another, the invoice's rest, and only a rest above zero, which the cents of the
// invoice and its titles make at least a cent. So no installment comes out at zero or below,
// whatever the invoice's other titles leave: a rest of a cent is taken, one of nothing or
// less keeps the title's value.
TEST_F(Parcelas, NoInstallmentComesOutAtZeroOrBelow) {
    notaDeMil();
    // A second title on the same invoice, whose value is replaced in each case. The rest for the
    // last installment is then 1000 - 400 - 400 less that value, that is 200 less it: 199.99
    // leaves 0.01, 200.00 leaves nothing and 5000.00 leaves -4800.
    sql("insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
        "codigo_empresa_local, codigo_fornecedor, numero_titulo, sequencial_especie_titulo, valor, "
        "origem, sequencial_nota_entrada) values (880192, 1, 1, 105, 'OUTRO', 2, 1, 'M', 9050)");
    const std::pair<const char*, const char*> casos[] = {
        {"199.99", "7001-2=400.00 7001-3=0.01"},    // a rest of a cent
        {"200.00", "7001-2=400.00 7001-3=400.00"},  // nothing left
        {"200.01", "7001-2=400.00 7001-3=400.00"},  // the invoice already passed
        {"5000.00", "7001-2=400.00 7001-3=400.00"},
    };
    PedidoParcelas p = pedido("2");
    p.titulo = 880191;
    for (const auto& [outro, esperado] : casos) {
        // The installments of the case before must go first: they would make the next run a
        // duplicate and also count against the invoice. The pattern '7001-_' matches the title
        // 7001-1 too, hence the exclusion of 880191.
        sql(std::string("delete from korva_fin.titulo_pagar where numero_titulo like '7001-_' and "
                        "sequencial_titulo_pagar <> 880191; update korva_fin.titulo_pagar set "
                        "valor = ") +
            outro + " where sequencial_titulo_pagar = 880192");
        const ResultadoParcelas r = GeraParcelas(banco, p);
        ASSERT_TRUE(r.recusa.isEmpty()) << outro << ": " << r.recusa.toStdString();
        EXPECT_EQ(valor("select string_agg(numero_titulo || '=' || valor, ' ' order by "
                        "numero_titulo) from korva_fin.titulo_pagar where numero_titulo in "
                        "('7001-2', '7001-3')"),
                  esperado)
            << outro;
    }
}

TEST_F(Parcelas, AForecastTakesTheTypedPlaceAndIssueAndKeepsTheValue) {
    // In a forecast the typed place and issue date are stored in the installments, whose origin is
    // then P instead of the D of an ordinary run. The base on 31/01 with DiaFixo gives 28/02 and
    // 31/03.
    PedidoParcelas p = pedido("2");
    p.previsao = true;
    p.empresaLocal = QStringLiteral("2");
    p.emissao = d("05/01/2025");
    p.modo = ModoVencimento::DiaFixo;
    p.base = d("31/01/2025");
    ASSERT_TRUE(GeraParcelas(banco, p).recusa.isEmpty());
    EXPECT_EQ(valor("select string_agg(numero_titulo || ' ' || origem || ' ' || "
                    "codigo_empresa_local || ' ' || to_char(data_emissao, 'DD/MM/YYYY') || ' ' || "
                    "to_char(data_vencimento, 'DD/MM/YYYY'), ', ' order by numero_titulo) from "
                    "korva_fin.titulo_pagar where numero_titulo like '5521-%'"),
              "5521-2 P 2 05/01/2025 28/02/2025, 5521-3 P 2 05/01/2025 31/03/2025");
}

// Two users press "Gerar Parcelas" on one title at once: the second run waits for the first's
// lock on the title, then finds its numbers and is refused whole; no number is stored twice.
// Without the index the lock and the check made under it still refuse the second run.
TEST_F(Parcelas, TwoRunsAtOnceOneWinsAndNoNumberIsStoredTwice) {
    // The pass without the index has to come second, because it drops the index for the rest of
    // the test. It first clears the installments of the first pass, distribution lines before
    // their titles, or its own first run would already be refused.
    for (const bool indice : {true, false}) {
        SCOPED_TRACE(indice ? "with the index" : "without the index");
        if (!indice)
            sql("delete from korva_fin.custo_titulo_pagar where sequencial_titulo_pagar in "
                "(select sequencial_titulo_pagar from korva_fin.titulo_pagar where numero_titulo "
                "like '5521-%'); delete from korva_fin.titulo_pagar where numero_titulo like "
                "'5521-%'; drop index korva_fin.uk_titulo_pagar_numero");
        // The second user needs a connection of its own: locks are held per session, so two runs
        // on one connection would not wait for each other.
        PGconn* outraConexao = korva::test::connect(nome);
        db::Database outra{"Outra_Sessao"};
        outra.attach(outraConexao);
        const int pidOutra = PQbackendPID(outraConexao);
        // The transaction opened here keeps the first run's lock on the title after GeraParcelas
        // returns, until the Commit below. Without it the second run could start after everything
        // was released, and no wait would be seen.
        banco.StartTransaction();
        const ResultadoParcelas primeira = GeraParcelas(banco, pedido("3"));
        ASSERT_TRUE(primeira.recusa.isEmpty()) << primeira.recusa.toStdString();
        // Written by the thread and read only after join, so it needs no lock of its own.
        ResultadoParcelas segunda;
        std::thread outroUsuario([&] {
            // An exception that left the thread's function would end the whole test program; as
            // refusal text it only fails the comparison with the expected message.
            try {
                segunda = GeraParcelas(outra, pedido("3"));
            } catch (const std::exception& e) {
                segunda.recusa = QString::fromUtf8(e.what());
            }
        });
        // The first run commits once the second waits for the title's lock.
        const bool esperou = korva::test::esperaTrava(conn, pidOutra);
        // The statement is read while the second run still waits. After the commit it would have
        // moved on to another one.
        const QString aguardando = valor(
            QStringLiteral("select query from pg_stat_activity where pid = %1").arg(pidOutra));
        banco.Commit();
        outroUsuario.join();
        EXPECT_TRUE(esperou) << "the second run waited for the first";
        // A wait on FOR UPDATE places the second run before its duplicate check, so the check sees
        // the numbers the first run has committed. A wait at the insert would show that the check
        // had already passed on old data.
        EXPECT_TRUE(aguardando.contains(QLatin1String("FOR UPDATE")))
            << "it waited to lock the title, before its check: " << aguardando.toStdString();
        EXPECT_EQ(segunda.recusa, MsgParcelas::Duplicado);
        EXPECT_TRUE(segunda.aviso);
        EXPECT_EQ(segunda.ultima, 0);
        // Grouped by number, a copy stored twice would show as ":2". In the pass without the index
        // nothing but the lock and the check keeps it at 1.
        EXPECT_EQ(valor("select string_agg(numero_titulo || ':' || n, ',' order by numero_titulo) "
                        "from (select numero_titulo, count(*) n from korva_fin.titulo_pagar where "
                        "numero_titulo like '5521-%' group by 1) x"),
                  "5521-2:1,5521-3:1,5521-4:1");
        // The connection was opened by the test and is freed by it, after the database object
        // attached to it has been closed.
        outra.Close();
        PQfinish(outraConexao);
    }
}

// A title another program stores with one of the run's numbers while the run writes: the
// index refuses the run's copy, and the run is refused whole with the duplicate message.
TEST_F(Parcelas, TheIndexRefusesANumberStoredBetweenTheCheckAndTheInsert) {
    // The other program's transaction stays open after its insert. Its row is invisible to the
    // run's check but already in the unique index, where an insert of the same number must wait to
    // see whether it commits.
    PGconn* outra = korva::test::connect(nome);
    korva::test::exec(outra,
                      "begin; insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, "
                      "codigo_empresa, codigo_fornecedor, numero_titulo, "
                      "sequencial_especie_titulo, valor, origem) values (880192, 1, 105, "
                      "'5521-3', 4, 10, 'D')");
    ResultadoParcelas r;
    // The run goes in a thread because it blocks until the commit below, which this thread has to
    // send.
    std::thread roda([&] { r = GeraParcelas(banco, pedido("3")); });
    // The run has passed its check (the other title is not committed yet) once its insert waits
    // on the index for the other transaction.
    const bool esperou = korva::test::esperaTrava(outra, PQbackendPID(conn));
    korva::test::exec(outra, "commit");
    roda.join();
    EXPECT_TRUE(esperou) << "the run's insert waited on the index";
    EXPECT_EQ(r.recusa, MsgParcelas::Duplicado);
    // 5521-2 and 5521-4 were free, yet neither is left: the refusal of 5521-3 undoes the whole
    // run.
    EXPECT_EQ(contagem("5521-%"), "1") << "only the other program's title";
    PQfinish(outra);
}

// The migration keeps titles that already repeat a number: it names them, leaves them all in
// place, and the index refuses any further one.
TEST_F(Parcelas, TheMigrationReportsStoredDuplicatesAndKeepsThem) {
    // The index has to go first, or the second of these two rows could not be stored.
    sql("drop index korva_fin.uk_titulo_pagar_numero;"
        "insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
        "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, valor, origem) values "
        "(880193, 1, 105, '9000-1', 4, 10, 'D'), (880194, 1, 105, '9000-1', 4, 20, 'D')");
    const std::string avisos =
        korva::test::ownerNotices(nome, "call korva_fin.cria_indice_numero_titulo()");
    // The notice names what makes two titles the same (number, company, kind and supplier) and
    // then the keys of the rows that share it, so someone can find and settle them.
    EXPECT_NE(avisos.find("Títulos a pagar repetidos (número 9000-1, empresa 1, espécie 4, "
                          "fornecedor 105): {880193,880194}"),
              std::string::npos)
        << avisos;
    EXPECT_EQ(valorDono("select chaves::text from korva_fin.v_titulo_pagar_numero_repetido"),
              "{880193,880194}");
    EXPECT_EQ(contagem("9000-1"), "2") << "nothing deleted";
    // The number is already there twice, and a third is still refused: the rows that are kept do
    // not open their number to new ones.
    EXPECT_ANY_THROW(
        sql("insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, "
            "codigo_empresa, codigo_fornecedor, numero_titulo, "
            "sequencial_especie_titulo, valor, origem) values (880195, 1, 105, "
            "'9000-1', 4, 30, 'D')"));
    // These two agree in number, company, kind and supplier and are both accepted, because their
    // origin is A; the refused rows above have origin D.
    EXPECT_NO_THROW(
        sql("insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, "
            "codigo_empresa, codigo_fornecedor, numero_titulo, "
            "sequencial_especie_titulo, valor, origem) values (880196, 1, 105, "
            "'15241', 4, 30, 'A'), (880197, 1, 105, '15241', 4, 30, 'A')"))
        << "the titles of an order's advances share the order's number";
}

TEST_F(Parcelas, ASettledTitleMakesNoInstallments) {
    // A filled data_baixa is what makes the title settled; its other fields stay as in the run
    // that succeeds.
    sql("update korva_fin.titulo_pagar set data_baixa = current_date where "
        "sequencial_titulo_pagar = 880113");
    const ResultadoParcelas r = GeraParcelas(banco, pedido("2"));
    EXPECT_EQ(r.recusa, MsgParcelas::TituloLiquidado);
    EXPECT_EQ(contagem("5521-%"), "0");
}

namespace {

// Runs `passos` on the installment window once `abre` (which shows it modally) made it.
void comJanelaParcelas(const std::function<void()>& abre,
                       const std::function<void(TF_GerarParcelasContasPagar&)>& passos) {
    // Stays false if the window never shows. Without the check at the end, the expectations inside
    // the steps would be skipped and the test would pass.
    bool rodou = false;
    // The opening call does not return while the modal window is up, so the steps have to run from
    // a timer inside the window's own event loop. It polls because the window may not be there at
    // the first tick, and gives up after some 400 ticks of 5 ms, about two seconds.
    QTimer espera;
    espera.setInterval(5);
    int voltas = 0;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* g = qobject_cast<TF_GerarParcelasContasPagar*>(QApplication::activeModalWidget());
        if (!g) {
            if (++voltas > 400) espera.stop();
            return;
        }
        // Stopped before the steps: they may run an event loop of their own, where another tick
        // would start them a second time.
        espera.stop();
        rodou = true;
        passos(*g);
        // Steps that leave the window open would keep the opening call from returning, and the
        // test would hang.
        if (g->isVisible()) g->Close();
    });
    espera.start();
    abre();
    EXPECT_TRUE(rodou);
}

}  // namespace

TEST_F(Parcelas, TheWindowMakesThemClosesAndTheDetailEndsOnTheLast) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The steps call the handler directly, so this is the check that the button is wired at
        // all.
        ASSERT_TRUE(d.b_parcela->OnClick);
        comJanelaParcelas([&] { d.b_parcelaClick(); },
                          [&](TF_GerarParcelasContasPagar& g) {
                              auto& u = g.ui();
                              EXPECT_EQ(u.Edit1->Text(), "1");
                              EXPECT_EQ(u.Label7->Caption(), "3.200,00");
                              EXPECT_EQ(u.MerlokRadioGroup1->ItemIndex(), 2);
                              u.Edit1->SetText(QStringLiteral("2,5"));
                              // The answer is queued before the click, since nobody is there to
                              // answer a question that would hold up the run.
                              ui::Dialogs::queueAnswer(ui::mrYes);
                              ui::guarded([&] { g.B_OKClick(); });
                              EXPECT_EQ(ultima(), "'2,5' não é um valor inteiro válido.");
                              // The key stays 0 after a refusal and is set only by a run that
                              // stored something; the same window then goes on to a good count.
                              EXPECT_EQ(g.v_new_sequencial, 0);
                              EXPECT_TRUE(g.isVisible()) << "a refusal keeps the window";
                              u.Edit1->SetText(QStringLiteral("3"));
                              ui::Dialogs::queueAnswer(ui::mrYes);
                              ui::guarded([&] { g.B_OKClick(); });
                              EXPECT_EQ(ultima(), MsgParcelas::Sucesso);
                              EXPECT_NE(g.v_new_sequencial, 0);
                              EXPECT_FALSE(g.isVisible()) << "done: the window closes";
                          });
        // Three installments after 5521 end at 5521-4.
        EXPECT_EQ(d.Titulo().FieldByName("NUMERO_TITULO").AsString(), "5521-4")
            << "the detail window ends on the last installment";
        EXPECT_EQ(d.gerou_parcela, 1);
    });
    EXPECT_EQ(contagem("5521-%"), "3");
}

// Leaving the window without making anything leaves the list as the user searched it; a
// settled title does not open the window at all.
TEST_F(Parcelas, LeavingTheWindowKeepsTheListAndASettledTitleIsRefused) {
    // The list must hold more than one title, or a detail window that narrowed it to one row could
    // not be told from one that left it alone.
    lista->AbreTitulo(0, true);
    const int linhas = lista->Q_TituloPagar.RecordCount();
    ASSERT_GT(linhas, 1);
    // B_AlteraClick opens the row the list stands on, so the cursor is set on the title first.
    ASSERT_TRUE(lista->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", 880113));
    comDetalhe([&] { lista->B_AlteraClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   comJanelaParcelas([&] { d.b_parcelaClick(); },
                                     [](TF_GerarParcelasContasPagar& g) { g.Close(); });
                   EXPECT_EQ(d.Titulo().RecordCount(), linhas);
                   EXPECT_EQ(d.Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 880113);
                   EXPECT_EQ(d.gerou_parcela, 0);
               });
    EXPECT_EQ(lista->Q_TituloPagar.RecordCount(), linhas);
    sql("update korva_fin.titulo_pagar set data_baixa = current_date where "
        "sequencial_titulo_pagar = 880113");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Clears the earlier dialogs, so that the message read next can only come from this click.
        ui::Dialogs::reset();
        d.b_parcelaClick();
        EXPECT_EQ(ultima(), MsgParcelas::TituloLiquidado);
        // The window may never have been made, so the pointer is tested before it is asked whether
        // it is visible.
        EXPECT_FALSE(d.F_GerarParcelasContasPagar && d.F_GerarParcelasContasPagar->isVisible());
    });
    EXPECT_EQ(contagem("5521-%"), "0");
}

// A refused run puts the focus in the typed value its message names, wherever the user left it.
TEST_F(Parcelas, ARefusedRunFocusesTheValueItsMessageNames) {
    struct Caso {
        bool previsao;  // origin "Previsão", with its collection place and issue date
        // Spoils a single field after the others have been set to good values, so that the refusal
        // can only be about that one.
        std::function<void(Ui::TF_GerarParcelasContasPagar&)> muda;
        QString mensagem;
        // The object name of the field expected to have the focus, compared with what focado finds
        // in the window.
        const char* campo;
    } casos[] = {
        {false, [](auto& u) { u.Edit1->SetText(QStringLiteral("2,5")); },
         "'2,5' não é um valor inteiro válido.", "Edit1"},
        {false, [](auto& u) { u.Edit2->SetText(QStringLiteral("trinta")); },
         "'trinta' não é um valor inteiro válido.", "Edit2"},
        {true, [](auto& u) { u.EditEmpresaLocal->SetText(QString()); }, MsgParcelas::EmpresaLocal,
         "EditEmpresaLocal"},
        {true, [](auto& u) { u.cxDateEdit2->SetDate(QDate()); }, MsgParcelas::DataEmissao,
         "cxDateEdit2"},
    };
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        comJanelaParcelas([&] { d.b_parcelaClick(); },
                          [&](TF_GerarParcelasContasPagar& g) {
                              auto& u = g.ui();
                              for (const Caso& c : casos) {
                                  SCOPED_TRACE(c.campo);
                                  // All cases share one window, which a refusal leaves open with
                                  // the bad text in it, so the count and interval are set again
                                  // first.
                                  u.Edit1->SetText(QStringLiteral("2"));
                                  u.Edit2->SetText(QStringLiteral("30"));
                                  u.cxRadioGroup1->SetItemIndex(c.previsao ? 1 : 0);
                                  // Setting the index from code is followed by the handler a
                                  // user's click would run. It comes before muda, so the spoiled
                                  // value stands whatever the handler fills in. The issue-date
                                  // case also needs the collection place filled again after the
                                  // case that emptied it, since the place is checked first.
                                  g.cxRadioGroup1Click();
                                  // The focus is then put in another field than the expected one,
                                  // Edit2 for the Edit1 case and Edit1 for the rest. Otherwise a
                                  // focus that never moved would pass.
                                  c.muda(u);
                                  (c.campo == std::string("Edit1") ? u.Edit2 : u.Edit1)->setFocus();
                                  ui::Dialogs::queueAnswer(ui::mrYes);
                                  ui::guarded([&] { g.B_OKClick(); });
                                  EXPECT_EQ(ultima(), c.mensagem);
                                  EXPECT_EQ(test_support::focado(g), c.campo);
                                  EXPECT_TRUE(g.isVisible());
                              }
                          });
    });
    EXPECT_EQ(contagem("5521-%"), "0");
}
