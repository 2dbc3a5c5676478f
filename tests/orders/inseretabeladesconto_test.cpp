// The add dialog of the order's discount table on the offscreen platform against the real
// server: a filter copies the company rows the order lacks, once; No copies nothing; an
// unknown code keeps the focus.
#include "frame/module/NumEdit.h"
#include "orders/items/OrdemCompraDetalheInsereTabelaDesconto.h"
#include "platform/ui/Language.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/itens_support.h"

using namespace basewin;
using namespace korva::orders;

namespace {

struct InsereDesconto : ::testing::Test, UiRecorder, itens_test::BancoItens {
    // Counts the discount rows of order 15229, all of them or those of one species. An order row
    // carries no species itself: it is reached through the company's table row and that row's
    // classification. The count stays text because valor returns text, so callers compare strings
    // or convert with std::stoi.
    std::string linhas(const char* especie = nullptr) {
        std::string sql =
            "select count(*) from korva_pec.ordem_compra_tabela_desconto d join "
            "korva_pec.tabela_desconto t using (id_tabela_desconto) join "
            "korva_pec.classificacao_pesagem c using (id_classificacao_pesagem) where "
            "d.id_ordem_compra_gado = 15229";
        // The species goes into the SQL as it is given, so it has to be a plain number such as
        // "2".
        if (especie) sql += std::string(" and c.id_especie_gado = ") + especie;
        return valor(sql);
    }
    frame::TNumEdit* edit(QWidget* f, const char* nome) {
        return f->findChild<frame::TNumEdit*>(QString::fromLatin1(nome));
    }
};

}  // namespace

TEST_F(InsereDesconto, FilterCopiesTheMissingRowsOnceInOneGo) {
    // The expected number is read from the company's table instead of being written down, so the
    // test follows the demo data. It equals what the dialog should copy only while the order has
    // no row of species 2, which the assertion below makes sure of.
    const std::string daEspecie = valor(
        "select count(*) from korva_pec.tabela_desconto t join korva_pec.classificacao_pesagem "
        "c using (id_classificacao_pesagem) where t.codigo_empresa = 2 and c.id_especie_gado = 2");
    ASSERT_EQ(linhas("2"), "0");
    TF_OrdemCompraDetalheInsereTabelaDesconto f(banco, 15229, 2);
    f.create();
    // The steps are handed over before ShowModal, because that call returns only when the dialog
    // closes; steps written after it would find no open dialog.
    whenModal([&](QWidget*) {
        EXPECT_EQ(f.findChild<ui::Label*>("txtEmpresa")->text().left(5), "02 - ");
        EXPECT_EQ(f.findChild<ui::Label*>("txtEspecie")->text(), "< Todas > ");
        edit(&f, "nedtEspecie")->SetValue(2);
        // Moving the focus away from the species edit is what gets the typed code looked up and
        // its name shown in the label.
        focusOn(edit(&f, "nedtClassificacao"));
        EXPECT_EQ(f.findChild<ui::Label*>("txtEspecie")->text(), "Vaca Gorda");
        ui::Dialogs::queueAnswer(ui::mrNo);
        click(f.btnConfirma);
        EXPECT_EQ(ui::Dialogs::texts(),
                  QStringList{QStringLiteral("Existem %1 registro(s) a ser(em) gerados. Deseja "
                                             "continuar?")
                                  .arg(QString::fromStdString(daEspecie))});
        EXPECT_TRUE(f.isVisible()) << "No keeps the dialog open";
        EXPECT_EQ(linhas("2"), "0");
        // The answer is queued before the click, since the question comes up inside it. After Yes
        // nothing here closes the dialog: it has to close by itself for ShowModal to return.
        ui::Dialogs::queueAnswer(ui::mrYes);
        click(f.btnConfirma);
    });
    f.ShowModal();
    EXPECT_EQ(linhas("2"), daEspecie);
    // the same filters again find nothing
    TF_OrdemCompraDetalheInsereTabelaDesconto g(banco, 15229, 2);
    g.create();
    ui::Dialogs::clearLog();
    whenModal([&](QWidget*) {
        edit(&g, "nedtEspecie")->SetValue(2);
        click(g.btnConfirma);
        EXPECT_EQ(ui::Dialogs::texts(),
                  QStringList{QString::fromUtf8("Não existem registros a serem gerado(s).")});
        EXPECT_TRUE(g.isVisible());
        // Finding nothing to copy leaves the dialog open, so this time the test has to close it.
        g.Close();
    });
    g.ShowModal();
    // all filters at 0: every company row the order lacks
    const std::string todas =
        valor("select count(*) from korva_pec.tabela_desconto where codigo_empresa = 2");
    // With every filter at 0 the missing rows are the company's rows less those the order has. If
    // the company had 10 and the order 3, the count would be 7. The subtraction holds only while
    // all the order's rows come from company 2's table.
    EXPECT_EQ(ContaTabelaDescontoFaltante(banco, 2, 15229, {}),
              std::stoi(todas) - std::stoi(linhas()));
    EXPECT_EQ(CopiaTabelaDesconto(banco, 2, 15229, {}), std::stoi(todas) - std::stoi(linhas()) + 0);
    EXPECT_EQ(linhas(), todas);
    // A second copy finds every row in place and returns 0, so repeating it adds no duplicates.
    EXPECT_EQ(CopiaTabelaDesconto(banco, 2, 15229, {}), 0);
}

