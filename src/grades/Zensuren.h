#pragma once
// The grade notation: grade texts ("2+", "G3 ", "E1-", "kB"), the grade codes
// that every grade column holds ("12", "108", "-15", "kB") and the arithmetic
// values (0 .. 24) on which grades are averaged; validation of typed and
// imported grades; weighted averages.
//
// Everything in this header is a pure function: no database, no window. The
// level notation (G/E) is passed explicitly. Overloads without the level
// argument read the working context (Jahrgaenge_Klassen, globalsModule) and
// exist for the windows that check what the user typed.
//
// The functions that read a student's grade records from the database are in
// grades/ZensurenFach.h.

#include <QString>
#include <QStringList>

namespace Zensuren {

// Level flag of the callers that write a computed value back themselves
// (exam records, course grade entry): read only by the one-argument form of
// Note_WertNachCodiert. No function here sets it as a side effect.
extern bool e_g;

// True when the working year group's second-half-year grades at the current
// class level are year grades (set when the year group is loaded).
extern bool Jahresnoten;

// --- Codes and values -------------------------------------------------------

// Grade text -> grade code. "kB", "nb", "befreit", "*..." and the empty text stay as they
// are (trimmed). When `niveau` is given it is set true for a text with level
// letter (and left alone otherwise).
QString Note_NoteNachCodiert(const QString &note, bool *niveau = nullptr);
// Grade code -> grade text; a grade without tendency ends with one blank
// ("1 ", "G3 "), "0" gives "6" and "100" gives "G6". A text that is no grade
// code comes back trimmed and otherwise unchanged.
QString Note_CodiertNachNote(const QString &code);
// Grade text -> arithmetic value. `niveau` (when given) is set to whether the
// grade has a level; for "kB" the value is 0 and `niveau` is left alone.
int Note_NoteNachWert(const QString &note, bool *niveau = nullptr);
// Grade code -> arithmetic value (E grades count 9 more).
int Note_CodiertNachWert(int code);
// Arithmetic value -> grade code, as level code (G/E) or as plain code.
QString Note_WertNachCodiert(int wert, bool niveau);
// The same under the flag e_g.
QString Note_WertNachCodiert(int wert);

// --- Validation -------------------------------------------------------------

// Level grades (G/E) are required, and plain grades refused, exactly when this
// holds: a Stadtteilschule from class level 7 outside the preparatory and
// basic classes, or a preparatory class leading to the ESA.
bool NiveauNoten(bool sts, int klStufe, bool ivki, bool basisklasse, bool ivkesa);
// The same for the working context.
bool NiveauNoten();

// Checks and normalises a typed grade; the empty text when it is invalid.
QString korrekteZensurSEKI(const QString &eingabe, bool mitNiveau);
QString korrekteZensurSEKI(const QString &eingabe);
// The check of the first two half-year columns of the student window: the
// level notation applies only when `stufenSchalter` is set and the working
// context uses levels (a Stadtteilschule from class 7, not a preparatory or
// basic class).
QString korrekteZensurSEKI1(const QString &eingabe, bool stufenSchalter);
// The check of the MSA exam grades at a Gymnasium: always level notation; a
// target-different grade ("*3+") passes unchanged.
QString korrekteZensurSEKIMSAGy(const QString &eingabe);
// Checks an imported grade and replaces it by its grade code (the empty text
// when invalid).
void PruefeNoteUndCodiere(QString &note, bool mitNiveau);
void PruefeNoteUndCodiere(QString &note);

// A grade that can be counted: not empty, not "nb", not "befreit", not
// beginning with "*". "kB" counts here.
bool IstNote(const QString &note);
// As IstNote, and not "kB".
bool IstNoteKB(const QString &note);
// Print form: upper-case level letter ("g3+" -> "G3+").
QString NoteGross(const QString &note);
// Keeps only the digits of a typed count; "0" becomes empty. False when other
// characters had to be removed.
bool korrekteZahlBoolean(QString &zahl);
// First "." replaced by ",".
QString PunktnachKomma(const QString &text);

// --- Averages ---------------------------------------------------------------

// Two grades with percentage weights (gewichtet false: 52 and 48). The result
// is written in level notation when the second grade has a level.
QString BerechneNotenSumme2(const QString &note1, const QString &note2, int gewicht1, int gewicht2, bool gewichtet);
// Up to four grades with whole-number weights; the level notation follows the
// last counting grade.
QString BerechneNotenSumme4(const QString &note1, const QString &note2, const QString &note3, const QString &note4,
                            int gewicht1, int gewicht2, int gewicht3, int gewicht4);
// Up to eight part grades (indices 1 .. 8; index 0 is not used) with weights
// given as texts.
// Weights are held to 0 .. kHoechstesGewicht, so no input can overflow.
QString BerechneNotenSumme8(const QStringList &noten, const QStringList &gewichte);
// Weights of part grades are whole numbers from 0 to 100.
constexpr int kHoechstesGewicht = 100;
// Overall grade of a leaving subject from year grade and exam grade: at a
// Stadtteilschule and for the target "MSAGy" 60 : 40 with the exam grade
// without tendency, otherwise 70 : 30.
QString BildeGesamtnote(const QString &jahresnote, const QString &pruefungsnote, const QString &abschlussziel,
                        bool sts);
// The same for the working year group's school type.
QString BildeGesamtnote(const QString &jahresnote, const QString &pruefungsnote, const QString &abschlussziel);

// --- Small helpers shared by the grade code ---------------------------------

// The number that the leading characters of a text form (blanks before it
// skipped), 0 when they form none.
double zahlWert(const QString &text);
// Text equality without regard to case.
bool gleich(const QString &a, const QString &b);
// "Begins with" without regard to case.
bool beginntMit(const QString &text, const QString &anfang);

} // namespace Zensuren
