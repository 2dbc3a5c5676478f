// The figures a payable title may hold: a value above zero and in cents, never below what its
// modality records pay, due dates a clerk could mean, and a foreign value converted only at a
// rate that was quoted, for the value, currency and issue date the title holds when it is saved.
#include "payables/costs/CustoRegras.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/installments/ParcelasRegras.h"
#include "payables/satellites/ModalidadeRegras.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TituloPagarRegras.h"
#include "platform/db/Format.h"
#include "platform/ui/DBControls.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TCF_TituloDocumento.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;

namespace {

struct ValoresTitulo : test_support::PlantaTitulos {
    QString gravado(const char* coluna, qint64 chave) {
        return valor(QStringLiteral("select %1 from korva_fin.titulo_pagar where "
                                    "sequencial_titulo_pagar = %2")
                         .arg(QLatin1String(coluna))
                         .arg(chave));
    }
    static QString focado(TF_Titulo_Pagar_Detalhe& d) { return test_support::focado(d); }
    // The day before the first euro quote.
    QDate antesDoEuro() {
        return QDate::fromString(valor("select cast(min(data) - 1 as text) from "
                                       "korva_fin.valor_indice_dia where codigo_indice = 3"),
                                 Qt::ISODate);
    }
    // Types `texto` into the editor as the keyboard would leave it: the text, then the save.
    static void digita(ui::detail::DataLineEdit* campo, const QString& texto) {
        campo->SetFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
};

}  // namespace

// "0", "-100,00" and "0,001" are refused on save with a message naming the value, which keeps
// the focus and stays typed; the stored title keeps its value. A positive value in cents goes.
TEST_F(ValoresTitulo, AValueThatIsNotPositiveOrBelowTheCentIsRefusedNamingIt) {
    // The value moves away from its distribution: the species does not bind them.
    sql("update korva_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 0 where "
        "sequencial_especie_titulo = 4");
    struct Caso {
        const char* digitado;
        QString mensagem;
        const char* emEdicao;
    } casos[] = {
        {"0", Msg::ValorNaoPositivo, "0"},
        {"-100,00", Msg::ValorNaoPositivo, "-100"},
        {"0,001", Msg::ValorCasas.arg(2), "0.001"},
        {"10,125", Msg::ValorCasas.arg(2), "10.125"},
    };
    for (const Caso& c : casos)
        comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
            d.activateWindow();
            digita(d.Documento->ui().DBEdit7, QString::fromUtf8(c.digitado));
            ui::Dialogs::clearLog();
            EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); })) << c.digitado;
            EXPECT_EQ(ultima(), c.mensagem) << c.digitado;
            EXPECT_TRUE(d.Showing()) << c.digitado;
            EXPECT_EQ(focado(d), "DBEdit7") << c.digitado;
            EXPECT_TRUE(d.Editando()) << c.digitado;
            EXPECT_EQ(db::Decimal::fromField(d.Titulo().FieldByName("VALOR")),
                      db::Decimal::parse(c.emEdicao))
                << "the typed value stays: " << c.digitado;
            d.Titulo().Cancel();
        });
    EXPECT_EQ(gravado("valor", 880113), "3200.00");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        digita(d.Documento->ui().DBEdit7, QStringLiteral("3.100,50"));
        EXPECT_TRUE(ui::guarded([&] { d.B_GravaClick(); })) << ultima().toStdString();
    });
    EXPECT_EQ(gravado("valor", 880113), "3100.50");
}

