#pragma once
// The settlements of an order and their installments, apart from any window: the list of the
// order's settlements in situation "C", the installments of one settlement with their update
// statements, the defaults of a new installment (its key from the sequence, its settlement
// and situation "C", so that it is stored and listed), and the rules of the installment
// dialog: the due date of a payment form, the commitment it takes, the value of a percentage
// and the unified-chart account check before a save.
#include "orders/EmpenhoConta.h"
#include "platform/db/DataSource.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDate>
#include <optional>

namespace korva::orders::acerto {

// The list of TF_Acerto (:ID_ORDEM_COMPRA_GADO), with its SQL markers.
extern const QString ListaAcertos;
// F_Acerto.Q_Parametros: the company parameters (:codigo_empresa).
extern const QString Parametros;
// Q_EspecieTitulo: every title species.
extern const QString EspeciesTitulo;
// The payment forms and the commitments the lookups list ("Código", "Descrição"); the
// commitments of the group, and with the unified chart only the accounts without children of
// the company or of a company that has it as a branch. Only numbers of the code are pasted.
QString PesquisaFormasPagamento();
QString PesquisaEmpenhos(qint64 grupoEmpenho, bool planoContasUnificado, qint64 codigoEmpresa);

// ---------------------------------------------------------------- rules of an installment

// Due date of an installment: form 99 keeps what was typed and leaves the editor open; any
// other form that exists gives the server's date plus its days and locks the editor.
struct Vencimento {
    std::optional<QDate> data;  // nullopt: the date stays as it is
    bool travado = false;
};
inline constexpr int kFormaDataInformada = 99;
Vencimento VencimentoParcela(int codigoForma, std::optional<int> diasDaForma, const QDate& hoje);

// The commitment an installment takes: the company's transfer commitment for a transfer
// purchase, else the term commitment for a form of more than 10 days, else the cash one.
std::optional<qint64> EmpenhoParcela(bool compraTransferencia, int diasDaForma,
                                     std::optional<qint64> empenhoTransferencia,
                                     std::optional<qint64> empenhoAVista,
                                     std::optional<qint64> empenhoAPrazo);

// The value of a percentage of the settlement's net value, in cents (Redonda); a value already
// typed (not empty, not 0) stays.
std::optional<db::Decimal> ValorDaPercentagem(const std::optional<db::Decimal>& valorAtual,
                                              const std::optional<db::Decimal>& percentagem,
                                              const db::Decimal& valorLiquido);

inline constexpr TextoTraduzivel MsgContaContabilInvalida{
    "AcertoDados",
    QT_TRANSLATE_NOOP("AcertoDados",
                      "Conta Contábil inválida, não pertencente á empresa ou não visível no "
                      "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
                      "Contas! ")};

// ---------------------------------------------------------------- installments

// F_AcertoDetalhe.Q_FormaPagamento with Upd_FormaPagamento: the installments in situation "C"
// of one settlement. A new row gets its key, the settlement and "C"; a save with the unified
// chart checks the commitment's account first.
class FormasPagamentoAcerto {
  public:
    explicit FormasPagamentoAcerto(db::Database& db);
    FormasPagamentoAcerto(const FormasPagamentoAcerto&) = delete;
    FormasPagamentoAcerto& operator=(const FormasPagamentoAcerto&) = delete;

    db::Query Q_FormaPagamento;
    db::UpdateSQL Upd_FormaPagamento;
    db::DataSource DS_FormaPagamento;

    // The settlement whose installments are read and added.
    void Abre(qint64 idAcerto, qint64 codigoEmpresa);
    qint64 IdAcerto() const { return m_idAcerto; }
    qint64 CodigoEmpresa() const { return m_empresa; }
    db::Database& database() const { return m_db; }

  private:
    void AfterInsert();
    void BeforePost();
    db::Database& m_db;
    qint64 m_idAcerto = 0;
    qint64 m_empresa = 0;
};

}  // namespace korva::orders::acerto
