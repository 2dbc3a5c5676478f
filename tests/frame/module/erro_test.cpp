// The error window against a real server: the translated message and its technical text, the
// accounting road with its inconsistency list, and what happens when either fails. Modal
// windows are answered by a watcher that reads and closes whatever becomes modal.
#include "frame/module/DataModule_Library.h"
#include "frame/module/F_Erro.h"
#include "frame/module/ProcessarContabilizacaoInconsistencia.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Format.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

using namespace korva;
using namespace korva::frame;
using korva::test::connect;
using korva::test::exec;
using korva::test::kOwnerRole;

namespace {

int contagem(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << sql << ": " << PQerrorMessage(c);
    const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

// Answers every window that becomes modal: runs the action given for its name (which must
// close it) or else closes it, and keeps the names in order.
class Vigia {
  public:
    using Acao = std::function<void(QWidget*)>;
    Vigia() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { olha(); });
        m_timer.start();
    }
    void quando(const QString& nome, Acao acao) { m_acoes[nome] = std::move(acao); }
    QStringList vistos;

  private:
    void olha() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        vistos << w->objectName();
        auto it = m_acoes.find(w->objectName());
        if (it != m_acoes.end()) it->second(w);
        if (w->isVisible())
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
    QTimer m_timer;
    std::map<QString, Acao> m_acoes;
};

class Erro : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::Dialogs::reset();
        nome = test::freshDatabase();
        dono = connect(nome, kOwnerRole);
        usuario = connect(nome, "korva_user");
        dm = std::make_unique<TDataModule_Library>();
        DataModule_Library = dm.get();
        dm->Database1.attach(usuario);
        F_Erro = ui::Form::make<TF_Erro>(nullptr);
    }
    void TearDown() override {
        delete F_Erro;
        dm.reset();
        PQfinish(usuario);
        PQfinish(dono);
    }
    // Adds a pending inconsistency of the connection's session.
    static void adiciona(PGconn* c, const std::string& documento) {
        exec(c, "CALL korva_fis.pkg_inconsistencia_contabil__adiciona(1, '2026-04-02', 'CH-" +
                    documento + "', 'NF', '" + documento + "', 'Conta contábil não encontrada')");
    }
    std::string nome;
    PGconn* dono = nullptr;
    PGconn* usuario = nullptr;
    std::unique_ptr<TDataModule_Library> dm;
};

QString textoDoMemo(QWidget* w) {
    return static_cast<TF_Erro*>(w)->Memo1->Text();
}

// ---------------------------------------------------------------- the message

TEST_F(Erro, ShowsTheServersWordingAndKeepsTheRawText) {
    const QString bruto =
        QStringLiteral("duplicate key value violates unique constraint \"pk_ordem_compra_gado\"");
    Vigia vigia;
    QString mostrado;
    vigia.quando("F_Erro", [&](QWidget* w) {
        mostrado = textoDoMemo(w);
        static_cast<TF_Erro*>(w)->SpeedButton1->click();
    });
    F_Erro->Translate(nullptr, bruto);
    EXPECT_EQ(vigia.vistos, QStringList{"F_Erro"});
    EXPECT_EQ(mostrado, "Registro já cadastrado! Já existe um registro com estes dados.");
    EXPECT_EQ(F_Erro->MensagemTecnica(), bruto);
    EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk);
}

TEST_F(Erro, ShowsTheRawMessageWhenTranslatingFails) {
    exec(dono,
         "REVOKE EXECUTE ON FUNCTION korva.pkg_erro__mensagem_erro(text) FROM PUBLIC, korva_erp");
    const QString bruto =
        QStringLiteral("null value in column \"nome\" violates not-null constraint");
    for (bool conectado : {true, false}) {
        SCOPED_TRACE(conectado ? "server refuses" : "not connected");
        if (!conectado) dm->Database1.Close();
        Vigia vigia;
        QString mostrado;
        vigia.quando("F_Erro", [&](QWidget* w) { mostrado = textoDoMemo(w); });
        F_Erro->Translate(nullptr, bruto);
        EXPECT_EQ(vigia.vistos, QStringList{"F_Erro"});
        EXPECT_EQ(mostrado, bruto);
    }
}

