#include "controls/Anker.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

namespace Anker {

bool folgen(QWidget *fenster, QSize &vorher)
{
    const QSize jetzt = fenster->size();
    const int dx = jetzt.width() - vorher.width();
    const int dy = jetzt.height() - vorher.height();
    vorher = jetzt;
    if (dx == 0 && dy == 0)
        return false;
    for (QWidget *w : fenster->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString anker = w->property("anker").toString();
        if (anker.isEmpty())
            continue;
        QRect g = w->geometry();
        const bool l = anker.contains(QLatin1Char('L')), r = anker.contains(QLatin1Char('R'));
        const bool t = anker.contains(QLatin1Char('T')), b = anker.contains(QLatin1Char('B'));
        if (l && r)
            g.setWidth(g.width() + dx);
        else if (r)
            g.translate(dx, 0);
        if (t && b)
            g.setHeight(g.height() + dy);
        else if (b)
            g.translate(0, dy);
        w->setGeometry(g);
    }
    return true;
}

} // namespace Anker
