#pragma once
// The futures-market negotiation of an order: its situation ("P" pending, "A" accepted by the
// rancher, "R" refused), the colour each situation is shown in (the label of the order detail
// and the calendar items of the list share it), and what starting or dropping a negotiation does
// to the order row.
#include <QColor>
#include <QString>
#include <optional>

namespace korva::orders {

// "#9EBD79" accepted, "#BD7176" refused, "#FFF493" anything else (pending or none).
QString CorMercadoFuturoHtml(const QString& situacao);
inline QColor CorMercadoFuturo(const QString& situacao) {
    return QColor(CorMercadoFuturoHtml(situacao));
}
// The same map as a SQL expression over a situation column (a null situation is pending).
QString CorMercadoFuturoSql(const QString& coluna);

// The negotiation fields of the order row; nullopt is null.
struct CamposMercadoFuturo {
    std::optional<QString> situacao;   // SITUACAO_NEGOCIACAO_M_FUTURO
    std::optional<QString> descricao;  // DESCR_SIT_NEGOCIACAO_M_FUTURO
    bool limpaResposta = false;        // RESPOSTA_NEGOCIACAO_M_FUTURO and
                                       // JUSTIFICA_RECUSA_NEGOCIACAO cleared
};

struct EstadoMercadoFuturo {
    bool visivel = false;                      // the situation label and the justification memo
    std::optional<CamposMercadoFuturo> grava;  // what to write into the row, when anything
    QColor cor;                                // of the label, by the resulting situation
};

// HabilitaNegociacaoMercadoFuturo: `negociado` is the check box (or the row's flag on show);
// `editando` whether the order row is in edit or insert; `situacao` the row's situation now.
EstadoMercadoFuturo HabilitaNegociacaoMercadoFuturo(bool negociado, bool editando,
                                                    const QString& situacao);

}  // namespace korva::orders
