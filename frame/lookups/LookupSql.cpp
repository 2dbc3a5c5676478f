/*
 * Builds and runs the statement behind a lookup's word search. SqlPesquisa and SqlPesquisaReport
 * wrap the caller's statement as a subquery followed by two marker lines, while MontaBusca turns
 * column, operator, case option and word into a WHERE line and the value of its parameter.
 * AplicaBusca joins the two: TrocaSecaoBusca rewrites the section between the markers, then the
 * word is bound and the query opened. Because that section is replaced and not extended, one query
 * can be searched repeatedly.
 */
#include "frame/lookups/LookupSql.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Format.h"

#include <QCoreApplication>

namespace korva::frame {

using db::FieldType;

namespace {

const QString kParametro = u':' + ParametroPalavra;
const QString kMarcaPrefixo = QStringLiteral("/*INICIADO*/ ");

}  // namespace

// --- Lookups ------------------------------------------------------------------------------

BuscaPalavra MontaBusca(const ColunaConsulta& coluna, const QString& operador, CasoPesquisa caso,
                        const QString& palavra) {
    // The operator becomes part of the SQL text, so only listed ones pass. OperadoresPesquisa5
    // holds the same nine in another order, so this check serves both lists.
    if (!OperadoresPesquisa2.contains(operador))
        throw ValorInvalido(
            QCoreApplication::translate("LookupSql", "Operador de pesquisa inválido: '%1'")
                .arg(operador));
    QString w = SemNulos(palavra).trimmed();
    QString expr = ExpressaoTextoColuna(coluna);
    switch (caso) {
        case CasoPesquisa::Maiusculas:
            expr = QStringLiteral("Upper(%1)").arg(expr);
            w = w.toUpper();
            break;
        case CasoPesquisa::Minusculas:
            expr = QStringLiteral("Lower(%1)").arg(expr);
            w = w.toLower();
            break;
        case CasoPesquisa::Identico:
            break;
    }
    BuscaPalavra b;
    const bool comparacao =
        !(operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado");
    // For a numeric column Peso with < and 10,5, the quoted column is compared with the number
    // 10.5 and expr is not used. A word that does not parse falls through to the text form below.
    if (comparacao && (TipoNumerico(coluna.tipo) || TipoData(coluna.tipo))) {
        QVariant tipado;
        if (TipoNumerico(coluna.tipo)) {
            if (auto v = NumeroDigitado(w)) tipado = *v;
        } else if (auto dt = db::strToDateTime(w)) {
            tipado = *dt;
        }
        if (tipado.isValid()) {
            b.linha = QStringLiteral("WHERE ") + CampoCitado(coluna.origem) + u' ' + operador +
                      u' ' + kParametro + u' ';
            b.valor = tipado;
            return b;
        }
    }
    bool like = true;
    if (operador == u"Contendo")
        b.valor = u'%' + PadraoLike(w) + u'%';
    else if (operador == u"Iniciado")
        b.valor = PadraoLike(w) + u'%';
    else if (operador == u"Finalizado")
        b.valor = u'%' + PadraoLike(w);
    else
        b.valor = w, like = false;
    // Column Nome, Contendo, upper case and the word silva give WHERE Upper("Nome") LIKE :P_WORD,
    // with %SILVA% as the value.
    b.linha = QStringLiteral("WHERE ") + expr + u' ' + (like ? QStringLiteral("LIKE") : operador) +
              u' ' + kParametro + u' ';
    // A prefix can use an index on the column and a pattern with a leading wildcard cannot:
    // were both one prepared text, the server would settle on one plan for both after a few
    // "Contendo" searches, a full scan, and keep it for "Iniciado" too.
    if (operador == u"Iniciado") b.linha += kMarcaPrefixo;
    return b;
}

QString ValorWordSearch(const QString& palavra, ModoPesquisa modo) {
    const QString w = PadraoLike(SemNulos(palavra).trimmed().toUpper());
    switch (modo) {
        case ModoPesquisa::Conteudo:
            return u'%' + w + u'%';
        case ModoPesquisa::IniciadoPor:
            return w + u'%';
        case ModoPesquisa::FinalizadoPor:
            return u'%' + w;
    }
    return w;
}

QStringList LinhasDoComando(const QString& sql) {
    QString t = sql;
    // CRLF goes first; otherwise the next step would turn each pair into two breaks and add blank
    // lines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    while (linhas.size() > 1 && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    return linhas;
}

QStringList SqlPesquisa(const QString& sql, const QString& campoOrdem) {
    QStringList linhas{QStringLiteral("SELECT * FROM (")};
    // The closing parenthesis has its own line, so a -- comment at the end of the caller's
    // statement cannot swallow it.
    linhas << LinhasDoComando(sql) << QStringLiteral(") X") << MarcadorWhere << MarcadorOrderBy;
    if (!campoOrdem.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + CampoCitado(campoOrdem.trimmed());
    return linhas;
}

QStringList SqlPesquisaReport(const QString& sql) {
    QStringList linhas{QStringLiteral("SELECT T.*  FROM (")};
    linhas << LinhasDoComando(sql) << QStringLiteral(") T ") << MarcadorWhere << MarcadorOrderBy;
    return linhas;
}

QStringList TrocaSecaoBusca(const QStringList& sql, const QString& linhaWhere,
                            const QStringList& extras) {
    QStringList out = sql;
    int w = LinhaMarcador(out, MarcadorWhere);
    const int o = LinhaMarcador(out, MarcadorOrderBy);
    if (w == 0)
        w = o > 0 ? o : int(out.size());  // no section yet: before the ordering
    else if (o > w)
        out.remove(w, o - w);
    QStringList secao{MarcadorWhere, linhaWhere};
    secao << extras;
    for (int i = 0; i < secao.size(); ++i) out.insert(w + i, secao[i]);
    return out;
}

QString LinhaAtivo(const ColunaConsulta& colunaAtivo, bool ativos, bool inativos) {
    // Equal flags, both ticked or neither, set no condition. Otherwise the line opens with AND, so
    // it has to come after a WHERE line, where TrocaSecaoBusca puts the extras.
    if (ativos == inativos) return {};
    return QStringLiteral(" AND ") + ExpressaoTextoColuna(colunaAtivo) +
           (ativos ? QStringLiteral(" = '1' ") : QStringLiteral(" = '0' "));
}

void AplicaBusca(db::Query& query, const BuscaPalavra& busca, const QStringList& extras) {
    // The text is set first because it names the parameter bound next. If a later step throws, the
    // old text is gone from the query; BuscaNaQuery saves and restores it.
    query.SetSQL(TrocaSecaoBusca(query.SQL(), busca.linha, extras));
    query.ParamByName(ParametroPalavra).SetValue(busca.valor);
    query.Open();
}

}  // namespace korva::frame
