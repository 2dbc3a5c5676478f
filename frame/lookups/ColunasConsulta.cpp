/*
 * Describes the columns of a lookup query and turns typed text into values, SQL literals and
 * predicates. ColunasDaQuery reads a dataset's field list, AchaColuna finds a column there by the
 * name or title picked, and ExpressaoTextoColuna gives the SQL that renders it as displayed text.
 * The parsers return nullopt for text they cannot read, which lets a caller fall back to comparing
 * text. ValoresDaQuery and RestauraParametros work as a pair around a change of statement: one
 * saves the parameter values, the other puts back those whose names still exist.
 */
#include "frame/lookups/ColunasConsulta.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Decimal.h"
#include "platform/db/Format.h"

#include <QCoreApplication>
#include <QDate>
#include <charconv>
#include <cmath>

namespace korva::frame {

using db::FieldType;

// A number as an SQL numeric literal with a decimal point, the shortest text that reads back
// as the same value.
QString LiteralNumero(double v) {
    // to_chars writes no terminating null, so the length comes from its end pointer. It ignores
    // the locale, so 0.5 is never written 0,5, and 64 bytes are ample for the shortest form of a
    // double.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, qsizetype(r.ptr - buf));
}

std::optional<double> NumeroDigitado(const QString& texto) {
    const auto v = db::Decimal::parseLocal(SemNulos(texto));
    if (!v) return std::nullopt;
    return v->toDouble();
}

// A date typed as dd/mm/yyyy (no time).
std::optional<QDate> DataDigitada(const QString& texto) {
    const QString t = SemNulos(texto).trimmed();
    // The ends are already trimmed, so a blank here lies inside the text, as in 01/02/2020 10:30,
    // and means more than a date was typed.
    if (t.contains(u' ')) return std::nullopt;
    auto dt = db::strToDateTime(t);
    if (!dt) return std::nullopt;
    return dt->date();
}

// The typed text inside a LIKE pattern. The server takes a backslash in a pattern as an
// escape; the user means the character itself. The wildcards % and _ keep their meaning.
QString PadraoLike(const QString& texto) {
    QString t = texto;
    // C:\tmp becomes C:\\tmp. This covers the pattern level only; a string literal needs its own
    // doubling, done in LiteralTexto.
    t.replace(u'\\', QStringLiteral("\\\\"));
    return t;
}

bool TipoNumerico(FieldType t) {
    return t == FieldType::Integer || t == FieldType::Numeric || t == FieldType::Float;
}

bool TipoData(FieldType t) {
    return t == FieldType::Date || t == FieldType::DateTime;
}

// A name that the server keeps as it is when written unquoted.
bool NomeSimples(const QString& nome) {
    if (nome.isEmpty()) return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome[i];
        const bool letra = (c >= u'a' && c <= u'z') || c == u'_';
        const bool digito = (c >= u'0' && c <= u'9') || c == u'$';
        // A digit or $ is accepted only after the first character: cod_1 passes, 1cod does not.
        // Capitals fail because the server folds unquoted names to lower case.
        if (!(letra || (i > 0 && digito))) return false;
    }
    return true;
}

// --- Columns ------------------------------------------------------------------------------

QList<ColunaConsulta> ColunasDaQuery(const db::Dataset& ds) {
    QList<ColunaConsulta> out;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        out.push_back({f.FieldName(), ColunaDoCampo(f), f.DataType()});
    }
    return out;
}

namespace {

// The column names the lookups' statements give in Portuguese.
constexpr const char* kContextoColunas = "ColunasPesquisa";
// LegendaColuna compares exactly, accents included, so Descrição and Descricao are separate
// entries. QT_TRANSLATE_NOOP only marks the text for the translation catalogue; the translation
// happens at run time, and a title not listed here is shown as the statement names it.
constexpr const char* kTitulosColunas[] = {
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Código"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Descrição"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Nome"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Banco"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Agência"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Conta"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Conta Corrente"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Dígito Agência"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Dígito Conta"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Tipo Conta"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Empresa"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Código Empresa"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Filial"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Razão Social"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Cidade"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Tipo Pessoa"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Tipo"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Favorecido"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Código Favorecido"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Pecuarista"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Propriedade Rural"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Espécie"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Data"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Quantidade"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Peso"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Média"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Percentual"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Valor Total"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Forma Pagamento"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Observação"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Fornecedor"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Vencimento"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Emissão"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Valor"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Contrato"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Nome Fantasia"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Matricula"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Aluno"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Ano"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Descricao"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "N° Ref. Frigorífico"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "N° Ref. Cliente"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Sequência"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Número Conta"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Nome do Campo"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Dias"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Tabela"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Peso Inicial"),
    QT_TRANSLATE_NOOP("ColunasPesquisa", "Peso Final"),
};

}  // namespace

