#pragma once
// PIX key entry on the six bank pages that carry it, attached to the window in one call, and
// the Banrisul account rules. The window's own message box shows a refusal.
#include "modalities/codes/Recusa.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace korva::ui {
class RadioGroupBase;
}

namespace korva::modalidades {

struct PaginaPix {
    QString tipoChave;  // the key-type choice (a radio group; its index is the type's position)
    QString chave;      // the multi-line key field
    bool tipoEsvaziaChave = false;  // choosing a type empties the key (Itaú)
};
// Itaú, Bradesco CNAB 240, Sofisa, Banrisul, Sicoob, Sicredi.
const PaginaPix (&PaginasPix())[6];
inline constexpr int kPaginaPixBradescoCnab240 = 1;

// Finds each page's type choice and key field in `janela` by object name and installs the key
// press rules, the longest key of the type, the type change and the checks of leaving the key
// as the field's exit, so a refusal keeps the focus there and a save runs it for the focused
// field. Returns how many pages were found whole.
int InstalaEntradaPix(QWidget* janela, std::function<void(const Recusa&)> mostra);

// Leaving a key field: the checks of the type the choice shows (a refusal goes to `mostra`,
// false), then the key in upper case. A read-only key is left as it is.
bool SaiChavePix(const ui::RadioGroupBase* tipo, QPlainTextEdit& chave,
                 const std::function<void(const Recusa&)>& mostra);

// The Banrisul account fields (favoured party's bank, branch, account and their digits, and
// the bank lookup) are editable when the key-type choice is disabled, has no selection (-1)
// or stands at "Dados Bancários" (4).
bool ContaBanrisulEditavel(bool tipoHabilitado, int posicaoTipo);
inline const QString kTipoChaveBanrisul = QStringLiteral("ckb_Banrisul_tipo_chave_pix");
// The edits of the Banrisul account sub-page the key type opens or closes, and its lookup.
const QStringList& CamposContaBanrisul();
inline const QString kPesquisaBancoBanrisul = QStringLiteral("btnBanrisulBancoFornecedor");
// Click on the Banrisul key type: the account fields editable or read-only, the lookup enabled
// or not. A field for which `mantem` holds is not made editable (a lock of the window's own).
void ckb_Banrisul_tipo_chave_pixClick(QWidget* janela,
                                      const std::function<bool(const QWidget*)>& mantem = {});

inline constexpr TextoTraduzivel kTituloOpcaoNaoDisponivel{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade", ".:: Opção Não Disponível ::.")};
inline constexpr TextoTraduzivel kMsgSomentePix{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"")};
inline constexpr TextoTraduzivel kMsgTipoPixObrigatorio{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
        "\"Tipo PIX\" prenchido! Por favor verifique")};
inline constexpr TextoTraduzivel kMsgChavePixObrigatoria{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
        "\"CHAVE PIX\" prenchido! Por favor verifique")};

// The Banrisul save rules of a PIX modality: clearing house "009" only with form "45"; form
// "45" needs a key type, and a key unless the type is "Dados Bancários".
std::optional<Recusa> ConfereSalvarPixBanrisul(const QString& codigoCompensacao,
                                               const QString& modalidadePagamento, int posicaoTipo,
                                               const QString& chave);

}  // namespace korva::modalidades
