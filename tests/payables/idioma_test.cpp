// The titles list and the title window in Spanish and English: every text a user reads (labels,
// buttons, boxes, tabs, grid titles, the search lists) is in the module's language, whether the
// window was made in it or the language changed while it was open; a label's mnemonic never
// shows as a literal "&"; and a search chosen in another language runs the same statement.
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/detail/PaginaHistoricoPagamento.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Language.h"
#include "tests/payables/planta_titulos.h"
#include "tests/support/textos_janela.h"
#include "ui_TCF_TituloHistoricoPagamento.h"

#include <QApplication>
#include <QDir>

using namespace korva;
using namespace korva::payables;
using korva::test::emPortugues;
using korva::test::textos;
using korva::test::traduzidas;

namespace {

// Every tab of the window's page control made current in turn, with `visita` on each.
void cadaAba(ui::PageControl& pc, const std::function<void()>& visita) {
    visita();
    for (int i = 0; i < pc.count(); ++i) {
        if (!pc.isTabVisible(i)) continue;
        pc.setCurrentIndex(i);
        visita();
    }
    pc.setCurrentIndex(0);
}

// Labels that show their mnemonic's "&" because no control takes it.
QStringList eComercialAVista(QWidget& janela) {
    QStringList r;
    for (QLabel* l : janela.findChildren<QLabel*>()) {
        QString t = l->text();
        t.remove(QStringLiteral("&&"));
        if (l->isVisibleTo(&janela) && t.contains(u'&') && !l->buddy())
            r << l->objectName() + QStringLiteral(" \"") + l->text() + u'"';
    }
    return r;
}

struct Idioma : test_support::PlantaTitulos {
    std::set<QString> en = traduzidas(QStringLiteral(KORVA_TRANSLATIONS "/korva_windows_en.ts"));
    std::set<QString> es = traduzidas(QStringLiteral(KORVA_TRANSLATIONS "/korva_windows_es.ts"));
    void TearDown() override {
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        PlantaTitulos::TearDown();
    }
    // The list as the user sees it: shown, its search run.
    void mostraLista() {
        lista->Show();
        QApplication::processEvents();
    }
    // The list's texts with those of its search lists and company box.
    std::map<QString, QString> textosDaLista() {
        std::map<QString, QString> r = textos(*lista);
        for (ui::ComboBox* c : {lista->Combo_Empresa, lista->ComboBox1, lista->ComboBox2}) {
            const QStringList itens = c->Items();
            for (int i = 0; i < itens.size(); ++i)
                r[c->objectName() + QStringLiteral(":item%1").arg(i)] = itens[i];
        }
        return r;
    }
    std::map<QString, QString> textosDoDetalhe(TF_Titulo_Pagar_Detalhe& d) {
        std::map<QString, QString> r;
        cadaAba(*d.PageControl1, [&] {
            for (auto& [onde, texto] : textos(d)) r.emplace(onde, texto);
        });
        return r;
    }
    void salva(QWidget& w, const QString& nome) {
        const QString docs = qEnvironmentVariable("KORVA_SCREENSHOTS");
        if (docs.isEmpty()) return;
        w.resize(1280, 800);
        QApplication::processEvents();
        w.grab().save(QDir(docs).filePath(nome));
    }
};

}  // namespace

TEST_F(Idioma, TheListFollowsALanguageChangeAndItsLabelsTakeTheirMnemonics) {
    ASSERT_FALSE(en.empty());
    mostraLista();
    const auto pt = textosDaLista();
    ASSERT_GT(pt.size(), 40u);
    EXPECT_EQ(eComercialAVista(*lista).join(u'\n').toStdString(), "");
    salva(*lista, QStringLiteral("titulos_pt.png"));
    for (const auto& [idioma, fontes] : {std::pair{ui::langEnglish, &en}, {ui::langSpanish, &es}}) {
        ui::LangDispatcher::Main().SetActiveLanguage(idioma);
        EXPECT_EQ(emPortugues(textosDaLista(), pt, *fontes).join(u'\n').toStdString(), "")
            << idioma;
        EXPECT_EQ(eComercialAVista(*lista).join(u'\n').toStdString(), "") << idioma;
    }
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    salva(*lista, QStringLiteral("titulos_en.png"));
    EXPECT_TRUE(lista->Combo_Empresa->Items().contains("<All>"));
    EXPECT_FALSE(lista->Combo_Empresa->Items().contains("<Todas>"));
    EXPECT_EQ(lista->ComboBox2->Items().value(0), "Containing");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(textosDaLista(), pt) << "back in Portuguese the texts are those it opened with";
}

