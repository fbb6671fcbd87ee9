#pragma once
// Report grades of one student at one stage.
//
// ZNotenLesen reads every grade record of the student at the stage into the
// grade row matrix (one row per record and course kind, plus the sport
// exemption row, first-half-year rows of the year report and the
// language-substitute exam row). ZusammengefUNotenLesen then merges the rows
// of each report subject into one report grade and describes every merge in
// the combination matrix. The school report, the qualification calculator,
// the class grade overview, the view of combined final grades and the
// automatic remarks take their grades from here. Nothing is written to the
// database.
//
// Grade row matrix (Notenmatrix with 12 columns; row 0 the header):
//   (0,0) number n of grade rows; (0,6) "1" once a "K1"/"K2" row was read;
//   (0,7) number of foreign-language rows other than "Eng" (these two are
//   counted on from what the caller's matrix holds).
//   Rows 1 .. n: 0 main subject, 1 subject code, 2 stored grade code (or
//   "nb", "kB", "befreit", "*..."), 3 course kind, 4 weekly hours, 5 number
//   of half-years graded ("1"/"2"), 6 level, 7 language start, 8 exam grade,
//   9 "bilingual", 10 "ja" on a row combined from several rows.
//
// Combination matrix (Notenmatrix with 12 columns; row 0 the header):
//   (0,0) number of groups; (0,1) combination text, e.g. "Deu+DaZ=2-/Mat+Inf+Prf=3 ".
//   Group g (a report subject combined from two or more rows) takes rows
//   3g-2 .. 3g, one per component, main row first: 0 main subject,
//   1 subject, 2 weight, 3 grade text, 4 (first row only) the combined grade
//   before exam and G rewrite, 6 exam grade, 7 course kind.
//
// Either matrix grows when a student needs more rows or groups than the
// caller made room for; the number of columns stays. Rows that a call opens
// are emptied first, so a matrix reused for the next student gives the same
// result as a fresh one (except the counters (0,6) and (0,7)). Every look-up
// runs on globalsModule::WaboDb with bound values; a failed query raises
// QueryError and leaves the matrices half-written (row counts not written).

#include "grades/Notenmatrix.h"
#include "grades/Notenzeilen.h"

#include <QString>

namespace Zensuren {

// The report grades of the student at the stage (callers pass the working
// stage Jahrgaenge_Klassen::stufe): reads the grade rows (ZNotenLesen),
// merges the rows of each report subject into its main row and fills the
// combination matrix (ZeilenZusammenfassen). With `pruefung` the exam grade
// of a main row is combined into the overall grade. On return `zeilen` holds
// one row per report subject and every row that took part in no merge,
// `kombination` the groups.
void ZusammengefUNotenLesen(int schNummer, const QString &stufe, Notenmatrix &kombination, Notenmatrix &zeilen,
                            bool pruefung);

// Reads all grade rows of the student at the stage into `zeilen`: rows from
// 1 on, the row count into (0,0) last. Sets globalsModule::KursNumber to the
// last level course (level 1 or 2) of a foreign language it looked at.
void ZNotenLesen(int schNummer, const QString &stufe, Notenmatrix &zeilen);
void ZNotenLesen(int schNummer, const QString &stufe, Notenmatrix &zeilen, const Lesekontext &kontext);

// The merging alone, on a filled grade row matrix; no database. `gNiveau` is
// the student's G-level flag (GNoten), `sts` chooses the overall-grade rule
// of the school type.
void ZeilenZusammenfassen(Notenmatrix &kombination, Notenmatrix &zeilen, bool gNiveau, bool pruefung, bool sts);

// Writes the language start of a foreign-language row into (row, 7) and no
// other cell: empty for a subject that is no foreign language or is "Eng",
// "100" for a heritage language, else the class level from which the
// student's language sequence (Fremdsprachen, lowest slot naming the
// language) has it, "200" when the sequence does not name it.
void SucheSpracheVon(const QString &fach, int schNummer, int row, Notenmatrix &zeilen);

} // namespace Zensuren
