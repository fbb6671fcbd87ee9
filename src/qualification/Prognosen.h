#pragma once
// Qualification prognoses of the students: the grade matrix that feeds the
// leaving-qualification rules (from the report grades of the working stage
// or from the interim grades of one date), the language that takes the
// place of English, the stored prognoses and the qualifications reached,
// and the promotion check after class 6 at a Gymnasium.
//
// Every read uses bound values; a failed query raises QueryError and never
// passes for "no rows". Every write is one Transaction unit.

#include "grades/Notenmatrix.h"

#include <QString>

namespace Prognosen
{

// --- The grade matrix ---------------------------------------------------------
//
// Rows 1 .. n are subject rows, n in (0,0). Rows 1, 2, 3 are Deutsch,
// Mathematik, Englisch; row 1 stays even when empty. Columns:
enum NotenSpalte {
    SpName = 0,    // subject name; empty marks a row that closing the gaps removes
    SpCode = 1,    // grade code
    SpESA = 2,     // ESA category
    SpMSA = 3,     // MSA category
    SpNote = 4,    // grade text
    SpStunden = 5, // weekly hours (interim matrix only)
    SpFach = 6,    // subject code (report matrix only)
    SpFaktor = 7,  // weight factor (written by no builder)
};
// Last row and column of a grade matrix: room for the three core rows, 22
// further subjects and the two extra rows of a Stadtteilschule.
constexpr int NotenmatrixLetzteZeile = 27;
constexpr int NotenmatrixLetzteSpalte = 8;
// A fresh, empty grade matrix of that size.
Zensuren::Notenmatrix neueNotenmatrix();

// Fills the matrix of the student from the summarised report grades of the
// working stage (the stage argument does not select the grades), with the
// language substitute for English and, at a Stadtteilschule from class 9,
// the practice-oriented exam and the company learning task. A matrix
// smaller than neueNotenmatrix() is replaced by a fresh one of that size.
// kB: a "kB" grade occurred; zielDiff: a target-different grade occurred
// (never reset here); nb: "nb" in a core subject or in more than three.
void LeseNotenEMSA(int schNummer, const QString &stufe, Zensuren::Notenmatrix &matrix, bool &kB, bool &zielDiff,
                   bool &nb);

// The same layout from the interim grades of one date (ZwNotenSch.Datum):
// no substitute, no extra rows, weekly hours filled, part subjects of equal
// name merged; at most 16 further subjects. The matrix needs rows 0 .. 19
// and columns 0 .. 7 at least. kB: a report subject has "kB" on the date.
void LeseNotenEMSAZw(int schNummer, const QString &datum, Zensuren::Notenmatrix &matrix, bool &kB);

// Merges rows of equal subject name (rows 1 .. letzteZeile) into the first
// of each group: the plain mean of the first three parts; the other rows
// lose their subject name.
void NotenzusammenfassZw(Zensuren::Notenmatrix &matrix, int letzteZeile);

// The language that takes the place of English at the working stage: the
// language assessment ("Spr" naming "Englisch"), else the last
// heritage-language subject graded at the stage. Grade in written notation;
// an empty grade means no substitute.
void HoleSpracheErsatz(qint64 schNummer, QString &note, QString &sprache);

// --- Qualifications reached -----------------------------------------------------

// Abschluss9 / Abschluss of the student as stored; empty without a row.
QString HoleAbschluss09(qint64 schNummer);
QString HoleAbschluss10(qint64 schNummer);
// Abschluss9 is "ESA".
bool AbschlussESA9(qint64 schNummer);
// The ESA counts as reached in class 9 (granted without exam, or exam taken
// and Abschluss9 beginning with "ESA").
bool ESAin9(qint64 schNummer);
// The class-9 exam target is the ESA; creates the three empty ESA exam
// records of the working year group and class level when none exists.
bool abschlussPrESA9(qint64 schNummer);

// --- Stored prognoses -------------------------------------------------------------

// Result codes of the prognosis run.
enum Ergebnis {
    KeinePrognose = 0,
    ErgESA = 1,
    ErgMSA = 2,
    ErgSEKII = 3,
    ErgOhneAbschluss = 4,
    ErgMSAohnePruefung = 5,
    ErgErweiterterESA = 6,
};
// The message matrix of the rules: row 1 ESA, row 2 MSA, row 3 upper-stage
// messages; column 0 the number of messages of the row, columns 1 .. n the
// messages.
using Meldungsmatrix = Zensuren::Notenmatrix;

// Stores the result of the rules for the student and the stage key (a stage
// code, or the date text of a set of interim marks), in one transaction; at
// "092" and "102" also the qualification reached (Schueler.Abschluss9 /
// Abschluss; skipped when the student has no row). A database error is
// reported once ("Datenbankfehler: ...") and changes nothing.
void PrognoseSpeichern(qint64 schNummer, int ergebnis, const QString &stufe, const Meldungsmatrix &meldungen);
// The stored prognosis of the stage key; empty without a row.
QString HolePrognose(qint64 schNummer, const QString &stufe);
// The student's prognosis at the stage ("SEK II", "MSA", "ESA", "eESA",
// "oA") or "": nothing at class level 7 or lower; with the fall-back the
// prognosis of the previous half-year when the stage has none (not for
// stage "081").
QString HoleLetztePrognose(qint64 schNummer, const QString &stufe, bool rueckgriff);

// --- Promotion after class 6 at a Gymnasium -----------------------------------------

// Checks the promotion of the student from the grades of the working stage
// and stores "StS" (not possible) or "" with its explanation in Prognosen.
void Gym6Ber(int schNummer);
// The year-6 grade matrix (rows 0 .. 19, columns 0 .. 3 used): rows 1 .. 3
// Deutsch, Mathematik, Englisch, then at most 16 further subjects; column 0
// the name, column 1 the grade code. kB: any grade of the stage is "kB".
void LeseNoten6(int schNummer, Zensuren::Notenmatrix &matrix, bool &kB);
// The promotion rules: appends to the explanation, sets the prognosis.
void Pruefe6(const Zensuren::Notenmatrix &matrix, QString &erlaeuterung, QString &prognose);

} // namespace Prognosen
