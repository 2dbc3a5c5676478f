// The title window as the keyboard meets it: F3 in every code field opens its lookup, the
// history grids carry their buttons in their pop-ups, leaving the contract checks it, and a
// refused save puts the focus in the field its message names.
#include "frame/lookups/PesquisaGlobal5.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TituloPagarRegras.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/detail/PaginaHistoricoPagamento.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/DBGrid.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TCF_TituloHistoricoPagamento.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;

namespace {

// Fixture for tests that drive real windows with keys and focus changes. They work on the detail
// window that `comDetalhe` opens over `lista`, and read the messages shown back from the log of
// `ui::Dialogs`.
struct JanelaTitulo : test_support::PlantaTitulos {
    // Runs `abre`, and `olha` on the first modal window other than `dono` that it shows, which
    // is then closed; the window is looked for while `abre` runs, whatever events it handles
    // before its modal loop.
    static void naModal(QWidget* dono, const std::function<void()>& abre,
                        const std::function<void(QDialog&)>& olha) {
        // `abre` does not return while a modal window is up, so the look has to come from inside
        // that window's own event loop, which delivers this timer's ticks. If no window opens,
        // `olha` is never called.
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // `dono` may itself be the active modal window until another opens above it; without
            // this test it would be the one inspected and closed.
            if (!w || w == dono) return;
            // Stopped before `olha`, because any events handled in there could deliver another
            // tick and enter this code again for the same window.
            vigia.stop();
            olha(*w);
            if (auto* f = dynamic_cast<ui::Form*>(w))
                f->SetModalResult(ui::mrCancel);
            else
                w->done(0);
        });
        vigia.start();
        abre();
        // Events still pending after `abre` are handled while the timer and the references its
        // lambda captured are alive.
        QApplication::processEvents();
    }
    // The first column of the lookup that `abre` opens (empty when none opens).
    static QString colunaDaPesquisa(QWidget* dono, const std::function<void()>& abre) {
        // Stays empty also when the window that opens is not a `TF_PesquisaGlobal5`, so an empty
        // result means no lookup rather than no window.
        QString coluna;
        naModal(dono, abre, [&](QDialog& w) {
            if (auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(&w))
                coluna = p->Query.Fields(0).FieldName();
        });
        return coluna;
    }
    // Qt gives the widget that holds the keyboard, while the tests compare `ui::Control` pointers,
    // hence the step to the enclosing control. It needs an active window: otherwise Qt reports no
    // focus widget.
    static ui::Control* focado() { return ui::Control::enclosing(QApplication::focusWidget()); }
    // The title as one not yet seen nor approved, which the list opens for change.
    void semAprovacao(qint64 chave) {
        const std::string k = std::to_string(chave);
        sql("delete from korva_fin.titulo_pagar_aprovacao where sequencial_titulo_pagar = " + k +
            "; update korva_fin.titulo_pagar set situacao_aprovacao = 'N' where "
            "sequencial_titulo_pagar = " +
            k);
    }
    // The window takes the keyboard, as the user's window would.
    static void ativa(QWidget& w) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

}  // namespace

TEST_F(JanelaTitulo, F3InEachCodeFieldOpensItsLookup) {
    struct Caso {
        qint64 titulo;
        const char* campo;
        const char* botao;
        // Name of the first column of the lookup's query, by which the test recognises the lookup.
        const char* coluna;
    } casos[] = {
        {880113, "DBEdit20", "b_Empresa", "Código Empresa"},
        {880113, "DBEdit13", "B_Local", "Código Empresa"},
        {880113, "DBEdit15", "B_Especie", "Descrição"},
        {880113, "DBEdit2", "b_Fornecedor", "Nome"},
        {880113, "DBEdit4", "b_indice", "Descricao"},
        {880113, "DBEdit10", "b_Banco", "Banco"},
        {880112, "DBEdit18", "B_Contrato", "Empresa"},
    };
    // Has to come before the window opens, since the list decides at that moment whether the title
    // can be changed.
    semAprovacao(880112);
    for (const Caso& c : casos)
        comDetalhe(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
            auto* campo = d.findChild<QWidget*>(c.campo);
            auto* botao = d.findChild<QWidget*>(c.botao);
            // A failed ASSERT leaves only this lambda, so the remaining cases still run.
            ASSERT_TRUE(campo && botao) << c.campo;
            ASSERT_TRUE(botao->isEnabled()) << c.botao;
            ativa(d);
            campo->setFocus();
            EXPECT_EQ(colunaDaPesquisa(&d, [&] { QTest::keyClick(campo, Qt::Key_F3); }), c.coluna)
                << c.campo;
            // Same field and same key, with only the button changed, so the missing lookup can be
            // put down to the button's state.
            botao->setEnabled(false);
            EXPECT_EQ(colunaDaPesquisa(&d, [&] { QTest::keyClick(campo, Qt::Key_F3); }), "")
                << c.campo << ": no lookup while its button is disabled";
        });
}

