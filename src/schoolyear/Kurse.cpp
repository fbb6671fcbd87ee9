#include "schoolyear/Kurse.h"

namespace Kurse {

QString StuPlaZahlNachBlock(int block)
{
    if (block <= 100)
        return QString::number(block);
    const QString s = QString::number(block);
    return QString::number(s.mid(1, 2).toInt()) + QLatin1Char('/') + QString::number(s.mid(4, 2).toInt());
}

} // namespace Kurse
