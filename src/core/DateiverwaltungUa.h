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

namespace Druck {
class Graphics;
}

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

// --- Teacher remark files --------------------------------------------------
// The remark text of a student and whether it came from an enciphered file
// (left unchanged when no file was read).
QString AnmerkungLesen(qint64 schNummer, bool &verschluesselt);
// The candidate files in search order (for the tests and AnmerkungLesen):
// plain names first in remarks, year-group and class folder, then the
// enciphered ones. Names that would leave the remarks folder are left out.
QStringList AnmerkungKandidaten(const QString &anmOrdner, const QString &klarName,
                                const QString &klasse);

// --- Level-problem list ----------------------------------------------------
struct ProblemNiveauZeile {
    int seite = 0;      // page index, 0 = first page
    int y = 0;          // y position in points
    QString text;
};
// Places the two headings and the entries (one line each, as handed over) on
// pages: x 50, line height 16, first line at the top margin + 20, the entries
// from line 3 on; page 1 holds at most 61 entries, every further page 60 from
// its line 2 on (the headings are not repeated). A page also ends before a
// line that would come closer than one line height to the page foot
// (pageHeight 0: no such limit). No empty page follows the last entry.
QList<ProblemNiveauZeile> ProblemNiveauLayout(const QStringList &entries, int raOb, int pageHeight);
// Draws the whole list once on g (a new preview page when g is empty on the
// preview path), starting the document with Druck::SeiteEinrichten.
void ProblemNiveauListe(std::shared_ptr<Druck::Graphics> &g, int pageWidth, int pageHeight, const QStringList &entries);
// Prints the list: preview first, the printer on request.
void ProblemNiveau(const QStringList &entries);

// --- Window placement --------------------------------------------------------
// Left and top edge that put a window at the right edge of a screen,
// vertically centred.
QPoint rechterRand(const QSize &screen, const QSize &window);
// Places the window at the right edge of the main screen, vertically centred.
void WindowToRight(QWidget *window);

} // namespace DateiverwaltungUa
