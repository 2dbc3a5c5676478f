// The contracts of an order against the real server: the working-day window over the company
// calendar, the "Preço Contratual" page on the demo's contract order (indicators, hedges, price),
// the hedge balance, the settlement release and the futures group of the header.
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/routines/U_KORVA.h"
#include "orders/contracts/ContratoDados.h"
#include "orders/contracts/TF_OrdemCompraPrecoContratual.h"
#include "orders/detail/Cabecalho.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/detail/TF_NegociacaoMercadoFuturo.h"
#include "orders/lots/LoteAbateDados.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/CxGrid.h"
#include "tests/orders/detalhe_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace korva;
using namespace korva::orders;
using contratos::Decimal;

namespace {

constexpr qint64 kOrdemContrato = 15290;  // the demo's order under contract 1

// Helpers over the detail fixture. The counting ones ask the database by a query of their own, so
// a test can compare what the window holds with what the server stored.
struct Contratos : test::DetalheFixture {
    void comJanela(qint64 ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
        ui::Dialogs::reset();  // no answer left over from an earlier window
        DetalheFixture::comJanela(ordem, passos);
    }
    // stoi throws when the answer is empty or not a number, which ends the test as a failure.
    int conta(const std::string& s) { return std::stoi(valor(s)); }
    // Counts the quotations stored for the order by its settlement release; 0 means that none is
    // frozen.
    int congelados(qint64 ordem = kOrdemContrato) {
        return conta(
            "select count(*) from korva_pec.ordem_compra_gado_indicador where "
            "id_ordem_compra_gado = " +
            std::to_string(ordem));
    }
    // Gives flag and user as one text, "1/" with the user's name or "0/-". The coalesce is needed
    // because in SQL a null joined with || makes the whole text null.
    std::string liberadoNoBanco() {
        return valor(
            "select liberado_para_acerto || '/' || coalesce(usuario_liberacao_acerto, '-') from "
            "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15290");
    }
    // Answers the next lookup dialog with the row whose first column is `id`, after `olha` saw
    // its rows.
    void escolheNaPesquisa(qint64 id, const std::function<void(db::Query&)>& olha) {
        // Must be queued before the click that opens the dialog: that call blocks in the modal
        // loop, and this timer runs inside it. It then waits for the lookup to become the active
        // modal window.
        QTimer::singleShot(0, [id, olha] {
            (void)QTest::qWaitFor([] {
                return qobject_cast<frame::TF_PesquisaGlobal5*>(
                           QApplication::activeModalWidget()) != nullptr;
            });
            auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(QApplication::activeModalWidget());
            ASSERT_TRUE(p);
            // The caller sees the rows while the dialog is still open, before a choice closes it.
            olha(p->Query);
            // When the id is not among the rows the dialog is cancelled, so the modal loop ends
            // and the test can fail on its own checks instead of hanging.
            if (p->Query.Locate(QStringLiteral("ID"), QVariant(double(id))))
                p->B_OKClick();
            else
                p->SetModalResult(ui::mrCancel);
        });
    }
    // The procedure of the release, replaced for a test: it logs its call, or fails.
    void liberarAcertoQue(const std::string& corpo) {
        // Replaces the procedure under the same name and parameter type, so the window's call
        // reaches this one. corpo goes between begin and end, so its statements need their own
        // semicolons.
        sql("create or replace procedure korva_pec.pkg_ordem_compra_gado__liberar_acerto("
            "p_id_ordem_compra_gado numeric) language plpgsql as $$ begin " +
            corpo + " end $$");
    }
};

}  // namespace

// ---------------------------------------------------------------- the working-day window