QString LegendaColuna(const QString& nome) {
    for (const char* t : kTitulosColunas)
        if (nome == QString::fromUtf8(t)) return QCoreApplication::translate(kContextoColunas, t);
    return nome;
}

// Each pass covers the whole list before the next one starts, so an exact field name wins over
// another column's origin or translated title. The result points into colunas and is valid only
// while that list lives unchanged.
const ColunaConsulta* AchaColuna(const QList<ColunaConsulta>& colunas, const QString& nome) {
    for (const ColunaConsulta& c : colunas)
        if (c.nome == nome) return &c;
    for (const ColunaConsulta& c : colunas)
        if (c.origem == nome) return &c;
    for (const ColunaConsulta& c : colunas)
        if (LegendaColuna(c.nome) == nome) return &c;
    // The loosest pass demands a single hit: with columns Nome and NOME, the text nome counts two
    // and gives null instead of an arbitrary choice.
    const ColunaConsulta* achada = nullptr;
    int vezes = 0;
    for (const ColunaConsulta& c : colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) achada = &c, ++vezes;
    return vezes == 1 ? achada : nullptr;
}

// Both texts go in through one arg call, so a %1 or %2 inside the typed value is not taken for a
// placeholder.
QString MensagemValorInvalido(const QString& campo, const QString& valor) {
    return QCoreApplication::translate("ColunasConsulta", "Valor inválido para o campo %1: '%2'")
        .arg(campo, valor);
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
    // A lone quote would end the literal early: O'Neil is written 'O''Neil'. The doubling holds in
    // the E form too.
    v.replace(u'\'', QStringLiteral("''"));
    if (!v.contains(u'\\')) return u'\'' + v + u'\'';
    // With a backslash the escape form, which reads the same whatever the connection's
    // standard_conforming_strings says.
    v.replace(u'\\', QStringLiteral("\\\\"));
    return QStringLiteral("E'") + v + u'\'';
}

QString Predicado(const QString& operador, const QString& valor) {
    const QString w = valor.trimmed();
    // Two levels of escaping apply to the LIKE forms: a\b becomes a\\b for the pattern, then
    // LiteralTexto doubles again, so Contendo yields LIKE E'%a\\\\b%'.
    const QString p = PadraoLike(w);
    if (operador == u"Contendo")
        return QStringLiteral("LIKE ") + LiteralTexto(u'%' + p + u'%') + u' ';
    if (operador == u"Iniciado") return QStringLiteral("LIKE ") + LiteralTexto(p + u'%') + u' ';
    if (operador == u"Finalizado") return QStringLiteral("LIKE ") + LiteralTexto(u'%' + p) + u' ';
    // Comparisons take w and not p, because a backslash is an escape only inside a LIKE pattern.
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
            // Trailing zeros go before the point is swapped: 1234.50 becomes 1234.5 and then
            // 1234,5.
            return QStringLiteral("replace(trim_scale(%1)::text, '.', ',')").arg(q);
        case FieldType::Float:
            // trim_scale works on numeric only, hence the cast.
            return QStringLiteral("replace(trim_scale(%1::numeric)::text, '.', ',')").arg(q);
        case FieldType::Date:
            return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(q);
        case FieldType::DateTime:
            // The text form decides what a LIKE search finds: Finalizado with 1980 matches a
            // midnight value of that year, but not one at 10:30, whose text ends in the time.
            return QStringLiteral(
                       "to_char(%1, CASE WHEN %1::time = time '00:00' THEN 'DD/MM/YYYY'"
                       " ELSE 'DD/MM/YYYY HH24:MI:SS' END)")
                .arg(q);
        default:
            return q + QStringLiteral("::text");
    }
}

// The result holds its own list of names and values, so BuscaNaQuery can still use it after the
// query's statement has changed.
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

}  // namespace korva::frame
