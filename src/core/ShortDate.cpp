#include "core/ShortDate.h"

#include <QStringList>

namespace ShortDate {

QString format(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate parse(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QDate();
    bool okD = false, okM = false, okY = false;
    const int d = parts.at(0).toInt(&okD);
    const int m = parts.at(1).toInt(&okM);
    const int y = parts.at(2).toInt(&okY);
    if (!okD || !okM || !okY || parts.at(2).size() != 4)
        return QDate();
    return QDate(y, m, d);
}

bool isEmptyDate(const QDate &date)
{
    return !date.isValid() || date == kEmptyDate;
}

} // namespace ShortDate