TEST_F(Contratos, TheWindowOfBusinessDaysReachesBackOverHolidays) {
    // Tiradentes (21/04) is a holiday of every company; Holy Week one of company 1 only.
    sql("insert into korva_fin.feriado (codigo_empresa, data, descricao) select 1, d, 'Semana "
        "Santa' from generate_series(date '2025-04-14', date '2025-04-18', interval '1 day') d");
    const QDate abate(2025, 4, 23);
    // The start is the earlier of two dates: slaughter less the contract's calendar days, and the
    // day that completes the business days. 23 April less 30 days is 24 March, before the 1 April
    // that ten business days reach; less 5 days it is the 18th, which stands when no business days
    // are asked. The end is the day before slaughter.
    struct Caso {
        qint64 empresa;
        int diasContrato, diasUteis;
        QDate inicio;
    } casos[] = {
        {1, 5, 10, QDate(2025, 4, 1)},    // 22, 11..7, 4..1: over both holidays
        {2, 5, 10, QDate(2025, 4, 8)},    // 22, 18..14, 11..8: Tiradentes only
        {1, 30, 10, QDate(2025, 3, 24)},  // the contract's calendar days reach further
        {1, 5, 0, QDate(2025, 4, 18)},    // no business days asked: the contract's days
    };
    for (const Caso& c : casos) {
        // Packs the case into one number for the failure text: company 1 with 5 and 10 gives 1060.
        SCOPED_TRACE(c.empresa * 1000 + c.diasContrato * 10 + c.diasUteis);
        const auto j =
            contratos::JanelaIndicadores(db, c.empresa, abate, c.diasContrato, c.diasUteis);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->inicio, c.inicio);
        EXPECT_EQ(j->fim, QDate(2025, 4, 22));
        // Where the calendar days set the start, the window is longer than the business days need,
        // so the counts below do not apply.
        if (c.diasUteis == 0 || c.diasContrato > 5) continue;
        // The shortest such window, by the calendar's own count.
        const std::string e = std::to_string(c.empresa);
        EXPECT_EQ(valor("select korva.dias_uteis(" + e + ", '" +
                        j->inicio.toString(Qt::ISODate).toStdString() + "', '2025-04-22')"),
                  std::to_string(c.diasUteis));
        // Starting one day later loses one business day, which proves that the start is one
        // itself: for company 1 there are 10 from 1 April and 9 from 2 April.
        EXPECT_EQ(
            valor("select korva.dias_uteis(" + e + ", '" +
                  j->inicio.addDays(1).toString(Qt::ISODate).toStdString() + "', '2025-04-22')"),
            std::to_string(c.diasUteis - 1));
    }
}

TEST_F(Contratos, ACalendarWithoutBusinessDaysGivesNoWindowAndTheError) {
    // Every day of the year before the contract order's slaughter is a holiday of company 1.
    sql("insert into korva_fin.feriado (codigo_empresa, data, descricao) select 1, d, 'Férias' "
        "from generate_series(current_date - 400, current_date, interval '1 day') d where not "
        "exists (select 1 from korva_fin.feriado f where f.data = d and f.codigo_empresa = 1)");
    // With no working day in reach, the search must end by itself and give no value.
    EXPECT_FALSE(
        contratos::JanelaIndicadores(db, 1, QDate::currentDate().addDays(-3), 5, 5).has_value());
    // The 400 calendar days alone would give a start; with one business day asked and none found,
    // the result is still no window.
    EXPECT_FALSE(contratos::JanelaIndicadores(db, 1, QDate::currentDate(), 400, 1).has_value());
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        const ui::DialogRecord* erro = nullptr;
        // Opening the window may log other dialogs, so the whole log is searched for this text.
        // The 5 is the contract's number of business days.
        for (const ui::DialogRecord& r : ui::Dialogs::log())
            if (r.text == contratos::kMsgSemDiasUteis.arg(5)) erro = &r;
        ASSERT_TRUE(erro) << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_EQ(erro->kind, ui::mtError);
        EXPECT_FALSE(d.PrecoContratual->Preco().indicadores) << "no window, no indicators";
        // The query stays closed, so no quotations of some other period can appear on the page.
        EXPECT_FALSE(d.PrecoContratual->Q_Indice.Active());
    });
}

// ---------------------------------------------------------------- the page on the demo order

