#include "core/OrdnerSicherungskopien.h"

#include "core/DateiverwaltungUa.h"
#include "core/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

namespace DateiverwaltungUa {

namespace {

Qt::CaseSensitivity pathCase()
{
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool sameFolder(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (QDir::cleanPath(QDir::fromNativeSeparators(a)).compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), pathCase()) == 0)
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void store(const QString &folder)
{
    SicherungsPfad = QDir::toNativeSeparators(QDir::cleanPath(folder));
    prefspeichern();
}

} // namespace

QString sicherungsordnerWaehlen(const QString &chosen)
{
    if (chosen.isEmpty())
        return SicherungsPfad;
    const QFileInfo info(chosen);
    if (info.fileName().compare(kSicherungsordner, Qt::CaseInsensitive) == 0) {
        if (!info.isDir()) {
            ui().showMessage(QStringLiteral("Der Ordner '") + QDir::toNativeSeparators(chosen)
                             + QStringLiteral("' ist nicht vorhanden. Der Ordner für die Sicherungskopien wurde nicht geändert."));
            return SicherungsPfad;
        }
        store(info.absoluteFilePath());
        return SicherungsPfad;
    }
    const QString child = QDir(info.absoluteFilePath()).filePath(kSicherungsordner);
    if (QFileInfo(child).isDir()) {
        if (!sameFolder(child, SicherungsPfad))
            store(child);
        return SicherungsPfad;
    }
    if (!info.isDir() || !QDir(info.absoluteFilePath()).mkdir(kSicherungsordner) || !QFileInfo(child).isDir()) {
        ui().showMessage(QStringLiteral("Der Ordner 'Sicherungskopien' konnte in '") + QDir::toNativeSeparators(info.absoluteFilePath())
                         + QStringLiteral("' nicht angelegt werden. Bitte einen anderen Ordner wählen."));
        return SicherungsPfad;
    }
    store(child);
    return SicherungsPfad;
}

QString OrdnerSicherungskopien()
{
    // The chooser opens where the platform puts it; "Auswählen" is the only
    // caption given.
    return sicherungsordnerWaehlen(ui().chooseFolder(QStringLiteral("Auswählen"), QString()));
}

} // namespace DateiverwaltungUa
