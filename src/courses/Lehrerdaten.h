#pragma once
// The teachers of table Lehrer: the list with its archive view, saving and
// deleting, the change of an abbreviation throughout the database, and the
// teacher file. The functions take the form's values and hand back what
// happened and the messages to show; the window shows them.

#include <QList>
#include <QString>
#include <QStringList>

#include "courses/Stammdatei.h"

class Database;

namespace Lehrerdaten {

struct Lehrer {
    qint64 nummer = 0;   // 0: a teacher not saved yet
    QString kuerzel, anrede, titel, name, vorname;
};

using Ergebnis = Stammdatei::Ergebnis;

// The teachers of the normal view (abbreviation without "(A)") or of the
// archive view (with it), ordered by family name. The marker is found in
// either letter case on every engine.
QList<Lehrer> liste(Database &db, bool archiv);
// The teacher with that number, or none.
bool lesen(Database &db, qint64 nummer, Lehrer *out);
// Whether an abbreviation ends with the archive marker.
bool archivVorhanden(Database &db);
// "Herr" for a salutation that begins with H or h, otherwise "Frau".
QString anredeNeu(const QString &anrede);

// Saves the form: a new teacher (nummer 0, number = largest + 1, salutation
// reduced) or the teacher with that number.
Ergebnis speichern(Database &db, const Lehrer &form, qint64 *neueNummer = nullptr);
// Deletes the teachers with these numbers in one transaction.
Ergebnis loeschen(Database &db, const QList<qint64> &nummern);

// Changes the abbreviation in the teacher row, the tutors of every class,
// every course and every grade record (all year groups); interim marks keep
// it. An empty new abbreviation is refused.
Ergebnis kuerzelAendern(Database &db, const QString &von, const QString &nach);

// The lines of the teacher file: every teacher whose abbreviation does not
// end in "(A)", by family name; ";" in a value becomes "," (the entries
// named in *ersetzt).
QStringList exportZeilen(Database &db, QStringList *ersetzt = nullptr);
Ergebnis exportieren(Database &db, const QString &pfad);
// Adds every teacher of the file under new numbers (all or none).
Ergebnis importieren(Database &db, const QString &pfad, Stammdatei::Codierung codierung);

} // namespace Lehrerdaten
