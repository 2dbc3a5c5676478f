#pragma once
// What the two files of the lots page share: the price grid's column names by rule column.
#include "orders/lots/LoteAbateCalculo.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridColumn.h"

#include <optional>

namespace korva::orders::lotes {

using C = ColunaPreco;

inline const QString kPrefixoPreco = QStringLiteral("cxGrid1DBBandedTableView1");

// The price-grid column of each rule column.
inline const char* nomeColuna(ColunaPreco c) {
    switch (c) {
        case C::Especie:
            return "ESPECIEPESAGEM";
        case C::DescontoTipificacao:
            return "DESCONTO";
        case C::PesoLiquido:
            return "PESO_LIQUIDO";
        case C::EspeciePauta:
            return "ESPECIE_PAUTA";
        case C::EspecieNota:
            return "ID_ESPECIE_GADO_NOTA";
        case C::QuantidadeAcerto:
            return "QUANTIDADE_ACERTO";
        case C::ValorFunrural:
            return "VALOR_DESCONTO_FUNRURAL";
        case C::DescontoEfetuado:
            return "DESCONTOEFETUADO";
        case C::UnitarioAjustado:
            return "VALOR_UNITARIO";
        case C::PesoBruto:
            return "PESO";
        case C::Classificacao:
            return "CLASSIFICACAO";
        case C::Tipificacao:
            return "TIPIFICACAO";
        case C::Qualidade:
            return "DESCRICAO";
        case C::Quantidade:
            return "QUANTIDADE";
        case C::Total:
            return "TOTAL";
        case C::Count:
            break;
    }
    return "";
}

// The rule column a price-grid column stands for, when it is one.
inline std::optional<ColunaPreco> colunaDaRegra(const ui::GridColumn& coluna) {
    for (int i = 0; i < int(C::Count); ++i)
        if (coluna.objectName() == kPrefixoPreco + QLatin1String(nomeColuna(C(i)))) return C(i);
    return std::nullopt;
}

inline bool ativo(const db::Query& q) {
    return q.Active() && !q.IsEmpty();
}

}  // namespace korva::orders::lotes
