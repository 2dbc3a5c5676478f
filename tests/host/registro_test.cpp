// The registry check of the order's save as the library wires it: the order list's validation
// asks the outside services' registry window (ConsultaCnpjNosServicos, what DBSync installs),
// which asks an NF-e manager on loopback. The answer decides the save.
#include "frame/bases/GravacaoRegistro.h"
#include "host/Biblioteca.h"
#include "orders/ConsultaCadastro.h"
#include "tests/orders/lista_fixture.h"
#include "tests/platform/net/TestPeer.h"

#include <gtest/gtest.h>

using namespace korva;
using korva::test::Answer;
using korva::test::TestPeer;

namespace {

// The manager's answer for the demo rancher 103 (one registration; cSit 1 active).
std::string resposta(const char* cSit) {
    return std::string(
               "<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com "
               "uma ocorrência</xMotivo><infCad><IE>816986259</IE><CNPJ>02822512000169"
               "</CNPJ><UF>MT</UF><cSit>") +
           cSit +
           "</cSit><xNome>Agropecuária Santa Luzia Ltda</xNome><ender><xLgr>Avenida Brasil"
           "</xLgr><nro>1026</nro><xBairro>Centro</xBairro><cMun>5102504</cMun><xMun>Cáceres"
           "</xMun><CEP>78200000</CEP></ender></infCad></infCons></retConsCad>";
}

const char* kInativo =
    "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.";
const char* kSemResposta =
    "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. "
    "Por favor, tente novamente mais tarde.";

struct Registro : test::ListaFixture {
    TestPeer peer;

    void SetUp() override {
        ListaFixture::SetUp();
        sql("CALL korva.pkg_korva__set_empresa(1);"
            "update korva_ven.parametros set consultar_sefaz_oc_originacao = 1 where "
            "codigo_empresa = 1;"
            "update korva_pec.ordem_compra_gado set id_entidade_proprietario = 103, "
            "id_propriedade_rural = 504 where id_ordem_compra_gado = 15238;"
            "update korva_nfe.parametros set edoc_host = '127.0.0.1', edoc_porta = '" +
            std::to_string(peer.port()) + "' where codigo_empresa = 1");
        orders::InstalaConsultaCnpj(host::ConsultaCnpjNosServicos);
        abre();
    }
    void TearDown() override {
        orders::InstalaConsultaCnpj({});
        ListaFixture::TearDown();
    }
    // Moves order 15238 to another property of its rancher (which asks the registry) and saves
    // it as the detail window does; false when the checks refused.
    bool mudaPropriedadeEGrava(int propriedade) {
        sql("delete from korva.cache_cadastro");
        posiciona(15238);
        w->MainTable->Edit();
        f("ID_PROPRIEDADE_RURAL").SetAsFloat(propriedade);
        ui::Dialogs::clearLog();
        try {
            frame::GravaRegistro(*w->MainTable, {});
            return true;
        } catch (const db::Abort&) {
            w->MainTable->Cancel();
            w->MainTable->CancelUpdates();
            return false;
        }
    }
    std::string mostrado() {
        return ui::Dialogs::last() ? ui::Dialogs::last()->text.toStdString() : std::string();
    }
    std::string propriedadeGravada() {
        return valor(
            "select id_propriedade_rural from korva_pec.ordem_compra_gado where "
            "id_ordem_compra_gado = 15238");
    }
};

}  // namespace

TEST_F(Registro, TheManagersAnswerDecidesTheSave) {
    struct Caso {
        const char* nome;
        const char* mensageiro;
        Answer resposta;
        bool grava;
        const char* mensagem;
        size_t pedidos;  // requests the manager got
    } casos[] = {
        {"1: not active", "M", Answer(200, resposta("2"), "text/xml"), false, kInativo, 1},
        {"0: active", "M", Answer(200, resposta("1"), "text/xml"), true, "", 1},
        {"-1: the manager fails", "M", Answer(500, "erro interno", "text/plain"), false,
         kSemResposta, 1},
        // The vendor component's road does not exist here: a communication failure passes.
        {"9: no communication", "N", Answer(200, resposta("2"), "text/xml"), true, "", 0},
    };
    int propriedade = 505;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(std::string("update korva_nfe.parametros set mensageiro = '") + c.mensageiro +
            "' where codigo_empresa = 1");
        peer.setDefault(c.resposta);
        const size_t antes = peer.count();
        const std::string gravada = propriedadeGravada();
        EXPECT_EQ(mudaPropriedadeEGrava(propriedade), c.grava);
        EXPECT_EQ(mostrado(), c.mensagem);
        ASSERT_EQ(peer.count() - antes, c.pedidos);
        if (c.pedidos) {
            EXPECT_EQ(peer.requests().back().query,
                      "CNPJConsCad=02822512000169|UF=MT|cnpj=05786222000103|grupo=DEMO");
        }
        EXPECT_EQ(propriedadeGravada(), c.grava ? std::to_string(propriedade) : gravada);
        if (c.grava) propriedade = propriedade == 505 ? 504 : 505;  // the next one is a change
    }
}

TEST_F(Registro, ANaturalPersonIsNeverAskedAbout) {
    sql("update korva_pec.ordem_compra_gado set id_entidade_proprietario = 101, "
        "id_propriedade_rural = 501 where id_ordem_compra_gado = 15238");
    w->MainTable->Close();
    w->MainTable->Open();
    peer.setDefault(Answer(200, resposta("2"), "text/xml"));
    EXPECT_TRUE(mudaPropriedadeEGrava(502));
    EXPECT_EQ(peer.count(), 0u);
}
