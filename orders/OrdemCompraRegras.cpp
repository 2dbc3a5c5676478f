/*
 * Maps the two-letter situation of a purchase order to what a window shows: four buttons, a font
 * colour and a plural caption, and chooses the text of the slaughter forecast button from a code
 * of its own. The functions keep no state and read no database, so they can be called in any
 * order. A code outside the known ones gets each function's own fallback: no button set, black or
 * an empty text.
 */
#include "orders/OrdemCompraRegras.h"

namespace korva::orders {

// The slots keep one order: close, cancel, calculate, approve. An undo takes the slot of the
// action it reverses and brings the ImageRetorna picture, so "CA" has its undo in the second slot.
// A first value of nullopt ("AC", "RE") is neither true nor false, and the caller has to treat it
// as a third case.
std::optional<std::array<EstadoBotao, 4>> EstadosBotoes(const QString& s, bool aprovador) {
    const QString fechar = "ImageFechar", cancelar = "ImageCancelar", calcular = "ImageCalcular",
                  aprovar = "ImageAprovar", retorna = "ImageRetorna";
    const QString hFecha = "Fecha Ordem Compra", hCancela = QString::fromUtf8("Cancela Aprovação"),
                  hCalcula = "Calcula Ordem Compra", hAprova = "Aprova Ordem Compra";
    using E = EstadoBotao;
    if (s == u"PE")
        return std::array<E, 4>{E{true, fechar, hFecha}, E{true, cancelar, hCancela},
                                E{false, calcular, hCalcula}, E{false, aprovar, hAprova}};
    // Only the undo has a fixed true here; the approve slot copies aprovador.
    if (s == u"FE")
        return std::array<E, 4>{E{true, retorna, "Desfazer fechamento"},
                                E{false, cancelar, hCancela}, E{false, calcular, hCalcula},
                                E{aprovador, aprovar, hAprova}};
    if (s == u"CA")
        return std::array<E, 4>{E{false, fechar, hFecha}, E{true, retorna, "Desfazer cancelamento"},
                                E{false, calcular, hCalcula}, E{false, aprovar, hAprova}};
    if (s == u"AC")
        return std::array<E, 4>{E{false, fechar, hFecha}, E{false, cancelar, hCancela},
                                E{std::nullopt, retorna, "Desfazer calculo de acerto"},
                                E{false, aprovar, hAprova}};
    if (s == u"AP")
        return std::array<E, 4>{E{false, fechar, hFecha}, E{false, cancelar, hCancela},
                                E{false, calcular, hCalcula},
                                E{aprovador, retorna, QString::fromUtf8("Desfazer aprovação")}};
    if (s == u"RE")
        return std::array<E, 4>{E{false, fechar, hFecha}, E{false, cancelar, hCancela},
                                E{std::nullopt, calcular, hCalcula}, E{false, aprovar, hAprova}};
    return std::nullopt;
}

TextoBotao BotaoPrevisao(const QString& situacaoEscala) {
    // Anything but "P" offers the reopening, an empty code included.
    if (situacaoEscala != u"P")
        return {QString::fromUtf8("&Reabrir Previsão Abate"),
                QString::fromUtf8("Reabrir previsão de Escala de Abate por linha")};
    return {QString::fromUtf8("&Fechar Previsão Abate"),
            QString::fromUtf8("Fechar previsão de Escala de Abate por linha")};
}

QColor CorSituacao(const QString& s) {
    if (s == u"FE") return QColor(255, 0, 0);
    if (s == u"RE") return QColor(0, 128, 0);
    if (s == u"AP") return QColor(0, 0, 255);
    if (s == u"AC") return QColor(128, 0, 128);
    if (s == u"CA") return QColor(255, 0, 255);
    return QColor(0, 0, 0);
}

QString LegendaSituacao(const QString& s) {
    if (s == u"PE") return "Pendentes";
    if (s == u"FE") return "Fechadas";
    if (s == u"RE") return "Recebidas";
    if (s == u"AC") return "Calculadas";
    if (s == u"AP") return "Aprovadas";
    if (s == u"CA") return "Canceladas";
    return {};
}

}  // namespace korva::orders
