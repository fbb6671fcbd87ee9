#include "printing/Graphics.h"

#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace Druck {

namespace {

// 72 dots per inch: a font of size s is s units high on such a device.
constexpr int kDotsPerMeter72 = 2835;

void substituteFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // "Arial" and its relatives are drawn with metrically equal free fonts.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Helvetica"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Times"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
    QFont::insertSubstitutions(QStringLiteral("Courier"), {QStringLiteral("Liberation Mono")});
}

QImage &referenceDevice()
{
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(kDotsPerMeter72);
        i.setDotsPerMeterY(kDotsPerMeter72);
        i.fill(Qt::white);
        return i;
    }();
    return img;
}

QString asLayoutText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    t.replace(QLatin1Char('\r'), QChar::LineSeparator);
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

// The one text layout of the module: drawing and measuring both use it.
struct LaidOut {
    std::unique_ptr<QTextLayout> layout;
    double height = 0;     // sum of the line heights
    double width = 0;      // widest line
    double firstAscent = 0;
};

LaidOut layOut(const QFont &font, const QString &text, double wrapWidth, QPaintDevice *device)
{
    LaidOut r;
    if (text.isEmpty())
        return r;   // an empty text takes no room
    r.layout = std::make_unique<QTextLayout>(asLayoutText(text), font, device);
    QTextOption opt;
    opt.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opt.setAlignment(Qt::AlignLeft);
    r.layout->setTextOption(opt);
    r.layout->setCacheEnabled(true);
    r.layout->beginLayout();
    double y = 0;
    bool first = true;
    for (;;) {
        QTextLine line = r.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1.0e7);
        line.setPosition(QPointF(0, y));
        y += line.height();
        r.width = std::max(r.width, double(line.naturalTextWidth()));
        if (first) {
            r.firstAscent = line.ascent();
            first = false;
        }
    }
    r.layout->endLayout();
    r.height = y;
    return r;
}

QString num(double v)
{
    if (std::fabs(v - std::round(v)) < 1e-9)
        return QString::number(qint64(std::llround(v)));
    return QString::number(v, 'g', 10);
}

} // namespace

QString Primitive::toString() const
{
    QString s = op;
    if (op == QLatin1String("text")) {
        QString shown = text;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        s += QStringLiteral(" \"%1\" %2,%3").arg(shown, num(x), num(y));
        if (wrap > 0)
            s += QStringLiteral(" w%1").arg(num(wrap));
        if (condensed)
            s += QStringLiteral(" c");
        s += QStringLiteral(" %1 %2").arg(font, num(size));
        if (bold)
            s += QStringLiteral(" b");
        if (italic)
            s += QStringLiteral(" i");
    } else if (op == QLatin1String("line")) {
        s += QStringLiteral(" %1,%2 %3,%4").arg(num(x), num(y), num(x2), num(y2));
    } else if (op == QLatin1String("newpage")) {
        // nothing more
    } else {
        s += QStringLiteral(" %1,%2 %3x%4").arg(num(x), num(y), num(x2), num(y2));
    }
    return s;
}

Graphics::Graphics()
{
    substituteFonts();
}

Graphics::~Graphics() = default;

