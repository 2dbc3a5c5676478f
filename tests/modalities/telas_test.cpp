// The windows of the payable titles, the payment modalities, the bank register and the slip
// preview on a 1280×800 screen, in each language and after a change of language while open:
// every shown control lies on the window and the window, with the window manager's frame, on
// the screen, no tab bar scrolls its tabs, no page scrolls sideways, no grid column cuts its
// title and no visible text is of another language. With KORVA_SCREENSHOTS
// set, the title window, the modality window and the slip preview are saved there in Portuguese and
// English.
#include "documents/reports/TF_OrdemCompraDetalheRomaneioAbate.h"
#include "documents/statement/TF_OrdemCompraDetalheRelAdiantamento.h"
#include "janela_planta.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/attachments/PaginaAnexos.h"
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/banks/TF_Banco.h"
#include "payables/banks/TF_BancoCopiaConfigBoleto.h"
#include "payables/banks/TF_BancoDetalhe.h"
#include "payables/banks/TF_BancoDetalheCheque.h"
#include "payables/banks/TF_BancoNomeProcedureBoleto.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/occurrences/PaginaOcorrencias.h"
#include "payables/occurrences/TF_Titulo_Pagar_Ocorrencia.h"
#include "payables/receipts/TF_Titulo_Pagar_DataPagamento.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Language.h"
#include "slips/BolTitulo.h"
#include "tests/slips/exemplos.h"
#include "tests/support/tela.h"
#include "tests/support/textos_janela.h"

#include <QAbstractItemView>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

using namespace korva;
using namespace korva::modalidades;

namespace {

// Window positions are compared with this fixed rectangle and not with the real screen, so the
// result does not depend on the machine's display.
const QRect kTela(0, 0, 1280, 800);

// What does not fit: a window that with its frame is larger than the screen or lies off it, a
// shown control off its window, a tab bar with its scroll arrows, a page (not a grid) with a
// horizontal scroll bar, a grid column's title cut.
QStringList foraDaTela(QWidget& janela) {
    // Problems are gathered as lines of text instead of failing one by one, so a single run shows
    // all that is wrong with a window; an empty list means that it fits.
    QStringList r;
    const QString nome = janela.objectName();
    const QRect fora = korva::test::comMoldura(janela);
    // Size is tested before position because a window larger than the screen cannot lie inside it
    // either, and one message is enough. In the second message one is added to right() and
    // bottom(), since QRect gives the last pixel inside: a window 1280 wide at 0 has right() 1279.
    if (fora.width() > kTela.width() || fora.height() > kTela.height())
        r << QStringLiteral("%1: %2x%3 on the screen")
                 .arg(nome)
                 .arg(fora.width())
                 .arg(fora.height());
    else if (!kTela.contains(fora))
        r << QStringLiteral("%1: from %2,%3 to %4,%5 off the screen")
                 .arg(nome)
                 .arg(fora.left())
                 .arg(fora.top())
                 .arg(fora.right() + 1)
                 .arg(fora.bottom() + 1);
    r += korva::test::titulosCortados(janela);
    // In the window's own coordinates, without the frame, which is why the controls' positions are
    // mapped to the window before they are compared.
    const QRect area = janela.rect();
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        // Hidden controls and those without width take no room, and a child that is a window has a
        // place of its own on the screen and is not bound by this one.
        if (!w->isVisible() || w->isWindow() || w->width() <= 0) continue;
        // What scrolls inside a grid or a page is the scroll area's, not the window's.
        bool rolado = false;
        // Climbs the parents up to the window. A control inside a scrolling parent may well lie
        // beyond the window's edge until it is scrolled to, so it is passed over; a QScrollArea is
        // still measured, even when nested in another one.
        for (QWidget* p = w->parentWidget(); p && p != &janela; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p) && !qobject_cast<QScrollArea*>(w)) {
                rolado = true;
                break;
            }
        if (rolado) continue;
        // For instance, in a window 1280 wide a control at x 1200 with width 100 ends at 1300 and
        // is reported.
        const QRect g(w->mapTo(&janela, QPoint(0, 0)), w->size());
        if (!area.contains(g))
            r << QStringLiteral("%1: %2 at %3,%4 %5x%6 off the window")
                     .arg(nome, w->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height());
    }
    // Qt shows a tab bar's scroll buttons, which are QToolButton children of the bar, only when
    // the tabs do not fit in its width.
    for (QTabBar* t : janela.findChildren<QTabBar*>())
        for (QToolButton* seta : t->findChildren<QToolButton*>())
            if (t->isVisible() && seta->isVisible())
                r << QStringLiteral("%1: tabs of %2 scroll")
                         .arg(nome, t->parentWidget()->objectName());
    // Table views derive from QAbstractScrollArea but not from QScrollArea, so this search leaves
    // grids out and they may scroll sideways.
    for (QScrollArea* s : janela.findChildren<QScrollArea*>())
        if (s->isVisible() && s->horizontalScrollBar()->isVisible())
            r << QStringLiteral("%1: %2 scrolls sideways").arg(nome, s->objectName());
    return r;
}

