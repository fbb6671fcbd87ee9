#include "controls/GradientBox.h"

#include "controls/sbExtendsGraphics.h"
#include "printing/Druck.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

using namespace sbExtendsGraphics;

GradientBox::GradientBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

void GradientBox::setText(const QString &text)
{
    mText = text;
    update();
}

void GradientBox::setDefaultFill(int fill)
{
    mDefaultFill = fill;
    update();
}

std::pair<QRgb, QRgb> GradientBox::GetColors(int defaultFill, QRgb color1, QRgb color2)
{
    switch (defaultFill) {
    case 0: return {color1, color2};
    case 1: return {0x000000, 0x999999};
    case 2: return {0x666666, 0xCCCCCC};
    case 3: return {0xFF0000, 0xFF8000};
    case 4: return {0x408000, 0x66FF66};
    case 5: return {0xFFFF00, 0xFFFFCE};
    case 6: return {0x800080, 0xFF6FCF};
    case 7: return {0x0000FF, 0x66CCFF};
    case 8: return {0x66CCFF, 0xDCF1FF};
    case 9: return {0x66FF66, 0xB6FF95};
    case 10: return {0xFF5E49, 0xFFB966};
    default: return {0x000000, 0x000000};
    }
}

std::pair<QRgb, QRgb> GradientBox::GetStatusColors(std::pair<QRgb, QRgb> colors, bool enter, bool down)
{
    if (down)
        return {ColorOpposite(colors.first), ColorOpposite(colors.second)};
    if (enter)
        return {colors.second, colors.first};
    return colors;
}

void GradientBox::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const auto [a, b] = GetStatusColors(GetColors(mDefaultFill, Color1, Color2), mEnter, mDown);
    if (BoxType == 0)
        PaintRoundBox(g, a, b);
    else if (BoxType == 1)
        PaintBox(g, a, b);
    PaintText(g);
    Q_EMIT Paint(&g);
}

void GradientBox::PaintRoundBox(QPainter &g, QRgb a, QRgb b)
{
    const int w = width();
    const int h = height();
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(a));
    g.drawRoundedRect(QRectF(0, 0, w, h), 5, 5);
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor(b));
    g.drawRect(3, 3, w - 6 - 1, h - 6 - 1);
    // The inner picture; a box of 10 pixels or less has no room for it.
    if (w > 10 && h > 10) {
        QImage inner(w - 10, h - 10, QImage::Format_RGB32);
        inner.fill(QColor(a));
        {
            QPainter pg(&inner);
            GradientFill(pg, inner.width(), inner.height(), FillOrientation, a, b);
        }
        g.drawImage(5, 5, inner);
    }
}

void GradientBox::PaintBox(QPainter &g, QRgb a, QRgb b)
{
    const int w = width();
    const int h = height();
    GradientFill(g, w, h, FillOrientation, a, b);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(a), 2));
    g.drawRect(0, 0, w, h);
    g.setPen(QPen(QColor(b), Druck::PenW));
    g.drawRect(2, 2, w - 4, h - 4);
}

void GradientBox::PaintText(QPainter &g)
{
    // Size 0 keeps the default size of the toolkit.
    QFont f = font();
    // "System" is the platform's user-interface font: the widget's own.
    if (!TextFont.isEmpty() && TextFont.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        f.setFamily(TextFont);
    if (TextSize > 0)
        f.setPointSize(TextSize);
    g.setFont(f);
    g.setPen(QColor(TextColor));
    WriteString(g, width(), height(), mText, 1, 10);
}

void GradientBox::enterEvent(QEnterEvent *)
{
    mEnter = true;
    mDown = false;
    update();
}

void GradientBox::leaveEvent(QEvent *)
{
    mEnter = false;
    mDown = false;
    update();
}

void GradientBox::mousePressEvent(QMouseEvent *)
{
    mEnter = false;
    mDown = true;
    update();
}

void GradientBox::mouseReleaseEvent(QMouseEvent *event)
{
    mEnter = true;
    mDown = false;
    update();
    const QPoint p = event->position().toPoint();
    Q_EMIT Click(p.x(), p.y());
}
