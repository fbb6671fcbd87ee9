#pragma once
// One value of page "Schülerdaten" written into the records of several
// students at once (leaving date, entry date, school of origin, profile,
// clearing the mark "im Ausland").

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Database;

namespace Eintraege {

enum class Art { Abgang, Eintritt, Schule, Ausland, Profil };

// The question before the entry and the caption of its action button.
QString frage(Art art);
QString knopf(Art art);

// The date of a date field (dd.MM.yyyy); nothing for an empty text or no date.
std::optional<QDate> datum(const QString &text);

// Writes the values (one; two for the profile: name and text) into the
// records of the students in one transaction; the mark "im Ausland" is
// cleared only for students of the year group `jahrgang`. Missing students
// are passed over. False, reported and nothing changed, on a database error.
bool eintragen(Database &db, Art art, const QList<qint64> &nummern, const QVariantList &werte,
               const QString &jahrgang = QString());

} // namespace Eintraege