TEST_F(JanelaTitulo, TheHistoryGridsCarryTheirTabsButtonsInTheirPopUps) {
    comDetalhe(880110, [&](TF_Titulo_Pagar_Detalhe& d) {
        ui::PopupMenu* notas = d.NotaEntrada->Grade->GetPopupMenu();
        ASSERT_TRUE(notas);
        ui::MenuItem* vencimentos = notas->FindItem("Vencimentos1");
        ASSERT_TRUE(vencimentos);
        EXPECT_EQ(vencimentos->Caption(), "&Vencimentos");
        ASSERT_FALSE(d.NotaEntrada->Q.IsEmpty());
        ASSERT_TRUE(d.NotaEntrada->Botoes[0]->isEnabled());
        // `OnPopup` is called by hand because the menu is never shown here; the item's enabled
        // state is read only after it.
        notas->OnPopup();
        EXPECT_TRUE(vencimentos->isEnabled());
        QString aberta;
        // The name is copied inside the callback, as `naModal` closes the window right after it.
        naModal(
            &d, [&] { ui::guarded([&] { vencimentos->Click(); }); },
            [&](QDialog& w) { aberta = w.objectName(); });
        EXPECT_EQ(aberta, "F_Titulo_Pagar_Vencimentos_Notas_Entrada")
            << "the item opens the due dates of the invoice";
        d.NotaEntrada->Botoes[0]->SetEnabled(false);
        notas->OnPopup();
        EXPECT_FALSE(vencimentos->isEnabled());

        ui::PopupMenu* historico = d.HistoricoPagamento->ui().DBGrid1->GetPopupMenu();
        ASSERT_TRUE(historico);
        ui::MenuItem* imprime = historico->FindItem("Imprime1");
        ASSERT_TRUE(imprime);
        EXPECT_EQ(imprime->Caption(), "Imprime");
        historico->OnPopup();
        // Compared with the button's present state instead of a fixed value, so the check holds
        // whether or not this title lets the button be used.
        EXPECT_EQ(imprime->isEnabled(), d.HistoricoPagamento->ui().b_imprimir->isEnabled());
    });
}

TEST_F(JanelaTitulo, LeavingTheContractChecksItIsTheSuppliersAndTheOriginLeadsToIt) {
    semAprovacao(880112);
    // Contract 4 is made for supplier 105 so that the title has a contract of another supplier to
    // refuse.
    sql("insert into korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, "
        "codigo_fornecedor, data_emissao, data_vencimento, valor) values (4, 1, 1, 105, "
        "current_date, current_date + 30, 100)");
    comDetalhe(880112, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto& u = d.ui();
        ativa(d);
        db::Field& contrato = lista->Q_TituloPagar.FieldByName("ID_CONTRATO");
        struct Caso {
            int contrato;
            bool recusa;
        } casos[] = {{4, true}, {3, true}, {2, false}, {1, false}};
        for (const Caso& c : casos) {
            // An accepted case leaves the focus in `DBEdit1`, so each round must return to the
            // contract field or there would be no exit to check.
            u.DBEdit18->SetFocus();
            contrato.SetAsInteger(c.contrato);
            ui::Dialogs::clearLog();
            ui::guarded([&] { d.SetActiveControl(u.DBEdit1); });
            // With contract 4 the refusal message is expected and the focus stays in `DBEdit18`;
            // with contract 2 the log stays empty and the focus reaches `DBEdit1`.
            EXPECT_EQ(ultima(), c.recusa ? Msg::ContratoFornecedor : QString()) << c.contrato;
            EXPECT_EQ(focado(), c.recusa ? static_cast<ui::Control*>(u.DBEdit18)
                                         : static_cast<ui::Control*>(u.DBEdit1))
                << c.contrato;
        }
        // The loop ended on contract 1, which is accepted, so no refusal interferes with this
        // move.
        u.RG_Origem->SetFocus();
        ui::guarded([&] { d.SetActiveControl(u.DBEdit1); });
        QApplication::processEvents();
        EXPECT_EQ(focado(), static_cast<ui::Control*>(u.DBEdit18))
            << "leaving a contracts origin goes to the contract";
    });
}

