#pragma once
// Dated backup copies of the main database in the backup folder.

#include <QDateTime>
#include <QString>

namespace DateiverwaltungUa {

// "Wabo(YYYY-MM-DD HH.MM).rbd" for the moment given.
QString Sicherungsname(const QDateTime &moment);
// The free name for a backup at that moment in the folder: the plain name, or
// the name with "_2", "_3", ... before ".rbd" when it is taken already.
QString freierSicherungsname(const QString &folder, const QDateTime &moment);
// Takes a dated copy of the main database into the backup folder. True when
// a copy was made; every outcome is reported to the user. Never throws.
bool Sicherungskopie();

} // namespace DateiverwaltungUa
