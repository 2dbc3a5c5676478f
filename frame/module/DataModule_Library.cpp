#include "frame/module/DataModule_Library.h"

#include "platform/db/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTextStream>
#include <QWidget>
#include <algorithm>

namespace korva::frame {

TDataModule_Library* DataModule_Library = nullptr;

// ---------------------------------------------------------------- ObjetosDoModulo

std::vector<QPointer<QObject>>& ObjetosDoModulo::lista() {
    static std::vector<QPointer<QObject>> objetos;
    return objetos;
}

void ObjetosDoModulo::Adota(QObject* objeto) {
    if (!objeto) return;
    auto& l = lista();
    l.erase(std::remove_if(l.begin(), l.end(), [](const QPointer<QObject>& p) { return !p; }),
            l.end());
    for (const auto& p : l)
        if (p == objeto) return;
    l.emplace_back(objeto);
}

void ObjetosDoModulo::Libera(QObject* objeto) {
    if (!objeto) return;
    auto& l = lista();
    l.erase(std::remove_if(l.begin(), l.end(),
                           [&](const QPointer<QObject>& p) { return !p || p == objeto; }),
            l.end());
    delete objeto;
}

void ObjetosDoModulo::LiberaTodos() {
    // Windows go first: they may still hold queries on the data module's database.
    for (bool janelas : {true, false}) {
        for (;;) {
            auto& l = lista();
            auto it = std::find_if(l.rbegin(), l.rend(), [&](const QPointer<QObject>& p) {
                return p && p->isWidgetType() == janelas;
            });
            if (it == l.rend()) break;
            QObject* o = *it;
            l.erase(std::next(it).base());
            delete o;
        }
    }
    lista().clear();
}

std::vector<QObject*> ObjetosDoModulo::Vivos() {
    std::vector<QObject*> out;
    for (const auto& p : lista())
        if (p) out.push_back(p.data());
    return out;
}

// ---------------------------------------------------------------- TcxLocalizer

namespace {

// The sections of an INI file in the order the file has them, with their keys.
std::vector<std::pair<QString, QMap<QString, QString>>> leIni(const QString& fileName) {
    std::vector<std::pair<QString, QMap<QString, QString>>> secoes;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return secoes;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#')) continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            secoes.emplace_back(linha.mid(1, linha.size() - 2).trimmed(), QMap<QString, QString>());
            continue;
        }
        const qsizetype eq = linha.indexOf(u'=');
        if (eq <= 0 || secoes.empty()) continue;
        secoes.back().second.insert(linha.left(eq).trimmed(), linha.mid(eq + 1).trimmed());
    }
    return secoes;
}

}  // namespace

void TcxLocalizer::LoadFromFile(const QString& fileName) {
    FileName = fileName;
    Languages.clear();
    for (const auto& secao : leIni(fileName)) Languages << secao.first;
    LanguageIndex = -1;
    Active = false;
    Texts.clear();
}

void TcxLocalizer::SetLanguageIndex(int index) {
    Texts.clear();
    LanguageIndex = -1;
    const auto secoes = leIni(FileName);
    if (index < 0 || index >= int(secoes.size())) return;
    LanguageIndex = index;
    Texts = secoes[index].second;
}

QString TcxLocalizer::Text(const QString& key, const QString& defaultText) const {
    if (!Active) return defaultText;
    auto it = Texts.find(key);
    return it == Texts.end() ? defaultText : it.value();
}

// ---------------------------------------------------------------- TDataModule_Library

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner),
      Database1(QStringLiteral("Data_Base")),
      siLangDispatcher_Main(ui::LangDispatcher::Main()) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.DriverName = QStringLiteral("ORACLE");
    Database1.LoginPrompt = false;
    Database1.Params = ParametrosArmazenados();
    Database1.AfterConnect = [this](db::Database& d) { Database1AfterConnect(d); };
    siLangDispatcher_Main.SetActiveLanguage(ui::langPortuguese);
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    if (DataModule_Library == this) DataModule_Library = nullptr;
    // The module's translator of the Spanish and English texts goes with the module.
    siLangDispatcher_Main.SetActiveLanguage(ui::langPortuguese);
    Database1.AfterConnect = nullptr;
}

QStringList TDataModule_Library::ParametrosArmazenados() {
    return {
        QStringLiteral("SERVER NAME="),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME="),
        QStringLiteral("PASSWORD="),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::DataModuleCreate() {
    const QString arquivo = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("traducaodevexpress.ini"));
    if (!QFileInfo::exists(arquivo)) return;
    cxLocalizer.LoadFromFile(arquivo);
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.Active = true;
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    db::Query q;
    q.setDatabase(&database);
    // No SET ROLE: the login (the module's own or a user's) holds the ERP rights as a member of
    // the ERP group, and stays the session's user, which rights and audit rows read.
    q.SetSQL(QStringLiteral("CALL KORVA.SET_NLS_PARAMETERS()"));
    q.ExecSQL();
    q.SetSQL(QStringLiteral("CALL KORVA.PKG_KORVA.SET_EMPRESA(:empresa)"));
    bool lida = false;
    const qint64 empresa =
        Parametro(database.Params, QStringLiteral("DEFAULT COMPANY")).trimmed().toLongLong(&lida);
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(lida ? empresa : 1);
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(qint64 codigoEmpresa) {
    db::Query q;
    q.setDatabase(&BancoDoModulo());
    q.SetSQL(QStringLiteral("CALL KORVA.PKG_KORVA.SET_EMPRESA(:empresa)"));
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(codigoEmpresa);
    q.ExecSQL();
}

QString TDataModule_Library::Parametro(const QStringList& parametros, const QString& nome) {
    for (const QString& linha : parametros) {
        const qsizetype eq = linha.indexOf(u'=');
        if (eq < 0) continue;
        if (linha.left(eq).compare(nome, Qt::CaseInsensitive) == 0) return linha.mid(eq + 1);
    }
    return {};
}

QString TDataModule_Library::Parametro(const QString& nome) const {
    return Parametro(Database1.Params, nome);
}

QStringList TDataModule_Library::ParametrosVisiveis() const {
    QStringList out;
    out.reserve(Database1.Params.size());
    for (const QString& linha : Database1.Params) {
        const qsizetype eq = linha.indexOf(u'=');
        if (eq >= 0 &&
            linha.left(eq).compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0 &&
            eq + 1 < linha.size())
            out << linha.left(eq + 1) + QStringLiteral("********");
        else
            out << linha;
    }
    return out;
}

int TDataModule_Library::Idioma() const {
    return siLangDispatcher_Main.ActiveLanguage();
}

db::Database& BancoDoModulo() {
    db::Database& d = db::Database::byAlias(QStringLiteral("Data_Base"));
    if (!d.Connected()) d.Open();
    return d;
}

}  // namespace korva::frame
