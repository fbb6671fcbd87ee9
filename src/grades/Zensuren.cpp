#include "grades/Zensuren.h"

namespace Zensuren {

bool Jahresnoten = false;

namespace {
QString gradeOfPoints(int p)
{
    const int c = 16 - p;
    if (c % 3 == 0)
        return QString::number(c / 3) + QLatin1Char('-');
    if (c % 3 == 1)
        return QString::number((c + 2) / 3) + QLatin1Char('+');
    return QString::number((c + 1) / 3) + QLatin1Char(' ');
}
} // namespace

QString Note_CodiertNachNote(const QString &code)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return QString();
    if (c.startsWith(QLatin1Char('*')) || c == QLatin1String("nb") || c == QLatin1String("kB"))
        return c;
    bool ok = false;
    const int v = c.toInt(&ok);
    if (!ok)
        return c;
    if (v == 0)
        return QStringLiteral("6");
    if (v == 100)
        return QStringLiteral("G6");
    if (v > 99)
        return QLatin1Char('G') + gradeOfPoints(v - 100);
    if (v < 0)
        return QLatin1Char('E') + gradeOfPoints(-v);
    return gradeOfPoints(v);
}

} // namespace Zensuren
