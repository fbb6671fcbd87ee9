#pragma once
// Properties and helpers of the common services that the working context
// reads and writes: the year-group kind flags, the school types, the
// integrated-science flag and the teacher name look-up; and the year-grade
// flag of the grade notation.

#include <QString>

namespace globalsModule {

extern bool IVK;          // international preparatory class or basic class
extern bool IVKI;         // ... without a leaving target at this level
extern bool Basisklasse;  // basic class
extern QString SchulForm;   // school type of the school record ("StS" / "Gy")
extern QString Schulform2;  // school type of the working year group
extern QString beginn;      // year of entry into class 5 of the working year group
extern bool LbNoteNW;       // integrated science area at the working level
extern bool schuleOk;       // the school record was read and accepted
extern bool tarvel;         // partner school with report titles of its own

// The year-group kind check: sets IVK, IVKI and Basisklasse from the name and
// Jahrgaenge_Klassen::KlStufe; "IVK MSA+" also moves the context to level 10.
void PruefeIVK(const QString &jahrgang);

// Title, blank and surname of a teacher; the abbreviation when unknown.
QString lehrername1(const QString &kuerzel);

} // namespace globalsModule

namespace Zensuren {
extern bool Jahresnoten;  // the working class level gives year grades
}
