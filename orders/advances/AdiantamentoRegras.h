#pragma once
// The rules of an order's advances that need no window: the checks before an advance is
// stored, in their order; which payment fields the advance dialog enables and clears for a
// payment form; the PIX key rules; whether a looked-up payment account is complete; and the
// states of the advance page's buttons.
#include <QString>
#include <QStringList>
#include <optional>

namespace korva::orders::adiantamento {

// Payment forms (TIPO_CONTA) and PIX key types (TIPO_CHAVE).
namespace TipoConta {
inline constexpr int Corrente = 1, Poupanca = 2, Pix = 3, Boleto = 4;
}
namespace TipoChave {
inline const QString Telefone = QStringLiteral("01"), Email = QStringLiteral("02"),
                     CpfCnpj = QStringLiteral("03"), Aleatoria = QStringLiteral("04"),
                     DadosBancarios = QStringLiteral("05");
}

// A refusal: the message and whether it is shown as an error (else a warning).
struct Recusa {
    QString mensagem;
    bool erro = false;
};

// Everything the checks before an advance is stored decide on.
struct EntradaAntesGravar {
    QString tipo;  // "Tipo": "COMPRA", "ICMS COMPRA"...
    int tipoConta = 0;
    QString tipoChave, chavePix, favorecido;
    bool temBanco = false;     // "Banco" is set...
    bool bancoExiste = false;  // ...and is a bank of KORVA_FIN.BANCO
    QString agencia, contaCorrente, digitoConta;
    // A settlement of the order, not cancelled, that deducts advances.
    bool acertoComAdiantamento = false;
    // The title lock: the stored advance has a title, and what the edit changed of it.
    QString tituloPagar;  // the title key, empty when none
    bool mudouValor = false, mudouData = false, mudouFavorecido = false;
    // The commitment of the unified chart of accounts.
    bool planoContasUnificado = false;
    bool temEmpenho = false;
    bool empenhoValido = false;
};

// The first check that refuses, in the order the advance is checked; nullopt when it may be
// stored.
std::optional<Recusa> RegrasAntesGravar(const EntradaAntesGravar& e);

// What the advance dialog's payment group shows for a payment form (HabilitaDadosBancarios),
// and what it clears of the fields the form does not use (LimpaDadosPagamento).
struct EstadoPagamento {
    bool favorecido = false;  // favoured type, CNPJ/CPF, payment form, supplier-update box
    bool bancarios = false;   // bank and its lookup, branch and digit, account and digit
    bool tipoChave = false;
    bool chave = false;
    bool desmarcaTipoChave = false;  // the key type shows no choice (and is cleared)
    bool limpaChave = false;         // CHAVE_PIX cleared
    bool limpaBanco = false;         // bank, its name, branch, digits and account cleared
};
// validacaoPagamento: ATIVA_VALIDACAO_PAGAMENTO_OC = 1 (the supplier record is the source of the
// payment data); editando: the advance is in insert or edit (nothing is cleared otherwise).
EstadoPagamento HabilitaDadosBancarios(bool validacaoPagamento, int tipoConta,
                                       const QString& tipoChave, bool editando);

// The key-press filter of the PIX key: for phone and CPF/CNPJ keys only digits and backspace
// pass (`tecla` comes back null when dropped). A phone key holding one digit becomes "+55"
// and that digit before the next key is added (`textoAntes`).
struct TeclaChave {
    QChar tecla;
    std::optional<QString> textoAntes;
};
TeclaChave FiltraTeclaChavePix(const QString& tipoChave, const QString& texto, QChar tecla);

// The check on leaving the PIX key: the message of a key that does not fit its type, nullopt
// when it fits or is empty. Phone and CPF/CNPJ keys are checked again for digits only, since a
// pasted text never went through the key-press filter.
std::optional<QString> ValidaChavePix(const QString& tipoChave, const QString& chave);

// A payment account chosen in the favoured lookup (DadosPagamentoIncompletos).
struct ContaPagamento {
    QString forma;  // "D" deposit, "P" PIX, "B" boleto
    int tipoConta = 0;
    QString tipoChave, chavePix, banco, agencia, conta, digitoConta;
};
bool DadosPagamentoIncompletos(const ContaPagamento& c);

// The advance page's buttons (Ativa_Adiantamento).
struct BotoesAdiantamento {
    bool edicao = false;  // "Inclui", "Altera", "Exclui" and their menu items
    bool recibo = false;  // "Imprimir Recibo"
    bool titulo = false;  // "Gera Título" would be usable (its windows come later)
};
BotoesAdiantamento EstadoBotoes(bool aprovacaoOrdemCompra, const QString& situacao,
                                bool temAdiantamentos);

// The refusal of a delete whose advance has a payable title, open or paid; nullopt without one.
std::optional<QString> RecusaExclusao(const QString& tituloPagar, bool tituloBaixado);
// The question before an advance goes together with its title, still unpaid.
QString PerguntaExclusaoComTitulo(const QString& tituloPagar);
// Why the title of an advance cannot go with it: settled, or with payments of the kinds named
// (`pagamentos`, in the order they were found); nullopt when nothing paid it.
std::optional<QString> RecusaExclusaoTitulo(const QString& tituloPagar, bool tituloBaixado,
                                            const QStringList& pagamentos);

}  // namespace korva::orders::adiantamento
