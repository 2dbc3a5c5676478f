/*
 * Holds texts in Portuguese, Spanish and English and switches a running program between them.
 * Tables enter themselves in a registry when constructed; a component ties one table to an owner
 * and writes its texts into the owner's components by name. Components link to a dispatcher, which
 * holds the active language: on a change the main one swaps Qt's translators, then the linked
 * components are retranslated, then a signal goes out. Portuguese is the source language, so it is
 * the fallback and has no translation file of the module's own. The registry also feeds the export
 * of Qt Linguist files.
 */
#include "platform/ui/Language.h"

#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <QXmlStreamWriter>
#include <algorithm>
#include <map>

namespace korva::ui {

namespace {

// A function-local static, because tables such as g_kitTable register themselves during static
// initialisation. It is complete before the first table's constructor ends, so it is also
// destroyed after that table and the destructor can still use it.
std::vector<const LangTable*>& registry() {
    static std::vector<const LangTable*> r;
    return r;
}

// An empty translation falls back to Portuguese: Spanish for "Button.OK" gives "Aceptar", but
// would give "OK" if the Spanish text were empty. The result refers into the entry, so it is valid
// only as long as the entry is.
const QString& pick(const LangText& t, int language) {
    if (language == langSpanish && !t.es.isEmpty()) return t.es;
    if (language == langEnglish && !t.en.isEmpty()) return t.en;
    return t.pt;
}

// The kit's own texts.
const LangTable g_kitTable(
    QStringLiteral("korva_ui"),
    {
        {QStringLiteral("Button.Yes"), QStringLiteral("&Sim"), QStringLiteral("&Sí"),
         QStringLiteral("&Yes")},
        {QStringLiteral("Button.No"), QStringLiteral("&Não"), QStringLiteral("&No"),
         QStringLiteral("&No")},
        {QStringLiteral("Button.OK"), QStringLiteral("OK"), QStringLiteral("Aceptar"),
         QStringLiteral("OK")},
        {QStringLiteral("Button.Cancel"), QStringLiteral("Cancelar"), QStringLiteral("Cancelar"),
         QStringLiteral("Cancel")},
        {QStringLiteral("Button.Abort"), QStringLiteral("&Abortar"), QStringLiteral("&Abortar"),
         QStringLiteral("&Abort")},
        {QStringLiteral("Button.Retry"), QStringLiteral("&Repetir"), QStringLiteral("&Reintentar"),
         QStringLiteral("&Retry")},
        {QStringLiteral("Button.Ignore"), QStringLiteral("&Ignorar"), QStringLiteral("&Ignorar"),
         QStringLiteral("&Ignore")},
        {QStringLiteral("Button.All"), QStringLiteral("&Todos"), QStringLiteral("&Todos"),
         QStringLiteral("&All")},
        {QStringLiteral("Button.NoToAll"), QStringLiteral("N&ão para todos"),
         QStringLiteral("N&o a todo"), QStringLiteral("N&o to All")},
        {QStringLiteral("Button.YesToAll"), QStringLiteral("Sim para t&odos"),
         QStringLiteral("Sí a t&odo"), QStringLiteral("Yes to &All")},
        {QStringLiteral("Button.Help"), QStringLiteral("&Ajuda"), QStringLiteral("&Ayuda"),
         QStringLiteral("&Help")},
        {QStringLiteral("Button.Close"), QStringLiteral("&Fechar"), QStringLiteral("&Cerrar"),
         QStringLiteral("&Close")},
        {QStringLiteral("Caption.Warning"), QStringLiteral("Aviso"), QStringLiteral("Advertencia"),
         QStringLiteral("Warning")},
        {QStringLiteral("Caption.Error"), QStringLiteral("Erro"), QStringLiteral("Error"),
         QStringLiteral("Error")},
        {QStringLiteral("Caption.Information"), QStringLiteral("Informação"),
         QStringLiteral("Información"), QStringLiteral("Information")},
        {QStringLiteral("Caption.Confirmation"), QStringLiteral("Confirmação"),
         QStringLiteral("Confirmación"), QStringLiteral("Confirm")},
        {QStringLiteral("Caption.Attention"), QStringLiteral("Atenção"), QStringLiteral("Atención"),
         QStringLiteral("Attention")},
        {QStringLiteral("Navigator.DeleteRecord"), QStringLiteral("Excluir registro?"),
         QStringLiteral("¿Borrar registro?"), QStringLiteral("Delete record?")},
        {QStringLiteral("Navigator.First"), QStringLiteral("Primeiro"), QStringLiteral("Primero"),
         QStringLiteral("First record")},
        {QStringLiteral("Navigator.Prior"), QStringLiteral("Anterior"), QStringLiteral("Anterior"),
         QStringLiteral("Prior record")},
        {QStringLiteral("Navigator.Next"), QStringLiteral("Próximo"), QStringLiteral("Siguiente"),
         QStringLiteral("Next record")},
        {QStringLiteral("Navigator.Last"), QStringLiteral("Último"), QStringLiteral("Último"),
         QStringLiteral("Last record")},
        {QStringLiteral("Navigator.Insert"), QStringLiteral("Inserir registro"),
         QStringLiteral("Insertar registro"), QStringLiteral("Insert record")},
        {QStringLiteral("Navigator.Delete"), QStringLiteral("Excluir registro"),
         QStringLiteral("Borrar registro"), QStringLiteral("Delete record")},
        {QStringLiteral("Navigator.Edit"), QStringLiteral("Alterar registro"),
         QStringLiteral("Modificar registro"), QStringLiteral("Edit record")},
        {QStringLiteral("Navigator.Post"), QStringLiteral("Gravar alterações"),
         QStringLiteral("Grabar cambios"), QStringLiteral("Post edit")},
        {QStringLiteral("Navigator.Cancel"), QStringLiteral("Cancelar alterações"),
         QStringLiteral("Cancelar cambios"), QStringLiteral("Cancel edit")},
        {QStringLiteral("Navigator.Refresh"), QStringLiteral("Atualizar dados"),
         QStringLiteral("Actualizar datos"), QStringLiteral("Refresh data")},
        {QStringLiteral("Message.InvalidDate"), QStringLiteral("'%1' não é uma data válida"),
         QStringLiteral("'%1' no es una fecha válida"), QStringLiteral("'%1' is not a valid date")},
    });

}  // namespace

// ---------------------------------------------------------------- LangTable

LangTable::LangTable(QString context, std::vector<LangText> entries)
    : m_context(std::move(context)), m_entries(std::move(entries)) {
    // The registry keeps this address without owning it; the destructor must take it out again, or
    // All() would hand out a dangling pointer.
    registry().push_back(this);
}

LangTable::~LangTable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Linear search without case; with duplicate keys the first entry wins. The pointer returned
// refers into the table's own list.
const LangText* LangTable::Find(const QString& key) const {
    for (const LangText& t : m_entries)
        if (t.key.compare(key, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// An unknown key gives a null string, which GetTextOrDefault() relies on to tell a missing text
// from an empty one.
QString LangTable::Text(const QString& key, int language) const {
    const LangText* t = Find(key);
    return t ? pick(*t, language) : QString();
}

std::vector<const LangTable*> LangTable::All() {
    return registry();
}

// ---------------------------------------------------------------- LangDispatcher

LangDispatcher::LangDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher"));
}

LangDispatcher::~LangDispatcher() {
    for (LangComponent* c : m_components) c->SetDispatcher(nullptr);
}

// The main dispatcher is created on first use, without a parent and behind a plain static pointer,
// so static destruction at exit does not destroy it and components that die late can still unlink
// from it.
LangDispatcher& LangDispatcher::Main() {
    static LangDispatcher* d = [] {
        auto* x = new LangDispatcher;
        x->setObjectName(QStringLiteral("siLangDispatcher_Main"));
        return x;
    }();
    return *d;
}

QString LangDispatcher::LanguageName(int language) {
    switch (language) {
        case langPortuguese:
            return QStringLiteral("Português");
        case langSpanish:
            return QStringLiteral("Español");
        case langEnglish:
            return QStringLiteral("English");
        default:
            return {};
    }
}

// An id out of range is ignored; the test relies on Portuguese being the lowest id and English the
// highest. The order of steps matters: the language is stored first because installTranslator()
// reads it, and the signal comes last so that listeners find the translators and the linked
// components already switched. Choosing the active language again repeats all of it.
void LangDispatcher::SetActiveLanguage(int language) {
    if (language < langPortuguese || language > langEnglish) return;
    m_language = language;
    installTranslator();
    // Translates over a copy, since a component that links itself meanwhile would invalidate
    // iterators of the live list.
    auto linked = m_components;
    for (LangComponent* c : linked) c->Translate(language);
    emit languageChanged(language);
}

void LangDispatcher::installTranslator() {
    // Translators act on the whole application, so only the main dispatcher touches them; another
    // one changes just its linked components. Before the application object exists nothing is
    // installed, and the language has to be set again later for the translators to load.
    if (!qApp || this != &Main()) return;
    // The previous set is removed before anything new is loaded; otherwise going from Spanish back
    // to Portuguese would leave Spanish texts in force, as no Portuguese file of the module would
    // override them.
    for (QTranslator* t : m_translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_translators.clear();
    // Qt's own texts (the file dialogs, the standard buttons) in the module's language;
    // English is Qt's source language.
    const char* qt = m_language == langSpanish      ? "qtbase_es"
                     : m_language == langPortuguese ? "qtbase_pt_BR"
                                                    : "";
    if (*qt) {
        auto* t = new QTranslator;
        // A missing Qt file is tolerated: Qt's own texts then stay in English and the module's
        // files are still loaded below.
        if (t->load(QLatin1String(qt), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(t);
            m_translators.push_back(t);
        } else {
            delete t;
        }
    }
    // Spanish asks for three files (qtbase_es, korva_es, korva_windows_es), English for the two of
    // the module, and Portuguese stops here with only qtbase_pt_BR.
    const char* suffix = m_language == langSpanish ? "es" : m_language == langEnglish ? "en" : "";
    if (!*suffix) return;
    // The tables of the windows in code, and what the layouts and the code's translate calls
    // carry (written by lupdate).
    for (const char* file : {"korva", "korva_windows"}) {
        // Qt searches the translator installed last first, so korva_windows wins over korva where
        // both translate the same text, and both win over Qt's file.
        auto* t = new QTranslator;
        if (t->load(QStringLiteral(":/korva/i18n/%1_%2.qm")
                        .arg(QLatin1String(file), QLatin1String(suffix)))) {
            QCoreApplication::installTranslator(t);
            m_translators.push_back(t);
        } else {
            delete t;
        }
    }
}

// Linking twice has no effect, so a component is translated once per change. The list does not own
// its components.
void LangDispatcher::Link(LangComponent* c) {
    if (std::find(m_components.begin(), m_components.end(), c) == m_components.end())
        m_components.push_back(c);
}

void LangDispatcher::Unlink(LangComponent* c) {
    m_components.erase(std::remove(m_components.begin(), m_components.end(), c),
                       m_components.end());
}

// ---------------------------------------------------------------- LangComponent

LangComponent::LangComponent(QObject* owner, const LangTable& table, LangDispatcher* dispatcher)
    : QObject(owner), Component(this), m_table(&table) {
    // The component keeps the address of the table, which therefore has to outlive it.
    declareClass(QStringLiteral("TLangComponent"), ControlKind::LangComponent);
    QString ctx = table.Context();
    // Only one leading T is dropped: the context "TF_OrdemCompra" gives the name
    // "siLang_F_OrdemCompra".
    if (ctx.startsWith(u'T')) ctx.remove(0, 1);
    setObjectName(QStringLiteral("siLang_") + ctx);
    SetDispatcher(dispatcher ? dispatcher : &LangDispatcher::Main());
    // Controls are taken to carry their Portuguese texts already, so that language needs no pass.
    // For the others the targets are looked up by name right now, so the component has to be
    // created after the controls its table names.
    if (ActiveLanguage() != langPortuguese) Translate();
}

// Without this the dispatcher would call a destroyed component on the next language change.
LangComponent::~LangComponent() {
    if (m_dispatcher) m_dispatcher->Unlink(this);
}

// Leaves the old dispatcher before joining the new one, so the component is in one list at most.
// The texts on screen do not change until the next Translate(), and with no dispatcher the
// language counts as Portuguese.
void LangComponent::SetDispatcher(LangDispatcher* d) {
    if (m_dispatcher) m_dispatcher->Unlink(this);
    m_dispatcher = d;
    if (m_dispatcher) m_dispatcher->Link(this);
}

int LangComponent::ActiveLanguage() const {
    return m_dispatcher ? m_dispatcher->ActiveLanguage() : int(langPortuguese);
}

QString LangComponent::GetText(const QString& id) const {
    return m_table->Text(id, ActiveLanguage());
}

QString LangComponent::GetTextOrDefault(const QString& id, const QString& defaultText) const {
    QString t = GetText(id);
    // Tests for null, not for empty: a text that is present but empty is returned as it is.
    return t.isNull() ? defaultText : t;
}

void LangComponent::Translate() {
    Translate(ActiveLanguage());
}

// Resolves the part of a key before the dot. The owner itself is tried first, by its name or as
// "Self", so it wins over a child of the same name. A Form answers through its own index and its
// answer is final, even when null; for another owner all descendants are searched, passing over
// objects that match by name but are not components.
Component* LangComponent::findTarget(const QString& name) const {
    QObject* owner = parent();
    if (!owner) return nullptr;
    if (name.compare(owner->objectName(), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Self"), Qt::CaseInsensitive) == 0)
        return Component::of(owner);
    if (auto* f = dynamic_cast<Form*>(owner)) return f->FindComponent(name);
    for (QObject* o : owner->findChildren<QObject*>())
        if (o->objectName().compare(name, Qt::CaseInsensitive) == 0)
            if (Component* c = Component::of(o)) return c;
    return nullptr;
}

void LangComponent::Translate(int language) {
    // Rebuilt on each run, so it lists only the keys that failed in the latest one.
    m_unresolved.clear();
    for (const LangText& t : m_table->Entries()) {
        // Splits at the first dot: "Self.Caption" sets the property "Caption" of the owner, and
        // "A.B.C" would set "B.C" on "A".
        int dot = t.key.indexOf(u'.');
        if (dot < 0) continue;  // a numbered string
        Component* c = findTarget(t.key.left(dot));
        // A missing component or a refused property is recorded and the loop goes on, so one stale
        // key does not keep the rest of the window from being translated.
        if (!c || !c->SetTextProperty(t.key.mid(dot + 1), pick(t, language))) m_unresolved << t.key;
    }
}

// ---------------------------------------------------------------- kit texts and export

QString kitText(const char* key) {
    // Follows the main dispatcher, whatever dispatcher a window's components use.
    return g_kitTable.Text(QLatin1String(key), LangDispatcher::Main().ActiveLanguage());
}

// Writes one file each for Spanish and English, replacing existing ones; Portuguese is the source
// and gets none. Returns false at the first file that fails, leaving those already written in
// place.
bool writeLinguistFiles(const QString& dir) {
    // Tables of one context are merged; contexts and keys keep a stable order.
    std::map<QString, std::vector<const LangText*>> contexts;
    // Collects addresses, not copies: Entries() must hand out the table's own list, and the tables
    // must live until both files are written.
    for (const LangTable* t : LangTable::All())
        for (const LangText& e : t->Entries()) contexts[t->Context()].push_back(&e);
    QDir().mkpath(dir);
    struct Target {
        const char* file;
        const char* language;
        int id;
    };
    for (const Target& target : {Target{"korva_es.ts", "es_ES", langSpanish},
                                 Target{"korva_en.ts", "en_US", langEnglish}}) {
        QFile f(QDir(dir).filePath(QLatin1String(target.file)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        QXmlStreamWriter w(&f);
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(4);
        w.writeStartDocument();
        w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
        w.writeStartElement(QStringLiteral("TS"));
        w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
        w.writeAttribute(QStringLiteral("language"), QLatin1String(target.language));
        w.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("pt_BR"));
        for (auto& [context, entries] : contexts) {
            w.writeStartElement(QStringLiteral("context"));
            w.writeTextElement(QStringLiteral("name"), context);
            for (const LangText* e : entries) {
                w.writeStartElement(QStringLiteral("message"));
                w.writeTextElement(QStringLiteral("source"), e->pt);
                // The key goes in as the disambiguating comment, so two keys with the same
                // Portuguese text stay separate messages and can be translated differently.
                w.writeTextElement(QStringLiteral("comment"), e->key);
                const QString& tr = target.id == langSpanish ? e->es : e->en;
                w.writeStartElement(QStringLiteral("translation"));
                // Shows translators what is still to be done. The attribute has to come before the
                // characters, since the writer accepts attributes only directly after the start of
                // an element.
                if (tr.isEmpty())
                    w.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
                w.writeCharacters(tr);
                w.writeEndElement();
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndDocument();
        if (f.error() != QFile::NoError) return false;
    }
    return true;
}

}  // namespace korva::ui
