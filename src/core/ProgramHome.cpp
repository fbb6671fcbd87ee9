#include "core/ProgramHome.h"

#include <QCoreApplication>
#include <QDir>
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
} // namespace

QString init(const QStringList &arguments)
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
    if (chosen.isEmpty() && QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        if (writableFolder(appDir))
            chosen = appDir;
    }
    if (chosen.isEmpty()) {
        QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        if (xdg.isEmpty())
            xdg = QDir::homePath() + QStringLiteral("/.local/share");
        chosen = xdg + QStringLiteral("/Wabo");
    }
    setPath(chosen);
    return g_home;
}

void setPath(const QString &folder)
{
    QDir().mkpath(folder);
    g_home = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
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

} // namespace ProgramHome
