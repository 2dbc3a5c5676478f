#include "frame/lookups/LookupSql.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Format.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace korva::frame {

using db::FieldType;

namespace {

const QString kParametro = u':' + ParametroPalavra;

// A number as an SQL numeric literal with a decimal point, the shortest text that reads back
// as the same value.
QString literalNumero(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, qsizetype(r.ptr - buf));
}

std::optional<double> numeroDigitado(const QString& texto) {
    auto v = db::strToFloat(SemNulos(texto));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// A date typed as dd/mm/yyyy (no time).
std::optional<QDate> dataDigitada(const QString& texto) {
    const QString t = SemNulos(texto).trimmed();
    if (t.contains(u' ')) return std::nullopt;
    auto dt = db::strToDateTime(t);
    if (!dt) return std::nullopt;
    return dt->date();
}

// The typed text inside a LIKE pattern. The server takes a backslash in a pattern as an
// escape; the user means the character itself. The wildcards % and _ keep their meaning.
QString padraoLike(const QString& texto) {
    QString t = texto;
    t.replace(u'\\', QStringLiteral("\\\\"));
    return t;
}

bool tipoNumerico(FieldType t) {
    return t == FieldType::Integer || t == FieldType::Numeric || t == FieldType::Float;
}

bool tipoData(FieldType t) {
    return t == FieldType::Date || t == FieldType::DateTime;
}

// A name that the server keeps as it is when written unquoted.
bool nomeSimples(const QString& nome) {
    if (nome.isEmpty()) return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome[i];
        const bool letra = (c >= u'a' && c <= u'z') || c == u'_';
        const bool digito = (c >= u'0' && c <= u'9') || c == u'$';
        if (!(letra || (i > 0 && digito))) return false;
    }
    return true;
}

const ColunaConsulta& colunaDoCriterio(const QList<ColunaConsulta>& colunas, const QString& campo) {
    const ColunaConsulta* c = AchaColuna(colunas, campo.trimmed());
    if (!c) throw ValorInvalido(QStringLiteral("Campo inválido: '%1'").arg(campo));
    return *c;
}

// The items of a "DENTRO" list: separated by ';' when the text holds one outside quotes, else
// by ','; an item between single quotes (inner ones doubled) is taken without them.
QStringList itensDaLista(const QString& texto) {
    auto fora = [&](QChar sep) {
        bool aspas = false;
        for (QChar c : texto) {
            if (c == u'\'') aspas = !aspas;
            if (!aspas && c == sep) return true;
        }
        return false;
    };
    const QChar sep = fora(u';') ? u';' : u',';
    QStringList itens;
    QString atual;
    bool aspas = false;
    for (QChar c : texto) {
        if (c == u'\'') aspas = !aspas;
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
        if (!item.isEmpty()) out << item;
    }
    return out;
}

// A criterion value typed by the column: a number, a date, or text for the server to read as
// the column's type.
QVariant valorTipado(const ColunaConsulta& coluna, const QString& texto) {
    const QString t = SemNulos(texto).trimmed();
    if (tipoNumerico(coluna.tipo)) {
        auto v = numeroDigitado(t);
        if (!v) throw ValorInvalido(MensagemValorInvalido(coluna.nome, texto));
        return *v;
    }
    if (tipoData(coluna.tipo)) {
        auto d = dataDigitada(t);
        if (!d) throw DataInvalida(MensagemDataInvalidaFiltro2);
        return *d;
    }
    return t;
}

struct OperadorFiltro {
    const char* nome;
    const char* sql;
};
const OperadorFiltro kOperadoresFiltro[] = {
    {"IGUAL", "="},       {"DIFERENTE", "<>"},   {"MAIOR", ">"},       {"MAIOR IGUAL", ">="},
    {"MENOR", "<"},       {"MENOR IGUAL", "<="}, {"INICIADO", "LIKE"}, {"FINALIZADO", "LIKE"},
    {"CONTENDO", "LIKE"}, {"ENTRE", "BETWEEN"},  {"DENTRO", "IN"},     {"NULO", "IS NULL"},
};

}  // namespace

// --- Columns ------------------------------------------------------------------------------

QList<ColunaConsulta> ColunasDaQuery(const db::Dataset& ds) {
    QList<ColunaConsulta> out;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        out.push_back({f.FieldName(), ColunaDoCampo(f), f.DataType()});
    }
    return out;
}