TEST_F(InsereDesconto, UnknownCodeKeepsTheFocusAndNarrowFiltersCombine) {
    TF_OrdemCompraDetalheInsereTabelaDesconto f(banco, 15229, 2);
    f.create();
    whenModal([&](QWidget*) {
        auto* tip = edit(&f, "nedtTipificacao");
        focusOn(tip);
        tip->SetValue(77);
        edit(&f, "nedtQualidade")->setFocus();
        // Events still queued are run first, so a focus return that is posted and not done at once
        // has happened before the check.
        QApplication::processEvents();
        EXPECT_EQ(focused(), tip) << "an unknown code takes the focus back";
        EXPECT_EQ(f.findChild<ui::Label*>("txtTipificacao")->text(), "");
        // With a code that exists, the same edit lets the focus go and the label gets its name.
        tip->SetValue(51);
        focusOn(edit(&f, "nedtQualidade"));
        EXPECT_EQ(f.findChild<ui::Label*>("txtTipificacao")->text(), "Macho Inteiro");
        edit(&f, "nedtEspecie")->SetValue(5);
        edit(&f, "nedtQualidade")->SetValue(2);
        const FiltroTabelaDesconto filtro = f.Filtro();
        EXPECT_EQ(filtro.idEspecieGado, 5);
        EXPECT_EQ(filtro.idTipificacaoGado, 51);
        EXPECT_EQ(filtro.idQualidadeCarcaca, 2);
        ui::Dialogs::queueAnswer(ui::mrYes);
        click(f.btnConfirma);
    });
    f.ShowModal();
    // one classification of bulls × one typification × one quality
    EXPECT_EQ(linhas("5"), "1");
}

TEST_F(InsereDesconto, TheConfirmButtonFollowsTheLanguage) {
    TF_OrdemCompraDetalheInsereTabelaDesconto f(banco, 15229, 2);
    f.create();
    struct Caso {
        int idioma;
        const char *legenda, *dica;
    } casos[] = {{ui::langEnglish, "&Confirm", "Generate the discount table rows"},
                 {ui::langSpanish, "&Confirma", "Generar los registros de la tabla de descuento"},
                 {ui::langPortuguese, "&Confirma", "Gerar os registros da tabela de desconto"}};
    // The dialog is created but not shown: its button has to follow the language without being
    // reopened. Portuguese comes last, so the loop leaves the language as other tests expect it.
    for (const Caso& c : casos) {
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(f.btnConfirma->Caption(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(f.btnConfirma->Hint(), QString::fromUtf8(c.dica));
    }
}
