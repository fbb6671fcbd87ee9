#include "schoolyear/Kursstunden.h"

namespace Kurse {

QString Wochenstunden(const QString &kursArt, const Stundenfrage &stunden)
{
    auto text = [](qint64 h) { return h > 0 ? QString::number(h) : QString(); };
    if (const auto h = stunden(kursArt))
        return text(*h);
    if (kursArt.compare(QLatin1String("K"), Qt::CaseInsensitive) == 0) {
        if (const auto h = stunden(QStringLiteral("K2")))
            return text(*h);
    }
    return QString();
}

} // namespace Kurse
