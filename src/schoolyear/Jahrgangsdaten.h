#pragma once
// The logic of the year-group window: choosing the working year group,
// saving, renaming and deleting a year group, the subject lists of a class
// level and their checks, the class and teaching-allocation exports and the
// activation of a backup database. Plain functions on the main database
// (globalsModule::WaboDb unless a database is passed); messages and
// questions go through ui(). The window only gathers the choices.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class Database;

namespace Jahrgangsdaten {

// ---- Class level and half-year ---------------------------------------------

// Level and half-year of a year group that entered class 5 in `beginn`, on
// the day `heute`: the half-year changes on 1 February and 1 August, the
// level on 1 August. The level is not limited to 5..10.
struct Stand {
    int klStufe = 0;
    int hj = 1;
};
Stand standAm(int beginn, const QDate &heute);

// The level and half-year the program works with for the year group `name`:
// standAm, then the kind check (globalsModule::PruefeIVK, which sets the
// kind flags and may set the context's level and stage), the fixed levels of
// preparatory classes ("IVK 8" -> 8, "IVK 10", "IVK", "Basis" -> 10) and a
// year group entering class 5 next August shown as 5/1. Writes KlStufe and
// Hj of the working context.
Stand arbeitsstand(const QString &name, int beginn, const QDate &heute);

// The stage code of a level and half-year: "051", "072", "101".
QString stufeCode(int klStufe, int hj);
// The year report at a level: levels 5, 7 and 8 as the year group's row
// says (Jahresnoten5/7/8 = 1), every other level always. False without a
// row or when the query fails.
bool HoleJahresnoten(const QString &name, int klStufe);

// ---- Choosing a year group -------------------------------------------------

// What the window shows after a year group of the list was chosen.
struct Auswahl {
    bool gefunden = false;       // the row exists
    bool abgelehnt = false;      // school form GS or RS: can only be deleted
    bool stufeGueltig = false;   // the derived level lies in 5..10
    QString name;
    QString beginn;              // JahrgBeginn as text
    QString nummer;              // JahrgNummer as text
    QString schulform;           // the year group's school form (or the school's)
    int klStufe = 0;
    int hj = 1;
    QString zAusgabe;            // report date of the stage
    bool jahrNotenSichtbar = false;
    bool jahrNotenAn = false;
    bool lbnSichtbar = false;
    bool lbnAn = false;
};

// Makes the year group `name` the working year group as far as a choice in
// the list does (name, entry year, school form, level, half-year, stage code,
// kind flags, year-report and integrated-science flags, subject-list column)
// and returns what the window shows. A year group whose level falls outside
// 5..10 keeps its name and school form in the context, but no level or stage
// code: the caller says so. Nothing is written.
Auswahl waehle(const QString &name, const QDate &heute);

// The text shown when a chosen year group's level lies outside 5..10.
QString stufeAusserhalbText(const QString &name, int klStufe);

// Leaving the window: completes the working context for the year group
// `name` chosen in the list (school form, half-year from the switch, class
// letters, stage code and band, classes, school year) and writes the title
// "Jahrgang <shown name> (<level>/<half-year>)" into the first menu. False
// (nothing changed) when the name has no row.
bool ausgang(const QString &name, const QString &angezeigt, bool halbjahr1An);
// "Jahrgang 2019 (7/2)".
QString titel(const QString &name, int klStufe, int hj);

// ---- Saving, renaming, deleting --------------------------------------------

struct Eingabe {
    QString name;          // name field as typed
    QString beginn;        // entry-year field
    QString nummer;        // id label; empty for a new year group
    QString schulform;     // text of the school-form pop-up ("" = the school's)
    bool lbn = false;
    bool jahrNoten = false;
    QString zAusgabe;
    QString wp[6];         // compulsory subjects, elective areas 1..5
};

enum class Gespeichert { Abgelehnt, Fehler, Neu, Gespeichert, Umbenannt };

// Checks and saves the year group in one transaction. A new one (empty
// nummer) gets the next id; an existing one is rewritten, and a changed name
// is carried into every table that names the year group once the user
// confirms. Refusals and errors are shown; nothing is written then.
Gespeichert speichern(const Eingabe &e);

// The refusal text for a year-group name, or the empty text when the name
// may be used. `ausser` is the id whose own name does not count as taken.
QString namensfehler(const QString &name, qint64 ausser = -1);

enum class Geloescht { Abgebrochen, Abgelehnt, Fehler, Geloescht };

// After the confirmation and a backup copy of the database, deletes the
// year group with every row of its students, its classes, courses and
// course memberships in one transaction. Deleting the working year group
// clears the working context.
Geloescht loeschen(const QString &name);

// ---- Subject lists ---------------------------------------------------------

// The six lists of the working year group at the working level: loads the
// row into the context (Faechernamen::Fachfolgen) and returns the texts the
// areas show (areas 2..5 stay empty with a single elective area). Empty
// texts when the row is missing.
struct Listen {
    QString wp[6];
};
Listen HoleJahrgangsFaecher();

// The change check of one list: the removed codes of `alt` (codes as
// loaded) against the new text. Refuses removing a code that has courses of
// the kind `kursart` at the working stage; asks before deleting grades of it.
// Returns false when the list must not be saved. `geloescht` counts the
// students whose grades were deleted.
bool FachKzlListeAendern(const QString &kursart, const QStringList &alt, const QString &neu, int *geloescht = nullptr);

// Saves the six lists of the working level into the row with id `nummer`,
// after the change check of each list, in one transaction. False when the
// lists were not saved (the reason is shown).
bool FaecherSpeichern(const QString &nummer, const QString wp[6]);

// The codes of the loaded list of a group (0 = compulsory, 1..5 = areas).
QStringList geladeneListe(int gruppe);

// "Kontrolle": the findings on the compulsory list `liste` of a level
// (Stadtteilschule rules when `sts`), joined as the text window shows them;
// the closing text when there is none.
QString pruefeListe(const QString &liste, int klStufe, bool sts, bool kurskuerzelOk);
// The list begins with Deu, Mat, Eng (case ignored).
bool kopfKorrekt(const QString &liste);
// "Deu, Mat, Eng, " followed by the other codes in their order.
QString kopfKorrigiert(const QStringList &codes);
// Writes the corrected compulsory list of the working year group and level
// and loads it into the context. Returns the list (the unchanged one when
// the row is missing).
QString KorrekturPflichtfaecher(const QString &liste);

// ---- Exports for the school-dates program ---------------------------------

// "Klassen.txt": one line "class;tutor1;tutor2" per class of the year groups
// in the given order.
QStringList klassenZeilen(const QStringList &jahrgaenge);
// "UnterrVert <name>.txt": one line "teacher;subject;class" per teacher,
// subject (or "Tut") and class, for the courses at the stage `stufe`.
// `hinweis` receives a note when the year group exceeds what the school-dates
// program reads (13 classes, 38 subjects).
QStringList unterrVertZeilen(const QString &jahrgang, const QString &stufe, QString *hinweis = nullptr);
// Writes the lines (each ended by a line end) atomically; false and a
// message when the file cannot be written.
bool schreibeZeilen(const QString &file, const QStringList &lines);

// ---- Backup activation -----------------------------------------------------

// Makes the chosen backup file the main database: refuses a file that is no
// database of the program; takes a backup copy of the current database
// first and stops when none could be written. An SQLite main database is
// replaced atomically by the chosen file and opened as at start; a server
// main database is refilled from the file by the copy worker. True when the
// activation went ahead.
bool sicherungAktivieren(const QString &file);

// How the main database is opened again after its file was replaced (the
// shell sets the opening of the start, with its repair). Returns whether a
// database is open.
extern std::function<bool()> hauptdatenbankOeffnen;
// Called after a year group was created, renamed, deleted or inserted (the
// shell refills its year-group menus, so that none offers a year group that
// is gone).
extern std::function<void()> jahrgaengeGeaendert;
void meldeJahrgaengeGeaendert();

} // namespace Jahrgangsdaten
