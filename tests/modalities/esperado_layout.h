#pragma once
// What a layout pass must leave, written as a short list of checks separated by ";":
//   +ctrl / -ctrl           shown / hidden
//   ~ctrl / !ctrl           enabled / disabled
//   ctrl[i]+ / ctrl[i]-     option i of a group enabled / disabled
//   @pages=sheet            the active sheet of a page control
//   ctrl:text               a caption (":" with nothing after it: the empty caption)
//   ctrl#n                  the most characters an edit takes
//   &ctrl / *ctrl           editable / read-only
//   COL=value               the column written with that text ("COL=<null>": set to null)
//   ^COL                    the column not written
//   >Op / >Op(arg)          the window operation asked for;  <Op  not asked for
//   V=form                  the payment form the window remembers after the pass
#include "modalities/layout/EstadoTela.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace esperado {

inline QString escrito(const korva::modalidades::SaidaLayout& s, const QString& coluna,
                       bool* achou) {
    *achou = false;
    QString valor;
    for (const auto& [c, v] : s.gravacoes) {
        if (c != coluna) continue;
        *achou = true;
        valor = v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("<null>");
    }
    return valor;  // the last write counts
}

inline bool chamou(const korva::modalidades::SaidaLayout& s, const QString& op) {
    for (const auto& c : s.chamadas) {
        const QString texto =
            c.argumento.isEmpty() ? c.operacao : c.operacao + u'(' + c.argumento + u')';
        if (texto == op || (!op.contains(u'(') && c.operacao == op)) return true;
    }
    return false;
}

inline void confere(const korva::modalidades::SaidaLayout& s, const QString& checks) {
    const auto& t = s.estado;
    static const QRegularExpression item(QStringLiteral("^(\\w+)\\[(\\d+)\\]([+-])$"));
    for (QString c : checks.split(u';', Qt::SkipEmptyParts)) {
        c = c.trimmed();
        if (c.isEmpty()) continue;
        SCOPED_TRACE(c.toStdString());
        const QChar p = c.front();
        const QString resto = c.mid(1);
        if (auto m = item.match(c); m.hasMatch()) {
            EXPECT_EQ(t.itemHabilitado(m.captured(1), m.captured(2).toInt()),
                      m.captured(3) == u"+");
        } else if (p == u'+' || p == u'-') {
            EXPECT_EQ(t.visivel(resto), p == u'+');
        } else if (p == u'~' || p == u'!') {
            EXPECT_EQ(t.habilitado(resto), p == u'~');
        } else if (p == u'&' || p == u'*') {
            EXPECT_EQ(t.editavel(resto), p == u'&');
        } else if (p == u'@') {
            const QStringList pv = resto.split(u'=');
            EXPECT_EQ(t.paginaAtiva(pv[0]).value_or(QStringLiteral("<unset>")).toStdString(),
                      pv[1].toStdString());
        } else if (p == u'^') {
            bool achou = false;
            escrito(s, resto, &achou);
            EXPECT_FALSE(achou) << "written: " << resto.toStdString();
        } else if (p == u'>') {
            EXPECT_TRUE(chamou(s, resto));
        } else if (p == u'<') {
            EXPECT_FALSE(chamou(s, resto));
        } else if (c.startsWith(u"V=")) {
            EXPECT_EQ(s.vModalidadePagamento.toStdString(), c.mid(2).toStdString());
        } else if (c.contains(u':')) {
            const qsizetype i = c.indexOf(u':');
            EXPECT_EQ(t.legenda(c.left(i)).value_or(QStringLiteral("<unset>")).toStdString(),
                      c.mid(i + 1).toStdString());
        } else if (c.contains(u'#')) {
            const qsizetype i = c.indexOf(u'#');
            EXPECT_EQ(t.tamanhoMaximo(c.left(i)).value_or(-1), c.mid(i + 1).toInt());
        } else if (c.contains(u'=')) {
            const qsizetype i = c.indexOf(u'=');
            bool achou = false;
            const QString v = escrito(s, c.left(i), &achou);
            EXPECT_TRUE(achou) << "not written: " << c.left(i).toStdString();
            if (achou) {
                EXPECT_EQ(v.toStdString(), c.mid(i + 1).toStdString());
            }
        } else {
            ADD_FAILURE() << "unknown check " << c.toStdString();
        }
    }
}

}  // namespace esperado
