#pragma once
// Shared by the record and browse window tests: a fresh database with a few banks of our own
// in the real bank register (korva_fin.banco), a second session to see what was committed,
// the dialog service in test mode, an exception handler that records, helpers that drive
// modal windows with keys and clicks, and a small record window over the bank register.
#include "frame/bases/DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace basewin {

using namespace korva;
namespace kt = korva::test;

// --- modal windows ------------------------------------------------------------------------

// Closes a modal window left open by a test after 20 s, and fails the test; removes itself
// when the window is hidden.
class Watchdog : public QObject {
  public:
    explicit Watchdog(QWidget* modal) : QObject(modal), m_modal(modal) {
        modal->installEventFilter(this);
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            ADD_FAILURE() << "the modal window was left open";
            if (auto* d = qobject_cast<QDialog*>(m_modal)) d->QDialog::done(0);
        });
    }
    void start() { m_timer.start(20000); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_modal && e->type() == QEvent::Hide) {
            m_timer.stop();
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* m_modal;
    QTimer m_timer;
};

// Runs `fn` with the next modal window once it is up and active. `fn` must close it; if it
// does not within 20 s, the window is closed by force and the test fails (nothing hangs).
inline void whenModal(std::function<void(QWidget*)> fn) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, before, fn, started] {
        QWidget* m = QApplication::activeModalWidget();
        if (started->elapsed() > 20000) {
            poll->deleteLater();
            ADD_FAILURE() << "no modal window came up";
            return;
        }
        if (!m || m == before || !m->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        QPointer<QWidget> modal(m);
        if (!QTest::qWaitForWindowActive(m)) ADD_FAILURE() << "modal window not active";
        if (!modal) return;
        // The keyboard focus moves in when the activation has been handled (a window without
        // a focusable control never gets it: then the wait just ends).
        (void)QTest::qWaitFor(
            [&] {
                QWidget* fw = QApplication::focusWidget();
                return !modal || (fw && fw->window() == modal);
            },
            5000);
        if (!modal) return;
        // Watches this showing only: it goes as soon as the window is hidden.
        auto* watchdog = new Watchdog(modal);
        watchdog->start();
        fn(m);
    });
    poll->start();
}

inline QWidget* focused() {
    return QApplication::focusWidget();
}

// A key as the user presses it: to the widget that has the focus.
inline void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = focused();
    ASSERT_NE(w, nullptr) << "no widget has the focus";
    QTest::keyClick(w, k, m);
}

inline void type(const QString& text) {
    QWidget* w = focused();
    ASSERT_NE(w, nullptr) << "no widget has the focus";
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else  // letters beyond ASCII travel as text, as a keyboard layout sends them
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        w = focused();
        ASSERT_NE(w, nullptr);
    }
}

// Clears the focused edit's text by keys, then types.
inline void retype(const QString& text) {
    key(Qt::Key_End);
    for (int i = 0; i < 40; ++i) key(Qt::Key_Backspace);
    type(text);
}

// Gives the focus to w, making its window the active one first (a window does not become
// active again by itself on the offscreen platform when a modal window over it closes).
inline void focusOn(QWidget* w) {
    QWidget* win = w->window();
    win->activateWindow();
    QApplication::setActiveWindow(win);
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    w->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus()) ||
                w->isAncestorOf(QApplication::focusWidget()));
}

inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// --- database -----------------------------------------------------------------------------

// The bank register with banks 901 "Banco Cedro", 902 "Banco Aroeira" and 903 "Banco Baru";
// bank 903 is referenced by a row of tst_ref_banco, so the server refuses to delete it.
struct BankDb {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname, kt::kOwnerRole);  // sees only what was committed
    db::Database banco{"Data_Base"};

    BankDb() {
        kt::ownerExec(
            dbname,
            "insert into korva_fin.banco (codigo_banco, nome, ispb, ativo) values"
            " (901, 'Banco Cedro', '90100000', 1), (902, 'Banco Aroeira', null, 1),"
            " (903, 'Banco Baru', '90300000', 1);"
            "create table tst_ref_banco (codigo_banco numeric(5) references korva_fin.banco);"
            "insert into tst_ref_banco values (903);");
        banco.attach(conn);
    }
    ~BankDb() {
        banco.Close();
        PQfinish(conn);
        PQfinish(side);
    }
    // One value seen by the second session: "<none>" without a row, "<null>" for null.
    std::string sideValue(const std::string& sql) {
        PGresult* r = PQexec(side, sql.c_str());
        std::string v = PQresultStatus(r) != PGRES_TUPLES_OK ? "<error>"
                        : PQntuples(r) == 0                  ? "<none>"
                        : PQgetisnull(r, 0, 0)               ? "<null>"
                                                             : PQgetvalue(r, 0, 0);
        PQclear(r);
        return v;
    }
    std::string committedName(int code) {
        return sideValue("select nome from korva_fin.banco where codigo_banco = " +
                         std::to_string(code));
    }
    int committedCount(int code) {
        return std::stoi(sideValue("select count(*) from korva_fin.banco where codigo_banco = " +
                                   std::to_string(code)));
    }
    // The user's forbidden-operation flags ("null", "0", "1").
    void setRights(const char* ins, const char* upd, const char* del) {
        kt::ownerExec(dbname, std::string("update korva.usuario set no_insert = ") + ins +
                                  ", no_update = " + upd + ", no_delete = " + del +
                                  " where login = '" + kt::kErpRole + "'");
    }
};

