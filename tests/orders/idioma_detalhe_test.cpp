// The order detail window in Spanish and English: every text a user reads on its pages (labels,
// buttons, group and radio captions, page tabs, grid titles and bands) is in the language
// chosen, whether the window was opened in it or the language changed while it was open. A
// text counts as left in Portuguese when it still reads as a Portuguese source of the window
// translation files whose translation differs. Every page fits the window in each language.
#include "orders/detail/OrdemCompraDetalhe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Language.h"
#include "tests/orders/detalhe_fixture.h"
#include "tests/support/textos_janela.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace korva;
using namespace korva::orders;
using korva::test::textos;
using korva::test::traduzidas;

namespace {

// Every page and sub-page of the detail made current in turn, with `visita` on each.
void cadaPagina(TF_OrdemCompraDetalhe& d, const std::function<void()>& visita) {
    visita();
    ui::PageControl& pc = *d.PageControl2;
    for (int i = 0; i < pc.count(); ++i) {
        if (!pc.isTabVisible(i)) continue;
        pc.setCurrentIndex(i);
        visita();
        for (auto* sub : pc.currentWidget()->findChildren<ui::PageControl*>())
            for (int j = 0; j < sub->count(); ++j) {
                if (!sub->isTabVisible(j)) continue;
                sub->setCurrentIndex(j);
                visita();
            }
    }
    pc.setCurrentIndex(0);
}

// What of the window reads in Portuguese under `idioma`: texts equal to what the Portuguese
// window showed at the same place, where that text has a translation; only the controls whose
// place names one of `partes` when given.
QStringList emPortugues(TF_OrdemCompraDetalhe& d, int idioma,
                        const std::map<QString, QString>& portugues,
                        const std::set<QString>& fontes, const QStringList& partes = {}) {
    ui::LangDispatcher::Main().SetActiveLanguage(idioma);
    QStringList restam;
    auto dentro = [&](const QString& onde) {
        if (partes.isEmpty()) return true;
        for (const QString& p : partes)
            if (onde.contains(u'/' + p + u'/')) return true;
        return false;
    };
    cadaPagina(d, [&] {
        for (const auto& [onde, texto] : textos(d)) {
            if (!dentro(onde)) continue;
            auto pt = portugues.find(onde);
            if (pt != portugues.end() && pt->second == texto && fontes.count(texto))
                restam << onde + QStringLiteral(" \"") + texto + u'"';
        }
    });
    restam.removeDuplicates();
    return restam;
}

struct IdiomaDetalhe : test::DetalheFixture {
    std::set<QString> en = traduzidas(QStringLiteral(KORVA_TRANSLATIONS "/korva_windows_en.ts"));
    std::set<QString> es = traduzidas(QStringLiteral(KORVA_TRANSLATIONS "/korva_windows_es.ts"));
    // The Portuguese window's texts, page by page.
    static std::map<QString, QString> textosEmPortugues(TF_OrdemCompraDetalhe& d) {
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        std::map<QString, QString> r;
        cadaPagina(d, [&] {
            for (auto& [onde, texto] : textos(d)) r.emplace(onde, texto);
        });
        return r;
    }
};

}  // namespace

// Order 15251 shows the reception link, the TAC panel and the futures box of its company.
// A language change while the window is open: the header with those panels and the pages of
// the receiving property, the monitoring requests, the live weights, the advances and the bank
// accounts follow it.
TEST_F(IdiomaDetalhe, TheHeaderAndItsPagesFollowALanguageChangeWhileOpen) {
    const QStringList partes = {
        "TF_OrdemCompraCabecalho",      "TF_OrdemCompraPropriedadeRecebimento",
        "TF_OrdemCompraMonitoramento",  "TF_OrdemCompraPesoVivo",
        "TF_OrdemCompraPesoVivoLote",   "TF_OrdemCompraAdiantamentos",
        "TF_OrdemCompraContasBancarias"};
    ASSERT_FALSE(en.empty());
    ASSERT_FALSE(es.empty());
    abre();
    posiciona(15251);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        const auto pt = textosEmPortugues(d);
        ASSERT_GT(pt.size(), 100u);
        EXPECT_EQ(emPortugues(d, ui::langEnglish, pt, en, partes).join(u'\n').toStdString(), "")
            << "English";
        EXPECT_EQ(emPortugues(d, ui::langSpanish, pt, es, partes).join(u'\n').toStdString(), "")
            << "Spanish";
        // Back in Portuguese the texts are those it opened with.
        const auto denovo = textosEmPortugues(d);
        for (const auto& [onde, texto] : pt)
            if (denovo.count(onde)) {
                EXPECT_EQ(denovo.at(onde), texto) << onde.toStdString();
            }
    });
}

// The lots page (its layout, totals and the price grid's bands) and the contract price page
// (the hedge grid's "Aplicado" band) follow a language change while the window is open.
TEST_F(IdiomaDetalhe, TheLotsAndContractPagesFollowALanguageChangeWhileOpen) {
    const QStringList partes = {"TF_OrdemCompraLotesAbate", "TF_OrdemCompraPrecoContratual"};
    abre();
    posiciona(15227);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        const auto pt = textosEmPortugues(d);
        auto temParte = [&](const QString& parte, const QString& texto) {
            for (const auto& [onde, t] : pt)
                if (onde.contains(u'/' + parte + u'/') && t == texto) return true;
            return false;
        };
        ASSERT_TRUE(temParte(QStringLiteral("TF_OrdemCompraLotesAbate"),
                             QStringLiteral("Observação para o Acerto")));
        ASSERT_TRUE(
            temParte(QStringLiteral("TF_OrdemCompraPrecoContratual"), QStringLiteral("Aplicado")));
        EXPECT_EQ(emPortugues(d, ui::langEnglish, pt, en, partes).join(u'\n').toStdString(), "")
            << "English";
        EXPECT_EQ(emPortugues(d, ui::langSpanish, pt, es, partes).join(u'\n').toStdString(), "")
            << "Spanish";
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    });
}

TEST_F(IdiomaDetalhe, TheDetailOpenedInEnglishShowsNoPortugueseText) {
    abre();
    posiciona(15251);
    std::map<QString, QString> pt;
    comJanela([&](TF_OrdemCompraDetalhe& d) { pt = textosEmPortugues(d); });
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(emPortugues(d, ui::langEnglish, pt, en).join(u'\n').toStdString(), "");
    });
}

// Every page of the detail fits its window in each language: the pages' scroll area never
// scrolls sideways (the lots page in Spanish did).
TEST_F(IdiomaDetalhe, EachPageFitsTheWindowWithoutScrollingSidewaysInEveryLanguage) {
    abre();
    posiciona(15227);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_LE(d.frameGeometry().width(), 1280);
        auto* rolagem = d.findChild<QScrollArea*>("scrollPaginas");
        ASSERT_TRUE(rolagem);
        for (int idioma : {ui::langPortuguese, ui::langSpanish, ui::langEnglish}) {
            ui::LangDispatcher::Main().SetActiveLanguage(idioma);
            QStringList rolam;
            cadaPagina(d, [&] {
                QApplication::processEvents();
                if (rolagem->horizontalScrollBar()->isVisible())
                    rolam << d.PageControl2->currentWidget()->objectName();
            });
            rolam.removeDuplicates();
            EXPECT_EQ(rolam.join(u' ').toStdString(), "") << "language " << idioma;
        }
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    });
}
