// The transfer details, tax codes, supplier-bank lookups and tab fonts of the modality window
// over the demo plant, on the offscreen platform: the Bradesco PagFor DOC sub-page's kind and
// guided entry, the Banrisul and Safra clearing houses, the HSBC INSS code, the Unibanco GPS
// lookups, the supplier-bank lookups, a description that ends in a tab, and the fonts of the
// Banco do Brasil and Real tabs.
#include "frame/lookups/PesquisaGlobal.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/rules/DetalhesTransferencia.h"
#include "modalities/window/RegrasJanela.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "janela_planta.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct DetalhesJanela : test_support::PlantaModalidade {
    void novaModalidade(const std::function<void(Janela&)>& passos) {
        PlantaModalidade::novaModalidade(passos, Ativa::Espera);
    }
    // Moves the focus from one control to another, as the user does, running the exits.
    static void sai(QWidget* de, QWidget* para) {
        de->window()->activateWindow();
        de->setFocus();
        QApplication::processEvents();
        para->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(DetalhesJanela, TheDocKindWritesItsCodeShowsItsPurposesAndGuidesTheEntry) {
    sql("update korva_fin.banco set leiaute_pagfor = 'CNAB 500' where codigo_banco = 237");
    novaModalidade([&](Janela& j) {
        entraBanco(j, 237);
        escolheForma(j, 2);  // DOC - Documento Ordem de Crédito
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "03");
        auto* tipo = controle<ui::DBRadioGroup>(j, "MerlokRadioGroup2");
        auto* completa = controle<ui::DBRadioGroup>(j, "MerlokRadioGroup3");
        auto* judicial = controle<ui::DBRadioGroup>(j, "MerlokRadioGroup4");
        auto* conta = controle<ui::DBRadioGroup>(j, "MerlokDBRadioGroup1");
        ASSERT_TRUE(tipo && completa && judicial && conta);
        EXPECT_TRUE(tipo->isVisibleTo(&j) && tipo->isEnabled());
        EXPECT_EQ(tipo->Items().size(), 2);
        EXPECT_EQ(completa->Items().size(), 15);
        EXPECT_EQ(conta->Items().size(), 6);
        EXPECT_FALSE(controle(j, "MerlokDBDateTimeEdit4")->isVisibleTo(&j)) << "no hour for a DOC";
        EXPECT_TRUE(completa->isVisibleTo(&j)) << "no kind yet: the full list";
        EXPECT_FALSE(judicial->isVisibleTo(&j));

        tipo->SetItemIndex(1);
        EXPECT_EQ(campo(j, "CAMPO_LIVRE"), "D");
        EXPECT_FALSE(completa->isVisibleTo(&j));
        EXPECT_TRUE(judicial->isVisibleTo(&j));
        tipo->SetItemIndex(0);
        EXPECT_EQ(campo(j, "CAMPO_LIVRE"), "C");
        EXPECT_TRUE(completa->isVisibleTo(&j));
        EXPECT_FALSE(judicial->isVisibleTo(&j));

        // Leaving the kind with no purpose: "1" and the focus on the purposes; leaving the
        // purposes with a one-digit account type: "01" and the focus on the account type;
        // leaving the hour of a TED with another kind: "C".
        j.MainTable->FieldByName("FINALIDADE_DOC").Clear();
        j.MainTable->FieldByName("TIPO_CONTA").SetAsString("2");
        ui::guarded([&] { tipo->OnExit(); });
        EXPECT_EQ(campo(j, "FINALIDADE_DOC"), "1");
        QWidget* foco = QApplication::focusWidget();
        EXPECT_TRUE(foco && (foco == completa || completa->isAncestorOf(foco)))
            << "the focus goes to the visible purpose list "
            << (foco ? foco->objectName().toStdString() : "none") << " "
            << (QApplication::activeWindow() == &j);
        ui::guarded([&] { completa->OnExit(); });
        EXPECT_EQ(campo(j, "TIPO_CONTA"), "01");
        foco = QApplication::focusWidget();
        EXPECT_TRUE(foco && (foco == conta || conta->isAncestorOf(foco)));

        escolheForma(j, 5);
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "08");
        auto* hora = controle<ui::DBEdit>(j, "MerlokDBDateTimeEdit4");
        EXPECT_TRUE(hora->isVisibleTo(&j));
        j.MainTable->FieldByName("CAMPO_LIVRE").SetAsString("X");
        ui::guarded([&] { hora->OnExit(); });
        EXPECT_EQ(campo(j, "CAMPO_LIVRE"), "C");
    });
}

