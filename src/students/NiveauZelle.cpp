#include "students/NiveauZelle.h"

#include "controls/PictureCache.h"

#include <QMouseEvent>

NiveauZelle::NiveauZelle(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(16, 16);
}

QPixmap NiveauZelle::bildVon(Niveaus::Marker m)
{
    using Niveaus::Marker;
    switch (m) {
    case Marker::Weiss: return PictureCache::pixmap(QStringLiteral("Kugelweiss.png"));
    case Marker::Blau: return PictureCache::pixmap(QStringLiteral("Kugelblau2.png"));
    case Marker::Gelb: return PictureCache::pixmap(QStringLiteral("Kugelgelb2.png"));
    case Marker::Rot: return PictureCache::pixmap(QStringLiteral("Kugelrot2.png"));
    default: return {};
    }
}

void NiveauZelle::setMarker(Niveaus::Marker m)
{
    if (m == m_marker)
        return;
    m_marker = m;
    setPixmap(bildVon(m));
}

void NiveauZelle::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(this);
    event->ignore();
}
