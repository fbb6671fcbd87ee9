#pragma once
// The program home: the folder of everything "beside the program" (the
// database Wabo.rbd, the preference file Wabo.pref, pictures, templates,
// exports). Chosen in this order: --home DIR, the environment variable
// WABO_HOME, the program's own folder when writable, $XDG_DATA_HOME/Wabo.

#include <QString>
#include <QStringList>

namespace ProgramHome {

// Decides the home from the command line and the environment; creates the
// folder when it does not exist. Called once at start; tests call setPath.
QString init(const QStringList &arguments);
void setPath(const QString &folder);
// The home folder (absolute, without trailing separator).
QString path();
// A file or folder inside the home.
QString file(const QString &name);
// A file or folder "one level up", beside the home.
QString beside(const QString &name);

} // namespace ProgramHome
