#pragma once
// The rules of the modality window that need no screen: the columns the showing empties for
// the PIX forms and a change of form, the save rules, and the window's statements.
#include "modalities/bancos/Bancos.h"
#include "modalities/layout/EstadoTela.h"
#include "modalities/rules/BancoFornecedor.h"
#include "payables/satellites/ModalidadeRegras.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace korva::modalidades {

namespace MsgJanela {
inline constexpr TextoTraduzivel BancoNaoLocalizado{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade", "Banco não Localizado! Por favor, verifique!")};
inline constexpr TextoTraduzivel OpcaoNaoDisponivel{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade", ".:: Opção Não Disponível ::.")};
inline constexpr TextoTraduzivel SomentePix{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"")};
inline constexpr TextoTraduzivel TipoPixObrigatorio{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade",
                                          "Atenção: para Forma de Lançamento = \"Transferências "
                                          "via PIX\" é obrigatório o campo \"Tipo "
                                          "PIX\" "
                                          "prenchido! Por favor verifique")};
inline constexpr TextoTraduzivel ChavePixObrigatoria{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade",
                                          "Atenção: para Forma de Lançamento = \"Transferências "
                                          "via PIX\" é obrigatório o campo \"CHAVE "
                                          "PIX\" "
                                          "prenchido! Por favor verifique")};
inline constexpr TextoTraduzivel BancoFornecedorNaoLocalizado =
    regras::kMsgBancoFornecedorNaoLocalizado;
inline constexpr TextoTraduzivel BancoNaoEncontrado{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade", "Banco não encontrado. Verifique!")};
}  // namespace MsgJanela

inline const QString kCnab240 = QStringLiteral("CNAB 240");
inline const QString kPixTransferencia = QStringLiteral("45");
inline const QString kPixQrCode = QStringLiteral("47");
inline const QString kCompensacaoPix = QStringLiteral("009");
inline const QString kDadosBancarios = QStringLiteral("05");

// The columns the showing empties: for "45" the favoured bank data and the QR code, for "47"
// (only when the record is changed, not inserted) the bank data, the key type and the key.
QStringList ColunasLimpasPix(const QString& forma, bool inserindo);

// The parts of a sub-page, besides the slip, the bills and the PIX ones.
struct PartesForma {
    bool credito = false;
    bool contas = false;  // the bills-with-bar-code part
};

// What a payment form leaves behind when another is chosen: the slip's columns (its code
// pieces, value, bank and type) unless the sub-page now shown has the slip; the code and dates
// of a slip or bill unless it has a slip, bill or tax part; the PIX key, type and QR code
// unless it has the PIX part. Of a sub-page known by its other parts besides: the tax and
// vehicle-tax columns; a bill's typed line and the dates unless it has the bills part, and the
// code unless it has the bills or the slip part; the credit's own columns (TED purpose, service
// complement, branch, balance hour, clearing house) unless it has the credit part, and the favoured
// party's branch and account too when it has neither the credit, the slip nor the PIX part. Columns
// a control the sub-page shows is bound to are the caller's to keep.
QStringList ColunasForaDaForma(bool boleto, bool contas, bool pix,
                               std::optional<PartesForma> outras = std::nullopt);

// A refusal of the window's own save rules: its text and the field it names, which takes the
// focus.
struct RecusaGrava {
    QString mensagem;
    payables::FocoModalidade foco = payables::FocoModalidade::Nenhum;
    bool operator==(const RecusaGrava&) const = default;
};

// A slip or a bill is paid by its code, which every bank needs: a record shown on a sub-page
// with the slip or the bills part is refused without its bar code, its typed line or the free
// field the slip's code was split into.
std::optional<RecusaGrava> RecusaGravaSemCodigo(bool boleto, bool contas,
                                                const RegistroModalidade& r);

// The PIX rules of a save on a page whose record asks for them (RegistroBanco::confereSalvarPix,
// Banrisul's); the refusal is shown in an information box captioned
// ".:: Opção Não Disponível ::.". "Somente PIX" names the payment form, the others the key
// type and the key.
std::optional<RecusaGrava> RecusaGravaBanrisul(const RegistroModalidade& r);

// The sub-page choices of the Bradesco PagFor and HSBC pages by payment form (SubPaginaForma,
// SubPaginaPagFor, SubPaginaHsbc) are in those banks' files (bancos/Bancos.h).

namespace sql {
// The supplier bank the record would have: the stored one, else the supplier's, else the first
// active account of the supplier's entity (:TITULO_MODALIDADE, :TITULO as text), and that
// bank's name.
QString BancoFornecedorDoRegistro();
// The banks that take electronic payment remittances, by name in capitals (:wordsearch, the
// dialog's upper-cased pattern).
QString PesquisaBancoModalidade();
// A bank's name and layout among those banks (:CODIGO_BANCO).
QString BancoModalidade();
// The Citibank branches as a list of rows ("Código", "Filial").
QString FilialCitiBank();
// The four per-bank lookups (:codigo_banco).
QString ModalidadePagFor();
QString FinalidadeDocPagto();
QString CompTipoServicoPagto();
QString FinalidadeTedPagto();
}  // namespace sql

}  // namespace korva::modalidades
