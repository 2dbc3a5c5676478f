// The payment forms of an order against the real server: the percentage rules on exact
// decimals, the closing sum, the due date by business day, the invoiced order, the daily cash
// and the installment values written in one statement that add up to the order total.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/items/FormasPagamentoOrdem.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "tests/orders/itens_support.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;
namespace kt = korva::test;
using db::Decimal;
using itens_test::valor;

namespace {

// Order 15229 of company 2 (daily purchase limit on), without payment forms, slaughter on the
// next Friday.
struct Formas : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname);
    db::Database banco{"Data_Base"};
    QDate sexta;

    Formas() {
        banco.attach(conn);
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::reset();
        sexta = QDate::currentDate().addDays(1);
        while (sexta.dayOfWeek() != 5) sexta = sexta.addDays(1);
        kt::ownerExec(dbname,
                      "delete from korva_pec.forma_pagamento_ordem_compra where "
                      "id_ordem_compra_gado = 15229;"
                      "delete from korva_fin.feriado;"
                      // With no holidays every weekday ahead is a business day, and has
                      // the demo's planned cash like the others (the demo skipped the
                      // holidays of its load day).
                      "insert into korva_pec.alcada_compra_diaria (codigo_empresa, data, "
                      "caixa_previsto, valor_faturado, caixa_disponivel) "
                      "select 2, d::date, 1500000.00, 0, 1500000.00 "
                      "from generate_series(current_date, current_date + 75, interval '1 day') d "
                      "where extract(isodow from d) < 6 and not exists (select 1 from "
                      "korva_pec.alcada_compra_diaria a where a.codigo_empresa = 2 "
                      "and a.data = d::date);");
    }
    ~Formas() override {
        ui::Dialogs::reset();
        banco.Close();
        PQfinish(conn);
        PQfinish(side);
    }
    OrdemDaParcela ordem() {
        OrdemDaParcela o;
        o.idOrdemCompraGado = 15229;
        o.codigoEmpresa = 2;
        o.dataAbate = sexta;
        return o;
    }
    // Appends an installment of payment form `forma` with the species "DUP" and posts it;
    // returns the refusal shown ("" when it was written).
    QString nova(FormasPagamentoOrdem& f, int forma, const char* percentual,
                 const char* especie = "DUP") {
        ui::Dialogs::clearLog();
        auto& q = f.Q_Forma_Pagamento;
        q.Append();
        f.EscolheFormaPagamento(forma);
        if (*especie) f.EscolheEspecie(especie);
        q.FieldByName("Percentual").SetAsString(percentual);
        return posta(f);
    }
    QString posta(FormasPagamentoOrdem& f) {
        ui::Dialogs::clearLog();
        try {
            f.Q_Forma_Pagamento.Post();
        } catch (const db::Abort&) {
            return ui::Dialogs::last() ? ui::Dialogs::last()->text : QStringLiteral("<abort>");
        }
        return {};
    }
    std::string gravadas() {
        return valor(side,
                     "select count(*) from korva_pec.forma_pagamento_ordem_compra where "
                     "id_ordem_compra_gado = 15229");
    }
};

const char* kUltrapassa = "Soma do Percentual não deve ultrapassar 100%";

}  // namespace

TEST_F(Formas, ThirdsPassAndInstallmentsAddUpToTheTotal) {
    FormasPagamentoOrdem f(banco, ordem(), ParametrosParcela::Le(banco, 2));
    f.valorTotal = *Decimal::parse("77379.22");
    f.Abre();
    EXPECT_EQ(nova(f, 1, "33,33"), "");
    EXPECT_EQ(nova(f, 3, "33,33"), "");
    EXPECT_EQ(nova(f, 4, "33,34"), "");
    EXPECT_EQ(gravadas(), "3");
    EXPECT_EQ(f.ValidaFechamento(), "") << "exactly 100 %";
    frame::ExecutaEmTransacao(
        banco, [&] { f.GravaParcelasFormaPagamento(); }, [] {});
    EXPECT_EQ(valor(side,
                    "select sum(valor_parcela) from korva_pec.forma_pagamento_ordem_compra "
                    "where id_ordem_compra_gado = 15229"),
              "77379.22");
    EXPECT_EQ(valor(side,
                    "select string_agg(valor_parcela::text, ' ' order by data) from "
                    "korva_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = 15229"),
              "25790.49 25790.49 25798.24");
    // ten installments of an odd total, rewritten when the total changes
    kt::exec(
        conn,
        "delete from korva_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = 15229");
    f.Abre();
    for (int i = 0; i < 10; ++i) ASSERT_EQ(nova(f, 1, "10"), "") << i;
    f.valorTotal = *Decimal::parse("12345.67");
    frame::ExecutaEmTransacao(
        banco, [&] { f.GravaParcelasFormaPagamento(); }, [] {});
    EXPECT_EQ(valor(side,
                    "select sum(valor_parcela) || '/' || min(valor_parcela) || '/' || "
                    "max(valor_parcela) from korva_pec.forma_pagamento_ordem_compra where "
                    "id_ordem_compra_gado = 15229"),
              "12345.67/1234.54/1234.57");
}

