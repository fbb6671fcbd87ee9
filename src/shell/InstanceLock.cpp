#include "shell/InstanceLock.h"

#include "core/ProgramHome.h"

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
