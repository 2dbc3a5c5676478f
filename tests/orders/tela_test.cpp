// The order windows on a 1280×800 screen, as a user on a laptop meets them: each window and
// each page of the detail, shown at most that large, keeps every visible control inside the
// window (what a scroll area holds counts as reachable).
#include "orders/OrdemCompra.h"
#include "orders/OrdemCompraPesquisa.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/items/OrdemCompraItens.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "orders/schedule/TF_OrdemCompraAlteraEscalaAbate.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "tests/orders/detalhe_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;

namespace {

const QSize kTela(1280, 800);

// Inside a scroll area's viewport a control is reached by scrolling.
bool rolavel(const QWidget* c, const QWidget* janela) {
    for (const QWidget* p = c->parentWidget(); p && p != janela; p = p->parentWidget())
        if (auto* s = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (s->viewport() == p) return true;
    return false;
}

// What of `janela`, fitted to the screen, lies outside it: its own size, or the controls.
QStringList foraDaTela(QWidget& janela) {
    janela.resize(janela.size().boundedTo(kTela));
    QApplication::processEvents();
    QStringList fora;
    if (janela.width() > kTela.width() || janela.height() > kTela.height())
        fora << QStringLiteral("%1 is %2×%3")
                    .arg(janela.objectName())
                    .arg(janela.width())
                    .arg(janela.height());
    const QRect area = janela.rect();
    for (QWidget* c : janela.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(&janela) || rolavel(c, &janela)) continue;
        const QRect r(c->mapTo(&janela, QPoint(0, 0)), c->size());
        if (!area.contains(r))
            fora << QStringLiteral("%1 at %2,%3 %4×%5")
                        .arg(c->objectName(), QString::number(r.x()), QString::number(r.y()))
                        .arg(r.width())
                        .arg(r.height());
    }
    return fora;
}

// Every page and sub-page of a page control, each made current in turn.
void cadaPagina(ui::PageControl& pc, const std::function<void(const QString&)>& confere) {
    for (int i = 0; i < pc.count(); ++i) {
        if (!pc.isTabVisible(i)) continue;
        pc.setCurrentIndex(i);
        confere(pc.tabText(i));
    }
}

struct Tela : test::DetalheFixture {};

}  // namespace

TEST_F(Tela, TheListTheSearchTheDetailAndItsDialogsFitTheScreen) {
    abre();
    EXPECT_EQ(foraDaTela(*w), QStringList()) << "the list window";
    {
        TF_OrdemCompraPesquisa pesquisa(w);
        pesquisa.Show();
        EXPECT_EQ(foraDaTela(pesquisa), QStringList()) << "the search dialog";
    }
    posiciona(15227);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        d.resize(kTela);
        EXPECT_EQ(foraDaTela(d), QStringList()) << "the detail window";
        cadaPagina(*d.PageControl2, [&](const QString& pagina) {
            for (auto* sub : d.PageControl2->currentWidget()->findChildren<ui::PageControl*>())
                cadaPagina(*sub, [&](const QString& subpagina) {
                    EXPECT_EQ(foraDaTela(d), QStringList())
                        << pagina.toStdString() << " / " << subpagina.toStdString();
                });
            EXPECT_EQ(foraDaTela(d), QStringList()) << pagina.toStdString();
        });
        for (auto* pc : d.findChildren<ui::PageControl*>()) pc->setCurrentIndex(0);
        // The detail at 1280×800 in Portuguese and English, for the documentation.
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS")) {
            const QString pasta = qEnvironmentVariable("KORVA_SCREENSHOTS");
            for (const auto& [idioma, nome] :
                 {std::pair{ui::langPortuguese, "pt"}, std::pair{ui::langEnglish, "en"}}) {
                ui::LangDispatcher::Main().SetActiveLanguage(idioma);
                d.resize(kTela);
                QApplication::processEvents();
                d.grab().save(pasta + QStringLiteral("/detalhe-1280x800-%1.png").arg(nome));
            }
            ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        }
        bool rodou = false;
        QTimer::singleShot(0, &d, [&] {
            auto* item = qobject_cast<TF_OrdemCompraItens*>(QApplication::activeModalWidget());
            ASSERT_TRUE(item);
            rodou = true;
            EXPECT_EQ(foraDaTela(*item), QStringList()) << "the item dialog";
            ui::Dialogs::queueAnswer(ui::mrNo);
            item->B_SairClick();
        });
        ASSERT_TRUE(d.Itens->SpeedButton6->isEnabled());
        d.Itens->SpeedButton6->click();
        EXPECT_TRUE(rodou) << ui::Dialogs::texts().join(" | ").toStdString();
    });
}

TEST_F(Tela, TheScheduleWindowFitsTheScreen) {
    auto* e = ui::Form::make<TF_OrdemCompraAlteraEscalaAbate>();
    e->Ordem.idOrdem = 15234;
    e->Ordem.codigoEmpresa = 1;
    e->Ordem.idLinhaProducao = 1;
    e->Ordem.dataAbate = hoje.addDays(1);
    e->Show();
    EXPECT_EQ(foraDaTela(*e), QStringList());
    delete e;
}