const ColunaConsulta* AchaColuna(const QList<ColunaConsulta>& colunas, const QString& nome) {
    for (const ColunaConsulta& c : colunas)
        if (c.nome == nome) return &c;
    for (const ColunaConsulta& c : colunas)
        if (c.origem == nome) return &c;
    const ColunaConsulta* achada = nullptr;
    int vezes = 0;
    for (const ColunaConsulta& c : colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) achada = &c, ++vezes;
    return vezes == 1 ? achada : nullptr;
}

QString MensagemValorInvalido(const QString& campo, const QString& valor) {
    return QStringLiteral("Valor inválido para o campo %1: '%2'").arg(campo, valor);
}

QString SemNulos(const QString& texto) {
    if (!texto.contains(QChar(0))) return texto;
    QString t = texto;
    t.remove(QChar(0));
    return t;
}

// --- Literals and text forms --------------------------------------------------------------

QString LiteralTexto(const QString& valor) {
    QString v = SemNulos(valor);
    v.replace(u'\'', QStringLiteral("''"));
    if (!v.contains(u'\\')) return u'\'' + v + u'\'';
    // With a backslash the escape form, which reads the same whatever the connection's
    // standard_conforming_strings says.
    v.replace(u'\\', QStringLiteral("\\\\"));
    return QStringLiteral("E'") + v + u'\'';
}

QString Predicado(const QString& operador, const QString& valor) {
    const QString w = valor.trimmed();
    const QString p = padraoLike(w);
    if (operador == u"Contendo")
        return QStringLiteral("LIKE ") + LiteralTexto(u'%' + p + u'%') + u' ';
    if (operador == u"Iniciado") return QStringLiteral("LIKE ") + LiteralTexto(p + u'%') + u' ';
    if (operador == u"Finalizado") return QStringLiteral("LIKE ") + LiteralTexto(u'%' + p) + u' ';
    return operador + u' ' + LiteralTexto(w) + u' ';
}

bool TipoTexto(FieldType tipo) {
    return tipo == FieldType::Text;
}

QString ExpressaoTextoColuna(const ColunaConsulta& coluna) {
    const QString q = CampoCitado(coluna.origem);
    switch (coluna.tipo) {
        case FieldType::Text:
            return q;
        case FieldType::Integer:
            return q + QStringLiteral("::text");
        case FieldType::Numeric:
            return QStringLiteral("replace(trim_scale(%1)::text, '.', ',')").arg(q);
        case FieldType::Float:
            return QStringLiteral("replace(trim_scale(%1::numeric)::text, '.', ',')").arg(q);
        case FieldType::Date:
            return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(q);
        case FieldType::DateTime:
            return QStringLiteral(
                       "to_char(%1, CASE WHEN %1::time = time '00:00' THEN 'DD/MM/YYYY'"
                       " ELSE 'DD/MM/YYYY HH24:MI:SS' END)")
                .arg(q);
        default:
            return q + QStringLiteral("::text");
    }
}

// --- Lookups ------------------------------------------------------------------------------

