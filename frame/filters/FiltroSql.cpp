/*
 * Turns filter criteria into SQL for two dialogs that work differently. For the criteria rows,
 * AplicaCriterios has MontaClausulaFiltro build condition lines with bound parameters, has
 * ReescreveFiltro place them in the query's text, runs a check statement and only then changes the
 * real query. For the memo dialog, the Expressao functions write conditions with literals,
 * OrdemFiltro writes the ordering, and MontaComandoFiltro wraps the original statement as a
 * subquery in a checking and a final form. Both paths find columns in a ColunaConsulta list and
 * raise ValorInvalido, or DataInvalida for dates, when an input is refused.
 */
#include "frame/filters/FiltroSql.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Format.h"

#include <QCoreApplication>
#include <QDate>

namespace korva::frame {

using db::FieldType;

namespace {

// The reference points into the caller's list, so that list must outlive its use. Going through
// the list means the SQL is written from the column found, not from the name in the criterion.
const ColunaConsulta& colunaDoCriterio(const QList<ColunaConsulta>& colunas, const QString& campo) {
    const ColunaConsulta* c = AchaColuna(colunas, campo.trimmed());
    if (!c)
        throw ValorInvalido(
            QCoreApplication::translate("FiltroSql", "Campo inválido: '%1'").arg(campo));
    return *c;
}

// The items of a "DENTRO" list: separated by ';' when the text holds one outside quotes, else
// by ','; an item between single quotes (inner ones doubled) is taken without them.
QStringList itensDaLista(const QString& texto) {
    // Tells whether the separator occurs outside single quotes. A doubled quote flips the flag
    // twice and so leaves it unchanged.
    auto fora = [&](QChar sep) {
        bool aspas = false;
        for (QChar c : texto) {
            if (c == u'\'') aspas = !aspas;
            if (!aspas && c == sep) return true;
        }
        return false;
    };
    // Preferring ';' lets numbers keep their decimal comma: "1,5; 2" gives the items 1,5 and 2,
    // while "1,5" alone gives 1 and 5.
    const QChar sep = fora(u';') ? u';' : u',';
    QStringList itens;
    QString atual;
    bool aspas = false;
    for (QChar c : texto) {
        if (c == u'\'') aspas = !aspas;
        // Quotes stay in the item at this stage, since the loop below needs them to recognise a
        // quoted item. With "'a;b'; c" the first ';' is kept as text and the items become a;b and
        // c.
        if (!aspas && c == sep) {
            itens << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    itens << atual;
    QStringList out;
    for (QString item : itens) {
        item = item.trimmed();
        if (item.size() >= 2 && item.startsWith(u'\'') && item.endsWith(u'\'')) {
            item = item.mid(1, item.size() - 2);
            item.replace(QStringLiteral("''"), QStringLiteral("'"));
        }
        // Empty items are dropped, so "1;;2;" counts as two items. A text of separators alone
        // gives an empty list, which MontaClausulaFiltro refuses.
        if (!item.isEmpty()) out << item;
    }
    return out;
}

// A criterion value typed by the column: a number, a date, or text for the server to read as
// the column's type.
QVariant valorTipado(const ColunaConsulta& coluna, const QString& texto) {
    // The cleaned text is what gets parsed, while the message for a bad number quotes the text as
    // it was given.
    const QString t = SemNulos(texto).trimmed();
    if (TipoNumerico(coluna.tipo)) {
        auto v = NumeroDigitado(t);
        if (!v) throw ValorInvalido(MensagemValorInvalido(coluna.nome, texto));
        return *v;
    }
    if (TipoData(coluna.tipo)) {
        auto d = DataDigitada(t);
        if (!d) throw DataInvalida(MensagemDataInvalidaFiltro2);
        return *d;
    }
    return t;
}

// Pairs an operator's name in the dialog with its SQL keyword. The three LIKE operators share one
// keyword and differ only in the pattern built for them.
struct OperadorFiltro {
    const char* nome;
    const char* sql;
};
// Needs an entry for each name in OperadoresFiltro; a name without one is refused as an invalid
// operator.
const OperadorFiltro kOperadoresFiltro[] = {
    {"IGUAL", "="},       {"DIFERENTE", "<>"},   {"MAIOR", ">"},       {"MAIOR IGUAL", ">="},
    {"MENOR", "<"},       {"MENOR IGUAL", "<="}, {"INICIADO", "LIKE"}, {"FINALIZADO", "LIKE"},
    {"CONTENDO", "LIKE"}, {"ENTRE", "BETWEEN"},  {"DENTRO", "IN"},     {"NULO", "IS NULL"},
};

}  // namespace

// --- TF_FiltroGlobal2 ---------------------------------------------------------------------

ClausulaFiltro MontaClausulaFiltro(const std::vector<Criterio>& criterios,
                                   const QList<ColunaConsulta>& colunas) {
    // Each criterion becomes one line. For example, rows IGUAL 10 and OU ENTRE 1 and 5 give "=
    // :P_FILTRO_1" and then "OR", "BETWEEN :P_FILTRO_2 AND :P_FILTRO_3", each with its quoted
    // column.
    ClausulaFiltro c;
    auto parametro = [&](const QVariant& v) {
        // The number comes from the count of values already bound, so names stay unique across
        // criteria that bind none, one or several values.
        const QString nome = PrefixoParametroFiltro + QString::number(c.parametros.size() + 1);
        c.parametros.emplace_back(nome, v);
        return u':' + nome;
    };
    for (size_t i = 0; i < criterios.size(); ++i) {
        const Criterio& cr = criterios[i];
        const ColunaConsulta& col = colunaDoCriterio(colunas, cr.campo);
        const QString op = cr.operador.trimmed();
        const OperadorFiltro* def = nullptr;
        for (const auto& o : kOperadoresFiltro)
            if (op == QLatin1String(o.nome)) def = &o;
        if (!def)
            throw ValorInvalido(QCoreApplication::translate("FiltroSql", "Operador inválido: '%1'")
                                    .arg(cr.operador));

        QString coluna = CampoCitado(col.origem);
        QString valor;
        const QString v1 = SemNulos(cr.valor1).trimmed();
        if (op == u"INICIADO" || op == u"FINALIZADO" || op == u"CONTENDO") {
            // LIKE works on text, so a column of another type is compared through its text form.
            if (!TipoTexto(col.tipo)) coluna = ExpressaoTextoColuna(col);
            const QString p = PadraoLike(v1);
            const QString padrao = op == u"INICIADO"     ? p + u'%'
                                   : op == u"FINALIZADO" ? u'%' + p
                                                         : u'%' + p + u'%';
            valor = parametro(padrao);
        } else if (op == u"ENTRE") {
            valor = parametro(valorTipado(col, cr.valor1));
            // A separate statement from the one above, which fixes the order: the lower bound
            // takes the lower parameter number.
            valor += QStringLiteral(" AND ") + parametro(valorTipado(col, cr.valor2));
        } else if (op == u"DENTRO") {
            const QStringList itens = itensDaLista(SemNulos(cr.valor1));
            // An empty list would produce "IN ()", which is not valid SQL.
            if (itens.isEmpty()) throw ValorInvalido(MensagemValorInvalido(col.nome, cr.valor1));
            QStringList ps;
            for (const QString& item : itens) ps << parametro(valorTipado(col, item));
            valor = u'(' + ps.join(QStringLiteral(", ")) + u')';
        } else if (op != u"NULO") {
            // NULO skips this branch, leaving the value empty and binding nothing, whatever VALOR1
            // holds.
            valor = parametro(valorTipado(col, cr.valor1));
        }
        // The first row's connector is ignored because nothing precedes it. After that, whatever
        // is not OU counts as AND. Rows are joined without grouping, so SQL precedence applies: A
        // OR B AND C reads as A OR (B AND C).
        const QString conector = i == 0 ? QString()
                                        : (cr.conector.trimmed() == u"OU" ? QStringLiteral("OR")
                                                                          : QStringLiteral("AND"));
        c.criterios << conector + QStringLiteral("  ") + coluna + u' ' + QLatin1String(def->sql) +
                           u' ' + valor;
    }
    // Without criteria no line is written, so the query does not end up with a bare WHERE.
    if (!c.criterios.isEmpty())
        c.linhas << MarcadorWhere << QStringLiteral("WHERE ") << c.criterios;
    return c;
}

FiltroReescrito ReescreveFiltro(const QStringList& sql, const ClausulaFiltro& clausula) {
    QStringList t = sql;
    QStringList ordem;
    const int b = LinhaMarcador(t, MarcadorWhere);
    const int n = LinhaMarcador(t, MarcadorOrderBy);
    // The ordering is set aside first; otherwise the cut at the WHERE marker would remove it along
    // with the old filter.
    if (n > 0) {
        ordem = t.mid(n);
        t = t.mid(0, n);
    }
    // Everything from the old filter section on is dropped, so applying a filter twice replaces it
    // instead of adding to it. A marker that lies beyond the part kept here is ignored.
    if (b > 0 && b < t.size()) t = t.mid(0, b);

    FiltroReescrito r;
    r.sql = t + clausula.linhas + ordem;
    // The check is built from the text without the ordering, so the ordering plays no part in it.
    r.teste = t;
    // The criteria go in parentheses, so that an "OU" among them cannot lift the false
    // condition and the check never reads a row.
    if (clausula.criterios.isEmpty())
        r.teste << QStringLiteral("WHERE 1 = 0");
    else
        r.teste << MarcadorWhere << QStringLiteral("WHERE (") << clausula.criterios
                << QStringLiteral(") AND 1 = 0");
    return r;
}

// Nothing is written to tabela until the check has passed. A ValorInvalido raised while building
// the section goes to the caller, whereas a database error during the check only makes the result
// false.
bool AplicaCriterios(db::Query& tabela, db::Query& teste, const std::vector<Criterio>& criterios) {
    const ClausulaFiltro clausula = MontaClausulaFiltro(criterios, ColunasDaQuery(tabela));
    // Read before SetSQL replaces the statement these values belong to.
    const ValoresParametros mantidos = ValoresDaQuery(tabela);
    const FiltroReescrito r = ReescreveFiltro(tabela.SQL(), clausula);

    bool passou = false;
    try {
        teste.Close();
        teste.SetSQL(r.teste);
        RestauraParametros(teste, mantidos);
        // Applied after the kept values, so that where a filter parameter name is in both sets,
        // the new criterion's value wins.
        RestauraParametros(teste, clausula.parametros);
        teste.Open();
        passou = teste.Active();
    } catch (const db::Error&) {
        passou = false;
    }
    teste.Close();
    if (!passou) return false;

    // Outside the try block: an error while the real query is changed or opened reaches the caller
    // instead of becoming false.
    tabela.SetSQL(r.sql);
    RestauraParametros(tabela, mantidos);
    RestauraParametros(tabela, clausula.parametros);
    tabela.Open();
    return true;
}

// --- TF_FiltroGlobal ----------------------------------------------------------------------

QString FormataValorFiltro(const ColunaConsulta& coluna, const QString& valor) {
    if (TipoNumerico(coluna.tipo)) {
        auto v = NumeroDigitado(valor);
        if (!v) throw ValorInvalido(MensagemValorInvalido(coluna.nome, valor));
        return LiteralNumero(*v);
    }
    if (TipoData(coluna.tipo)) {
        auto d = DataDigitada(valor);
        if (!d) throw DataInvalida(MensagemDataInvalidaFiltro);
        // Written from the parsed date, not from the typed text, so day and month always have two
        // digits.
        return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')")
            .arg(d->toString(QStringLiteral("dd/MM/yyyy")));
    }
    return LiteralTexto(valor);
}

QString ExpressaoComparacao(const ColunaConsulta& coluna, const QString& operador,
                            const QString& valor) {
    // The operator goes into the SQL as text, so it has to be one of the fixed list first.
    const QString op = operador.trimmed();
    if (!OperadoresExpressao.contains(op))
        throw ValorInvalido(
            QCoreApplication::translate("FiltroSql", "Operador inválido: '%1'").arg(operador));
    // Checked after the operator, so a bad operator is refused even when no value was given.
    if (valor.isEmpty()) return {};
    return u' ' + CampoCitado(coluna.origem) + u' ' + op + u' ' + FormataValorFiltro(coluna, valor);
}

QString TituloExpressaoLike(int opcao) {
    switch (opcao) {
        case 1:
            return QStringLiteral("Iniciado por");
        case 2:
            return QStringLiteral("Contendo");
        case 3:
            return QStringLiteral("Finalizado por");
    }
    return {};
}

QString ExpressaoLikeFiltro(const ColunaConsulta& coluna, int opcao, const QString& valor) {
    // Without this check any other number would fall through to the last pattern below and act as
    // option 3.
    if (opcao < 1 || opcao > 3)
        throw ValorInvalido(
            QCoreApplication::translate("FiltroSql", "Opção de comparação inválida: %1")
                .arg(opcao));
    if (valor.isEmpty()) return {};
    const QString v = PadraoLike(SemNulos(valor).trimmed());
    // For the value ABC the options add the wildcards as ABC%, %ABC% and %ABC.
    const QString padrao = opcao == 1 ? v + u'%' : opcao == 2 ? u'%' + v + u'%' : u'%' + v;
    const QString expr =
        TipoTexto(coluna.tipo) ? CampoCitado(coluna.origem) : ExpressaoTextoColuna(coluna);
    return u' ' + expr + QStringLiteral(" like ") + LiteralTexto(padrao);
}

// Each bound goes through FormataValorFiltro on its own, so either one can be refused. The order
// of the two is not checked; SQL's BETWEEN matches nothing when the first is the greater.
QString ExpressaoPeriodo(const ColunaConsulta& coluna, const QString& inicial,
                         const QString& final) {
    return u' ' + CampoCitado(coluna.origem) + QStringLiteral(" BETWEEN ") +
           FormataValorFiltro(coluna, inicial) + QStringLiteral(" AND ") +
           FormataValorFiltro(coluna, final);
}

QString TextoVirgulas(const QStringList& itens) {
    QStringList out;
    for (const QString& item : itens) {
        // Simple names stay bare; anything else is quoted, with inner quotes doubled as both
        // ListaDeVirgulas and SQL identifiers expect. The items a and Data Abate become a,"Data
        // Abate".
        if (NomeSimples(item)) {
            out << item;
            continue;
        }
        QString q = item;
        q.replace(u'"', QStringLiteral("\"\""));
        out << u'"' + q + u'"';
    }
    return out.join(u',');
}

// Reads one item per pass, then skips blanks and at most one comma. So "a b" gives two items,
// "a,,b" has an empty one in the middle, and a comma at the end adds none.
QStringList ListaDeVirgulas(const QString& texto) {
    QStringList itens;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    auto pulaBrancos = [&] {
        while (i < n && texto[i].isSpace()) ++i;
    };
    pulaBrancos();
    while (i < n) {
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    // A doubled quote stands for one quote inside the item; a single one closes
                    // it. If the closing quote is absent, the item runs to the end of the text.
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && texto[i] != u',' && !texto[i].isSpace()) item += texto[i++];
        }
        itens << item;
        pulaBrancos();
        if (i < n && texto[i] == u',') {
            ++i;
            pulaBrancos();
        }
    }
    return itens;
}

QString AjustaOrdemDecrescente(const QString& texto) {
    static const QString kDesc = QStringLiteral(" desc\"");
    QString t = texto;
    // The search uses a lower-case copy, so DESC matches too, while the edits go to the text
    // itself. Each pass moves a quote to the left, so the loop comes to an end.
    for (qsizetype i = t.toLower().indexOf(kDesc); i >= 0; i = t.toLower().indexOf(kDesc)) {
        // The closing quote is removed before the new one is inserted; the other way round, the
        // insertion would shift its position by one.
        t.remove(i + kDesc.size() - 1, 1);
        t.insert(i, u'"');
    }
    return t;
}

QString OrdemFiltro(const QStringList& itens, const QList<ColunaConsulta>& colunas) {
    static const QString kDesc = QStringLiteral(" desc");
    QStringList nomes;
    for (const QString& item : itens) {
        // The suffix is taken off for the column lookup and put back afterwards. If Peso comes
        // from peso_kg, "Peso desc" becomes peso_kg desc, is quoted whole by TextoVirgulas, and
        // ends as "peso_kg" desc.
        const bool desc = item.endsWith(kDesc, Qt::CaseInsensitive);
        const QString nome = desc ? item.left(item.size() - kDesc.size()) : item;
        const ColunaConsulta* c = AchaColuna(colunas, nome.trimmed());
        // A name that matches no column is kept, trimmed, instead of being refused.
        nomes << (c ? c->origem : nome.trimmed()) + (desc ? kDesc : QString());
    }
    return AjustaOrdemDecrescente(TextoVirgulas(nomes).trimmed());
}

ComandoFiltro MontaComandoFiltro(const QString& sqlMaintable, const QString& criterio,
                                 const QString& condicaoExtra, const QString& ordem) {
    // Each part gets its own parentheses because AND binds tighter than OR: "A = 1 or B = 2" with
    // the extra condition "C = 3" must become (A = 1 or B = 2) AND (C = 3), or the extra condition
    // would apply to B alone.
    const bool temCriterio = !criterio.trimmed().isEmpty();
    const bool temExtra = !condicaoExtra.trimmed().isEmpty();
    QString c;
    if (temCriterio && temExtra)
        c = u'(' + criterio + QStringLiteral(") AND (") + condicaoExtra + u')';
    else if (temCriterio)
        c = u'(' + criterio + u')';
    else if (temExtra)
        c = u'(' + condicaoExtra + u')';

    // The statement keeps its lines: a comment on its last one cannot swallow the ") X".
    QString base = QStringLiteral("SELECT * FROM ( ") + sqlMaintable;
    if (!base.endsWith(u'\n')) base += u'\n';
    base += QStringLiteral(") X");
    const QString ordemBy =
        ordem.isEmpty() ? QString() : MarcadorOrderBy + QStringLiteral(" order by ") + ordem;

    ComandoFiltro r;
    // Both statements share the base, condition and ordering, so the check also covers the
    // ordering. With no condition the check needs a where of its own, while the result has none.
    r.validacao = base +
                  (c.isEmpty() ? QStringLiteral(" where 1 = 0")
                               : QStringLiteral(" where ") + c + QStringLiteral(" and 1 = 0")) +
                  ordemBy;
    r.resultado = base + (c.isEmpty() ? QString() : QStringLiteral(" where ") + c) + ordemBy;
    return r;
}

void ValidaComandoFiltro(db::Query& query, const QString& validacao,
                         const ValoresParametros& valores) {
    query.Close();
    query.SetSQL(validacao);
    // Parameter values are set after the new text and before Open, which needs them.
    RestauraParametros(query, valores);
    try {
        query.Open();
    } catch (...) {
        // Closes the query before passing the same exception on, so a refused statement leaves it
        // closed, just as an accepted one does.
        query.Close();
        throw;
    }
    query.Close();
}

}  // namespace korva::frame
