#pragma once
// The order list on a fresh copy of the demo plant with the session connected as the demo
// approver ana_souza, the questions answered Yes, and the modal windows answered as they open.
#include "orders/list/OrdemCompra.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/transitions/Webhook.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace korva::test {

// Answers the modal windows in the order they open: each step gets the window and closes it.
class Janelas {
  public:
    using Passo = std::function<void(QWidget*)>;
    // The window that is modal when the script starts (a detail window running it) is not one
    // of its windows.
    Janelas() : m_base(QApplication::activeModalWidget()) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == m_ultima || w == m_base || m_passos.empty()) return;
            m_ultima = w;
            Passo p = std::move(m_passos.front());
            m_passos.erase(m_passos.begin());
            ++abertas;
            p(w);
        });
        m_timer.start();
    }
    void depois(Passo p) { m_passos.push_back(std::move(p)); }
    bool consumidas() const { return m_passos.empty(); }
    int abertas = 0;

  private:
    QTimer m_timer;
    std::vector<Passo> m_passos;
    QPointer<QWidget> m_base;
    QPointer<QWidget> m_ultima;  // a window answered once, until it is destroyed
};

// The re-login typed with a user and password.
inline Janelas::Passo Login(const QString& usuario, const QString& senha) {
    return [=](QWidget* w) {
        auto* f = qobject_cast<orders::TF_LoginOrdemCompra*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        f->Edit1->SetText(usuario);
        f->Edit2->SetText(senha);
        f->B_OkClick();
        if (f->Showing()) f->B_CancelClick();
    };
}

struct TransicoesFixture : ::testing::Test {
    std::string name = freshDatabase();
    PGconn* dono = connect(name, kOwnerRole);
    PGconn* conn = nullptr;
    db::Database db{"Data_Base"};
    orders::TF_OrdemCompra* w = nullptr;
    // Answers of the questions: Yes unless told otherwise.
    int resposta = ui::mrYes;

    void SetUp() override {
        conn = PQconnectdb((conninfo(name, "ana_souza") + " password=nelore").c_str());
        ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
        db.attach(conn);
        ui::Dialogs::reset();
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::setResponder(
            [this](const ui::DialogRecord& r) -> std::optional<ui::DialogAnswer> {
                const bool pergunta = (r.buttons & ui::mbYes) || (r.flags & 0x0F) == ui::MB_YESNO;
                if (!pergunta) return ui::DialogAnswer{ui::mrOk, {}};
                return ui::DialogAnswer{resposta, {}};
            });
    }
    void TearDown() override {
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        delete w;
        db.Close();
        PQfinish(conn);
        PQfinish(dono);
        orders::InstalaEnvioOrdemCompraAnimais(nullptr);
    }
    void sql(const std::string& s) { exec(dono, s); }
    std::string valor(const std::string& s) {
        PGresult* r = PQexec(dono, s.c_str());
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(dono);
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    std::string situacao(qint64 id) {
        return valor(
            "select situacao from korva_pec.ordem_compra_gado where id_ordem_compra_gado = " +
            std::to_string(id));
    }
    int historico(qint64 id, const char* tipo) {
        return std::stoi(
            valor("select count(*) from korva_pec.historico_aprovacao_compra where "
                  "id_ordem_compra_gado = " +
                  std::to_string(id) + " and tipo = '" + tipo + "'"));
    }
    void abre() {
        w = ui::Form::make<orders::TF_OrdemCompra>(nullptr);
        w->Show();
        QCoreApplication::processEvents();
    }
    void posiciona(qint64 id) {
        ASSERT_TRUE(w->MainTable->Locate("Número Ordem Compra", QVariant(double(id)))) << id;
    }
    db::Field& f(const char* nome) { return w->MainTable->FieldByName(QString::fromUtf8(nome)); }
    // Runs a command through the guard, as a click does; false when it ended in an error.
    bool clica(const std::function<void()>& comando) { return ui::guarded(comando); }
    QString ultima() const { return ui::Dialogs::last() ? ui::Dialogs::last()->text : QString(); }
};

}  // namespace korva::test
