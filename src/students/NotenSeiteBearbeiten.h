#pragma once
// What the grade page of the student window decides without a screen while
// the user works on it: the arrow-key moves through the grade grid, the
// check of a typed grade, the deletion of grade records of a stage for the
// selected students, and the help texts of the page's info symbols.

#include "students/NotenSeite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

namespace NotenSeiteBearbeiten {

// --- Arrow keys ----------------------------------------------------------------
enum class Pfeil { Links, Rechts, Hoch, Runter };
struct Feld {
    int spalte = 0;   // 1..4
    int zeile = 0;    // 0..26
    bool operator==(const Feld &) const = default;
};
// The grade field an arrow key moves to from column `spalte`, row `zeile`;
// nothing where the key does not move. Down runs through rows 0..17, then
// 21..24 and back to 0; up runs back the same way and stops at 0, 18, 19, 20.
std::optional<Feld> pfeilZiel(int spalte, int zeile, Pfeil pfeil);

// --- Typed grades --------------------------------------------------------------
// The level prefix is allowed in columns 1 and 2 only at a Stadtteilschule
// above class level 7 that is not a preparatory class leading to the ESA.
bool stufenSchalter(const NotenKontext &k);
// The typed grade of a column in its normal form; empty when it is no grade.
QString pruefeNote(const NotenKontext &k, int spalte, const QString &eingabe);

// --- Deleting grade records ------------------------------------------------------
// Entries of the stage menu (an empty one first) and of the area menu.
QStringList stufenMenue();
QStringList bereichMenue();
// The object of the delete confirmation: " die Note in Eng (081)", or
// " die Note aller Fächer (081)" for the subject "*".
QString loeschObjekt(const QString &fach, const QString &stufe);
// Deletes the grade records of the stage for every student: of the subject
// (exactly as stored; "*" for all) and of the area ("alle" or empty: every
// kind; "Pflichtbereich": kinds not beginning with "WP"; "WP-Bereiche": kinds
// beginning with "WP"; "WP1".."WP5": that kind). One unit; false and the
// message "Datenbankfehler: …" when a statement failed (nothing deleted).
bool loeschen(Database &db, const QList<qint64> &nummern, const QString &fach, const QString &stufe,
              const QString &bereich);

// --- Info symbols ------------------------------------------------------------------
// The text of the grade check's info symbol (stage "102": the exam
// participation) and of the grade page's info symbol.
QString infoNotenkontrolle(const QString &stufe);
QString infoNoten();

} // namespace NotenSeiteBearbeiten
