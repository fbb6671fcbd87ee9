#pragma once
// Removing text from the notes (Schueler.Notiz) of all students of a year group.

#include <QString>

#include <functional>

class Database;

namespace Notizen {

// The note without the first occurrence of text (case ignored).
QString ohneText(const QString &notiz, const QString &text);
// The note without its course-placement notice: from "Kurseinstufung:" (case
// ignored) up to and including the first "/" after it. A marker without "/"
// leaves the note unchanged.
QString ohneKurseinstufung(const QString &notiz);

// Applies the change to every note of the year group in one transaction and
// writes only the notes it changes. False (reported, nothing changed) on a
// database error.
bool bereinigen(Database &db, const QString &jahrgang, const std::function<QString(const QString &)> &aendern);

} // namespace Notizen
