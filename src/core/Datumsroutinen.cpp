#include "core/Datumsroutinen.h"

#include "core/Clock.h"
#include "core/ProgramHome.h"
#include "core/ShortDate.h"
#include "core/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace Datumsroutinen {

QStringList feriendat;
bool ferienFehltGemeldet = false;

namespace {
qint64 floorMod(qint64 a, qint64 m)
{
    const qint64 r = a % m;
    return r < 0 ? r + m : r;
}
qint64 floorDiv(qint64 a, qint64 m)
{
    return (a - floorMod(a, m)) / m;
}
} // namespace

QString datumText(const QString &fieldText, const std::function<std::optional<QDate>(const QDate &)> &pick)
{
    QDate start = ShortDate::parse(fieldText);
    if (!start.isValid())
        start = Clock::today();
    const std::optional<QDate> chosen = pick(start);
    if (!chosen || !chosen->isValid() || chosen->year() < 1905)
        return QString();
    return ShortDate::format(*chosen);
}

QString DatumLeer(const QString &text)
{
    return text == QLatin1String("01.01.1900") ? QString() : text;
}

QDate DatumLeer2(const QString &text)
{
    const QDate d = ShortDate::parse(text);
    return d.isValid() ? d : ShortDate::kEmptyDate;
}

QString Datumplusx(const QString &text, qint64 days)
{
    const QDate d = ShortDate::parse(text);
    if (!d.isValid())
        return ShortDate::format(Clock::today());
    return ShortDate::format(d.addDays(days));
}

// The Gregorian computus (Meeus/Jones/Butcher), valid for every year of the
// Gregorian calendar, not only 1900 to 2099.
QString Ostersonntag(qint64 year)
{
    const qint64 a = floorMod(year, 19);
    const qint64 b = floorDiv(year, 100);
    const qint64 c = floorMod(year, 100);
    const qint64 d = floorDiv(b, 4);
    const qint64 e = floorMod(b, 4);
    const qint64 f = floorDiv(b + 8, 25);
    const qint64 g = floorDiv(b - f + 1, 3);
    const qint64 h = floorMod(19 * a + b - d - g + 15, 30);
    const qint64 i = floorDiv(c, 4);
    const qint64 k = floorMod(c, 4);
    const qint64 l = floorMod(32 + 2 * e + 2 * i - h - k, 7);
    const qint64 m = floorDiv(a + 11 * h + 22 * l, 451);
    const qint64 month = floorDiv(h + l - 7 * m + 114, 31);
    const qint64 day = floorMod(h + l - 7 * m + 114, 31) + 1;
    return QString::number(day) + (month == 3 ? QStringLiteral(".03.") : QStringLiteral(".04.")) + QString::number(year);
}

QString ferienDatei()
{
    const QString own = ProgramHome::file(QStringLiteral("Ferien.txt"));
    if (QFileInfo(own).isFile())
        return own;
    const QString shared = QDir(ProgramHome::beside(QStringLiteral("Termine"))).filePath(QStringLiteral("Ferien.txt"));
    if (QFileInfo(shared).isFile())
        return shared;
    return QString();
}

bool LeseFerien()
{
    const QString file = ferienDatei();
    if (file.isEmpty()) {
        if (!ferienFehltGemeldet) {
            ferienFehltGemeldet = true;
            ui().showMessage(QStringLiteral("Die Datei Ferien.txt mit den Schulferien wurde weder im Programmordner "
                                            "noch im Ordner Termine gefunden. Die Ferien werden nicht angezeigt."));
        }
        return false;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Die Datei Ferien.txt konnte nicht gelesen werden.");
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = QString::fromUtf8(f.readAll()).split(lineEnd);
    f.close();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    feriendat.clear();
    for (const QString &line : std::as_const(lines)) {
        QStringList fields = line.split(QLatin1Char(';'));
        for (QString &field : fields)
            field = field.trimmed();
        const QString first = fields.value(2);
        const QString last = fields.value(3);
        feriendat.append(first);
        if (last.isEmpty())
            continue;
        // A start that is no date has no days to follow.
        const QDate start = ShortDate::parse(first);
        if (!start.isValid())
            continue;
        // The run ends at the last day however it is written (d.M.yyyy too);
        // a last day that is no date ends it after 60 days.
        const QDate end = ShortDate::parse(last);
        QDate day = start;
        for (int added = 0; added < 60; ++added) {
            if (end.isValid() && day >= end)
                break;
            day = day.addDays(1);
            feriendat.append(ShortDate::format(day));
        }
    }
    return true;
}

} // namespace Datumsroutinen
