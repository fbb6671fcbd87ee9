#pragma once
// The program home: the folder of everything "beside the program" (the
// database Wabo.rbd, the preference file Wabo.pref, pictures, templates,
// exports). Chosen in this order: --home DIR, the environment variable
// WABO_HOME, the program's own folder when writable, else
// $XDG_DATA_HOME/Wabo/Programm, so that the folders "one level up" (backups,
// remarks, ...) lie together in $XDG_DATA_HOME/Wabo.

#include <QString>
#include <QStringList>

namespace ProgramHome {

// Decides the home from the command line and the environment; creates the
// folder when it does not exist. Called once at start; tests call setPath.
QString init(const QStringList &arguments);
// The same with the program's own folder given (tests).
QString init(const QStringList &arguments, const QString &programFolder);
void setPath(const QString &folder);
// The home folder (absolute, without trailing separator).
QString path();
// A file or folder inside the home.
QString file(const QString &name);
// A file or folder "one level up", beside the home.
QString beside(const QString &name);

// The home used when nothing else is given: $XDG_DATA_HOME/Wabo/Programm.
QString defaultHome();
// Earlier versions used $XDG_DATA_HOME/Wabo itself as that home. True when
// the home is the default one, holds no database, and the old default holds
// one that is still to be moved.
bool oldHomeWaiting();
// Moves the database and the preference file of the old default home into
// the home (one rename each, nothing replaced). Returns the German note for
// the user, or the empty text when there was nothing to move.
QString moveOldHome();
// Where a file of the old default home that is no longer there now lies,
// when it lies in the home; the empty text for any other file.
QString movedTo(const QString &oldFile);

} // namespace ProgramHome
