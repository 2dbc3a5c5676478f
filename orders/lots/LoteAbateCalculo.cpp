/*
 * Computes the money, weights and permissions of a slaughter lot purely from its arguments:
 * nothing here reads the database or keeps state between calls. Unit prices are built in a chain,
 * the contract base feeding the negotiated value and that one the calculated value, with
 * percentages going through one exact division by 100. Lot totals start from unrounded
 * weight-times-price products, so the few explicit roundings decide the cents. The rest turns
 * parameters and flags into editable columns, button states and refusals, which come back as
 * message text. The flag that edicaoNaEntrada returns is the one edicaoNaRolagem expects on later
 * line moves.
 */
#include "orders/lots/LoteAbateCalculo.h"

#include "orders/PesoLiquido.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace korva::orders {

using db::Rounding;

namespace {

const Decimal kCem = 100;
const Decimal kArroba = 15;

Decimal ou0(const OptDecimal& v) {
    return v.value_or(Decimal());
}

// x / 100, exact while the scale allows (it only moves the decimal point).
Decimal porCento(const Decimal& x) {
    // Trailing zeros are dropped first so that they do not use up the scale; 12.500 becomes 12.5,
    // and two more decimals are enough for 0.125. Only a value already close to kMaxScale can lose
    // digits here.
    Decimal n = x.normalized();
    return n.divided(kCem, std::min(n.scale() + 2, Decimal::kMaxScale));
}

bool positivo(const OptDecimal& v) {
    return v && *v > Decimal();
}

// Null and zero are the same "not configured" to the callers, whereas a negative value counts as
// filled in.
bool vazioOuZero(const OptDecimal& v) {
    return !v || v->isZero();
}

}  // namespace

UnidadeCompra unidadeCompra(const QString& unidade) {
    // Spaces and letter case are ignored, so " a " is still an arroba. Anything unrecognised, an
    // empty unit included, falls to kilograms, which makes a line's value fifteen times larger
    // than the arroba reading would.
    const QString u = unidade.trimmed().toUpper();
    return (u == u"A" || u == u"@") ? UnidadeCompra::Arroba : UnidadeCompra::Quilo;
}

Decimal Redonda(const Decimal& valor) {
    return valor.redonda(2);
}

Decimal valorBruto(const Decimal& pesoLiquido, const Decimal& valorUnitario, UnidadeCompra u,
                   int casas) {
    // The product is kept exact and rounded once, in whichever branch returns. For 250.500 kg at
    // 210.00 per arroba it is 52605, and dividing by 15 gives 3507.00; per kilogram the 52605.00
    // stands as it is.
    Decimal produto = pesoLiquido.normalized() * valorUnitario.normalized();
    if (u == UnidadeCompra::Arroba) return produto.divided(kArroba, casas, Rounding::HalfEven);
    return produto.rescaled(casas, Rounding::HalfEven);
}

Decimal totalLinha(const Decimal& pesoLiquido, const Decimal& valorUnitario, UnidadeCompra u) {
    // One rounding of the exact quotient, so the division by 15 cannot shift a tie.
    return valorBruto(pesoLiquido, valorUnitario, u, 2);
}

Decimal pesoLiquido(const Decimal& peso, const OptDecimal& desconto,
                    const OptDecimal& percentualAproveitamento, const OptDecimal& descontoPeso) {
    return PesoLiquido(peso, desconto, percentualAproveitamento, descontoPeso);
}

Decimal descontoAplicado(const OptDecimal& descontoEfetuado,
                         const OptDecimal& descontoTipificacao) {
    // A typed discount of 0 does not waive the typification's discount: it fails this test just as
    // a null does, and the next line takes over.
    if (positivo(descontoEfetuado)) return *descontoEfetuado;
    if (positivo(descontoTipificacao)) return *descontoTipificacao;
    return Decimal();
}

// ---------------------------------------------------------------- unit values

