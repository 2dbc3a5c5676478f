#include "orders/LoginOrdemCompra.h"

#include "frame/routines/U_KORVA.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "ui_LoginOrdemCompra.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <libpq-fe.h>
#include <optional>
#include <vector>

namespace korva::orders {

namespace {

// The server of the module's connection, for a second connection to the same database.
QStringList parametrosDoServidor() {
    QStringList p;
    db::Database& principal = db::Database::byAlias(QStringLiteral("Data_Base"));
    if (PGconn* c = principal.handle()) {
        if (const char* host = PQhost(c)) p << QStringLiteral("host=") + QString::fromUtf8(host);
        if (const char* port = PQport(c)) p << QStringLiteral("port=") + QString::fromUtf8(port);
        p << QStringLiteral("dbname=") + QString::fromUtf8(PQdb(c));
    }
    return p;
}

// While alive, libpq finds no password but the one passed: the variables that name a password,
// a password file or a service file (which may hold one) are taken out of the environment, and
// given back as they were afterwards.
class SoASenhaDigitada {
  public:
    SoASenhaDigitada() {
        for (const char* v : kVariaveis) {
            m_antes.push_back(qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v))
                                                           : std::nullopt);
            qunsetenv(v);
        }
    }
    ~SoASenhaDigitada() {
        for (std::size_t i = 0; i < std::size(kVariaveis); ++i)
            if (m_antes[i]) qputenv(kVariaveis[i], *m_antes[i]);
    }
    SoASenhaDigitada(const SoASenhaDigitada&) = delete;
    SoASenhaDigitada& operator=(const SoASenhaDigitada&) = delete;

    // A password file that does not exist, so none is read even if one is configured.
    QString arquivoDeSenhas() const { return m_vazia.filePath(QStringLiteral("nenhum")); }

  private:
    static constexpr const char* kVariaveis[] = {"PGPASSWORD", "PGPASSFILE", "PGSERVICE",
                                                 "PGSERVICEFILE"};
    std::vector<std::optional<QByteArray>> m_antes;
    QTemporaryDir m_vazia;
};

}  // namespace

TF_LoginOrdemCompra::TF_LoginOrdemCompra(QWidget* owner)
    : ui::Form(owner),
      Database_Login(QStringLiteral("Data_Base_Login")),
      m_ui(std::make_unique<Ui::TCF_Login>()) {
    setClassName(QStringLiteral("TCF_Login"));
    setClassName(QStringLiteral("TF_LoginOrdemCompra"));
    setObjectName(QStringLiteral("F_LoginOrdemCompra"));
    setupLayout(*m_ui, this);
    Label1 = m_ui->Label1;
    Edit1 = m_ui->Edit1;
    Edit2 = m_ui->Edit2;
    B_Ok = m_ui->B_Ok;
    B_Cancel = m_ui->B_Cancel;
    Edit2->SetPasswordChar(u'*');
    Edit2->SetCharCase(ui::ecLowerCase);
    Database_Login.LoginPrompt = false;
    KeyPreview = true;
    B_Ok->OnClick = [this] { B_OkClick(); };
    B_Cancel->OnClick = [this] { B_CancelClick(); };
    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addTranslatedItem(PopupMenu1, QStringLiteral("Ok1"), "TF_LoginOrdemCompra",
                      QT_TRANSLATE_NOOP("TF_LoginOrdemCompra", "&Ok"), QKeySequence(Qt::Key_Return),
                      [this] { B_OkClick(); });
    addTranslatedItem(PopupMenu1, QStringLiteral("Cancel1"), "TF_LoginOrdemCompra",
                      QT_TRANSLATE_NOOP("TF_LoginOrdemCompra", "&Cancelar"),
                      QKeySequence(Qt::Key_Escape), [this] { B_CancelClick(); });
    SetPopupMenu(PopupMenu1);
}

TF_LoginOrdemCompra::~TF_LoginOrdemCompra() {
    Database_Login.Close();
}

void TF_LoginOrdemCompra::FormActivate() {
    Edit1->SetText(frame::RetornaUsuario());
    if (Edit2->CanFocus()) Edit2->SetFocus();
}

void TF_LoginOrdemCompra::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        B_OkClick();
    } else if (key == Qt::Key_Escape) {
        key = 0;
        B_CancelClick();
    }
}

void TF_LoginOrdemCompra::B_OkClick() {
    Database_Login.Close();
    // No password proves nothing: libpq would look for one elsewhere. Refused before any
    // connection is tried.
    if (!Edit2->Text().isEmpty() && !Edit1->Text().trimmed().isEmpty()) {
        const SoASenhaDigitada soDigitada;
        Database_Login.Params = parametrosDoServidor();
        Database_Login.Params << QStringLiteral("user=") + Edit1->Text().trimmed()
                              << QStringLiteral("password=") + Edit2->Text()
                              << QStringLiteral("passfile=") + soDigitada.arquivoDeSenhas();
        try {
            Database_Login.Open();
        } catch (const db::Error&) {
            // a refused connection only means the pair does not match
        }
        Database_Login.Params.clear();
    }
    if (!Database_Login.Connected()) {
        conectou = false;
        current_user.clear();
        if (Silencioso) {
            Close();
            return;
        }
        ui::MessageDlg(
            QCoreApplication::translate("TF_LoginOrdemCompra", "Senha e usuário não combinam !"),
            ui::mtError, ui::mbOK);
        if (Edit2->CanFocus()) Edit2->SetFocus();
        return;
    }
    // The server names the user it accepted.
    db::Result r = Database_Login.exec(
        "SELECT current_user::text, (SELECT user_id FROM korva.all_users WHERE username = "
        "current_user) FROM dual");
    current_user = QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    codigo_user = QString::fromLatin1(PQgetvalue(r.get(), 0, 1)).toInt();
    conectou = true;
    Database_Login.Close();
    SetModalResult(ui::mrOk);
    Close();
}

void TF_LoginOrdemCompra::B_CancelClick() {
    Database_Login.Close();
    Close();
}

bool ReloginDoUsuario(QWidget* owner) {
    std::unique_ptr<TF_LoginOrdemCompra, void (*)(TF_LoginOrdemCompra*)> login(
        ui::Form::make<TF_LoginOrdemCompra>(owner), [](TF_LoginOrdemCompra* f) { f->Free(); });
    login->ShowModal();
    if (!login->conectou) return false;
    if (login->current_user != frame::RetornaUsuario()) {
        ui::MessageDlg(
            QCoreApplication::translate("TF_LoginOrdemCompra", "Usuário e Senha não conferem!"),
            ui::mtWarning, ui::mbOK);
        return false;
    }
    return true;
}

}  // namespace korva::orders
