/*
 * Runs SQL with named parameters over libpq and feeds the rows to the dataset layer, then writes
 * edited rows back through statements built from the row's fields. Setting a text closes the
 * query, rebinds it to numbered parameters and carries values over by name. Opening takes a result
 * fetched beforehand if it still matches, runs the statement, or reads a key list first and pages
 * of rows on demand. Results stay owned by the query while the dataset reads from them, so closing
 * detaches the dataset before freeing them. Updates look for stale rows by the affected count and
 * hand returned values back to the rows.
 */
#include "platform/db/Query.h"

#include "platform/db/ReadAhead.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <functional>
#include <string_view>
#include <unordered_map>

#include <libpq-fe.h>

namespace korva::db {

namespace {

// The server refuses a text longer than its column naming only the type ("value too long for
// type character varying(4000)"). The parameter whose text is too long for that length names
// the field; the refusal is raised again with it. `label` gives a parameter's field label.
void nomeiaTextoLongo(const ServerError& e, const QStringList& names,
                      const std::vector<ParamValue>& values,
                      const std::function<QString(const QString&)>& label) {
    // Returning normally means the field could not be named. The callers then rethrow the error
    // they caught, so this must not swallow or replace it in that case.
    if (e.sqlState() != QLatin1String("22001")) return;
    // "character varying(4000)" or "character(2)", in the server's language or not.
    const QString& texto = e.message();
    // The type is searched from the end of the message and the length is read between the
    // parentheses after it: "character varying(4000)" gives 4000. A message without that shape
    // leaves ok false and nothing is raised.
    const qsizetype tipo = texto.lastIndexOf(QLatin1String("character"));
    const qsizetype abre = tipo < 0 ? -1 : texto.indexOf(QLatin1Char('('), tipo);
    const qsizetype fecha = abre < 0 ? -1 : texto.indexOf(QLatin1Char(')'), abre);
    bool ok = false;
    const qsizetype max = fecha < 0 ? 0 : texto.mid(abre + 1, fecha - abre - 1).toLongLong(&ok);
    if (!ok || max <= 0) return;
    for (int i = 0; i < int(values.size()) && i < int(names.size()); ++i) {
        // The byte count of a UTF-8 text is never below its character count, so a text whose bytes
        // fit needs no counting. For a limit of 10, "ação" has 6 bytes and is skipped at once.
        if (values[i].null || qsizetype(values[i].text.size()) <= max) continue;
        const qsizetype chars = utf8Length(values[i].text);
        if (chars <= max) continue;
        QString nome = names[i];
        // An OLD_ parameter carries the stored value that finds the row, not a text being written,
        // so it is not blamed.
        if (nome.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) continue;
        if (label) nome = label(nome);
        // The first parameter over the limit wins. The limit is compared with the text alone, not
        // with the column, so an earlier long text bound for a wider column would be named first.
        throw ServerError(textTooLongMessage(nome, max, chars), e.sqlState(), e.technical(),
                          e.constraint());
    }
}
// The type counts as well as the text: the same characters sent under another type can give
// another result. Order matters, since values are matched to parameters by position.
bool sameValues(const std::vector<ParamValue>& a, const std::vector<ParamValue>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].null != b[i].null || a[i].type != b[i].type || a[i].text != b[i].text)
            return false;
    return true;
}

// Built-in types have fixed OIDs in PostgreSQL, so no catalog lookup is needed. A type not listed
// here is read as text, the form in which its value is shown anyway.
FieldType typeOfOid(Oid oid) {
    switch (oid) {
        case 20:  // int8
        case 21:  // int2
        case 23:  // int4
        case 26:  // oid
            return FieldType::Integer;
        case 1700:
            return FieldType::Numeric;
        case 700:
        case 701:
            return FieldType::Float;
        case 1082:
            return FieldType::Date;
        case 1114:
        case 1184:
            return FieldType::DateTime;
        case 1083:
            return FieldType::Time;
        case 16:
            return FieldType::Boolean;
        case 17:
            return FieldType::Blob;
        default:
            return FieldType::Text;
    }
}

// Unquoted names come back in lower case; the module reads them as the original server
// gave them, in upper case. Names that were quoted (mixed case, blanks) stay as they are.
QString columnName(const char* raw) {
    QString n = QString::fromUtf8(raw);
    // A quoted name that is all lower case cannot be told from an unquoted one and is raised too:
    // "total" becomes TOTAL, while "Total" stays.
    if (n == n.toLower()) return n.toUpper();
    return n;
}

}  // namespace

// ---------------------------------------------------------------- Params

