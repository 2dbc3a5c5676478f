#pragma once
// Utility and tax bar codes (collection codes, first digit "8"): 44 digits made of the
// product "8", the segment, the value identifier, the general check digit, an 11-digit value
// and the company's identification with the free field. The typed line is the code in four
// blocks of 11 digits, each followed by its own check digit (48 digits).
#include "modalities/codes/Recusa.h"
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <variant>

namespace korva::modalidades {

// A decoded bar code.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;  // 12 digits each: 11 of the code and their check digit
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDate DataVencimento;  // null when the code carries no usable due date
    db::Decimal Valor;     // in reais, exact

    QString linhaDigitavel() const {
        return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 +
               linhaDigitavelBloco4;
    }
};

inline constexpr TextoTraduzivel kMsgQuantidadeArrecadacao{
    "CodBarArrecadacao",
    QT_TRANSLATE_NOOP("CodBarArrecadacao",
                      "Atenção! Quantidade de dígitos do Código de Barra Incorreta!")};
inline constexpr TextoTraduzivel kMsgProdutoArrecadacao{
    "CodBarArrecadacao",
    QT_TRANSLATE_NOOP(
        "CodBarArrecadacao",
        "Atenção! O Código de Barra de contas e tributos deve começar pelo dígito 8!")};
inline constexpr TextoTraduzivel kMsgDigitoArrecadacao{
    "CodBarArrecadacao",
    QT_TRANSLATE_NOOP("CodBarArrecadacao", "Atenção! Dígito Verificador não confere!")};
inline constexpr TextoTraduzivel kMsgTamanhoBloco{
    "CodBarArrecadacao",
    QT_TRANSLATE_NOOP(
        "CodBarArrecadacao",
        "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.")};
inline constexpr TextoTraduzivel kMsgBloco1Antes{
    "CodBarArrecadacao",
    QT_TRANSLATE_NOOP(
        "CodBarArrecadacao",
        "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor "
        "verifique.")};
inline constexpr TextoTraduzivel kMsgDigitoBloco{
    "CodBarArrecadacao",
    QT_TRANSLATE_NOOP("CodBarArrecadacao", "Atenção! Dígito Verificardo não confere!")};

// The modulus of the check digits, chosen by the value identifier (third digit): 10 for "6"
// or "7", 11 for anything else.
int ModuloArrecadacao(QChar identificadorValor);

// Checks and decodes a bar code. Refused: anything but exactly 44 digits (the count message),
// a first digit other than "8", a general check digit that does not agree. The due date is
// the free field's first eight digits read as year, month and day; no real date, or one
// before the title's issue date (when known), gives none.
std::variant<TCodBarFEBRABAN, Recusa> DecodificaCodBarraArrecadacao(const QString& codBarra,
                                                                    const QDate& dataEmissao);

// Whether a 44-character code carries a usable due date (read as above); its check digits
// are not looked at.
bool CodBarraTemVencimento(const QString& codBarra, const QDate& dataEmissao);

// --- The typed line, block by block --------------------------------------------------------

enum class FalhaBloco { Nenhuma, TamanhoBloco, Bloco1Incompleto, DigitoBloco };

struct ConferenciaBloco {
    FalhaBloco falha = FalhaBloco::Nenhuma;
    std::optional<Recusa> recusa;
    // The 44-digit bar code once the four blocks hold their 48 characters, else empty.
    QString codBarra;
};

// The check of leaving block `indice` (0 to 3) of the typed line, with the four blocks as they
// stand. An empty block passes with nothing to do. A block must hold 12 digits; block 1 must
// be whole before any other; the block's last digit must be the check digit of its first 11,
// by the modulus of block 1's third digit.
ConferenciaBloco ConfereBlocoArrecadacao(const std::array<QString, 4>& blocos, int indice);

// Where the focus goes after a refused block, as the paying bank's bills page says
// (PaginaContas::focoVoltaAoInicio); a bank without the page keeps it in the block.
enum class FocoBloco { BlocoEditado, CodBarra, Bloco1 };
FocoBloco FocoAposFalhaBloco(int codigoBanco, FalhaBloco falha);

}  // namespace korva::modalidades
