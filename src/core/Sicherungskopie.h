#pragma once
// Dated backup copies of the main database in the backup folder.

#include <QDateTime>
#include <QString>

#include <functional>

namespace DateiverwaltungUa {

// "Wabo(YYYY-MM-DD HH.MM).rbd" for the moment given.
QString Sicherungsname(const QDateTime &moment);
// The free name for a backup at that moment in the folder: the plain name, or
// the name with "_2", "_3", ... before ".rbd" when it is taken already.
QString freierSicherungsname(const QString &folder, const QDateTime &moment);
// Writes a backup file into `folder`: `write` fills a temporary file there,
// which then gets the name that `name` gives (asked again when another file
// takes that name first); no existing file is ever replaced, and no file
// under a backup name is ever incomplete. Leftovers of killed backups in the
// folder are removed first. Returns the file written, or the empty text.
QString writeBackup(const QString &folder, const std::function<QString()> &name,
                    const std::function<bool(const QString &temp)> &write);
// Removes the temporary files that killed backups left in `folder`.
void removeBackupLeftovers(const QString &folder);
// Takes a dated copy of the main database into the backup folder. True when
// a copy was made; every outcome is reported to the user. Never throws.
bool Sicherungskopie();

} // namespace DateiverwaltungUa
