// The modality window changing language while it is open: on every bank page, with each of
// its payment forms chosen, every text the user reads (labels, buttons, groups and their
// options, tabs, the payment-form list) reads in English after the change; a text still as it
// was in Portuguese passes only where the translation files keep it so (a bank's name, "DOC").
#include "janela_planta.h"
#include "modalities/pages/DescritorBanco.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Language.h"
#include "tests/support/textos_janela.h"

#include <QComboBox>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// Every source of a translation file, whatever its translation.
std::set<QString> fontes(const QString& arquivo) {
    std::set<QString> r;
    for (const ts::Mensagem& m : test::mensagens(arquivo)) r.insert(m.fonte);
    return r;
}

// What the window shows, with the entries of its lists.
std::map<QString, QString> vistos(Janela& j) {
    std::map<QString, QString> r = test::textos(j);
    for (QComboBox* c : j.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&j) || dynamic_cast<ui::detail::DataLookupCombo*>(c)) continue;
        for (int i = 0; i < c->count(); ++i)
            r[test::caminho(c, &j) + QStringLiteral(":item%1").arg(i)] = c->itemText(i);
    }
    for (auto* g : j.findChildren<ui::RadioGroupBase*>()) {
        if (!g->isVisibleTo(&j)) continue;
        const QStringList itens = g->Items();
        for (int i = 0; i < itens.size(); ++i)
            r[test::caminho(g, &j) + QStringLiteral(":item%1").arg(i)] = itens.at(i);
    }
    return r;
}

// What the window shows on each bank page, with each of its payment forms chosen in turn:
// its texts (vistos), hints and title, one map a form. The 237 layout follows the page.
std::vector<std::map<QString, QString>> percorrePaginas(test_support::PlantaModalidade& planta,
                                                        Janela& j) {
    std::vector<std::map<QString, QString>> r;
    const auto olha = [&] {
        std::map<QString, QString> v = vistos(j);
        for (QWidget* w : j.findChildren<QWidget*>())
            if (w->isVisibleTo(&j) && !w->toolTip().trimmed().isEmpty())
                v[test::caminho(w, &j) + QStringLiteral(":toolTip")] = w->toolTip();
        v[QStringLiteral(":windowTitle")] = j.windowTitle();
        r.push_back(std::move(v));
    };
    for (const DescritorBanco& b : DescritoresBancos()) {
        planta.entraPagina(j, b);
        const PaginaBanco* p = j.PaginaAtual();
        EXPECT_TRUE(p && p->descritor == &b) << b.pagina.toStdString();
        if (!p) continue;
        olha();
        for (int i = 0; i < p->formas->count(); ++i) {
            p->formas->setCurrentIndex(i);
            ui::guarded([&] { j.FormaPagamentoChange(*p); });
            olha();
        }
    }
    return r;
}

struct IdiomaPaginas : test_support::PlantaModalidade {
    void TearDown() override {
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        PlantaModalidade::TearDown();
    }
};

}  // namespace

TEST_F(IdiomaPaginas, EveryBankPageFollowsALanguageChangeWithTheWindowOpen) {
    const QString ts = QStringLiteral(KORVA_TRANSLATIONS "/korva_windows_en.ts");
    const std::set<QString> mudam = test::traduzidas(ts);
    const std::set<QString> todas = fontes(ts);
    ASSERT_FALSE(todas.empty());
    static const QRegularExpression letra(QStringLiteral("[A-Za-zÀ-ú]{2}"));
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        naJanelaAberta(
            [&] { d.Modalidade->SpeedButton1Click(); },
            [&](Janela& j) {
                // The bank names the slip pages show come from the bank register.
                std::set<QString> bancos;
                db::Query q;
                q.SetSQL(QStringLiteral("select nome from korva_fin.banco"));
                q.Open();
                for (; !q.Eof(); q.Next()) bancos.insert(q.Fields(0).AsString());
                QStringList ficaram;
                int vistas = 0;
                for (const DescritorBanco& b : DescritoresBancos()) {
                    if (b.cnab240 == true)
                        sql("update korva_fin.banco set leiaute_pagfor = 'CNAB 240' where "
                            "codigo_banco = 237");
                    if (b.cnab240 == false)
                        sql("update korva_fin.banco set leiaute_pagfor = 'CNAB 500' where "
                            "codigo_banco = 237");
                    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
                    j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(b.codigo);
                    ui::guarded([&] { j.DBEdit2Exit(); });
                    const PaginaBanco* p = j.PaginaAtual();
                    ASSERT_TRUE(p && p->descritor == &b) << b.pagina.toStdString();
                    // The same forms chosen in the same order in each language, the window
                    // open throughout.
                    const auto percorre = [&] {
                        std::vector<std::map<QString, QString>> r{vistos(j)};
                        for (int i = 0; i < p->formas->count(); ++i) {
                            p->formas->setCurrentIndex(i);
                            ui::guarded([&] { j.FormaPagamentoChange(*p); });
                            r.push_back(vistos(j));
                        }
                        return r;
                    };
                    const auto portugues = percorre();
                    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
                    const auto ingles = percorre();
                    ASSERT_EQ(portugues.size(), ingles.size());
                    for (std::size_t k = 0; k < ingles.size(); ++k) {
                        ++vistas;
                        for (const auto& [onde, texto] : ingles[k]) {
                            auto pt = portugues[k].find(onde);
                            if (pt == portugues[k].end() || pt->second != texto) continue;
                            if (!texto.contains(letra) || bancos.count(texto)) continue;
                            // Unchanged: only a text the files keep as it is.
                            if (mudam.count(texto.trimmed()) || !todas.count(texto.trimmed()))
                                ficaram << b.pagina + u' ' + onde + QStringLiteral(" \"") + texto +
                                               u'"';
                        }
                    }
                }
                ficaram.removeDuplicates();
                EXPECT_GT(vistas, 100);
                EXPECT_TRUE(ficaram.isEmpty()) << ficaram.size() << " texts stay Portuguese:\n"
                                               << ficaram.join(u'\n').toStdString();
            },
            Ativa::Nao);
    });
}

