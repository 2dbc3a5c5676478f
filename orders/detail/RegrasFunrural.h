#pragma once
// The Funrural rules of the order header: the check box and the order's flag after a rancher
// is chosen, the rate shown on the settlement page, and the Funrural discount of a lot-price
// line. Rates are percentages.
#include "platform/db/Decimal.h"

#include <QString>
#include <optional>

namespace korva::orders::detalhe {

// The rancher's Funrural setting (KORVA_PEC.PECUARISTA of the rancher's entity).
struct FunruralPecuarista {
    int destacaFunrural = 0;
    QString tipoPessoa;        // "F" natural person, otherwise legal
    QString incidencia = "R";  // "R" the company's standard rate, "F" the rancher's own
    db::Decimal aliquota;      // the rancher's own rate
};

// After the rancher check: whether DBCheckBox4 shows and what becomes of the order's
// "Funrural" (nullopt: unchanged). Without a rancher row nothing changes.
struct EfeitoFunrural {
    std::optional<bool> caixaVisivel;
    std::optional<int> funrural;
};
EfeitoFunrural FunruralDoPecuarista(const std::optional<FunruralPecuarista>& p, bool inserindo,
                                    bool pecuaristaMudou);

// atualizaAliquotaFunrural: the caption of lblFunrural (nullopt: unchanged) and the rate.
struct AliquotaFunrural {
    std::optional<QString> legenda;
    db::Decimal aliquota;
};
AliquotaFunrural CalculaAliquotaFunrural(const std::optional<FunruralPecuarista>& p,
                                         const db::Decimal& pessoaFisica,
                                         const db::Decimal& pessoaJuridica, int funruralLivre,
                                         const std::optional<db::Decimal>& aliquotaAcerto);

// CalculaDescontoFunrural: the Funrural discount of a lot-price line, in cents.
db::Decimal CalculaDescontoFunrural(const db::Decimal& aliquota, int digitaFunrural,
                                    int funruralLivre, const db::Decimal& total,
                                    const db::Decimal& descontoAtual);

}  // namespace korva::orders::detalhe