TEST_F(Erro, CopiesTheShownAndTheTechnicalTextsToTheClipboard) {
    Vigia vigia;
    vigia.quando("F_Erro",
                 [&](QWidget* w) { static_cast<TF_Erro*>(w)->Copiarinformaestcnicas1->trigger(); });
    F_Erro->Translate(nullptr, QStringLiteral("division by zero"));
    EXPECT_EQ(ui::ClipboardText(),
              "****** Mensagem Exibida ******\n"
              "Divisão por zero no cálculo!\n"
              "\n"
              "****** Mensagem Técnica ******\n"
              "division by zero\n");
}

TEST_F(Erro, EnterClosesTheWindowThroughFechar) {
    Vigia vigia;
    vigia.quando("F_Erro", [&](QWidget* w) {
        auto* f = static_cast<TF_Erro*>(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_EQ(QApplication::focusWidget(), f->Memo1);
        QTest::keyClick(f->Memo1, Qt::Key_Return);
        EXPECT_FALSE(f->isVisible());
    });
    F_Erro->Translate(nullptr, QStringLiteral("qualquer coisa"));
    EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk);
    EXPECT_EQ(F_Erro->Fechar1->ShortCut(), QKeySequence(Qt::Key_Return));
}

TEST_F(Erro, SpeaksTheActiveLanguage) {
    dm->siLangDispatcher_Main.SetActiveLanguage(ui::langEnglish);
    EXPECT_EQ(F_Erro->windowTitle(), "Message");
    EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->text(), "Copy technical information");
    EXPECT_EQ(F_Erro->Fechar1->text(), "Close");
    dm->siLangDispatcher_Main.SetActiveLanguage(ui::langSpanish);
    EXPECT_EQ(F_Erro->Fechar1->text(), "Cerrar");
    dm->siLangDispatcher_Main.SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(F_Erro->windowTitle(), "Mensagem");
    EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->text(), "Copiar informações técnicas");
}

// ---------------------------------------------------------------- the accounting road

TEST_F(Erro, AccountingErrorListsTheInconsistenciesThenClearsThem) {
    adiciona(usuario, "101");
    adiciona(usuario, "102");
    Vigia vigia;
    int linhas = -1;
    QString rodape, empresa, periodo;
    vigia.quando("F_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
        auto* f = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        linhas = f->cxGrid1->model()->rowCount();
        rodape = f->cxGrid1Rodape->text();
        empresa = f->sEmpresaContabil;
        periodo = f->sPeriodoContabil;
    });
    F_Erro->Translate(nullptr, QStringLiteral("ORA-20001: falha no lançamento CTB_ONLINE: conta"));
    EXPECT_EQ(vigia.vistos, QStringList{"F_ProcessarContabilizacaoInconsistencia"});
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(rodape, "Total:2");
    EXPECT_EQ(empresa, RetornaNomeEmpresa(RetornaEmpresa()));
    const QString hoje = db::dateToStr(DataHoraServidor().date());
    EXPECT_EQ(periodo, hoje + " a " + hoje);
    EXPECT_EQ(contagem(usuario, "SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao_dados"),
              0);
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva_fis.inconsistencia_contabil_pendente"), 0);
}

TEST_F(Erro, AnEmptyListShowsNothing) {
    Vigia vigia;
    F_Erro->Translate(nullptr, QStringLiteral("CTB_ONLINE"));
    QTest::qWait(20);
    EXPECT_TRUE(vigia.vistos.isEmpty());
}

TEST_F(Erro, OnlyTheExactWordTakesTheAccountingRoad) {
    adiciona(usuario, "103");
    Vigia vigia;
    F_Erro->Translate(nullptr, QStringLiteral("falha ctb_online"));
    EXPECT_EQ(vigia.vistos, QStringList{"F_Erro"});
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva_fis.inconsistencia_contabil_pendente"), 1);
}

