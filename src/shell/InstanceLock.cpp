#include "shell/InstanceLock.h"

#include "core/ProgramHome.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace globalsModule {
std::unique_ptr<QLockFile> mMutex;
} // namespace globalsModule

namespace InstanceLock {

QString pfad()
{
    return ProgramHome::file(QStringLiteral("MutexWabo.lock"));
}

bool nehmen()
{
    globalsModule::mMutex = std::make_unique<QLockFile>(pfad());
    // No age limit: a lock is stale only when its process has gone, which
    // QLockFile checks by the process id it wrote.
    globalsModule::mMutex->setStaleLockTime(0);
    // tryLock takes over the lock file of a process that no longer runs.
    return globalsModule::mMutex->tryLock(0);
}

bool vonAnderemGehalten()
{
    return globalsModule::mMutex && globalsModule::mMutex->error() == QLockFile::LockFailedError;
}

QString fehlerText()
{
    const QString ordner = QDir::toNativeSeparators(QFileInfo(pfad()).absolutePath());
    const QLockFile::LockError e = globalsModule::mMutex ? globalsModule::mMutex->error() : QLockFile::UnknownError;
    switch (e) {
    case QLockFile::LockFailedError:
        return QStringLiteral("Das Programm läuft schon. Es kann nicht noch einmal gestartet werden!");
    case QLockFile::PermissionError:
        return QStringLiteral("Im Programmordner %1 darf das Programm nicht schreiben. Es kann nicht gestartet "
                              "werden; bitte die Schreibrechte für diesen Ordner prüfen.")
            .arg(ordner);
    default:
        return QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden (ist %2 ein Ordner?). Das Programm kann "
                              "nicht gestartet werden.")
            .arg(QDir::toNativeSeparators(pfad()), ordner);
    }
}

bool gehalten()
{
    return globalsModule::mMutex && globalsModule::mMutex->isLocked();
}

void freigeben()
{
    if (gehalten())
        globalsModule::mMutex->unlock();
}

} // namespace InstanceLock