Decimal valorAcrescimo(const Acrescimo& a, const Decimal& base) {
    // The type is compared exactly, so an empty or lower-case one is read as a percentage. With a
    // base of 200, a value of 2.5 adds 2.50 as "V" and 5.00 otherwise; a null value adds nothing.
    if (a.tipo == u"V") return ou0(a.valor);
    return porCento(ou0(a.valor).normalized() * base.normalized());
}

Decimal valorBaseContrato(const OptDecimal& valorBaseMacho,
                          const OptDecimal& percentualAcrescimoFunrural,
                          const Acrescimo& ajustePrazo) {
    // Without a base the result is 0 even when the term adjustment is a fixed amount, so the
    // adjustment cannot turn into a price by itself.
    if (!valorBaseMacho) return Decimal();
    const Decimal b = *valorBaseMacho;
    // Both additions are taken on the original base and do not compound: 200 with 1.5 % for
    // Funrural and a 2 % term adjustment gives 200 + 3 + 4 = 207. No rounding happens here; the
    // negotiated value does it.
    return b + porCento(b * ou0(percentualAcrescimoFunrural)) + valorAcrescimo(ajustePrazo, b);
}

Decimal valorNegociado(bool temContrato, const Decimal& valorBase, const Acrescimo& bonusDesconto,
                       const Acrescimo& acrescimoHabilitacao,
                       const OptDecimal& valorUnitarioOriginal) {
    // Without a contract the line's own value passes through unrounded, and the base and both
    // additions are ignored.
    if (!temContrato) return ou0(valorUnitarioOriginal);
    return (valorBase + valorAcrescimo(bonusDesconto, valorBase) +
            valorAcrescimo(acrescimoHabilitacao, valorBase))
        .roundSql(2);
}

Decimal unitarioCalculado(const Decimal& valorNegociado, const OptDecimal& desconto,
                          const Acrescimo& bonus) {
    // Discount and bonus are both measured on the negotiated value and rounded apart before they
    // are combined. For 187.35 with 2.5 % discount and a "V" bonus of 1.00, the discount 4.68375
    // becomes 4.68 and the result is 183.67. Rounding only the final sum could move a cent.
    const Decimal descontado = porCento(valorNegociado * ou0(desconto)).roundSql(2);
    return valorNegociado - descontado + valorAcrescimo(bonus, valorNegociado).roundSql(2);
}

// ---------------------------------------------------------------- lot totals

Decimal percentual(const Decimal& parte, const Decimal& todo) {
    if (todo.isZero()) return Decimal();
    // Multiplying by 100 before dividing puts the single rounding on the percentage itself: 1 of 3
    // gives 33.33.
    return (parte * kCem).dividedRoundSql(todo, 2);
}

