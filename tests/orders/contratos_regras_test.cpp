// The contract price and the futures negotiation as plain rules: tables of cases, no window.
#include "orders/MercadoFuturo.h"
#include "orders/contracts/PrecoContratual.h"

#include <gtest/gtest.h>

using namespace korva::orders;
using namespace korva::orders::contratos;

namespace {

// Dereferences the result of parse unchecked, so it takes only text known to be a number, such as
// "1.5".
Decimal D(const char* s) {
    return *Decimal::parse(s);
}

// Inputs first, then the expected figures. The numbers stay text until D turns them into decimals,
// so none of them passes through a binary fraction.
struct CasoPreco {
    const char* nome;
    // No value means that there was no quotation at all, which switches the indicators off; "0" is
    // a quoted mean of zero and leaves them on.
    std::optional<const char*> media;
    std::vector<std::pair<const char*, const char*>> hedges;  // released price, arrobas
    const char* pesoAbate;
    const char* ajuste;
    const char* tipo;
    const char* funrural;
    bool aVista;
    // expected
    bool indicadores;
    // Slaughter weight less the hedged weight, held at 0: 100 less 40 and 20 is 40, and 100 less
    // 120 is 0. Without a quotation it is 0 as well.
    const char* pesoIndicadores;
    const char* mediaHedge;
    const char* base;
    // The adjustment as kept for the order. With cash payment it is 0, yet the settlement price
    // still includes it: 310.5 with cash or without.
    const char* ajusteGravado;
    const char* acerto;
    // True when the hedges weigh more than the slaughter, as 120 against 100; the hedge mean alone
    // then becomes the base.
    bool limitado;
};

// Percentages are taken on the base and added, not compounded: 300 with 2 % and 1.5 % gives 300 +
// 6 + 4.5 = 310.5, where compounding would give 310.59. Type V adds its amount as it is, so 300
// and 4.25 give 304.25.
const CasoPreco kCasos[] = {
    {"percentual de 2 sobre 300",
     "300",
     {},
     "100",
     "2",
     "P",
     "0",
     false,  //
     true,
     "100",
     "0",
     "300",
     "2",
     "306",
     false},
    {"com Funrural de 1,5",
     "300",
     {},
     "100",
     "2",
     "P",
     "1.5",
     false,  //
     true,
     "100",
     "0",
     "300",
     "2",
     "310.5",
     false},
    {"à vista não grava o ajuste, o acerto o considera",
     "300",
     {},
     "100",
     "2",
     "P",
     "1.5",
     true,
     true,
     "100",
     "0",
     "300",
     "0",
     "310.5",
     false},
    {"ajuste em valor por arroba",
     "300",
     {},
     "100",
     "4.25",
     "V",
     "0",
     false,  //
     true,
     "100",
     "0",
     "300",
     "4.25",
     "304.25",
     false},
    {"pesos zero: base zero",
     "300",
     {},
     "0",
     "2",
     "P",
     "1.5",
     false,  //
     true,
     "0",
     "0",
     "0",
     "2",
     "0",
     false},
    {"média zero sem hedge",
     "0",
     {},
     "50",
     "2",
     "P",
     "0",
     false,  //
     true,
     "50",
     "0",
     "0",
     "2",
     "0",
     false},
    {"hedge e indicadores ponderados pelo peso",
     "300",
     {{"310", "40"}, {"320", "20"}},
     "100",
     "0",
     "P",
     "0",
     false,
     // hedge mean (310*40 + 320*20)/60 = 313.3333; base (40*300 + 60*313.3333)/100 = 308
     true,
     "40",
     "313.3333",
     "308",
     "0",
     "308",
     false},
    {"hedge maior que o abate: indicadores com peso 0",
     "300",
     {{"310", "120"}},
     "100",
     "0",
     "P",
     "0",
     false,  //
     true,
     "0",
     "310",
     "310",
     "0",
     "310",
     true},
    {"sem cotação na janela: sem indicadores",
     std::nullopt,
     {{"310", "40"}},
     "100",
     "2",
     "P",
     "1.5",
     false,  //
     false,
     "0",
     "0",
     "0",
     "0",
     "0",
     false},
};

}  // namespace

TEST(PrecoContratual, TableOfCases) {
    for (const CasoPreco& c : kCasos) {
        SCOPED_TRACE(c.nome);
        EntradaPrecoContratual e;
        // Left unset for the case without quotations, since a zero there would be another case.
        if (c.media) e.mediaIndicadores = D(*c.media);
        for (const auto& [valor, peso] : c.hedges) e.hedges.push_back({D(valor), D(peso)});
        e.pesoAbateArroba = D(c.pesoAbate);
        e.ajustePrecoMachoAprazo = D(c.ajuste);
        e.tipoAjuste = QString::fromLatin1(c.tipo);
        e.acrescimoPercentualFunrural = D(c.funrural);
        e.pagamentoAVista = c.aVista;
        const PrecoContratual r = CalculaPrecoContratual(e);
        EXPECT_EQ(r.indicadores, c.indicadores);
        EXPECT_EQ(r.pesoAplicadoIndicadores, D(c.pesoIndicadores));
        EXPECT_EQ(r.mediaHedge, D(c.mediaHedge));
        EXPECT_EQ(r.valorBaseMacho, D(c.base));
        EXPECT_EQ(r.ajusteMachoPrazo, D(c.ajusteGravado));
        EXPECT_EQ(r.valorFatAcerto, D(c.acerto));
        EXPECT_EQ(r.pesoIndicadoresLimitado, c.limitado);
        // Must hold in each case: the settlement price is the sum of the base, the term part and
        // the Funrural part, zeros included.
        EXPECT_EQ(r.valorFatAcerto, r.valorFatBase + r.valorFatPrazo + r.valorFatFunrural);
        EXPECT_EQ(r.valorBaseMacho.scale(), kEscalaPreco) << "the order's column scale";
    }
}