TEST_F(Contratos, TheDemoContractOrderShowsItsIndicatorsHedgeAndPrice) {
    // Fifteen quotations are expected below: five business days times three a day, one for the
    // first indicator and two for the one quoted in two regions.
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        auto* aba = d.findChild<ui::TabSheet*>("TabSheet1");
        ASSERT_TRUE(aba);
        EXPECT_TRUE(aba->TabVisible());
        auto* lotes = d.findChild<ui::TabSheet*>("TabSheet12");
        EXPECT_TRUE(d.PageControl2->isTabEnabled(d.PageControl2->indexOf(lotes)));
        EXPECT_TRUE(d.pgContratos->isTabEnabled(d.pgContratos->indexOf(aba)));
        TF_OrdemCompraPrecoContratual& p = *d.PrecoContratual;
        // Contract 1 takes five business days and two indicators, one quoted in two regions.
        EXPECT_EQ(p.Q_Indice.RecordCount(), 15);
        // The slaughter was three days ago, and the window ends the day before it.
        EXPECT_EQ(p.JanelaAtual().fim, QDate::currentDate().addDays(-4));
        EXPECT_EQ(valor("select korva.dias_uteis(1, '" +
                        p.JanelaAtual().inicio.toString(Qt::ISODate).toStdString() + "', '" +
                        p.JanelaAtual().fim.toString(Qt::ISODate).toStdString() + "')"),
                  "5");
        EXPECT_EQ(p.Q_ContratoHedge.RecordCount(), 1);
        EXPECT_EQ(p.Q_ContratoHedge.FieldByName("CODIGO_HEDGE").AsString(), "HDG-2026-014");
        EXPECT_EQ(p.Q_ContratoHedge.FieldByName("PESO_UTILIZADO").DisplayText(), "200,00");
        const contratos::PrecoContratual& r = p.Preco();
        ASSERT_TRUE(r.indicadores);
        // The weight is asked from the database, so no figure is fixed here; the checks below need
        // the hedge and indicator weights to add up to it.
        const Decimal abate = PesoAbateArrobaOrdem(db, kOrdemContrato);
        EXPECT_EQ(r.pesoAplicadoContrato, Decimal(200));
        EXPECT_EQ(r.pesoAplicadoIndicadores, abate - Decimal(200));
        EXPECT_EQ(r.mediaHedge.toString(), "307.5000");
        // Works out the mean afresh in SQL. The join can yield a quotation more than once when its
        // indicator is linked to the contract more than once; distinct keeps it from weighing
        // double.
        const Decimal media = *Decimal::parse(
            valor("select round(avg(valor_macho), 4) from (select distinct m.* from "
                  "korva_pec.indice_preco_mp_movimento m join "
                  "korva_pec.contrato_mp_indice_preco_mp c using (id_indice_mp) "
                  "where c.id_contrato_mp = 1 and m.data_indicador between '" +
                  p.JanelaAtual().inicio.toString(Qt::ISODate).toStdString() + "' and '" +
                  p.JanelaAtual().fim.toString(Qt::ISODate).toStdString() + "') q"));
        EXPECT_EQ(r.mediaIndicadores, media);
        // A range is enough here, since the slaughter weight comes from the demo data; exact
        // prices are checked by the tables of the plain rule.
        EXPECT_TRUE(r.valorBaseMacho > Decimal(300) && r.valorBaseMacho < Decimal(330))
            << r.valorBaseMacho.toString();
        // Paid on term: the adjustment is the contract's 1.5 %; the Funrural increase 1.5 %.
        EXPECT_EQ(r.ajusteMachoPrazo.toString(), "1.5000");
        EXPECT_EQ(p.txtValorBaseMacho->Caption(), db::formatMoney(r.valorBaseMacho));
        EXPECT_EQ(p.txtPercentualAcrescimoFunrural->Caption(), "1,5");
        EXPECT_EQ(p.txtValorFatAcerto->Caption(), db::formatMoney(r.valorFatAcerto));
        // The persisted figures are in the order row, saved with the order.
        EXPECT_EQ(Decimal::fromFieldOr0(f("VALOR_BASE_MACHO")), r.valorBaseMacho);
        EXPECT_EQ(Decimal::fromFieldOr0(f("PESO_APLICADO_CONTRATO")), Decimal(200));
        EXPECT_EQ(f("TIPO_AJUSTE_MACHO_PRAZO").AsString(), "P");
        EXPECT_EQ(p.btnLiberarAcerto->Caption(), contratos::kCaptionLiberar);
        EXPECT_EQ(p.Q_ContratoVenda.RecordCount(), 1);
        EXPECT_EQ(p.Q_ContratoVenda.FieldByName("TIPO_CONTRATO").AsString(), "Exportação");
        EXPECT_EQ(p.Q_ContratoVenda.FieldByName("VALOR").DisplayText(), "1.280.000,00");
        d.PageControl2->SetActivePage(lotes);
        d.pgContratos->SetActivePage(aba);
        d.resize(1240, 760);
        QCoreApplication::processEvents();
        // A picture is saved only when the environment variable is set; otherwise this step writes
        // no file.
        if (const char* foto = std::getenv("KORVA_FOTO_CONTRATO")) d.grab().save(foto);
        // A successful save closes the window. One still showing means that the save was stopped,
        // so the dialog texts go into the failure message.
        d.B_GravaClick();
        EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
    });
    EXPECT_EQ(valor("select valor_base_macho, peso_aplicado_contrato from "
                    "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15290")
                  .empty(),
              false);
    // Read from the table after the window closed: the figure reached the order's own row and not
    // just the page.
    EXPECT_EQ(valor("select peso_aplicado_contrato from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15290"),
              "200.0000");
}

