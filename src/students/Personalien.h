#pragma once
// The personal record of one student as page "Schülerdaten" shows it: the
// row of Schueler, the subjects of the support need (Foerdern), and the
// rules by which the stored texts become the page's texts and switches.
// Reading only; the window puts a Personalien into its controls.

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

} // namespace Personalien
