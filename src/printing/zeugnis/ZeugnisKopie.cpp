// The copy mark: the diagonal word "Kopie" near the top right of a page.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "printing/Druck.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace Drucken
{

const QImage &kopieBild()
{
    static const QImage bild = [] {
        QImage b(250, 100, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::transparent);
        QPainter p(&b);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(24);
        p.setFont(font);
        p.translate(125, 50);
        p.rotate(-45); // rising from left to right
        const QRectF r(-60, -20, 120, 40);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Kopie"));
        return b;
    }();
    return bild;
}

void Kopie(Druck::Graphics &g, int x)
{
    Druck::drawpicture1(g, kopieBild(), Druck::factor, x + Druck::RaLi + 400, Druck::RaOb + 40);
}

} // namespace Drucken