TEST_F(Contratos, AnOrderOfACompanyWithoutContractsIsNeverPriced) {
    // Set before the window opens, so that the page loads under it: tab hidden, hedge query
    // closed, and the order left without a price.
    sql("update korva_pec.parametro_ordem_compra_gado set utiliza_contrato_mp = 0 where "
        "codigo_empresa = 1");
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.findChild<ui::TabSheet*>("TabSheet1")->TabVisible());
        EXPECT_FALSE(d.PrecoContratual->Q_ContratoHedge.Active());
        // Null and zero both count as unpriced.
        EXPECT_TRUE(f("VALOR_BASE_MACHO").IsNull() ||
                    Decimal::fromFieldOr0(f("VALOR_BASE_MACHO")).isZero());
    });
}

// ---------------------------------------------------------------- hedges

TEST_F(Contratos, TheHedgeLookupOffersWhatNoOrderAppliedYet) {
    // A negotiation of 100 @, 60 @ of it applied by another order of the same rancher.
    sql("insert into korva_pec.contrato_hedge_negociado (id_contrato_hedge_negociado, "
        "id_contrato_hedge, observacao, data_trava, valor_arroba, valor_arroba_liberado, "
        "peso_arroba_por_contrato, quantidade_contratos) values (20, 1, 'Trava de teste', "
        "current_date - 30, 300, 301, 100, 1)");
    sql("insert into korva_pec.contrato_hedge_negociado_oc values (20, 20, 15209, 60)");
    // Filled by the callback inside the dialog and checked after the window, so it has to live
    // outside both.
    std::map<qint64, QString> saldos;
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraPrecoContratual& p = *d.PrecoContratual;
        escolheNaPesquisa(20, [&](db::Query& q) {
            // The walk leaves the query at its end; Locate in the helper then finds its row anew.
            for (q.First(); !q.Eof(); q.Next())
                saldos[q.FieldByName("ID").AsInteger()] = q.FieldByName("Saldo@").AsServerText();
        });
        // Blocks until the queued callback has chosen, so the checks after it see the added hedge.
        p.btnAddContratoClick();
        EXPECT_EQ(p.Q_ContratoHedge.RecordCount(), 2);
        // The 200 applied before plus the 40 left on negotiation 20: the whole balance is taken.
        EXPECT_EQ(p.Preco().pesoAplicadoContrato, Decimal(240));
    });
    EXPECT_EQ(saldos[20], "40.0000") << "100 @ less the 60 @ of order 15209";
    EXPECT_EQ(saldos[1], "130.0000") << "330 @ less the 200 @ the order itself applied";
    EXPECT_EQ(saldos.count(3), 0u) << "a hedge not released is not offered";
    // The hedge is stored although the steps above never call the order's save. With it, 60 + 40
    // fill the 100 @, so the insert below goes 1 over the balance.
    EXPECT_EQ(valor("select peso_utilizado from korva_pec.contrato_hedge_negociado_oc where "
                    "id_ordem_compra_gado = 15290 and id_contrato_hedge_negociado = 20"),
              "40.0000");
    // Nothing writes beyond the balance, whoever writes.
    EXPECT_THROW(sql("insert into korva_pec.contrato_hedge_negociado_oc values (21, 20, 15209, 1)"),
                 std::runtime_error);
}

