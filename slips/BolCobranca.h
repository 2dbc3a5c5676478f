#pragma once
// A batch of slips of one bank with the file that goes to the bank (remittance) or comes
// back from it (return). The bank's layout writes and reads the records; the batch picks the
// layout, recognises a return file's standard and bank, and prints the batch as text.
#include "slips/BolTitulo.h"

#include <QDateTime>
#include <utility>
#include <vector>

namespace korva::slips {

class TBolCobranca {
  public:
    TBolCobranca() = default;
    TBolCobranca(const TBolCobranca&) = delete;
    TBolCobranca& operator=(const TBolCobranca&) = delete;

    QString NomeArquivo;
    int NumeroArquivo = 0;
    QDateTime DataArquivo;  // null: not set
    TLayoutArquivo LayoutArquivo = TLayoutArquivo::laCNAB400;
    TTipoMovimento TipoMovimento = TTipoMovimento::tmRetorno;
    // The bank (three digits) whose return the caller reads: a return file of another bank is
    // refused. Empty: the bank the file's header names.
    QString Banco;
    TBolTituloList& Titulos() { return m_titulos; }
    const TBolTituloList& Titulos() const { return m_titulos; }

    // Has the first slip's bank write the remittance into NomeArquivo (Windows-1252, CR LF);
    // the file is written only when the layout says so, and whole or not at all.
    bool GerarRemessa();
    // Replaces the slips by those of the return file NomeArquivo. A file that is not read
    // whole and exactly, or whose trailer does not add up with its details, is refused naming
    // its line, and the batch stays as it was. A header and a trailer alone read as a return
    // with no slips.
    bool LerRetorno();
    // The batch as text lines.
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }

  private:
    TBolTituloList m_titulos;
};

// The text the batch report gives an occurrence.
QString textoOcorrencia(TTipoOcorrencia o);

// Reads and writes the files in the workstation code page the banks expect (Windows-1252);
// a byte-order mark, when present, decides a return file's encoding.
QStringList lerLinhasArquivo(const QString& caminho);
void gravarLinhasArquivo(const QString& caminho, const QStringList& linhas);
// A return file's lines, each byte one character (Windows-1252); a file with a byte-order
// mark is refused. The file's bytes are held once and a line is decoded when asked for, so
// a large return costs its size and no more.
class LinhasRetorno {
  public:
    explicit LinhasRetorno(const QString& caminho);
    int size() const { return int(m_linhas.size()); }
    // Line i (from 0), decoded.
    QString operator[](int i) const;
    QString front() const { return (*this)[0]; }
    // Line i's length in bytes of the file, its end of line left out.
    int tamanho(int i) const { return m_linhas[std::size_t(i)].second; }

  private:
    QByteArray m_bytes;
    std::vector<std::pair<qsizetype, int>> m_linhas;  // where each line starts, its length
};

}  // namespace korva::slips
