// A refusal of the outside services reads in the module's language.
#include "platform/net/Soap.h"
#include "platform/ui/Language.h"
#include "services/Conexao.h"
#include "services/WS_CEP.h"

#include <functional>
#include <gtest/gtest.h>

using namespace korva::services;
using korva::ui::LangDispatcher;

namespace {

class IdiomaServicos : public ::testing::Test {
  protected:
    void TearDown() override {
        LangDispatcher::Main().SetActiveLanguage(korva::ui::langPortuguese);
    }
};

std::string mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const korva::net::SoapError& e) {
        return e.message().toStdString();
    } catch (const korva::db::Error& e) {
        return e.message().toStdString();
    }
    return "<nenhuma recusa>";
}

}  // namespace

TEST_F(IdiomaServicos, RefusalsFollowTheLanguage) {
    const auto semEndereco = [] { ISDMCep(QString()).ConsultaCep("h", "78000000", "i"); };
    const auto identificador = [] { TConexao::NumeroJson("x"); };
    const struct {
        int idioma;
        std::function<void()> recusa;
        const char* esperado;
    } casos[] = {
        {korva::ui::langPortuguese, semEndereco, "Endereço do serviço de CEP não configurado."},
        {korva::ui::langEnglish, semEndereco, "Postal-code service address not set up."},
        {korva::ui::langSpanish, semEndereco,
         "Dirección del servicio de códigos postales no configurada."},
        {korva::ui::langPortuguese, identificador, "Identificador de integração inválido: \"x\"."},
        {korva::ui::langEnglish, identificador, "Invalid integration identifier: \"x\"."},
    };
    for (const auto& c : casos) {
        LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(mensagem(c.recusa), c.esperado) << c.idioma;
    }
}
