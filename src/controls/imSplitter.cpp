#include "controls/imSplitter.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

// --- The docking rules -------------------------------------------------

int SplitterLogic::position() const
{
    const QRect r = m_host->barGeometry();
    return mIsHorizontal ? r.top() : r.left();
}

int SplitterLogic::windowExtent() const
{
    const QSize s = m_host->windowSize();
    return mIsHorizontal ? s.height() : s.width();
}

void SplitterLogic::open()
{
    const QRect r = m_host->barGeometry();
    mIsHorizontal = r.height() < r.width();
    mIsDockedPosition = NotDocked;
    mIsDocked = false;
    if (events.Open)
        events.Open();
}

void SplitterLogic::mouseDown(int x, int y)
{
    const QPoint p = m_host->mouseScreenPos();
    m_lastX = p.x();
    m_lastY = p.y();
    if (events.MouseDown)
        events.MouseDown(x, y);
}

void SplitterLogic::mouseDrag(int x, int y)
{
    MoveSplitter(0, 0);
    if (events.MouseDrag)
        events.MouseDrag(x, y);
}

void SplitterLogic::MoveSplitter(int dx, int dy)
{
    const QPoint mouse = m_host->mouseScreenPos();
    if (dx == 0)
        dx = int(mouse.x() - m_lastX);
    if (dy == 0)
        dy = int(mouse.y() - m_lastY);
    if (dx == 0 && dy == 0)
        return;
    const int extent = windowExtent();
    const int d = mIsHorizontal ? dy : dx;
    const int target = position() + d;
    if (target < MinBeforeArea || target > extent - MinAfterArea)
        return;
    QRect r = m_host->barGeometry();
    if (mIsHorizontal)
        r.moveTop(target);
    else
        r.moveLeft(target);
    m_host->setBarGeometry(r);
    if (events.SplitterMoved)
        events.SplitterMoved(r.left(), r.top());
    m_lastX = mouse.x();
    m_lastY = mouse.y();
    if (mIsDocked) {
        mIsDocked = false;
        if (mIsDockedPosition == DockedBefore && events.Undocked)
            events.Undocked(true);
        else if (mIsDockedPosition == DockedAfter && events.Undocked)
            events.Undocked(false);
        mIsDockedPosition = NotDocked;
    }
    adjust(CtrlArrayBefore, d, false, true, false);
    adjust(CtrlArrayBeforeNoResize, d, true, false, false);
    adjust(CtrlArrayAfter, d, true, true, true);
    adjust(CtrlArrayAfterNoResize, d, true, false, false);
}

void SplitterLogic::adjust(const QList<int> &items, int d, bool moveEdge, bool resize, bool shrink)
{
    for (int item : items) {
        QRect r = m_host->itemGeometry(item);
        if (moveEdge) {
            if (mIsHorizontal)
                r.moveTop(r.top() + d);
            else
                r.moveLeft(r.left() + d);
        }
        if (resize) {
            const int delta = shrink ? -d : d;
            if (mIsHorizontal)
                r.setHeight(r.height() + delta);
            else
                r.setWidth(r.width() + delta);
        }
        m_host->setItemGeometry(item, r);
    }
}

void SplitterLogic::mouseUp(int x, int y)
{
    if (events.MouseUp)
        events.MouseUp(x, y);
    if (mIsDocked)
        return;
    const int pos = position();
    if (pos < DockBeforeSize)
        Dock(true);
    else if (pos > windowExtent() - DockAfterSize)
        Dock(false);
}

void SplitterLogic::doubleClick(int x, int y)
{
    if (mIsDocked)
        return;
    if (DoubleClickAction == 1)
        Dock(true);
    else if (DoubleClickAction == 2)
        Dock(false);
    if (events.DoubleClick)
        events.DoubleClick(x, y);
}

void SplitterLogic::Dock(bool before)
{
    if (mIsDocked)
        return;
    const int target = before ? MinBeforeArea : windowExtent() - MinAfterArea;
    const int d = target - position();
    if (mIsHorizontal)
        MoveSplitter(0, d);
    else
        MoveSplitter(d, 0);
    mIsDocked = true;
    mIsDockedPosition = before ? DockedBefore : DockedAfter;
    if (events.Docked)
        events.Docked(before);
}

// --- The widget ------------------------------------------------------------

imSplitter::imSplitter(QWidget *parent)
    : QWidget(parent)
    , m_logic(this)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_logic.events.Open = [this] { Q_EMIT Open(); };
    m_logic.events.MouseDown = [this](int x, int y) { Q_EMIT MouseDown(x, y); };
    m_logic.events.MouseDrag = [this](int x, int y) { Q_EMIT MouseDrag(x, y); };
    m_logic.events.MouseUp = [this](int x, int y) { Q_EMIT MouseUp(x, y); };
    m_logic.events.DoubleClick = [this](int x, int y) { Q_EMIT DoubleClick(x, y); };
    m_logic.events.SplitterMoved = [this](int l, int t) { Q_EMIT SplitterMoved(l, t); };
    m_logic.events.Docked = [this](bool b) { Q_EMIT Docked(b); };
    m_logic.events.Undocked = [this](bool b) { Q_EMIT Undocked(b); };
}

void imSplitter::open()
{
    if (m_opened)
        return;
    m_opened = true;
    m_logic.open();
    setCursor(m_logic.IsHorizontalSplitter() ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void imSplitter::AddControl(QWidget *control, bool before)
{
    m_items.append(control);
    m_logic.AddControl(m_items.size() - 1, before);
}

void imSplitter::AddControlNoResize(QWidget *control, bool before)
{
    m_items.append(control);
    m_logic.AddControlNoResize(m_items.size() - 1, before);
}

QPoint imSplitter::mouseScreenPos() const
{
    return QCursor::pos();
}

QSize imSplitter::windowSize() const
{
    return parentWidget() ? parentWidget()->size() : size();
}

QRect imSplitter::itemGeometry(int item) const
{
    QWidget *w = m_items.value(item);
    return w ? w->geometry() : QRect();
}

void imSplitter::setItemGeometry(int item, const QRect &r)
{
    if (QWidget *w = m_items.value(item))
        w->setGeometry(r);
}

void imSplitter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    open();
}

void imSplitter::mousePressEvent(QMouseEvent *event)
{
    open();
    const QPoint p = event->position().toPoint();
    m_logic.mouseDown(p.x(), p.y());
    event->accept();
}

void imSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->position().toPoint();
    m_logic.mouseDrag(p.x(), p.y());
}

void imSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_logic.mouseUp(p.x(), p.y());
}

void imSplitter::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_logic.doubleClick(p.x(), p.y());
}

void imSplitter::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const double w = width();
    const double h = height();
    g.setPen(QColor(0xD6, 0xD8, 0xD8));
    g.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xFF, 0x00, 0x00));
    const int x = int(w / 2 - 1);
    const int y = int(h / 2 - 3);
    for (int dy : {-13, 0, 13})
        g.drawEllipse(x, y + dy, 4, 4);
}
