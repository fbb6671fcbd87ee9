#pragma once
// Saving the grade page of the student window: the savers of one grade
// cell, of one column's absences, and the steps of the save (support
// subjects, competence ratings, learning-area rows). All of them write
// inside the caller's transaction and neither begin, commit nor report;
// they read the working context they are given and bind every value. The
// save of the whole page (speichern) is the one transaction around them.

#include <QString>
#include <QStringList>

#include <array>

class Database;
struct NotenKontext;
struct NotenSeite;

namespace Notenspeichern {

// --- Support subjects, competences, learning areas --------------------------

// The support subjects of a field as stored: split at commas, or, when the
// text has no comma and is longer than three characters, at blanks; pieces
// trimmed, empty ones dropped ("Deu, Mat Eng" → Deu, "Mat Eng").
QStringList foerderFaecherTeilen(const QString &feld);
// Rebuilds the student's support subjects from the field (an empty field
// removes them all).
void foerderFaecherSpeichern(Database &db, qint64 schNummer, const QString &feld);

// A competence value with a new overall rating (0..5): the eight item
// ratings of the stored value (cut to eight, padded with "0" to eight, so
// the rating always stands ninth), then the rating.
QString kompetenzWert(const QString &gespeichert, int bewertung);
// The overall ratings of the three competence areas (0 for none) into the
// "Fueb" record of the working stage; only at class levels 5 to 8.
void kompetenzenSpeichern(Database &db, const NotenKontext &k, qint64 schNummer, const std::array<int, 3> &bewertung);

// Deletes the student's learning-area grade rows ("LbA", "LbN", "LbG") of
// the stage; at a Stadtteilschule only.
void lernbereicheLoeschen(Database &db, const NotenKontext &k, qint64 schNummer, const QString &stufe);

// --- Savers of one cell or column -------------------------------------------

// The kind ("K", "K1", "K2") of the student's class or level course in the
// subject (case ignored) at the stage in the working year group; empty when
// there is none.
QString holeKursartK(Database &db, const NotenKontext &k, qint64 schNummer, const QString &fach,
                     const QString &stufe);

// One grade cell of a compulsory row (`zeile` indexes the context's fachreihe)
// in grid column 1..4: the grade goes into Note (odd column) or NoteJahr
// (even column) of the first class or level-course record, or a new record
// when there is none and the cell holds a grade. Level -1: the student's
// level of the subject. A cell that was not edited writes nothing into an
// odd column whose record holds a year grade (the grid shows the year grade
// there), so the year grade is not copied into Note; nor does it make a new
// record (its record was deleted since the page was loaded).
void NotenSpeichern(Database &db, const NotenKontext &k, qint64 schNummer, const QString &note, int spalte,
                    int zeile, int niveau, bool bearbeitet = true);
// The same for an elective row of the subject and course kind; at the
// working stage the grade is checked first (an invalid one is stored empty).
// Level -1: the student's level for a foreign language, else "0".
void NotenSpeichernWP(Database &db, const NotenKontext &k, qint64 schNummer, const QString &note, int spalte,
                      const QString &fach, const QString &kursArt, int niveau, bool bearbeitet = true);

// The absences of grid column 1..4 and its certificate mark ("A" for the
// certificate, else "AA" for the obligation to bring one, else empty). A
// stored row takes all five values; a new row is stored when any is not 0.
void VersTage(Database &db, const NotenKontext &k, qint64 schNummer, int tage, int tageU, int stunden,
              int stundenU, int versp, int spalte, bool attest, bool auflage);

// Whether the student's row is still stored; when it has vanished (deleted
// meanwhile) the user is told that nothing was saved. A failed read counts
// as there (the save's unit fails with it).
bool schuelerNochDa(Database &db, qint64 schNummer);

// --- The page ------------------------------------------------------------------

// Saves the grade page of the student in one transaction: support subjects,
// competence ratings, then per column the learning-area rows (deleted), the
// absences, the compulsory rows and the elective rows 20..25, then the
// level correction, the prognosis of the working stage and the qualification
// records. `geladen` is the page as it was loaded (a cell whose text differs
// from it was edited; nullptr: every cell counts as edited). Any failing
// statement rolls the whole save back and is reported once ("Datenbankfehler:
// …"). Afterwards, committed or not, the class-9 ESA exam rows are added
// when the class-9 target is "ESA". False when nothing was saved (also for
// a number of 0 or less, without a message).
bool speichern(Database &db, const NotenKontext &k, qint64 schNummer, const NotenSeite &seite,
               const NotenSeite *geladen = nullptr);

} // namespace Notenspeichern