TEST_F(Contratos, AHedgeIsRefusedWhileALotIsOpenBeforeSlaughterOrOnceReleased) {
    // The changes add up, since the cases share one database: the first reopens the lot, the
    // second closes it but removes its weighings, the third sets the release. The third reports
    // the release while the weighings are still gone, which shows that the release is checked
    // first.
    struct Caso {
        const char* preparo;
        QString mensagem;
        ui::MsgDlgType tipo;
    } casos[] = {
        {"update korva_pec.lote_abate set data_encerramento = null where id_lote_abate = 60090",
         contratos::kMsgEncerrarAbate, ui::mtInformation},
        {"update korva_pec.lote_abate set data_encerramento = current_date where id_lote_abate "
         "= 60090; delete from korva_pec.carcaca_pesagem where id_lote_abate = 60090",
         contratos::kMsgEncerrarAbate, ui::mtInformation},
        {"update korva_pec.ordem_compra_gado set liberado_para_acerto = 1 where "
         "id_ordem_compra_gado = 15290",
         contratos::kMsgAcertoLiberado, ui::mtError},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        sql(c.preparo);
        comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
            // Clears what opening the window logged, so last() below can only be the refusal.
            ui::Dialogs::clearLog();
            // A refusal is told by a dialog and ended by Abort, so both are checked.
            EXPECT_THROW(d.PrecoContratual->btnAddContratoClick(), db::Abort);
            ASSERT_TRUE(ui::Dialogs::last());
            EXPECT_EQ(ui::Dialogs::last()->text, c.mensagem);
            EXPECT_EQ(ui::Dialogs::last()->kind, c.tipo);
        });
        // Drops the window so that the next case opens on rows read after its own change. The
        // pointer is nulled because delete leaves it dangling.
        delete w;
        w = nullptr;
        // The demo's own hedge is still the only one of this order: the refused click added no
        // row.
        EXPECT_EQ(conta("select count(*) from korva_pec.contrato_hedge_negociado_oc where "
                        "id_ordem_compra_gado = 15290"),
                  1);
    }
}

TEST_F(Contratos, RemovingAHedgeAsksFirstAndRecomputes) {
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraPrecoContratual& p = *d.PrecoContratual;
        // Answers are queued before the click, because the dialog takes its reply from the queue
        // while the click is still running.
        ui::Dialogs::queueAnswer(ui::mrNo);
        p.btnExcluirContratoClick();
        EXPECT_EQ(p.Q_ContratoHedge.RecordCount(), 1);
        EXPECT_EQ(ui::Dialogs::last()->text, contratos::kMsgExcluir);
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.btnExcluirContratoClick();
        EXPECT_EQ(p.Q_ContratoHedge.RecordCount(), 0);
        EXPECT_TRUE(p.Preco().pesoAplicadoContrato.isZero());
        // With no hedge weight, the weighted mean comes down to the indicators' own: (weight *
        // mean) / weight.
        EXPECT_EQ(p.Preco().valorBaseMacho, p.Preco().mediaIndicadores)
            << "indicators alone price the whole weight";
    });
    // Counts the whole table and not just this order. The row is gone although the steps above
    // never call the order's save.
    EXPECT_EQ(conta("select count(*) from korva_pec.contrato_hedge_negociado_oc"), 0);
}

// ---------------------------------------------------------------- the settlement release

