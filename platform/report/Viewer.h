#pragma once
// The page viewer of the preview window: one page at a time on a grey desk, zoomed to the
// page width, the whole page or a percentage, scrolled with the bars or the keyboard.
#include <QAbstractScrollArea>
#include <QImage>

namespace korva::report {

class Report;

class Viewer : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit Viewer(QWidget* parent = nullptr);

    void setReport(Report* report);
    Report* report() const { return m_report; }

    int DeadSpace = 30;  // pixels of desk around the page

    enum class ZoomMode { PageWidth, WholePage, Percent };
    void setZoomMode(ZoomMode mode);
    void setZoomPercent(int percent);  // also switches to ZoomMode::Percent
    ZoomMode zoomMode() const { return m_zoomMode; }
    int zoomPercent() const;  // the zoom in effect, in percent of the paper's real size

    // Pages, 1-based; 0 when there is none.
    int AbsolutePageNo() const { return m_page + 1; }
    int pageCount() const;
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(AbsolutePageNo() - 1); }
    void NextPage() { GotoPage(AbsolutePageNo() + 1); }
    void LastPage() { GotoPage(pageCount()); }
    void GotoPage(int page);  // clamped to the pages there are

    // Scrolling inside the page: one step is a line of the scroll bars.
    void scrollSteps(int horizontal, int vertical);
    bool atTop() const;
    bool atBottom() const;
    void scrollToTop();
    void scrollToBottom();
    int verticalPosition() const;

    QString Status() const { return m_status; }
    void setStatus(const QString& text);
    // The status line of the page shown ("Página 1 de 3"), in the module's language.
    void pageStatus();
    // The report made or dropped pages (while it is being generated).
    void pagesChanged();

  signals:
    void pageChanged(int absolutePage);
    void statusChanged(const QString& text);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    double pixelsPerMm() const;
    QSize pagePixels() const;
    void updateBars();

    Report* m_report = nullptr;
    int m_page = -1;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    int m_percent = 100;
    QString m_status;
    QImage m_cache;
    int m_cachePage = -1;
    double m_cacheScale = 0;
};

}  // namespace korva::report
