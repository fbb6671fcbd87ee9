#include "core/DateiverwaltungUa.h"

#include "core/ProgramHome.h"
#include "core/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

namespace DateiverwaltungUa {

QString OrdnerSicherungskopien()
{
    const QString chosen = ui().chooseFolder(QStringLiteral("Auswählen"), ProgramHome::beside(QString()));
    if (chosen.isEmpty())
        return SicherungsPfad;
    QString folder = QDir::cleanPath(chosen);
    if (QFileInfo(folder).fileName() != QLatin1String("Sicherungskopien"))
        folder = QDir(folder).filePath(QStringLiteral("Sicherungskopien"));
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        ui().showMessage(QStringLiteral("Der Ordner ") + QDir::toNativeSeparators(folder)
                         + QStringLiteral(" konnte nicht angelegt werden."));
        return SicherungsPfad;
    }
    SicherungsPfad = QDir::toNativeSeparators(folder);
    prefspeichern();
    return SicherungsPfad;
}

} // namespace DateiverwaltungUa