// Adds the checks to the plant's fixture. The two sets are read from the translation files when
// the fixture is built, so a test can check many windows in three languages without reading them
// again.
struct Telas : test_support::PlantaModalidade {
    // The Portuguese sources each window translation file translates.
    std::set<QString> traduzidasEn =
        korva::test::traduzidas(QStringLiteral(KORVA_TRANSLATIONS "/korva_windows_en.ts"));
    std::set<QString> traduzidasEs =
        korva::test::traduzidas(QStringLiteral(KORVA_TRANSLATIONS "/korva_windows_es.ts"));
    // Runs `abre`, and `olha` on the first modal window other than `dono` that it shows, which
    // is then closed; a window must show.
    static void naModal(const std::function<void()>& abre,
                        const std::function<void(QWidget&)>& olha, QWidget* dono = nullptr) {
        // The call in `abre` does not return while its modal window is open, so the window has to
        // be dealt with from a timer that fires inside that window's event loop.
        QTimer vigia;
        vigia.setInterval(10);
        bool viu = false;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // With the title window open as `dono`, the poll would otherwise take it for the new
            // one before the click has shown anything.
            if (!w || w == dono) return;
            // Stopped before `olha` runs, because confere processes events and a timer still going
            // would enter this handler again on the same window.
            vigia.stop();
            viu = true;
            olha(*w);
            // Queued before closing, so that a question about unsaved changes is answered with No
            // instead of holding the test.
            ui::Dialogs::queueAnswer(ui::mrNo);
            // A form is closed by its own Close first, as a user would do it; done(0) then ends a
            // dialog that is not a form or that stayed open, so that `abre` can return.
            if (auto* f = dynamic_cast<ui::Form*>(w)) f->Close();
            if (w->isVisible()) w->done(0);
        });
        vigia.start();
        ui::guarded(abre);
        EXPECT_TRUE(viu) << "no window showed";
    }
    // Checks the window in each language, changed while it is open; saves it as `foto`.
    void confere(QWidget& janela, const QString& foto = {}) {
        auto& idioma = ui::LangDispatcher::Main();
        std::map<QString, QString> pt;
        // Portuguese has to come first: its texts are kept in `pt`, and the other two languages
        // are compared with them to find what stayed untranslated.
        for (int l : {ui::langPortuguese, ui::langEnglish, ui::langSpanish}) {
            idioma.SetActiveLanguage(l);
            // Lets the pending layout and paint events run, so that the sizes measured are those
            // of the new language.
            QApplication::processEvents();
            EXPECT_EQ(foraDaTela(janela).join(u'\n').toStdString(), "") << "language " << l;
            // The window's title is read as its texts are.
            std::map<QString, QString> agora = korva::test::textos(janela);
            agora[QStringLiteral(":windowTitle")] = janela.windowTitle();
            if (l == ui::langPortuguese) pt = agora;
            // Given the Portuguese texts read in the first turn, so this call has nothing to
            // compare with if the order of languages changes.
            QStringList outra =
                korva::test::deOutraLingua(janela, l, pt, QStringLiteral(KORVA_TRANSLATIONS));
            // The title is checked apart from the other texts, against the Portuguese sources that
            // the file of the current language translates.
            if (l != ui::langPortuguese)
                outra += korva::test::emPortugues(
                    {{QStringLiteral(":windowTitle"), janela.windowTitle()}}, pt,
                    l == ui::langEnglish ? traduzidasEn : traduzidasEs);
            EXPECT_EQ(outra.join(u'\n').toStdString(), "")
                << janela.objectName().toStdString() << ", language " << l;
            // A picture is saved only when the caller gives a file name and the variable names a
            // folder; Spanish is checked but not saved. The %1 in the name becomes "pt" or "en".
            const QString pasta = qEnvironmentVariable("KORVA_SCREENSHOTS");
            if (!foto.isEmpty() && !pasta.isEmpty() && l != ui::langSpanish)
                korva::test::naTela(janela).save(QDir(pasta).filePath(
                    foto.arg(l == ui::langEnglish ? QStringLiteral("en") : QStringLiteral("pt"))));
        }
        // Windows opened after this one must start in Portuguese, as the reference texts are read
        // in that language.
        idioma.SetActiveLanguage(ui::langPortuguese);
    }
    // A window of its own, shown and checked.
    template <class T, class... A>
    void mostra(A&&... args) {
        // The window is destroyed when the function ends, so windows do not pile up from one case
        // to the next.
        std::unique_ptr<T> j(ui::Form::make<T>(std::forward<A>(args)...));
        j->show();
        confere(*j);
    }
    // A tab of the title window made current, as the user's click makes it.
    static void aba(payables::TF_Titulo_Pagar_Detalhe& d, const char* nome) {
        auto* t = d.findChild<ui::TabSheet*>(QString::fromLatin1(nome));
        ASSERT_TRUE(t) << nome;
        // The change handler is called by hand after the page is set, so that the tab's own work
        // is done before its buttons are pressed.
        d.PageControl1->SetActivePage(t);
        d.PageControl1Change();
    }
    void TearDown() override {
        // The language belongs to the whole program and not to the fixture, so it is put back even
        // when a test stopped halfway.
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        PlantaModalidade::TearDown();
    }
};

}  // namespace

