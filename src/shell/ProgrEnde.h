#pragma once
// The program's end: closes the main database and offers a backup copy at
// most once per run.

namespace DateiverwaltungUa {
// Closes the database (unless no database was opened at start), then asks
// "Soll eine Sicherungskopie der Wabo-Datenbank gespeichert werden?" unless
// the end was decided by the program (globalsModule.ok_ende) or no database
// exists. Sets ok_ende, so later calls ask nothing.
void ProgrEnde();
} // namespace DateiverwaltungUa