Param* Params::FindParam(const QString& name) const {
    // Names compare without case and the first match wins. The pointer belongs to the list and
    // dies at the next rebuild, so it must not be kept across a change of the SQL text.
    for (auto& p : m_items)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

Param& Params::ParamByName(const QString& name) const {
    Param* p = FindParam(name);
    if (!p)
        throw Error(
            QCoreApplication::translate("korva_db", "Parâmetro '%1' não encontrado").arg(name));
    return *p;
}

// Builds the new list beside the old one, since FindParam still reads the old values during the
// loop. A parameter whose name stays keeps its value; one missing from the new text is dropped
// with its value.
void Params::rebuild(const QStringList& names) {
    std::vector<std::unique_ptr<Param>> items;
    for (const QString& n : names) {
        auto p = std::make_unique<Param>(n);
        if (Param* old = FindParam(n)) p->SetValue(old->Value());
        items.push_back(std::move(p));
    }
    m_items = std::move(items);
}

QStringList Params::names() const {
    QStringList out;
    for (auto& p : m_items) out << p->Name();
    return out;
}

// ---------------------------------------------------------------- UpdateSQL

namespace {

// Dates and date-times share the timestamp type. Zero names no type, which leaves the server to
// infer it from the statement.
unsigned paramTypeOf(FieldType t) {
    switch (t) {
        case FieldType::Integer:
            return kInt8Type;
        case FieldType::Numeric:
        case FieldType::Float:
            return kNumericType;
        case FieldType::Date:
        case FieldType::DateTime:
            return kTimestampType;
        default:
            return 0;
    }
}

}  // namespace

// The system column xmin has type xid, which has no direct cast to bigint, hence the step through
// text. With alias "p" the inner part reads p.xmin. The output name is given in lower case, and
// columnName raises it again when the result is read.
QString RowVersionColumn(const QString& alias) {
    const QString col = alias.isEmpty() ? QStringLiteral("xmin") : alias + QStringLiteral(".xmin");
    return QStringLiteral("CAST(CAST(%1 AS text) AS bigint) AS %2")
        .arg(col, kRowVersionField.toLower());
}

// Uses the same casts as RowVersionColumn, so the number compared is in the form in which it was
// read. The OLD_ prefix makes UpdateSQL::statement bind the value the row had when it was read.
QString RowVersionCondition(const QString& alias) {
    const QString col = alias.isEmpty() ? QStringLiteral("xmin") : alias + QStringLiteral(".xmin");
    return QStringLiteral("CAST(CAST(%1 AS text) AS bigint) = :OLD_%2").arg(col, kRowVersionField);
}

QString RowVersionReturning() {
    return QStringLiteral("RETURNING ") + RowVersionColumn();
}

// Refuses a statement that could not detect a concurrent change: it must compare the old version,
// the dataset must have read it, and a written row must bring back its new one. A pass is
// remembered per statement kind and dataset until the text changes; a refusal is not, so the next
// attempt checks again.
void UpdateSQL::checkVersioned(const Dataset& ds, UpdateKind kind, Prepared& p) const {
    if (p.checkedFor == &ds) return;
    const QString n = Name.isEmpty() ? ds.Name : Name;
    auto refuse = [&](const QString& what) {
        throw Error(QCoreApplication::translate("korva_db", "%1: %2").arg(n, what));
    };
    const QString old = QStringLiteral("OLD_") + VersionField;
    if (kind != UpdateKind::Insert) {
        if (!p.names.contains(old, Qt::CaseInsensitive))
            refuse(QCoreApplication::translate(
                       "korva_db", "a instrução de %1 não confere a versão do registro (:%2)")
                       .arg(kind == UpdateKind::Delete ? QStringLiteral("exclusão")
                                                       : QStringLiteral("alteração"),
                            old));
        if (!ds.FindField(VersionField))
            refuse(QCoreApplication::translate("korva_db",
                                               "a consulta não lê a versão do registro (%1)")
                       .arg(VersionField));
    }
    // A row written and edited again before the window reopens compares what was written.
    const bool comparesLater = !ModifySQL.join(QString()).trimmed().isEmpty() ||
                               !DeleteSQL.join(QString()).trimmed().isEmpty();
    // A delete leaves no row to compare later. An insert needs its version back when a modify or
    // delete statement exists that could be applied to the new row afterwards.
    if (kind != UpdateKind::Delete && comparesLater) {
        // Returned by name: "RETURNING … AS versao_registro", or a routine's result column.
        const QRegularExpression field(QStringLiteral("(?<![:\\w\"])") +
                                           QRegularExpression::escape(VersionField) +
                                           QStringLiteral("\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
        // The lookbehind keeps parameters from passing for a returned column: in ":OLD_" plus the
        // field name the match would follow an underscore, and in ":" plus the name it would
        // follow the colon.
        if (!field.match(p.text).hasMatch())
            refuse(QCoreApplication::translate(
                       "korva_db", "a instrução de %1 não devolve a nova versão do registro (%2)")
                       .arg(kind == UpdateKind::Insert ? QStringLiteral("inclusão")
                                                       : QStringLiteral("alteração"),
                            VersionField));
    }
    p.checkedFor = &ds;
}

// Builds the statement and values for the dataset's current row. The item points at the SQL text
// inside m_cache, so this object must outlive it and the text of that kind must not change before
// the item has run. The parameter values are copied and may outlive the row's position.
BatchItem UpdateSQL::statement(Dataset& ds, UpdateKind kind) {
    Prepared& p = m_cache[int(kind)];
    QString text = SQL(kind).join(u'\n');
    if (text.trimmed().isEmpty()) {
        QString n = Name.isEmpty() ? ds.Name : Name;
        throw Error(
            QCoreApplication::translate("korva_db", "%1: instrução de atualização não definida")
                .arg(n));
    }
    // The named parameters are parsed again only when the text differs from the cached one. A new
    // text also voids the version check made for the old one.
    if (p.text != text || p.sql.empty()) {
        p.text = text;
        p.sql = bindNamedParams(text, &p.names);
        p.checkedFor = nullptr;
    }
    if (CompareRowVersion) checkVersioned(ds, kind, p);
    BatchItem item;
    item.sql = &p.sql;
    item.params.reserve(p.names.size());
    for (const QString& name : p.names) {
        // The prefix picks the stored value of a field instead of its edited one: for ":OLD_ID"
        // the name looked up is "ID".
        bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        Field* f = ds.FindField(old ? name.mid(4) : name);
        if (!f && old) f = ds.FindField(name);  // a field really named OLD_…
        if (!f)
            throw Error(
                QCoreApplication::translate("korva_db", "Campo '%1' não encontrado").arg(name));
        // Each parameter keeps its field's type, null or not, so one prepared statement
        // serves every row.
        CellView c = old && ds.FindField(name) == nullptr ? ds.oldCell(f->Index()) : f->view();
        ParamValue v;
        // An empty text is sent as null, so a field that was cleared and one that was never filled
        // reach the server alike.
        v.null = c.null || c.text.empty();
        v.text.assign(c.text);
        v.type = paramTypeOf(f->DataType());
        item.params.push_back(std::move(v));
    }
    return item;
}

// Zero rows touched by an update or delete means the key or version no longer matches, which
// raises StaleRow. A command that reports no count is treated the same way. An insert has no
// earlier row to match and passes.
void UpdateSQL::checkAffected(UpdateKind kind, PGresult* r, const QString& key) const {
    if (kind == UpdateKind::Insert) return;
    const char* n = PQcmdTuples(r);
    if (n && *n && std::atoi(n) > 0) return;
    QString msg = StaleMessage.isEmpty()
                      ? QCoreApplication::translate(
                            "korva_db",
                            "ATENÇÃO! Operação Cancelada, o registro %1 foi alterado ou excluído "
                            "por outro usuário!")
                      : StaleMessage;
    // The key is inserted only where the message has a place for it, so a custom StaleMessage may
    // do without one.
    if (msg.contains(QLatin1String("%1"))) msg = msg.arg(key);
    throw StaleRow(msg);
}

// Reads the key out of the statement itself: "WHERE A = :OLD_A AND B = :OLD_B" gives A and B, in
// order of appearance and without repeats. The version field is left out, because it says whether
// the row changed and not which row it is.
QStringList UpdateSQL::KeyFields(UpdateKind kind) const {
    if (kind == UpdateKind::Insert) return {};
    const QString text = kind == UpdateKind::Delete ? DeleteSQL.join(u'\n') : ModifySQL.join(u'\n');
    // The lookbehind rejects a second colon, so a cast written "::OLD_X" is not taken for a
    // parameter.
    static const QRegularExpression old(QStringLiteral("(?<![:\\w]):OLD_(\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList campos;
    for (auto it = old.globalMatch(text); it.hasNext();) {
        const QString nome = it.next().captured(1);
        if (nome.compare(VersionField, Qt::CaseInsensitive) == 0) continue;
        if (!campos.contains(nome, Qt::CaseInsensitive)) campos << nome;
    }
    return campos;
}

// Writes a single row, the dataset's current one. The key text is gathered after the statement ran
// and serves only the stale-row message, using StaleKeyField if set and otherwise the values of
// the key fields joined by commas.
void UpdateSQL::Apply(Dataset& ds, Database& db, UpdateKind kind) {
    BatchItem item = statement(ds, kind);
    Result r = db.exec(*item.sql, item.params, Database::Keep::FromFirstRun);
    QString key;
    if (kind != UpdateKind::Insert) {
        if (!StaleKeyField.isEmpty()) {
            key = ds.FieldByName(StaleKeyField).AsString();
        } else {
            QStringList partes;
            for (const QString& nome : KeyFields(kind))
                if (const Field* f = ds.FindField(nome)) partes << f->AsString();
            key = partes.join(QStringLiteral(", "));
        }
    }
    checkAffected(kind, r.get(), key);
}

// ---------------------------------------------------------------- Query

Query::Query() = default;
Query::Query(const QString& databaseName) : DatabaseName(databaseName) {}

Query::~Query() {
    setPgSource(nullptr);  // the result goes before the dataset underneath
    // The database would otherwise hold a pointer to a destroyed dataset. m_openOn is null when
    // the query is not open.
    if (m_openOn) m_openOn->unregisterDataset(this);
}

// A database set directly wins over the alias. The alias is resolved at each call, so an open
// query relies on m_openOn to stay with the database it opened on.
Database* Query::database() const {
    if (m_db) return m_db;
    return &Database::byAlias(DatabaseName);
}

void Query::SetSQL(const QStringList& lines) {
    // A new text closes the query: cached changes would go with it unseen.
    if (lines != m_sql) checkNoPendingUpdates(QStringLiteral("mudar a instrução"));
    // Closes even when the text is unchanged; only the check for pending changes depends on a
    // difference.
    Close();
    m_sql = lines;
    // Stays false while binding, so if parsing the text throws, the next open or execution binds
    // again instead of using the previous statement.
    m_boundValid = false;
    QStringList names;
    m_bound = bindNamedParams(Text(), &names);
    m_boundNames = names;
    m_boundValid = true;
    m_params.rebuild(names);
}

// Goes through SetSQL, so each added line closes the query and binds the whole text again. Values
// already set survive as long as their parameters remain in the text.
void Query::AddSQL(const QString& line) {
    QStringList l = m_sql;
    l << line;
    SetSQL(l);
}

// Gives the values in the order of the names, which is the order of the numbered parameters in the
// bound text. A value that cannot be converted is reported with its parameter's name.
std::vector<ParamValue> Query::paramValues(const QStringList& names) const {
    std::vector<ParamValue> out;
    out.reserve(names.size());
    for (const QString& n : names) {
        try {
            out.push_back(ParamValue::fromVariant(m_params.ParamByName(n).Value()));
        } catch (const Error& e) {
            throw Error(
                QCoreApplication::translate("korva_db", "Parâmetro '%1': %2").arg(n, e.message()));
        }
    }
    return out;
}

std::vector<Dataset::Column> Query::columnsOf(const PGresult* r) const {
    const int cols = PQnfields(r);
    std::vector<Column> columns;
    columns.reserve(size_t(cols));
    for (int c = 0; c < cols; ++c) {
        Column col{columnName(PQfname(r, c)), typeOfOid(PQftype(r, c)),
                   QString::fromUtf8(PQfname(r, c))};
        const Oid oid = PQftype(r, c);
        // Widths of int2 and int4; other types get 8, which has meaning only for integer columns.
        col.integerBytes = oid == 21 ? 2 : oid == 23 ? 4 : 8;
        // The modifier is -1 when the column declares no size, so the tests below leave precision,
        // scale and length at their defaults.
        const int mod = PQfmod(r, c);
        if (oid == 1700 && mod >= 4) {  // numeric(p, s): ((p << 16) | s) + 4
            // For numeric(10,2) the modifier is 655366. Less 4 it is 655362, whose upper 16 bits
            // give 10 and lower 16 bits give 2. A varchar(60) arrives as 64 and gives 60.
            col.precision = ((mod - 4) >> 16) & 0xffff;
            col.scale = (mod - 4) & 0xffff;
        }
        if ((oid == 1043 || oid == 1042) && mod >= 4) col.maxLength = mod - 4;  // varchar, char
        columns.push_back(std::move(col));
    }
    return columns;
}

void Query::doOpen() {
    Database* db = database();
    if (!m_boundValid) SetSQL(m_sql);
    // A paged open sends statements of its own, so a result fetched earlier for the plain
    // statement is of no use and is released.
    if (openPaged(db)) {
        m_fetched.reset();
        m_fetchedParams.clear();
        return;
    }
    Result r;
    const std::vector<ParamValue> values = paramValues(m_boundNames);
    // The fetched result is moved out before the comparison, so it serves at most one open and is
    // freed if the text or a value has changed since.
    if (m_fetched) {
        // What OpenTogether fetched, when it is still this statement with these values.
        Result fetched = std::move(m_fetched);
        if (m_fetchedSql == m_bound && sameValues(m_fetchedParams, values)) r = std::move(fetched);
        m_fetchedParams.clear();
    }
    if (!r) {
        try {
            r = db->exec(m_bound, values);
        } catch (const ServerError& e) {
            nomeiaTextoLongo(e, m_boundNames, values, nullptr);
            throw;
        }
    }
    // A command that returns no rows has already run by now; the error tells that it cannot fill a
    // dataset.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
        QString n = Name.isEmpty() ? QStringLiteral("Query") : Name;
        throw Error(QCoreApplication::translate("korva_db", "%1: a instrução não retorna registros")
                        .arg(n));
    }
    const int rows = PQntuples(r.get());
    // The query takes ownership first, because the dataset is then given a bare pointer to this
    // result. Columns and row count are set before the source is attached.
    m_result = std::move(r);
    setResultColumns(columnsOf(m_result.get()));
    // The row version travels with the row for the update object; no grid shows it.
    if (UpdateObject)
        if (Field* v = FindField(UpdateObject->VersionField)) v->Visible = false;
    setSourceRows(rows);
    setPgSource(m_result.get());
    db->registerDataset(this);
    // Closing must unregister from this same database, even if the alias or the direct database
    // changes meanwhile.
    m_openOn = db;
}

// -- paged reading

bool Query::openPaged(Database* db) {
    // Returns false, without touching the server, when paging is not fully configured or
    // Pages.keys gives no key statement for this text; doOpen then reads the whole result.
    m_paged = false;
    if (!Pages.keys || !Pages.page || Pages.keyField.isEmpty() || Pages.pageParam.isEmpty())
        return false;
    const QString text = Text();
    const QString keysText = Pages.keys(text);
    if (keysText.isEmpty()) return false;
    const QString n = Name.isEmpty() ? QStringLiteral("Query") : Name;
    QStringList keyNames;
    const std::string keysSql = bindNamedParams(keysText, &keyNames);
    // Both page statements are bound before the keys are read, so one that lacks the key parameter
    // fails without running a query.
    m_page = pageStatement(Pages.page(text));
    m_bigPage = Pages.bigPage ? pageStatement(Pages.bigPage(text)) : m_page;
    m_keptKeys = Pages.keptKeys;
    Result keys = db->exec(keysSql, paramValues(keyNames));
    if (PQresultStatus(keys.get()) != PGRES_TUPLES_OK || PQnfields(keys.get()) < 1)
        throw Error(QCoreApplication::translate("korva_db", "%1: a instrução não retorna registros")
                        .arg(n));
    m_keys = std::move(keys);
    // Sizes below 1 are raised to 1, since pageOf divides by the page size.
    m_firstPage = std::max(Pages.firstPage, 1);
    m_pageSize = std::max(Pages.pageSize, 1);
    const int rows = PQntuples(m_keys.get());
    // The key's position is found in the first page read. In m_rowInPage, -1 stands for a key
    // whose row was not found.
    m_keyColumn = -1;
    m_rowInPage.assign(size_t(rows), -1);
    m_pages.clear();
    // There is at least one page, even for no rows, because page 0 supplies the column
    // definitions. With a first page of 50, pages of 200 and 1000 rows, the last row (999) falls
    // in page 5, which makes 6 pages.
    m_pages.resize(size_t(pageOf(std::max(rows - 1, 0)) + 1));
    // readPage runs on m_openOn, so it is set before the first page. If that read fails it is
    // cleared again, as the dataset has not been registered yet.
    m_openOn = db;
    try {
        readPage(0);
    } catch (...) {
        m_openOn = nullptr;
        m_keys.reset();
        m_pages.clear();
        throw;
    }
    setResultColumns(columnsOf(m_pages[0].get()));
    if (UpdateObject)
        if (Field* v = FindField(UpdateObject->VersionField)) v->Visible = false;
    // The row count is that of the keys, so rows not yet read are counted too. No result is
    // attached as source here; values come through sourceValue, which finds the page.
    setSourceRows(rows);
    db->registerDataset(this);
    m_paged = true;
    return true;
}

// Values other than the keys are captured at open, so pages read later match the key list even if
// a parameter is changed while the query is open.
Query::PageStatement Query::pageStatement(const QString& text) const {
    PageStatement p;
    QStringList names;
    p.sql = bindNamedParams(text, &names);
    for (int i = 0; i < int(names.size()); ++i) {
        if (names[i].compare(Pages.pageParam, Qt::CaseInsensitive) == 0) {
            // The empty value holds the place of the key array, which readPage fills before each
            // run.
            p.keysAt = i;
            p.values.emplace_back();
        } else {
            p.values.push_back(paramValues({names[i]}).front());
        }
    }
    if (p.keysAt < 0)
        throw Error(QCoreApplication::translate("korva_db",
                                                "%1: a instrução da página não lê o parâmetro '%2'")
                        .arg(Name.isEmpty() ? QStringLiteral("Query") : Name, Pages.pageParam));
    return p;
}

// The first page has its own size. With 50 and 200, row 49 is in page 0, rows 50 to 249 in page 1,
// and row 250 starts page 2.
int Query::pageOf(int row) const {
    return row < m_firstPage ? 0 : 1 + (row - m_firstPage) / m_pageSize;
}

void Query::readPage(int page) const {
    const int first = m_firstPage, size = m_pageSize;
    const int rows = PQntuples(m_keys.get());
    // A walk over the rows reads each page after the one before: it gets twice the pages of
    // its last read (up to kMaxPagesRead), so reading every row takes a few statements.
    const int span =
        page > 0 && m_pages[size_t(page - 1)] ? std::min(2 * m_lastSpan, kMaxPagesRead) : 1;
    // Extends the read up to the span but stops at a page already held. After page 0, a forward
    // walk reads pages 1-2, then 3-6, doubling until kMaxPagesRead. A jump to a page whose
    // predecessor is not held reads one page.
    int last = page;
    while (last + 1 < int(m_pages.size()) && last + 1 - page < span && !m_pages[size_t(last + 1)])
        ++last;
    const auto start = [&](int p) { return p == 0 ? 0 : first + (p - 1) * size; };
    const int from = start(page);
    // The end is cut to the number of keys, since the last page may be partly filled and the first
    // page may be longer than the whole list.
    const int to = std::min(rows, last == 0 ? first : start(last) + size);
    // The keys as an array literal, each element quoted.
    std::string keys = "{";
    int count = 0;
    for (int r = from; r < to; ++r) {
        // A null key can match no row, so it is not sent, nor does it count towards the choice of
        // statement.
        if (PQgetisnull(m_keys.get(), r, 0)) continue;
        if (count++ > 0) keys += ',';
        keys += '"';
        for (const char* p = PQgetvalue(m_keys.get(), r, 0); *p; ++p) {
            // Inside a quoted array element a quote or a backslash must be escaped. The keys 7 and
            // a"b are written as {"7","a\"b"}.
            if (*p == '"' || *p == '\\') keys += '\\';
            keys += *p;
        }
        keys += '"';
    }
    keys += '}';
    // A few keys run the kept statement; more are planned for at each read, since the spans of
    // a walk grow and a plan kept for one size is wrong for another.
    const bool big = count > m_keptKeys;
    const PageStatement& p = big ? m_bigPage : m_page;
    p.values[size_t(p.keysAt)] = ParamValue{false, std::move(keys), 0};
    Result r = m_openOn->exec(p.sql, p.values,
                              big ? Database::Keep::Never : Database::Keep::FromSecondRun);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
        const QString n = Name.isEmpty() ? QStringLiteral("Query") : Name;
        throw Error(QCoreApplication::translate("korva_db", "%1: a instrução não retorna registros")
                        .arg(n));
    }
    // Found once and reused by later reads, and the dataset's columns come from page 0. The small
    // and big page statements must therefore return the same columns in the same order.
    if (m_keyColumn < 0) {
        for (int c = 0; c < PQnfields(r.get()) && m_keyColumn < 0; ++c)
            if (columnName(PQfname(r.get(), c)).compare(Pages.keyField, Qt::CaseInsensitive) == 0)
                m_keyColumn = c;
        if (m_keyColumn < 0) {
            const QString n = Name.isEmpty() ? QStringLiteral("Query") : Name;
            throw Error(QCoreApplication::translate("korva_db", "%1: Campo '%2' não encontrado")
                            .arg(n, Pages.keyField));
        }
    }
    // The server may return the rows in any order, so they are matched to the key list by key
    // text. The views point into r, which has to stay alive while the map is used. If a key comes
    // back twice, its first row is kept.
    std::unordered_map<std::string_view, int> place;
    place.reserve(size_t(PQntuples(r.get())));
    for (int i = 0; i < PQntuples(r.get()); ++i)
        if (!PQgetisnull(r.get(), i, m_keyColumn))
            place.emplace(std::string_view(PQgetvalue(r.get(), i, m_keyColumn),
                                           size_t(PQgetlength(r.get(), i, m_keyColumn))),
                          i);
    for (int row = from; row < to; ++row) {
        const auto it = place.find(std::string_view(PQgetvalue(m_keys.get(), row, 0),
                                                    size_t(PQgetlength(m_keys.get(), row, 0))));
        // The position counts from the start of this whole result, not of the page, because the
        // pages of one read share it. The key must have the same text form in both statements, or
        // the row is taken as gone.
        m_rowInPage[size_t(row)] = it == place.end() ? -1 : it->second;
    }
    // The pages of this read share one result, which is freed when the last of them lets go. They
    // are filled at the end, so a read that throws leaves them marked unread and is tried again at
    // the next access.
    const std::shared_ptr<PGresult> lidas(r.release(), PQclear);
    for (int p = page; p <= last; ++p) m_pages[size_t(p)] = lidas;
    m_lastSpan = last - page + 1;
}

// Counts pages held, not statements run, since one statement may fill several pages.
int Query::pagesRead() const {
    int n = 0;
    for (const auto& r : m_pages) n += r ? 1 : 0;
    return n;
}

// Reads several queries in one batch and then opens them in the given order, skipping nulls and
// those already active. If an open fails, the whole group handled here is closed, so the caller is
// not left with part of it open.
void Query::OpenTogether(const std::vector<Query*>& queries) {
    std::vector<Query*> todo;
    for (Query* q : queries)
        if (q && !q->Active()) todo.push_back(q);
    if (todo.empty()) return;
    auto closeAll = [&] {
        for (Query* q : todo) {
            q->m_fetched.reset();
            q->m_fetchedParams.clear();
            q->Close();
        }
    };
    auto oneByOne = [&] {
        try {
            for (Query* q : todo) q->Open();
        } catch (...) {
            closeAll();
            throw;
        }
    };
    Database* db = todo.front()->database();
    bool sameDb = true;
    for (Query* q : todo) sameDb = sameDb && q->database() == db;
    // A batch runs on one connection and gains nothing for a single query, so these cases open one
    // after another.
    if (todo.size() == 1 || !sameDb) return oneByOne();
    std::vector<BatchItem> items;
    items.reserve(todo.size());
    for (Query* q : todo) {
        if (!q->m_boundValid) q->SetSQL(q->m_sql);
        // The item points at the query's own bound text, so that text must stay unchanged until
        // the results are handed out. A parameter that cannot be converted throws here, before any
        // query has opened.
        items.push_back({&q->m_bound, q->paramValues(q->m_boundNames)});
    }
    std::vector<Result> results;
    try {
        results = db->readBatch(items, [&](int i) {
            return todo[size_t(i)]->Name.isEmpty() ? QStringLiteral("Query:")
                                                   : todo[size_t(i)]->Name + u':';
        });
    } catch (const ServerError&) {
        // Each on its own, with the engine's retries (a parameter whose type the statement
        // does not tell) and the failing statement's own error.
        return oneByOne();
    }
    try {
        for (size_t i = 0; i < todo.size(); ++i) {
            Query& q = *todo[i];
            // Open reaches doOpen, which takes this result if text and values still match and
            // otherwise runs the statement again.
            q.m_fetched = std::move(results[i]);
            q.m_fetchedSql = *items[i].sql;
            q.m_fetchedParams = std::move(items[i].params);
            q.Open();
            // Releases whatever the open did not use, so it cannot serve a later one.
            q.m_fetched.reset();
            q.m_fetchedParams.clear();
        }
    } catch (...) {
        closeAll();
        throw;
    }
}

namespace {

// What each query would send on Open now, with the database they open on; one on another
// database, or with a value it refuses on Open, is left out (it reads alone).
template <class Envia>
void comoAbririam(const std::vector<Query*>& queries, Envia envia) {
    if (queries.empty()) return;
    Database* db = queries.front()->database();
    // Each statement as doOpen sends it: the text with $n, the values of its named
    // parameters. One on another database, or with a value it refuses on Open, reads alone.
    std::vector<std::string> texts;
    std::vector<std::vector<ParamValue>> values;
    texts.reserve(queries.size());
    for (Query* q : queries) {
        if (q->database() != db) continue;
        QStringList names;
        // Binds a copy of the text instead of calling SetSQL, which would close the query.
        std::string text = bindNamedParams(q->Text(), &names);
        std::vector<ParamValue> v;
        v.reserve(size_t(names.size()));
        try {
            for (const QString& n : names)
                v.push_back(ParamValue::fromVariant(q->ParamByName(n).Value()));
        } catch (const Error&) {
            continue;
        }
        texts.push_back(std::move(text));
        values.push_back(std::move(v));
    }
    // The items point into texts, so they are built once that vector has stopped growing; an
    // earlier pointer could dangle after a reallocation. The list may be empty if every query was
    // left out.
    std::vector<BatchItem> items(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) items[i] = {&texts[i], std::move(values[i])};
    envia(*db, items);
}

}  // namespace

// Opens nothing: it passes the statements to the overload that takes a database, and the queries
// still have to be opened by the caller.
void readAhead(const std::vector<Query*>& queries) {
    comoAbririam(queries,
                 [](Database& db, const std::vector<BatchItem>& items) { readAhead(db, items); });
}

void readWithCommit(const std::vector<Query*>& queries) {
    comoAbririam(queries, [](Database& db, const std::vector<BatchItem>& items) {
        readWithCommit(db, items);
    });
}

void Query::doClose() {
    // The dataset lets go of its pointer before the result behind it is freed. A result waiting in
    // m_fetched is left alone, as it belongs to the next open.
    setPgSource(nullptr);
    m_result.reset();
    m_paged = false;
    m_keys.reset();
    m_pages.clear();
    m_rowInPage.clear();
    if (m_openOn) m_openOn->unregisterDataset(this);
    m_openOn = nullptr;
}

// The pointer returned lies inside a result owned by this query and is valid until it closes. In
// paged mode a read may run a statement on the server, and so may throw.
const char* Query::sourceValue(int r, int c, int* len, bool* isNull) const {
    PGresult* res = m_result.get();
    if (m_paged) {
        *isNull = true;
        if (r < 0 || r >= int(m_rowInPage.size())) return nullptr;
        const int page = pageOf(r);
        if (!m_pages[size_t(page)]) readPage(page);
        const int inPage = m_rowInPage[size_t(r)];
        // The row still counts as a row of the dataset: its key column shows the key and its other
        // columns read as null.
        if (inPage < 0) {
            // Gone since the keys were read: only its key is known.
            if (c != m_keyColumn) return nullptr;
            *isNull = false;
            *len = PQgetlength(m_keys.get(), r, 0);
            return PQgetvalue(m_keys.get(), r, 0);
        }
        res = m_pages[size_t(page)].get();
        // From here r is a position in the page's result, no longer a row of the dataset.
        r = inPage;
    }
    // A null reads as an empty text: only an empty one needs the null flag asked.
    const char* v = PQgetvalue(res, r, c);
    // libpq gives an empty string for a null, so the flag is asked only for empty texts and a real
    // empty text is still returned as a value.
    if (!v || (*v == '\0' && PQgetisnull(res, r, c))) {
        *isNull = true;
        return nullptr;
    }
    *isNull = false;
    *len = PQgetlength(res, r, c);
    return v;
}

bool Query::keepsAppliedUpdates() const {
    const Database* db = m_openOn;
    // Asks the database the query is open on, not the one its alias names now; a closed query
    // answers false.
    return db && db->InTransaction();
}

void Query::writeUpdate(UpdateKind kind) {
    if (UpdateObject) return UpdateObject->Apply(*this, *database(), kind);
    Dataset::writeUpdate(kind);
}

void Query::writeUpdates(const std::vector<UpdateKind>& kinds) {
    // A handler in OnUpdateRecord has to see each row, and without an update object there are no
    // statements to send, so both cases go through the base class.
    if (!UpdateObject || OnUpdateRecord) return Dataset::writeUpdates(kinds);
    Database& db = *database();
    std::vector<BatchItem> items;
    items.reserve(kinds.size());
    for (int i = 0; i < int(kinds.size()); ++i) {
        // Makes the change the current row, because statement takes its values from the dataset's
        // current fields.
        readRow(i);
        items.push_back(UpdateObject->statement(*this, kinds[i]));
    }
    // Values the statements returned (a new row version) go into the rows once all passed.
    std::vector<std::vector<std::pair<int, Cell>>> returned(kinds.size());
    // Each row is named by its own key, the fields its statement finds it by.
    std::vector<QStringList> chaves(kinds.size());
    for (int i = 0; i < int(kinds.size()); ++i) chaves[i] = UpdateObject->KeyFields(kinds[i]);
    try {
        db.execBatch(
            items, [&](int i) { return rowKeyText(i, chaves[i]) + u':'; },
            [&](int i, PGresult* r) {
                const char* touched = PQcmdTuples(r);
                // The key text is built only for a row that was not touched, so rows that pass
                // cost no extra positioning.
                if (kinds[i] != UpdateKind::Insert && !(touched && std::atoi(touched) > 0)) {
                    // The user reads the row by its key's values (the query's first column
                    // when it reads no key), without the columns' names.
                    readRow(i);
                    QStringList valores;
                    for (const QString& nome : UpdateObject->StaleKeyField.isEmpty()
                                                   ? chaves[i]
                                                   : QStringList{UpdateObject->StaleKeyField})
                        if (const Field* f = FindField(nome)) valores << f->AsString();
                    // With no key value found, the first data field stands in; the loop ends as
                    // soon as one value has been added.
                    for (int k = 0; valores.isEmpty() && k < FieldCount(); ++k)
                        if (Fields(k).Kind() == FieldKind::Data) valores << Fields(k).AsString();
                    const QString key = valores.join(QStringLiteral(", "));
                    UpdateObject->checkAffected(kinds[i], r, key);
                }
                // Values are taken back only from a result of exactly one row. Columns that match
                // no field of the dataset are ignored.
                if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1) return;
                for (int c = 0; c < PQnfields(r); ++c)
                    if (Field* f = FindField(columnName(PQfname(r, c))))
                        returned[i].push_back(
                            {f->Index(),
                             PQgetisnull(r, 0, c)
                                 ? Cell{}
                                 : Cell{false, std::string(PQgetvalue(r, 0, c),
                                                           size_t(PQgetlength(r, 0, c)))}});
            });
    } catch (const ServerError& e) {
        const auto rotulo = [this](const QString& nome) {
            const Field* f = FindField(nome);
            return f && !f->DisplayLabel.isEmpty() ? f->DisplayLabel : nome;
        };
        // The error does not tell here which row failed, so the values of the rows are searched in
        // order. The label shown to the user replaces the field name where one is set.
        for (int i = 0; i < int(kinds.size()); ++i)
            nomeiaTextoLongo(e, UpdateObject->ParameterNames(kinds[i]), items[i].params, rotulo);
        throw;
    }
    // Reached only when the whole batch passed, so a refused batch leaves the rows' values as they
    // were. A row whose statement returned nothing gets an empty list.
    for (int i = 0; i < int(kinds.size()); ++i) setAppliedValues(i, returned[i]);
}

// Runs the statement without opening the dataset, and any rows it returns are dropped with the
// result. A command that reports no count leaves m_rowsAffected at 0, while one that fails leaves
// the previous count in place.
void Query::ExecSQL() {
    Database* db = database();
    if (!m_boundValid) SetSQL(m_sql);
    const std::vector<ParamValue> values = paramValues(m_boundNames);
    Result r;
    try {
        r = db->exec(m_bound, values);
    } catch (const ServerError& e) {
        nomeiaTextoLongo(e, m_boundNames, values, nullptr);
        throw;
    }
    const char* n = PQcmdTuples(r.get());
    m_rowsAffected = (n && *n) ? std::atoi(n) : 0;
}

}  // namespace korva::db