TEST_F(DetalhesJanela, TheBanrisulAndSafraClearingHouseClicksTieThePixHouseToThePixForm) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 41);
        j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
        j.MainTable->FieldByName("CHAVE_PIX").SetAsString("A@B.COM");
        j.MainTable->FieldByName("TIPO_CHAVE").SetAsString("02");
        auto* camara = controle<ui::DBRadioGroup>(j, "rgpBanrisulCamaraCompensacao");
        ASSERT_TRUE(camara);
        ui::Dialogs::reset();
        camara->SetItemIndex(2);  // PIX
        EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO"), "009");
        EXPECT_EQ(ultima(), regras::kMsgSomentePix);
        EXPECT_EQ(ui::Dialogs::last()->caption, regras::kTituloOpcaoNaoDisponivel);
        EXPECT_TRUE(controle(j, "pnlBanrisulPix")->isEnabled());
        EXPECT_EQ(campo(j, "CHAVE_PIX"), "");
        EXPECT_EQ(campo(j, "TIPO_CHAVE"), "");
        ui::Dialogs::reset();
        camara->SetItemIndex(1);  // TED
        EXPECT_FALSE(ui::Dialogs::last());
        EXPECT_FALSE(controle(j, "pnlBanrisulPix")->isEnabled());

        entraBanco(j, 422);
        j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
        j.MainTable->FieldByName("CHAVE_PIX").SetAsString("A@B.COM");
        controle<ui::DBRadioGroup>(j, "rgpSafraCamaraCompensacao")->SetItemIndex(0);
        EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO"), "01");
        EXPECT_EQ(campo(j, "CHAVE_PIX"), "") << "the Safra click runs the Banrisul handler";
    });
}

TEST_F(DetalhesJanela, TheHsbcInssCodeIsTypedOrLookedUpAndHiddenOutsideTheTaxForm) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 399);
        escolheForma(j, 5);  // Arrecadação de Tributos Federais
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "34");
        auto* codigo = controle<ui::DBEdit>(j, "DBEdit11");
        auto* botao = controle<ui::SpeedButton>(j, "SpeedButton9");
        ASSERT_TRUE(codigo && botao);
        EXPECT_TRUE(codigo->isVisibleTo(&j));
        EXPECT_TRUE(controle<ui::DBRadioGroup>(j, "MerlokDBRadioGroup12")->ReadOnly());

        ui::Dialogs::reset();
        codigo->setFocus();
        QApplication::processEvents();
        codigo->selectAll();
        QTest::keyClicks(codigo, "2100");
        controle(j, "DBEdit7")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS"), "1");
        EXPECT_EQ(campo(j, "DESCRICAO_PARAMETRO_PAG_INSS"), "Empresas em geral - CNPJ");
        // An unknown code is told silently on this page.
        j.MainTable->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsString("4321");
        sai(codigo, controle(j, "DBEdit7"));
        EXPECT_TRUE(j.MainTable->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
        EXPECT_FALSE(ui::Dialogs::last());

        naPesquisa("Código", 2607);
        botao->Click();
        EXPECT_EQ(campo(j, "CODIGO_PARAMETRO_PAG_INSS"), "2607");
        EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS"), "4");

        escolheForma(j, 0);  // Crédito Conta Corrente: the code is emptied and hidden
        EXPECT_FALSE(codigo->isVisibleTo(&j));
        EXPECT_TRUE(j.MainTable->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
        EXPECT_FALSE(controle<ui::DBRadioGroup>(j, "MerlokDBRadioGroup12")->ReadOnly());
        // Leaving the HSBC CNPJ/CPF gives the purpose its default.
        j.MainTable->FieldByName("FINALIDADE_DOC").Clear();
        EXPECT_TRUE(controle(j, "DBEdit5")->isVisibleTo(&j));
        sai(controle(j, "DBEdit5"), controle(j, "DBEdit7"));
        EXPECT_EQ(campo(j, "FINALIDADE_DOC"), "20");
    });
}

