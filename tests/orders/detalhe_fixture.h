#pragma once
// The order list of lista_fixture.h with the detail window of one of its orders: the window is
// opened for a change of the positioned order (or of the order given by its number), the test's
// steps run on it while it is shown, and it is left without saving unless the steps closed it.
#include "orders/detail/OrdemCompraDetalhe.h"
#include "platform/ui/Guard.h"
#include "tests/orders/lista_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace korva::test {

struct DetalheFixture : ListaFixture {
    void comJanela(const std::function<void(orders::TF_OrdemCompraDetalhe&)>& passos) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* d =
                qobject_cast<orders::TF_OrdemCompraDetalhe*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            rodou = true;
            passos(*d);
            if (d->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                d->B_SairClick();
            }
        });
        w->B_NovoClick(orders::TF_OrdemCompra::Operacao::Altera);
        EXPECT_TRUE(rodou);
    }
    // The messages shown so far, for a failure's text.
    static QString mensagens() { return ui::Dialogs::texts().join(QStringLiteral(" | ")); }
    // A modal window whose save was refused is left without saving, so a failing test ends
    // instead of waiting on it.
    static void fecha(ui::Form& janela) {
        if (!janela.Showing()) return;
        ui::Dialogs::queueAnswer(ui::mrNo);
        ui::guarded([&] { janela.Close(); });
        if (janela.Showing()) static_cast<QDialog&>(janela).done(0);
    }
    // The same on the order of that number, the list opened and positioned on it first.
    void comJanela(qint64 ordem,
                   const std::function<void(orders::TF_OrdemCompraDetalhe&)>& passos) {
        abre();
        posiciona(ordem);
        comJanela(passos);
    }
};

}  // namespace korva::test
