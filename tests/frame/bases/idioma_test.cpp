// The language switch on running windows of the frame: a base window's strip and menus (from its
// generation's table), a lookup dialog, the filter dialog and a plain dialog (from their layout
// files), back and forth between Portuguese, Spanish and English.
#include "frame/bases/DetailGrid5.h"
#include "frame/filters/FiltroGlobal.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/module/AutenticaSenha.h"
#include "platform/ui/Language.h"

#include <gtest/gtest.h>

#include <memory>

using namespace korva;
using namespace korva::frame;

namespace {

struct Legendas {
    int idioma;
    // TF_DetailGrid5
    const char* grava;
    const char* dicaGrava;
    const char* menuSair;
    // TF_PesquisaGlobal5
    const char* pesquisa;
    const char* localiza;
    const char* maiusculas;
    // TF_FiltroGlobal
    const char* criterio;
    const char* ordem;
    // TF_AutenticaSenha
    const char* autentica;
    const char* lembrar;
};

const Legendas kLegendas[] = {
    {ui::langEnglish, "&Save", "Save and close the window", "E&xit", "Search ", "&Find",
     "&Upper case", "Selection Criteria", "Sort by", "E-mail Password Authentication",
     "Remember Password"},
    {ui::langSpanish, "&Graba", "Grabar y cerrar la pantalla", "&Salir", "Búsqueda ", "&Localizar",
     "&Mayúsculas", "Criterio de Selección", "Ordenar por",
     "Autenticación de la Contraseña de Email", "Recordar Contraseña"},
    {ui::langPortuguese, "&Grava", "Gravar e fechar a tela", "&Sair", "Pesquisa ", "&Localizar",
     "&Maiúsculas", "Critério de Seleção", "Classificar por", "Autenticação da Senha de Email",
     "Lembrar Senha"},
};

struct Idioma : ::testing::Test {
    void TearDown() override { ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese); }
};

TEST_F(Idioma, TheSwitchReachesTheBaseWindowsAndTheDialogsThatAreOpen) {
    std::unique_ptr<TF_DetailGrid5> registro(ui::Form::make<TF_DetailGrid5>());
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa(ui::Form::make<TF_PesquisaGlobal5>());
    std::unique_ptr<TF_FiltroGlobal> filtro(ui::Form::make<TF_FiltroGlobal>());
    std::unique_ptr<TF_AutenticaSenha> senha(ui::Form::make<TF_AutenticaSenha>());
    for (const Legendas& l : kLegendas) {
        SCOPED_TRACE(ui::LangDispatcher::LanguageName(l.idioma).toStdString());
        ui::LangDispatcher::Main().SetActiveLanguage(l.idioma);
        EXPECT_EQ(registro->B_Grava->Caption(), QString::fromUtf8(l.grava));
        EXPECT_EQ(registro->B_Grava->Hint(), QString::fromUtf8(l.dicaGrava));
        EXPECT_EQ(registro->Sair1->text(), QString::fromUtf8(l.menuSair));
        EXPECT_EQ(pesquisa->Caption(), QString::fromUtf8(l.pesquisa));
        EXPECT_EQ(pesquisa->B_Localiza->Caption(), QString::fromUtf8(l.localiza));
        EXPECT_EQ(pesquisa->RadioMaiuscula->Caption(), QString::fromUtf8(l.maiusculas));
        EXPECT_EQ(filtro->PageControl1->tabText(0), QString::fromUtf8(l.criterio));
        EXPECT_EQ(filtro->Label4->text(), QString::fromUtf8(l.ordem));
        EXPECT_EQ(senha->Caption(), QString::fromUtf8(l.autentica));
        EXPECT_EQ(senha->cbGravaSenha->Caption(), QString::fromUtf8(l.lembrar));
    }
}

// A window made while a language is active opens in it.
TEST_F(Idioma, AWindowMadeLaterOpensInTheActiveLanguage) {
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa(ui::Form::make<TF_PesquisaGlobal5>());
    std::unique_ptr<TF_DetailGrid5> registro(ui::Form::make<TF_DetailGrid5>());
    EXPECT_EQ(pesquisa->B_OK->Caption(), "&OK");
    EXPECT_EQ(pesquisa->B_Cancela->Caption(), "&Cancel");
    EXPECT_EQ(registro->B_Novo->Caption(), "&New");
}

}  // namespace