TotaisLote totaisLote(const std::vector<LinhaTotal>& linhas, const PercentuaisBonus& bonus,
                      const ParametrosTotal& p) {
    // Exact products per note species; each species' value is taken at four decimals.
    std::map<long long, Decimal> porEspecie;
    TotaisLote t;
    for (const LinhaTotal& l : linhas) {
        // Lines of one species are summed before the division and the rounding. Two lines of 100
        // kg at 200 per arroba give 40000 / 15 = 2666.6667, while rounding each line first would
        // give 2666.6666.
        porEspecie[l.especieNota] += l.pesoLiquido.normalized() * l.valorUnitario.normalized();
        t.totalCabecas += l.quantidadeAcerto;
    }
    for (const auto& [especie, produto] : porEspecie) {
        (void)especie;
        const Decimal total = p.unidade == UnidadeCompra::Arroba
                                  ? produto.dividedRoundSql(kArroba, 4)
                                  : produto.roundSql(4);
        t.totalGeral += total;
        // The rate is a percentage applied to the species value already rounded to four decimals,
        // and the tax is rounded again per species. Moving this out of the loop could change the
        // last decimals of the total.
        if (!p.funruralLivre) t.valorFunrural += porCento(total * p.aliquotaFunrural).roundSql(4);
    }
    // The percentages are filled in even for an order outside the bonus programme; only the
    // amounts below depend on taking part.
    t.percBonusFidelidade = ou0(bonus.fidelidade);
    t.percBonusUe = ou0(bonus.ue);
    t.percBonusQualidade = ou0(bonus.peso) + ou0(bonus.acabamento) + ou0(bonus.idade);

    const Decimal base = t.totalGeral - t.valorFunrural;
    const bool programa = p.programaBonus && p.participaProgramaBonus;
    // Each bonus is taken on the same base, not on a value already raised by another. On a base of
    // 1000, bonuses of 1 % and 2 % add 10.00 and 20.00, giving 1030. The quality parts are summed
    // as percentages first, so they are rounded once together.
    auto bonusDe = [&](const Decimal& perc) { return porCento(base * perc).roundSql(2); };
    if (programa) {
        t.bonusFidelidade = bonusDe(t.percBonusFidelidade);
        if (p.propriedadeHabilitadoUe) t.bonusUe = bonusDe(t.percBonusUe);
        t.bonusQualidade = bonusDe(t.percBonusQualidade);
    }
    t.valorLiquido = base + t.bonusFidelidade + t.bonusUe + t.bonusQualidade;
    return t;
}

bool quantidadeExcedida(const Decimal& totalAcertoLote, const Decimal& quantidadeAnterior,
                        const Decimal& quantidadeAcerto, const Decimal& quantidadeInicial) {
    // The lot total must still contain the line's previous quantity, since that is taken out
    // before the new one goes in. With 50 heads settled of 50, raising a line from 10 to 12 gives
    // 52 and is refused; reaching exactly the initial quantity passes.
    return totalAcertoLote - quantidadeAnterior + quantidadeAcerto > quantidadeInicial;
}

// ---------------------------------------------------------------- slaughtered weight

Decimal pesoCarcacas(const std::vector<Meias>& pesagens) {
    Decimal soma;
    for (const Meias& m : pesagens) soma += ou0(m.peso1) + ou0(m.peso2);
    return soma;
}

Decimal pesoAbateArroba(const Decimal& quilos) {
    return quilos.dividedRoundSql(kArroba, 1);
}

// ---------------------------------------------------------------- price-grid editability

namespace {

using C = ColunaPreco;

// Only the listed columns are written and the rest keep their state, so when two calls name the
// same column the later one wins. The order of the calls in the two functions below is therefore
// part of the rule.
void define(ColunasEditaveis& c, std::initializer_list<C> cols, bool on) {
    for (C col : cols) c[std::size_t(col)] = on;
}

// "Unit. Ajustado" is locked while quotas are checked without price release or contracts.
bool cotaSemLiberacao(const ParametrosEdicao& p) {
    return p.validarCotaOc == 1 && !p.utilizaLiberacaoPreco && p.utilizaContratoMp == 0;
}

bool unitarioNaEntrada(const ParametrosEdicao& p, bool funcionarioPermite) {
    if (cotaSemLiberacao(p)) return false;
    // The employee's permission counts only when the quota parameter is 2; in the other modes that
    // get this far, discount control alone decides.
    if (p.validarCotaOc != 2) return !p.controleDesconto;
    return funcionarioPermite && !p.controleDesconto;
}

bool unitarioNaRolagem(const ParametrosEdicao& p, bool permite) {
    if (cotaSemLiberacao(p) || p.validarCotaOc == 2) return permite;
    return !p.controleDesconto;
}

// A live-weight order that splits its settlement by destination keeps the line's shape.
void segmentaVivo(const ParametrosEdicao& p, const LinhaEdicao& l, ColunasEditaveis& c) {
    if (!l.ordemPesoMorto && p.segmentarAcertoVivoDestino)
        define(c, {C::Tipificacao, C::Quantidade, C::PesoBruto}, false);
}

}  // namespace