TEST_F(Telas, EachWindowFitsTheScreenInEveryLanguage) {
    struct Caso {
        const char* janela;
        std::function<void()> abre;
    };
    // Each row opens one window, or a family of them, and checks it. The rows share the fixture's
    // list window and database, so a row that shows a lasting window hides it again before it
    // ends.
    const Caso casos[] = {
        {"F_Titulo_Pagar",
         [&] {
             // As korva-titulos opens it: the whole screen with its frame.
             lista->resize(korva::test::semMoldura(*lista));
             lista->show();
             confere(*lista, QStringLiteral("lista-titulos-1280x800-%1.png"));
             // The list lives as long as the fixture, so it is hidden, not closed, to be out of
             // the way of the following rows.
             lista->hide();
         }},
        {"F_Titulo_Pagar_Detalhe",
         [&] {
             comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
                 confere(d, QStringLiteral("titulo-1280x800-%1.png"));
                 // Every tab, its grids' titles among the rest, in each language.
                 for (int i = 0; i < d.PageControl1->count(); ++i) {
                     // A tab that the title does not show cannot be reached by the user and is not
                     // measured.
                     if (!d.PageControl1->isTabVisible(i)) continue;
                     d.PageControl1->setCurrentIndex(i);
                     d.PageControl1Change();
                     // Only the fit is measured for each tab here; the texts were compared by the
                     // call to confere above.
                     for (int l : {ui::langPortuguese, ui::langEnglish, ui::langSpanish}) {
                         ui::LangDispatcher::Main().SetActiveLanguage(l);
                         QApplication::processEvents();
                         EXPECT_EQ(foraDaTela(d).join(u'\n').toStdString(), "")
                             << d.PageControl1->tabText(i).toStdString() << ", language " << l;
                     }
                 }
                 // The last turn of the loop left the window in Spanish on its last visible tab;
                 // both are put back before the window closes.
                 ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
                 d.PageControl1->setCurrentIndex(0);
                 d.PageControl1Change();
             });
         }},
        {"F_Titulo_Pagar_Detalhe_Ocorrencia",
         [&] {
             comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
                 // The title window is passed as `dono`, so that the poll waits for the occurrence
                 // dialog on top of it.
                 naModal([&] { d.Ocorrencias->b_add_ocorrenciaClick(); },
                         [&](QWidget& w) { confere(w); }, &d);
             });
         }},
        {"F_Titulo_Pagar_Ocorrencia", [&] { mostra<payables::TF_Titulo_Pagar_Ocorrencia>(); }},
        {"F_Titulo_Pagar_Detalhe_Custo",
         [&] {
             comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
                 aba(d, "TabSheet2");
                 naModal([&] { d.Distribuicao->b_modificaClick(); },
                         [&](QWidget& w) { confere(w); }, &d);
             });
         }},
        {"F_Titulo_Pagar_Detalhe_Anexos",
         [&] {
             comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
                 aba(d, "tabAnexos");
                 naModal([&] { d.Anexos->B_ModificaAnexosClick(); },
                         [&](QWidget& w) { confere(w); }, &d);
             });
         }},
        {"F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada",
         [&] { mostra<payables::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(); }},
        {"F_Titulo_Pagar_Vencimentos_Notas_Entrada",
         [&] {
             // This row uses title 880110, unlike the others, which open 880113.
             comDetalhe(880110, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
                 aba(d, "TabSheet6");
                 naModal([&] { d.SpeedButton6Click(); }, [&](QWidget& w) { confere(w); }, &d);
             });
         }},
        {"F_GerarParcelasContasPagar",
         [&] {
             comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
                 naModal([&] { d.b_parcelaClick(); }, [&](QWidget& w) { confere(w); }, &d);
             });
         }},
        {"F_Titulo_Pagar_DataPagamento",
         [&] {
             // This window is a member of the list, so it is shown and hidden and its owner keeps
             // it; making another with mostra would check a different object.
             payables::TF_Titulo_Pagar_DataPagamento& j = *lista->F_Titulo_Pagar_DataPagamento;
             j.show();
             confere(j);
             j.hide();
         }},
        {"F_Titulo_Pagar_Detalhe_Modalidade",
         [&] {
             comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
                 naJanelaAberta(
                     [&] { d.Modalidade->SpeedButton1Click(); },
                     [&](Janela& j) {
                         // Bank 341 is put in the record and the edit's exit handler run by hand,
                         // so the window is measured in the state it takes once a bank is chosen.
                         j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(341);
                         ui::guarded([&] { j.DBEdit2Exit(); });
                         confere(j, QStringLiteral("modalidade-1280x800-%1.png"));
                     },
                     Ativa::Nao);
             });
         }},
        {"F_Banco",
         [&] {
             std::unique_ptr<payables::TF_Banco> bancos(ui::Form::make<payables::TF_Banco>());
             bancos->show();
             confere(*bancos);
             // The register was opened with show() and is not modal, so there is no window for the
             // poll to pass over.
             naModal([&] { bancos->B_AlteraClick(); }, [&](QWidget& w) { confere(w); });
         }},
        {"F_BancoConfigBoleto, F_BancoCopiaConfigBoleto, F_BancoNomeProcedureBoleto",
         [&] {
             std::unique_ptr<payables::TF_Banco> bancos(ui::Form::make<payables::TF_Banco>());
             bancos->MainTable->Open();
             // The dialogs below work on the current row, so the case ends here if the demo has no
             // bank 341. The return leaves only this lambda, and the following rows still run.
             ASSERT_TRUE(bancos->MainTable->Locate("CODIGO_BANCO", 341));
             payables::TF_BancoDetalhe& d = *bancos->F_BancoDetalhe;
             d.AbreConfigBoleto();
             // Changing or copying a configuration needs a current one; with an empty query the
             // two clicks below would have nothing to work on.
             ASSERT_FALSE(d.Q_Config_Boleto.IsEmpty());
             naModal([&] { d.b_modificaClick(); }, [&](QWidget& w) { confere(w); });
             naModal([&] { d.b_copiaClick(); }, [&](QWidget& w) { confere(w); });
             mostra<payables::TF_BancoNomeProcedureBoleto>(*bancos->MainTable,
                                                           *bancos->DS_MainTable);
         }},
        {"F_BancoDetalheCheque and its position dialogs",
         [&] {
             std::unique_ptr<payables::TF_Banco> bancos(ui::Form::make<payables::TF_Banco>());
             bancos->MainTable->Open();
             ASSERT_TRUE(bancos->MainTable->Locate("CODIGO_BANCO", 341));
             mostra<payables::TF_BancoDetalheCheque>(*bancos->DS_MainTable);
             // One position dialog is opened for each element of the cheque, so an element added
             // to the list is checked without a change here.
             for (const payables::ElementoCheque& e : payables::kElementosCheque)
                 mostra<payables::TF_BancoDetalheChequeValores>(e, *bancos->DS_MainTable);
         }},
        {"TF_OrdemCompraDetalheRomaneioAbate",
         [&] { mostra<documents::TF_OrdemCompraDetalheRomaneioAbate>(); }},
        {"TF_OrdemCompraDetalheRelAdiantamento",
         [&] { mostra<documents::TF_OrdemCompraDetalheRelAdiantamento>(); }},
        {"F_Preview",
         [&] {
             slips::TBolTitulo t;
             exemplos::preencher(t, QStringLiteral("341"));
             // The preview is made inside Visualizar and the test holds no pointer to it, so the
             // check is handed over as a hook that receives the window.
             report::TF_Preview::TestHook = [&](report::TF_Preview& p) {
                 // Maximised on the screen, frame included.
                 p.setGeometry(QRect(kTela.topLeft(), korva::test::semMoldura(p))
                                   .translated(ui::Moldura(p).left(), ui::Moldura(p).top()));
                 confere(p, QStringLiteral("boleto-previa-1280x800-%1.png"));
             };
             t.Visualizar();
             // The hook is static and its lambda refers to this test's objects, so it is taken off
             // before they go; a later preview would otherwise call it.
             report::TF_Preview::TestHook = nullptr;
         }},
    };
    for (const Caso& c : casos) {
        // The same assertion lines serve all the windows, so a failure is told apart by this name.
        SCOPED_TRACE(c.janela);
        c.abre();
    }
}