// Installments typed one by one add up to the total after every post, the total unchanged:
// the last one takes the remainder.
TEST_F(Formas, EveryPostLeavesTheInstallmentsAddingUpToTheTotal) {
    FormasPagamentoOrdem f(banco, ordem(), ParametrosParcela::Le(banco, 2));
    f.valorTotal = *Decimal::parse("1000.00");
    f.Abre();
    EXPECT_EQ(nova(f, 1, "33,3333"), "");
    EXPECT_EQ(nova(f, 3, "33,3333"), "");
    EXPECT_EQ(nova(f, 4, "33,3334"), "");
    EXPECT_EQ(valor(side,
                    "select string_agg(valor_parcela::text, ' ' order by data, "
                    "id_forma_pagamen_ordem_compra) from korva_pec.forma_pagamento_ordem_compra "
                    "where id_ordem_compra_gado = 15229"),
              "333.33 333.33 333.34");
    EXPECT_EQ(f.Q_Forma_Pagamento.FieldByName("Percentual").AsString(), "33,3334")
        << "the posted row stays the current one";
}

TEST_F(Formas, SumAboveHundredIsRefusedOnStoredValues) {
    FormasPagamentoOrdem f(banco, ordem(), ParametrosParcela::Le(banco, 2));
    f.valorTotal = Decimal(10000);
    f.Abre();
    EXPECT_EQ(nova(f, 1, "40"), "");
    EXPECT_EQ(nova(f, 1, "40"), "");
    EXPECT_EQ(nova(f, 1, "30"), QString::fromUtf8(kUltrapassa));
    EXPECT_EQ(f.Q_Forma_Pagamento.State(), db::DatasetState::Insert) << "kept in edit";
    EXPECT_EQ(gravadas(), "2");
    f.Q_Forma_Pagamento.FieldByName("Percentual").SetAsString("20");
    EXPECT_EQ(posta(f), "");
    EXPECT_EQ(gravadas(), "3");
    // editing a row: its stored 40 leaves the sum; typing 60 then 45 is still 45 over 60
    ASSERT_TRUE(f.Q_Forma_Pagamento.Locate("Percentual", 40));
    f.Q_Forma_Pagamento.Edit();
    f.Q_Forma_Pagamento.FieldByName("Percentual").SetAsString("60");
    f.Q_Forma_Pagamento.FieldByName("Percentual").SetAsString("40,0001");
    EXPECT_EQ(posta(f), QString::fromUtf8(kUltrapassa));
    f.Q_Forma_Pagamento.FieldByName("Percentual").SetAsString("40");
    EXPECT_EQ(posta(f), "");
    // a single installment of 100.5, an empty or zero percentage
    kt::exec(
        conn,
        "delete from korva_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = 15229");
    f.Abre();
    EXPECT_EQ(nova(f, 1, "100,5"), QString::fromUtf8(kUltrapassa));
    f.Q_Forma_Pagamento.Cancel();
    EXPECT_EQ(nova(f, 1, ""), QString::fromUtf8("Atenção, Percentual é um campo necessário"));
    f.Q_Forma_Pagamento.Cancel();
    EXPECT_EQ(nova(f, 1, "0"), QString::fromUtf8("Atenção, Percentual é um campo necessário"));
    f.Q_Forma_Pagamento.Cancel();
    EXPECT_EQ(gravadas(), "0");
}

