// The slaughter-forecast close and reopen, and the reprogramming of an order, against the
// server; the reprogramming checks as a pure function over a given day.
#include <memory>
#include "orders/forecast/Reprogramacao.h"
#include "orders/forecast/TF_OrdemCompraFecharPrevisaoEscala.h"
#include "orders/forecast/TF_OrdemCompraReprogramar.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Language.h"
#include "tests/orders/transicoes_support.h"

using namespace korva;
using namespace korva::orders;

// A row is a whole input and the message it must give; an empty message lets the reprogramming go
// on. The day comes in as a function, so the result depends on neither clock nor server. With hoje
// on the 16th, the 15th is refused and the 16th passes for both dates.
TEST(Reprogramacao, ChecksInOrder) {
    const QDate hoje(2026, 12, 16);
    auto dia = [&] { return hoje; };
    struct Caso {
        // Rows give the leading members and leave the rest at their defaults. The futures refusal
        // needs the first number at 1 and the letter A together: (1, 1, "A") is refused, while (0,
        // 1, "A"), (1, 1, "P") and (1, 1, "R") pass.
        DadosReprogramacao d;
        const char* msg;
    } casos[] = {
        {{hoje, hoje}, ""},
        {{hoje.addDays(-1), hoje}, "A Nova Data de Abate não pode ser menor que HOJE!"},
        {{QDate(), hoje}, "É obrigatório informar a Nova Data de Abate!"},
        {{hoje, QDate()}, "É obrigatório informar a Data Embarque!"},
        {{hoje.addDays(3), hoje.addDays(-1)}, "A Data Embarque não pode ser menor que HOJE!"},
        {{hoje, hoje, true}, "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"},
        {{hoje, hoje, false, 1, 1, "A"},
         "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"},
        {{hoje, hoje, false, 1, 1, "P"}, ""},
        {{hoje, hoje, false, 1, 1, "R"}, ""},
        {{hoje, hoje, false, 0, 1, "A"}, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaReprogramacao(c.d, dia), QString::fromUtf8(c.msg)) << c.msg;
}

namespace {
struct Previsao : test::TransicoesFixture {
    // The server's current_date, not the machine's: the SQL in these tests compares against it,
    // and the two can differ near midnight or across time zones.
    QDate hoje() {
        return QDate::fromString(QString::fromStdString(valor("select current_date")), Qt::ISODate);
    }
};
}  // namespace

// The buttons the two dialogs add to the strip follow a language switch while they are open.
TEST_F(Previsao, TheDialogsButtonsFollowTheLanguage) {
    std::unique_ptr<TF_OrdemCompraReprogramar> r(
        ui::Form::make<TF_OrdemCompraReprogramar>(nullptr, 15227));
    std::unique_ptr<TF_OrdemCompraFecharPrevisaoEscala> f(
        ui::Form::make<TF_OrdemCompraFecharPrevisaoEscala>(nullptr));
    struct Caso {
        ui::Language idioma;
        const char *reprogramar, *fechar, *sair;
    } casos[] = {{ui::langEnglish, "&Reschedule", "&Close Slaughter Forecast", "E&xit"},
                 {ui::langSpanish, "&Reprogramar", "&Cerrar Previsión Faena", "&Salir"},
                 {ui::langPortuguese, "&Reprogramar", "&Fechar Previsão Abate", "&Sair"}};
    // After a switch the close button says what the list's forecast button says for its mode.
    for (const Caso& c : casos) {
        // The active language is shared by the program and outlasts this test. Portuguese is the
        // last row, which leaves in force the language whose texts the other tests here expect.
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(r->btnReprogramar->Caption(), c.reprogramar);
        EXPECT_EQ(f->btnFechar->Caption(), c.fechar);
        EXPECT_EQ(r->B_Sair->Caption(), c.sair);
    }
}

TEST_F(Previsao, ReprogrammingTodayIsStoredAndYesterdayRefused) {
    auto* d = ui::Form::make<TF_OrdemCompraReprogramar>(nullptr, 15227);
    EXPECT_EQ(d->Caption(), "Reprogramar para Nova Data de Abate");
    EXPECT_TRUE(d->edtDataAbate->Date().isNull()) << "empty at start";
    d->Show();
    // The loading date is valid, so the slaughter date alone can cause the refusal. A refused
    // click leaves the dialog open, and the same instance is used again below with a corrected
    // date.
    d->edtDataAbate->SetDate(hoje().addDays(-1));
    d->edtDataEmbarque->SetDate(hoje());
    d->btnReprogramarClick();
    EXPECT_EQ(ultima(), "A Nova Data de Abate não pode ser menor que HOJE!");
    EXPECT_TRUE(d->Showing());
    d->edtDataAbate->SetDate(hoje());
    d->btnReprogramarClick();
    EXPECT_FALSE(d->Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
    // Closing the form does not destroy it, so its modal result can still be read; Free must come
    // after this.
    EXPECT_EQ(d->ModalResult(), ui::mrOk);
    d->Free();
    // Another session sees it: the move was committed.
    EXPECT_EQ(valor("select data_abate::date = current_date and data_embarque::date = current_date "
                    "from korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
              "t");
}

TEST_F(Previsao, AProcedureErrorIsShownAndNothingMoves) {
    const std::string antes = valor(
        "select data_abate from korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227");
    // The server refuses what the dialog does not check: the lot cannot take the new date.
    sql("insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data) values "
        "(nextval('korva_pec.sq_lote_abate'), 15227, current_date);"
        "alter table korva_pec.lote_abate add constraint teste_data check (data <> current_date + "
        "2) not valid");
    auto* d = ui::Form::make<TF_OrdemCompraReprogramar>(nullptr, 15227);
    d->Show();
    // Both dates lie in the future, so the dialog's own checks pass and the click reaches the
    // server. Today plus 2 is the one date the added constraint rejects. NOT VALID spares rows
    // already in the table, but PostgreSQL still applies the check to rows inserted or updated
    // later.
    d->edtDataAbate->SetDate(hoje().addDays(2));
    d->edtDataEmbarque->SetDate(hoje().addDays(1));
    d->btnReprogramarClick();
    EXPECT_TRUE(ultima().startsWith("Falha ao Reprogramar a Ordem de Compra!\rErro: "))
        << ultima().toStdString();
    EXPECT_TRUE(d->Showing());
    d->Free();
    EXPECT_EQ(valor("select data_abate from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15227"),
              antes)
        << "rolled back whole";
    // The failed call must also end its transaction; PostgreSQL refuses further commands in a
    // failed one until it is rolled back.
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(Previsao, ForecastCloseNeedsEveryOrderClosed) {
    const std::string dia = valor(
        "select data_abate::date from korva_pec.ordem_compra_gado where id_ordem_compra_gado = "
        "15227");
    // Day, line and mode are set before Show, and the day is expected in edtDataAbate right after
    // it. The caller has to Free the returned form.
    auto abreDialogo = [&](TF_OrdemCompraFecharPrevisaoEscala::Modo modo) {
        auto* d = ui::Form::make<TF_OrdemCompraFecharPrevisaoEscala>(nullptr);
        d->vDataAbate = QDateTime(QDate::fromString(QString::fromStdString(dia), Qt::ISODate), {});
        d->vIdLinhaProducao = 1;
        d->vModo = modo;
        d->Show();
        return d;
    };
    auto situacaoPrevisao = [&] {
        return valor("select korva_pec.pkg_escala_ordem_compra__situacao_previsao_empresa(1, '" +
                     dia + "')");
    };
    using Modo = TF_OrdemCompraFecharPrevisaoEscala::Modo;
    for (const char* s : {"PE", "AC"}) {
        sql("update korva_pec.ordem_compra_gado set situacao = 'FE' where id_linha_producao = 1 "
            "and "
            "data_abate::date = '" +
            dia + "'; update korva_pec.ordem_compra_gado set situacao = '" + s +
            "' where id_ordem_compra_gado = 15227");
        auto* d = abreDialogo(Modo::Fechar);
        EXPECT_EQ(d->edtDataAbate->Date().toString(Qt::ISODate).toStdString(), dia);
        ui::guarded([&] { d->btnFecharClick(); });
        EXPECT_EQ(ultima(),
                  "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas "
                  "ou recebidas! ")
            << s;
        EXPECT_TRUE(d->Showing());
        d->Free();
        // P is the state of a forecast still open, F of a closed one; the refused click must not
        // have changed it on the server.
        EXPECT_EQ(situacaoPrevisao(), "P") << s;
    }
    // Only cancelled orders: it closes.
    sql("update korva_pec.ordem_compra_gado set situacao = 'CA' where id_linha_producao = 1 and "
        "data_abate::date = '" +
        dia + "'");
    auto* d = abreDialogo(Modo::Fechar);
    ASSERT_TRUE(ui::guarded([&] { d->btnFecharClick(); }));
    EXPECT_FALSE(d->Showing());
    d->Free();
    EXPECT_EQ(situacaoPrevisao(), "F");
    // Reopening is refused once a lot of that day has its schedule closed.
    sql("insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, "
        "data_fechamento) values (nextval('korva_pec.sq_lote_abate'), 15227, '" +
        dia + "', now())");
    d = abreDialogo(Modo::Reabrir);
    ui::guarded([&] { d->btnFecharClick(); });
    // The confirmation is logged before the refusal, so it is the second entry from the end and
    // the refusal is the last.
    EXPECT_EQ(ui::Dialogs::log()[ui::Dialogs::log().size() - 2].text,
              "Deseja Reabrir a Previsão da Escala de Abate?");
    EXPECT_EQ(ultima(),
              "Não é permitido reabrir a previsão de abate, pois a escala já está fechada! ");
    d->Free();
    EXPECT_EQ(situacaoPrevisao(), "F");
}

TEST_F(Previsao, TheListOpensBothDialogs) {
    abre();
    posiciona(15227);
    test::Janelas janelas;
    QString modo;
    // Queued before the click, since the callback runs on the window the click opens. The mode is
    // copied to a local variable because the dialog is left inside the callback.
    janelas.depois([&](QWidget* j) {
        auto* d = qobject_cast<TF_OrdemCompraFecharPrevisaoEscala*>(j);
        ASSERT_TRUE(d);
        modo = d->vModo == TF_OrdemCompraFecharPrevisaoEscala::Modo::Fechar ? "F" : "R";
        d->B_SairClick();
    });
    ASSERT_TRUE(clica([&] { w->btnFecharPrevisao->OnClick(); }));
    EXPECT_EQ(modo, "F") << "an open forecast offers closing";
    janelas.depois([&](QWidget* j) {
        auto* d = qobject_cast<TF_OrdemCompraReprogramar*>(j);
        ASSERT_TRUE(d);
        d->B_SairClick();
    });
    ASSERT_TRUE(clica([&] { w->btnReprogramar->OnClick(); }));
    // Without this, a callback that never ran would go unnoticed, together with the checks inside
    // it.
    EXPECT_TRUE(janelas.consumidas());
}
