#pragma once
// Files that appear complete or not at all.
//
// A database file that the program writes in bulk (backup, archive, the
// copy taken before the repair's clean-up, a restore, a decrypted file) is
// built under a temporary name in the folder of its final name,
// "<final name>.<six letters or digits>.wabo-tmp", synced, and renamed into
// place in one step; the folder is synced after the rename, so a power cut
// right after "done" cannot take the file back. A run that is killed leaves
// at most such a temporary file, never a file under a final name; the next
// run of the same kind removes it (only names of exactly that pattern, and
// never one that this program run is still writing).
//
// Bulk writes call step() at the points where a kill would hurt most; a test
// installs a hook there that throws, to imitate a kill at that point.

#include <QRegularExpression>
#include <QString>

#include <functional>

namespace AtomicFiles {

enum class Existing {
    Keep,      // an existing file under the final name is never replaced
    Replace,   // an existing file is replaced in the same single step
};

// Reserves a new temporary name for building `finalFile` in its folder (an
// empty file of that name is made, so nobody else takes it). The name stays
// marked as in use by this run until place() or discard(). Empty text and
// `error` when the folder takes no file.
QString reserve(const QString &finalFile, QString *error = nullptr);

// Syncs the finished `temp`, renames it to `finalFile` and syncs the folder.
// With Existing::Keep an existing `finalFile` makes the call fail. On
// failure `temp` stays (the caller may try another name, or discard it).
// True when the file is in place.
bool place(const QString &temp, const QString &finalFile, Existing existing, QString *error = nullptr);

// Removes a temporary file that will not be placed.
void discard(const QString &temp);

// The pattern of the temporary names for final names that match
// `finalName` (a regular expression for the whole final name), with the
// journal SQLite may leave beside such a file. The temporary names of earlier
// versions ("<final name>.XXXXXX.part") match too.
QRegularExpression temporaryNames(const QString &finalName);

// Removes the files in `folder` whose names match `pattern` (whole name),
// except those this run is still writing. Returns how many were removed.
int removeLeftovers(const QString &folder, const QRegularExpression &pattern);

// fsync of a file, and of a folder (so that a rename in it is kept).
bool syncFile(const QString &file);
bool syncFolder(const QString &folder);

// The points of the bulk writes where a test may imitate a kill. Without a
// hook installed step() does nothing.
using StepHook = std::function<void(const QString &step)>;
void setStepHook(StepHook hook);
void step(const QString &name);

// Removes a temporary file when the operation leaves early (an error or an
// exception); release() once the file is placed.
class TemporaryGuard {
public:
    explicit TemporaryGuard(QString temp = QString()) : m_temp(std::move(temp)) {}
    ~TemporaryGuard()
    {
        if (!m_temp.isEmpty())
            discard(m_temp);
    }
    TemporaryGuard(const TemporaryGuard &) = delete;
    TemporaryGuard &operator=(const TemporaryGuard &) = delete;
    void reset(const QString &temp) { m_temp = temp; }
    void release() { m_temp.clear(); }

private:
    QString m_temp;
};

} // namespace AtomicFiles