TEST_F(Formas, ClosingNeedsExactlyHundredAndTheDaysCash) {
    FormasPagamentoOrdem f(banco, ordem(), ParametrosParcela::Le(banco, 2));
    f.valorTotal = Decimal(10000);
    f.Abre();
    EXPECT_EQ(f.ValidaFechamento(),
              QString::fromUtf8("É necessário cadastrar as Formas de Pagamento! "));
    EXPECT_EQ(nova(f, 1, "99,5"), "");
    EXPECT_EQ(
        f.ValidaFechamento(),
        QString::fromUtf8("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "));
    // cash 1000 on the slaughter day: 20 % of 10000 exceeds it
    // The daily limits are the plant's: the owner sets the day's cash.
    kt::exec(conn,
             "delete from korva_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = "
             "15229");
    kt::ownerExec(dbname,
                  "update korva_pec.alcada_compra_diaria set caixa_disponivel = 1000 where "
                  "codigo_empresa = 2 and data = '" +
                      sexta.toString(Qt::ISODate).toStdString() + "'");
    f.Abre();
    EXPECT_EQ(nova(f, 1, "20"), "");
    EXPECT_EQ(f.Q_Forma_Pagamento.FieldByName("VALOR_PARCELA").AsString(), "2000");
    EXPECT_EQ(f.Q_Forma_Pagamento.FieldByName("STATUS_CX").AsString(), "Excedido");
    // Kept as the rules write it, shown in the module's language.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    EXPECT_EQ(f.Q_Forma_Pagamento.FieldByName("STATUS_CX").DisplayText(), "Exceeded");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(f.Q_Forma_Pagamento.FieldByName("STATUS_CX").DisplayText(), "Excedido");
    EXPECT_EQ(nova(f, 4, "80"), "");
    EXPECT_EQ(f.ValidaFechamento(),
              QString::fromUtf8("Não foi possível fechar a Ordem de Compra, porque o \"Valor da "
                                "Parcela\" com vencimento ") +
                  sexta.toString("dd/MM/yyyy") +
                  QString::fromUtf8(" excedeu o \"Caixa Disponível\" para esta data na empresa "
                                    "2!\rValor Parcela: 2.000,00, Caixa Disponível: 1.000,00"));
}

