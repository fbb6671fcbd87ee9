#include "core/ProgramHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ProgramHome {
namespace {
QString g_home;

bool writableFolder(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.wabo-write-test-XXXXXX"));
    return probe.open();
}

QString clean(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString oldHome()
{
    return QFileInfo(defaultHome()).absolutePath();
}
} // namespace

QString init(const QStringList &arguments)
{
    return init(arguments, QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

QString init(const QStringList &arguments, const QString &programFolder)
{
    QString chosen;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--home") && i + 1 < arguments.size()) {
            chosen = arguments.at(i + 1);
            break;
        }
        if (a.startsWith(QLatin1String("--home="))) {
            chosen = a.mid(7);
            break;
        }
    }
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable("WABO_HOME");
    if (chosen.isEmpty() && writableFolder(programFolder))
        chosen = programFolder;
    if (chosen.isEmpty())
        chosen = defaultHome();
    setPath(chosen);
    return g_home;
}

void setPath(const QString &folder)
{
    QDir().mkpath(folder);
    g_home = clean(folder);
}

QString path()
{
    if (g_home.isEmpty())
        init(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
    return g_home;
}

QString file(const QString &name)
{
    return QDir(path()).filePath(name);
}

QString beside(const QString &name)
{
    QDir up(path());
    up.cdUp();
    return up.filePath(name);
}

QString defaultHome()
{
    QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (xdg.isEmpty())
        xdg = QDir::homePath() + QStringLiteral("/.local/share");
    return clean(xdg + QStringLiteral("/Wabo/Programm"));
}

bool oldHomeWaiting()
{
    return path() == defaultHome() && !QFileInfo::exists(file(QStringLiteral("Wabo.rbd")))
        && QFileInfo(QDir(oldHome()).filePath(QStringLiteral("Wabo.rbd"))).isFile();
}

QString moveOldHome()
{
    if (!oldHomeWaiting())
        return QString();
    const QString from = oldHome();
    const QString to = path();
    QStringList moved;
    for (const QString &name : {QStringLiteral("Wabo.rbd"), QStringLiteral("Wabo.pref")}) {
        const QString source = QDir(from).filePath(name);
        const QString target = QDir(to).filePath(name);
        if (!QFileInfo(source).isFile() || QFileInfo::exists(target))
            continue;
        if (!QFile::rename(source, target)) {
            return QStringLiteral("Die Datei %1 im Ordner „%2“ konnte nicht in den Ordner „%3“ verschoben werden. "
                                  "Bitte die Datei von Hand dorthin verschieben.")
                .arg(name, QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
        }
        moved << name;
    }
    const QString what = moved.size() == 2
        ? QStringLiteral("Die Datenbank Wabo.rbd und die Einstellungsdatei Wabo.pref wurden")
        : QStringLiteral("Die Datenbank Wabo.rbd wurde");
    return what + QStringLiteral(" aus dem Ordner „%1“ in den Ordner „%2“ verschoben.")
                      .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
}

QString movedTo(const QString &oldFile)
{
    // Also after a start that was ended before it stored the new place.
    if (oldFile.isEmpty() || path() != defaultHome() || QFileInfo::exists(oldFile))
        return QString();
    const QFileInfo old(clean(oldFile));
    const QString moved = file(old.fileName());
    if (old.absolutePath() != oldHome() || !QFileInfo(moved).isFile())
        return QString();
    return moved;
}

} // namespace ProgramHome
