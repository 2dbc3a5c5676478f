// The change window of an order's discount row: keys locked, the percentage checked (0 to 100,
// four decimals) and written with who and when; the company table untouched.
#include "orders/items/TabelaDescontoDetalhe.h"
#include "orders/items/TabelaDescontoOrdem.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/itens_support.h"

using namespace basewin;
using namespace korva::orders;

namespace {

struct DescontoDetalhe : ::testing::Test, UiRecorder, itens_test::BancoItens {};

}  // namespace

TEST_F(DescontoDetalhe, PercentageChangedWithItsAuditAndRefusedOutOfRange) {
    TabelaDescontoDaOrdem tabela(banco, 15229);
    tabela.Abre();
    auto& q = tabela.Q_TabelaDesconto;
    ASSERT_FALSE(q.IsEmpty());
    // Kept as text because it is pasted into the queries below, which read this same row before
    // and after the change.
    const std::string id = q.FieldByName("ID_OC_TABELA_DESCONTO").AsString().toStdString();
    // The company's percentage before the change, reached from the order's row through
    // id_tabela_desconto; the last check compares against it.
    const std::string empresa = valor(
        "select percentual_desconto from korva_pec.tabela_desconto t join "
        "korva_pec.ordem_compra_tabela_desconto d using (id_tabela_desconto) where "
        "d.id_oc_tabela_desconto = " +
        id);
    // Registered before the window opens, because Altera runs it modally and the steps inside have
    // to happen while that call is still waiting.
    whenModal([&](QWidget* w) {
        auto* f = static_cast<TF_TabelaDescontoDetalhe*>(w);
        EXPECT_EQ(f->windowTitle(), "Tabela Desconto Detalhe");
        EXPECT_FALSE(f->B_Novo->isVisible());
        EXPECT_FALSE(f->Grava1->isVisible());
        EXPECT_FALSE(f->Novo1->isVisible());
        const int linhas = q.RecordCount();
        // The dataset must stay in Edit on the same row: both the state and the row count are
        // checked, as an insert would alter them.
        QTest::keyClick(focused(), Qt::Key_Insert);
        EXPECT_EQ(q.State(), db::DatasetState::Edit) << "Ins adds no row";
        EXPECT_EQ(q.RecordCount(), linhas);
        for (const char* nome : {"edtEspecie", "btnEspecie", "edtClassificacao", "btnQualidade"})
            EXPECT_FALSE(f->findChild<QWidget*>(nome)->isEnabled()) << nome;
        EXPECT_EQ(focused(), f->findChild<QWidget*>("edtDesconto"));
        EXPECT_EQ(f->findChild<ui::DBText*>("txtEspecie")->text(),
                  q.FieldByName("DESC_ESPECIE_GADO").AsString());
        EXPECT_EQ(f->vCodigoEmpresa, 2);
        // One value above the range, one below it, one with five decimals where four are allowed,
        // and one empty. Decimals are typed with a comma.
        struct Case {
            const char *texto, *msg;
        } cases[] = {
            {"101", "O % Desconto deve estar entre 0 e 100!"},
            {"-1", "O % Desconto deve estar entre 0 e 100!"},
            {"1,23456", "O % Desconto aceita no máximo 4 casas decimais!"},
            {"", "Informe o % Desconto!"},
        };
        for (const auto& c : cases) {
            // Without clearing, value(0) would still be the first case's message, and "-1" would
            // pass on the text left by "101".
            ui::Dialogs::clearLog();
            retype(QString::fromUtf8(c.texto));
            click(f->B_Grava);
            EXPECT_EQ(ui::Dialogs::texts().value(0), QString::fromUtf8(c.msg)) << c.texto;
            EXPECT_TRUE(f->isVisible());
            // A refused save leaves the window open and the row in edit, so the next case can type
            // over it.
            EXPECT_EQ(q.State(), db::DatasetState::Edit);
        }
        retype("2,5");
        click(f->B_Grava);
    });
    TF_TabelaDescontoDetalhe::Altera(q, tabela.DS_TabelaDesconto, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    // Joins the three columns into one value: the typed 2,5 comes back as 2.5000, then the
    // database user, then true. A null percentage or user would make the whole text null and fail
    // the comparison.
    EXPECT_EQ(valor("select percentual_desconto || '/' || usuario_alteracao || '/' || "
                    "(data_alteracao is not null) from korva_pec.ordem_compra_tabela_desconto "
                    "where id_oc_tabela_desconto = " +
                    id),
              "2.5000/" + valor("select current_user") + "/true");
    EXPECT_EQ(valor("select percentual_desconto from korva_pec.tabela_desconto t join "
                    "korva_pec.ordem_compra_tabela_desconto d using (id_tabela_desconto) where "
                    "d.id_oc_tabela_desconto = " +
                    id),
              empresa)
        << "the company table keeps its percentage";
}