EdicaoPrecos edicaoNaEntrada(const ParametrosEdicao& p, const LinhaEdicao& l,
                             bool funcionarioPermite, bool permiteAtual) {
    EdicaoPrecos e;
    e.permiteAlterarPrecosLote = permiteAtual;
    ColunasEditaveis& c = e.colunas;
    define(c, {C::EspeciePauta, C::EspecieNota, C::QuantidadeAcerto, C::ValorFunrural}, true);
    define(c, {C::DescontoEfetuado}, !p.controleDesconto);

    if (!l.ordemPesoMorto) {
        define(c, {C::UnitarioAjustado}, unitarioNaEntrada(p, funcionarioPermite));
        if (l.linhaVivo) {
            define(c, {C::PesoBruto, C::Quantidade}, !p.pesagemItemRecebimento);
            const bool livre = !l.condenacao;
            define(c,
                   {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade,
                    C::QuantidadeAcerto},
                   livre);
            define(c, {C::DescontoEfetuado}, livre && !p.controleDesconto);
        } else {
            define(c, {C::PesoBruto, C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade},
                   false);
        }
    } else {
        // A carcass-weight order discards the flag passed in and recomputes it from the employee's
        // permission, whereas a live-weight order hands it back unchanged.
        e.permiteAlterarPrecosLote = funcionarioPermite && !p.controleDesconto;
        define(c, {C::UnitarioAjustado}, e.permiteAlterarPrecosLote && !cotaSemLiberacao(p));
    }
    define(c, {C::Total}, false);
    // Must stay after the other rules, because it closes typification, quantity and gross weight
    // whatever they decided.
    segmentaVivo(p, l, c);
    return e;
}

ColunasEditaveis edicaoNaRolagem(const ParametrosEdicao& p, const LinhaEdicao& l,
                                 bool permiteAlterarPrecosLote) {
    // Starts with every column locked, so nothing carries over from the line that had the focus
    // before.
    ColunasEditaveis c{};
    define(c, {C::EspeciePauta, C::EspecieNota}, !l.loteLiberadoFaturamento);
    define(c, {C::DescontoEfetuado}, !p.controleDesconto);
    define(c, {C::QuantidadeAcerto, C::ValorFunrural}, true);

    if (!l.ordemPesoMorto) {
        define(c, {C::UnitarioAjustado}, unitarioNaRolagem(p, permiteAlterarPrecosLote));
        if (l.linhaVivo) {
            define(c,
                   {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade, C::EspecieNota,
                    C::EspeciePauta},
                   true);
            // Has to follow the block above, which opens the quantity: when items are weighed at
            // receipt, this closes it again together with the gross weight. The condemned-line
            // rule comes after both and overrides them.
            define(c, {C::PesoBruto, C::Quantidade}, !p.pesagemItemRecebimento);
            if (l.condenacao)
                define(c,
                       {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade,
                        C::DescontoEfetuado, C::QuantidadeAcerto},
                       false);
        } else {
            define(c, {C::EspecieNota}, true);
        }
    } else {
        define(c, {C::UnitarioAjustado}, permiteAlterarPrecosLote);
    }
    segmentaVivo(p, l, c);
    return c;
}

int casasDaColuna(ColunaPreco coluna) {
    switch (coluna) {
        case C::Quantidade:
        case C::QuantidadeAcerto:
            return 0;
        case C::PesoBruto:
            return 3;
        case C::DescontoEfetuado:
        case C::UnitarioAjustado:
            return 4;
        case C::ValorFunrural:
            return 2;
        default:
            return -1;
    }
}

