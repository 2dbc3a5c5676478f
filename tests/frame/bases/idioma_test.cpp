// The language switch on running windows of the frame: a base window's strip and menus (from its
// generation's table), a lookup dialog, the filter dialog and a plain dialog (from their layout
// files), the buttons and menus the dialog bases add in code, back and forth between Portuguese,
// Spanish and English.
#include "frame/bases/DetailGrid5.h"
#include "frame/bases/DialogBases.h"
#include "frame/bases/TF_RelatorioExportar.h"
#include "frame/filters/FiltroGlobal.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/module/AutenticaSenha.h"
#include "frame/module/ProcessarContabilizacaoInconsistencia.h"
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

struct LegendasDaFaixa {
    int idioma;
    // TF_Consult_Form5
    const char* sair;
    const char* dicaSair;
    const char* menuSair;
    const char* localiza;
    const char* dicaLocaliza;
    const char* detalhe;
    // TF_RelatorioExportar: the consultation window's find button relabelled
    const char* salvar;
    // TFilter5
    const char* cancela;
    // TF_AutenticaSenha: its own button and the relabelled exit
    const char* confirma;
    const char* cancelaSenha;
    // the lookup dialogs' context menus
    const char* pesquisar;
    const char* cancelaMenu;
    // TF_ProcessarContabilizacaoInconsistencia: its print button and its grid's first title
    const char* imprime;
    const char* empresa;
};

const LegendasDaFaixa kFaixas[] = {
    {ui::langSpanish, "&Salir", "Cerrar la ventana", "&Salir", "&Localizar", "Localiza un registro",
     "&Detalles", "&Guardar", "&Cancela", "&Confirmar", "C&ancelar", "&Buscar", "Cancela",
     "&Imprime", "Empresa"},
    {ui::langEnglish, "E&xit", "Close the window", "E&xit", "&Find", "Find a record", "&Details",
     "&Save", "&Cancel", "&Confirm", "C&ancel", "&Search", "Cancel", "&Print", "Company"},
    {ui::langPortuguese, "&Sair", "Fechar a janela", "&Sair", "&Localizar", "Localiza um registro",
     "&Detalhes", "&Salvar", "&Cancela", "&Confirmar", "C&ancelar", "&Pesquisar", "Cancela",
     "&Imprime", "Empresa"},
};

// What the dialog bases add to the strip and their context menus are texts of the translation
// files: a switch retitles them on open windows, a subclass's relabelling included.
TEST_F(Idioma, TheSwitchRetitlesTheButtonsAndMenusTheDialogBasesAdd) {
    std::unique_ptr<TF_Consult_Form5> consulta(ui::Form::make<TF_Consult_Form5>());
    std::unique_ptr<TF_RelatorioExportar> exportar(ui::Form::make<TF_RelatorioExportar>());
    std::unique_ptr<TFilter5> filtro(ui::Form::make<TFilter5>());
    std::unique_ptr<TF_AutenticaSenha> senha(ui::Form::make<TF_AutenticaSenha>());
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa(ui::Form::make<TF_PesquisaGlobal5>());
    TF_ProcessarContabilizacaoInconsistencia contabil;
    for (const LegendasDaFaixa& l : kFaixas) {
        SCOPED_TRACE(ui::LangDispatcher::LanguageName(l.idioma).toStdString());
        ui::LangDispatcher::Main().SetActiveLanguage(l.idioma);
        auto u = [](const char* t) { return QString::fromUtf8(t); };
        EXPECT_EQ(consulta->B_Sair->Caption(), u(l.sair));
        EXPECT_EQ(consulta->B_Sair->Hint(), u(l.dicaSair));
        EXPECT_EQ(consulta->Sair1->text(), u(l.menuSair));
        EXPECT_EQ(consulta->B_Localiza->Caption(), u(l.localiza));
        EXPECT_EQ(consulta->B_Localiza->Hint(), u(l.dicaLocaliza));
        EXPECT_EQ(consulta->b_detalhe->Caption(), u(l.detalhe));
        EXPECT_EQ(exportar->B_Localiza->Caption(), u(l.salvar));
        EXPECT_EQ(exportar->B_Sair->Caption(), u(l.sair));
        EXPECT_EQ(filtro->SpeedButton1->Caption(), u(l.cancela));
        EXPECT_EQ(senha->B_Confirma->Caption(), u(l.confirma));
        EXPECT_EQ(senha->B_Sair->Caption(), u(l.cancelaSenha));
        EXPECT_EQ(pesquisa->Pesquisar1->text(), u(l.pesquisar));
        EXPECT_EQ(pesquisa->Cancela1->text(), u(l.cancelaMenu));
        EXPECT_EQ(contabil.B_Imprime->Caption(), u(l.imprime));
        EXPECT_EQ(contabil.cxGrid1->model()->headerData(0, Qt::Horizontal).toString(),
                  u(l.empresa));
    }
    // Made while English is active, a dialog opens with its strip in English.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    std::unique_ptr<TF_RelatorioExportar> depois(ui::Form::make<TF_RelatorioExportar>());
    EXPECT_EQ(depois->B_Localiza->Caption(), "&Save");
    EXPECT_EQ(depois->Sair1->text(), "E&xit");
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
