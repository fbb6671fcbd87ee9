#pragma once
// Choice of the backup folder "Sicherungskopien".

#include <QString>

namespace DateiverwaltungUa {

// The backup folder's fixed name.
inline const QString kSicherungsordner = QStringLiteral("Sicherungskopien");

// Lets the user choose the backup folder itself or the folder that is to hold
// it (created there when missing). A new location is stored in SicherungsPfad
// and written to the preference file at once; a folder that cannot be created
// is reported and nothing is stored. Returns SicherungsPfad after the choice
// (unchanged when the user cancels).
QString OrdnerSicherungskopien();

// The same after the chooser: the chosen folder (empty = cancelled).
QString sicherungsordnerWaehlen(const QString &chosen);

} // namespace DateiverwaltungUa
