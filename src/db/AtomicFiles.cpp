#include "db/AtomicFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace AtomicFiles {

namespace {

QMutex g_lock;
QSet<QString> g_inUse;   // temporary files this run is writing (absolute paths)
StepHook g_hook;

QString absolute(const QString &file)
{
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

void forget(const QString &temp)
{
    QMutexLocker lock(&g_lock);
    g_inUse.remove(absolute(temp));
}

bool syncPath(const QString &path, bool folder)
{
    const QByteArray p = QFile::encodeName(path);
    int fd = ::open(p.constData(), O_RDONLY | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
#ifdef F_FULLFSYNC
    bool ok = ::fcntl(fd, F_FULLFSYNC) == 0 || ::fsync(fd) == 0;
#else
    bool ok = ::fsync(fd) == 0;
#endif
    // Some file systems cannot sync a folder; the rename itself stands.
    if (!ok && folder && (errno == EINVAL || errno == EBADF))
        ok = true;
    ::close(fd);
    return ok;
}

} // namespace

QString reserve(const QString &finalFile, QString *error)
{
    const QFileInfo fi(finalFile);
    QTemporaryFile tmp(fi.absoluteDir().filePath(fi.fileName() + QStringLiteral(".XXXXXX.wabo-tmp")));
    tmp.setAutoRemove(false);
    if (!tmp.open()) {
        if (error)
            *error = QStringLiteral("Im Ordner %1 kann keine Datei angelegt werden.")
                         .arg(QDir::toNativeSeparators(fi.absolutePath()));
        return QString();
    }
    const QString name = absolute(tmp.fileName());
    tmp.close();
    QMutexLocker lock(&g_lock);
    g_inUse.insert(name);
    return name;
}

bool place(const QString &temp, const QString &finalFile, Existing existing, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2")
                         .arg(QDir::toNativeSeparators(finalFile), why);
        return false;
    };
    if (!syncFile(temp))
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (existing == Existing::Keep) {
        // Qt renames without replacing in one step where the system can.
        QFile f(temp);
        if (QFileInfo::exists(finalFile) || !f.rename(finalFile))
            return fail(QStringLiteral("Eine Datei dieses Namens gibt es schon."));
    } else {
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(finalFile).toStdString(), ec);
        if (ec)
            return fail(QString::fromLocal8Bit(ec.message().c_str()));
    }
    forget(temp);
    syncFolder(QFileInfo(finalFile).absolutePath());
    return true;
}

void discard(const QString &temp)
{
    if (temp.isEmpty())
        return;
    QFile::remove(temp);
    forget(temp);
}

QRegularExpression temporaryNames(const QString &finalName)
{
    return QRegularExpression(QStringLiteral("^(?:%1)\\.[A-Za-z0-9]{6}\\.(?:wabo-tmp|part)(?:-journal)?$").arg(finalName));
}

int removeLeftovers(const QString &folder, const QRegularExpression &pattern)
{
    int removed = 0;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString path = absolute(dir.filePath(name));
        {
            QMutexLocker lock(&g_lock);
            if (g_inUse.contains(path))
                continue;
        }
        if (QFileInfo(path).isSymLink())
            continue;
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

bool syncFile(const QString &file)
{
    return syncPath(file, false);
}

bool syncFolder(const QString &folder)
{
    return syncPath(folder, true);
}

void setStepHook(StepHook hook)
{
    QMutexLocker lock(&g_lock);
    g_hook = std::move(hook);
}

void step(const QString &name)
{
    StepHook hook;
    {
        QMutexLocker lock(&g_lock);
        hook = g_hook;
    }
    if (hook)
        hook(name);
}

} // namespace AtomicFiles
