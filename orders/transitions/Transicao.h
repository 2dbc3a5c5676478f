#pragma once
// The situation changes of an order that need no window: which package procedure a command
// runs from a situation and what it asks first, the payment-sum check of the list's close,
// the parameter guard of the automatic approval, and what the close follow-up does.
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <optional>

namespace korva::orders::transicao {

using db::Decimal;

enum class Comando { Fechar, Cancelar, Calcular, Aprovar };

// One toggling command from one situation: the forward procedure, or its undo when the order
// already is in the command's own situation.
struct Passo {
    QString procedimento;  // "FECHAR", "DESFAZER_FECHAR" …
    QString pergunta;      // the Yes/No question asked first
    bool desfaz = false;
};
Passo PassoDe(Comando c, const QString& situacao);

// The call of a procedure of the order package, with the order bound to
// :ID_ORDEM_COMPRA_GADO (and, for CALCULAR, the company to :CODIGO_EMPRESA).
QString BlocoProcedimento(const QString& procedimento);

// The list's payment check before a close: empty when the percentages reach at least 100,
// else the refusal with the sum as the workstation writes numbers (no forms: 0).
QString MsgSomaPagamento(const std::optional<Decimal>& soma);

// The parameter guard: automatic approval of prices within the tolerance asked while the
// company does not use approval at all. True when the parameters agree.
bool ParametrizacaoCoerente(int aprovacaoPrecoAcimaWf, int validarCotaOc, int aprovacaoOrdemCompra);
inline constexpr TextoTraduzivel kMsgParametrizacao{
    "Transicao",
    QT_TRANSLATE_NOOP("Transicao",
                      "Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da "
                      "Tolerância. É ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" "
                      "nos Parâmetros de Compra de Matéria-Prima")};

// What the close follow-up does with a closed order.
enum class Seguimento {
    Justificar,         // a price above the table: ask for the justification
    AprovarAutomatico,  // within the table, and the company approves such orders itself
    Fechar,             // a plain close: closing date and user
};
Seguimento SeguimentoDoFechamento(bool precoAcimaDaTabela, int validarCotaOc,
                                  int aprovacaoPrecoAcimaWf);

}  // namespace korva::orders::transicao