TEST_F(DetalhesJanela, TheUnibancoGpsLookupsFillTheCodeAndTheDocumentType) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 409);
        auto* receita = controle<ui::DBEdit>(j, "dbeCodReceitaUnb");
        auto* tipo = controle<ui::DBEdit>(j, "dbeTipoDocUnb");
        ASSERT_TRUE(receita && tipo);
        EXPECT_EQ(receita->CharCase(), ui::ecUpperCase);
        naPesquisa("Código", 1007);
        controle<ui::SpeedButton>(j, "psqCodPagGPSUnb")->Click();
        EXPECT_EQ(campo(j, "CODIGO_RECEITA_TRIBUTO"), "1007");
        EXPECT_EQ(campo(j, "TIPO_DOCUMENTO"), "") << "the two choices are independent";
        naPesquisa("Código", 4200);
        controle<ui::SpeedButton>(j, "psqTipoDocUnb")->Click();
        EXPECT_EQ(campo(j, "TIPO_DOCUMENTO"), "9");
        EXPECT_EQ(campo(j, "CODIGO_RECEITA_TRIBUTO"), "1007");
        // The other pages have no GPS lookup buttons.
        for (ui::SpeedButton* b : j.findChildren<ui::SpeedButton*>()) {
            if (b->objectName().startsWith("btnCodigoReceita") ||
                b->objectName().startsWith("btnTipoDocumentoTrib")) {
                EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
            }
        }
    });
}

TEST_F(DetalhesJanela, TheSupplierBankLookupsOfSlipCreditAndDocRunTheirExits) {
    sql("update korva_fin.banco set leiaute_pagfor = 'CNAB 500' where codigo_banco = 237");
    novaModalidade([&](Janela& j) {
        entraBanco(j, 1);
        naPesquisa("Código", 756);
        controle<ui::SpeedButton>(j, "psqBancoBB")->Click();
        EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR"), "756");
        EXPECT_EQ(controle<QLabel>(j, "lblBancoForn")->text(),
                  valor("select nome from korva_fin.banco where codigo_banco = 756"));
        naPesquisa("Código", 341);
        controle<ui::SpeedButton>(j, "psqBancoBB1")->Click();
        EXPECT_EQ(campo(j, "BANCO_CREDITO"), "Itaú Unibanco S.A.");

        entraBanco(j, 237);
        escolheForma(j, 2);
        naPesquisa("Código", 33);
        controle<ui::SpeedButton>(j, "SpeedButton3")->Click();
        EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR"), "33");
        EXPECT_EQ(campo(j, "BANCO_CREDITO"), "Banco Santander (Brasil) S.A.")
            << "the credit sub-page's exit ran";
    });
}

TEST_F(DetalhesJanela, TheSafraLayoutChoiceCaptionsTheCodeLabel) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 422);
        auto* layout = controle<ui::RadioGroupBase>(j, "rgpSafraTipoLayout");
        ASSERT_TRUE(layout);
        layout->SetItemIndex(1);
        EXPECT_EQ(controle<QLabel>(j, "lblSafraCodBarras")->text(), layout->Items().at(1));
        layout->SetItemIndex(0);
        EXPECT_EQ(controle<QLabel>(j, "lblSafraCodBarras")->text(), layout->Items().at(0));
    });
}

TEST_F(DetalhesJanela, TheBancoDoBrasilAndRealTabsShowTheirChoicesInPlainType) {
    novaModalidade([&](Janela& j) {
        const char* nomes[] = {"rgTipoPessoaBB", "rgTipoPessoaReal", "rgCamaraCompensacaoReal",
                               "rgTipoServicoReal"};
        for (const char* n : nomes) {
            QWidget* c = controle(j, n);
            ASSERT_TRUE(c);
            QFont negrito = c->font();
            negrito.setBold(true);
            c->setFont(negrito);
        }
        entraBanco(j, 1);
        QApplication::processEvents();
        EXPECT_FALSE(controle(j, "rgTipoPessoaBB")->font().bold());
        EXPECT_TRUE(controle(j, "rgTipoPessoaReal")->font().bold())
            << "the Real tab is not shown yet";
        entraBanco(j, 356);
        QApplication::processEvents();
        for (const char* n : nomes) EXPECT_FALSE(controle(j, n)->font().bold()) << n;
    });
}

TEST_F(DetalhesJanela, ADescriptionEndingInATabIsStoredAsListedAndFoundAgainTrimmed) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 237);  // the demo's Bradesco remits in CNAB 240
        ASSERT_EQ(j.PaginaAtual()->descritor->pagina, "TabBradescoCNAB240");
        escolheForma(j, 8);
        EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "03");
        EXPECT_EQ(campo(j, "DESCRICAO_MODALIDADE"), "DOC/TED\t");
        j.PaginaAtual()->formas->setCurrentIndex(-1);
        j.MainTable->FieldByName("DESCRICAO_MODALIDADE").SetAsString("DOC/TED");
        j.MostraTabBanco();
        EXPECT_EQ(j.PaginaAtual()->formas->currentIndex(), 8);
    });
}
