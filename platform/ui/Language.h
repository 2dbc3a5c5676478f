#pragma once
// The language dispatcher and the translation component of each window.
//
// Each window class keeps one table of its texts in the three languages (Portuguese, the
// source language; Spanish; English): captions and hints by control name and property
// ("B_Novo.Caption", "B_Novo.Hint", the window's own "F_X.Caption") and numbered strings
// ("IDS_0"). The table is a static object of the window's unit; its translation component
// (siLang_<window>) applies it to the window and registers with the dispatcher, which
// re-translates every linked window at once when the language changes. A text missing in
// Spanish or English falls back to Portuguese.
//
// The tables in code are the source of what they hold. The tool korva_lang_export writes them
// as Qt Linguist files (translations/korva_es.ts, korva_en.ts: context = window class, source
// = Portuguese, comment = key). A window laid out in a Designer file has its captions there,
// in Portuguese, once; lupdate reads them (and the code's QCoreApplication::translate calls)
// into translations/korva_windows_es.ts and korva_windows_en.ts, where the Spanish and English
// are kept. The build compiles all four into .qm files that the dispatcher installs on a
// change of language, before it translates the tables and tells every window, which then
// translates its layouts again (Form::setupLayout).
#include "platform/ui/Component.h"

#include <QObject>
#include <QString>
#include <vector>

class QTranslator;

namespace korva::ui {

enum Language : int { langPortuguese = 1, langSpanish = 2, langEnglish = 3 };

struct LangText {
    QString key;  // "IDS_0" or "ControlName.Property"
    QString pt;
    QString es;
    QString en;
};

class LangTable {
  public:
    // Registers the table for the Linguist export.
    LangTable(QString context, std::vector<LangText> entries);
    ~LangTable();
    LangTable(const LangTable&) = delete;
    LangTable& operator=(const LangTable&) = delete;

    const QString& Context() const { return m_context; }
    const std::vector<LangText>& Entries() const { return m_entries; }
    const LangText* Find(const QString& key) const;
    // The text of key in a language (Portuguese when that language has none); null when the
    // table has no such key.
    QString Text(const QString& key, int language) const;

    static std::vector<const LangTable*> All();

  private:
    QString m_context;
    std::vector<LangText> m_entries;
};

class LangComponent;

class LangDispatcher : public QObject {
    Q_OBJECT
  public:
    explicit LangDispatcher(QObject* parent = nullptr);
    ~LangDispatcher() override;

    // The module's dispatcher (siLangDispatcher_Main).
    static LangDispatcher& Main();

    int ActiveLanguage() const { return m_language; }
    // 1 Portuguese, 2 Spanish, 3 English (other values are ignored): every linked window is
    // translated at once.
    void SetActiveLanguage(int language);
    static QString LanguageName(int language);

    void Link(LangComponent* c);
    void Unlink(LangComponent* c);
    const std::vector<LangComponent*>& Components() const { return m_components; }

  signals:
    void languageChanged(int language);

  private:
    void installTranslator();
    int m_language = langPortuguese;
    std::vector<LangComponent*> m_components;
    std::vector<QTranslator*> m_translators;
};

class LangComponent : public QObject, public Component {
    Q_OBJECT
  public:
    // owner: the window (or any object whose descendants carry the names of the table).
    // The name defaults to "siLang_" + the context without its leading "T".
    LangComponent(QObject* owner, const LangTable& table, LangDispatcher* dispatcher = nullptr);
    ~LangComponent() override;

    const LangTable& Table() const { return *m_table; }
    LangDispatcher* Dispatcher() const { return m_dispatcher; }
    void SetDispatcher(LangDispatcher* d);
    int ActiveLanguage() const;

    // The text of id ("IDS_0") in the active language; empty when the table has none.
    QString GetText(const QString& id) const;
    QString GetText(int n) const { return GetText(QStringLiteral("IDS_%1").arg(n)); }
    QString GetTextOrDefault(const QString& id, const QString& defaultText) const;

    // Applies the captions and hints of the table in the active language (or the one given).
    void Translate();
    void Translate(int language);
    // Keys of the last Translate whose control or property was not found.
    const QStringList& Unresolved() const { return m_unresolved; }

  private:
    Component* findTarget(const QString& name) const;
    const LangTable* m_table;
    LangDispatcher* m_dispatcher = nullptr;
    QStringList m_unresolved;
};

// The kit's own texts (dialog buttons and captions, navigator hints, conversion messages) in
// the active language of the module's dispatcher.
QString kitText(const char* key);

// Writes korva_es.ts and korva_en.ts into dir from every registered table. False when a file
// cannot be written.
bool writeLinguistFiles(const QString& dir);

}  // namespace korva::ui
