#pragma once
// "&Atualizar Fornecedor": writes the bank account or the PIX key that the modality shows into
// the title's supplier row, at once and apart from saving the modality. The window asks
// kPerguntaAtualizaFornecedor (Yes/No, information box) and calls AtualizaFornecedor on Yes.
#include "modalities/rules/Resposta.h"
#include "platform/db/Database.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::modalidades::regras {

inline constexpr TextoTraduzivel kPerguntaAtualizaFornecedor{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade",
                                          "Confirma a atualização dos dados referente \r a banco, "
                                          "agência e conta-corrente no cadastro "
                                          "do fornecedor?")};
inline constexpr TextoTraduzivel kMsgDadosAtualizados{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade", "Dados atualizados!")};
inline constexpr TextoTraduzivel kMsgErroAtualizaFornecedor{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade", "Erro ao atualizar os dados do fornecedor. (%1)")};
inline constexpr TextoTraduzivel kMsgFalhaAtualizaFornecedor{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade",
                      "Não foi possível atualizar os dados no cad. do fornecedor! (%1)")};
inline constexpr TextoTraduzivel kMsgCamposNaoGravados{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção! Os campos em branco não foram gravados no cadastro do fornecedor: %1.")};
// The names of the supplier fields the message above lists, in the module's language.
inline constexpr TextoTraduzivel kCampoBanco{"RegrasModalidade",
                                             QT_TRANSLATE_NOOP("RegrasModalidade", "Banco")};
inline constexpr TextoTraduzivel kCampoTipoChave{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade", "Tipo Chave")};
inline constexpr TextoTraduzivel kCampoChavePix{"RegrasModalidade",
                                                QT_TRANSLATE_NOOP("RegrasModalidade", "Chave Pix")};
inline constexpr TextoTraduzivel kMsgFornecedorNaoAtualizado{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção! Nenhum fornecedor foi atualizado: o fornecedor do título não foi localizado.")};
inline constexpr TextoTraduzivel kMsgFornecedorAlterado{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade",
                                          "ATENÇÃO! Operação Cancelada, o fornecedor %1 foi "
                                          "alterado ou excluído por outro usuário!")};
inline constexpr TextoTraduzivel kMsgNumeroInvalido{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade", "'%1' não é um número inteiro válido")};

// Whether the update writes the PIX key (the PIX forms "45" and "47" of a paying bank whose
// record says so, RegistroBanco::atualizaChavePix) rather than the bank account.
bool AtualizaChavePix(qlonglong bancoModalidade, const QString& formaPagamento);

// The update for the record as the window shows it and the title's supplier
// (CODIGO_FORNECEDOR of the title). Writes only what the record holds: an empty bank, key or
// key type stays as the supplier had it, and the messages say which were left out. The PIX
// key is checked first and comes back upper-cased as a record write. Database errors come back
// as the error message; nothing is thrown.
//
// `versao` is the supplier row's version as the window read it when it showed the record
// (LeVersaoFornecedor): the row is written only while it still has it, so a change another
// session made in between is refused (kMsgFornecedorAlterado), never overwritten. Empty: no
// comparison. `versaoNova`, when given, receives the version the row has after this update
// (as the update itself returns it), and is left alone when nothing was written.
RespostaRegra AtualizaFornecedor(db::Database& db, const EntradaRegra& entrada,
                                 const QString& versao = {}, QString* versaoNova = nullptr);

// The supplier row's version (its xmin as text); empty when there is no such supplier.
QString LeVersaoFornecedor(db::Database& db, const QVariant& codigoFornecedor);

}  // namespace korva::modalidades::regras
