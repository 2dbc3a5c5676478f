// The build's check of texts made in code: reads the C++ sources of the given folders and fails
// on every string literal a user reads that does not pass through the translation call, naming
// its file and line; and on every translated literal whose context and source have no finished
// Spanish and English in the translation files.
//
//   korva_literal_check --root <dir> [--allow <file>] [--ts <file>]... <folder or file>...
//
// A literal counts as translated when the call it is given to (through QStringLiteral and the
// like) is a translation call: translate, tr, QT_TRANSLATE_NOOP, Form::translated, a grid title
// set by TituloTraduzido, a window's table of texts, or a helper of the file (or of a header it
// includes) that returns QCoreApplication::translate("Context", its argument). A literal counts
// as read by the user when it is given to a call that shows text (message boxes and questions,
// captions, titles, hints, placeholders, items, column titles) or reads as Portuguese (a
// Portuguese letter or word); SQL, field names, format strings and file names are not texts.
// The allow-list names texts that are data, one a line: `<path>: "<literal as written>"`.
//
// Under a folder given with --tables, where pages are built from tables of texts, a caption
// (a word with its capital, several words, a Portuguese letter) counts as read by the user
// wherever it stands, a table's cell included. A data file given with --json <file>=<context>
// holds captions too (the second of each [code, caption] pair, each "texto" member): each needs
// its finished Spanish and English under that context.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include "LeituraTs.h"

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Token {
    enum Kind { Ident, Literal, Punct, Other } kind;
    QString text;      // identifier or punctuation; a literal's source spelling
    QByteArray value;  // a literal's bytes
    int line = 0;
};

// A C escape sequence at s[i] (after the backslash), appended to out; returns the index after.
int escape(const QByteArray& s, int i, QByteArray& out) {
    if (i >= s.size()) return i;
    const char c = s[i];
    switch (c) {
        case 'n':
            out += '\n';
            return i + 1;
        case 't':
            out += '\t';
            return i + 1;
        case 'r':
            out += '\r';
            return i + 1;
        case '0':
            out += '\0';
            return i + 1;
        case 'x': {
            int j = i + 1, v = 0;
            while (j < s.size() && std::isxdigit(static_cast<unsigned char>(s[j])))
                v = v * 16 + QByteArray(1, s[j++]).toInt(nullptr, 16);
            out += char(v);
            return j;
        }
        default:
            out += c;
            return i + 1;
    }
}

// The tokens of a C++ source: comments and preprocessor lines skipped, adjacent literals kept
// apart (the caller joins them).
std::vector<Token> tokens(const QByteArray& s) {
    std::vector<Token> r;
    int line = 1;
    bool lineStart = true;
    const int n = s.size();
    for (int i = 0; i < n;) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (lineStart && c == '#') {  // a preprocessor line, with its continuations
            while (i < n && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n') ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            int j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
            const QByteArray word = s.mid(i, j - i);
            // A literal's prefix (u8, u, U, L, with R for a raw one).
            const bool prefix =
                j < n && s[j] == '"' &&
                (word == "u8" || word == "u" || word == "U" || word == "L" || word == "R" ||
                 word == "u8R" || word == "uR" || word == "UR" || word == "LR");
            if (!prefix) {
                r.push_back({Token::Ident, QString::fromLatin1(word), {}, line});
                i = j;
                continue;
            }
            const int start = line;
            if (word.endsWith('R')) {
                const int open = s.indexOf('(', j);
                const QByteArray delim = ")" + s.mid(j + 1, open - j - 1) + "\"";
                const int close = s.indexOf(delim, open);
                const QByteArray body = s.mid(open + 1, close - open - 1);
                line += body.count('\n');
                r.push_back({Token::Literal, QString::fromUtf8(s.mid(i, close + delim.size() - i)),
                             body, start});
                i = close + delim.size();
                continue;
            }
            i = j;  // the quote, read below
        }
        if (c == '"' || (s[i] == '"')) {
            const int start = i;
            QByteArray value;
            int j = i + 1;
            while (j < n && s[j] != '"') {
                if (s[j] == '\\') {
                    j = escape(s, j + 1, value);
                    continue;
                }
                if (s[j] == '\n') ++line;
                value += s[j++];
            }
            r.push_back(
                {Token::Literal, QString::fromUtf8(s.mid(start + 1, j - start - 1)), value, line});
            i = j + 1;
            continue;
        }
        if (c == '\'') {  // a character literal (or a digit separator, skipped the same way)
            int j = i + 1;
            while (j < n && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            r.push_back({Token::Other, QStringLiteral("'"), {}, line});
            i = j + 1;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            int j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.' ||
                             (s[j] == '\'' && j + 1 < n &&
                              std::isalnum(static_cast<unsigned char>(s[j + 1])))))
                ++j;
            r.push_back({Token::Other, QString::fromLatin1(s.mid(i, j - i)), {}, line});
            i = j;
            continue;
        }
        if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            r.push_back({Token::Punct, QStringLiteral("::"), {}, line});
            i += 2;
            continue;
        }
        r.push_back({Token::Punct, QString(QChar::fromLatin1(c)), {}, line});
        ++i;
    }
    return r;
}

