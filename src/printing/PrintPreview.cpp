#include "printing/PrintPreview.h"

#include "printing/Druck.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace {

QPointer<PrintPreview> g_open;

// The page canvas: paints through the window's algorithm.
class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(PrintPreview *owner) : QWidget(owner), m_owner(owner)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_owner->paintCanvas(painter, width(), height());
    }

private:
    PrintPreview *m_owner;
};

// The printer picture of the print button.
QIcon printerIcon()
{
    QPixmap pm(30, 27);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 13, 8));        // paper in
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRoundedRect(QRectF(3.5, 9.5, 23, 10), 2, 2); // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 15.5, 13, 9));       // paper out
    p.drawLine(QPointF(11, 19), QPointF(19, 19));
    p.drawLine(QPointF(11, 21.5), QPointF(19, 21.5));
    return QIcon(pm);
}

QIcon exitIcon()
{
    QPixmap pm(29, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xb0, 0x10, 0x10), 2.5));
    p.drawLine(QPointF(9, 5), QPointF(20, 17));
    p.drawLine(QPointF(20, 5), QPointF(9, 17));
    return QIcon(pm);
}

} // namespace

PrintPreview::PrintPreview(QWidget *parent, QSize screen) : QDialog(parent), m_screen(screen)
{
    if (!m_screen.isValid()) {
        QScreen *s = QGuiApplication::primaryScreen();
        m_screen = s ? s->geometry().size() : QSize(1024, 768);
    }
    setWindowTitle(QStringLiteral("Voransicht"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setModal(true);

    m_canvas = new PreviewCanvas(this);
    m_vert = new QScrollBar(Qt::Vertical, this);
    m_horz = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar *b : {m_vert, m_horz}) {
        b->setRange(0, 100);
        b->setValue(0);
        b->setSingleStep(1);
        b->setPageStep(20);
    }
    m_vert->setTracking(true);
    m_horz->setTracking(false);

    auto makeButton = [this](const QIcon &icon, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setIcon(icon);
        b->setAutoRaise(true);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_prev = makeButton(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("Seite zurück"));
    m_next = makeButton(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Seite vor"));
    m_print = makeButton(printerIcon(), QStringLiteral("Drucken"));
    m_exit = makeButton(exitIcon(), QStringLiteral("Schließen"));
    m_prev->setObjectName(QStringLiteral("AutoButton2"));
    m_next->setObjectName(QStringLiteral("AutoButton1"));
    m_print->setObjectName(QStringLiteral("PrintButton1"));
    m_exit->setObjectName(QStringLiteral("Ausgang11"));
    m_canvas->setObjectName(QStringLiteral("Preview"));
    m_vert->setObjectName(QStringLiteral("vertScrollBar"));
    m_horz->setObjectName(QStringLiteral("HorzScrollBar"));

    m_label = new QLabel(QStringLiteral("1"), this);
    m_label->setObjectName(QStringLiteral("bildz"));
    m_label->setAlignment(Qt::AlignCenter);
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_label->setPalette(pal);

    connect(m_next, &QToolButton::clicked, this, &PrintPreview::nextPage);
    connect(m_prev, &QToolButton::clicked, this, &PrintPreview::previousPage);
    connect(m_print, &QToolButton::clicked, this, &PrintPreview::printCommand);
    connect(m_exit, &QToolButton::clicked, this, &PrintPreview::exitCommand);
    auto repaint = [this](int) { m_canvas->update(); };
    connect(m_vert, &QScrollBar::valueChanged, this, repaint);
    connect(m_horz, &QScrollBar::valueChanged, this, repaint);

    resize(580, 436);
    placeControls();
    g_open = this;
    opening();
}

PrintPreview::~PrintPreview()
{
    if (g_open == this)
        g_open = nullptr;
    Druck::printprev = false;
}

void PrintPreview::placeControls()
{
    // Design size 580 x 436; anchored edges keep their distances.
    const int W = width(), H = height();
    m_canvas->setGeometry(0, 0, W - 15, H - 69);
    m_vert->setGeometry(W - 16, 0, 16, H - 70);
    m_horz->setGeometry(-1, H - 70, W - 14, 15);
    m_prev->setGeometry(14, H - 41, 26, 26);
    m_label->setGeometry(44, H - 38, 27, 20);
    m_next->setGeometry(74, H - 41, 26, 26);
    m_print->setGeometry(W - 124, H - 41, 30, 27);
    m_exit->setGeometry(W - 50, H - 37, 29, 22);
}

void PrintPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

void PrintPreview::opening()
{
    Druck::printprev = true;
    const int dx = width() - m_canvas->width();
    Druck::bild = 0;
    m_label->setText(QStringLiteral("1"));
    if (Druck::p.isEmpty() || !Druck::p.at(0))
        return;
    const int w = Druck::p.at(0)->width() + dx;
    pic = Druck::p.at(0);
    if (w < m_screen.width() - 10)
        resize(w, m_screen.height() - 180);
    else
        resize(std::min(1200, m_screen.width() - 60), m_screen.height() - 180);
    placeControls();
    if (w < m_canvas->width())
        leftmargin = dx + 2;
    setScrollRanges(*Druck::p.at(0), m_canvas->width(), m_canvas->height());
    move((m_screen.width() - width()) / 2, (m_screen.height() - height()) / 2);
}

void PrintPreview::setScrollRanges(const QImage &page, int W, int H)
{
    const int h = int(std::trunc(page.width() - W / 2.0));
    if (h > 0) {
        m_horz->setRange(-h, h);
        m_horz->setEnabled(true);
    } else if (m_horz->minimum() < 0) {
        m_horz->setRange(0, 0);
    }
    const int v = int(std::trunc(page.height() - H / 2.0));
    if (v > 0)
        m_vert->setRange(-v, v);
    else if (m_vert->minimum() < 0)
        m_vert->setRange(0, 0);
}

std::shared_ptr<QImage> PrintPreview::ScalePicture(const std::shared_ptr<QImage> &source, double factor) const
{
    if (!source || source->isNull() || factor == 1.0)
        return source;
    const int w = int(std::trunc(source->width() * factor));
    const int h = int(std::trunc(source->height() * factor));
    if (w <= 0 || h <= 0)
        return nullptr;
    auto out = std::make_shared<QImage>(w, h, QImage::Format_ARGB32_Premultiplied);
    if (out->isNull())
        return nullptr;
    out->fill(Qt::white);
    QPainter p(out.get());
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(leftmargin, 0, w, h), *source, QRectF(0, 0, source->width(), source->height()));
    return out;
}

void PrintPreview::paintCanvas(QPainter &painter, int W, int H)
{
    const QColor grey(204, 204, 204);
    painter.fillRect(0, 0, W, H, grey);
    const int b = Druck::bild;
    if (b < 0 || b >= Druck::p.size() || !Druck::p.at(b)) {
        painter.setPen(grey);
        painter.drawRect(0, 0, W - 1, H - 1);
        return;
    }
    setScrollRanges(*Druck::p.at(b), W, H);
    if (pic && pic->width() > 0 && pic->height() > 0) {
        factor1 = std::max(double(W) / pic->width(), double(H) / pic->height());
        Druck::p[b] = ScalePicture(pic, factor1);
    }
    if (const auto &page = Druck::p.at(b))
        painter.drawImage(QPointF(leftmargin - m_horz->value(), -m_vert->value()), *page);
}

void PrintPreview::pageChanged()
{
    m_label->setText(QString::number(Druck::bild + 1));
    pic = (Druck::bild < Druck::p.size()) ? Druck::p.at(Druck::bild) : nullptr;
    m_canvas->update();
}

void PrintPreview::nextPage()
{
    const int nxt = Druck::bild + 1;
    if (nxt >= Druck::p.size() || !Druck::p.at(nxt))
        return;
    Druck::bild = nxt;
    pageChanged();
}

void PrintPreview::previousPage()
{
    Druck::bild = std::max(Druck::bild - 1, 0);
    pageChanged();
}

void PrintPreview::printCommand()
{
    Druck::gPrintOkay = true;
    Druck::factor = 1.0;
    close();
}

void PrintPreview::exitCommand()
{
    Druck::gPrintOkay = false;
    close();
}

QString PrintPreview::pageLabel() const
{
    return m_label->text();
}

void PrintPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left)
        previousPage();
    if (event->key() == Qt::Key_Right)
        nextPage();
    QDialog::keyPressEvent(event);
}

void PrintPreview::closeEvent(QCloseEvent *event)
{
    Druck::printprev = false;
    QDialog::closeEvent(event);
}

void PrintPreview::done(int r)
{
    Druck::printprev = false;
    QDialog::done(r);
}

void PrintPreview::showModal()
{
    PrintPreview w;
    w.exec();
    Druck::printprev = false;
}

void PrintPreview::closeOpen()
{
    if (g_open)
        g_open->close();
    Druck::printprev = false;
}

PrintPreview *PrintPreview::openWindow()
{
    return g_open;
}
