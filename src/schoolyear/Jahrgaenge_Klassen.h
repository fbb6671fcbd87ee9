#pragma once
// The working context: the year group and half-year the user works on, and
// what follows from them. Every window reads these when it opens.

#include <QString>
#include <QStringList>

namespace Jahrgaenge_Klassen {

extern QString Jhrg;            // name of the working year group; empty while none is chosen
extern QString stufe;           // stage code of the working half-year ("051" .. "102")
extern int Hj;                  // half-year, 1 or 2
extern QString stu;             // class level as two digits ("05" .. "10")
extern int KlStufe;             // class level 5 .. 10
extern bool StS;                // the year group belongs to a Stadtteilschule
extern QString Kls[6];          // 1..4: stage codes of the two-year band
extern int StufNr;              // position 1..4 of stufe in Kls
extern QStringList stufen;      // "0" and the twelve stage codes
extern QString schuljahr;       // "2021/2022"
extern bool neuesSchuljahr;
extern int JgBeginn;
extern QString Klassen[14];
extern int AnzKlass;
// The year groups of the school year: (0,0) holds their count as text,
// rows 1.. the name (column 0) and current stage code (column 1).
extern QString jg[11][4];

// "051" -> "5/1", "101" -> "10/1"
QString StufeHj(const QString &stage);
// "071" -> "7", "102" -> "10"
QString StufeKl(const QString &stage);
// "Klasse " + class level + the letters of the course's classes
// ("Klasse 7 ab", "Klasse 10ac"); empty when the course does not exist.
QString Klassen_Kurs(int kursNummer);

} // namespace Jahrgaenge_Klassen
