#pragma once
// The single-instance lock "MutexWabo": a lock file in the program home.
// A lock left behind by a process that no longer runs is taken over.

#include <QString>

#include <memory>

class QLockFile;

namespace globalsModule {
// The lock of this instance (nullptr until the start-up has created it).
extern std::unique_ptr<QLockFile> mMutex;
} // namespace globalsModule

namespace InstanceLock {
// The lock file's path.
QString pfad();
// Creates the lock and tries to take it without waiting; false when another
// running process holds it or the lock file cannot be made.
bool nehmen();
// After a failed nehmen(): true when another running instance holds the
// lock (not when the file could not be made).
bool vonAnderemGehalten();
// After a failed nehmen(): the German message for the user, one for each
// case (another instance runs / the folder is not writable / other error).
QString fehlerText();
// True when this instance holds the lock.
bool gehalten();
// Releases the lock if this instance holds it.
void freigeben();
} // namespace InstanceLock