TEST_F(Erro, TheListIsClearedAfterAFailingDisplay) {
    adiciona(usuario, "104");
    exec(dono, "REVOKE SELECT ON korva_fis.inconsistencia_contabilizacao FROM korva_erp");
    Vigia vigia;
    QString mostrado;
    vigia.quando("F_Erro", [&](QWidget* w) { mostrado = textoDoMemo(w); });
    F_Erro->Translate(nullptr, QStringLiteral("CTB_ONLINE"));
    // The list could not be read: the failure is shown, and the rows are gone all the same.
    EXPECT_EQ(vigia.vistos, QStringList{"F_Erro"});
    EXPECT_EQ(mostrado, "Usuário sem permissão para esta operação!");
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao_dados"),
              0);
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva_fis.inconsistencia_contabil_pendente"), 0);
}

TEST_F(Erro, AFailingRecordStepClearsNothing) {
    adiciona(usuario, "105");
    exec(dono,
         "REVOKE EXECUTE ON PROCEDURE "
         "korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() FROM PUBLIC, korva_erp");
    Vigia vigia;
    F_Erro->Translate(nullptr, QStringLiteral("CTB_ONLINE"));
    EXPECT_EQ(vigia.vistos, QStringList{"F_Erro"});
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva_fis.inconsistencia_contabil_pendente"), 1);
}

TEST_F(Erro, TheInconsistenciesOfAnotherSessionAreLeftAlone) {
    PGconn* outra = connect(nome, "korva_user");
    adiciona(outra, "900");
    exec(outra, "CALL korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    adiciona(outra, "901");
    adiciona(usuario, "106");
    Vigia vigia;
    int linhas = -1;
    vigia.quando("F_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
        linhas =
            static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)->cxGrid1->model()->rowCount();
    });
    F_Erro->Translate(nullptr, QStringLiteral("CTB_ONLINE"));
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(contagem(outra, "SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao"), 1);
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva_fis.inconsistencia_contabil_pendente"), 1);
    PQfinish(outra);
}

TEST_F(Erro, TheReportPrintsTheCompanyAndTheSameDateTwice) {
    adiciona(usuario, "107");
    exec(usuario, "CALL korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    auto* lista = ui::Form::make<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
    lista->Q_Inconsistencia.Open();
    ASSERT_TRUE(lista->Relatorio.prepare());
    ASSERT_GE(lista->Relatorio.pageCount(), 1);
    QStringList textos;
    for (const auto& item : lista->Relatorio.page(0).items) textos << item.text;
    const QString hoje = db::dateToStr(DataHoraServidor().date());
    EXPECT_TRUE(textos.contains(hoje + " a " + hoje)) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains(RetornaNomeEmpresa(RetornaEmpresa())));
    EXPECT_TRUE(textos.contains("Relação Inconsistências Contabilização"));
    EXPECT_TRUE(textos.contains("107"));
    delete lista;
}

}  // namespace

TEST_F(Erro, AServerErrorShowsItsMessageAndKeepsItsContextAsTechnicalText) {
    db::Query q;
    q.SetSQL(QStringLiteral("DO $$ BEGIN PERFORM 1 / 0; END $$"));
    try {
        q.ExecSQL();
        FAIL() << "the block divides by zero";
    } catch (const db::ServerError& e) {
        EXPECT_FALSE(e.message().contains("CONTEXT")) << e.message().toStdString();
        Vigia vigia;
        QString mostrado;
        vigia.quando("F_Erro", [&](QWidget* w) { mostrado = textoDoMemo(w); });
        F_Erro->Translate(&e, e.message());
        EXPECT_EQ(mostrado, QString::fromUtf8("Divisão por zero no cálculo!"));
        EXPECT_FALSE(mostrado.contains("CONTEXT"));
        EXPECT_TRUE(F_Erro->MensagemTecnica().contains("division by zero"));
        EXPECT_TRUE(F_Erro->MensagemTecnica().contains("CONTEXT"))
            << F_Erro->MensagemTecnica().toStdString();
    }
}
