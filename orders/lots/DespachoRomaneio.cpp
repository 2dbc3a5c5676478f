/*
 * Maps the layout setting to a print by table lookup, and gathers lot ids for a settlement
 * statement in two steps: lotesIniciais picks the starting lots and lotesDoAcerto widens them to
 * their partners. The functions work on their arguments alone.
 */
#include "orders/lots/DespachoRomaneio.h"

#include <algorithm>

namespace korva::orders {

DespachoRomaneio despachoRomaneio(const QVariant& layout) {
    // A null setting becomes an empty string, matches no row and falls to the default print below.
    // " layout_g " is trimmed and upper-cased, so it finds LAYOUT_G with 66 lines and 80 columns.
    const QString v = layout.isNull() ? QString() : layout.toString().trimmed().toUpper();
    struct Linha {
        const char* valor;
        DespachoRomaneio despacho;
    };
    static const Linha tabela[] = {
        {"LAYOUT_H", {Romaneio::LayoutH, 0, 0, false}},
        {"LAYOUT_I", {Romaneio::LayoutI, 0, 0, true}},
        {"LAYOUT_J", {Romaneio::LayoutJ, 0, 0, true}},
        {"LAYOUT_K", {Romaneio::LayoutK, 66, 90, true}},
        {"LAYOUT_L", {Romaneio::LayoutL, 66, 90, true}},
        {"LAYOUT_M", {Romaneio::LayoutM, 0, 0, true}},
        {"LAYOUT_N", {Romaneio::LayoutN, 0, 0, true}},
        {"LAYOUT_G", {Romaneio::LayoutG, 66, 80, true}},
    };
    for (const Linha& l : tabela)
        if (v == QLatin1String(l.valor)) return l.despacho;
    return {Romaneio::Padrao, 66, 90, true};
}

std::vector<qint64> lotesDoAcerto(const std::vector<qint64>& inicio,
                                  const std::vector<std::vector<qint64>>& parceiros) {
    std::vector<qint64> lotes;
    auto poe = [&](qint64 l) {
        if (std::find(lotes.begin(), lotes.end(), l) == lotes.end()) lotes.push_back(l);
    };
    for (std::size_t i = 0; i < inicio.size(); ++i) {
        // parceiros runs parallel to inicio, and a missing entry counts as no partners. With
        // inicio {5, 7} and parceiros {{5, 9}, {}} the result is 5, 9, 7.
        if (i < parceiros.size() && !parceiros[i].empty())
            for (qint64 l : parceiros[i]) poe(l);
        else
            poe(inicio[i]);
    }
    return lotes;
}

std::vector<qint64> lotesIniciais(bool reciboUnico, qint64 focado,
                                  const std::vector<qint64>& selecionados,
                                  const std::vector<qint64>& todos) {
    if (!reciboUnico) return {focado};
    if (selecionados.size() < 2) return todos;
    return selecionados;
}

}  // namespace korva::orders