// The database refuses a zero or negative title whoever writes it; titles stored before the
// check are named by its migration and kept outside it, and the installment run refuses to
// repeat such a value.
TEST_F(ValoresTitulo, TheDatabaseRefusesAZeroTitleAndTheMigrationKeepsOldOnes) {
    for (const char* v : {"0", "-50"})
        EXPECT_ANY_THROW(sql(std::string("update korva_fin.titulo_pagar set valor = ") + v +
                             " where sequencial_titulo_pagar = 880113"))
            << v;
    EXPECT_EQ(gravado("valor", 880113), "3200.00");
    sql("alter table korva_fin.titulo_pagar drop constraint ck_titulo_pagar_valor; update "
        "korva_fin.titulo_pagar set valor = 0 where sequencial_titulo_pagar = 880113");
    const std::string avisos =
        korva::test::ownerNotices(nome, "call korva_fin.cria_check_valor_titulo()");
    EXPECT_NE(avisos.find("Título a pagar 880113 (número 5521, empresa 1, fornecedor 105) com "
                          "valor 0.00: fora da verificação do valor"),
              std::string::npos)
        << avisos;
    EXPECT_NE(avisos.find(", 1 fora dela"), std::string::npos) << avisos;
    EXPECT_EQ(valorDono("select string_agg(cast(sequencial_titulo_pagar as text), ',') from "
                        "korva_fin.v_titulo_pagar_valor_invalido"),
              "880113");
    EXPECT_ANY_THROW(
        sql("update korva_fin.titulo_pagar set valor = 0 where "
            "sequencial_titulo_pagar = 880112"))
        << "every other title stays under the check";

    PedidoParcelas p;
    p.titulo = 880113;
    p.quantidade = QStringLiteral("2");
    p.base = QDate(2026, 1, 10);
    const ResultadoParcelas r = GeraParcelas(banco, p);
    EXPECT_EQ(r.recusa, Msg::ValorNaoPositivo);
    EXPECT_EQ(r.criadas, 0);
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar where numero_titulo like "
                    "'5521-%'"),
              "0");
}

// A title never falls below its modalities: 880111 (48,000.00, a modality of 20,000.00) cut to
// 10,000.00 is refused with the modality page's message and stays typed; 20,000.00 goes.
TEST_F(ValoresTitulo, ATitleCutBelowItsModalitiesIsRefused) {
    comDetalhe(880111, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.activateWindow();
        ASSERT_TRUE(d.Editando());
        digita(d.Documento->ui().DBEdit7, QStringLiteral("10.000,00"));
        EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
        EXPECT_EQ(ultima(), MsgModalidade::ValorMaiorTitulo);
        EXPECT_TRUE(d.Showing());
        EXPECT_TRUE(d.Editando());
        EXPECT_EQ(d.Titulo().FieldByName("VALOR").AsServerText(), "10000.00");
        EXPECT_EQ(focado(d), "DBEdit7");
        EXPECT_EQ(gravado("valor", 880111), "48000.00") << "nothing written";
        digita(d.Documento->ui().DBEdit7, QStringLiteral("20.000,00"));
        EXPECT_TRUE(ui::guarded([&] { d.B_GravaClick(); })) << ultima().toStdString();
    });
    EXPECT_EQ(gravado("valor", 880111), "20000.00");
}

// What else binds a title's value at its save. 880113 (3,200.00, a species distributed whole)
// has lines of 2,000.00 and 1,200.00: a value they do not add up to is refused with the
// distribution's message, one they were moved to first goes. 880111 (48,000.00), one of the
// two titles of invoice 1001 (172,519.20), gets an installment that takes the invoice's rest:
// raised by a cent it would pay more than the invoice, cut it goes. Each refusal leaves the
// value typed, in edit and focused, and writes nothing.
TEST_F(ValoresTitulo, TheDistributionAndTheInstallmentsOfATitleBindItsValue) {
    PedidoParcelas p;
    p.titulo = 880111;
    p.quantidade = QStringLiteral("1");
    p.base = QDate::currentDate();
    const ResultadoParcelas r = GeraParcelas(banco, p);
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    ASSERT_EQ(r.valorUltima, *db::Decimal::parse("76519.20")) << "the invoice's rest";
    struct Caso {
        qint64 titulo;
        const char* antes;  // a fixture statement, or null
        const char* digitado;
        QString mensagem;  // empty: stored
        const char* guardado;
    } casos[] = {
        {880113, nullptr, "3.500,00",
         "O total do rateio custo ( 3.200,00 ) não confere com o \r\nvalor do título ( 3.500,00 ) "
         "!",
         "3200.00"},
        {880113,
         "update korva_fin.custo_titulo_pagar set valor = 1500 where id_custo_titulo_pagar = 2",
         "3.500,00",
         {},
         "3500.00"},
        {880111, nullptr, "48.000,01",
         MsgParcelas::ValorNota.arg("1001", "172.519,21", "172.519,20"), "48000.00"},
        {880111, nullptr, "47.000,00", {}, "47000.00"},
    };
    for (const Caso& c : casos) {
        if (c.antes) sql(c.antes);
        comDetalhe(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
            d.activateWindow();
            ASSERT_TRUE(d.Editando());
            digita(d.Documento->ui().DBEdit7, QString::fromUtf8(c.digitado));
            ui::Dialogs::clearLog();
            const bool gravou = ui::guarded([&] { d.B_GravaClick(); });
            if (c.mensagem.isEmpty()) {
                EXPECT_TRUE(gravou) << c.digitado << ": " << ultima().toStdString();
                return;
            }
            EXPECT_FALSE(gravou) << c.digitado;
            EXPECT_EQ(ui::Dialogs::texts().join(" | "), c.mensagem) << c.digitado;
            EXPECT_TRUE(d.Showing()) << c.digitado;
            EXPECT_TRUE(d.Editando()) << c.digitado;
            EXPECT_EQ(focado(d), "DBEdit7") << c.digitado;
            EXPECT_EQ(
                db::Decimal::fromField(d.Titulo().FieldByName("VALOR")),
                db::Decimal::parse(
                    QString::fromUtf8(c.digitado).remove(u'.').replace(u',', u'.').toStdString()))
                << "the typed value stays: " << c.digitado;
            d.Titulo().Cancel();
        });
        EXPECT_EQ(gravado("valor", c.titulo), c.guardado) << c.digitado;
    }
}

