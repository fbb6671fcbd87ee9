#pragma once
// The foreign-language sequence of students (table Fremdsprachen, one row per
// student): entering one row of the sequence for several students at once.

#include <QList>
#include <QString>

#include <optional>

class Database;

namespace Sprachenfolge {

// The question before entering row `reihe` with this language for all
// selected students (the empty language deletes it).
QString frage(const QString &sprache);

// Writes language `reihe` (1..4) into the records of the students in one
// transaction. A student without a row gets a new one with the texts as
// given; a stored row gets the language trimmed and the levels that are not
// empty (an empty language empties both levels). False, with the database's
// message reported and nothing changed, when a statement failed or the row
// number is outside 1..4.
bool eintragen(Database &db, const QList<qint64> &nummern, int reihe, const QString &sprache, const QString &von,
               const QString &bis);

// The whole sequence of one student, as the exam page shows and saves it.
struct Folge {
    QString sprache[4], von[4], bis[4];
    QString latinum;   // "Latinum", "Graecum" or empty
    // The switches: "Latein" in a row shows Latinum, a language containing
    // "iech" shows Graecum.
    bool latinumSichtbar() const;
    bool graecumSichtbar() const;
};
// The stored sequence; nothing when the student has no row or the read fails.
std::optional<Folge> lesen(Database &db, qint64 schNummer);
// Stores the sequence as given (texts unchanged) in one transaction, a new
// row when the student has none. False, reported and nothing changed, on a
// database error.
bool speichern(Database &db, qint64 schNummer, const Folge &folge);

// A language course of the working stage as the course menu offers it:
// "K2 Frz1(ABC)", carried with its key so that no text is parsed back.
struct Sprachkurs {
    QString text;
    qint64 kursNummer = 0;
};
// The courses of the year group and stage whose subject is a whole entry of
// the comma list `sprachen` (case ignored), in the order the database delivers.
QList<Sprachkurs> sprachkurse(Database &db, const QString &jahrgang, const QString &stufe, const QString &sprachen);
// The student numbers of the course's members.
QList<qint64> kursMitglieder(Database &db, qint64 kursNummer);

} // namespace Sprachenfolge
