#pragma once
// The module's data module: the one database object every query of the module names
// ("Data_Base"), the language dispatcher the windows' translations link to, the grid pack's
// translator, and the registry of the objects the module's application object owns.
#include "platform/db/Database.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

namespace korva::ui {
class LangDispatcher;
}

namespace korva::frame {

// Objects owned by the module's application object: the shared windows and the data module
// made when the module loads, and the windows it opens for the host. They are freed when the
// module is released (LibExit), windows first, the newest first, the data module last.
// An object that was freed by other means simply drops out.
class ObjetosDoModulo {
  public:
    static void Adota(QObject* objeto);
    // Frees one object now (adopted or not).
    static void Libera(QObject* objeto);
    // Frees every object left: widgets newest first, then the others newest first.
    static void LiberaTodos();
    // The objects still alive, oldest first.
    static std::vector<QObject*> Vivos();

  private:
    static std::vector<QPointer<QObject>>& lista();
};

// The grid pack's translator of its own texts (menus, dialogs and messages of the grids).
// Reads an INI file whose sections are the languages it offers, in the file's order; the
// selected section's keys give the texts.
struct TcxLocalizer {
    QString FileName;
    QStringList Languages;  // the sections of the file, in order
    int LanguageIndex = -1;
    bool Active = false;
    QMap<QString, QString> Texts;  // of the selected language

    void LoadFromFile(const QString& fileName);
    void SetLanguageIndex(int index);
    // The translated text of key, or the given default.
    QString Text(const QString& key, const QString& defaultText) const;
};

class TDataModule_Library : public QObject {
    Q_OBJECT
    // For tools that inspect a running module: the parameter list with the password masked,
    // whether the database is attached to the host's connection, and the active language.
    Q_PROPERTY(QStringList Parametros READ ParametrosVisiveis)
    Q_PROPERTY(bool Anexado READ Anexado)
    Q_PROPERTY(bool Conectado READ Conectado)
    Q_PROPERTY(int Idioma READ Idioma)

  public:
    // Runs DataModuleCreate. The owner is the module's application object (qApp).
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    // Alias "Data_Base", driver "ORACLE", no login prompt; the stored parameters until the
    // host's session rows replace them.
    db::Database Database1;
    ui::LangDispatcher& siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    // The creation event: loads "traducaodevexpress.ini" from the folder of the host's
    // executable when it is there.
    void DataModuleCreate();
    // Runs once after Database1 opened a connection of its own: enables the ERP role, the
    // national-language settings and the company of "DEFAULT COMPANY" (1 when missing or
    // not a number).
    void Database1AfterConnect(db::Database& database);
    // Makes the company the session's current one (the module itself never calls it).
    void SetEmpresa(qint64 codigoEmpresa);

    // The value of a parameter of Database1 (name matched without case); empty when missing.
    QString Parametro(const QString& nome) const;
    static QString Parametro(const QStringList& parametros, const QString& nome);
    // The parameter list as it may be shown: the PASSWORD value masked.
    QStringList ParametrosVisiveis() const;
    bool Anexado() const { return Database1.Connected() && !Database1.ownsHandle(); }
    bool Conectado() const { return Database1.Connected(); }
    int Idioma() const;

    // The stored connection parameters of a module that was just loaded. SERVER NAME,
    // USER NAME and PASSWORD are settings of the installation: left empty, the connection
    // takes them from the libpq environment (PGHOST, PGUSER, the password file).
    static QStringList ParametrosArmazenados();
};

// The module's data module (null before the module loads and after it is released).
extern TDataModule_Library* DataModule_Library;

// The database the module's queries run on: the one under "Data_Base". When it is neither
// attached to the host's connection nor connected, it opens a connection of its own from its
// parameters (running its after-connect step once).
db::Database& BancoDoModulo();

}  // namespace korva::frame
