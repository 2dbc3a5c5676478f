#include "orders/detail/RegrasFunrural.h"

namespace korva::orders::detalhe {

EfeitoFunrural FunruralDoPecuarista(const std::optional<FunruralPecuarista>& p, bool inserindo,
                                    bool pecuaristaMudou) {
    EfeitoFunrural e;
    if (!p) return e;
    if (p->destacaFunrural != 1) {
        e.caixaVisivel = false;
        e.funrural = 0;
        return e;
    }
    e.caixaVisivel = true;
    // A new rancher takes the default of the person type; an order kept with its rancher
    // keeps its flag.
    if (inserindo || pecuaristaMudou) e.funrural = p->tipoPessoa == u"F" ? 0 : 1;
    return e;
}

AliquotaFunrural CalculaAliquotaFunrural(const std::optional<FunruralPecuarista>& p,
                                         const db::Decimal& pessoaFisica,
                                         const db::Decimal& pessoaJuridica, int funruralLivre,
                                         const std::optional<db::Decimal>& aliquotaAcerto) {
    AliquotaFunrural a;
    if (p && p->destacaFunrural == 1) {
        if (p->incidencia == u"F") {
            a.aliquota = p->aliquota;
            a.legenda = db::formatFixed(p->aliquota, 2);
        } else {
            a.aliquota = p->tipoPessoa != u"F" ? pessoaJuridica : pessoaFisica;
            a.legenda = db::formatFixed(a.aliquota, 2);
        }
        if (funruralLivre == 1) {
            a.legenda = QString();
            a.aliquota = db::Decimal();
        }
    }
    // A settlement fixes the rate it was computed with.
    if (aliquotaAcerto) {
        a.aliquota = *aliquotaAcerto;
        a.legenda = db::formatFixed(*aliquotaAcerto, 2);
    }
    return a;
}

db::Decimal CalculaDescontoFunrural(const db::Decimal& aliquota, int digitaFunrural,
                                    int funruralLivre, const db::Decimal& total,
                                    const db::Decimal& descontoAtual) {
    if (digitaFunrural != 1 || funruralLivre != 0) return descontoAtual;
    const db::Decimal taxa =
        aliquota > db::Decimal() ? aliquota.divided(100, 8) : *db::Decimal::parse("0.023");
    return (total * taxa).redonda(2);
}

}  // namespace korva::orders::detalhe
