#pragma once
// The files attached to payable titles and entry invoices, apart from any window: the name a
// stored file is written under, the private temporary folder it is written into, the content
// read on a connection of its own and written on the module's, and the desktop's opening.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace korva::db {
class Database;
}

namespace korva::payables {

namespace MsgAnexo {
inline const QString SemArquivo =
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
inline const QString SemDescricao = QStringLiteral(
    "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
inline const QString NotaSemAnexos =
    QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
}  // namespace MsgAnexo

// The extension of a stored name: from its last "." (the dot included), when what follows
// is a plain extension; empty otherwise ("x", "a.", "../../x").
QString ExtensaoArquivo(const QString& nomeArquivo);
// The name a stored file is written under: the name with every occurrence of its extension
// removed (case-sensitive), cleaned by NomeArquivoValido, and the extension put back.
// relatorio.final.pdf gives relatorio_final.pdf, a.pdf.pdf a.pdf, x.pdf.PDF x_pdf.PDF. The
// result never holds a folder separator, so it names a file inside the folder it is put in.
QString NomeArquivoTemporario(const QString& nomeArquivo);

// The folder the attachments are written into: "TOLVAREN" under the temporary folder, made
// for the user alone (owner-only rights). A folder of that name that is not the user's own
// plain folder is refused with db::Error.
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
