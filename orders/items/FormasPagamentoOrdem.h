#pragma once
// The payment forms (installments) of one purchase order, apart from any window: the dataset
// with its update statements, the rules of an installment's post, the value and cash of the
// edited installment, the rewrite of every installment's value when the order total changes,
// and what closing the order asks of them.
#include "orders/items/ParcelaRegras.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QDate>
#include <optional>

namespace korva::orders {

class EscritasJuntas;

struct OrdemDaParcela {
    qint64 idOrdemCompraGado = 0;
    int codigoEmpresa = 0;  // the order's own company
    QDate dataAbate;
    int diasPrazoNegociado = 0;
    bool compraTransferencia = false;  // compra_transferencia = 1
};

struct ParametrosParcela {
    int ativaAlcadaCompra = 0;  // daily purchase limit
    int validarCotaOc = 0;
    int informarPrecoTabelaOc = 0;
    std::optional<qint64> empenhoTransferencia;  // the commitment of transfer purchases
    static ParametrosParcela Le(db::Database& db, int codigoEmpresa);
};

class FormasPagamentoOrdem {
  public:
    FormasPagamentoOrdem(db::Database& db, OrdemDaParcela ordem, ParametrosParcela parametros);
    ~FormasPagamentoOrdem();
    FormasPagamentoOrdem(const FormasPagamentoOrdem&) = delete;
    FormasPagamentoOrdem& operator=(const FormasPagamentoOrdem&) = delete;

    // The order as it is now (its number after the first save, a new slaughter date...).
    void AtualizaOrdem(OrdemDaParcela ordem) { m_ordem = std::move(ordem); }
    const OrdemDaParcela& Ordem() const { return m_ordem; }
    const ParametrosParcela& Parametros() const { return m_par; }
    void AtualizaParametros(ParametrosParcela p) { m_par = std::move(p); }
    db::Database& database() const { return m_db; }
    // The window's caption, the title of the minimum-term refusals.
    QString caption;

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
    // The delete of the current installment, written at once in a short transaction of its
    // own (the refusal of an invoiced order included); on failure the row comes back.
    void ExcluiAtual();
    // Value, cash of the due date and status of the edited installment.
    void AtualizaParcelaFormaPagamento();
    // Every installment's value from the order total (cents, the remainder on the last) and
    // the cash of its date, written in the caller's transaction.
    void GravaParcelasFormaPagamento();
    // The same without reading the forms again (the caller reopens them once it committed);
    // given `juntas`, the statement joins it, to go with the save's other writes.
    void EscreveValoresParcelas();
    void EscreveValoresParcelas(EscritasJuntas& juntas);
    // The forms as Abre reads them, sent with the COMMIT of the caller's transaction, for the
    // Abre that follows it.
    void LeComCommit();
    // What closing asks: the forms reach exactly 100 % and, with the daily limit, no
    // installment exceeds the cash of its date. Empty when they pass.
    QString ValidaFechamento() const;

  private:
    void AfterInsert();
    void BeforePost();
    void AfterPost();
    void RecusaSomaGravadaAcimaDeCem();
    void BeforeDelete();
    void RecusaSeFaturada();
    void ValidaPrazoMinimo();
    QDate DiaUtil(const QDate& d) const;
    Decimal CaixaDisponivel(const QDate& d) const;

    db::Database& m_db;
    OrdemDaParcela m_ordem;
    ParametrosParcela m_par;
};

}  // namespace korva::orders
