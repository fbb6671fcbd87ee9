#pragma once
// Backup copy of an SQLite main database before a change of many rows, and
// for the start window's button "Sicherungskopie + Ende".

#include <QString>

namespace Datensicherung {

enum class Ergebnis {
    Gespeichert,     // a new copy lies in the backup folder
    KeineDatei,      // the main database is a server database: no file to copy
    Fehler           // no copy could be made
};

// Copies the open main database into the backup folder
// (DateiverwaltungUa::SicherungsPfad, else "Sicherungskopien" beside the
// program home) as "Wabo(yyyy-MM-dd HH.mm).rbd"; an existing copy of the same
// minute is never overwritten. The text for the user goes to *meldung.
Ergebnis Kopie(QString *meldung = nullptr, QString *datei = nullptr);

} // namespace Datensicherung