QFont Graphics::font() const
{
    QFont f(textFont);
    f.setPointSizeF(textSize > 0 ? double(textSize) : 0.01);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QPaintDevice *Graphics::measureDevice() const
{
    return &referenceDevice();
}

void Graphics::record(Primitive p)
{
    if (!m_log)
        return;
    p.font = textFont;
    p.size = textSize;
    p.bold = bold;
    p.italic = italic;
    if (p.op != QLatin1String("text"))
        p.pen = penWidth;
    m_log->append(std::move(p));
}

void Graphics::drawString(const QString &text, double x, double y, double wrapWidth, bool condensed)
{
    const bool squeeze = condensed && wrapWidth > 0;
    LaidOut lo = layOut(font(), text, squeeze ? 0 : wrapWidth, measureDevice());
    Primitive prim;
    prim.op = QStringLiteral("text");
    prim.text = text;
    prim.x = x;
    prim.y = y;
    prim.wrap = wrapWidth;
    prim.condensed = condensed;
    prim.height = lo.height;
    record(prim);
    if (!lo.layout)
        return;
    QPainter *p = beginPaint();
    if (!p)
        return;
    p->save();
    p->setPen(foreColor);
    p->translate(x, y - lo.firstAscent);
    if (squeeze && lo.width > wrapWidth && lo.width > 0)
        p->scale(wrapWidth / lo.width, 1.0);
    lo.layout->draw(p, QPointF(0, 0));
    p->restore();
    endPaint(p);
}

double Graphics::stringWidth(const QString &text) const
{
    return layOut(font(), text, 0, measureDevice()).width;
}

double Graphics::stringHeight(const QString &text, double wrapWidth) const
{
    return layOut(font(), text, wrapWidth, measureDevice()).height;
}

void Graphics::shape(const QString &op, double x, double y, double x2, double y2,
                     const std::function<void(QPainter &)> &paint, bool outlined)
{
    Primitive prim;
    prim.op = op;
    prim.x = x;
    prim.y = y;
    prim.x2 = x2;
    prim.y2 = y2;
    record(prim);
    QPainter *p = beginPaint();
    if (!p)
        return;
    p->save();
    if (outlined) {
        QPen pen(foreColor);
        pen.setWidthF(penWidth);
        pen.setCapStyle(Qt::FlatCap);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
    }
    paint(*p);
    p->restore();
    endPaint(p);
}

void Graphics::drawLine(double x1, double y1, double x2, double y2)
{
    shape(QStringLiteral("line"), x1, y1, x2, y2, [&](QPainter &p) { p.drawLine(QLineF(x1, y1, x2, y2)); });
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    shape(QStringLiteral("roundrect"), x, y, w, h, [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen = p.pen();
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
    });
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    shape(QStringLiteral("rect"), x, y, w, h, [&](QPainter &p) {
        QPen pen = p.pen();
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawRect(QRectF(x, y, w, h));
    });
}

void Graphics::fillRect(double x, double y, double w, double h)
{
    shape(QStringLiteral("fillrect"), x, y, w, h, [&](QPainter &p) { p.fillRect(QRectF(x, y, w, h), foreColor); },
          false);
}

void Graphics::drawPicture(const QImage &picture, double dx, double dy, double dw, double dh, double sx, double sy,
                           double sw, double sh)
{
    Primitive prim;
    prim.op = QStringLiteral("picture");
    prim.x = dx;
    prim.y = dy;
    prim.x2 = dw;
    prim.y2 = dh;
    prim.text = QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
    record(prim);
    if (picture.isNull())
        return;
    QPainter *p = beginPaint();
    if (!p)
        return;
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->drawImage(QRectF(dx, dy, dw, dh), picture, QRectF(sx, sy, sw, sh));
    endPaint(p);
}

void Graphics::nextPage()
{
    Primitive prim;
    prim.op = QStringLiteral("newpage");
    record(prim);
    doNextPage();
}

// --- preview page --------------------------------------------------------

std::shared_ptr<QImage> newPagePicture(int width, int height)
{
    auto img = std::make_shared<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    img->setDotsPerMeterX(kDotsPerMeter72);
    img->setDotsPerMeterY(kDotsPerMeter72);
    img->fill(Qt::white);
    return img;
}

ImageGraphics::ImageGraphics(std::shared_ptr<QImage> image) : m_image(std::move(image)) {}

QPainter *ImageGraphics::beginPaint()
{
    if (!m_image || m_image->isNull())
        return nullptr;
    auto *p = new QPainter(m_image.get());
    p->setRenderHint(QPainter::TextAntialiasing, true);
    return p;
}

void ImageGraphics::endPaint(QPainter *p)
{
    delete p;
}

QPaintDevice *ImageGraphics::measureDevice() const
{
    return (m_image && !m_image->isNull()) ? m_image.get() : Graphics::measureDevice();
}

// --- printer and PDF -----------------------------------------------------

PagedGraphics::PagedGraphics(std::unique_ptr<QPagedPaintDevice> device) : m_device(std::move(device))
{
    if (m_device) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_device.get()))
            m_painter.reset();
        else
            m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

PagedGraphics::~PagedGraphics()
{
    finish();
}

bool PagedGraphics::isActive() const
{
    return m_painter && m_painter->isActive();
}

bool PagedGraphics::finish()
{
    if (!m_painter)
        return false;
    const bool ok = m_painter->end();
    m_painter.reset();
    return ok;
}

QPainter *PagedGraphics::beginPaint()
{
    return isActive() ? m_painter.get() : nullptr;
}

QPaintDevice *PagedGraphics::measureDevice() const
{
    return m_device ? static_cast<QPaintDevice *>(m_device.get()) : Graphics::measureDevice();
}

void PagedGraphics::doNextPage()
{
    if (m_device && isActive())
        m_device->newPage();
}

// --- recording -------------------------------------------------------------

RecordingGraphics::RecordingGraphics()
{
    setLog(&m_own);
}

QStringList RecordingGraphics::lines(const QStringList &ops) const
{
    QStringList out;
    const QVector<Primitive> &src = log() ? *log() : m_own;
    for (const Primitive &p : src) {
        if (ops.isEmpty() || ops.contains(p.op))
            out << p.toString();
    }
    return out;
}

} // namespace Druck
