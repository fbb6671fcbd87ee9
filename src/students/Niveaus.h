#pragma once
// The requirement levels of the student window's level page: the grid of
// twelve level subjects by the twelve half-years of classes 5 to 10, and the
// page's reading and writing of table NiveauSch. The window maps its cells
// onto a Niveauraster and calls these functions.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Database;

namespace Niveaus {

// What a cell shows: no picture yet, or one of the four markers.
enum class Marker { Keins, Weiss, Blau, Gelb, Rot };

constexpr int Zeilen = 12;   // level subjects, Deu first
constexpr int Spalten = 12;  // stages "051" .. "102"

// cell [row][column], column 0 = stage "051"
using Niveauraster = std::array<std::array<Marker, Spalten>, Zeilen>;

const QStringList &faecher();    // "Deu", "Eng", ..., "NuT"
const QStringList &stufen();     // "051", "052", ..., "102"
QString fachname(int zeile);     // "Deutsch", ...

// The row of a subject code (search in "DeuEngMat..." without regard to
// case, the row of the three-letter block where the match begins); -1 when
// it does not occur.
int zeileVon(const QString &fach);
// The column of a stage code; -1 for none of the twelve.
int spalteVon(const QString &stufe);

// Level code -> marker: "1" blue, "1A" red, "2" yellow (case ignored);
// anything else Keins.
Marker markerVon(const QString &niveau);
// Marker -> level code; white and no picture give an empty code.
QString code(Marker m);
// A press on a cell: white -> blue -> yellow -> red -> white; a cell without
// picture stays so.
Marker naechster(Marker m);

// An all-white grid.
Niveauraster leer();

// Puts the stored levels of the student over the grid (cells without a
// stored level keep their marker). Nothing for nr <= 0.
void lade(Database &db, qint64 nr, Niveauraster &raster);

// The save of the page: replaces the student's levels of the grid's 144
// (subject, stage) keys by what the grid shows, in one transaction. Other
// subjects and stages stay. At a Gymnasium "Nur für Stadtteilschulen.".
// Returns false when it wrote nothing or failed.
bool speichere(Database &db, qint64 nr, bool sts, const Niveauraster &raster);

// "Niveau übertragen": copies the source stage's levels of the given
// students to the target stage after a question. Returns false when the
// stages are empty or equal (then nothing is asked and the grid stays).
bool uebertrage(Database &db, const QList<qint64> &nummern, const QString &von, const QString &nach);

// The level that one grade record gives (empty: none): its own level when
// that is a number above 0, else "1" for an E grade, "2" for another grade.
QString niveauAusNote(const QString &niveau, const QString &note);

// "Niveau holen": after a question, the levels of the given students'
// grade records of the stage into NiveauSch.
void holeAusNoten(Database &db, const QList<qint64> &nummern, const QString &stufe);

// "Antrag löschen": after a question, every "1A" of the stage becomes "1"
// for all students of the year group. Returns false after "Abbruch".
bool antragLoeschen(Database &db, const QString &jahrgang, const QString &stufe);

} // namespace Niveaus
