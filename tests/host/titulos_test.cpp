// The stand-in accounts-payable menu's road (korva-titulos): the module loaded and attached
// the way that program does it reaches, from a pending title's "Modalidade Pagamento" tab, the
// payment-modality window and the bank register.
#include "host/Biblioteca.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/banks/TF_Banco.h"
#include "payables/satellites/PaginaModalidade.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>
#include <functional>

using namespace korva;

namespace {

// Runs `passos` on the modal window of class T (or of the object name `nome`) that `abre`
// shows; whatever is left open is closed unsaved, and a window of another class that shows in
// its place is closed, so that nothing waits.
template <class T>
bool naModal(const std::function<void()>& abre, const std::function<void(T&)>& passos,
             const char* nome = nullptr) {
    bool viu = false;
    basewin::whenModal([&](QWidget* ativa) {
        T* j = dynamic_cast<T*>(ativa);
        if (!j && nome && ativa->objectName() == QLatin1String(nome)) j = static_cast<T*>(ativa);
        if (!j) {
            ADD_FAILURE() << "showed instead: " << ativa->objectName().toStdString();
            if (auto* outra = qobject_cast<QDialog*>(ativa)) outra->done(0);
            return;
        }
        viu = true;
        ui::guarded([&] { passos(*j); });
        if (j->Showing()) {
            ui::Dialogs::queueAnswer(ui::mrNo);
            ui::guarded([&] { j->Close(); });
        }
        if (j->Showing()) static_cast<QDialog*>(j)->done(0);
    });
    ui::guarded(abre);
    EXPECT_TRUE(viu) << "no window of the class showed";
    return viu;
}

TEST(ProgramaTitulos, ReachesTheModalityWindowAndTheBankRegister) {
    ui::Dialogs::setTestMode(true);
    ui::Dialogs::reset();
    const std::string banco = test::freshDatabase();
    PGconn* conexao = test::connect(banco, "korva_user");
    ASSERT_EQ(host::PreparaSessaoPrograma(conexao, 1, 1), QString());
    ui::Form* lista = host::AbreListaTitulos(conexao);
    auto* titulos = dynamic_cast<payables::TF_Titulo_Pagar*>(lista);
    ASSERT_TRUE(titulos);
    titulos->AbreTitulo(880113, true);  // pending
    bool abriuModalidade = false;
    bool abriuBancos = false;
    EXPECT_TRUE(naModal<payables::TF_Titulo_Pagar_Detalhe>(
        [&] { titulos->B_AlteraClick(); },
        [&](payables::TF_Titulo_Pagar_Detalhe& d) {
            payables::PaginaModalidade& aba = *d.Modalidade;
            EXPECT_TRUE(aba.SpeedButton1->Enabled()) << "\"Adiciona\" of a pending title";
            abriuModalidade = naModal<ui::Form>(
                [&] { aba.SpeedButton1Click(); },
                [&](ui::Form& m) {
                    // "Cadastrar Bancos"
                    auto* cadastro = m.findChild<ui::SpeedButton*>(QStringLiteral("SpeedButton7"));
                    ASSERT_TRUE(cadastro);
                    EXPECT_TRUE(cadastro->isEnabled());
                    abriuBancos = naModal<payables::TF_Banco>([&] { cadastro->click(); },
                                                              [](payables::TF_Banco&) {});
                },
                "F_Titulo_Pagar_Detalhe_Modalidade");
        }));
    EXPECT_TRUE(abriuModalidade);
    EXPECT_TRUE(abriuBancos);
    lista->Free();
    host::LibExit();
    payables::InstalaJanelaModalidade({});
    PQfinish(conexao);
}

}  // namespace