// A modality stored by another session while the title is open counts at the title's save.
TEST_F(ValoresTitulo, AModalityAnotherSessionStoredCountsAtTheSave) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        digita(d.Documento->ui().DBEdit7, QStringLiteral("1.000,00"));
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, codigo_indice, modalidade_pagamento) values "
            "(nextval('korva_fin.sq_titulo_pagar_modalidade'), 880113, 1500.00, 1, '01')");
        EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
        EXPECT_EQ(ultima(), MsgModalidade::ValorMaiorTitulo);
        d.Titulo().Cancel();
    });
    EXPECT_EQ(gravado("valor", 880113), "3200.00");
}

// Due dates: fewer than four year digits follow one rule (two by the pivot, three refused as
// no date); a due date before 1900 or before the issue date is refused naming it.
TEST_F(ValoresTitulo, DueDatesAClerkCouldNotMeanAreRefused) {
    const QDate emissao = QDate::fromString(gravado("to_char(data_emissao, 'DD/MM/YYYY')", 880113),
                                            QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(emissao.isValid());
    const QString antesDaEmissao = db::dateToStr(emissao.addDays(-1));
    struct Caso {
        const char* campo;
        QString digitado;
        QString mensagem;  // empty: stored
        QString guardado;
    } casos[] = {
        {"DBDateEdit3", "15/01/027", ui::kitText("Message.InvalidDate").arg("15/01/027"), {}},
        {"DBDateEdit3", "15/01/0027", Msg::VencimentoAntes1900.arg("Vencimento", "15/01/0027"), {}},
        {"DBDateEdit3", "31/12/1899", Msg::VencimentoAntes1900.arg("Vencimento", "31/12/1899"), {}},
        {"DBDateEdit2",
         "31/12/1899",
         Msg::VencimentoAntes1900.arg("Vencimento Original", "31/12/1899"),
         {}},
        {"DBDateEdit3",
         antesDaEmissao,
         Msg::VencimentoAntesEmissao.arg("Vencimento", antesDaEmissao, db::dateToStr(emissao)),
         {}},
        {"DBDateEdit3",
         "15/01/50",
         Msg::VencimentoAntesEmissao.arg("Vencimento", "15/01/1950", db::dateToStr(emissao)),
         {}},
        {"DBDateEdit3", "15/01/27", {}, "2027-01-15 00:00:00"},
    };
    for (const Caso& c : casos)
        comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
            d.activateWindow();
            auto* campo = d.Documento->findChild<ui::detail::DataLineEdit*>(c.campo);
            ASSERT_TRUE(campo);
            digita(campo, c.digitado);
            ui::Dialogs::clearLog();
            const bool gravou = ui::guarded([&] { d.B_GravaClick(); });
            if (c.mensagem.isEmpty()) {
                EXPECT_TRUE(gravou) << c.digitado.toStdString() << ": " << ultima().toStdString();
                EXPECT_EQ(gravado("data_vencimento", 880113), c.guardado);
                return;
            }
            EXPECT_FALSE(gravou) << c.digitado.toStdString();
            EXPECT_EQ(ui::Dialogs::texts().join(" | "), c.mensagem) << c.digitado.toStdString();
            EXPECT_EQ(focado(d), c.campo) << c.digitado.toStdString();
            EXPECT_EQ(campo->text(), c.digitado) << "the typed date stays";
            d.Titulo().Cancel();
        });
    EXPECT_NE(gravado("data_vencimento", 880113).left(4), "0027");
}

