#pragma once
// The bank accounts a rancher is paid into, apart from any window: the entity bank-account
// register (KORVA_FIN.CONTA_CORRENTE_ENTIDADE), the test that refuses an account the register
// flags inactive (ValidaContaFavorecido), the lookup of an entity's payment accounts, and the
// supplier record's payment data. Every statement binds its values; the entity id of a lookup
// goes into the text as a number the code formatted.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QString>
#include <optional>

namespace korva::orders::contas {

// An account or PIX key of the register, as the windows type it.
struct ContaEntidade {
    QVariant codigoBanco;  // null when none
    QString agencia, digitoAgencia, conta, digitoConta;
    int tipoConta = 0;
    QString tipo, nome, cnpjCpf, tipoPessoa, tipoChave, chavePix;
};

// The entity's registered account with that PIX key, or with that bank, branch and account.
std::optional<qint64> ProcuraPorChave(db::Database& db, qint64 idEntidade, const QString& chave);
std::optional<qint64> ProcuraPorBanco(db::Database& db, qint64 idEntidade, const QVariant& banco,
                                      const QString& agencia, const QString& conta);
// Registers an active account of the entity (with kind and keys when `completa`, else only the
// bank data, account type, name, document and person type); returns its new key.
qint64 InsereConta(db::Database& db, qint64 idEntidade, const ContaEntidade& c, bool completa);
void AtualizaCnpjConta(db::Database& db, qint64 idConta, const QString& cnpjCpf);
void AtualizaTipoPessoaConta(db::Database& db, qint64 idConta, const QString& tipoPessoa);

// False when the register flags the account inactive (ATIVA = 0; null counts as active): for a
// PIX key (tipo de conta 3, key type other than "05") by the key, otherwise by bank, branch and
// account. A boleto (4) is never refused and asks nothing; an unregistered account passes.
bool ValidaContaFavorecido(db::Database& db, qint64 codEntidade, const QVariant& banco,
                           const QString& agencia, const QString& conta, int tipoConta,
                           const QString& tipoChave, const QString& chavePix);

// The payment accounts of an entity for the advance dialog's favoured lookup: its active
// registered accounts and its supplier record's payment data when no registered account holds
// the same bank data, each once, ordered by bank. The hidden "ROWID" is a stable key of the row
// ("C" + account id or "F" + supplier code); LeContaFavorecido reads that row again.
QString SqlPesquisaContasFavorecido(qint64 idEntidade);
// The chosen row, read again by its key; the query is empty when the row went away.
void LeContaFavorecido(db::Query& q, qint64 idEntidade, const QString& chave);

// The settlement dialog's lookup: the entity's active registered accounts with their bank, and
// its supplier record's bank data when no registered account holds the same, each once.
QString SqlPesquisaContasAcerto(qint64 idEntidade);
void LeContaAcerto(db::Query& q, qint64 idEntidade, const QString& chave);

// The supplier record of an entity takes the payment data; false when the entity has no
// supplier record (nothing is written then).
struct PagamentoFornecedor {
    QVariant codigoBanco;
    QString agencia, digitoAgencia, conta, digitoConta;
    int tipoConta = 0;
    QString formaLancamento, tipoChave, chavePix;
};
bool AtualizaFornecedor(db::Database& db, qint64 idEntidade, const PagamentoFornecedor& p);

// The CNPJ or CPF mask of the configuration for an entity by its person type.
QString RetornaMascaraEntidade(qint64 idEntidade);
QString MascaraTipoPessoa(const QString& tipoPessoa);

}  // namespace korva::orders::contas
