#include "controls/class_iOS_Button.h"

#include "controls/PictureCache.h"

#include <QMouseEvent>
#include <QPainter>

class_iOS_Button::class_iOS_Button(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void class_iOS_Button::Initialize(int textSize, const QString &caption, bool radio, QRgb colourOff,
                                  QRgb colourOn)
{
    xtext = textSize;
    xcaption = caption;
    xradio = radio;
    colorstart = colourOff;
    xcolor = colourOn;
}

void class_iOS_Button::setValue(bool value)
{
    if (value == xValue)
        return;
    xValue = value;
    update();   // painted with the rest of a change, not at once
}

void class_iOS_Button::Change(bool value)
{
    xValue = value;
    update();
}

QString class_iOS_Button::pictureName() const
{
    if (xValue)
        return xradio ? QStringLiteral("round1.png") : QStringLiteral("ButtonQuadrChecked.png");
    return xradio ? QStringLiteral("round2.png") : QStringLiteral("ButtonQuadr.png");
}

void class_iOS_Button::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (xtext > 0) {
        QFont f = g.font();
        f.setPointSize(xtext);
        g.setFont(f);
    }
    g.drawPixmap(0, 0, PictureCache::pixmap(pictureName()));
    g.setPen(QColor(xValue ? xcolor : colorstart));
    g.drawText(captionX(), 15, xcaption);
}

void class_iOS_Button::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void class_iOS_Button::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    xValue = !xValue;
    repaint();
    Q_EMIT ValueChanged();
}
