#pragma once
// The blocks beside the grade grid of page "Noten des Schülers" without a
// window: the absences of the four half-year columns, the colour of a
// prognosis ball, the competence ratings of the stage and the look-up of a
// home-language subject without a grade row. The window puts the results
// into its controls.

#include <QString>
#include <QStringList>

#include <array>

class Database;

namespace Notenextras {

// The four half-year columns' absences as the block shows them.
struct Versaeumnisspalte {
    bool schuelerGefunden = false;   // the student's row was read: the marker counts
    QString att;                     // the stage's marker column ("A", "AA", ...)
    // Tage, TageU, Stunden, StundenU, Versp as text; empty where the stored
    // count is not above 0 (the field is then left as it is).
    std::array<QString, 5> zahlen;
};

// Which switch a stored marker turns on.
enum class Marker { Keiner, Attest, Auflage };
// "A" exempts from sport, "AA" asks for a certificate (case ignored);
// anything else is neither.
Marker marker(const QString &att);

// The absences of the student for the stage codes of the four columns. A
// stage that is no stage code, a missing row or a failed read leaves its
// column empty.
std::array<Versaeumnisspalte, 4> versaeumnisseLesen(Database &db, qint64 schNummer, const QStringList &stufen);

// The picture of a prognosis ball for a prognosis code (the first character
// of the stored prognosis; case ignored): "S" blue, "M" green, "E" yellow,
// "-" or "o" red, anything else white.
QString prognoseBild(const QString &code);
// The stage of ball 0..5: "081" .. "102".
QString prognoseStufe(int glied);

// The overall rating of a competence text: its ninth character when it is
// a digit from 1 to 5, else 0.
int kompetenzBewertung(const QString &komp);
// The ratings of Komp1..Komp3 of the student's "Fueb" row of the stage;
// 0 for each when there is no row or the read fails.
std::array<int, 3> kompetenzenLesen(Database &db, qint64 schNummer, const QString &stufe);

// True when the student has no grade row (NotenSch) of the subject in the
// stage, of any course kind; also when the read fails.
bool herkSprOhneKurs(Database &db, qint64 schNummer, const QString &stufe, const QString &fach);

} // namespace Notenextras