TEST_F(Contratos, TheReleaseFreezesTheWindowCallsTheRoutineAndTheUndoRemovesThem) {
    // Each write of the release marks is logged with the quotations frozen at that moment (by
    // names with their schema: the routines run with a search path of their own).
    sql("create table korva.tst_liberacao (n serial, id numeric, liberado numeric, congelados "
        "bigint); grant select, insert on korva.tst_liberacao to korva_erp; "
        "grant usage on sequence korva.tst_liberacao_n_seq to korva_erp; "
        "create function korva.tst_marca_liberacao() returns trigger language plpgsql as $$ "
        "begin insert into korva.tst_liberacao (id, liberado, congelados) select "
        "new.id_ordem_compra_gado, "
        "new.liberado_para_acerto, count(*) from korva_pec.ordem_compra_gado_indicador i where "
        "i.id_ordem_compra_gado = new.id_ordem_compra_gado; return null; end $$; "
        "create trigger tst_marca_liberacao after update of liberado_para_acerto on "
        "korva_pec.ordem_compra_gado for each row when (new.liberado_para_acerto is distinct from "
        "old.liberado_para_acerto) execute function korva.tst_marca_liberacao()");
    // Joins the logged writes in their order as id:flag:frozen, for example 15290:1:15. The
    // trigger skips a write that leaves the flag as it was.
    const std::string marcas =
        "select string_agg(id || ':' || liberado || ':' || congelados, ',' order by n) from "
        "korva.tst_liberacao";
    int linhas = 0;
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraPrecoContratual& p = *d.PrecoContratual;
        linhas = p.Q_Indice.RecordCount();
        ui::Dialogs::queueAnswer(ui::mrNo);
        p.btnLiberarAcertoClick();
        // A No must stop the release before the quotations are written.
        EXPECT_EQ(congelados(), 0) << "not confirmed";
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.btnLiberarAcertoClick();
        // first() also shows that opening the window logged no dialog before this question.
        EXPECT_EQ(ui::Dialogs::texts().first(), contratos::kMsgConfirmaLiberacao);
        EXPECT_EQ(congelados(), linhas);
        // The count was taken inside the trigger, so the quotations were there when the flag was
        // set and did not follow it.
        EXPECT_EQ(valor(marcas), "15290:1:" + std::to_string(linhas))
            << "marked once, by the routine, after the quotations were frozen";
        EXPECT_EQ(liberadoNoBanco(), "1/" + frame::RetornaUsuario().toStdString());
        // The row holds what the routine stored, and the version it gave the row: the next
        // save goes through.
        EXPECT_EQ(f("liberado_para_acerto").AsInteger(), 1);
        EXPECT_EQ(f("USUARIO_LIBERACAO_ACERTO").AsString(), frame::RetornaUsuario());
        EXPECT_FALSE(f("DATA_LIBERACAO_ACERTO").IsNull());
        EXPECT_EQ(p.btnLiberarAcerto->Caption(), contratos::kCaptionDesfazer);
        f("Observação").SetValue(QStringLiteral("depois da liberação"));
        d.GravaOrdem();
        EXPECT_EQ(valor("select observacao from korva_pec.ordem_compra_gado where "
                        "id_ordem_compra_gado = 15290"),
                  "depois da liberação");

        // The same button now undoes the release, and asks another question for it.
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.btnLiberarAcertoClick();
        EXPECT_EQ(ui::Dialogs::last()->text, contratos::kMsgConfirmaDesfazer);
        EXPECT_EQ(congelados(), 0);
        EXPECT_EQ(liberadoNoBanco(), "0/-");
        // The second entry has 0 quotations at the moment when the flag goes back, so they are
        // removed before the marks are cleared.
        EXPECT_EQ(valor(marcas), "15290:1:" + std::to_string(linhas) + ",15290:0:0")
            << "the undo's routine removes the quotations and clears the marks";
        EXPECT_EQ(f("liberado_para_acerto").AsInteger(), 0);
        EXPECT_TRUE(f("DATA_LIBERACAO_ACERTO").IsNull());
        EXPECT_EQ(p.btnLiberarAcerto->Caption(), contratos::kCaptionLiberar);
    });
    // Guards the comparisons above, which would also hold with no quotations at all, 0 against 0.
    EXPECT_EQ(linhas, 15);
}

