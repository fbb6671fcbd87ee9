#pragma once
// Settings of the preference file and file-related module properties.

#include <QString>
#include <QStringList>

class QWidget;

namespace DateiverwaltungUa {

extern QString DBPfad;          // location of the main database (key DB)
extern QString SicherungsPfad;  // backup folder (key Sichern); may be empty
extern QString AnmOrdnerPfad;   // remarks folder (key AnmOrdner)
extern QString AnmOrdner;       // the folder of the remark files

// The competence grids that suit the working class level, in display
// order, and the grid folder last looked up.
extern QStringList KompFiles;
extern QString KompFolder;

// Saves a picture of the window as a JPEG file chosen by the user (the
// window's title proposed as the name); nothing without a window.
void Screenshot(QWidget *window);

// Reads Wabo.pref from the program home into the settings.
void loadPrefs();
// Writes Wabo.pref anew from the settings.
void prefspeichern();

} // namespace DateiverwaltungUa
