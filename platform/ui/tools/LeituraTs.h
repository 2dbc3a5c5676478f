#pragma once
// Reads a Linguist translation file message by message: its context, source, translation and
// the translation's type ("unfinished", "vanished", "obsolete" or empty for a finished one).
// Control characters come back as they were typed, whether the file writes them as character
// references or as lupdate's <byte value="xd"/>. The build's checks and the language tests all
// read the files through it.
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

namespace korva::ts {

struct Mensagem {
    QString contexto, fonte, traducao, tipo;
};

namespace detail {

// The text of the element x stands on, <byte> elements included.
inline QString texto(QXmlStreamReader& x) {
    QString r;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isCharacters()) r += x.text();
        if (x.isStartElement() && x.name() == u"byte")
            r += QChar(x.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        if (x.isEndElement() && x.name() != u"byte") break;
    }
    return r;
}

}  // namespace detail

// Every message of `arquivo` into `out`; false, with `erro` set, when the file cannot be read
// or is not read to its end (then `out` holds nothing of it).
inline bool LeMensagens(const QString& arquivo, std::vector<Mensagem>& out,
                        QString* erro = nullptr) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro) *erro = f.errorString();
        return false;
    }
    std::vector<Mensagem> lidas;
    QXmlStreamReader x(&f);
    QString contexto;
    Mensagem m;
    bool naMensagem = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == u"message") {
            naMensagem = false;
            lidas.push_back(m);
        }
        if (!x.isStartElement()) continue;
        if (x.name() == u"message") {
            naMensagem = true;
            m = Mensagem{contexto, {}, {}, {}};
        } else if (x.name() == u"name" && !naMensagem) {
            contexto = x.readElementText();
        } else if (x.name() == u"source") {
            m.fonte = detail::texto(x);
        } else if (x.name() == u"translation") {
            m.tipo = x.attributes().value(QStringLiteral("type")).toString();
            m.traducao = detail::texto(x);
        }
    }
    if (x.hasError()) {
        if (erro) *erro = QStringLiteral("line %1: %2").arg(x.lineNumber()).arg(x.errorString());
        return false;
    }
    out.insert(out.end(), lidas.begin(), lidas.end());
    return true;
}

}  // namespace korva::ts
