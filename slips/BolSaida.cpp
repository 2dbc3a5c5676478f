// The slip's output: preview, printer, PDF file and pictures. Each operation fills its own
// form, uses it once and lets it go, also on failure.
#include "platform/report/Report.h"

#include <QCoreApplication>
#include "platform/report/TF_Preview.h"
#include "slips/BolBancos.h"
#include "slips/BolDesenho.h"
#include "slips/BolSaida.h"
#include "slips/BolTitulo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace korva::slips {
namespace {

// The report is built before the slip data is moved into `saida`, because a moved-from Boleto has
// nothing left to lay out. Callers that also need the sections or their positions pass `saida` and
// so get the very data the report was built from.
std::unique_ptr<report::Report> relatorio(TBolTitulo& t, FormBoleto form, Boleto* saida = nullptr) {
    Boleto b = preencherBoleto(t, form, QDate::currentDate());
    auto r = montarRelatorio(b);
    if (saida) *saida = std::move(b);
    return r;
}

// An empty printer name leaves QPrinter on the system's default printer.
void imprimir(report::Report& r, const QString& impressora) {
    QPrinter printer(QPrinter::HighResolution);
    if (!impressora.isEmpty()) printer.setPrinterName(impressora);
    r.printTo(printer, false);
}

// The ranges are plain ASCII, so accented letters go as well as slashes, dots and spaces, and the
// result can stand inside a file name: "109/123-4" becomes "1091234".
QString soLetrasDigitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            r += c;
    return r;
}

}  // namespace

// Example: reference "12345678", document "NF-9" and 5 January 2026 at 14:30:05 give
// "Tit12345678NF905012026143005.pdf".
QString nomeArquivoPDF(const TBolTitulo& t, const QDateTime& agora) {
    QString digitos;
    QString texto = agora.date().toString(QStringLiteral("dd/MM/yyyy"));
    // The comparison counts milliseconds, so half a second past midnight still adds "000000".
    if (agora.time() != QTime(0, 0))
        texto += u' ' + agora.time().toString(QStringLiteral("HH:mm:ss"));
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') digitos += c;
    return QStringLiteral("Tit") + soLetrasDigitos(t.NossoNumero) +
           soLetrasDigitos(t.NumeroDocumento) + digitos + QStringLiteral(".pdf");
}

QString pastaPDFBoletos() {
    const QString pasta = QDir(QDir::tempPath())
                              .filePath(QStringLiteral("korva-boletos-") +
                                        qEnvironmentVariable("USER", QStringLiteral("u")));
    QDir d(pasta);
    if (!d.exists() && !QDir().mkpath(pasta))
        throw ErroBoleto(
            QCoreApplication::translate("BolSaida", "Não foi possível criar a pasta %1")
                .arg(pasta));
    QFile::setPermissions(pasta,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pasta;
}

// NewOnly makes the test for an existing file and its creation one step, so two processes can't
// get the same name. The empty file stays as the reservation until the export fills it. `nome`
// must end in a four-character extension, which is cut off to number it: "Tit1.pdf", then
// "Tit1-1.pdf", up to "-999". Other open failures also use up the tries and end in the exception.
QString reservarArquivo(const QString& pasta, const QString& nome) {
    const QString base = nome.chopped(4);
    for (int i = 0; i < 1000; ++i) {
        const QString caminho =
            QDir(pasta).filePath(i == 0 ? nome : base + QStringLiteral("-%1.pdf").arg(i));
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return caminho;
    }
    throw ErroBoleto(QCoreApplication::translate(
                         "BolSaida", "Não foi possível criar o arquivo PDF do boleto em %1")
                         .arg(pasta));
}

QString SelecionarImpressoraPDF() {
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        if (n.toUpper().contains(QStringLiteral("PDF"))) return n;
    return {};
}

// The preview opens at the page's width, where the slip reads at the screen's size.
void TBolTitulo::Visualizar(QWidget* parent) {
    auto r = relatorio(*this, escolherForm(*this));
    r->PreviewZoom = report::Report::Zoom::PageWidth;
    report::TF_Preview preview(parent);
    preview.setInitialZoom(report::Report::Zoom::PageWidth);
    preview.Execute(*r);
}

void TBolTitulo::Imprimir(QWidget*) {
    auto r = relatorio(*this, escolherForm(*this));
    r->prepare();
    imprimir(*r, {});
}

// The form is built before a file name is reserved, so a slip that can't be filled leaves no file
// behind. From the reservation on, a failure in export, printing or preview removes the file and
// passes the error on.
QString TBolTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao,
                             QStringList& MensagemInstrucao) {
    Boleto b;
    auto r = relatorio(*this, escolherForm(*this), &b);
    const QString caminho =
        reservarArquivo(pastaPDFBoletos(), nomeArquivoPDF(*this, QDateTime::currentDateTime()));
    try {
        // With origin "A", or when no PDF printer is installed, the name is empty and `imprimir`
        // uses the default printer.
        const QString impressora =
            OrigemGeracao != QStringLiteral("A") ? SelecionarImpressoraPDF() : QString();
        r->exportPdf(caminho);
        if (Operacao.startsWith(u'I')) {
            imprimir(*r, impressora);
        } else if (Operacao.startsWith(u'V')) {
            report::TF_Preview preview;
            preview.setInitialZoom(report::Report::Zoom::PageWidth);
            preview.Execute(*r);
        }
    } catch (...) {
        QFile::remove(caminho);
        throw;
    }
    // Set last, so a failed call leaves the caller's list as it was.
    MensagemInstrucao = b.secao(SecaoBoleto::Recibo).instrucoes;
    return caminho;
}