// In English the field search reads the operator by its place: "Containing" a number's part
// lists what "Contendo" lists in Portuguese.
TEST_F(Idioma, ASearchChosenInEnglishRunsTheSameStatement) {
    const auto numeros = [&] {
        QStringList r;
        db::Query& q = lista->Q_TituloPagar;
        for (int i = 0; i < q.RecordCount(); ++i)
            q.withRow(i, [&] { r << q.FieldByName("NUMERO_TITULO").AsString(); });
        r.sort();
        return r;
    };
    mostraLista();
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    const auto pesquisa = [&](const QString& operador) {
        lista->ComboBox1->SetItemIndex(0);
        lista->ComboBox1Change();
        lista->ComboBox2->SetText(operador);
        lista->Word_Search->SetText(QStringLiteral("55"));
        EXPECT_TRUE(ui::guarded([&] { lista->B_PesquisaClick(); })) << ultima().toStdString();
        return numeros();
    };
    const QStringList emPt = pesquisa(QStringLiteral("Contendo"));
    EXPECT_EQ(emPt, (QStringList{"5521"}));
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    EXPECT_EQ(pesquisa(QStringLiteral("Containing")), emPt);
}

// The list's approval situation is kept as the statement spells it and shows in the module's
// language.
TEST_F(Idioma, TheListShowsTheApprovalSituationInTheModulesLanguage) {
    mostraLista();
    db::Query& q = lista->Q_TituloPagar;
    ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("5521")));
    const db::Field& situacao = q.FieldByName("SITUACAO");
    EXPECT_EQ(situacao.AsString(), "Pendente");
    EXPECT_EQ(situacao.DisplayText(), "Pendente");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    EXPECT_EQ(situacao.AsString(), "Pendente");
    EXPECT_EQ(situacao.DisplayText(), "Pending");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langSpanish);
    EXPECT_EQ(situacao.DisplayText(), "Pendiente");
}

TEST_F(Idioma, TheTitleWindowFollowsALanguageChangeWhileOpen) {
    lista->AbreTitulo(880117, true);
    comDetalhe([&] { lista->B_AlteraClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   const auto pt = textosDoDetalhe(d);
                   ASSERT_GT(pt.size(), 60u);
                   for (const auto& [idioma, fontes] :
                        {std::pair{ui::langEnglish, &en}, {ui::langSpanish, &es}}) {
                       ui::LangDispatcher::Main().SetActiveLanguage(idioma);
                       EXPECT_EQ(
                           emPortugues(textosDoDetalhe(d), pt, *fontes).join(u'\n').toStdString(),
                           "")
                           << idioma;
                   }
                   ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
                   const auto denovo = textosDoDetalhe(d);
                   for (const auto& [onde, texto] : pt)
                       if (denovo.count(onde)) {
                           EXPECT_EQ(denovo.at(onde), texto) << onde.toStdString();
                       }
               });
}

TEST_F(Idioma, TheTitleWindowMadeInEnglishShowsNoPortugueseText) {
    lista->AbreTitulo(880117, true);
    std::map<QString, QString> pt;
    comDetalhe([&] { lista->B_AlteraClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   pt = textosDoDetalhe(d);
                   salva(d, QStringLiteral("titulo_pt.png"));
               });
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    lista.reset(ui::Form::make<TF_Titulo_Pagar>());
    lista->AbreTitulo(880117, true);
    comDetalhe([&] { lista->B_AlteraClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   EXPECT_EQ(emPortugues(textosDoDetalhe(d), pt, en).join(u'\n').toStdString(), "");
                   salva(d, QStringLiteral("titulo_en.png"));
                   // The summary of the payments keeps the money format in any language.
                   EXPECT_EQ(d.HistoricoPagamento->ui().DBText20->Caption(), "5.400,00");
               });
}
