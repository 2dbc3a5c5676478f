/*
 * Loads the fixed code tables, payment-form lists and GPS codes from resources built into the
 * program and answers searches over them. Each data file is parsed on the first call that needs it
 * and kept in a static constant, so later calls only read memory. A missing or malformed file
 * throws std::logic_error; as the static is then not initialised, the next call tries again.
 * Positions are 0-based and follow the order in the data, which other rules rely on when they
 * compare item numbers.
 */
#include "modalities/rules/Codigos.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

// Resources of a static library need their initialiser called by name, outside any namespace.
static void iniciaDadosRegras() {
    Q_INIT_RESOURCE(regras_dados);
}

namespace korva::modalidades::regras {

namespace {

QByteArray leRecurso(const QString& nome) {
    // The static runs the resource initialiser once, before the first open; without it the linker
    // may drop the resource and the open below would fail.
    static const bool iniciado = (iniciaDadosRegras(), true);
    (void)iniciado;
    QFile f(QStringLiteral(":/modalidades/regras/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        throw std::logic_error("modality data file missing: " + nome.toStdString());
    return f.readAll();
}

QJsonObject leJson(const QString& nome) {
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(leRecurso(nome), &erro);
    // Valid JSON is not enough: the root must be an object, since the callers go through its keys.
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        throw std::logic_error("modality data file unreadable: " + nome.toStdString() + ": " +
                               erro.errorString().toStdString());
    return doc.object();
}

struct Tabelas {
    QHash<QString, QList<ValorCodigo>> porNome;
    QStringList nomes;
};

const Tabelas& tabelas() {
    static const Tabelas t = [] {
        Tabelas r;
        const QJsonObject raiz = leJson(QStringLiteral("codigos.json"));
        // QJsonObject iterates in key order, so `nomes` comes out sorted by name and not as
        // written in the file. The values inside a table are an array and keep their order.
        for (auto it = raiz.begin(); it != raiz.end(); ++it) {
            // Top-level entries of another type are passed over without an error.
            if (!it->isObject()) continue;
            QList<ValorCodigo> valores;
            for (const QJsonValue& v : it->toObject().value(u"valores").toArray()) {
                const QJsonArray par = v.toArray();
                // Each value is a pair, code then caption. A missing element reads as an empty
                // string, so a short pair does not throw.
                valores.append({par.at(0).toString(), par.at(1).toString()});
            }
            r.porNome.insert(it.key(), valores);
            r.nomes.append(it.key());
        }
        return r;
    }();
    return t;
}

// Gives the key of the page's list in formas_lancamento.json; the two spellings must match
// exactly. Pages without a fixed list get an empty key.
QString chaveDaPagina(PaginaBanco pagina) {
    switch (pagina) {
        case PaginaBanco::BradescoPagFor:
            return QStringLiteral("BradescoPagFor");
        case PaginaBanco::Hsbc:
            return QStringLiteral("Hsbc");
        case PaginaBanco::Real:
            return QStringLiteral("Real");
        case PaginaBanco::Unibanco:
            return QStringLiteral("Unibanco");
        case PaginaBanco::Citibank:
            return QStringLiteral("Citibank");
        case PaginaBanco::Itau:
            return QStringLiteral("Itau");
        case PaginaBanco::Santander:
            return QStringLiteral("Santander");
        case PaginaBanco::BradescoCnab240:
            return QStringLiteral("BradescoCnab240");
        default:
            return {};
    }
}

}  // namespace

QList<ValorCodigo> TabelaCodigos(const QString& tabela) {
    return tabelas().porNome.value(tabela);
}

QStringList TabelasCodigos() {
    return tabelas().nomes;
}

QString DescricaoCodigo(const QString& tabela, const QString& valor) {
    for (const ValorCodigo& v : tabelas().porNome.value(tabela))
        if (v.valor == valor) return v.descricao;
    return {};
}

// The search is exact, with no trimming or change of case. With a repeated value the first
// position wins.
int ItemDoCodigo(const QString& tabela, const QString& valor) {
    const QList<ValorCodigo> valores = tabelas().porNome.value(tabela);
    for (int i = 0; i < valores.size(); ++i)
        if (valores[i].valor == valor) return i;
    return -1;
}

const QList<EntradaFormaLancamento>& EntradasFormaLancamento(PaginaBanco pagina) {
    static const QHash<QString, QList<EntradaFormaLancamento>> listas = [] {
        QHash<QString, QList<EntradaFormaLancamento>> r;
        const QJsonObject raiz = leJson(QStringLiteral("formas_lancamento.json"));
        for (auto it = raiz.begin(); it != raiz.end(); ++it) {
            if (!it->isArray()) continue;
            QList<EntradaFormaLancamento> entradas;
            for (const QJsonValue& v : it->toArray()) {
                const QJsonObject o = v.toObject();
                entradas.append({o.value(u"texto").toString(), o.value(u"codigo").toString()});
            }
            r.insert(it.key(), entradas);
        }
        return r;
    }();
    // Lets the function return a reference even when the page has no list. Both statics outlive
    // the callers, so the reference stays valid.
    static const QList<EntradaFormaLancamento> nenhuma;
    auto it = listas.constFind(chaveDaPagina(pagina));
    return it == listas.cend() ? nenhuma : *it;
}

// Both sides are trimmed because some listed texts end in a tab that a stored description may have
// lost. If two entries differ only in such blanks, the first is returned.
std::optional<int> PosicaoDaDescricao(PaginaBanco pagina, const QString& descricao) {
    const QString procurada = descricao.trimmed();
    const QList<EntradaFormaLancamento>& entradas = EntradasFormaLancamento(pagina);
    for (int i = 0; i < entradas.size(); ++i)
        if (entradas[i].texto.trimmed() == procurada) return i;
    return std::nullopt;
}

const QList<CodigoGpsUnibanco>& CodigosGpsUnibanco() {
    static const QList<CodigoGpsUnibanco> codigos = [] {
        QList<CodigoGpsUnibanco> r;
        const QStringList linhas = QString::fromUtf8(leRecurso(QStringLiteral("inss_unibanco.csv")))
                                       .split(u'\n', Qt::SkipEmptyParts);
        // Empty lines were dropped by the split, so the number in the error message counts only
        // the filled lines, with the header as 1.
        for (int i = 1; i < linhas.size(); ++i) {  // the first line names the columns
            const QStringList campos = linhas[i].split(u';');
            bool ok = false;
            const int codigo = campos.value(0).toInt(&ok);
            // Exactly three fields are needed: code, document type, description. "10;X;" passes
            // with an empty description, while "10;X" throws.
            if (!ok || campos.size() != 3)
                throw std::logic_error("inss_unibanco.csv: bad line " + std::to_string(i + 1));
            r.append({codigo, campos[1], campos[2]});
        }
        return r;
    }();
    return codigos;
}

}  // namespace korva::modalidades::regras
