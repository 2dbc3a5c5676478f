#pragma once
// Rules of the order list that need no window: the states of the situation buttons, the
// captions of the forecast button, in the active language.
#include <QString>
#include <array>
#include <optional>

namespace korva::orders {

// One bottom button of the list: enabled (nullopt = leave as it is), glyph image, hint.
struct EstadoBotao {
    std::optional<bool> enabled;
    QString
        image;  // "ImageFechar", "ImageCancelar", "ImageCalcular", "ImageAprovar", "ImageRetorna"
    QString hint;
};
// Fechar, Cancelar, Calcular, Aprovar; nullopt for a situation that changes nothing.
std::optional<std::array<EstadoBotao, 4>> EstadosBotoes(const QString& situacao, bool aprovador);

// The forecast button: closed forecast ("F") offers reopening.
struct TextoBotao {
    QString caption, hint;
};
TextoBotao BotaoPrevisao(const QString& situacaoEscala);

// The rancher's social-security kind as the list and the header show it: the stored
// Portuguese description ("Contribuinte Individual", "Segurado Especial", "Não Informado") in
// the active language; any other text as it is.
QString TextoPrevidencia(const QString& descricao);

// An order's text on the calendar, written in Portuguese by the list's statement (HTML) or
// the order's save (plain lines), in the active language: its labels ("O.C: Nº ", "Pec: ",
// "Ass: ", "Cabeças: ") and the words of its bands ("Liberado", "Mercado Futuro" …)
// translated, the values left as they are.
QString TextoCalendarioTraduzido(const QString& texto);

// The lines of an order's card (one a line) with its names whole: the list's text cuts a name
// to a few characters, so a line whose text after its label ("Pec: ") is the start of one of
// `nomes` takes that name whole. The card shows what of it fits, and these lines as its tip.
QString LinhasCalendarioInteiras(const QString& linhas, const QStringList& nomes);

}  // namespace korva::orders
