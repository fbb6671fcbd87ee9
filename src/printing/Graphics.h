#pragma once
// The graphics context every printout draws on, and its page targets.
//
// A context has the text settings of a page (font, size, bold, italic,
// colour, pen width) and draws texts, lines, rectangles and pictures in
// device units. Four targets exist:
//   - a preview page: a picture in memory (Druck::factor 2, one pixel = one
//     device unit = half a point);
//   - a paged device: the printer (QPrinter) or a PDF file (QPdfWriter), one
//     device unit = one point;
//   - a recording target that paints nothing and logs every primitive, so
//     that tests can compare what a printout draws.
// Every target measures text with the same layout routine it draws with, so
// the measured height of a wrapped text is exactly the height drawn.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

namespace Druck {

// One primitive as the recording target logs it.
struct Primitive {
    QString op;            // text, line, roundrect, rect, fillrect, picture, newpage
    QString text;          // the text of a text primitive
    double x = 0, y = 0;   // position (text: baseline of the first line)
    double x2 = 0, y2 = 0; // line: end point; rectangles and pictures: width, height
    double wrap = 0;       // text: wrap width (0 = none)
    bool condensed = false;
    double height = 0;     // text: the height the drawn layout takes
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    double pen = 0;        // lines and rectangles: pen width

    // One line for golden lists, e.g. `text "Kurs" 60,40 Arial 20 b`.
    QString toString() const;
};

class Graphics {
public:
    Graphics();
    virtual ~Graphics();
    Graphics(const Graphics &) = delete;
    Graphics &operator=(const Graphics &) = delete;

    // Text settings and pen.
    QString textFont = QStringLiteral("Arial");
    float textSize = 12;   // device units (points x Druck::factor), single precision
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor foreColor = Qt::black;
    double penWidth = 1;

    // Draws the text with the baseline of its first line at y. Lines break at
    // line ends and, with a wrap width above 0, between words at that width.
    // Condensed text with a wrap width stays on one line per paragraph and is
    // squeezed horizontally to the wrap width when it is wider.
    void drawString(const QString &text, double x, double y, double wrapWidth = 0, bool condensed = false);
    // Width of the widest line, and height of the text wrapped at wrapWidth
    // (0 = no wrapping), both exactly as drawString lays it out.
    double stringWidth(const QString &text) const;
    double stringHeight(const QString &text, double wrapWidth) const;

    void drawLine(double x1, double y1, double x2, double y2);
    void drawRoundRect(double x, double y, double w, double h, double arcW, double arcH);
    void drawRect(double x, double y, double w, double h);
    void fillRect(double x, double y, double w, double h);
    void drawPicture(const QImage &picture, double dx, double dy, double dw, double dh, double sx, double sy,
                     double sw, double sh);
    // Finishes the sheet and goes on to the next one (paged devices and the
    // recording target; a preview page ignores it).
    void nextPage();

    // The font the settings describe.
    QFont font() const;

    // Logging: every primitive is appended to the log when one is attached.
    void setLog(QVector<Primitive> *log) { m_log = log; }
    QVector<Primitive> *log() const { return m_log; }

protected:
    // The painter to draw with, or nullptr when the target paints nothing.
    virtual QPainter *beginPaint() = 0;
    virtual void endPaint(QPainter *) {}
    // The device text is measured on (72 dots per inch: one unit per point).
    virtual QPaintDevice *measureDevice() const;
    virtual void doNextPage() {}

private:
    void record(Primitive p);
    // Logs a shape primitive and paints it (outlined: with the pen of the
    // context and no brush).
    void shape(const QString &op, double x, double y, double x2, double y2,
               const std::function<void(QPainter &)> &paint, bool outlined = true);
    QVector<Primitive> *m_log = nullptr;
};

using GraphicsRef = std::shared_ptr<Graphics>;

// A preview page: draws into a picture.
class ImageGraphics : public Graphics {
public:
    explicit ImageGraphics(std::shared_ptr<QImage> image);
    std::shared_ptr<QImage> image() const { return m_image; }

protected:
    QPainter *beginPaint() override;
    void endPaint(QPainter *p) override;
    QPaintDevice *measureDevice() const override;

private:
    std::shared_ptr<QImage> m_image;
};

// The printer or a PDF file. Owns the device; the document is finished when
// finish() is called or the context goes.
class PagedGraphics : public Graphics {
public:
    explicit PagedGraphics(std::unique_ptr<QPagedPaintDevice> device);
    ~PagedGraphics() override;
    bool isActive() const;
    // Ends the document (writes the PDF, sends the job).
    bool finish();
    QPagedPaintDevice *device() const { return m_device.get(); }

protected:
    QPainter *beginPaint() override;
    QPaintDevice *measureDevice() const override;
    void doNextPage() override;

private:
    std::unique_ptr<QPagedPaintDevice> m_device;
    std::unique_ptr<QPainter> m_painter;
};

// Paints nothing; logs every primitive (its own log unless another is set).
class RecordingGraphics : public Graphics {
public:
    RecordingGraphics();
    const QVector<Primitive> &primitives() const { return m_own; }
    // The log as text lines (see Primitive::toString), optionally only the
    // primitives of the given kinds.
    QStringList lines(const QStringList &ops = {}) const;
    void clear() { m_own.clear(); }

protected:
    QPainter *beginPaint() override { return nullptr; }

private:
    QVector<Primitive> m_own;
};

// A picture of the given size in pixels, 32 bits per pixel, blank, whose
// resolution makes one pixel one unit of text size.
std::shared_ptr<QImage> newPagePicture(int width, int height);

} // namespace Druck
