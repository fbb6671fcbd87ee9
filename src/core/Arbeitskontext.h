#pragma once
// The part of the working context that the common services read: the
// working year group and half-year, and the subject lists of its class level.
// Loading a year group (schoolyear/Jahrgaenge_Klassen, schoolyear/Faechernamen)
// sets them; the rest of those modules' properties live there.

#include <QString>

namespace Jahrgaenge_Klassen {

extern QString Jhrg;            // name of the working year group; empty while none is chosen
extern QString stufe;           // stage code of the working half-year ("051" .. "102")
extern int Hj;                  // half-year, 1 or 2
extern QString stu;             // class level as two digits ("05" .. "10")
extern int KlStufe;             // class level 5 .. 10

} // namespace Jahrgaenge_Klassen

namespace Faechernamen {

// Group 0 = compulsory subjects, 1..5 = elective areas WP1..WP5.
constexpr int MaxFaecherJeGruppe = 50;

extern QString Faechernam[7][51];// group 0 = compulsory, 1..5 = WP1..WP5; codes from position 1
extern int fachanzahl[7];
extern QString Sprachen;         // comma list of foreign-language subject codes

} // namespace Faechernamen
