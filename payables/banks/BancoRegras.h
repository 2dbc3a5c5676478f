#pragma once
// The bank register's rules apart from its windows: the bank's default account among its own
// agencies, the defaults of a new bank and of a new slip-field row, the field names a map row
// may name (the columns of the payment-modality record, which the map fills), and the copy of
// a bank's field map to another bank in one transaction.
#include "platform/db/Database.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korva::db {
class Dataset;
}

namespace korva::payables {

namespace MsgBanco {
inline constexpr TextoTraduzivel CampoInvalido{
    "BancoRegras", QT_TRANSLATE_NOOP("BancoRegras", "Nome de Campo Inválido!")};
inline constexpr TextoTraduzivel MesmoBanco{
    "BancoRegras",
    QT_TRANSLATE_NOOP("BancoRegras", "Não é permitido fazer a copia para o mesmo banco!")};
inline constexpr TextoTraduzivel OrigemSemCodigoBarras{
    "BancoRegras",
    QT_TRANSLATE_NOOP(
        "BancoRegras",
        "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo "
        "assim?")};
inline constexpr TextoTraduzivel OrigemSemLinhaDigitavel{
    "BancoRegras",
    QT_TRANSLATE_NOOP(
        "BancoRegras",
        "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo "
        "assim?")};
inline constexpr TextoTraduzivel DestinoJaPossui{
    "BancoRegras",
    QT_TRANSLATE_NOOP("BancoRegras",
                      "O Banco Destino já possui configurações! Deseja regravá-las?")};
inline constexpr TextoTraduzivel CopiaEfetuada{"BancoRegras",
                                               QT_TRANSLATE_NOOP("BancoRegras", "Copia Efetuada!")};
inline constexpr TextoTraduzivel NenhumTipo{
    "BancoRegras",
    QT_TRANSLATE_NOOP("BancoRegras",
                      "Marque ao menos um tipo de origem (Código de Barras ou Linha Digitável)!")};
inline constexpr TextoTraduzivel CodigoInvalido{
    "BancoRegras",
    QT_TRANSLATE_NOOP("BancoRegras",
                      "O código do banco deve ser um número inteiro entre 1 e 99999!")};
inline constexpr TextoTraduzivel CodigoRepetido{
    "BancoRegras", QT_TRANSLATE_NOOP("BancoRegras", "Já existe um banco com o código %1!")};
inline constexpr TextoTraduzivel InformeNome{
    "BancoRegras", QT_TRANSLATE_NOOP("BancoRegras", "Informe o nome do banco!")};
inline constexpr TextoTraduzivel NomeLongo{
    "BancoRegras",
    QT_TRANSLATE_NOOP("BancoRegras", "O nome do banco pode ter no máximo %1 caracteres!")};
inline constexpr TextoTraduzivel PaginaLonga{
    "BancoRegras",
    QT_TRANSLATE_NOOP("BancoRegras", "A página web do banco pode ter no máximo %1 caracteres!")};
}  // namespace MsgBanco

// Slip field types.
enum TipoConfigBoleto { CodigoBarra = 0, LinhaDigitavel = 1 };

// The key of the company account numbered `numeroConta` at one of the bank's own agencies;
// nullopt for an empty number or none there.
std::optional<qint64> ContaPadraoDoBanco(const QString& numeroConta, qint64 codigoBanco);
// The name of that account (empty when none): the account field's exit.
QString NomeContaPadrao(const QString& numeroConta, qint64 codigoBanco);

// The refusal of a bank row before it is stored, in the order of the record's fields: a code
// that is not a whole number from 1 to 99999 or that another bank has, an empty name, a name
// or web page longer than its column. nullopt when the row passes.
struct DadosBanco {
    QString codigo;  // as the field holds it; empty when null
    bool codigoDeOutroBanco = false;
    QString nome, paginaWeb;
};
// The field a refusal names, which takes the focus.
enum class CampoBanco { Codigo, Nome, PaginaWeb };
struct RecusaDoBanco {
    QString mensagem;
    CampoBanco campo = CampoBanco::Codigo;
    bool operator==(const RecusaDoBanco&) const = default;
};
std::optional<RecusaDoBanco> RecusaBanco(const DadosBanco& b);
inline constexpr int kTamanhoNomeBanco = 100, kTamanhoPaginaBanco = 100;

// A new bank row's empty cheque positions: 0 for every line, column, QUANTIDADE_LINHAS,
// LARGURA and IMPRESSAO_OITAVOS, 1 for QUANTIDADE_CHEQUES.
void PadroesNovoBanco(db::Dataset& banco);
// The columns PadroesNovoBanco fills.
const QStringList& ColunasPosicaoCheque();

// ORDEM of a new field row: the table's greatest ORDEM (all banks, all types) plus 1; 0 when
// the table is empty.
int ProximaOrdemConfigBoleto();

// The columns of the payment-modality record, upper case: the names a map row may carry.
QStringList CamposDoRegistroModalidade();
bool CampoDoRegistroModalidade(const QString& nome);

// The origin's rows of the chosen types copied to the destination, whose rows of those types
// are deleted first; one transaction (a savepoint inside a caller's), all or nothing. At least
// one type must be chosen. Returns the rows copied.
struct TiposCopia {
    bool codigoBarras = true;
    bool linhaDigitavel = true;
    bool algum() const { return codigoBarras || linhaDigitavel; }
};
int CopiaConfigBoleto(db::Database& db, qint64 origem, qint64 destino, TiposCopia tipos);
// The rows a bank has of the chosen types.
int ContaConfigBoleto(qint64 banco, TiposCopia tipos);

}  // namespace korva::payables
