// Drawing laid-out pages and sending them to PDF files and printers.
#include "platform/db/Errors.h"
#include "platform/report/Dialogs.h"
#include "platform/report/Fonts.h"
#include "platform/report/GlyphText.h"
#include "platform/report/Report.h"
#include "platform/report/TF_Preview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace korva::report {
namespace {

Qt::Alignment qtAlign(Align a) {
    switch (a) {
        case Align::Left:
            return Qt::AlignLeft;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void setupPageLayout(QPagedPaintDevice& dev, const Report& r) {
    const bool landscape = r.pageCount() > 0 ? r.page(0).width > r.page(0).height
                                             : r.orientation() == Orientation::Landscape;
    dev.setPageLayout(
        QPageLayout(QPageSize(r.paper() == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                    landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

}  // namespace

void Report::drawPage(QPainter& p, int index, double dpi, QPointF origin) const {
    const RenderedPage& page = m_pages.at(index);
    const double k = dpi / 25.4;
    auto map = [&](const QRectF& r) {
        return QRectF(origin.x() + r.x() * k, origin.y() + r.y() * k, r.width() * k,
                      r.height() * k);
    };
    // Fonts are sized in points of the device; a painter drawn at another resolution than
    // its device's gets them scaled to match.
    const int deviceDpi = p.device() ? p.device()->logicalDpiY() : 96;
    const double fontScale = deviceDpi > 0 ? dpi / deviceDpi : 1.0;

    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    FontSpec lastSpec;
    QFont font = makeFont(lastSpec);
    bool haveFont = false;
    // The painter's font and pen are set again only when a text asks for others: a font set
    // anew is resolved for the device anew, and its glyphs looked up again.
    bool fontSet = false;
    double ascent = 0;
    std::optional<QColor> textPen;
    // In a PDF the texts go out from the glyphs of their characters, in runs (see GlyphText);
    // a run is drawn before anything else is, and before the pen changes.
    std::optional<GlyphText> glyphs;
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf) glyphs.emplace(p);
    const auto drawGlyphs = [&] {
        if (glyphs) glyphs->flush();
    };
    for (const PageItem& it : page.items) {
        const QRectF r = map(it.rect);
        if (it.kind != PageItem::Kind::Text) drawGlyphs();
        switch (it.kind) {
            case PageItem::Kind::Fill:
                p.fillRect(r, it.brush);
                break;
            case PageItem::Kind::Shape: {
                QPen pen(it.pen, std::max(0.5, it.penWidth * k));
                pen.setCapStyle(Qt::FlatCap);
                p.setPen(pen);
                textPen.reset();
                p.setBrush(it.brush.isValid() ? QBrush(it.brush) : Qt::NoBrush);
                switch (it.shape) {
                    case ShapeKind::HorLine:
                        p.drawLine(r.topLeft(), r.topRight());
                        break;
                    case ShapeKind::VertLine:
                        p.drawLine(r.topLeft(), r.bottomLeft());
                        break;
                    case ShapeKind::Rectangle:
                        p.drawRect(r);
                        break;
                    case ShapeKind::RoundRect:
                        p.drawRoundedRect(r, 2 * k, 2 * k);
                        break;
                    case ShapeKind::Ellipse:
                        p.drawEllipse(r);
                        break;
                }
                break;
            }
            case PageItem::Kind::Image: {
                if (it.stretch) {
                    p.drawImage(r, it.image);
                } else {
                    QSizeF s = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    QRectF target(
                        QPointF(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2),
                        s);
                    p.drawImage(target, it.image);
                }
                break;
            }
            case PageItem::Kind::Text: {
                if (!haveFont || !(it.font == lastSpec)) {
                    lastSpec = it.font;
                    font = makeFont(it.font);
                    font.setPointSizeF(font.pointSizeF() * fontScale);
                    haveFont = true;
                    fontSet = false;
                }
                QString text = it.text;
                if (it.late == 1) text += QString::number(pageCount());
                if (it.late == 2) text += TextoPaginaDe(index + 1, pageCount());
                if (!fontSet) {
                    p.setFont(font);
                    ascent = QFontMetricsF(p.font(), p.device()).ascent();
                    if (glyphs) glyphs->useFont(it.font, font.pointSizeF());
                    fontSet = true;
                }
                if (!textPen || *textPen != it.font.color) {
                    drawGlyphs();
                    p.setPen(it.font.color);
                    textPen = it.font.color;
                }
                if (glyphs && glyphs->add(r, it.align, ascent, text)) break;
                // A line from the left edge stands on the font's ascent below the top, as the
                // laid-out line would: drawn at that point it needs no layout of its own. A
                // text beyond Latin-1 may take glyphs of another font and is laid out.
                const bool latin1 = std::all_of(text.cbegin(), text.cend(),
                                                [](QChar c) { return c.unicode() <= 0xff; });
                if (it.align == Align::Left && latin1)
                    p.drawText(QPointF(r.left(), r.top() + ascent), text);
                else
                    p.drawText(r,
                               int(qtAlign(it.align) | Qt::AlignTop | Qt::TextSingleLine |
                                   Qt::TextDontClip),
                               text);
                break;
            }
        }
    }
    drawGlyphs();
    p.restore();
}

QImage Report::renderPage(int index, double dpi) const {
    const RenderedPage& page = m_pages.at(index);
    QImage img(int(page.width / 25.4 * dpi + 0.5), int(page.height / 25.4 * dpi + 0.5),
               QImage::Format_RGB32);
    const int dpm = int(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    drawPage(p, index, dpi);
    return img;
}

namespace {

// The PDF writer takes two buffers of ten megabytes for every page it writes and gives them
// back at the end of the page. Left to its defaults, the C library returns that memory to the
// system at once and every page takes it fresh again, page faults and all, which costs more
// than drawing the page. Freed memory is kept for the next page instead.
void guardaMemoriaEntrePaginas() {
#ifdef __GLIBC__
    static const bool feito = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        return true;
    }();
    (void)feito;
#endif
}

void writePdf(Report& r, QPdfWriter& writer, const QString& cannot) {
    guardaMemoriaEntrePaginas();
    writer.setResolution(1200);
    writer.setTitle(r.ReportTitle);
    writer.setCreator(QStringLiteral("Korva"));
    setupPageLayout(writer, r);
    QPainter p;
    if (!p.begin(&writer)) throw db::Error(cannot);
    for (int i = 0; i < r.pageCount(); ++i) {
        if (i > 0) writer.newPage();
        r.drawPage(p, i, writer.resolution());
    }
    if (!p.end()) throw db::Error(cannot);
}

}  // namespace

void Report::exportPdf(const QString& fileName, bool regenerate) {
    if (fileName.trimmed().isEmpty())
        throw db::Error(QCoreApplication::translate("Report", "Nome do arquivo PDF não informado"));
    if (regenerate || !m_prepared) prepare();
    const QString cannot =
        QCoreApplication::translate("Report", "Não foi possível gravar o arquivo %1").arg(fileName);
    {
        QPdfWriter writer(fileName);
        writePdf(*this, writer, cannot);
    }
    if (!QFileInfo(fileName).isFile()) throw db::Error(cannot);
}

QByteArray Report::pdfBytes(bool regenerate) {
    if (regenerate || !m_prepared) prepare();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writePdf(*this, writer,
                 QCoreApplication::translate("Report", "Não foi possível gerar o PDF"));
    }
    return bytes;
}

bool Report::printTo(QPrinter& printer, bool regenerate) {
    if (regenerate || !m_prepared) {
        if (!prepare()) return false;
    }
    printer.setFullPage(true);
    if (printer.outputFormat() == QPrinter::PdfFormat) guardaMemoriaEntrePaginas();
    setupPageLayout(printer, *this);
    if (printer.docName().isEmpty()) printer.setDocName(ReportTitle);
    int from = 1, to = pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pageCount(), printer.toPage() > 0 ? printer.toPage() : pageCount());
    }
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName().isEmpty() &&
        QPrinterInfo::availablePrinterNames().isEmpty())
        throw db::Error(
            QCoreApplication::translate("Report", "Não há impressora instalada neste computador."));
    QPainter p;
    if (!p.begin(&printer))
        throw db::Error(
            QCoreApplication::translate("Report", "Não foi possível iniciar a impressão em %1")
                .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                     : printer.printerName()));
    for (int i = from; i <= to; ++i) {
        if (i > from) printer.newPage();
        drawPage(p, i - 1, printer.resolution());
    }
    return p.end();
}

bool Report::printWithDialog(QWidget* parent, bool regenerate) {
    if (regenerate || !m_prepared) {
        if (!prepare()) return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    setupPageLayout(printer, *this);
    printer.setDocName(ReportTitle);
    printer.setFromTo(1, std::max(1, pageCount()));
    printer.setPrintRange(QPrinter::AllPages);
    if (!dialogs().execPrintDialog(parent, printer)) return false;
    return printTo(printer, false);
}

void Report::Print(QWidget* parent) {
    switch (DeviceType) {
        case Device::Screen:
            Preview(parent);
            break;
        case Device::Printer:
            if (ShowPrintDialog) {
                printWithDialog(parent);
            } else {
                QPrinter printer(QPrinter::HighResolution);
                printTo(printer);
            }
            break;
        case Device::PdfFile:
            exportPdf(TextFileName);
            break;
    }
}

void Report::Preview(QWidget* parent) {
    TF_Preview preview(parent);
    preview.setInitialZoom(PreviewZoom);
    preview.Execute(*this);
}

}  // namespace korva::report
