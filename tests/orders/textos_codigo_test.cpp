// Messages and values the order rules make in code read in the module's language: the same call
// gives Portuguese, English and Spanish as the language changes, values put in their places.
#include "orders/RegistroAlterado.h"
#include "platform/db/ValoresTraduzidos.h"
#include "orders/contracts/ContratoDados.h"
#include "orders/items/ItemRegras.h"
#include "orders/items/ParcelaRegras.h"
#include "orders/list/OrdemCompraRegras.h"
#include "orders/list/ValidacaoOrdem.h"
#include "orders/transitions/Transicao.h"
#include "platform/ui/Language.h"
#include "tests/support/idiomas.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QScopeGuard>
#include <functional>

using namespace korva;
using namespace korva::orders;

// Nothing here switches the language directly; that happens while the table is checked at the end.
// Cases range from fixed messages to ones with dates and amounts, and to stored texts translated
// on display. A stored text that matches no known description, such as "Outro", must come back
// unchanged in all three languages.
TEST(TextosDoCodigo, FollowTheLanguage) {
    // The active language is shared by the whole process, so it is put back to Portuguese however
    // this test ends, even by an exception. Otherwise later tests that compare Portuguese texts
    // would run in the last language used here.
    const auto volta =
        qScopeGuard([] { ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese); });
    const struct {
        const char* nome;
        // A function and not a ready text, so that the message is built again at each call in the
        // language active at that moment. A stored QString would stay in the language in force
        // when the table was made.
        std::function<QString()> texto;
        // Filled by position, and all three have the same type, so swapping two translations in a
        // case still compiles and shows only as a failed comparison. The order is Portuguese,
        // English, Spanish.
        QString pt, en, es;
    } casos[] = {
        {"payment forms missing", [] { return ValidaSomaPercentuais({}); },
         QStringLiteral("É necessário cadastrar as Formas de Pagamento! "),
         QStringLiteral("The Payment Forms must be registered! "),
         QStringLiteral("¡Es necesario registrar las Formas de Pago! ")},
        {"item situation", [] { return DescricaoSituacaoItem(QStringLiteral("A")); },
         QStringLiteral("Ag. Liberação"), QStringLiteral("Awaiting Release"),
         QStringLiteral("Esp. Liberación")},
        {"close question",
         [] { return transicao::PassoDe(transicao::Comando::Fechar, QString()).pergunta; },
         QStringLiteral("Deseja fechar a ordem selecionada?"),
         QStringLiteral("Close the selected order?"),
         QStringLiteral("¿Desea cerrar la orden seleccionada?")},
        {"constant message", [] { return QString(contratos::kMsgExcluir); },
         QStringLiteral("Deseja Excluir o registro?"), QStringLiteral("Delete the record?"),
         QStringLiteral("¿Desea eliminar el registro?")},
        {"slaughter window",
         [] { return MensagemJanelaAbate(QDate(2026, 3, 2), QDate(2026, 3, 9)); },
         QStringLiteral("A Data do Abate deve estar entre: 02/03/2026 A 09/03/2026"),
         QStringLiteral("The Slaughter Date must be between: 02/03/2026 And 09/03/2026"),
         QStringLiteral("La Fecha de Faena debe estar entre: 02/03/2026 Y 09/03/2026")},
        {"installment over the cash",
         [] {
             // Only the wording follows the language. The amounts parsed from "1500.5" and "900"
             // read 1.500,50 and 900,00, and the date 01/04/2026, in all three texts, English
             // included.
             return MsgParcelaExcedeCaixa(QDate(2026, 4, 1), 7, *Decimal::parse("1500.5"),
                                          *Decimal::parse("900"));
         },
         QStringLiteral("Não foi possível fechar a Ordem de Compra, porque o \"Valor da Parcela\" "
                        "com vencimento 01/04/2026 excedeu o \"Caixa Disponível\" para esta data "
                        "na empresa 7!\rValor Parcela: 1.500,50, Caixa Disponível: 900,00"),
         QStringLiteral("The Purchase Order could not be closed, because the \"Installment "
                        "Value\" due on 01/04/2026 exceeded the \"Available Cash\" for this date "
                        "at company 7!\rInstallment Value: 1.500,50, Available Cash: 900,00"),
         QStringLiteral("No fue posible cerrar la Orden de Compra, porque el \"Valor de la "
                        "Cuota\" con vencimiento 01/04/2026 superó la \"Caja Disponible\" para "
                        "esta fecha en la empresa 7.\rValor Cuota: 1.500,50, Caja Disponible: "
                        "900,00")},
        {"cash status", [] { return TextoStatusCaixa(QStringLiteral("Excedido")); },
         QStringLiteral("Excedido"), QStringLiteral("Exceeded"), QStringLiteral("Excedido")},
        {"social security kind",
         [] { return TextoPrevidencia(QStringLiteral("Segurado Especial")); },
         QStringLiteral("Segurado Especial"), QStringLiteral("Special Insured"),
         QStringLiteral("Asegurado Especial")},
        {"a stored text that is no description", [] { return TextoPrevidencia("Outro"); },
         QStringLiteral("Outro"), QStringLiteral("Outro"), QStringLiteral("Outro")},
        {"a description and the rest",
         [] {
             // The stored value begins with one of the listed descriptions, here the second, and
             // only that part is translated. The rest, " - 02/03/2026 10:15", is carried over as
             // it stands, so "Aceita" becomes "Accepted" with the same date and time after it.
             return db::ValorTraduzido(QStringLiteral("Aceita - 02/03/2026 10:15"),
                                       "TF_OrdemCompra", {"Recusada", "Aceita"});
         },
         QStringLiteral("Aceita - 02/03/2026 10:15"), QStringLiteral("Accepted - 02/03/2026 10:15"),
         QStringLiteral("Aceptada - 02/03/2026 10:15")},
        {"an order on the calendar, as the list writes it",
         [] {
             // The markup, colours and line breaks must survive while the situation and the labels
             // are translated. The rancher's name here is "Ass: Pec", chosen to look like labels:
             // only the "Pec:" that opens the line changes, to "Ran:" or "Gan:". Spanish shows it
             // best, since a real "Ass:" label becomes "Ase:" in the plain text case below, yet
             // the one inside this name stays.
             return TextoCalendarioTraduzido(
                 "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clBlue\">Em "
                 "Análise</FONT></B></P>\r\n<P align=\"left\" >O.C: Nº 15230</P>\r\n<P "
                 "align=\"left\" >Pec: Ass: Pec</P>");
         },
         QStringLiteral("<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clBlue\">Em "
                        "Análise</FONT></B></P>\r\n<P align=\"left\" >O.C: Nº 15230</P>\r\n<P "
                        "align=\"left\" >Pec: Ass: Pec</P>"),
         QStringLiteral("<P align=\"center\" bgcolor=\"clSilver\"><B><FONT "
                        "color=\"clBlue\">Under Review</FONT></B></P>\r\n<P align=\"left\" "
                        ">P.O.: No. 15230</P>\r\n<P align=\"left\" >Ran: Ass: Pec</P>"),
         QStringLiteral("<P align=\"center\" bgcolor=\"clSilver\"><B><FONT "
                        "color=\"clBlue\">En Análisis</FONT></B></P>\r\n<P align=\"left\" "
                        ">O.C: Nº 15230</P>\r\n<P align=\"left\" >Gan: Ass: Pec</P>")},
        {"an order on the calendar, as its save writes it",
         [] { return TextoCalendarioTraduzido(TextoCalendario("7", "Ana", "Rui", "40")); },
         QStringLiteral("O.C: Nº 7\r\nPec: Ana\r\nAss: Rui\r\nCabeças: 40"),
         QStringLiteral("P.O.: No. 7\r\nRan: Ana\r\nAss: Rui\r\nHead: 40"),
         QStringLiteral("O.C: Nº 7\r\nGan: Ana\r\nAse: Rui\r\nCabezas: 40")},
        {"row changed by someone else", [] { return MsgRegistroAlterado(QStringLiteral("X")); },
         QStringLiteral("ATENÇÃO! Operação Cancelada, X foi alterado ou excluído por outro "
                        "usuário!\rFeche e abra a janela para ver o que foi gravado."),
         QStringLiteral("ATTENTION! Operation Cancelled, X was changed or deleted by another "
                        "user!\rClose and open the window to see what was saved."),
         QStringLiteral("¡ATENCIÓN! Operación Cancelada, X fue modificado o eliminado por otro "
                        "usuario!\rCierre y abra la ventana para ver lo que se grabó.")},
    };
    // The case type has no name, so the helper has to deduce it from the array; a new case needs
    // only another row with its function and three texts.
    test::ConfereIdiomas(casos);
}
