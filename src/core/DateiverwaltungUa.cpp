#include "core/DateiverwaltungUa.h"

#include "core/ProgramHome.h"
#include "core/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace DateiverwaltungUa {

QString DBPfad;
QString SicherungsPfad;
QString AnmOrdnerPfad;
QString AnmOrdner;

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

QString OrdnerSicherungskopien()
{
    const QString chosen = ui().chooseFolder(QStringLiteral("Auswählen"), SicherungsPfad);
    if (chosen.isEmpty())
        return SicherungsPfad;
    QDir dir(chosen);
    QString target = dir.dirName() == QLatin1String("Sicherungskopien") ? dir.absolutePath()
                                                                         : dir.filePath(QStringLiteral("Sicherungskopien"));
    if (!QDir().mkpath(target)) {
        ui().showMessage(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(QDir::toNativeSeparators(target)));
        return SicherungsPfad;
    }
    target = QDir::toNativeSeparators(target);
    if (target != SicherungsPfad) {
        SicherungsPfad = target;
        prefspeichern();
    }
    return SicherungsPfad;
}

} // namespace DateiverwaltungUa
