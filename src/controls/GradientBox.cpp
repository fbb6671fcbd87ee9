#include "controls/GradientBox.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

GradientBox::GradientBox(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void GradientBox::setText(const QString &text)
{
    m_text = text;
    update();
}

void GradientBox::setDefaultFill(int fill)
{
    m_defaultFill = fill;
    update();
}

void GradientBox::setTextColor(const QColor &c)
{
    TextColor = c;
    update();
}

void GradientBox::colors(QColor *a, QColor *b) const
{
    static const QRgb presets[11][2] = {
        {0, 0},
        {0x000000, 0x999999}, {0x666666, 0xCCCCCC}, {0xFF0000, 0xFF8000}, {0x408000, 0x66FF66},
        {0xFFFF00, 0xFFFFCE}, {0x800080, 0xFF6FCF}, {0x0000FF, 0x66CCFF}, {0x66CCFF, 0xDCF1FF},
        {0x66FF66, 0xB6FF95}, {0xFF5E49, 0xFFB966},
    };
    if (m_defaultFill == 0) {
        *a = Color1;
        *b = Color2;
    } else if (m_defaultFill > 0 && m_defaultFill <= 10) {
        *a = QColor(presets[m_defaultFill][0]);
        *b = QColor(presets[m_defaultFill][1]);
    } else {
        *a = *b = QColor(0, 0, 0);
    }
}

void GradientBox::paintEvent(QPaintEvent *)
{
    QColor a, b;
    colors(&a, &b);
    if (m_down) {
        a = QColor(255 - a.red(), 255 - a.green(), 255 - a.blue());
        b = QColor(255 - b.red(), 255 - b.green(), 255 - b.blue());
    } else if (m_enter) {
        std::swap(a, b);
    }
    QPainter p(this);
    const int w = width(), h = height();
    auto gradient = [this](const QRect &r, const QColor &from, const QColor &to) -> QBrush {
        if (FillOrientation != 0 && FillOrientation != 1)
            return QBrush(from);
        QLinearGradient g(r.topLeft(), FillOrientation == 0 ? r.bottomLeft() : r.topRight());
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        return QBrush(g);
    };
    if (BoxType == 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(a);
        p.drawRoundedRect(QRectF(0, 0, w, h), 5, 5);
        p.setPen(b);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3.5, 3.5, w - 7, h - 7));
        if (w > 10 && h > 10) {
            const QRect inner(5, 5, w - 10, h - 10);
            p.fillRect(inner, gradient(inner, a, b));
        }
    } else if (BoxType == 1) {
        p.fillRect(rect(), gradient(rect(), a, b));
        p.setPen(QPen(a, 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
        p.setPen(b);
        p.drawRect(QRect(2, 2, w - 5, h - 5));
    }
    QFont f = font();
    if (!TextFont.isEmpty() && TextFont != QLatin1String("System"))
        f.setFamily(TextFont);
    if (TextSize > 0)
        f.setPointSize(TextSize);
    p.setFont(f);
    p.setPen(TextColor);
    const QString shown = p.fontMetrics().elidedText(m_text, Qt::ElideRight, std::max(0, w - 20));
    const int tw = p.fontMetrics().horizontalAdvance(shown);
    const int x = std::max(10, (w - tw) / 2);
    p.drawText(QRect(x, 0, w - x, h), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void GradientBox::enterEvent(QEnterEvent *)
{
    m_enter = true;
    m_down = false;
    update();
}

void GradientBox::leaveEvent(QEvent *)
{
    m_enter = false;
    m_down = false;
    update();
}

void GradientBox::mousePressEvent(QMouseEvent *)
{
    m_enter = false;
    m_down = true;
    update();
}

void GradientBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_enter = true;
    m_down = false;
    update();
    const QPoint pos = event->position().toPoint();
    Q_EMIT Click(pos.x(), pos.y());
}