// The currency's rate: 1 for the national currency, the latest quote on or before the day for
// another, and none before its first quote or for an unknown index.
TEST_F(ValoresTitulo, TheRateOfACurrencyIsNeverMadeUp) {
    // The day the demo's euro quotes begin (they were loaded relative to that day).
    const QString primeira = valor(
        "select cast(min(data) as text) from korva_fin.valor_indice_dia where "
        "codigo_indice = 3");
    const auto taxa = [&](int indice, int dias) {
        return valor(QStringLiteral("select coalesce(cast(korva_fin.valor_indice(%1, "
                                    "cast(date '%3' + %2 as timestamp)) as text), 'nula')")
                         .arg(indice)
                         .arg(dias)
                         .arg(primeira));
    };
    EXPECT_EQ(taxa(1, -400), "1");
    EXPECT_EQ(taxa(3, 30), "5.950000");
    EXPECT_EQ(taxa(3, 0), "5.950000") << "the first euro quote";
    EXPECT_EQ(taxa(3, -1), "nula") << "before the first euro quote";
    EXPECT_EQ(taxa(99, 0), "nula") << "an unknown index";
}

// A new euro title issued before the first euro quote converts nothing: the message names the
// currency and the day, the typed value stays and the save is refused. Moving the issue date
// to a quoted day converts again, and so does a change of currency or of the value typed after
// the last conversion: the stored title holds the conversion of what it holds.
TEST_F(ValoresTitulo, AConversionFollowsValueCurrencyAndIssueDate) {
    const QDate hoje = QDate::fromString(valor("select current_date"), Qt::ISODate);
    const QDate semCotacao = antesDoEuro();
    // Any issue date may be typed.
    sql("delete from korva_fis.parametro_contabil where nome = 'p$dias_emissao_titulo_avulso'");
    lista->AbreTitulo(1, false);
    comDetalhe([&] { lista->B_NovoClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   db::Query& t = d.Titulo();
                   PaginaDocumento& doc = *d.Documento;
                   t.FieldByName("CODIGO_FORNECEDOR").SetValue(105);
                   d.DBEdit2Exit();
                   t.FieldByName("NUMERO_TITULO").SetAsString("EUR-1");
                   t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(hoje, {}));
                   t.FieldByName("DATA_VENCIMENTO").SetValue(QDateTime(hoje, {}));
                   t.FieldByName("DATA_EMISSAO").SetValue(QDateTime(semCotacao, {}));
                   t.FieldByName("CODIGO_INDICE").SetValue(3);
                   doc.DBEdit4Exit();
                   ui::Dialogs::clearLog();
                   t.FieldByName("VALOR").SetAsString("100,00");
                   doc.DBEdit7Exit();
                   const QString semTaxa =
                       QCoreApplication::translate(
                           "PaginaDocumento",
                           "Atenção! A moeda %1 não tem cotação em %2 nem antes dessa data: o "
                           "valor não foi convertido. Verifique a moeda e a data de emissão e "
                           "digite o valor novamente!")
                           .arg("Euro", db::dateToStr(semCotacao));
                   EXPECT_TRUE(ui::Dialogs::texts().contains(semTaxa))
                       << ui::Dialogs::texts().join(" | ").toStdString();
                   EXPECT_TRUE(t.FieldByName("VALOR_TITULO").IsNull());
                   EXPECT_EQ(t.FieldByName("VALOR").AsServerText(), "100.00");
                   ui::Dialogs::clearLog();
                   EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
                   EXPECT_EQ(ultima(), semTaxa) << ui::Dialogs::texts().join(" | ").toStdString();
                   EXPECT_TRUE(d.Showing());

                   t.FieldByName("DATA_EMISSAO").SetValue(QDateTime(hoje, {}));
                   doc.DBDateEdit1Exit();
                   EXPECT_EQ(t.FieldByName("VALOR_TITULO").AsServerText(), "595.00");
                   t.FieldByName("CODIGO_INDICE").SetValue(2);
                   doc.DBEdit4Exit();
                   const QString dolar = valor(
                       "select cast(round(100 * korva_fin.valor_indice(2, cast(current_date as "
                       "timestamp)), 2) as text)");
                   EXPECT_EQ(t.FieldByName("VALOR_TITULO").AsServerText(), dolar);
                   // A value changed with no exit of its field: the save converts it again.
                   t.FieldByName("VALOR").SetAsString("200,00");
                   EXPECT_TRUE(d.ConversaoEmDia());
                   EXPECT_EQ(t.FieldByName("VALOR_TITULO").AsServerText(),
                             valor("select cast(round(200 * korva_fin.valor_indice(2, "
                                   "cast(current_date as timestamp)), 2) as text)"));
                   EXPECT_TRUE(ui::guarded([&] { d.B_GravaClick(); }))
                       << ui::Dialogs::texts().join(" | ").toStdString();
               });
    EXPECT_EQ(valor("select valor || ' ' || codigo_indice from korva_fin.titulo_pagar where "
                    "numero_titulo = 'EUR-1'"),
              "200.00 2");
}

