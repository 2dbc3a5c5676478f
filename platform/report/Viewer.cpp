#include "platform/report/Viewer.h"

#include "platform/report/Report.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace korva::report {

Viewer::Viewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Dark));
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
}

void Viewer::setReport(Report* report) {
    m_report = report;
    m_page = -1;
    m_cachePage = -1;
    pagesChanged();
}

int Viewer::pageCount() const {
    return m_report ? m_report->pageCount() : 0;
}

void Viewer::setZoomMode(ZoomMode mode) {
    m_zoomMode = mode;
    updateBars();
    viewport()->update();
}

void Viewer::setZoomPercent(int percent) {
    m_percent = std::clamp(percent, 1, 1000);
    setZoomMode(ZoomMode::Percent);
}

double Viewer::pixelsPerMm() const {
    if (!m_report || m_page < 0 || m_page >= pageCount()) return logicalDpiX() / 25.4;
    const RenderedPage& p = m_report->page(m_page);
    const QSize vp = viewport()->size();
    const double fitWidth = std::max(1.0, vp.width() - 2.0 * DeadSpace) / p.width;
    const double fitHeight = std::max(1.0, vp.height() - 2.0 * DeadSpace) / p.height;
    switch (m_zoomMode) {
        case ZoomMode::PageWidth:
            return fitWidth;
        case ZoomMode::WholePage:
            return std::min(fitWidth, fitHeight);
        case ZoomMode::Percent:
            break;
    }
    return m_percent / 100.0 * logicalDpiX() / 25.4;
}

int Viewer::zoomPercent() const {
    return int(std::lround(pixelsPerMm() * 25.4 / logicalDpiX() * 100));
}

QSize Viewer::pagePixels() const {
    if (!m_report || m_page < 0 || m_page >= pageCount()) return {};
    const RenderedPage& p = m_report->page(m_page);
    const double k = pixelsPerMm();
    return QSize(int(p.width * k + 0.5), int(p.height * k + 0.5));
}

void Viewer::updateBars() {
    const QSize page = pagePixels();
    const QSize vp = viewport()->size();
    const int w = page.width() + 2 * DeadSpace, h = page.height() + 2 * DeadSpace;
    horizontalScrollBar()->setRange(0, page.isEmpty() ? 0 : std::max(0, w - vp.width()));
    verticalScrollBar()->setRange(0, page.isEmpty() ? 0 : std::max(0, h - vp.height()));
    horizontalScrollBar()->setPageStep(vp.width());
    verticalScrollBar()->setPageStep(vp.height());
}

void Viewer::GotoPage(int page) {
    const int count = pageCount();
    if (count == 0) return;
    const int target = std::clamp(page, 1, count) - 1;
    if (target != m_page) {
        m_page = target;
        updateBars();
        viewport()->update();
    }
    pageStatus();
    emit pageChanged(AbsolutePageNo());
}

void Viewer::scrollSteps(int horizontal, int vertical) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(h->value() + horizontal * h->singleStep());
    v->setValue(v->value() + vertical * v->singleStep());
}

bool Viewer::atTop() const {
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool Viewer::atBottom() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void Viewer::scrollToTop() {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void Viewer::scrollToBottom() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int Viewer::verticalPosition() const {
    return verticalScrollBar()->value();
}

void Viewer::setStatus(const QString& text) {
    if (text == m_status) return;
    m_status = text;
    emit statusChanged(text);
}

void Viewer::pageStatus() {
    if (!m_report || m_report->generating()) return;
    if (pageCount() == 0)
        setStatus(QCoreApplication::translate("Report", "Nenhuma página"));
    else
        setStatus(TextoPaginaDe(AbsolutePageNo(), pageCount()));
}

void Viewer::pagesChanged() {
    const int count = pageCount();
    if (m_cachePage >= count) m_cachePage = -1;
    if (count == 0) {
        m_page = -1;
        m_cachePage = -1;
        updateBars();
        viewport()->update();
        pageStatus();
        return;
    }
    if (m_page < 0 || m_page >= count) {
        m_page = std::clamp(m_page, 0, count - 1);
        m_cachePage = -1;
        updateBars();
        viewport()->update();
        emit pageChanged(AbsolutePageNo());
    }
    pageStatus();
}

void Viewer::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateBars();
}

void Viewer::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QSize size = pagePixels();
    if (size.isEmpty()) return;
    const double k = pixelsPerMm();
    if (m_cachePage != m_page || m_cacheScale != k) {
        m_cache = m_report->renderPage(m_page, k * 25.4);
        m_cachePage = m_page;
        m_cacheScale = k;
    }
    // Centred when narrower than the viewport, otherwise scrolled.
    const QSize vp = viewport()->size();
    int x = DeadSpace - horizontalScrollBar()->value();
    if (size.width() + 2 * DeadSpace < vp.width()) x = (vp.width() - size.width()) / 2;
    const int y = DeadSpace - verticalScrollBar()->value();
    const QRect target(QPoint(x, y), m_cache.size());
    p.fillRect(target.translated(3, 3), palette().color(QPalette::Shadow));
    p.drawImage(target.topLeft(), m_cache);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(target.adjusted(0, 0, -1, -1));
}

}  // namespace korva::report
