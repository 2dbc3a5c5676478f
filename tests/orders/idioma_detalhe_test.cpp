// The order detail window in Spanish and English: every text a user reads on its pages (labels,
// buttons, group and radio captions, page tabs, grid titles and bands) is in the language
// chosen, whether the window was opened in it or the language changed while it was open. A
// text counts as left in Portuguese when it still reads as a Portuguese source of the window
// translation files whose translation differs.
#include "orders/detail/OrdemCompraDetalhe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/GridCore.h"
#include "tests/orders/detalhe_fixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <map>
#include <set>

using namespace korva;
using namespace korva::orders;

namespace {

// Portuguese sources of `arquivo` with a translation other than themselves (in every context
// that has them; a source some context keeps as it is does not count).
std::set<QString> traduzidas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader x(&f);
    std::map<QString, bool> muda;
    QString fonte;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"source") {
            fonte = x.readElementText();
        } else if (x.name() == u"translation") {
            const bool inacabada = x.attributes().value(QStringLiteral("type")) == u"unfinished";
            const QString t = x.readElementText();
            const bool difere = !inacabada && !t.isEmpty() && t != fonte;
            auto [it, novo] = muda.emplace(fonte, difere);
            if (!novo) it->second = it->second && difere;
        }
    }
    std::set<QString> r;
    for (const auto& [s, d] : muda)
        if (d) r.insert(s);
    return r;
}

// Where a control stands in the window: its names up to the window, an unnamed one by its
// place among its parent's children.
QString caminho(const QObject* o, const QObject* janela) {
    QString r;
    for (; o && o != janela; o = o->parent()) {
        QString passo = o->objectName();
        if (passo.isEmpty() && o->parent())
            passo = QStringLiteral("#%1").arg(o->parent()->children().indexOf(o));
        r.prepend(u'/' + passo);
    }
    return r;
}

// The texts the window shows now, each named by where it stands. A data-aware label shows a
// stored value, not a text of the window.
std::map<QString, QString> textos(QWidget& janela) {
    std::map<QString, QString> r;
    auto poe = [&](const QObject* o, const QString& onde, const QString& texto) {
        if (!texto.trimmed().isEmpty()) r[caminho(o, &janela) + u':' + onde] = texto;
    };
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&janela)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !dynamic_cast<ui::detail::DataAware*>(w))
            poe(w, QStringLiteral("text"), l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) poe(w, QStringLiteral("text"), b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) poe(w, QStringLiteral("title"), g->title());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) poe(w, QStringLiteral("tab%1").arg(i), t->tabText(i));
        if (auto* g = qobject_cast<ui::GridCore*>(w)) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (g->Columns(i)->Visible())
                    poe(w, QStringLiteral("column%1").arg(i), g->Columns(i)->Caption());
            for (int i = 0; i < g->BandCount(); ++i)
                poe(w, QStringLiteral("band%1").arg(i), g->Bands(i).caption);
        }
    }
    return r;
}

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
