// The real modality window over a fresh copy of the demo plant, installed as the module
// installs it at start, and a way to act in it while the title's modality tab runs it modally.
#pragma once
#include "frame/lookups/PesquisaGlobal.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/payables/planta_titulos.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace korva::modalidades::test_support {

struct PlantaModalidade : payables::test_support::PlantaTitulos {
    using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

    // How the window is brought forward before the steps: not at all, activated, or activated
    // and waited for (for steps that need the keyboard focus to move).
    enum class Ativa { Nao, Sim, Espera };

    void SetUp() override {
        InstalaJanelaModalidade();
        PlantaTitulos::SetUp();
    }
    void TearDown() override {
        PlantaTitulos::TearDown();
        payables::InstalaJanelaModalidade({});
    }

    // Enters the paying bank of page `d` in the window, with the Bradesco remittance layout
    // that page needs, as leaving the paying-bank edit does.
    void entraPagina(Janela& j, const DescritorBanco& d) {
        if (d.cnab240)
            sql(*d.cnab240 ? "update korva_fin.banco set leiaute_pagfor = 'CNAB 240' where "
                             "codigo_banco = 237"
                           : "update korva_fin.banco set leiaute_pagfor = 'CNAB 500' where "
                             "codigo_banco = 237");
        entraBanco(j, d.codigo);
    }
    // Enters the paying bank `banco`, as leaving the paying-bank edit does.
    static void entraBanco(Janela& j, int banco) {
        j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(banco);
        ui::guarded([&] { j.DBEdit2Exit(); });
    }
    // Chooses the entry at `posicao` of the record's page's fixed payment-form list.
    static void escolheForma(Janela& j, int posicao) {
        const PaginaBanco* p = j.PaginaAtual();
        ASSERT_TRUE(p && p->formas);
        p->formas->setCurrentIndex(posicao);
        ui::guarded([&] { j.FormaPagamentoChange(*p); });
    }
    // Chooses the payment form `codigo` in the record's page's list from its bank.
    static void escolheFormaLista(Janela& j, const char* codigo) {
        const PaginaBanco* p = j.PaginaAtual();
        ASSERT_TRUE(p && p->formasLista);
        p->formasLista->SetKeyValue(QString::fromLatin1(codigo));
        ui::guarded([&] { j.FormaPagamentoChange(*p); });
    }
    // Chooses, in the lookup dialog the next handler opens, the row whose `coluna` is `valor`.
    static void naPesquisa(const QString& coluna, const QVariant& valor) {
        QTimer::singleShot(0, [=] {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal*>(QApplication::activeModalWidget());
            ASSERT_TRUE(p);
            ASSERT_TRUE(p->Query.Locate(coluna, valor)) << coluna.toStdString();
            p->B_OKClick();
            if (p->Showing()) p->Close();
        });
    }

    // The record's column as text.
    static QString campo(Janela& j, const char* coluna) {
        return j.MainTable->FieldByName(coluna).AsString();
    }
    // The window's control `nome`; a missing one fails the test.
    template <class T = QWidget>
    static T* controle(Janela& j, const char* nome) {
        T* c = j.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_TRUE(c) << nome;
        return c;
    }

    static void foca(QWidget* c) {
        c->setFocus();
        QApplication::processEvents();
    }
    // Pastes `codigo` over the edit's text, as Ctrl+V does.
    static void cola(QLineEdit* edit, const QString& codigo) {
        foca(edit);
        edit->selectAll();
        QApplication::clipboard()->setText(codigo);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // A new modality of demo title 880113 (no favoured party) in the window, shown modally;
    // `passos` act inside and the window is left unsaved unless they close it.
    void novaModalidade(const std::function<void(Janela&)>& passos, Ativa ativa = Ativa::Nao) {
        comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
            naJanelaAberta([&] { d.Modalidade->SpeedButton1Click(); }, passos, ativa);
        });
    }

    // Runs `passos` in the window that `abre` opens modally; the window is then left unsaved
    // (its closing question answered "No") unless the steps closed it.
    static void naJanelaAberta(const std::function<void()>& abre,
                               const std::function<void(Janela&)>& passos, Ativa ativa) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* j = qobject_cast<Janela*>(QApplication::activeModalWidget());
            ASSERT_TRUE(j);
            rodou = true;
            if (ativa != Ativa::Nao) j->activateWindow();
            if (ativa == Ativa::Espera) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(j));
            }
            ui::guarded([&] { passos(*j); });
            if (j->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                ui::guarded([&] { j->B_SairClick(); });
                if (j->Showing()) static_cast<QDialog*>(j)->done(0);
            }
        });
        ui::guarded(abre);
        EXPECT_TRUE(rodou);
    }
};

}  // namespace korva::modalidades::test_support
