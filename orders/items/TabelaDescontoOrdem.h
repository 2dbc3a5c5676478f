#pragma once
// The order's copy of the company's carcass discount table, apart from any window: how many
// company rows a filter would add, and the copy of them in one transaction.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

namespace korva::orders {

// A filter of the company rows; 0 (or less) means any.
struct FiltroTabelaDesconto {
    qint64 idEspecieGado = 0;
    qint64 idClassificacaoPesagem = 0;
    qint64 idTipificacaoGado = 0;
    qint64 idQualidadeCarcaca = 0;
};

// The company rows matching the filter that the order does not hold yet.
int ContaTabelaDescontoFaltante(db::Database& db, int codigoEmpresa, qint64 idOrdem,
                                const FiltroTabelaDesconto& filtro);
// Copies them with the company's percentages, whole or not at all; returns how many.
int CopiaTabelaDesconto(db::Database& db, int codigoEmpresa, qint64 idOrdem,
                        const FiltroTabelaDesconto& filtro);

// The order's rows as the discount tab lists them, with the company row's keys and
// descriptions; only the percentage is changed through it (with who and when).
class TabelaDescontoDaOrdem {
  public:
    TabelaDescontoDaOrdem(db::Database& db, qint64 idOrdemCompraGado);
    ~TabelaDescontoDaOrdem();
    db::Query Q_TabelaDesconto;
    db::UpdateSQL UPD_TabelaDesconto;
    db::DataSource DS_TabelaDesconto;
    void Abre();
    void AtualizaOrdem(qint64 idOrdemCompraGado) { m_idOrdem = idOrdemCompraGado; }

  private:
    qint64 m_idOrdem;
};

}  // namespace korva::orders
