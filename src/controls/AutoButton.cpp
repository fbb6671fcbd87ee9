#include "controls/AutoButton.h"

#include <QMouseEvent>
#include <QPainter>

using Look = AutoButtonLogic::Look;
using Ev = AutoButtonLogic::Event;

// --- The press logic -----------------------------------------------------

void AutoButtonLogic::setBold(bool bold, bool repaintNow)
{
    if (!hasLabel)
        return;
    labelBold = bold;
    if (repaintNow)
        ++labelRepaints;
}

QList<AutoButtonLogic::Event> AutoButtonLogic::Open()
{
    if (!Enabled)
        backdrop = Look::Disabled;
    return {Event::Open};
}

bool AutoButtonLogic::Press(QList<Event> *events)
{
    if (!Toggle) {
        if (backdrop != Look::Rest)
            return false;
        setBold(true, false);
        backdrop = Look::Pressed;
        events->append(Event::MouseDown);
        return true;
    }
    toggleOn = !toggleOn;
    if (backdrop == Look::Rest) {
        setBold(true, false);
        backdrop = Look::Pressed;
        events->append(Event::MouseDown);
        return true;
    }
    setBold(false, true);
    backdrop = Look::Rest;
    events->append(Event::MouseDown);
    events->append(Event::MouseUp);
    return false;
}

void AutoButtonLogic::Drag(int x, int y, int width, int height)
{
    if (backdrop == Look::Pressed) {
        auto leave = [this] {
            setBold(false, true);
            backdrop = Look::Rest;
            dragOutside = true;
            toggleOn = false;
        };
        if (x < 0 || x > width)
            leave();
        if (y < 0 || y > height)
            leave();
    }
    if (backdrop == Look::Rest && x > 0 && x < width && y > 0 && y < height) {
        setBold(true, false);
        backdrop = Look::Pressed;
        dragOutside = false;
        toggleOn = true;
    }
}

QList<AutoButtonLogic::Event> AutoButtonLogic::Release(int x, int y, int width, int height)
{
    QList<Event> events;
    if (x > 0 && x < width && y > 0 && y < height) {
        if (Enabled && !Toggle) {
            backdrop = Look::Rest;
            setBold(false, true);
        }
        events.append(Event::Action);
    }
    if (dragOutside)
        dragOutside = false;
    else
        events.append(Event::MouseUp);
    paintIcon();
    return events;
}

void AutoButtonLogic::paintIcon()
{
    if (Toggle && toggleOn)
        return;
    backdrop = Enabled ? Look::Rest : Look::Disabled;
}

// --- Pictures --------------------------------------------------------------

static bool isWhite(QRgb px)
{
    return qRed(px) == 255 && qGreen(px) == 255 && qBlue(px) == 255;
}

static QImage onWhite(const QImage &source, QSize size)
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(0, 0, source);
    return img;
}

QImage AutoButton::whiteTransparent(const QImage &source)
{
    QImage img = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (isWhite(line[x]))
                line[x] = qRgba(255, 255, 255, 0);
        }
    }
    return img;
}

QImage AutoButton::makePressedIcon(const QImage &source, QSize size)
{
    QImage img = onWhite(source, size);
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            const QRgb px = img.pixel(x, y);
            if (isWhite(px)) {
                img.setPixel(x, y, qRgba(255, 255, 255, 0));
                continue;
            }
            float h, s, v;
            QColor(px).getHsvF(&h, &s, &v);
            v = qMax(0.0f, v - 0.2f);
            img.setPixel(x, y, QColor::fromHsvF(h, s, v).rgb());
        }
    }
    return img;
}

QImage AutoButton::makeDisabledIcon(const QImage &source, QSize size)
{
    QImage img = onWhite(whiteTransparent(source), size);
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            const QRgb px = img.pixel(x, y);
            // Mask 255 (fully transparent) for white, 125 (about half) else.
            const int alpha = isWhite(px) ? 0 : 255 - 125;
            img.setPixel(x, y, qRgba(qRed(px), qGreen(px), qBlue(px), alpha));
        }
    }
    return img;
}

// --- The widget ------------------------------------------------------------

AutoButton::AutoButton(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void AutoButton::setBackdrop(const QPixmap &picture)
{
    m_layoutPicture = picture;
    update();
}

void AutoButton::open()
{
    if (m_opened)
        return;
    m_opened = true;
    m_logic.Enabled = isEnabled();
    m_logic.hasLabel = !myText.isNull();
    if (!m_layoutPicture.isNull()) {
        const QImage source = m_layoutPicture.toImage();
        enabledIcon = whiteTransparent(source);
        disabledIcon = makeDisabledIcon(source, size());
        pressedIcon = makePressedIcon(source, size());
    }
    emitAll(m_logic.Open());
    update();
}

QImage AutoButton::currentPicture() const
{
    switch (m_logic.backdrop) {
    case Look::Pressed: return pressedIcon;
    case Look::Disabled: return disabledIcon;
    case Look::Rest: break;
    }
    return enabledIcon;
}

void AutoButton::emitAll(const QList<AutoButtonLogic::Event> &events)
{
    for (Ev e : events) {
        switch (e) {
        case Ev::Open: Q_EMIT opened(); break;
        case Ev::MouseDown: Q_EMIT MouseDown(); break;
        case Ev::Action: Q_EMIT Action(); break;
        case Ev::MouseUp: Q_EMIT MouseUp(); break;
        }
    }
}

void AutoButton::syncLabel()
{
    if (!myText)
        return;
    QFont f = myText->font();
    if (f.bold() != m_logic.labelBold) {
        f.setBold(m_logic.labelBold);
        myText->setFont(f);
    }
    if (m_logic.labelRepaints > 0) {
        m_logic.labelRepaints = 0;
        myText->repaint();
    }
}

void AutoButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    open();
}

bool AutoButton::event(QEvent *e)
{
    // Mouse events are handled here, before QWidget drops them for a
    // disabled control: the release of a press that began while enabled
    // still reaches the press logic.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(e);
        // A disabled control takes no click, also when its window disabled
        // it after opening and the rest picture still shows.
        if (me->button() != Qt::LeftButton || !isEnabled())
            return true;
        open();
        m_logic.hasLabel = !myText.isNull();
        QList<Ev> events;
        m_tracking = m_logic.Press(&events);
        syncLabel();
        update();
        emitAll(events);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_tracking)
            return true;
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        m_logic.Drag(p.x(), p.y(), width(), height());
        syncLabel();
        update();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_tracking)
            return true;
        m_tracking = false;
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        m_logic.Enabled = isEnabled();
        const QList<Ev> events = m_logic.Release(p.x(), p.y(), width(), height());
        syncLabel();
        update();
        emitAll(events);
        return true;
    }
    case QEvent::EnabledChange:
        // A button its window disabled before it first showed would keep the
        // disabled picture and refuse every press once the window enables it
        // again (the windows set up their buttons before they show): enabling
        // brings back the rest picture. Disabling later still changes the
        // picture only at the next release.
        if (m_opened && !m_tracking && isEnabled() && m_logic.backdrop == AutoButtonLogic::Look::Disabled) {
            m_logic.Enabled = true;
            m_logic.paintIcon();
            update();
        }
        return QWidget::event(e);
    default:
        return QWidget::event(e);
    }
}

void AutoButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QImage pic = m_opened ? currentPicture() : m_layoutPicture.toImage();
    if (!pic.isNull())
        p.drawImage(0, 0, pic);
}