TEST_F(Contratos, AFailingRoutineLeavesNoFrozenRowAndTheFlagUnchanged) {
    // Replaced before the window opens. The body has no condition, so any call of the release
    // raises.
    liberarAcertoQue("raise exception 'Período de acerto fechado';");
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraPrecoContratual& p = *d.PrecoContratual;
        ui::Dialogs::queueAnswer(ui::mrYes);
        // A try block instead of EXPECT_THROW, because the text of the error is checked too. It is
        // searched for and not compared whole, as the server's message can hold more around it.
        try {
            p.btnLiberarAcertoClick();
            ADD_FAILURE() << "the routine's failure reaches the user";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("Período de acerto fechado"), std::string::npos)
                << e.what();
        }
        // The quotations are frozen before the routine runs, so its failure has to take them back
        // along with the rest.
        EXPECT_EQ(congelados(), 0);
        EXPECT_EQ(liberadoNoBanco(), "0/-");
        EXPECT_EQ(f("liberado_para_acerto").AsInteger(), 0) << "the row keeps its flag";
        EXPECT_TRUE(f("USUARIO_LIBERACAO_ACERTO").IsNull());
        EXPECT_EQ(p.btnLiberarAcerto->Caption(), contratos::kCaptionLiberar);
        EXPECT_EQ(w->MainTable->State(), db::DatasetState::Edit) << "kept for another try";
    });
}

TEST_F(Contratos, AReleaseAfterAnAbandonedOneHoldsOnlyTheCurrentRows) {
    // An earlier release left quotations of another window behind and never set the flag.
    sql("insert into korva_pec.ordem_compra_gado_indicador select 900000 + row_number() over (), "
        "m.id_indice_preco_mp_movimento, m.data_indicador, m.id_regiao_compra_materia_prima, m.uf, "
        "m.valor_macho, m.valor_femea, 15290 from korva_pec.indice_preco_mp_movimento m where "
        "m.data_indicador < current_date - 60 limit 7");
    comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraPrecoContratual& p = *d.PrecoContratual;
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.btnLiberarAcertoClick();
        // Equal to the rows of the current window, so the seven left behind were replaced and not
        // added to.
        EXPECT_EQ(congelados(), p.Q_Indice.RecordCount());
        const std::string desde = p.JanelaAtual().inicio.toString(Qt::ISODate).toStdString();
        // Looks for leftovers in two ways, by a date before the window and by the high ids the
        // setup gave them, since an equal count alone could hide an old row in place of a current
        // one.
        EXPECT_EQ(conta("select count(*) from korva_pec.ordem_compra_gado_indicador where "
                        "id_ordem_compra_gado = 15290 and (data_indicador < '" +
                        desde + "' or id_ordem_compra_gado_indicador >= 900000)"),
                  0);
        // Undone and released again: the same current rows once.
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.btnLiberarAcertoClick();
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.btnLiberarAcertoClick();
        // The undo empties the set and the release fills it again, so the count is the same and
        // not double.
        EXPECT_EQ(congelados(), p.Q_Indice.RecordCount());
    });
}

TEST_F(Contratos, TheReleaseStopsBeforeWritingWithoutContractOrQuotations) {
    // The second case first restores the approval that the first took away, because both work on
    // the same database; it must stop on the quotations alone. Deleting the last 40 days of them
    // empties a window that ends four days ago.
    struct Caso {
        const char* preparo;
        QString mensagem;
    } casos[] = {
        {"update korva_pec.contrato_mp set situacao_aprovacao = 'P' where id_contrato_mp = 1",
         contratos::kMsgSemContrato + QDate::currentDate().addDays(-3).toString("dd/MM/yyyy")},
        {"update korva_pec.contrato_mp set situacao_aprovacao = 'A' where id_contrato_mp = 1; "
         "delete from korva_pec.indice_preco_mp_movimento where data_indicador > current_date - "
         "40",
         contratos::kMsgSemIndicadores},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        sql(c.preparo);
        comJanela(kOrdemContrato, [&](TF_OrdemCompraDetalhe& d) {
            // A Yes is ready, so it is not a missing confirmation that stops the release.
            ui::Dialogs::queueAnswer(ui::mrYes);
            EXPECT_THROW(d.PrecoContratual->btnLiberarAcertoClick(), db::Abort);
            EXPECT_EQ(ui::Dialogs::last()->text, c.mensagem);
            EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtWarning);
            EXPECT_EQ(f("liberado_para_acerto").AsInteger(), 0);
        });
        delete w;
        w = nullptr;
        EXPECT_EQ(congelados(), 0);
        EXPECT_EQ(liberadoNoBanco(), "0/-");
    }
}