CelulaNumerica leCelulaPreco(ColunaPreco coluna, const QString& texto) {
    const int casas = casasDaColuna(coluna);
    // A column that is not numeric returns neither value nor message, so acceptance has to be read
    // from an empty erro and not from the presence of valor.
    if (casas < 0) return {};
    if (texto.trimmed().isEmpty())
        return {std::nullopt, QCoreApplication::translate("LoteAbateCalculo", "Informe um valor!")};
    QString erro;
    const OptDecimal v = Decimal::parseLocal(texto, &erro);
    if (!v) return {std::nullopt, erro};
    if (v->isNegative())
        return {std::nullopt,
                QCoreApplication::translate("LoteAbateCalculo", "O valor não pode ser negativo!")};
    // Trailing zeros do not count as decimals: a quantity typed as ten with two zero decimals is
    // still a whole number. Excess digits are refused rather than rounded away.
    if (v->normalized().scale() > casas)
        return {std::nullopt,
                casas == 0
                    ? QCoreApplication::translate("LoteAbateCalculo", "Informe um número inteiro!")
                    : QCoreApplication::translate("LoteAbateCalculo",
                                                  "O valor aceita no máximo %1 casas "
                                                  "decimais!")
                          .arg(casas)};
    // Exactly 100 is accepted, which takes the whole weight.
    if (coluna == C::DescontoEfetuado && *v > kCem)
        return {std::nullopt, QCoreApplication::translate(
                                  "LoteAbateCalculo", "O desconto não pode ser maior que o peso!")};
    return {v, {}};
}

// ---------------------------------------------------------------- live-weight negotiation

Decimal pesoFazendaLiquido(const OptDecimal& pesoFazenda, const OptDecimal& descontoQuilos) {
    if (!positivo(pesoFazenda)) return Decimal();
    // The result can be negative: a farm weight of 500 with a discount of 520 gives -20.
    // rendimentoLote tests for that before dividing.
    return *pesoFazenda - ou0(descontoQuilos);
}

Decimal rendimentoLote(const OptDecimal& pesoFazenda, const OptDecimal& descontoQuilos,
                       const OptDecimal& pesoAbate) {
    if (!positivo(pesoFazenda) || !positivo(pesoAbate)) return Decimal();
    const Decimal liquido = pesoFazendaLiquido(pesoFazenda, descontoQuilos);
    if (liquido <= Decimal()) return Decimal();
    // For example, 10000 kg at the farm less 200 kg of discount leaves 9800, and 5145 kg
    // slaughtered yields 52.50.
    return (*pesoAbate * kCem).dividedRoundSql(liquido, 2);
}

TotaisPesoVivo totaisPesoVivo(const OptDecimal& pesoOrigem, const OptDecimal& rendimentoNegociado,
                              const OptDecimal& pesoLiquidoBalancao, const Decimal& pesoAbate,
                              long long qtdeCabecas, bool arredondaRendimento) {
    TotaisPesoVivo t;
    // Protects the per-head divisions below from a zero count.
    if (qtdeCabecas <= 0) return t;
    const Decimal origem = ou0(pesoOrigem), balancao = ou0(pesoLiquidoBalancao);
    const Decimal cabecas = Decimal::fromInt(qtdeCabecas);
    Decimal fracao = porCento(ou0(rendimentoNegociado));
    if (arredondaRendimento) fracao = fracao.roundSql(2);

    if (!origem.isZero()) t.rendimentoReal = (pesoAbate * kCem).divided(origem, 4);
    t.pesoLiquidoBalancao = balancao;
    t.quebraPesoViagemCb = (origem - balancao).dividedRoundSql(cabecas, 2);
    // Positive when the carcasses weigh less than negotiated, negative for a surplus. With 10000
    // kg at origin, 52.5 % negotiated, 5100 kg slaughtered and 20 heads, the rounded fraction 0.53
    // gives (5300 - 5100) / 20 = 10.00; the exact fraction would give 7.50.
    t.quebraSobraCb = (origem * fracao - pesoAbate).dividedRoundSql(cabecas, 2);
    return t;
}