// A rule's refusal or warning after the change reads in the new language, its caption too.
TEST_F(IdiomaPaginas, ARulesMessageFollowsTheLanguageChange) {
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        naJanelaAberta(
            [&] { d.Modalidade->SpeedButton1Click(); },
            [&](Janela& j) {
                j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(33);
                ui::guarded([&] { j.DBEdit2Exit(); });
                ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
                const PaginaBanco* p = j.PaginaAtual();
                ASSERT_TRUE(p);
                j.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(237);
                ui::Dialogs::reset();
                p->formas->setCurrentIndex(0);  // Crédito em Conta Corrente
                ui::guarded([&] { j.FormaPagamentoChange(*p); });
                const ui::DialogRecord* m = ui::Dialogs::last();
                ASSERT_TRUE(m);
                EXPECT_EQ(m->text.toStdString(),
                          "Attention!\r\n\r\nThe supplier must hold an account at Banco Santander "
                          "for this payment!");
                EXPECT_EQ(m->caption.toStdString(), ".:: Bank Transfer Only ::.");
            },
            Ativa::Nao);
    });
}

// A window made in English reads in English on every page and form, hints and title included;
// changed to Spanish while open it keeps no English and no Portuguese text; and the question
// on leaving a changed record and a rule's refusal then read in Spanish.
TEST_F(IdiomaPaginas, AWindowMadeInEnglishAndChangedToSpanishKeepsNoTextOfTheOtherLanguages) {
    const QString pasta = QStringLiteral(KORVA_TRANSLATIONS);
    const test::Traducoes en = test::traducoes(pasta + QStringLiteral("/korva_windows_en.ts"));
    const test::Traducoes es = test::traducoes(pasta + QStringLiteral("/korva_windows_es.ts"));
    const std::set<QString> traduzidasEn =
        test::traduzidas(pasta + QStringLiteral("/korva_windows_en.ts"));
    const std::set<QString> traduzidasEs =
        test::traduzidas(pasta + QStringLiteral("/korva_windows_es.ts"));
    // A text of the language `de` left on screen in the language `em`: a Portuguese source
    // with a translation of its own there, or a translation into the other language, that the
    // language shown does not spell the same.
    const auto deixados = [&](const std::map<QString, QString>& agora,
                              const test::Traducoes& lingua, const std::set<QString>& traduzidas,
                              const test::Traducoes* outra) {
        QStringList r;
        for (const auto& [onde, texto] : agora) {
            const QString t = texto.trimmed();
            if (lingua.traducoes.count(t) || lingua.traducoes.count(texto)) continue;
            const bool portugues = traduzidas.count(t) > 0;
            const bool daOutra = outra && outra->traducoes.count(t) && !lingua.fontes.count(t);
            if (portugues || daOutra) r << onde + QStringLiteral(" \"") + texto + u'"';
        }
        return r;
    };
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        naJanelaAberta(
            [&] { d.Modalidade->SpeedButton1Click(); },
            [&](Janela& j) {
                QStringList ficaram;
                const auto ingles = percorrePaginas(*this, j);
                EXPECT_GT(ingles.size(), 150u);
                for (const auto& v : ingles) ficaram += deixados(v, en, traduzidasEn, nullptr);
                ficaram.removeDuplicates();
                EXPECT_TRUE(ficaram.isEmpty())
                    << ficaram.size() << " Portuguese texts in English:\n"
                    << ficaram.join(u'\n').toStdString();

                ui::LangDispatcher::Main().SetActiveLanguage(ui::langSpanish);
                QStringList outras;
                for (const auto& v : percorrePaginas(*this, j))
                    outras += deixados(v, es, traduzidasEs, &en);
                outras.removeDuplicates();
                EXPECT_TRUE(outras.isEmpty()) << outras.size() << " texts not in Spanish:\n"
                                              << outras.join(u'\n').toStdString();

                // A Banrisul credit whose clearing house is set to PIX: the rule's refusal.
                j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(41);
                ui::guarded([&] { j.DBEdit2Exit(); });
                const PaginaBanco* p = j.PaginaAtual();
                ASSERT_TRUE(p && p->formasLista);
                p->formasLista->SetKeyValue(QStringLiteral("01"));
                ui::guarded([&] { j.FormaPagamentoChange(*p); });
                auto* camara = j.findChild<ui::DBRadioGroup*>("rgpBanrisulCamaraCompensacao");
                ASSERT_TRUE(camara);
                ui::Dialogs::reset();
                camara->SetItemIndex(2);
                ui::guarded([&] { j.rgpBanrisulCamaraCompensacaoClick(); });
                const ui::DialogRecord* m = ui::Dialogs::last();
                ASSERT_TRUE(m);
                EXPECT_EQ(m->caption.toStdString(), ".:: Opción No Disponible ::.");
                EXPECT_TRUE(es.traducoes.count(m->text)) << m->text.toStdString();

                // Leaving the changed record asks in Spanish.
                j.MainTable->FieldByName("VALOR").SetValue(1.5);
                ui::Dialogs::reset();
                ui::Dialogs::queueAnswer(ui::mrNo);
                ui::guarded([&] { j.B_SairClick(); });
                const ui::DialogRecord* q = ui::Dialogs::last();
                ASSERT_TRUE(q);
                EXPECT_EQ(q->text.toStdString(), "Datos modificados. ¿Desea grabar el registro?");
            },
            Ativa::Nao);
    });
}
