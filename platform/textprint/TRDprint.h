#pragma once
// The text printer: pages of N lines by M columns on which texts are placed at a line and a
// column (both 1-based), sent as plain text to a print queue of the print system or written
// to a text file.
//
//     TRDprint p;
//     p.TamanhoQteLinhas = 66;
//     p.TamanhoQteColunas = 90;
//     p.Abrir();
//     p.Imp(1, 1, "PECUARISTA:");
//     p.ImpF(2, 25, "ROMANEIO DE ABATE", expandido);
//     p.Novapagina();
//     ...
//     if (p.Setup()) ...   // the print dialog; cancelling abandons the job
//     p.Fechar();          // prints the job (or shows its preview)
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace korva::textprint {

// Font attributes of ImpF: dot-matrix codes. Only the condensed pitches change where a text
// lands (see ImpF).
enum TipoFonte : unsigned {
    normal = 0,
    negrito = 1u << 0,
    italico = 1u << 1,
    sublinhado = 1u << 2,
    expandido = 1u << 3,
    comp12 = 1u << 4,
    comp17 = 1u << 5,
    comp20 = 1u << 6,
};

enum TLinhasPorPolegada { Seis, Oito };
enum TFonteTamanho { S10cpp, S12cpp, S17cpp, S20cpp };
enum class Acentos { Transliterar, Manter };

struct TOpcoesPreview {
    bool Preview = false;  // Fechar shows the pages instead of printing them
    QString CaptionPreview = QStringLiteral("Visualização");
};

// A failure of the printer layer (no print system, a queue that refused the job, a file
// that could not be written, an operation on a job that was not opened).
class PrintError : public std::runtime_error {
  public:
    explicit PrintError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};

class TRDprint {
  public:
    TRDprint() = default;
    TRDprint(const TRDprint&) = delete;
    TRDprint& operator=(const TRDprint&) = delete;

    // Page geometry and job settings.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TLinhasPorPolegada TamanhoQteLPP = Seis;
    TFonteTamanho FonteTamanhoPadrao = S10cpp;
    bool UsaGerenciadorImpr = true;  // always through the print system here
    bool& UsaSpool = UsaGerenciadorImpr;
    QString Impressora;  // print queue; empty: the system's default queue
    QString PortaComunicacao = QStringLiteral("LPT1");
    int NumerodeCopias = 1;
    // What goes to the printer: accented letters as their plain letters, or as they are.
    // Files always keep the text as composed (UTF-8).
    Acentos Acentuacao = Acentos::Transliterar;
    TOpcoesPreview OpcoesPreview;
    QString Titulo = QStringLiteral("Relatório");  // name of the print job

    // Opens a new job whose first page is page 1 (a job still open is dropped).
    void Abrir();
    // Stores the text at that line and column of the current page. An empty text stores
    // nothing; a line outside 1 to 999 or a column outside 1 to TamanhoQteColunas is not
    // printed; a text that runs past the last column is kept whole. A later text overwrites
    // the cells it covers.
    void Imp(int linha, int coluna, const QString& texto, QColor cor = {});
    // As Imp, with font attributes. A condensed text (comp12, comp17, comp20) is narrower on
    // paper than its cells, so it never overwrites an earlier text of its line: on paper it
    // keeps its place; in the file and the page lines it moves right past the earlier texts
    // it would cover, one blank after them.
    void ImpF(int linha, int coluna, const QString& texto, unsigned fontes, QColor cor = {});
    // Ends the current page; the next one starts again at line 1.
    void Novapagina();
    // The print dialog (queue, copies, preview). Accepting keeps the choices and the job
    // prints at Fechar; cancelling abandons the job. Returns whether it was accepted. On the
    // offscreen platform without SetupHook nobody can answer: the job is abandoned.
    bool Setup();
    // Closes the job: prints it (or shows its preview), unless it was abandoned in Setup or
    // was only written to a file with gerarTXT. Without a print system, PrintError.
    void Fechar();
    // Drops the job: nothing of it is printed or previewed, and Fechar does nothing. For a
    // caller whose composing failed, so that no partial job reaches a printer.
    void Descartar();
    // Writes the composed pages to a text file: every page to its full number of lines
    // (TamanhoQteLinhas, more when a text was placed lower), lines ended by CR LF, trailing
    // blanks cut, in Windows-1252 (a character it lacks becomes "?"). "RDprint.TXT" when the
    // name is empty. The file appears whole or not at all.
    void gerarTXT(const QString& nomeArquivo = {});

    bool Aberto() const { return m_open; }
    bool Abandonado() const { return m_abandoned; }
    int PaginaAtual() const { return int(m_pages.size()); }
    int QuantidadePaginas() const { return int(m_pages.size()); }
    // Page `pagina` (1-based) as its lines, every page to its full number of lines.
    QStringList linhasPagina(int pagina) const;
    // The whole job as gerarTXT writes it.
    QString textoArquivo() const;
    // The job as it goes to the printer: each page up to its last text, pages ended by a
    // form feed, accents as Acentuacao says. A line with condensed texts is printed in two
    // passes: its other texts, then a carriage return and each condensed text at its own
    // column (ESC $ at 1/60 inch for the default pitch) between the condensed-print codes.
    QByteArray dadosImpressora() const;
    // The text as Windows-1252 bytes, composed first (a letter and its combining accent are the
    // code page's accented letter); a character outside it becomes "?".
    static QByteArray paraWindows1252(const QString& text);

    // Replaces the print dialog (tests, automatic runs): returns whether it was accepted
    // and may set the choices on the printer.
    static std::function<bool(TRDprint&)> SetupHook;
    // Replaces the preview window: receives the printer with its pages.
    static std::function<void(TRDprint&)> PreviewHook;

    // The print queues of the print system (empty when there is none).
    static QStringList filas();
    // What the print dialog says when the print system has no queue, in the module's language.
    static QString AvisoSemImpressora();
    // Accented letters as their plain letters ("Ação" -> "Acao"); other characters outside
    // ASCII become "?".
    static QString semAcentos(const QString& text);

  private:
    void requireOpen(const char* op) const;
    void imprime();

    struct Condensado {
        int linha, coluna;
        QString texto;
    };
    struct Pagina {
        std::vector<QString> linhas;              // as the file shows them
        std::vector<std::vector<bool>> ocupadas;  // cells covered by a text, per line
        std::vector<QString> papel;               // the texts that are not condensed
        std::vector<Condensado> condensados;      // in the order they were placed
    };
    static void coloca(std::vector<QString>& linhas, int linha, int inicio, const QString& t);
    std::vector<Pagina> m_pages;
    bool m_open = false;
    bool m_abandoned = false;
    bool m_setupAccepted = false;
    bool m_wroteFile = false;
};

using TextPrinter = TRDprint;

}  // namespace korva::textprint