namespace {

// The pictures are drawn at 300 dpi, where the bar code's narrow module (0.254 mm) is three
// pixels wide and every bar stays apart; at screen resolution the bars run together and no
// reader decodes them. Black and white by threshold: dithering would break the bars' edges.
constexpr double kDpiImagem = 300;

QImage monocromatica(const QImage& img) {
    return img.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

}  // namespace

// Uses the general form whatever `escolherForm` would pick, and returns its first page only.
QImage TBolTitulo::ImagemBoleto() {
    auto r = relatorio(*this, FormBoleto::Geral);
    r->prepare();
    return monocromatica(r->renderPage(0, kDpiImagem));
}

QImage TBolTitulo::ImagemFichaCompensacao() {
    Boleto b;
    auto r = relatorio(*this, FormBoleto::Geral, &b);
    r->prepare();
    const auto [pagina, topo] = posicaoCompensacao(b);
    // The page index is held to the last page the report really has.
    const QImage pag = r->renderPage(std::min(pagina, r->pageCount() - 1), kDpiImagem);
    // The form's region in page pixels of 96 per inch, brought to the picture's resolution.
    const double k = kDpiImagem / 96.0;
    // The cut starts 5 units above the section but not above the page: a top of 400 gives 395 x
    // 3.125, pixel 1234, while a top of 3 gives 0.
    const int y0 = int(std::lround(std::max(0.0, topo - 5) * k));
    // The extra 5 makes up for the earlier start. The limit keeps the cut inside the page, since
    // QImage::copy fills whatever lies outside with zero pixels.
    const int altura = std::min(
        pag.height() - y0, int(std::lround((b.secao(SecaoBoleto::Compensacao).altura + 5) * k)));
    // The cut runs from 35 to 762 across: it starts at pixel 109 and is 2272 pixels wide.
    const int x0 = int(std::lround(35 * k));
    return monocromatica(pag.copy(x0, y0, int(std::lround((762 - 35) * k)), altura));
}

// Adds the three numbers as exact decimals, without binary rounding; no modulus is taken. The
// first text that doesn't parse ends the call with an error naming it.
QString TBolTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2,
                               const QString& Valor3) {
    db::Decimal soma;
    for (const QString& v : {Valor1, Valor2, Valor3}) {
        const std::optional<db::Decimal> d = db::Decimal::parseLocal(v);
        if (!d)
            throw ErroBoleto(
                QCoreApplication::translate("BolSaida", "'%1' não é um valor numérico válido")
                    .arg(v));
        soma += *d;
    }
    return soma.normalized().toLocalString();
}

}  // namespace korva::slips
