#pragma once
// Installments of a payable title apart from any window: the due-date series of the three
// modes, the installment numbers, the value of the last installment, the copy of the title's
// distribution with its remainder, and the run: every check before the first write, then all
// installments, each with its distribution, in one transaction (or under a savepoint of the
// caller's), so a run makes all of them or none.
#include "platform/db/Database.h"
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::db {
class ServerError;
}

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korva::payables {

namespace MsgParcelas {
inline constexpr TextoTraduzivel DigiteQuantidade{
    "ParcelasRegras", QT_TRANSLATE_NOOP("ParcelasRegras", "Digite a quantidade de parcelas !")};
inline constexpr TextoTraduzivel QuantidadeZero{
    "ParcelasRegras",
    QT_TRANSLATE_NOOP("ParcelasRegras", "A quantidade de parcelas deve ser maior que zero !")};
inline constexpr TextoTraduzivel InteiroInvalido{
    "ParcelasRegras", QT_TRANSLATE_NOOP("ParcelasRegras", "'%1' não é um valor inteiro válido.")};
inline constexpr TextoTraduzivel EmpresaLocal{
    "ParcelasRegras",
    QT_TRANSLATE_NOOP("ParcelasRegras", "É necessário informar a Empresa Local!  ")};
inline constexpr TextoTraduzivel DataEmissao{
    "ParcelasRegras",
    QT_TRANSLATE_NOOP("ParcelasRegras", "É necessário informar data de Emissão!  ")};
inline constexpr TextoTraduzivel Duplicado{
    "ParcelasRegras",
    QT_TRANSLATE_NOOP(
        "ParcelasRegras",
        "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
        "espécie e empresa!")};
inline constexpr TextoTraduzivel Confirma{
    "ParcelasRegras", QT_TRANSLATE_NOOP("ParcelasRegras", "Confirma a criação das parcelas?")};
inline constexpr TextoTraduzivel Sucesso{
    "ParcelasRegras", QT_TRANSLATE_NOOP("ParcelasRegras", "Parcelas geradas com sucesso !")};
inline constexpr TextoTraduzivel ValorVazio{
    "ParcelasRegras", QT_TRANSLATE_NOOP("ParcelasRegras", "Valor deve ser digitado !")};
inline constexpr TextoTraduzivel TituloLiquidado{
    "ParcelasRegras",
    QT_TRANSLATE_NOOP(
        "ParcelasRegras",
        "Operação não permitida! Não é possível gerar parcelas de um título liquidado ou "
        "cancelado!")};
inline constexpr TextoTraduzivel ValorNota{
    "ParcelasRegras",
    QT_TRANSLATE_NOOP("ParcelasRegras",
                      "Atenção! Com este valor os títulos da nota de entrada %1 somam %2, mais que "
                      "o valor total da nota (%3)!")};
}  // namespace MsgParcelas

// The server refused a title because another one already holds its number, company, species
// and supplier (the unique index of the titles' numbers): the refusal is MsgParcelas::Duplicado.
bool NumeroTituloRepetido(const db::ServerError& e);

enum class ModoVencimento { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

// The database's month addition: the same day of the month `meses` later; the last day of the
// month when the day does not exist there, or when `d` is the last day of its month.
QDate AdicionaMeses(const QDate& d, int meses);
// The due dates of installments 1 to n from the base date.
std::vector<QDate> Vencimentos(ModoVencimento modo, const QDate& base, int n, int prazoDias);

// The numbers of installments 1 to n of a title numbered `numero`: the title counts as the
// installment its number names ("NF100-1/3" is 1 of 3), a number without "-" or "/" as 1.
QStringList NumerosParcelas(const QString& numero, int n);

// A typed whole number: nullopt when the text is not one ("2,5", "x").
std::optional<int> Inteiro(const QString& texto);

// The last installment takes what the entry invoice still has to pay, when there is something:
// its total minus the titles already stored and the n - 1 installments made before it.
db::Decimal ValorUltimaParcela(const std::optional<db::Decimal>& totalNota,
                               const db::Decimal& somaTitulos, const db::Decimal& valor, int n);

// The title's line values copied to an installment of `valorParcela`: each kept, the last
// taking what makes them add up to the installment.
std::vector<db::Decimal> DivideCusto(const std::vector<db::Decimal>& linhas,
                                     const db::Decimal& valorParcela);

struct PedidoParcelas {
    qint64 titulo = 0;
    QString quantidade;  // as typed
    ModoVencimento modo = ModoVencimento::ProjecaoDias;
    QDate base;
    QString prazo = QStringLiteral("30");  // as typed, read in mode "Projeção Dias"
    bool previsao = false;                 // origin "P" instead of the title's
    QString empresaLocal;                  // as typed, for "Previsão"
    QDate emissao;                         // for "Previsão"
};

// The typed value a refusal names, which takes the focus.
enum class CampoParcelas { Nenhum, Quantidade, Prazo, EmpresaLocal, Emissao };

struct ResultadoParcelas {
    QString recusa;      // empty: the installments were made
    bool aviso = false;  // the refusal is a warning (duplicate number), else an error
    CampoParcelas campo = CampoParcelas::Nenhum;  // what the refusal names
    qint64 ultima = 0;                            // key of the last installment made; 0 when none
    int criadas = 0;
    db::Decimal valorUltima;  // the value the last one took
    QStringList numeros;
};

// Inside a title's save, its row written and so locked: the titles of an entry invoice that
// shares them out (a title and the installments made from it, the last of which took what the
// invoice still had to pay) bind one another's values, so a stored title of such an invoice
// may not rise above `anterior` to make them pay more than the invoice. Queues on the invoice
// as the installment run does. The refusal's message, or nullopt.
std::optional<QString> RecusaValorNaNota(qint64 titulo, const db::Decimal& anterior,
                                         const db::Decimal& valor);

// Makes the installments of the title stored under `pedido.titulo`: the typed values checked
// first, then one transaction that locks the title, refuses a settled one and numbers already
// stored, and writes them all. A number another run stored meanwhile refuses the run whole.
ResultadoParcelas GeraParcelas(db::Database& banco, const PedidoParcelas& pedido);

}  // namespace korva::payables
