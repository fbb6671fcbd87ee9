#pragma once
// Settings of the preference file and file-related module properties, the
// backup copies, the enciphered exchange files, the teacher remark files and
// the window placement.

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QList>
#include <QString>

#include <memory>
#include <QStringList>

#include <functional>

class QWidget;

namespace DateiverwaltungUa {

// --- Preference file Wabo.pref ----------------------------------------------
extern QString DownloadPfad;      // key Download
extern QString OrdnBausteinePfad; // key PfadBau: path of the remark text-block folder
extern QString OrdnBausteine;     // that folder when it exists; empty = none
extern QString Codierung;         // key Code: code page of exchanged text files
extern QString DBPfad;            // location of the main database (key DB)
extern QString SicherungsPfad;    // backup folder (key Sichern); may be empty
extern QString AnmOrdnerPfad;     // remarks folder (key AnmOrdner)
extern QString AnmOrdner;         // the folder of the remark files; empty = none
// The administrator password digest of the school record (column AMP);
// empty when the school has no start password.
extern QString AdmPW;

// The competence grids that suit the working class level, in display
// order, and the grid folder last looked up.
extern QStringList KompFiles;
extern QString KompFolder;

// Saves a picture of the window as a JPEG file chosen by the user (the
// window's title proposed as the name); nothing without a window.
void Screenshot(QWidget *window);

// One key line of the preference file with its continuation lines.
struct directiveClass {
    QString name;   // the key, lower case
    QString text;   // the value, continuation lines appended
};
extern QList<directiveClass> gDirectives;

// Parses the file into gDirectives (appending); false only for no file.
bool extractDirectives(const QString &file);
// Reads Wabo.pref from the program home into the settings, fills in the
// defaults and writes the file back. Called once at start-up.
void loadPrefs();
// Writes Wabo.pref anew from the settings, then PrinterMac.dat. False when
// nothing could be written (the user has been told).
bool prefspeichern();

// The lines prefspeichern writes, in order (without line ends).
QStringList prefZeilen();
// Reading a number of the preference file: the leading decimal number of the
// value, 0 when there is none.
double prefZahl(const QString &value);
// The caption of the page-format menu item for a page size in points.
QString papierformatText(double widthPt, double heightPt);

// Menu captions that the reading of the preferences sets (item names of the
// menu bar: SchriftFonts, Fontgroesse, Linienbreite, DruckPageSetup). The
// application shell installs the setter; without one nothing happens.
using MenuCaptionSetter = std::function<void(const QString &item, const QString &caption)>;
void setMenuCaptionSetter(MenuCaptionSetter setter);

// --- Backup copies: see core/Sicherungskopie.h -------------------------------
// Lets the user choose the backup folder (a folder named "Sicherungskopien",
// or that child of the chosen folder, created when missing), stores it and
// writes the preference file. Returns SicherungsPfad (unchanged on cancel).
QString OrdnerSicherungskopien();

// --- Enciphered exchange files ---------------------------------------------
// The key of the exchange files. It must match the course teachers' program.
QByteArray Austauschschluessel();
QByteArray standardAustauschschluessel();   // "K7qd", shared with the course teachers' program
void setAustauschschluessel(const QByteArray &key);
// Writes the text enciphered into the file (replaced atomically). Throws
// std::runtime_error when the file cannot be written or the key is empty.
void verschluesseln(const QString &text, const QString &file);
// Reads an enciphered exchange file back into cleaned text; the empty text
// for a missing file or a name not ending in ".bin". Throws on a file that
// cannot be read, a size that is not a multiple of 8, or an empty key.
QString Entschluesseln(const QString &file);

// --- Window placement --------------------------------------------------------
// Left and top edge that put a window at the right edge of a screen,
// vertically centred.
QPoint rechterRand(const QSize &screen, const QSize &window);
// Places the window at the right edge of the main screen, vertically centred.
void WindowToRight(QWidget *window);

} // namespace DateiverwaltungUa