// What a file says of translation: its helpers (name -> context; an empty context for a
// helper that takes the context as its first argument) and the headers it includes.
struct FileInfo {
    QHash<QString, QString> helpers;
    QHash<QString, QString> atalhos;  // ui::Traducao objects: name -> their context
    QStringList includes;
};

FileInfo readInfo(const QString& text) {
    FileInfo f;
    static const QRegularExpression fn(QStringLiteral(
        R"re(QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*(?:const\s*)?)re"
        R"re(\{\s*return\s+(?:QCoreApplication\s*::\s*)?translate\s*\(\s*"([^"]+)"\s*,)re"
        R"re(\s*\2\s*\)\s*;\s*\})re"));
    static const QRegularExpression lambda(QStringLiteral(
        R"re((?:auto|const\s+auto)\s+(\w+)\s*=\s*\[\s*\]\s*\(\s*const\s+char\s*\*\s*)re"
        R"re((\w+)\s*\)\s*\{\s*return\s+(?:QCoreApplication\s*::\s*)?translate\s*\()re"
        R"re(\s*"([^"]+)"\s*,\s*\2\s*\)\s*;\s*\})re"));
    static const QRegularExpression two(QStringLiteral(
        R"re(QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*,\s*const\s+char\s*)re"
        R"re(\*\s*(\w+)\s*\)\s*\{\s*return\s+(?:QCoreApplication\s*::\s*)?translate)re"
        R"re(\s*\(\s*\2\s*,\s*\3\s*\)\s*;\s*\})re"));
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    for (const auto* re : {&fn, &lambda}) {
        auto it = re->globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            f.helpers.insert(m.captured(1), m.captured(3));
        }
    }
    auto it = two.globalMatch(text);
    while (it.hasNext()) f.helpers.insert(it.next().captured(1), QString());
    static const QRegularExpression atalho(
        QStringLiteral(R"re(\bTraducao\s+(\w+)\s*[({]\s*"([^"]+)"\s*[)}])re"));
    auto at = atalho.globalMatch(text);
    while (at.hasNext()) {
        const auto m = at.next();
        f.atalhos.insert(m.captured(1), m.captured(2));
    }
    auto inc = include.globalMatch(text);
    while (inc.hasNext()) f.includes << inc.next().captured(1);
    return f;
}

// Calls that translate: where their context and source stand among the arguments (-1: the
// context is the class, which lupdate reads).
struct TranslationCall {
    int context;
    int source;
};
const QHash<QString, TranslationCall>& translationCalls() {
    static const QHash<QString, TranslationCall> r{
        {QStringLiteral("translate"), {0, 1}},
        {QStringLiteral("QT_TRANSLATE_NOOP"), {0, 1}},
        {QStringLiteral("QT_TRANSLATE_NOOP3"), {0, 1}},
        {QStringLiteral("translated"), {0, 1}},
        {QStringLiteral("addTranslatedItem"), {2, 3}},
        {QStringLiteral("TituloTraduzido"), {2, 3}},
        {QStringLiteral("tr"), {-1, 0}},
        {QStringLiteral("QT_TR_NOOP"), {-1, 0}},
        // Keys of the kit's and the windows' own tables, which hold the three languages.
        {QStringLiteral("kitText"), {-1, -1}},
        {QStringLiteral("GetText"), {-1, -1}},
        {QStringLiteral("GetTextOrDefault"), {-1, -1}},
    };
    return r;
}

// Calls that only wrap a literal as a string; the call around them decides.
bool wrapper(const QString& name) {
    static const QSet<QString> r{
        QStringLiteral("QStringLiteral"),
        QStringLiteral("QLatin1String"),
        QStringLiteral("QLatin1StringView"),
        QStringLiteral("QString"),
        QStringLiteral("fromUtf8"),
        QStringLiteral("fromLatin1"),
        QStringLiteral("fromLocal8Bit"),
        QStringLiteral("QStringView"),
        QStringLiteral("QByteArrayLiteral"),
        QStringLiteral("QLatin1Char"),
        QStringLiteral("u8"),
        QStringLiteral("QUtf8StringView"),
        QStringLiteral("QAnyStringView"),
    };
    return r.contains(name);
}

// Calls that show their text arguments to the user. For some only one argument is a text
// (the others are field names or keys).
std::optional<int> shownArgument(const QString& name, bool& shown) {
    static const QSet<QString> all{
        QStringLiteral("MessageDlg"),
        QStringLiteral("MessageBox"),
        QStringLiteral("ShowMessage"),
        QStringLiteral("AtencaoBox"),
        QStringLiteral("PerguntaSimNao"),
        QStringLiteral("PerguntaSimNaoCancela"),
        QStringLiteral("InputBox"),
        QStringLiteral("InputQuery"),
        QStringLiteral("setText"),
        QStringLiteral("setWindowTitle"),
        QStringLiteral("SetCaption"),
        QStringLiteral("setToolTip"),
        QStringLiteral("SetHint"),
        QStringLiteral("setPlaceholderText"),
        QStringLiteral("setStatusTip"),
        QStringLiteral("setTitle"),
        QStringLiteral("setTabText"),
        QStringLiteral("SetItems"),
        QStringLiteral("addItems"),
        QStringLiteral("setLabelText"),
        QStringLiteral("setWhatsThis"),
        QStringLiteral("SetTextHint"),
        QStringLiteral("setInformativeText"),
        QStringLiteral("showMessage"),
        QStringLiteral("PromptForSaveFileName"),
        QStringLiteral("PromptForOpenFileName"),
        QStringLiteral("SetDisplayLabel"),
        QStringLiteral("SetTitle"),
    };
    static const QHash<QString, int> one{
        {QStringLiteral("AddColumn"), 1},     {QStringLiteral("addItem"), 0},
        {QStringLiteral("addAction"), 0},     {QStringLiteral("addMenu"), 0},
        {QStringLiteral("setHeaderData"), 2}, {QStringLiteral("addTab"), 1},
        {QStringLiteral("insertTab"), 2},     {QStringLiteral("AddItem"), 1},
    };
    shown = all.contains(name);
    if (auto it = one.find(name); it != one.end()) {
        shown = true;
        return *it;
    }
    return std::nullopt;
}

// Words that mark a text as Portuguese when it has no Portuguese letter.
bool portugueseWord(const QString& w) {
    static const QSet<QString> r{
        "de",        "da",         "dos",        "das",      "nao",      "para",       "com",
        "sem",       "ao",         "aos",        "um",       "uma",      "em",         "na",
        "nas",       "por",        "que",        "foi",      "ou",       "deseja",     "informe",
        "selecione", "erro",       "valor",      "data",     "sim",      "seu",        "sua",
        "este",      "esta",       "essa",       "esse",     "pelo",     "pela",       "existe",
        "ja",        "encontrado", "encontrada", "invalido", "invalida", "registro",   "arquivo",
        "gravar",    "excluir",    "digite",     "cadastre", "todas",    "todos",      "nenhum",
        "nenhuma",   "favor",      "verifique",  "titulo",   "banco",    "fornecedor", "pagina",
        "relatorio", "impressora", "cancelar",   "confirma", "gerar",
    };
    return r.contains(w);
}

bool hasPortugueseLetter(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0xC0 && c.unicode() <= 0xFF && c.unicode() != 0xD7 &&
            c.unicode() != 0xF7)
            return true;
    return false;
}

// Not a text for reading: SQL, a field or object name, a format, a path, a number, a key.
bool notText(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return true;
    bool letters = false;
    for (QChar c : t)
        if (c.isLetter()) letters = true;
    if (!letters) return true;
    static const QRegularExpression sql(
        QStringLiteral(
            R"(\b(select|insert\s+into|update\s+\w|delete\s+from|from\s+\w+\.\w|where|)"
            R"(order\s+by|group\s+by|case\s+when|nvl|decode|coalesce|to_char|to_date|)"
            R"(begin|values|over|sum\s*\(|count\s*\(|returning|cast\s*\(|update|is\s+null)\b|:[A-Za-z_]\w*|\w+\.\w+\s*=|\bjoin\b)"),
        QRegularExpression::CaseInsensitiveOption);
    if (sql.match(t).hasMatch()) return true;
    // A comment of a statement.
    if (t.startsWith(QStringLiteral("/*"))) return true;
    // A regular expression.
    if (t.startsWith(u'^') || t.contains(QStringLiteral("\\s")) ||
        t.contains(QStringLiteral("(?:")))
        return true;
    // A name: a field (ID_TITULO), an object (B_Novo), a key (Caption.Warning), a path.
    static const QRegularExpression name(QStringLiteral(R"(^[A-Za-z_<][A-Za-z0-9_.:/\-%<>]*$)"));
    if (name.match(t).hasMatch()) {
        const bool upperOnly = t.toUpper() == t;
        const bool underscore = t.contains(u'_') || t.contains(u'.') || t.contains(u'/') ||
                                t.contains(QStringLiteral("::"));
        bool inner = false;  // an upper-case letter after a lower-case one: camelCase
        for (int i = 1; i < t.size(); ++i)
            if (t[i].isUpper() && t[i - 1].isLower()) inner = true;
        const bool lowerOnly = t.toLower() == t;
        if (upperOnly || underscore || inner || lowerOnly) return true;
    }
    // A date, time or number format.
    static const QRegularExpression format(
        QStringLiteral(R"(^[dMyhHmsz/:.\- ]+$|^[#0,.;\-]+$|^%\d$)"));
    if (format.match(t).hasMatch()) return true;
    return false;
}

// Portuguese, and a message rather than a name: a sentence's mark, a place for a value, or
// several words. A column or field named in Portuguese ("Código Moeda") is a name.
bool readsPortuguese(const QString& s) {
    static const QRegularExpression sentence(
        QStringLiteral(R"re([!?.:;]|%\d|\S+\s+\S+\s+\S+\s+\S+)re"));
    // The values a grid shows for a flag.
    static const QSet<QString> flag{QStringLiteral("Sim"), QStringLiteral("Não"),
                                    QStringLiteral("SIM"), QStringLiteral("NÃO")};
    if (flag.contains(s.trimmed())) return true;
    if (!sentence.match(s).hasMatch()) return false;
    if (hasPortugueseLetter(s)) return true;
    static const QRegularExpression word(QStringLiteral(R"([A-Za-z]+)"));
    auto it = word.globalMatch(s);
    int words = 0;
    bool pt = false;
    while (it.hasNext()) {
        ++words;
        if (portugueseWord(it.next().captured(0).toLower())) pt = true;
    }
    return pt && words >= 2;
}

// A caption of a table: a word with its capital, several words, or a Portuguese letter.
bool caption(const QString& s) {
    const QString t = s.trimmed();
    if (notText(t)) return false;
    if (hasPortugueseLetter(t)) return true;
    static const QRegularExpression words(QStringLiteral(R"([A-Za-z]{2,}\S*\s+\S*[A-Za-z])"));
    static const QRegularExpression capital(QStringLiteral(R"(^[A-Z][a-z]+$)"));
    return words.match(t).hasMatch() || capital.match(t).hasMatch();
}

struct Finding {
    QString path;
    int line;
    QString literal;
    QString why;
};

// Contexts and sources with a finished translation, by language file.
using Translated = QSet<QPair<QString, QString>>;

bool readTs(const QString& path, Translated& out) {
    std::vector<korva::ts::Mensagem> mensagens;
    if (!korva::ts::LeMensagens(path, mensagens)) return false;
    for (const korva::ts::Mensagem& m : mensagens)
        if (m.tipo.isEmpty() && !m.traducao.trimmed().isEmpty()) out.insert({m.contexto, m.fonte});
    return true;
}

class Checker {
  public:
    QString root;
    QSet<QPair<QString, QString>> allowed;  // path, literal as written
    std::vector<std::pair<QString, Translated>> languages;
    QHash<QString, FileInfo> infos;  // by path under root
    QHash<QString, QByteArray> contents;
    std::vector<Finding> findings;
    int allowedUsed = 0;
    QStringList tables;  // folders whose tables' captions are read by the user

    bool inTables(const QString& rel) const {
        for (const QString& t : tables)
            if (rel == t || rel.startsWith(t + u'/')) return true;
        return false;
    }

    // The captions of a data file: the second of each [code, caption] pair, each "texto".
    void captionsOf(const QJsonValue& v, QStringList& out) const {
        if (v.isArray()) {
            const QJsonArray a = v.toArray();
            if (a.size() == 2 && a.at(0).isString() && a.at(1).isString()) {
                out << a.at(1).toString();
                return;
            }
            for (const QJsonValue& e : a) captionsOf(e, out);
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (it.key() == u"comentario") continue;
                if (it.key() == u"texto" && it->isString())
                    out << it->toString();
                else
                    captionsOf(*it, out);
            }
        }
    }
    bool checkJson(const QString& rel, const QString& context) {
        QFile f(root + u'/' + rel);
        if (!f.open(QIODevice::ReadOnly)) return false;
        QJsonParseError erro{};
        const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &erro);
        if (erro.error != QJsonParseError::NoError) return false;
        QStringList captions;
        captionsOf(d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object()), captions);
        captions.removeDuplicates();
        for (const QString& c : std::as_const(captions))
            if (!c.trimmed().isEmpty() && !allowed.contains({rel, c}))
                needTranslation(rel, 0, context, c.trimmed(), c);
        return true;
    }

    void add(const QString& rel, const QByteArray& bytes) {
        contents.insert(rel, bytes);
        infos.insert(rel, readInfo(QString::fromUtf8(bytes)));
    }

    // What the helpers and shortcuts of a file come from: the file and the headers it includes,
    // at any depth. A shortcut (ui::Traducao) of the file itself is read where it is declared.
    struct Incluidos {
        QHash<QString, QString> helpers, atalhos;
    };
    void incluidos(const QString& rel, QSet<QString>& seen, Incluidos& r, bool proprio) const {
        if (seen.contains(rel)) return;
        seen.insert(rel);
        const FileInfo* fi = info(rel);
        if (!fi) return;
        for (const QString& inc : fi->includes) incluidos(inc, seen, r, false);
        r.helpers.insert(fi->helpers);
        if (!proprio) r.atalhos.insert(fi->atalhos);
    }
    // A scanned file's information, or a header's outside the scanned folders, read once from
    // the root; null when there is no such file.
    const FileInfo* info(const QString& rel) const {
        if (auto it = infos.find(rel); it != infos.end()) return &*it;
        auto [it, novo] = externos.try_emplace(rel);
        if (novo) {
            QFile f(root + u'/' + rel);
            if (f.open(QIODevice::ReadOnly)) it->second = readInfo(QString::fromUtf8(f.readAll()));
        }
        return it->second ? &*it->second : nullptr;
    }
    mutable std::map<QString, std::optional<FileInfo>> externos;

    void check(const QString& rel) {
        QSet<QString> seen;
        Incluidos inc;
        incluidos(rel, seen, inc, true);
        const QHash<QString, QString>& local = inc.helpers;
        const std::vector<Token> ts = tokens(contents.value(rel));
        // A shortcut `const ui::Traducao t("Context");` translates its one argument under its
        // context: those of the file's headers, and the file's own from where each is declared.
        QHash<QString, QString>& atalhos = inc.atalhos;
        struct Open {
            QString callee, before;  // the name before the bracket and the one before it
            QChar bracket;
            int argument = 0;
            QHash<int, QString> literals;  // literals given as arguments, by place
            struct Literal {
                QString text, spelled;
                int line;
            };
            std::vector<Literal> first;  // the first argument's literals
            bool declaration = false;    // a shortcut's declaration: its literal is the context
        };
        std::vector<Open> stack;
        for (size_t i = 0; i < ts.size(); ++i) {
            const Token& tk = ts[i];
            if (tk.kind == Token::Punct) {
                const QChar c = tk.text[0];
                if (c == u'(' || c == u'{' || c == u'[') {
                    // A shortcut's declaration: Traducao <name>("Context") or {"Context"}.
                    const bool declaration =
                        i > 1 && ts[i - 1].kind == Token::Ident && ts[i - 2].text == u"Traducao";
                    if (declaration) {
                        const bool literal = i + 1 < ts.size() && ts[i + 1].kind == Token::Literal;
                        atalhos.insert(ts[i - 1].text,
                                       literal ? QString::fromUtf8(ts[i + 1].value) : QString());
                    }
                    Open o{{}, {}, c, 0, {}, {}, declaration};
                    if (i > 0 && ts[i - 1].kind == Token::Ident) {
                        o.callee = ts[i - 1].text;
                        if (i > 1 && ts[i - 2].kind == Token::Ident) o.before = ts[i - 2].text;
                        // A template's closing bracket: LangTable<...>, std::vector<LangText>.
                    } else if (i > 0 && ts[i - 1].text == u">") {
                        for (size_t j = i - 1; j > 0 && j + 8 > i; --j)
                            if (ts[j].kind == Token::Ident) {
                                o.callee = ts[j].text;
                                break;
                            }
                    }
                    stack.push_back(o);
                } else if ((c == u')' || c == u'}' || c == u']') && !stack.empty()) {
                    const Open& o = stack.back();
                    // A shortcut called with one literal: its context is the shortcut's.
                    if (o.bracket == u'(' && o.argument == 0 && !o.first.empty())
                        if (auto a = atalhos.find(o.callee); a != atalhos.end() && !a->isEmpty())
                            for (const auto& l : o.first)
                                needTranslation(rel, l.line, *a, l.text, l.spelled);
                    stack.pop_back();
                } else if (c == u',' && !stack.empty()) {
                    ++stack.back().argument;
                } else if (c == u';') {
                    // A statement ends: brackets of a declaration left open by a miscount
                    // never outlive the block they are in.
                    while (!stack.empty() && stack.back().bracket == u'(') stack.pop_back();
                }
                continue;
            }
            if (tk.kind != Token::Literal) continue;
            // Adjacent literals are one.
            QByteArray value = tk.value;
            QString spelled = tk.text;
            while (i + 1 < ts.size() && ts[i + 1].kind == Token::Literal) {
                ++i;
                value += ts[i].value;
                spelled += ts[i].text;
            }
            const QString text = QString::fromUtf8(value);
            literal(rel, tk.line, text, spelled, stack, local, atalhos);
        }
    }

    template <class Stack>
    void literal(const QString& rel, int line, const QString& text, const QString& spelled,
                 Stack& stack, const QHash<QString, QString>& local,
                 const QHash<QString, QString>& atalhos) {
        // A window's table of texts holds the three languages.
        for (const auto& o : stack)
            if (o.callee == u"LangTable" || o.before == u"LangTable" || o.callee == u"LangText" ||
                o.before == u"LangText")
                return;
        // Logging and assertions are for developers.
        for (const auto& o : stack)
            if (o.callee.startsWith(u"qDebug") || o.callee == u"qWarning" || o.callee == u"qInfo" ||
                o.callee == u"qCritical" || o.callee == u"qFatal" || o.callee == u"Q_ASSERT_X" ||
                o.callee == u"static_assert" || o.callee == u"setObjectName" ||
                o.callee == u"objectName" || o.callee == u"findChild" ||
                o.callee == u"findChildren" || o.callee == u"setProperty" ||
                o.callee == u"property" || o.callee == u"FieldByName" || o.callee == u"FindField" ||
                o.callee == u"ParamByName" || o.callee == u"Locate" || o.callee == u"AddField" ||
                o.callee == u"AddColumnField")
                return;
        int k = int(stack.size()) - 1;
        while (k >= 0 && stack[k].bracket == u'(' && wrapper(stack[k].callee)) --k;
        // Beside the call the literal is given to, the calls around it (a conditional inside
        // a translation call, a literal joined to a translated one inside a message box).
        if (k >= 0 && stack[k].bracket == u'(') {
            auto& o = stack[k];
            if (o.declaration) return;
            o.literals.insert(o.argument, text);
            // A shortcut's one argument is checked when its call closes (two arguments are
            // the context and the text, below).
            if (o.argument == 0 && atalhos.contains(o.callee)) {
                o.first.push_back({text, spelled, line});
                if (!local.contains(o.callee)) return;
            }
            if (auto it = translationCalls().find(o.callee); it != translationCalls().end()) {
                const TranslationCall tc = *it;
                if (tc.source >= 0 && o.argument == tc.source && o.literals.contains(tc.context))
                    needTranslation(rel, line, o.literals.value(tc.context), text, spelled);
                return;
            }
            if (auto h = local.find(o.callee); h != local.end()) {
                if (h->isEmpty()) {  // a helper taking the context first
                    if (o.argument == 1 && o.literals.contains(0))
                        needTranslation(rel, line, o.literals.value(0), text, spelled);
                } else {
                    needTranslation(rel, line, *h, text, spelled);
                }
                return;
            }
        }
        if (allowed.contains({rel, spelled}) || allowed.contains({rel, QStringLiteral("*")})) {
            ++allowedUsed;
            return;
        }
        bool shown = false;
        if (k >= 0 && stack[k].bracket == u'(') {
            const auto only = shownArgument(stack[k].callee, shown);
            if (only && stack[k].argument != *only) shown = false;
        }
        // A raw literal is a statement or a page of text, not a message.
        static const QRegularExpression raw(QStringLiteral("^(u8|u|U|L)?R\""));
        if (raw.match(spelled).hasMatch()) return;
        if (notText(text)) return;
        if (shown || readsPortuguese(text) || (inTables(rel) && caption(text)))
            findings.push_back(
                {rel, line, spelled, QStringLiteral("is shown without the translation call")});
    }

    void needTranslation(const QString& rel, int line, const QString& context, const QString& text,
                         const QString& spelled) {
        for (const auto& [file, done] : languages)
            if (!done.contains({context, text}))
                findings.push_back({rel, line, spelled,
                                    QStringLiteral("(context %1) has no finished translation in %2")
                                        .arg(context, QFileInfo(file).fileName())});
    }
};

