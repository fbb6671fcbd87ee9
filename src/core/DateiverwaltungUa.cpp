#include "core/DateiverwaltungUa.h"

#include "core/ProgramHome.h"
#include "core/UserInteraction.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace DateiverwaltungUa {

QString DBPfad;
QString SicherungsPfad;
QString AnmOrdnerPfad;
QString AnmOrdner;
QStringList KompFiles;
QString KompFolder;

void loadPrefs()
{
    DBPfad = ProgramHome::file(QStringLiteral("Wabo.rbd"));
    QFile f(ProgramHome::file(QStringLiteral("Wabo.pref")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.startsWith(QLatin1Char('#')))
            continue;
        const int blank = line.indexOf(QLatin1Char(' '));
        const QString key = blank < 0 ? line.mid(1) : line.mid(1, blank - 1);
        const QString value = blank < 0 ? QString() : line.mid(blank + 1);
        if (key == QLatin1String("DB") && !value.isEmpty())
            DBPfad = value;
        else if (key == QLatin1String("Sichern"))
            SicherungsPfad = value;
        else if (key == QLatin1String("AnmOrdner"))
            AnmOrdnerPfad = value;
    }
}

void prefspeichern()
{
    QSaveFile f(ProgramHome::file(QStringLiteral("Wabo.pref")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        ui().showMessage(QStringLiteral("Die Datei Wabo.pref oder der Programmordner sind schreibgeschützt! Bitte Schreibschutz entfernen."));
        return;
    }
    auto line = [&f](const QString &key, const QString &value) {
        QString v = value;
        v.remove(QLatin1Char('\n'));
        v.remove(QLatin1Char('\r'));
        f.write((QLatin1Char('#') + key + QLatin1Char(' ') + v + QLatin1Char('\n')).toUtf8());
    };
    line(QStringLiteral("DB"), DBPfad);
    line(QStringLiteral("Sichern"), SicherungsPfad);
    line(QStringLiteral("AnmOrdner"), AnmOrdnerPfad);
    if (!f.commit())
        ui().showMessage(QStringLiteral("Die Datei Wabo.pref oder der Programmordner sind schreibgeschützt! Bitte Schreibschutz entfernen."));
}

} // namespace DateiverwaltungUa
