#pragma once
// The logic of the course setup window "Kurse einrichten": the courses of one
// subject of the working year group and stage, shown per area, created up to
// a wanted number per area, and the edited rows saved back. Everything here
// works on a Database and plain values, so tests call it without a window.
//
// Areas are numbered as the rows of the window's course-key table: 1 to 5
// the elective areas WP1 to WP5, 6 the compulsory area ("Pflichtunterricht").

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

namespace Kurseinrichtung {

constexpr int Pflichtbereich = 6;
constexpr int ErsterWahlbereich = 1;
constexpr int LetzterWahlbereich = 5;

// Rows of an area in the grid: 20 in the compulsory area, 10 elsewhere.
int zeilenzahl(int bereich);
// The name of an area in messages: "Pflichtunterricht", "WP1-Kurse" ...
QString bereichsname(int bereich);

// The part of the working context the window works with, read once when it
// opens.
struct Kontext {
    QString jahrgang;      // working year group
    QString stufe;         // working stage code ("071")
    bool sts = false;      // the year group belongs to a Stadtteilschule
    int wp = 0;            // Faechernamen::W_P: non-zero = one single elective area
    QString fachfolge[6];  // subject lists: 0 compulsory, 1..5 elective areas

    static Kontext aktuell();

    // Kind of the courses of elective area 1: "WP" for a single elective
    // area, else "WP1".
    QString wpBer() const;
    // Kind of the new courses of an area: "K", wpBer(), "WP2" .. "WP5".
    QString kursArt(int bereich) const;
    // Whether the area exists for this year group (areas 2 to 5 only
    // without the single elective area) and lists the subject.
    bool fuehrtFach(int bereich, const QString &fach) const;
};

// ---- Reading ----------------------------------------------------------------

struct Kurs {
    qint64 kursNummer = 0;
    QString kursNr;
    QString lehrer;
    qint64 wochenstunden = 0;
    qint64 niveau = 0;
};

struct Bereichskurse {
    bool gelistet = false;   // the subject belongs to the area
    QList<Kurs> kurse;       // every course of the area, in key order
    qint64 stunden = 0;      // weekly hours of the area's last course, 0 without one
};

struct Fachkurse {
    Bereichskurse bereich[Pflichtbereich + 1];   // index 1..6
};

// The courses of the subject in every area it belongs to. A failed select
// counts as an area without courses.
Fachkurse lesen(Database &db, const Kontext &k, const QString &fach);

// ---- Creating -----------------------------------------------------------------

// What the count and hours fields of the areas hold, by area (index 1..6).
struct Anforderung {
    QString anzahl[Pflichtbereich + 1];
    QString stunden[Pflichtbereich + 1];
};

// Brings the number of courses of the subject in each area up to the wanted
// number: the compulsory area always, an elective area when its wanted
// number is above 0 (areas 2 to 5 only without the single elective area).
// Fewer than exist gives the message "<subject>: Kurse können nur in der
// 'Kursedatei des Jahrgangs' gelöscht werden." and changes nothing there.
// Each area is one transaction of its own. An empty subject does nothing.
void einrichten(Database &db, const Kontext &k, const QString &fach, const Anforderung &a);

// The course numbers of `anzahl` new courses of an area whose courses carry
// the numbers `vorhanden`: counting on from the number of courses, leaving
// out numbers in use (1 and 3 exist: the next is 4).
QStringList neueKursnummern(const QStringList &vorhanden, int anzahl);

// ---- Saving -------------------------------------------------------------------

struct Zeile {
    QString kursNr;
    QString lehrer;
    QString niveau;   // compulsory area only
};

// What the grid holds for one area: the keys of its listed courses (the
// course-key table's positions 1..n) and the row fields.
struct Bereichseingabe {
    QList<qint64> schluessel;
    QList<Zeile> zeilen;
    QString stunden;
};

// Writes teacher, course number and hours of every listed course of the
// area (in the compulsory area also level and kind: at a Stadtteilschule
// level 1 gives "K1", 2 "K2", otherwise "K") in one transaction. Rows beyond
// the grid's rows are left alone. A level that is not empty or 0 to 3 is
// named in a message and nothing of the area is saved. False when the area
// was refused or rolled back.
bool speichern(Database &db, bool sts, int bereich, const QString &fach, const Bereichseingabe &e);

// ---- Arrow keys in the grid -------------------------------------------------------

enum class Spalte { Kurs, Lehrer, Niveau };

struct Feld {
    int bereich = Pflichtbereich;
    Spalte spalte = Spalte::Kurs;
    int zeile = 0;
    bool operator==(const Feld &o) const
    {
        return bereich == o.bereich && spalte == o.spalte && zeile == o.zeile;
    }
};

// Where an arrow key (Qt::Key_Left ...) moves the focus from a field of the
// grid, given the number of courses of the field's area. Up and Down run
// through the course rows of the column and wrap; Left and Right go between
// course, teacher and level of the row, passing over the course number.
// No move without courses, past the grid or into the hidden level column.
std::optional<Feld> ziel(const Feld &von, int taste, qint64 anzahl, bool niveauSichtbar);

} // namespace Kurseinrichtung
