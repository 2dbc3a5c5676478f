#pragma once
// PIX key entry on the four bank pages that carry it, attached to the window in one call, and
// the Banrisul account rules. The window's own message box shows a refusal.
#include "modalities/codes/Recusa.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace korva::modalidades {

struct PaginaPix {
    QString tipoChave;  // the key-type choice (a combo box; its index is the type's position)
    QString chave;      // the multi-line key field
    bool tipoEsvaziaChave = false;  // choosing a type empties the key (Itaú)
};
// Itaú, Bradesco CNAB 240, Sofisa, Banrisul.
const PaginaPix (&PaginasPix())[4];

// Finds each page's type choice and key field in `janela` by object name and installs the key
// press rules, the longest key of the type, the type change and the checks of leaving the key
// (a refusal is shown through `mostra` and the focus returns to the key; a key that passes is
// put in upper case). Returns how many pages were found whole.
int InstalaEntradaPix(QWidget* janela, std::function<void(const Recusa&)> mostra);

// The Banrisul account fields (favoured party's bank, branch, account and their digits, and
// the bank lookup) are editable when the key-type choice is disabled, has no selection (-1)
// or stands at "Dados Bancários" (4).
bool ContaBanrisulEditavel(bool tipoHabilitado, int posicaoTipo);

inline const QString kTituloOpcaoNaoDisponivel = QStringLiteral(".:: Opção Não Disponível ::.");
inline const QString kMsgSomentePix = QStringLiteral(
    "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
inline const QString kMsgTipoPixObrigatorio = QStringLiteral(
    "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
    "\"Tipo PIX\" prenchido! Por favor verifique");
inline const QString kMsgChavePixObrigatoria = QStringLiteral(
    "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
    "\"CHAVE PIX\" prenchido! Por favor verifique");

// The Banrisul save rules of a PIX modality: clearing house "009" only with form "45"; form
// "45" needs a key type, and a key unless the type is "Dados Bancários".
std::optional<Recusa> ConfereSalvarPixBanrisul(const QString& codigoCompensacao,
                                               const QString& modalidadePagamento, int posicaoTipo,
                                               const QString& chave);

}  // namespace korva::modalidades
