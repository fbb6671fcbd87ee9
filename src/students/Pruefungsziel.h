#pragma once
// Changing the exam target ("ESA" or "MSA") of one student of the working
// year group: which changes are admissible, writing the target and the exam
// rows a target "MSA" needs, and reading the first exam block of a target.

#include <QString>

#include <array>

class Database;

namespace Pruefungsziel {

// Target "ESA" in class level "10", or in "09" at a Stadtteilschule; target
// "MSA" in class level "10". Everything else changes nothing.
bool zulaessig(const QString &ziel, const QString &klStufe, bool sts);

// The target column of the class level: AbschlussPr9 in "09", Prognose in
// "10" (empty for any other level).
QString zielspalte(const QString &klStufe);

// What the change writes, in one transaction: the target into the student's
// row (none written when he has no row), and for "MSA" the rows "Deu" and
// "Mat" of the new target where they are missing (oral exam at a
// Stadtteilschule), and a row of the third subject when the new target has
// none: the third subject of the previous target, when that one has one.
// Existing rows keep their grades; rows of the previous target stay. False
// when the database refused (rolled back and reported).
struct Aenderung {
    qint64 schNummer = 0;
    QString ziel;          // new target
    QString vorher;        // target before the change
    QString klStufe;       // "09" or "10"
    QString jahrgang;
    bool sts = false;
};
bool eintragen(Database &db, const Aenderung &a);

// One row of the first exam block as the stored exam row gives it.
struct Zeile {
    QString fach;          // empty: no subject at this position
    bool muendl = false;
    bool gefunden = false; // an exam row of the target exists
    QString sNote, mNote, pfNote, vlJahrNote;
};
// The rows 1..3 (German, mathematics, the third subject) of the target's
// exam rows of the student at the class level.
std::array<Zeile, 3> block(Database &db, qint64 schNummer, const QString &ziel, const QString &klStufe,
                           const QString &jahrgang);

} // namespace Pruefungsziel
