// Messages the advances, lots, schedule and weighing rules make in code, in the module's
// language: each reads in Portuguese, Spanish and English as the language changes, with its
// values in their places and its line breaks where the Portuguese has them.
#include "orders/advances/AdiantamentoRegras.h"
#include "orders/forecast/Reprogramacao.h"
#include "orders/lots/LiberacaoFaturamento.h"
#include "orders/lots/LoteAbateCalculo.h"
#include "orders/lots/LoteAbateDados.h"
#include "orders/weighing/Reclassificacao.h"
#include "platform/ui/Language.h"
#include "tests/support/idiomas.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <vector>

using namespace korva;
using namespace korva::orders;
using ui::LangDispatcher;

namespace {

// One message and its three expected readings. The text is a function, not a string, so that it
// can be built again after each change of language; a string made while the table is filled would
// stay in the language of that moment. The functions capture nothing and carry their own input, so
// they can be called repeatedly and in any order.
struct Caso {
    const char* nome;
    std::function<QString()> texto;
    QString pt, es, en;
};

struct IdiomaLotesAdiantamentos : ::testing::Test {
    // The active language belongs to the one main dispatcher and outlives a test. Going back to
    // Portuguese here, and not at the end of a test body, also covers a test that stops early, so
    // later tests expecting Portuguese texts are not upset.
    void TearDown() override { LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese); }
};

}  // namespace

TEST_F(IdiomaLotesAdiantamentos, RefusalsAndQuestionsFollowTheLanguage) {
    namespace A = adiantamento;
    // Each row's input is chosen to bring out one message. The reschedule rule gets a function
    // that returns a fixed day, so the outcome does not hang on the date of the run, and the
    // transit rule gets 2 and 1, two different numbers, so that pens and weighings swapped in a
    // translation would show.
    const std::vector<Caso> casos = {
        {"advance with a live settlement",
         [] {
             // Only this flag is set and the other fields keep their defaults, so the settlement
             // rule is the one that answers. Rows that use * or -> read the message straight away,
             // so their input has to be one the rule refuses.
             A::EntradaAntesGravar e;
             e.acertoComAdiantamento = true;
             return A::RegrasAntesGravar(e)->mensagem;
         },
         "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para "
         "incluir ou modificar Adiantamento(s)! ",
         "ATENCIÓN: ¡Es necesario deshacer las liquidaciones de esta Orden de Compra para incluir "
         "o modificar Anticipo(s)! ",
         "ATTENTION: The settlements of this Purchase Order must be undone to add or change "
         "Advance(s)! "},
        {"advance of a paid title", [] { return *A::RecusaExclusao(QStringLiteral("77"), true); },
         "Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
         "Baixado(Liquidado).\rTitulo a Pagar Chave: 77",
         "Este anticipo no puede borrarse, pues está vinculado a un Título a Pagar Dado de Baja "
         "(Liquidado).\rTítulo a Pagar Clave: 77",
         "This advance cannot be deleted, as it is linked to a Payable Title that is Written Off "
         "(Paid).\rPayable Title Key: 77"},
        {"pix key", [] { return *A::ValidaChavePix(A::TipoChave::Email, QStringLiteral("x")); },
         "Padrão tipo chave E-mail está incorreto! Por favor, verifique!",
         "¡El formato de la clave tipo E-mail es incorrecto! ¡Por favor, verifique!",
         "The E-mail key format is incorrect! Please check!"},
        {"reschedule without a day",
         [] { return ValidaReprogramacao({}, [] { return QDate(2026, 3, 2); }); },
         "É obrigatório informar a Nova Data de Abate!",
         "¡Es obligatorio informar la Nueva Fecha de Faena!",
         "The New Slaughter Date is required!"},
        {"negative price cell",
         [] { return leCelulaPreco(ColunaPreco::PesoBruto, QStringLiteral("-1")).erro; },
         "O valor não pode ser negativo!", "¡El valor no puede ser negativo!",
         "The value cannot be negative!"},
        {"lot changed by another user", [] { return MsgLoteAlteradoPorOutro.arg("1041"); },
         "Atenção! O Lote 1041 foi alterado por outro usuário. Verifique!",
         "¡Atención! El Lote 1041 fue modificado por otro usuario. ¡Verifique!",
         "Attention! Lot 1041 was changed by another user. Check!"},
        {"release question", [] { return MsgConfirmaLiberacao.texto(); },
         "Deseja liberar a ordem de compra para o faturamento?",
         "¿Desea liberar la orden de compra para la facturación?",
         "Do you want to release the purchase order for invoicing?"},
        {"dead in transit at closing", [] { return *pesagem::RecusaMortosViagem(2, 1); },
         "Atenção! O Lote não pode ser encerrado: os currais têm 2 animal(is) morto(s) em viagem "
         "e as pesagens têm 1. Verifique!",
         "¡Atención! El Lote no puede cerrarse: los corrales tienen 2 animal(es) muerto(s) en "
         "viaje y los pesajes tienen 1. ¡Verifique!",
         "Attention! The Lot cannot be closed: the pens have 2 animal(s) dead in transit and the "
         "weighings have 1. Check!"},
    };
    test::ConfereIdiomas(casos);
}