bool readAllowList(const QString& path, QSet<QPair<QString, QString>>& out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    static const QRegularExpression entry(
        QStringLiteral(R"re(^([^:#\s][^:]*):\s*(?:"(.*)"|(\*))\s*$)re"));
    int n = 0;
    while (!f.atEnd()) {
        ++n;
        const QString l = QString::fromUtf8(f.readLine()).trimmed();
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        const auto m = entry.match(l);
        if (!m.hasMatch()) {
            std::fprintf(stderr, "%s:%d: not an entry: %s\n", qPrintable(path), n, qPrintable(l));
            return false;
        }
        out.insert({m.captured(1), m.hasCaptured(3) ? m.captured(3) : m.captured(2)});
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Checker c;
    QStringList inputs;
    QString allowPath;
    QList<QPair<QString, QString>> jsons;  // data file, context
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if ((a == u"--root" || a == u"--allow" || a == u"--ts" || a == u"--tables" ||
             a == u"--json") &&
            i + 1 < argc) {
            const QString v = QString::fromLocal8Bit(argv[++i]);
            if (a == u"--root") c.root = QDir(v).absolutePath();
            if (a == u"--allow") allowPath = v;
            if (a == u"--tables") c.tables << QDir::cleanPath(v);
            if (a == u"--json") {
                const int igual = v.lastIndexOf(u'=');
                if (igual <= 0) {
                    std::fprintf(stderr, "--json %s: <file>=<context>\n", qPrintable(v));
                    return 2;
                }
                jsons.append({v.left(igual), v.mid(igual + 1)});
            }
            if (a == u"--ts") {
                Translated t;
                if (!readTs(v, t)) {
                    std::fprintf(stderr, "%s: cannot be read\n", qPrintable(v));
                    return 2;
                }
                c.languages.emplace_back(v, std::move(t));
            }
        } else {
            inputs << a;
        }
    }
    if (c.root.isEmpty() || inputs.isEmpty()) {
        std::fprintf(stderr,
                     "usage: korva_literal_check --root <dir> [--allow <file>] [--ts <file>]... "
                     "[--tables <folder>]... [--json <file>=<context>]... <folder or file>...\n");
        return 2;
    }
    if (!allowPath.isEmpty() && !readAllowList(allowPath, c.allowed)) return 2;
    const QDir root(c.root);
    QStringList files;
    for (const QString& in : inputs) {
        const QFileInfo fi(root.absoluteFilePath(in));
        if (fi.isFile()) {
            files << root.relativeFilePath(fi.absoluteFilePath());
            continue;
        }
        if (!fi.isDir()) {
            std::fprintf(stderr, "%s: no such folder or file\n", qPrintable(in));
            return 2;
        }
        QDirIterator it(fi.absoluteFilePath(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << root.relativeFilePath(it.next());
    }
    files.sort();
    for (const QString& rel : files) {
        QFile f(root.absoluteFilePath(rel));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(rel));
            return 2;
        }
        c.add(rel, f.readAll());
    }
    for (const QString& rel : files) c.check(rel);
    for (const auto& [rel, context] : std::as_const(jsons))
        if (!c.checkJson(rel, context)) {
            std::fprintf(stderr, "%s: cannot be read as JSON\n", qPrintable(rel));
            return 2;
        }
    for (const Finding& f : c.findings)
        std::fprintf(stderr, "%s:%d: \"%s\" %s\n", qPrintable(f.path), f.line,
                     qPrintable(f.literal), qPrintable(f.why));
    if (!c.findings.empty()) {
        std::fprintf(stderr,
                     "%d text(s) made in code without their translation: give them to the "
                     "translation call and write their Spanish and English in translations/, "
                     "or list a text that is data in the allow-list\n",
                     int(c.findings.size()));
        return 1;
    }
    return 0;
}