// The "no rate" box opened by leaving the currency or the issue date of a new title is shown
// once per exit: closing it (a real box, with its own event loop) gives the focus back to the
// window, which runs no exit again, and the focus goes on to where the key sent it. Should a
// closed box run the exit again, the third box changes the currency to the national one,
// which has a rate, so that the loop ends and the count shows it.
TEST_F(ValoresTitulo, TheNoRateBoxShowsOncePerExit) {
    const QDate hoje = QDate::fromString(valor("select current_date"), Qt::ISODate);
    const QDate semCotacao = antesDoEuro();
    // The issue date of a new title of other expenses may be typed up to 60 days back.
    sql("update korva_fis.parametro_contabil set valor_n = 60 where nome = "
        "'p$dias_emissao_titulo_avulso'");
    // Left by the keyboard (Qt moves the focus, then the exit runs) and by the window's own
    // focus change (the exit runs while the focus is still in the field, as a handler's move
    // or a lookup button's does).
    const std::pair<const char*, bool> casos[] = {
        {"DBEdit4", true}, {"DBDateEdit1", true}, {"DBEdit4", false}, {"DBDateEdit1", false}};
    for (const auto& caso : casos) {
        const char* campo = caso.first;
        const bool tecla = caso.second;
        lista->AbreTitulo(1, false);
        comDetalhe(
            [&] { lista->B_NovoClick(); },
            [&](TF_Titulo_Pagar_Detalhe& d) {
                db::Query& t = d.Titulo();
                t.FieldByName("CODIGO_FORNECEDOR").SetValue(105);
                t.FieldByName("NUMERO_TITULO").SetAsString("EUR-2");
                t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(hoje, {}));
                t.FieldByName("DATA_VENCIMENTO").SetValue(QDateTime(hoje, {}));
                t.FieldByName("DATA_EMISSAO").SetValue(QDateTime(semCotacao, {}));
                t.FieldByName("CODIGO_INDICE").SetValue(3);
                t.FieldByName("VALOR").SetAsString("100,00");
                t.FieldByName("ORIGEM").SetAsString("D");
                d.AtivaDesativaControle();
                ui::Dialogs::clearLog();
                d.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
                auto* saida = d.Documento->findChild<QWidget*>(campo);
                ASSERT_TRUE(saida);
                auto* controle = ui::Control::enclosing(saida);
                ASSERT_TRUE(controle);
                d.SetActiveControl(controle);
                ASSERT_EQ(focado(d), campo);
                int caixas = 0;
                QTimer fecha;
                fecha.setInterval(20);
                QObject::connect(&fecha, &QTimer::timeout, [&] {
                    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!caixa) return;
                    if (++caixas >= 3) t.FieldByName("CODIGO_INDICE").SetValue(1);
                    QTest::keyClick(caixa, Qt::Key_Return);
                });
                ui::Dialogs::clearLog();
                ui::Dialogs::setTestMode(false);
                fecha.start();
                ASSERT_TRUE(QApplication::focusWidget());
                if (tecla)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                else
                    ui::guarded([&] { d.SetActiveControl(d.Documento->ui().DBEdit7); });
                QTest::qWait(300);
                fecha.stop();
                ui::Dialogs::setTestMode(true);
                EXPECT_EQ(caixas, 1) << campo << (tecla ? " Tab" : " SetActiveControl") << ": "
                                     << ui::Dialogs::texts().join(" | ").toStdString();
                EXPECT_EQ(ui::Dialogs::texts().size(), 1) << campo;
                EXPECT_TRUE(ui::Dialogs::texts().value(0).contains("não tem cotação")) << campo;
                EXPECT_TRUE(t.FieldByName("VALOR_TITULO").IsNull()) << campo;
                EXPECT_NE(focado(d), campo) << "the focus went on";
                d.Titulo().Cancel();
            });
    }
}