// ---------------------------------------------------------------- dead animals

std::optional<QString> verificaMortos(const DadosMortos& d, const RegistroMortos& r) {
    // Both destinations are required before any count is compared, so a lot without dead animals
    // is refused too while either parameter is null or zero.
    if (vazioOuZero(d.tipificacaoMortos))
        return QCoreApplication::translate(
            "LoteAbateCalculo",
            "Atenção! Não existe Destino parametrizado para Animais Mortos em "
            "Viagem nos Parametros de Compra Gado! Verifique!");
    if (vazioOuZero(d.tipificacaoSequestro))
        return QCoreApplication::translate(
            "LoteAbateCalculo",
            "Atenção! Não existe Destino parametrizado para Animais Mortos em "
            "Sequestro nos Parametros de Compra Gado! Verifique!");
    if (r.mortosSequestro != d.pesagensMortosSequestro)
        return QCoreApplication::translate(
            "LoteAbateCalculo",
            "\"Atenção! A quantidade de animais mortos em sequestro não confere "
            "com as pesagens cadastradas para este Lote! Verifique!");
    if (r.mortosViagem != d.pesagensMortosViagem)
        return QCoreApplication::translate(
            "LoteAbateCalculo",
            "\"Atenção! A quantidade de animais mortos em Viagem não confere "
            "com as pesagens cadastradas para este Lote! Verifique!");
    // Only an excess is refused: 50 weighed of 48 received fails, while weighing fewer than were
    // received passes.
    if (d.quantidadeRecebida < r.quantidadePesadas)
        return QCoreApplication::translate(
                   "LoteAbateCalculo",
                   "\"Operação não permitida! Quantidade de animais Pesadas(%1) "
                   "ultrapassou a quantidade Recebida(%2)!")
            .arg(r.quantidadePesadas)
            .arg(d.quantidadeRecebida);
    return std::nullopt;
}

// ---------------------------------------------------------------- lot buttons

BotoesLote botoesLote(const EntradaBotoesLote& e) {
    BotoesLote b;
    if (!e.temLote) return b;
    // A closed settlement switches everything off only when the grid's focus changes; calls made
    // for other reasons go on to the rules below.
    if (e.mudancaDeFoco && e.acertoEncerrado) return b;
    // A live-weight order does not wait for the weighing to be closed before its prices and
    // release become available.
    if (e.pesagemEncerrada || !e.ordemPesoMorto) {
        if (!e.liberadoFaturamento) {
            b.alteraPrecos = true;
            b.libera = true;
            b.comissao = true;
            if (e.mudancaDeFoco) b.negociacao = true;
        } else {
            // A released lot offers only the undo, and not while a settlement holds it. The mode
            // changes to undo even when the button stays disabled.
            b.libera = !e.existeAcerto;
            b.modoLiberacao = false;
            // Freezing the negotiation editors does not depend on a focus change, unlike freeing
            // them above. When a settlement blocks the undo, the editors are left as they are.
            if (b.libera) b.negociacao = false;
        }
    }
    // These three need only a lot that passed the early returns, whatever its weighing or release
    // state.
    b.geraPesagem = true;
    b.imprimeRomaneio = true;
    b.alteraClassificacao = true;
    return b;
}

BotoesCancelamento botoesCancelamento(bool ativaAlcadaCompra, const OptDecimal& quantidade,
                                      bool temLinhasPreco, const QString& situacaoLote) {
    BotoesCancelamento b;
    if (!ativaAlcadaCompra) return b;
    // One flag serves both buttons, of which exactly one is visible, chosen by whether the
    // situation is "C".
    b.habilitados = quantidade.value_or(Decimal()).isZero() && !temLinhasPreco;
    b.cancelarVisivel = situacaoLote != u"C";
    b.retornarVisivel = situacaoLote == u"C";
    return b;
}

}  // namespace korva::orders