TEST_F(Formas, DueDateByBusinessDayAndItsRefusals) {
    FormasPagamentoOrdem f(banco, ordem(), ParametrosParcela::Le(banco, 2));
    f.Abre();
    auto& q = f.Q_Forma_Pagamento;
    // a 30-day form for a Friday slaughter: the business day the financial module gives
    q.Append();
    f.EscolheFormaPagamento(4);
    QDate esperado = sexta.addDays(30);
    while (esperado.dayOfWeek() > 5) esperado = esperado.addDays(1);
    EXPECT_EQ(q.FieldByName("Data").AsDate(), esperado);
    EXPECT_EQ(q.FieldByName("FORMA_PAGAMENTO").AsString(), "PR");
    EXPECT_EQ(q.FieldByName("DESCRICAO_FORMA_PAGAMENTO").AsString(), "A Prazo");
    // a typed date stays when another form of the same days is chosen
    q.FieldByName("Data").SetAsDateTime(QDateTime(esperado.addDays(3), QTime(0, 0)));
    f.EscolheFormaPagamento(4);
    EXPECT_EQ(q.FieldByName("Data").AsDate(), esperado.addDays(3));
    // before the slaughter date
    q.FieldByName("Data").SetAsDateTime(QDateTime(sexta.addDays(-1), QTime(0, 0)));
    f.EscolheEspecie("DUP");
    q.FieldByName("Percentual").SetAsString("50");
    EXPECT_EQ(posta(f),
              QString::fromUtf8("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
    q.Cancel();
    // no species
    EXPECT_EQ(nova(f, 1, "50", ""), QString::fromUtf8("Informe a espécie corretamente !"));
    q.Cancel();
    // an unknown species is refused at once
    q.Append();
    EXPECT_THROW(f.EscolheEspecie("XYZ"), db::Abort);
    EXPECT_EQ(ui::Dialogs::last()->text,
              QString::fromUtf8("Atenção, Espécie é um campo necessário"));
    q.Cancel();
    // an unknown form leaves code 0 and no description
    q.Append();
    f.EscolheFormaPagamento(999);
    EXPECT_EQ(q.FieldByName("Código").AsInteger(), 0);
    EXPECT_TRUE(q.FieldByName("Descrição").IsNull());
    q.Cancel();
    EXPECT_EQ(gravadas(), "0");
}

TEST_F(Formas, InvoicedOrderKeepsItsFormsOnPostAndDelete) {
    FormasPagamentoOrdem f(banco, ordem(), ParametrosParcela::Le(banco, 2));
    f.Abre();
    EXPECT_EQ(nova(f, 1, "100"), "");
    // a closed settlement on the order's second lot (the first has none)
    kt::ownerExec(dbname,
                  "insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) values "
                  "(99001, 15229), (99002, 15229);"
                  "insert into korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
                  "encerrado, cancelado) values (99001, 15229, 2, 1, 0);"
                  "insert into korva_pec.acerto_lote values (99001, 99002);");
    f.Q_Forma_Pagamento.Edit();
    f.Q_Forma_Pagamento.FieldByName("Percentual").SetAsString("90");
    EXPECT_EQ(posta(f), QString::fromUtf8("Operação não Permitida!\nOrdem de Compra Faturada!"));
    EXPECT_EQ(f.Q_Forma_Pagamento.State(), db::DatasetState::Browse) << "its changes cancelled";
    EXPECT_EQ(f.Q_Forma_Pagamento.FieldByName("Percentual").AsString(), "100");
    EXPECT_THROW(f.Q_Forma_Pagamento.Delete(), db::Abort);
    EXPECT_EQ(gravadas(), "1");
    EXPECT_EQ(valor(side,
                    "select porcentagem from korva_pec.forma_pagamento_ordem_compra where "
                    "id_ordem_compra_gado = 15229"),
              "100.0000");
}

TEST_F(Formas, MinimumTermOfTheFinancialModuleByCommitment) {
    // Term forms take the commitment EMPENHO_A_PRAZO (102); a transfer purchase the company's
    // transfer commitment.
    struct Case {
        const char* padrao;  // company's days (nullptr: null)
        const char* conta;   // commitment's days (nullptr: no row)
        bool transferencia;
        const char* esperado;  // "" or the start of the refusal after the first line
    } cases[] = {
        {"0", nullptr, false, ""},
        {"20", nullptr, false,
         "A data informada deverá ser maior que 20 dias! Por favor, verifique a configuração nos "
         "Parametros Financeiros, Guia Vencimentos! "},
        {"20", "10", false, ""},
        {"0", "30", false,
         "Para a conta contabil 102 a data informada deverá ser maior que 30 dias! Por favor, "
         "verifique a configuração nos Parametros Financeiros, Guia Vencimentos!"},
        {"15", nullptr, false, ""},  // 15 days is not less than 15
        {"0", "30", true, ""},       // the transfer commitment has no row
    };
    const std::string transferencia = valor(
        conn, "select empenho_transferencia from korva_pec.parametros where codigo_empresa = 2");
    ASSERT_NE(transferencia, "<null>");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.padrao) + "/" + (c.conta ? c.conta : "-"));
        kt::ownerExec(dbname,
                      std::string("delete from korva_fin.parametros_empenho;"
                                  "delete from korva_pec.forma_pagamento_ordem_compra where "
                                  "id_ordem_compra_gado = 15229;"
                                  "update korva_fin.parametros set dias_minimo_vencimento = ") +
                          c.padrao + " where codigo_empresa = 2");
        if (c.conta)
            kt::ownerExec(dbname,
                          std::string("insert into korva_fin.parametros_empenho values (2, 102, ") +
                              c.conta + ")");
        OrdemDaParcela o = ordem();
        o.compraTransferencia = c.transferencia;
        FormasPagamentoOrdem f(banco, o, ParametrosParcela::Le(banco, 2));
        f.caption = "Detalhe das Ordens de Compra de Matéria Prima";
        f.Abre();
        const QString r = nova(f, 3, "50");  // 15 days, on term
        if (!*c.esperado) {
            EXPECT_EQ(r, "");
            EXPECT_EQ(gravadas(), "1");
            continue;
        }
        EXPECT_EQ(r, QString::fromUtf8("A forma de pagamento nao será gravada!\n") +
                         QString::fromUtf8(c.esperado));
        EXPECT_EQ(ui::Dialogs::last()->call, ui::DialogCall::MessageBox);
        EXPECT_EQ(ui::Dialogs::last()->caption, f.caption);
        EXPECT_EQ(f.Q_Forma_Pagamento.State(), db::DatasetState::Insert) << "kept in edit";
        EXPECT_EQ(gravadas(), "0");
    }
}