// ---------------------------------------------------------------- futures

TEST_F(Contratos, CheckingTheFuturesBoxKeepsAnAnswerAndStartsANewNegotiationPending) {
    // The box starts unchecked with an old refusal still in the row, which shows whether checking
    // it keeps the answer or begins anew.
    sql("update korva_pec.ordem_compra_gado set negociacao_mercado_futuro = 0, "
        "situacao_negociacao_m_futuro = 'R', justifica_recusa_negociacao = 'Preço baixo' where "
        "id_ordem_compra_gado = 15227");
    comJanela(15227, [&](TF_OrdemCompraDetalhe& d) {
        TF_NegociacaoMercadoFuturo& m = *d.Cabecalho->MercadoFuturo;
        // isVisibleTo asks whether the widget would show if the window did, so the result does not
        // depend on the window itself being on screen.
        EXPECT_TRUE(m.gbNegociacaoMercadoFuturo->isVisibleTo(&d)) << "company 1 accepts futures";
        EXPECT_FALSE(m.txtDescricaoSituacaoMercadoFuturo->isVisibleTo(&d));
        EXPECT_TRUE(m.ckbNegociacaoMercadoFuturo->Enabled()) << "a pending order";
        m.ckbNegociacaoMercadoFuturo->SetChecked(true);
        // Checking writes the box alone: the refusal and its reason stay, shown in the refusal's
        // colour.
        EXPECT_EQ(f("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), "R");
        EXPECT_EQ(f("JUSTIFICA_RECUSA_NEGOCIACAO").AsString(), "Preço baixo");
        EXPECT_EQ(f("NEGOCIACAO_MERCADO_FUTURO").AsInteger(), 1);
        EXPECT_TRUE(m.txtDescricaoSituacaoMercadoFuturo->isVisibleTo(&d));
        EXPECT_EQ(m.txtDescricaoSituacaoMercadoFuturo->property("Cor").toString(), "#BD7176");
        EXPECT_TRUE(m.edtJustificativaMercadoFuturo->ReadOnly());

        // Unchecking clears situation and reason, which is why the next check begins with P and
        // not with the old R.
        m.ckbNegociacaoMercadoFuturo->SetChecked(false);
        EXPECT_TRUE(f("SITUACAO_NEGOCIACAO_M_FUTURO").IsNull());
        EXPECT_TRUE(f("JUSTIFICA_RECUSA_NEGOCIACAO").IsNull());
        EXPECT_FALSE(m.txtDescricaoSituacaoMercadoFuturo->isVisibleTo(&d));

        m.ckbNegociacaoMercadoFuturo->SetChecked(true);
        EXPECT_EQ(f("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), "P");
        EXPECT_EQ(m.txtDescricaoSituacaoMercadoFuturo->Caption(), "Pendente");
        EXPECT_EQ(m.txtDescricaoSituacaoMercadoFuturo->property("Cor").toString(), "#FFF493");
        // Taken at this point so that the optional picture shows the pending state.
        if (const char* foto = std::getenv("KORVA_FOTO_FUTURO")) {
            d.resize(1240, 760);
            QCoreApplication::processEvents();
            d.grab().save(foto);
        }
        d.B_GravaClick();
    });
    // Both fields come back as one text, 1 and P; if either were null, the joined text would be
    // null as well.
    EXPECT_EQ(valor("select negociacao_mercado_futuro || situacao_negociacao_m_futuro from "
                    "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
              "1P");
}
