#pragma once
// The files attached to payable titles and entry invoices, apart from any window: the name a
// stored file is written under, the private temporary folder it is written into, the content
// read on a connection of its own and written on the module's, and the desktop's opening.
#include "platform/db/TextoTraduzivel.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace korva::db {
class Database;
}

namespace korva::payables {

namespace MsgAnexo {
inline constexpr TextoTraduzivel SemArquivo{
    "AnexoArquivo",
    QT_TRANSLATE_NOOP(
        "AnexoArquivo",
        "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.")};
inline constexpr TextoTraduzivel SemDescricao{
    "AnexoArquivo", QT_TRANSLATE_NOOP("AnexoArquivo",
                                      "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição "
                                      "do Arquivo. Por favor verifique.")};
inline constexpr TextoTraduzivel NomeLongo{
    "AnexoArquivo",
    QT_TRANSLATE_NOOP("AnexoArquivo",
                      "O nome do arquivo pode ter no máximo %1 caracteres. Renomeie o arquivo e "
                      "anexe-o novamente.")};
inline constexpr TextoTraduzivel DescricaoLonga{
    "AnexoArquivo",
    QT_TRANSLATE_NOOP("AnexoArquivo", "A descrição do arquivo pode ter no máximo %1 caracteres.")};
inline constexpr TextoTraduzivel NotaSemAnexos{
    "AnexoArquivo",
    QT_TRANSLATE_NOOP("AnexoArquivo", "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.")};
}  // namespace MsgAnexo

// The extension of a stored name: from its last "." (the dot included), when what follows
// is a plain extension; empty otherwise ("x", "a.", "../../x").
QString ExtensaoArquivo(const QString& nomeArquivo);
// The name a stored file is written under: the name with every occurrence of its extension
// removed (case-sensitive), cleaned by NomeArquivoValido, and the extension put back.
// relatorio.final.pdf gives relatorio_final.pdf, a.pdf.pdf a.pdf, x.pdf.PDF x_pdf.PDF. The
// result never holds a folder separator, so it names a file inside the folder it is put in.
QString NomeArquivoTemporario(const QString& nomeArquivo);

// What the attachment columns hold (NOME_ARQUIVO, DESCRICAO): longer texts are refused with
// MsgAnexo's messages before the row goes to the server.
inline constexpr int kTamanhoNomeAnexo = 250, kTamanhoDescricaoAnexo = 250;

// The field of the record window a refusal of its post names, which takes the focus.
enum class CampoAnexo { Arquivo, Descricao };
struct RecusaAnexo {
    QString mensagem;
    CampoAnexo campo = CampoAnexo::Arquivo;
};
// The checks of an attachment row before it is posted, in order: a file and a description,
// each no longer than its column. nullopt when the row passes.
std::optional<RecusaAnexo> VerificaAnexo(const QString& nomeArquivo, const QString& descricao);

// A file chosen on the workstation is read by the bytes of its name: a name that is not
// valid UTF-8 (written by another system) reaches the dialog with replacement characters, and
// is found again among its folder's entries by the name shown. The name kept for it is
// readable: the bytes as UTF-8 when they are, else as Latin-1.
QByteArray CaminhoNativo(const QString& caminho);
QString NomeArquivoLegivel(const QString& caminho);
// The whole content of the chosen file; db::Error naming it when it cannot be read.
QByteArray LeArquivoLocal(const QString& caminho);

// The folder the attachments are written into: "TOLVAREN-" and the user's login under the
// temporary folder, made for the user alone (owner-only rights), so users of one machine do
// not share it. A folder of that name that is not the user's own plain folder is refused
// with db::Error.
QString PastaAnexos();
// Writes `conteudo` under PastaAnexos() as NomeArquivoTemporario(nome), replacing a file of
// that name; the full path. Errors (the folder, the write) raise db::Error with the reason.
QString GravaArquivoTemporario(const QString& nomeArquivo, const QByteArray& conteudo);

// How a written file is handed to the desktop: by its handler for the file's type, never run
// as a program. True when the desktop took it. Tests install their own.
using AbridorArquivo = std::function<bool(const QString& caminho)>;
void InstalaAbridorArquivo(AbridorArquivo abridor);
// Opens the file through the installed opener; a refusal raises db::Error.
void AbreArquivo(const QString& caminho);

// A stored attachment: its name and bytes.
struct ConteudoAnexo {
    QString nome;
    QByteArray arquivo;
};
// Reads a title's attachment on a connection of its own ("Data_Anexos"), opened for this read
// with the server, database, user and password of `principal`, working as the same role, and
// closed afterwards; nothing when the key names none.
std::optional<ConteudoAnexo> LeAnexoTitulo(db::Database& principal, qint64 idAnexo);
// Reads an attachment of the entry-invoice window on the module's connection: of the invoice
// (TIPO "N") or of a title (any other TIPO).
std::optional<ConteudoAnexo> LeAnexoNotaEntrada(const QString& tipo, qint64 idAnexo);
// Replaces the stored bytes of a title's attachment (on the module's connection, in the
// caller's transaction).
void GravaConteudoAnexo(qint64 idAnexo, const QByteArray& conteudo);

}  // namespace korva::payables
