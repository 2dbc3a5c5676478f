#pragma once
// The payment forms (installments) of one purchase order, apart from any window: the dataset
// with its update statements, the rules of an installment's post, the value and cash of the
// edited installment, the rewrite of every installment's value when the order total changes,
// and what closing the order asks of them.
#include "orders/items/ParcelaRegras.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QDate>

namespace korva::orders {

struct OrdemDaParcela {
    qint64 idOrdemCompraGado = 0;
    int codigoEmpresa = 0;  // the order's own company
    QDate dataAbate;
    int diasPrazoNegociado = 0;
};

struct ParametrosParcela {
    int ativaAlcadaCompra = 0;  // daily purchase limit
    int validarCotaOc = 0;
    int informarPrecoTabelaOc = 0;
    static ParametrosParcela Le(db::Database& db, int codigoEmpresa);
};

class FormasPagamentoOrdem {
  public:
    FormasPagamentoOrdem(db::Database& db, OrdemDaParcela ordem, ParametrosParcela parametros);
    ~FormasPagamentoOrdem();
    FormasPagamentoOrdem(const FormasPagamentoOrdem&) = delete;
    FormasPagamentoOrdem& operator=(const FormasPagamentoOrdem&) = delete;

    db::Query Q_Forma_Pagamento;
    db::UpdateSQL UpdForma_Pagamento;
    db::DataSource DS_Forma_Pagamento;

    // The order total the installment values are taken from ("Valor Total").
    Decimal valorTotal;
    // True while the detail window re-reads the order's situation: posts skip the rules.
    bool v_atualizando_situacao = false;

    void Abre();
    // A payment form chosen for the current row by its code: description, kind, days and the
    // due date (kept when the days did not change). An unknown code leaves code 0.
    void EscolheFormaPagamento(int codigo);
    // A title species chosen by its code; an unknown one is refused.
    void EscolheEspecie(const QString& codigoEspecie);
    // Value, cash of the due date and status of the edited installment.
    void AtualizaParcelaFormaPagamento();
    // Every installment's value from the order total (cents, the remainder on the last) and
    // the cash of its date, written in the caller's transaction.
    void GravaParcelasFormaPagamento();
    // What closing asks: the forms reach exactly 100 % and, with the daily limit, no
    // installment exceeds the cash of its date. Empty when they pass.
    QString ValidaFechamento() const;

  private:
    void AfterInsert();
    void BeforePost();
    void AfterPost();
    void BeforeDelete();
    void RecusaSeFaturada();
    QDate DiaUtil(const QDate& d) const;
    Decimal CaixaDisponivel(const QDate& d) const;

    db::Database& m_db;
    OrdemDaParcela m_ordem;
    ParametrosParcela m_par;
};

}  // namespace korva::orders
