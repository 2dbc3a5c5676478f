#pragma once
// The payable title of a purchase-order advance, as the advance page asks for it: a new title
// of origin "A" filled from the advance and the order, completed and saved by the user in the
// title window, or the advance's title opened again for change. The advance's key and the
// supplier-advance link are written in the title's own save transaction, so the title, the key
// and the link are stored together or not at all.
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDate>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

namespace korva::payables {

class TF_Titulo_Pagar;

struct AdiantamentoParaTitulo {
    qint64 idAdiantamento = 0;    // KORVA_PEC.ADIANTAMENTO_COMPRA_GADO
    qint64 idOrdemCompra = 0;     // the order number, the title's number
    qint64 codigoEmpresa = 0;     // the order's company
    QVariant codigoEmpresaLocal;  // the advance's
    qint64 idEntidadeProprietario = 0;
    QDate dataPagamento;
    db::Decimal valor;
    QVariant codigoEmpenho;             // null: 0
    qint64 especie = 0;                 // SEQUENCIAL_ESPECIE_TITULO of the advance
    bool aprovacaoOrdemCompra = false;  // APROVACAO_ORDEM_COMPRA = 1
    // The advance's own refusals of a title key (a live settlement of the order): run before
    // the title window opens, and again in the save transaction with the advance row locked.
    std::function<void()> Verifica;
};

inline constexpr TextoTraduzivel MsgEspecieAdiantamento{
    "TituloAdiantamento",
    QT_TRANSLATE_NOOP("TituloAdiantamento",
                      "Espécie de Título não permitida para o usuário! Por favor, verifique!")};
inline constexpr TextoTraduzivel MsgSemDireitoTitulo{
    "TituloAdiantamento",
    QT_TRANSLATE_NOOP("TituloAdiantamento",
                      "Usuário não possui direitos para alterar este vencimento !")};
inline constexpr TextoTraduzivel MsgAdiantamentoJaTemTitulo{
    "TituloAdiantamento",
    QT_TRANSLATE_NOOP("TituloAdiantamento",
                      "ATENÇÃO: Este adiantamento já possui Título a Pagar!")};

// "Gera Título": the key of the title stored, or nullopt when the user left without saving or
// the species is not the user's (warned; no window opened). `prepara` runs on the hidden list
// window before the title window shows (tests script it).
std::optional<qint64> GeraTituloAdiantamento(const AdiantamentoParaTitulo& a, QWidget* dono);
// "Modifica Título": opens the advance's title for change (or only to be viewed, by the edit
// rule); the information MsgSemDireitoTitulo when the user may not see it.
void ModificaTituloAdiantamento(qint64 chave, QWidget* dono);

// What GeraTituloAdiantamento writes in the title's save transaction, after the title row:
// the advance's key, keyed by the advance and refused when the advance already holds a title,
// and the supplier advance's id when a supplier advance names the title.
void VinculaTituloAdiantamento(const AdiantamentoParaTitulo& a, qint64 chave);

}  // namespace korva::payables
