#pragma once
// The subject catalogue (table Faecher): list and area filter, saving with
// the abbreviation rules, deleting, removing duplicate abbreviations and the
// subject file.

#include <QList>
#include <QString>
#include <QStringList>

#include "courses/Stammdatei.h"

class Database;

namespace Faecherdaten {

struct Fach {
    qint64 nummer = 0;
    QString kuerzel, name, zusatz, hauptfach;
    qint64 kennung = 0;
};

using Ergebnis = Stammdatei::Ergebnis;

// Filter rows of the area pop-up: 0 (empty) and 1 "alle" list every subject
// ordered by abbreviation (umlauts folded); 2 to 5 the subjects of area
// FachKennung 1 to 4 in the order of the abbreviations.
QList<Fach> liste(Database &db, int filter = 0);
bool lesen(Database &db, qint64 nummer, Fach *out);

// The abbreviation is one of the report-order subjects or a foreign language
// (whole entries, case ignored).
bool istStandardkuerzel(const QString &kuerzel);
// The main-subject row applies: no standard abbreviation, and an addition
// that does not begin with "--" or "ni".
bool hauptfachZeigen(const QString &kuerzel, const QString &zusatz);
// The caption of the addition for a stored value ("---" shows as
// "nicht im Zeugnis") and the value stored for a caption.
QString zusatzAnzeige(const QString &gespeichert);
QString zusatzSpeichern(const QString &anzeige);

// The form as the user left it.
struct Form {
    QString nummer;        // the hidden id label: empty for a new subject
    QString kuerzel;
    QString name;          // double quotation marks become apostrophes
    QString zusatz;        // caption of the addition button
    QString hauptfach;     // caption of the main-subject button
    bool fremdsprache = false;
};
// Checks and saves. form.name is changed as the field is to show it.
Ergebnis speichern(Database &db, Form &form, qint64 *nummer = nullptr);
Ergebnis loeschen(Database &db, const QList<qint64> &nummern);
// For each abbreviation (the rows the list shows): keeps the subject with
// the lowest number, removes the others; removes subjects without one.
Ergebnis doppelteLoeschen(Database &db, const QStringList &kuerzel);

// Lines of the subject file: name;abbreviation;addition;area, by name.
QStringList exportZeilen(Database &db, QStringList *ersetzt = nullptr);
Ergebnis exportieren(Database &db, const QString &pfad);
// Adds the file's subjects (UTF-8) under new numbers; lines whose
// abbreviation does not have three characters are reported and skipped.
Ergebnis importieren(Database &db, const QString &pfad);

// The area code of an imported field: its leading whole number, else 0.
qint64 kennungAusFeld(const QString &feld);

} // namespace Faecherdaten
