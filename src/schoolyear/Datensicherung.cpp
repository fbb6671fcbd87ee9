#include "schoolyear/Datensicherung.h"

#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "core/db/SQLManagement.h"
#include "core/globalsModule.h"

#include <QDir>
#include <QFileInfo>

namespace Datensicherung {

Ergebnis Kopie(QString *meldung, QString *datei)
{
    auto say = [meldung](const QString &text) {
        if (meldung)
            *meldung = text;
    };
    auto *handle = dynamic_cast<SQLManagement::SqliteDBHandle *>(globalsModule::WaboDb.get());
    if (!handle) {
        say(QStringLiteral("Von einer Server-Datenbank wird hier keine Sicherungskopie angelegt."));
        return Ergebnis::KeineDatei;
    }
    QString folder = DateiverwaltungUa::SicherungsPfad;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = ProgramHome::beside(QStringLiteral("Sicherungskopien"));
        QDir().mkpath(folder);
    }
    if (!QFileInfo(folder).isDir()) {
        say(QStringLiteral("Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum Ordner "
                           "Sicherungskopien in den Schuldaten."));
        return Ergebnis::Fehler;
    }
    const QString stamp = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH.mm"));
    QDir dir(folder);
    QString target = dir.filePath(QStringLiteral("Wabo(") + stamp + QStringLiteral(").rbd"));
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = dir.filePath(QStringLiteral("Wabo(") + stamp + QLatin1Char(' ') + QString::number(n)
                              + QStringLiteral(").rbd"));
    if (!handle->backupTo(target)) {
        QFile::remove(target);
        say(QStringLiteral("Fehler bei der Sicherungskopie."));
        return Ergebnis::Fehler;
    }
    if (datei)
        *datei = target;
    say(QStringLiteral("Eine Sicherungskopie von Wabo.rbd wurde gespeichert."));
    return Ergebnis::Gespeichert;
}

} // namespace Datensicherung
