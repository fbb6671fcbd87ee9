#pragma once
// Settings of the preference file and file-related module properties.

#include <QString>

namespace DateiverwaltungUa {

extern QString DBPfad;          // location of the main database (key DB)
extern QString SicherungsPfad;  // backup folder (key Sichern); may be empty
extern QString AnmOrdnerPfad;   // remarks folder (key AnmOrdner)
extern QString AnmOrdner;       // the folder of the remark files

// Reads Wabo.pref from the program home into the settings.
void loadPrefs();
// Writes Wabo.pref anew from the settings.
void prefspeichern();
// Lets the user choose the backup folder; returns SicherungsPfad.
QString OrdnerSicherungskopien();

} // namespace DateiverwaltungUa
