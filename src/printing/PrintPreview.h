#pragma once
// The preview window: shows the preview pages of Druck::p one at a time,
// fitted to the window; the user pages, scrolls, prints or closes.
// A print driver shows it modally between the preview pass and the printer
// pass (see Druck::runPrintJob).

#include <QDialog>
#include <QImage>
#include <QSize>

#include <memory>

class QLabel;
class QScrollBar;
class QToolButton;

class PrintPreview : public QDialog {
    Q_OBJECT
public:
    // screen: the main screen's full size (the primary screen's when empty).
    explicit PrintPreview(QWidget *parent = nullptr, QSize screen = QSize());
    ~PrintPreview() override;

    // Creates a new preview window, shows it modally and returns when it has
    // closed; Druck::gPrintOkay then tells whether the user printed.
    static void showModal();
    // Closes a preview window that is still open.
    static void closeOpen();
    static PrintPreview *openWindow();

    // The window's commands (also used by its buttons and keys).
    void nextPage();
    void previousPage();
    void printCommand();
    void exitCommand();

    // A copy of source scaled by factor, drawn from leftmargin on; the source
    // itself when it is empty or the factor is exactly 1.
    std::shared_ptr<QImage> ScalePicture(const std::shared_ptr<QImage> &source, double factor) const;

    // Inspection for tests.
    QString pageLabel() const;
    int leftmargin = 0;
    double factor1 = 1.0;
    std::shared_ptr<QImage> pic;
    QWidget *canvas() const { return m_canvas; }
    QScrollBar *horizontalBar() const { return m_horz; }
    QScrollBar *verticalBar() const { return m_vert; }
    // Runs the paint algorithm of the canvas on the given painter size.
    void paintCanvas(class QPainter &painter, int width, int height);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int r) override;

private:
    void opening();
    void setScrollRanges(const QImage &page, int w, int h);
    void placeControls();
    void pageChanged();

    QSize m_screen;
    QWidget *m_canvas = nullptr;
    QScrollBar *m_vert = nullptr;
    QScrollBar *m_horz = nullptr;
    QToolButton *m_prev = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_print = nullptr;
    QToolButton *m_exit = nullptr;
    QLabel *m_label = nullptr;
    bool m_closedOnce = false;
};
