#pragma once
// The advances of one purchase order, apart from any window: the advance dataset with its
// update statements and totals, the defaults of a new advance, the checks before it is stored
// (AdiantamentoRegras), the registration of the favoured account after it is posted, and the
// refusal to delete an advance that has a payable title. The advance dialog and the advance
// page edit the rows of `Q_Adiantamento`; a refusal shows its message and aborts silently,
// leaving the row in edit.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <functional>
#include <optional>

namespace korva::orders {

// What the advances read of the order being edited.
struct OrdemDoAdiantamento {
    qint64 idOrdemCompraGado = 0;  // "Número Ordem Compra"
    int codigoEmpresa = 0;         // "Empresa"
    QString pecuarista;            // "Pecuarista"
    QVariant codigoPecuarista;     // "Código Pecuarista"
    qint64 idEntidadeProprietario = 0;
    QString situacao;
};

// The company parameters the advances follow.
struct ParametrosAdiantamento {
    bool aprovacaoOrdemCompra = false;  // APROVACAO_ORDEM_COMPRA = 1
    bool validacaoPagamento = false;    // ATIVA_VALIDACAO_PAGAMENTO_OC = 1
    QVariant empenhoAdiantamentoIcms;   // EMPENHO_ADIANTAMENTO_ICMS
};

class AdiantamentosOrdem {
  public:
    explicit AdiantamentosOrdem(db::Database& db);
    ~AdiantamentosOrdem();
    AdiantamentosOrdem(const AdiantamentosOrdem&) = delete;
    AdiantamentosOrdem& operator=(const AdiantamentosOrdem&) = delete;

    db::Database& database() const { return m_db; }

    db::Query Q_Adiantamento;
    db::UpdateSQL UpdAdiantamento;
    db::DataSource DS_Adiantamento;
    db::Query Q_Total_Adiantamento;
    db::DataSource DS_Total_Adiantamento;

    OrdemDoAdiantamento ordem;
    ParametrosAdiantamento parametros;

    // Set by the advance dialog while it edits a row: the species its list stands on (nullopt
    // when the list is not open) and whether commitments are ledger accounts.
    std::function<std::optional<qint64>()> EspecieEscolhida;
    bool planoContasUnificado = false;
    // The title the user agreed to delete together with the advance being deleted (0: none).
    // The delete takes it along, in its transaction, when nothing paid it; any other title
    // refuses the delete.
    qint64 TituloAExcluir = 0;

    // Reopens the advances and their totals for the order.
    void Abre();
    // Whether a settlement of the order, not cancelled, deducts advances: then no advance may
    // be added, changed or given a title.
    bool AcertoComAdiantamento();
    // Refuses a title key for the order's advances while such a settlement stands.
    void VerificaTituloPermitido();

  private:
    void AfterOpen();
    void AfterInsert();
    void BeforePost();
    void AfterPost();
    void BeforeDelete();
    // Deletes the advance's title `titulo` and its supplier-advance link, under the title's
    // lock; refuses with the reason when the title is settled or has payments.
    void ExcluiTitulo(qint64 titulo);

    db::Database& m_db;
};

}  // namespace korva::orders
