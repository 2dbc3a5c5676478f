#pragma once
// What a window shows its user as text, for the language tests: every label, button, group,
// tab and grid title, each named by where it stands, and the Portuguese sources of a window
// translation file that have a translation of their own.
#include "platform/ui/DBControls.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/GridCore.h"
#include "platform/ui/tools/LeituraTs.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace korva::test {

// The messages of a translation file; a file that cannot be read whole fails the test that
// asked for it, rather than leaving its sets short.
inline std::vector<ts::Mensagem> mensagens(const QString& arquivo) {
    std::vector<ts::Mensagem> r;
    QString erro;
    if (!ts::LeMensagens(arquivo, r, &erro))
        throw std::runtime_error((arquivo + QStringLiteral(": ") + erro).toStdString());
    return r;
}

// Portuguese sources of `arquivo` with a translation other than themselves (in every context
// that has them; a source some context keeps as it is does not count).
inline std::set<QString> traduzidas(const QString& arquivo) {
    std::map<QString, bool> muda;
    for (const ts::Mensagem& m : mensagens(arquivo)) {
        const bool inacabada = m.tipo == u"unfinished";
        const bool difere = !inacabada && !m.traducao.isEmpty() && m.traducao != m.fonte;
        auto [it, novo] = muda.emplace(m.fonte, difere);
        if (!novo) it->second = it->second && difere;
    }
    std::set<QString> r;
    for (const auto& [s, d] : muda)
        if (d) r.insert(s);
    return r;
}

// The finished translations of `arquivo` that differ from their Portuguese source, and every
// Portuguese source it holds.
struct Traducoes {
    std::set<QString> traducoes, fontes;
};
inline Traducoes traducoes(const QString& arquivo) {
    Traducoes r;
    for (const ts::Mensagem& m : mensagens(arquivo)) {
        r.fontes.insert(m.fonte);
        if (m.tipo != u"unfinished" && !m.traducao.isEmpty() && m.traducao != m.fonte)
            r.traducoes.insert(m.traducao);
    }
    return r;
}

// Where a control stands in the window: its names up to the window, an unnamed one by its
// place among its parent's children.
inline QString caminho(const QObject* o, const QObject* janela) {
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
inline std::map<QString, QString> textos(QWidget& janela) {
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

// The texts of `agora` that read as the Portuguese window read at the same place, where that
// text has a translation of its own in the language shown.
inline QStringList emPortugues(const std::map<QString, QString>& agora,
                               const std::map<QString, QString>& portugues,
                               const std::set<QString>& traduzidasNaLingua) {
    QStringList r;
    for (const auto& [onde, texto] : agora) {
        auto pt = portugues.find(onde);
        if (pt != portugues.end() && pt->second == texto && traduzidasNaLingua.count(texto))
            r << onde + QStringLiteral(" \"") + texto + u'"';
    }
    return r;
}

// The texts of `agora` that read in another language: a translation that is no Portuguese
// source of any file.
inline QStringList deOutraLingua(const std::map<QString, QString>& agora,
                                 const std::vector<const Traducoes*>& outras,
                                 const std::set<QString>& permitidas = {}) {
    QStringList r;
    for (const auto& [onde, texto] : agora) {
        if (permitidas.count(texto)) continue;
        bool outra = false, fonte = false;
        for (const Traducoes* t : outras) {
            outra = outra || t->traducoes.count(texto);
            fonte = fonte || t->fontes.count(texto);
        }
        if (outra && !fonte) r << onde + QStringLiteral(" \"") + texto + u'"';
    }
    return r;
}

// The visible texts of `janela` that belong to a language other than `idioma`, with the
// window files of the folder `traducoes`: in Portuguese a Spanish or English text; in Spanish or
// English a Portuguese text left where the Portuguese window (`pt`, its texts) shows it and that
// has a translation, or a text of the third language.
inline QStringList deOutraLingua(QWidget& janela, int idioma, const std::map<QString, QString>& pt,
                                 const QString& pasta) {
    struct Lingua {
        Traducoes t;
        std::set<QString> traduzidas;
    };
    static std::map<QString, std::pair<Lingua, Lingua>> lidas;  // es, en by folder
    auto it = lidas.find(pasta);
    if (it == lidas.end()) {
        const auto le = [&](const char* nome) {
            const QString f =
                pasta + QStringLiteral("/korva_windows_%1.ts").arg(QLatin1String(nome));
            return Lingua{traducoes(f), traduzidas(f)};
        };
        it = lidas.emplace(pasta, std::pair{le("es"), le("en")}).first;
    }
    const Lingua& es = it->second.first;
    const Lingua& en = it->second.second;
    const auto agora = textos(janela);
    if (idioma == ui::langPortuguese) return deOutraLingua(agora, {&es.t, &en.t});
    const Lingua& esta = idioma == ui::langSpanish ? es : en;
    const Lingua& outra = idioma == ui::langSpanish ? en : es;
    return emPortugues(agora, pt, esta.traduzidas) +
           deOutraLingua(agora, {&outra.t}, esta.t.traducoes);
}

}  // namespace korva::test
