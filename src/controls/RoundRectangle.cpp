#include "controls/RoundRectangle.h"

#include <QPainter>

void RoundRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_borderWidth > 0)
        p.setPen(QPen(m_border, m_borderWidth));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    const qreal r = std::min<qreal>(m_corner / 2.0, std::min(width(), height()) / 2.0);
    p.drawRoundedRect(QRectF(rect()), r, r);
}