TEST_F(JanelaTitulo, ARefusedSavePutsTheFocusInTheFieldItsMessageNames) {
    struct Caso {
        const char* nome;
        // Changes the dataset directly, without typing in the field, so the wrong value is still
        // there for the save to find.
        std::function<void(db::Query&)> muda;
        QString mensagem;
        const char* campo;
    } casos[] = {
        {"fornecedor",
         [](db::Query& q) {
             q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(999999);
             q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear();
         },
         Msg::FornecedorInexistente, "DBEdit2"},
        {"local de cobrança",
         [](db::Query& q) { q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(99); },
         Msg::LocalNaoPermitido, "DBEdit13"},
        {"vencimento", [](db::Query& q) { q.FieldByName("DATA_VENCIMENTO").Clear(); },
         Msg::InformeVencimento, "DBDateEdit3"},
    };
    for (const Caso& c : casos)
        comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
            ativa(d);
            c.muda(lista->Q_TituloPagar);
            // The focus starts in a field that no case names, so finding it in `campo` afterwards
            // shows that the refused save moved it.
            d.Documento->ui().dbMultaPerc->SetFocus();
            ui::Dialogs::clearLog();
            ui::guarded([&] { d.B_GravaClick(); });
            EXPECT_EQ(ultima(), c.mensagem) << c.nome;
            ASSERT_TRUE(focado()) << c.nome;
            EXPECT_EQ(focado()->controlWidget()->objectName(), c.campo) << c.nome;
            EXPECT_TRUE(d.Showing()) << c.nome;
            lista->Q_TituloPagar.Cancel();  // the typed values go, so the window may close
        });
}

// A species refused by its exit check never keeps the title window: Sair, Esc and the close box
// leave without checking it again, with the question of the changed title ("No" gives it up).
TEST_F(JanelaTitulo, ARefusedSpeciesNeverKeepsTheWindow) {
    const QString especie = valor(
        "select sequencial_especie_titulo from korva_fin.titulo_pagar where "
        "sequencial_titulo_pagar = 880113");
    // Both texts once, in this order: a second species check on leaving would add another refusal
    // and break the comparison.
    const QStringList esperadas = {Msg::EspecieNaoPermitida, db::kMsgDadosAlterados};
    enum Como { Sair, Esc, Caixa };
    for (Como como : {Sair, Esc, Caixa})
        comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
            SCOPED_TRACE(int(como));
            ativa(d);
            auto* campo = d.ui().DBEdit15;
            campo->setFocus();
            // Selected so that "ZZZ" replaces the stored text instead of being added to it.
            campo->selectAll();
            ui::Dialogs::clearLog();
            QTest::keyClicks(campo, "ZZZ");
            QTest::keyClick(campo, Qt::Key_Tab);
            EXPECT_EQ(ui::Dialogs::texts(), QStringList{esperadas[0]});
            EXPECT_EQ(focado(), static_cast<ui::Control*>(campo)) << "refused: the focus stays";
            // Queued beforehand because the question is asked during the closing call itself.
            ui::Dialogs::queueAnswer(ui::mrNo);
            if (como == Sair) d.B_Sair->click();
            if (como == Esc) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (como == Caixa) d.close();
            EXPECT_FALSE(d.Showing()) << "the refused species did not keep the window";
            EXPECT_EQ(ui::Dialogs::texts(), esperadas);
        });
    // Read again after all three ways of leaving, against the value taken before the first window
    // opened.
    EXPECT_EQ(valor("select sequencial_especie_titulo from korva_fin.titulo_pagar where "
                    "sequencial_titulo_pagar = 880113"),
              especie)
        << "nothing stored";
}