TEST(PrecoContratual, HedgeFiguresAndTheIncreaseParts) {
    EntradaPrecoContratual e;
    e.mediaIndicadores = D("312.4567");
    e.hedges = {{D("307.5"), D("200")}};
    e.pesoAbateArroba = D("626.1");
    e.ajustePrecoMachoAprazo = D("1.5");
    e.tipoAjuste = QStringLiteral("P");
    e.acrescimoPercentualFunrural = D("1.5");
    const PrecoContratual r = CalculaPrecoContratual(e);
    EXPECT_EQ(r.pesoAplicadoContrato, D("200"));
    EXPECT_EQ(r.pesoAplicadoIndicadores, D("426.1"));
    // (426.1 * 312.4567 + 200 * 307.5) / 626.1 = 310.87334...
    EXPECT_EQ(r.valorBaseMacho.toString(), "310.8733");
    EXPECT_EQ(r.valorFatPrazo.toString(), "4.6631");     // 1.5 % of the base
    EXPECT_EQ(r.valorFatFunrural.toString(), "4.6631");  // 1.5 % of the base
    // 310.8733 + 4.6631 + 4.6631: the parts, already rounded to four places, add up exactly.
    EXPECT_EQ(r.valorFatAcerto.toString(), "320.1995");
    EXPECT_EQ(r.tipoAjusteMachoPrazo, "P");
}

struct CasoFuturo {
    const char* nome;
    bool negociado, editando;
    const char* situacao;
    bool visivel;
    std::optional<const char*> grava;  // situation written (nullptr: cleared); nullopt: nothing
    const char* cor;
};

// Writing needs edit mode. There, checking the box writes P when no situation exists and leaves an
// answer A or R alone, and unchecking clears it. Outside edit mode only visibility and colour come
// back.
TEST(MercadoFuturo, HabilitaNegociacaoTable) {
    const CasoFuturo casos[] = {
        {"marcar em edição inicia pendente", true, true, "", true, "P", "#FFF493"},
        {"marcar numa recusada mantém R e o vermelho", true, true, "R", true, std::nullopt,
         "#BD7176"},
        {"marcar numa aceita mantém A", true, true, "A", true, std::nullopt, "#9EBD79"},
        {"mostrar sem edição e sem situação: nada gravado, cor pendente", true, false, "", true,
         std::nullopt, "#FFF493"},
        {"desmarcar em edição limpa", false, true, "R", false, nullptr, "#FFF493"},
        {"desmarcado sem edição: só esconde", false, false, "A", false, std::nullopt, "#9EBD79"},
    };
    for (const CasoFuturo& c : casos) {
        SCOPED_TRACE(c.nome);
        const EstadoMercadoFuturo e = HabilitaNegociacaoMercadoFuturo(
            c.negociado, c.editando, QString::fromLatin1(c.situacao));
        EXPECT_EQ(e.visivel, c.visivel);
        // name() gives lower-case hex, while the table has it in capitals.
        EXPECT_EQ(e.cor.name().toUpper(), QString::fromLatin1(c.cor));
        // Both sides must agree on whether something is written; otherwise reading *c.grava below
        // could open an empty value.
        ASSERT_EQ(e.grava.has_value(), c.grava.has_value());
        if (!e.grava) continue;
        // The flag is set in both writing cases, the start and the clearing.
        EXPECT_TRUE(e.grava->limpaResposta);
        if (*c.grava) {
            EXPECT_EQ(e.grava->situacao, QString::fromLatin1(*c.grava));
            EXPECT_EQ(e.grava->descricao, QStringLiteral("Pendente"));
        } else {
            EXPECT_FALSE(e.grava->situacao);
            EXPECT_FALSE(e.grava->descricao);
        }
    }
}

// The list takes its colour from SQL and the label from C++, so the HTML colour of each situation
// must also stand in the SQL text.
TEST(MercadoFuturo, OneColourMapForTheLabelAndTheList) {
    const QString sql = CorMercadoFuturoSql(QStringLiteral("x"));
    for (const char* s : {"A", "R", "P"})
        EXPECT_TRUE(sql.contains(CorMercadoFuturoHtml(QString::fromLatin1(s)))) << s;
    EXPECT_TRUE(sql.contains(QStringLiteral("coalesce(x, 'P')"))) << "a null situation is pending";
    // A null situation gets the pending colour here as well, matching the coalesce in the SQL.
    EXPECT_EQ(CorMercadoFuturoHtml(QString()), "#FFF493");
}
