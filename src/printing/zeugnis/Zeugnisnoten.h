#pragma once
// Report grades: the report grade matrix that carries one student's grades
// from the collector to the printers of the subject rows, the collector, the
// finder of a subject's row, the printed text of a grade and the remark on
// grades.
//
// Report grade matrix (Zensuren::Notenmatrix, rows 0 .. 30, columns 0 .. 11):
//   Header row 0: (0,0) number of rows the aggregation delivered; (0,1) k, the
//   number of report rows; (0,2) "1" when the student has level-course
//   grades (Stadtteilschule only); (0,4) number of further languages.
//   Rows 1 .. k in print order, columns ColSubject .. ColExamGrade below. The
//   further-languages block ("weitere Sprache:" / "weitere Sprachen:" and the
//   rows with a language start) is the last part. Printing consumes the
//   matrix: a printed row gets an empty ColSubject, and the printers pass
//   over rows whose ColSubject is empty.

#include "grades/Notenmatrix.h"
#include "printing/zeugnis/ZeugnisKontext.h"

#include <QString>

namespace Drucken
{

using ReportGradeMatrix = Zensuren::Notenmatrix;

constexpr int HeaderRow = 0;
constexpr int MaxZeugniszeile = 30; // report rows 1 .. 30

// Header cells.
constexpr int HdrAggregiert = 0;
constexpr int HdrZeilen = 1;
constexpr int HdrNiveaukurse = 2;
constexpr int HdrWeitereSprachen = 4;

// Columns of a report row.
constexpr int ColSubject = 0;      // report subject code ("Deu"), block header text
constexpr int ColGrade = 1;        // stored grade code, "befreit", "nb", "kB", "*…"
constexpr int ColLevel = 2;        // "1"/"2" on level-course and language rows
constexpr int ColCourseType = 3;   // "K", "K1", "K2", "WP…", "Krs"
constexpr int ColLanguageFrom = 4; // start class level of a further language, "100", "200"
constexpr int ColWeeklyHours = 5;  // weekly hours, "S" on a substitute row
constexpr int ColSubjectCode = 6;  // the grade record's own subject code
constexpr int ColHalfYears = 7;    // "1" or "2"
constexpr int ColExamGrade = 8;    // exam grade (second half-year) or ESA report grade

// A new matrix as the report printers make it.
inline ReportGradeMatrix neueZeugnismatrix()
{
    return ReportGradeMatrix(MaxZeugniszeile, 11);
}

// Number k of report rows (cell (0,1)).
int zeilenzahl(const ReportGradeMatrix &m);

// Gathers the report grades of the student at the working stage into `m`
// (created empty by the caller) and sets the company learning task and the
// practice-oriented exam in `k`. `esa`: the document is the final
// certificate of the ESA. A student who would need more than 30 report rows
// is not collected: a message names the student and the result is false
// (the matrix then holds no report rows). Database errors raise QueryError.
bool ZeugnisNotenerfassen(int schNummer, ReportGradeMatrix &m, bool esa, ZeugnisKontext &k);

// The finder of the cell printers: visits the report rows 1 .. k; a row
// matches when its ColSubject equals `fach` (case ignored) and its
// ColCourseType contains `kursart`. Every matching row gets an empty
// ColSubject; the result is the index of the last one, -1 when none matched.
int suchedatsatz(const QString &fach, ReportGradeMatrix &m, const QString &kursart);

// Whether one of the report rows 1 .. k still holds `fach`. Changes nothing.
bool suchedatsatz11(const QString &fach, const ReportGradeMatrix &m);

// Fills the language columns of report row `row` for the subject: empty
// ColLanguageFrom for a subject that is no foreign language (whole entries of
// Faechernamen::Sprachen); otherwise ColWeeklyHours "S" and ColLanguageFrom
// "100" for a heritage language, else the start level the student's language
// sequence (Fremdsprachen) records for it, "0" when it records none. A failed
// read raises QueryError.
void SucheSpracheVon1(const QString &fach, int schNummer, int row, ReportGradeMatrix &m);

// The printed text of a grade (in place). Stored codes become grade texts
// with or without tendency, "kB" and "nb" their wording, a starred grade of
// a target-different student loses level letter (and at class levels below
// 7 gets a "*"); empty, "*" and texts of any other form (such as "befreit")
// stay. A stored code of a target-different student sets k.ZieldiffPlus.
void NoteAufbereiten(QString &note, ZeugnisKontext &k, bool sts, int klStufe);
void NoteAufbereiten(QString &note, ZeugnisKontext &k); // working context

// The remark on grades as printed (in place): normalised, and for a
// target-different student preceded by the statement on the support plan.
void ZeugnisNotenbemerkung(QString &bemerkung, const ZeugnisKontext &k, int klStufe);
void ZeugnisNotenbemerkung(QString &bemerkung, const ZeugnisKontext &k); // working context

} // namespace Drucken
