// The printed form of a course's timetable text. The user's own lesson
// labels are not kept by the program yet, so lesson parts are printed as
// stored; the text is reassembled day part by day part.

#include "printing/Ausdrucke.h"

namespace Ausdrucke {

void korrigiereStuplan(QString &stundenplan, bool richtung)
{
    Q_UNUSED(richtung);
    QStringList parts = stundenplan.split(QLatin1Char(','));
    for (QString &p : parts)
        p = p.trimmed();
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QString result;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        const QString day = part.left(2).trimmed();
        const QString rest = part.mid(2).trimmed();
        const int open = rest.indexOf(QLatin1Char('('));
        const QString lessons = open >= 0 ? rest.left(open).trimmed() : rest;
        const QString room = open >= 0 ? rest.mid(open).trimmed() : QString();
        result += day + lessons + room + QLatin1Char(',');
    }
    if (!result.isEmpty()) {
        result.chop(1);
        stundenplan = result;
    }
}

} // namespace Ausdrucke
