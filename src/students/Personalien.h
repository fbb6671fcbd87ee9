#pragma once
// The personal record of one student as page "Schülerdaten" shows it: the
// row of Schueler, the subjects of the support need (Foerdern), and the
// rules by which the stored texts become the page's texts and switches.
// The window puts a Personalien into its controls, and reads it back from
// them to save the page.

#include <QString>

#include <optional>

class Database;

namespace Personalien {

// What the page shows of one stored student.
struct Daten {
    qint64 schNummer = 0;
    QString name, vorname, sprachen, geschlecht, klasse, email, jahrgang;
    QString gebtag, gebort, eintritt, abgang;   // dd.MM.yyyy, empty for no date
    bool ausland = false;                       // only set, never cleared by a load
    QString plz, schule, telefon, notiz, whl, nation;
    bool gNoten = false;
    QString abschlZiel, abschlZiel09;
    std::optional<QString> abschluss10;         // only from class level 10
    std::optional<QString> abschluss9;          // only from class level 9
    QString verbleib;
    int pfbArt = 0;                             // row of the kind-of-need pop-up
    int status = 0;                             // 0 none, 1 target-equal, 2 target-different
    QString profilname, profiltext;
    QString foerderFaecher;                     // support subjects as typed (saved from the page only)
};

// A first name ending in a blank shows that blank as "#" ("Anna " → "Anna#").
QString vornameAnzeige(const QString &vorname);
// "SEK…" (case ignored) or exactly "GyO" show "SEK II"; anything else as stored.
QString verbleibAnzeige(const QString &sekII);
// "1" or "I" → 1, "2" → 2, anything else 0 (case ignored).
int statusAnzeige(const QString &status);
// True for "G" (case ignored) only.
bool gNoten(const QString &bla);
// The short date of a stored date; empty for no date, blanks, 01.01.1900 or
// a text that is no date.
QString datumAnzeige(const QString &gespeichert);
// The row of the kind-of-need pop-up (0..2); values outside give the empty row.
int pfbArtZeile(qint64 statusArt);

// The ten basic fields in the order of the arrow keys; the field the arrow
// key moves to (down wraps from the last to the first, up stops at the first).
// Empty for a field outside the ten.
QString feldDaneben(const QString &feld, bool hoch);

// The support subjects of the student joined by ", " in the order the
// database delivers them; empty when there are none or the read fails.
QString foerderFaecher(Database &db, qint64 schNummer);
// The student's row; nothing when it is missing or the read fails.
// klStufe decides whether the qualifications of classes 9 and 10 are shown.
std::optional<Daten> lesen(Database &db, qint64 schNummer, int klStufe);

// --- Saving the page ---------------------------------------------------------------

// A qualification text as stored: its first blank removed; "kA" and "-"
// (case ignored) become "oA".
QString abschlussText(const QString &feld);

// What a save does when the student's year group is not the working one.
enum class Jahrgangswechsel {
    Keiner,          // same year group, or a new student
    Loeschen,        // the courses (and grades) of the running school year go
    NichtLoeschen,   // the year group changes, nothing is deleted
};
// Asks, for a stored student whose year group `jahrgang` differs from the
// working one (case ignored), whether the courses and grades of the running
// school year go (archiving: the courses only). Asked before the save's
// transaction is begun.
Jahrgangswechsel frageJahrgangswechsel(const QString &jahrgang, bool neu);

// Saves the page in one transaction: a new student (schNummer 0) gets the
// next free number and his language row, a stored one his row updated;
// the year-group change deletes as decided; the support subjects are
// rebuilt. Abschluss and Abschluss9 are written only when the page holds
// them. Any failing statement, or a stored student whose row has vanished,
// rolls the whole save back with a message. Returns the student's number,
// 0 when nothing was saved. Afterwards the class-9 ESA exam rows are added
// when his class-9 target is "ESA".
qint64 speichern(Database &db, const Daten &d, Jahrgangswechsel wechsel);

} // namespace Personalien