// The bank register as a browse or record window edits it: cached updates written by
// update statements.
inline void setupBankQuery(db::Query& q, db::UpdateSQL& u) {
    q.Name = "MainTable";
    q.SetSQL(QStringList{"SELECT codigo_banco, nome, ispb, ativo,",
                         "       CAST(CAST(xmin AS text) AS bigint) AS versao_registro",
                         "  FROM korva_fin.banco", " WHERE codigo_banco > 900",
                         "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                         "ORDER BY codigo_banco"});
    u.InsertSQL = {"INSERT INTO korva_fin.banco (codigo_banco, nome, ispb, ativo)",
                   "VALUES (:CODIGO_BANCO, :NOME, :ISPB, :ATIVO)",
                   "RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro"};
    u.ModifySQL = {"UPDATE korva_fin.banco SET codigo_banco = :CODIGO_BANCO, nome = :NOME,",
                   "       ispb = :ISPB, ativo = :ATIVO", " WHERE codigo_banco = :OLD_CODIGO_BANCO",
                   "   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO",
                   "RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro"};
    u.DeleteSQL = {"DELETE FROM korva_fin.banco WHERE codigo_banco = :OLD_CODIGO_BANCO",
                   "   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO"};
    q.UpdateObject = &u;
    q.CachedUpdates = true;
    q.OnNewRecord.add([](db::Dataset& ds) { ds.FieldByName("ATIVO").SetAsInteger(1); });
}

// --- the dialog service and the error window ------------------------------------------------

struct UiRecorder {
    QStringList errors;
    UiRecorder() {
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::reset();
        ui::setApplicationExceptionHandler(
            [this](const std::exception*, const QString& message) { errors << message; });
    }
    ~UiRecorder() {
        ui::setApplicationExceptionHandler({});
        ui::Dialogs::reset();
    }
};

// --- a record window of our own over the bank register -------------------------------------

class TF_BancoDetalhe : public frame::TF_DetailGrid5 {
  public:
    explicit TF_BancoDetalhe(db::DataSource* ds, QWidget* owner = nullptr)
        : frame::TF_DetailGrid5(owner) {
        setClassName(QStringLiteral("TF_BancoDetalhe"));
        setObjectName(QStringLiteral("F_BancoDetalhe"));
        SetCaption(QStringLiteral("Banco"));
        auto* form = new QFormLayout(ClientArea());
        E_Codigo = edit(ds, "E_Codigo", "CODIGO_BANCO");
        E_Nome = edit(ds, "E_Nome", "NOME");
        E_Ispb = edit(ds, "E_Ispb", "ISPB");
        M_Obs = new ui::Memo(ClientArea());
        M_Obs->setObjectName(QStringLiteral("M_Obs"));
        form->addRow(QStringLiteral("Código"), E_Codigo);
        form->addRow(QStringLiteral("Nome"), E_Nome);
        form->addRow(QStringLiteral("ISPB"), E_Ispb);
        form->addRow(QStringLiteral("Observação"), M_Obs);
        resize(420, 260);
        OnShow = [this] {
            ++shows;
            FormShow();
        };
    }
    ui::DBEdit* E_Codigo;
    ui::DBEdit* E_Nome;
    ui::DBEdit* E_Ispb;
    ui::Memo* M_Obs;
    int shows = 0;

  protected:
    void FormCreate() override {
        frame::TF_DetailGrid5::FormCreate();
        FirstTabField = E_Codigo;
    }

  private:
    ui::DBEdit* edit(db::DataSource* ds, const char* name, const char* field) {
        auto* e = new ui::DBEdit(ClientArea());
        e->setObjectName(QString::fromLatin1(name));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(field));
        return e;
    }
};

}  // namespace basewin
