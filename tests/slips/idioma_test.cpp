// A refusal of the slip engine reads in the module's language, the field it names included.
#include "exemplos.h"
#include "qt_gtest.h"
#include "platform/ui/Language.h"
#include "slips/BolBancos.h"
#include "slips/BolFuncoes.h"
#include "slips/pix/PixTipos.h"
#include "slips/pix/Validadores.h"

#include <functional>
#include <gtest/gtest.h>

using namespace korva::slips;
using korva::ui::LangDispatcher;

namespace {

class IdiomaBoleto : public ::testing::Test {
  protected:
    void TearDown() override {
        LangDispatcher::Main().SetActiveLanguage(korva::ui::langPortuguese);
    }
};

QString mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroBoleto& e) {
        return e.message();
    } catch (const pix::EPixException& e) {
        return e.message();
    }
    return QStringLiteral("<nenhuma recusa>");
}

}  // namespace

TEST_F(IdiomaBoleto, RefusalsFollowTheLanguage) {
    const auto semLayout = [] {
        TBolBanco b;
        b.setCodigo("999");
        b.Nome();
    };
    const auto semAgencia = [] {
        TBolTitulo t;
        exemplos::preencher(t, "341");
        t.Cedente().ContaBancaria.CodigoAgencia.clear();
        t.CodigoBarra();
    };
    const auto txid = [] { pix::VerificarTxIdCobranca("abc"); };
    const struct {
        int idioma;
        std::function<void()> recusa;
        const char* esperado;
    } casos[] = {
        {korva::ui::langPortuguese, semLayout, "O banco 999 não está disponível"},
        {korva::ui::langEnglish, semLayout, "Bank 999 is not available"},
        {korva::ui::langSpanish, semLayout, "El banco 999 no está disponible"},
        {korva::ui::langPortuguese, semAgencia,
         "Agência em branco para o banco 341: o boleto não é gerado sem este campo"},
        {korva::ui::langEnglish, semAgencia,
         "Branch blank for bank 341: the slip is not generated without this field"},
        {korva::ui::langSpanish, semAgencia,
         "Agencia en blanco para el banco 341: el boleto no se genera sin este campo"},
        {korva::ui::langEnglish, txid,
         "Invalid txid for a charge (abc): it is 26 to 35 letters and digits"},
    };
    for (const auto& c : casos) {
        LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(mensagem(c.recusa), QString::fromUtf8(c.esperado)) << c.idioma;
    }
}