BuscaPalavra MontaBusca(const ColunaConsulta& coluna, const QString& operador, CasoPesquisa caso,
                        const QString& palavra) {
    if (!OperadoresPesquisa2.contains(operador))
        throw ValorInvalido(QStringLiteral("Operador de pesquisa inválido: '%1'").arg(operador));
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
    if (comparacao && (tipoNumerico(coluna.tipo) || tipoData(coluna.tipo))) {
        QVariant tipado;
        if (tipoNumerico(coluna.tipo)) {
            if (auto v = numeroDigitado(w)) tipado = *v;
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
        b.valor = u'%' + padraoLike(w) + u'%';
    else if (operador == u"Iniciado")
        b.valor = padraoLike(w) + u'%';
    else if (operador == u"Finalizado")
        b.valor = u'%' + padraoLike(w);
    else
        b.valor = w, like = false;
    b.linha = QStringLiteral("WHERE ") + expr + u' ' + (like ? QStringLiteral("LIKE") : operador) +
              u' ' + kParametro + u' ';
    return b;
}

QString ValorWordSearch(const QString& palavra, ModoPesquisa modo) {
    const QString w = padraoLike(SemNulos(palavra).trimmed().toUpper());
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
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    while (linhas.size() > 1 && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    return linhas;
}

QStringList SqlPesquisa(const QString& sql, const QString& campoOrdem) {
    QStringList linhas{QStringLiteral("SELECT * FROM (")};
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
    if (ativos == inativos) return {};
    return QStringLiteral(" AND ") + ExpressaoTextoColuna(colunaAtivo) +
           (ativos ? QStringLiteral(" = '1' ") : QStringLiteral(" = '0' "));
}

void AplicaBusca(db::Query& query, const BuscaPalavra& busca, const QStringList& extras) {
    query.SetSQL(TrocaSecaoBusca(query.SQL(), busca.linha, extras));
    query.ParamByName(ParametroPalavra).SetValue(busca.valor);
    query.Open();
}

// --- TF_FiltroGlobal2 ---------------------------------------------------------------------

ClausulaFiltro MontaClausulaFiltro(const std::vector<Criterio>& criterios,
                                   const QList<ColunaConsulta>& colunas) {
    ClausulaFiltro c;
    auto parametro = [&](const QVariant& v) {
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
        if (!def) throw ValorInvalido(QStringLiteral("Operador inválido: '%1'").arg(cr.operador));

        QString coluna = CampoCitado(col.origem);
        QString valor;
        const QString v1 = SemNulos(cr.valor1).trimmed();
        if (op == u"INICIADO" || op == u"FINALIZADO" || op == u"CONTENDO") {
            if (!TipoTexto(col.tipo)) coluna = ExpressaoTextoColuna(col);
            const QString p = padraoLike(v1);
            const QString padrao = op == u"INICIADO"     ? p + u'%'
                                   : op == u"FINALIZADO" ? u'%' + p
                                                         : u'%' + p + u'%';
            valor = parametro(padrao);
        } else if (op == u"ENTRE") {
            valor = parametro(valorTipado(col, cr.valor1));
            valor += QStringLiteral(" AND ") + parametro(valorTipado(col, cr.valor2));
        } else if (op == u"DENTRO") {
            const QStringList itens = itensDaLista(SemNulos(cr.valor1));
            if (itens.isEmpty()) throw ValorInvalido(MensagemValorInvalido(col.nome, cr.valor1));
            QStringList ps;
            for (const QString& item : itens) ps << parametro(valorTipado(col, item));
            valor = u'(' + ps.join(QStringLiteral(", ")) + u')';
        } else if (op != u"NULO") {
            valor = parametro(valorTipado(col, cr.valor1));
        }
        const QString conector = i == 0 ? QString()
                                        : (cr.conector.trimmed() == u"OU" ? QStringLiteral("OR")
                                                                          : QStringLiteral("AND"));
        c.criterios << conector + QStringLiteral("  ") + coluna + u' ' + QLatin1String(def->sql) +
                           u' ' + valor;
    }
    if (!c.criterios.isEmpty())
        c.linhas << MarcadorWhere << QStringLiteral("WHERE ") << c.criterios;
    return c;
}

FiltroReescrito ReescreveFiltro(const QStringList& sql, const ClausulaFiltro& clausula) {
    QStringList t = sql;
    QStringList ordem;
    const int b = LinhaMarcador(t, MarcadorWhere);
    const int n = LinhaMarcador(t, MarcadorOrderBy);
    if (n > 0) {
        ordem = t.mid(n);
        t = t.mid(0, n);
    }
    if (b > 0 && b < t.size()) t = t.mid(0, b);

    FiltroReescrito r;
    r.sql = t + clausula.linhas + ordem;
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

ValoresParametros ValoresDaQuery(db::Query& query) {
    ValoresParametros out;
    for (int i = 0; i < query.ParamCount(); ++i) {
        db::Param& p = query.GetParams().Items(i);
        out.emplace_back(p.Name(), p.Value());
    }
    return out;
}

void RestauraParametros(db::Query& query, const ValoresParametros& valores) {
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = query.GetParams().FindParam(nome)) p->SetValue(valor);
}

bool AplicaCriterios(db::Query& tabela, db::Query& teste, const std::vector<Criterio>& criterios) {
    const ClausulaFiltro clausula = MontaClausulaFiltro(criterios, ColunasDaQuery(tabela));
    const ValoresParametros mantidos = ValoresDaQuery(tabela);
    const FiltroReescrito r = ReescreveFiltro(tabela.SQL(), clausula);

    bool passou = false;
    try {
        teste.Close();
        teste.SetSQL(r.teste);
        RestauraParametros(teste, mantidos);
        RestauraParametros(teste, clausula.parametros);
        teste.Open();
        passou = teste.Active();
    } catch (const db::Error&) {
        passou = false;
    }
    teste.Close();
    if (!passou) return false;

    tabela.SetSQL(r.sql);
    RestauraParametros(tabela, mantidos);
    RestauraParametros(tabela, clausula.parametros);
    tabela.Open();
    return true;
}

// --- TF_FiltroGlobal ----------------------------------------------------------------------

QString FormataValorFiltro(const ColunaConsulta& coluna, const QString& valor) {
    if (tipoNumerico(coluna.tipo)) {
        auto v = numeroDigitado(valor);
        if (!v) throw ValorInvalido(MensagemValorInvalido(coluna.nome, valor));
        return literalNumero(*v);
    }
    if (tipoData(coluna.tipo)) {
        auto d = dataDigitada(valor);
        if (!d) throw DataInvalida(MensagemDataInvalidaFiltro);
        return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')")
            .arg(d->toString(QStringLiteral("dd/MM/yyyy")));
    }
    return LiteralTexto(valor);
}

QString ExpressaoComparacao(const ColunaConsulta& coluna, const QString& operador,
                            const QString& valor) {
    const QString op = operador.trimmed();
    if (!OperadoresExpressao.contains(op))
        throw ValorInvalido(QStringLiteral("Operador inválido: '%1'").arg(operador));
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
    if (opcao < 1 || opcao > 3)
        throw ValorInvalido(QStringLiteral("Opção de comparação inválida: %1").arg(opcao));
    if (valor.isEmpty()) return {};
    const QString v = padraoLike(SemNulos(valor).trimmed());
    const QString padrao = opcao == 1 ? v + u'%' : opcao == 2 ? u'%' + v + u'%' : u'%' + v;
    const QString expr =
        TipoTexto(coluna.tipo) ? CampoCitado(coluna.origem) : ExpressaoTextoColuna(coluna);
    return u' ' + expr + QStringLiteral(" like ") + LiteralTexto(padrao);
}

QString ExpressaoPeriodo(const ColunaConsulta& coluna, const QString& inicial,
                         const QString& final) {
    return u' ' + CampoCitado(coluna.origem) + QStringLiteral(" BETWEEN ") +
           FormataValorFiltro(coluna, inicial) + QStringLiteral(" AND ") +
           FormataValorFiltro(coluna, final);
}

QString TextoVirgulas(const QStringList& itens) {
    QStringList out;
    for (const QString& item : itens) {
        if (nomeSimples(item)) {
            out << item;
            continue;
        }
        QString q = item;
        q.replace(u'"', QStringLiteral("\"\""));
        out << u'"' + q + u'"';
    }
    return out.join(u',');
}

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
    for (qsizetype i = t.toLower().indexOf(kDesc); i >= 0; i = t.toLower().indexOf(kDesc)) {
        t.remove(i + kDesc.size() - 1, 1);
        t.insert(i, u'"');
    }
    return t;
}

QString OrdemFiltro(const QStringList& itens, const QList<ColunaConsulta>& colunas) {
    static const QString kDesc = QStringLiteral(" desc");
    QStringList nomes;
    for (const QString& item : itens) {
        const bool desc = item.endsWith(kDesc, Qt::CaseInsensitive);
        const QString nome = desc ? item.left(item.size() - kDesc.size()) : item;
        const ColunaConsulta* c = AchaColuna(colunas, nome.trimmed());
        nomes << (c ? c->origem : nome.trimmed()) + (desc ? kDesc : QString());
    }
    return AjustaOrdemDecrescente(TextoVirgulas(nomes).trimmed());
}

ComandoFiltro MontaComandoFiltro(const QString& sqlMaintable, const QString& criterio,
                                 const QString& condicaoExtra, const QString& ordem) {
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
    RestauraParametros(query, valores);
    try {
        query.Open();
    } catch (...) {
        query.Close();
        throw;
    }
    query.Close();
}

}  // namespace korva::frame
