/*
 * Decides whether an item's price may stand and computes the order's totals, working only on the
 * values handed in and returning results without writing anything. A single price is classified
 * against a quota and an optional release, or against a table price and its margin, and comes back
 * as a situation code that can then be turned into display text. Totals come from one pass that
 * groups items by their rates and a second that taxes each group. The batch check first asks
 * whether its parameters call for it, then walks the lines, fetching quotas and releases through
 * the caller's callbacks, and stops at the first refusal.
 */
#include "orders/items/ItemRegras.h"

#include <QCoreApplication>
#include <map>
#include <tuple>

namespace korva::orders {

using db::Rounding;

// An empty code is read as Ok, while a code outside the known set gives an empty text.
QString DescricaoSituacaoItem(const QString& s) {
    const QString c = s.isEmpty() ? SituacaoItem::Ok : s;
    if (c == SituacaoItem::Ok) return QCoreApplication::translate("ItemRegras", "Ok");
    if (c == SituacaoItem::Liberado) return QCoreApplication::translate("ItemRegras", "Liberado");
    if (c == SituacaoItem::AgLiberacao)
        return QCoreApplication::translate("ItemRegras", "Ag. Liberação");
    if (c == SituacaoItem::PrecoOk) return QCoreApplication::translate("ItemRegras", "Preço Ok");
    if (c == SituacaoItem::DentroMargem)
        return QCoreApplication::translate("ItemRegras", "Preço Dentro da Margem");
    if (c == SituacaoItem::AcimaMargem)
        return QCoreApplication::translate("ItemRegras", "Preço Acima da Margem");
    return {};
}

QString FormataCota(const Decimal& v) {
    return db::formatFixed(v, 2);
}

// The strict method refuses with a message, whereas the other never refuses and marks the item
// AgLiberacao instead. With a cash quota of 300 and a cash release of 320, a cash price of 310
// passes as Liberado, 300 passes as Ok, and 321 is refused or left waiting.
ResultadoPreco ClassificaCota(bool metodoRigido, const QString& forma, const Decimal& valor,
                              const std::optional<CotaPreco>& cota,
                              const std::optional<LiberacaoPreco>& liberacao) {
    const Decimal cotaAVista = cota ? cota->avista : Decimal();
    const Decimal cotaAPrazo = cota ? cota->aprazo : Decimal();
    Decimal permitidoAVista = cotaAVista, permitidoAPrazo = cotaAPrazo;
    // A release replaces the limit of its own payment form only, even when it is lower than the
    // quota; the other form keeps its quota.
    if (liberacao) {
        if (liberacao->formaPagamento == FormaAVista)
            permitidoAVista = liberacao->valorLiberado;
        else
            permitidoAPrazo = liberacao->valorLiberado;
    }
    const bool aVista = forma == FormaAVista;
    const Decimal cotaDaForma = aVista ? cotaAVista : cotaAPrazo;
    // Compared with the quota and not with the released limit, so a price that passes only thanks
    // to a release is recorded as Liberado.
    const QString acimaDaCota = valor > cotaDaForma ? SituacaoItem::Liberado : SituacaoItem::Ok;

    if (metodoRigido) {
        if (!cota)
            return {true,
                    QCoreApplication::translate("ItemRegras", "Não existe Cota para esta data! "),
                    {}};
        if (aVista && valor > permitidoAVista)
            return {true,
                    QCoreApplication::translate(
                        "ItemRegras", "Valor ultrapassa a Cota! O Valor à Vista permitido é ") +
                        FormataCota(permitidoAVista),
                    {}};
        if (forma == FormaAPrazo && valor > permitidoAPrazo)
            return {true,
                    QCoreApplication::translate(
                        "ItemRegras", "Valor ultrapassa a Cota! O Valor à Prazo permitido é ") +
                        FormataCota(permitidoAPrazo),
                    {}};
        return {false, {}, acimaDaCota};
    }
    // Without a quota the item waits even if a release was passed in.
    if (!cota) return {false, {}, SituacaoItem::AgLiberacao};
    if (aVista && valor > permitidoAVista) return {false, {}, SituacaoItem::AgLiberacao};
    if (forma == FormaAPrazo && valor > permitidoAPrazo)
        return {false, {}, SituacaoItem::AgLiberacao};
    return {false, {}, acimaDaCota};
}

// Both limits are inclusive: with base 100 and margin 5, a price of 100 is PrecoOk, 105 is
// DentroMargem and 105.01 is AcimaMargem.
QString ClassificaPrecoTabela(const Decimal& valor, const Decimal& base, const Decimal& margem) {
    if (base >= valor) return SituacaoItem::PrecoOk;
    if (base + margem >= valor) return SituacaoItem::DentroMargem;
    return SituacaoItem::AcimaMargem;
}

// ---------------------------------------------------------------------------------------------

namespace {
// A group key where a null rate sorts apart from every value.
using Chave = std::tuple<bool, Decimal, bool, Decimal, bool, Decimal>;
// The flag before each rate keeps null apart from a real zero, which matters because a null rate
// skips the tax while a zero discount does not. The zero put in for a null only makes all nulls
// compare equal.
Chave chaveDe(const ItemTotal& i) {
    auto parte = [](const std::optional<Decimal>& d) {
        return std::pair<bool, Decimal>{d.has_value(), d.value_or(Decimal())};
    };
    auto [a, av] = parte(i.aliquotaIcms);
    auto [f, fv] = parte(i.aliquotaFunrural);
    auto [d, dv] = parte(i.descontoIcms);
    return {a, av, f, fv, d, dv};
}
// The rates are kept as optionals next to the running sums so the tax step can still tell null
// from zero.
struct Grupo {
    std::optional<Decimal> icms, funrural, desconto;
    Decimal valor, pauta, cabecas;
};
const Decimal kCem = Decimal::fromInt(100);
}  // namespace

// Tax is rounded once per group of equal rates, not per item, so the grouping affects the cents.
// Two items of 10.20 at 12 % with zero discount give 20.40 and 2.45 of tax; rounded one by one
// they would give 1.22 twice, 2.44.
TotaisOrdem CalculaTotaisItens(const std::vector<ItemTotal>& itens) {
    std::map<Chave, Grupo> grupos;
    for (const auto& i : itens) {
        Grupo& g = grupos[chaveDe(i)];
        g.icms = i.aliquotaIcms;
        g.funrural = i.aliquotaFunrural;
        g.desconto = i.descontoIcms;
        // Server texts carry the column's scale ("12.0000"): trailing zeros dropped first, so
        // products stay within the exact range.
        g.valor += (i.pesoMedio.normalized() * i.valorArroba.normalized()).normalized() *
                   i.quantidade.normalized();
        // The state's reference value wins over the item's own, and with neither the item adds
        // nothing to the tax base.
        g.pauta += i.quantidade.normalized() *
                   i.valorPautaEstado.value_or(i.valorPautaItem.value_or(Decimal())).normalized();
        g.cabecas += i.quantidade;
    }
    TotaisOrdem t;
    for (const auto& [chave, g] : grupos) {
        t.valorTotal += g.valor;
        t.valorPauta += g.pauta;
        t.cabecas += g.cabecas;
        // Either rate being null leaves the group without this tax. A zero discount means the full
        // rate, and any other value multiplies the tax as a percentage: 1000 at 12 gives 120 with
        // discount 0 and 48 with discount 40. The second percentage is why the divisor becomes 100
        // times 100, leaving a single division and a single rounding.
        if (g.icms && g.desconto) {
            Decimal base = g.pauta.normalized() * g.icms->normalized();
            if (!g.desconto->isZero()) base = base.normalized() * g.desconto->normalized();
            const Decimal divisor = g.desconto->isZero() ? kCem : kCem * kCem;
            t.valorIcms += base.divided(divisor, 2, Rounding::HalfUp);
        }
        if (g.funrural)
            t.valorFunrural += (g.pauta.normalized() * g.funrural->normalized())
                                   .divided(kCem, 2, Rounding::HalfUp);
    }
    // Group values are added unrounded, so the order total is rounded only here.
    t.valorTotal = t.valorTotal.redonda();
    return t;
}

// ---------------------------------------------------------------------------------------------

bool UtilizaAliquotaEspecie(const QString& metodo, const QString& tipo) {
    return metodo == u"P" && tipo == u"E";
}

QString MsgAliquotaComissaoNaoCadastrada(int idTipoComissao) {
    return QCoreApplication::translate(
               "ItemRegras",
               "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique "
               "as Espécies informadas nos itens no Tipo de Comissão [") +
           QString::number(idTipoComissao) + u']';
}

// ---------------------------------------------------------------------------------------------

bool ExecutaValidacaoLote(const ParametrosLiberacaoLote& p) {
    // Any one condition is enough, but quota checking counts only together with method F.
    return p.utilizaLiberacaoPreco == 1 || p.utilizaContratoMp > 0 ||
           (p.validarCotaOc == 1 && p.validarCotaMetodo == u"F");
}

// An empty list of lines passes as Liberado once a payment form exists.
ResultadoLote ValidaCotaLiberacaoPrecoLote(
    const ParametrosLiberacaoLote& p, int avista, int aprazo,
    const std::vector<LinhaPrecoLote>& linhas,
    const std::function<std::optional<CotaPreco>(int)>& cota,
    const std::function<std::optional<Decimal>(const LinhaPrecoLote&, const QString&)>& liberacao) {
    if (!ExecutaValidacaoLote(p)) return {};
    auto recusa = [](QString msg) {
        return ResultadoLote{true, true, std::move(msg), SituacaoItem::AgLiberacao};
    };
    if (avista == 0 && aprazo == 0)
        return recusa(QCoreApplication::translate(
            "ItemRegras",
            "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!"));
    // Cash takes precedence when both forms are present.
    const bool aVista = avista == 1;
    for (const auto& l : linhas) {
        Decimal cotaAVista, cotaAPrazo;
        // The method is not looked at again here, so a check started by another parameter still
        // applies the quota. When quota checking is off both quotas stay zero, and any positive
        // price counts as above them.
        if (p.validarCotaOc == 1) {
            auto c = cota(l.idEspecieGado);
            if (!c)
                return recusa(QCoreApplication::translate(
                    "ItemRegras", "Não Existe Cota Cadastrada para esta Data!"));
            cotaAVista = c->avista;
            cotaAPrazo = c->aprazo;
            const Decimal& daForma = aVista ? cotaAVista : cotaAPrazo;
            // Tested before the release is looked up, so a release cannot lift this refusal.
            if (l.valorUnitarioOriginal > daForma)
                return recusa(QCoreApplication::translate(
                                  "ItemRegras", "O Valor Negociado Ultrapassa o valor da cota ") +
                              FormataCota(daForma) + QStringLiteral(" !"));
        }
        const auto liberado = liberacao(l, aVista ? FormaAVista : FormaAPrazo);
        const Decimal& v = l.valorUnitario;
        const Decimal& c = l.unitarioCalculado;
        const Decimal cotaDaForma = aVista ? cotaAVista : cotaAPrazo;
        // A price above the limit is still accepted when the calculated unit price reaches it.
        // With quota 0, price 310 and calculated 300, no release is refused here, a release of 305
        // is refused below and one of 320 passes; calculated 310 passes in all three cases.
        if (v > cotaDaForma && c < v && !liberado)
            return recusa(QCoreApplication::translate(
                "ItemRegras", "É Necessário Fazer a Liberação de Preço para este Lote!"));
        const Decimal permitido = liberado ? *liberado : cotaDaForma;
        if (v > permitido && c < v)
            return recusa(
                (aVista ? QCoreApplication::translate("ItemRegras",
                                                      "Valor ultrapassa a Liberação de Preço! O "
                                                      "Valor à Vista permitido é ")
                        : QCoreApplication::translate("ItemRegras",
                                                      "Valor ultrapassa a Liberação de Preço! O "
                                                      "Valor à Prazo permitido é ")) +
                FormataCota(permitido));
    }
    return {true, false, {}, SituacaoItem::Liberado};
}

}  // namespace korva::orders
