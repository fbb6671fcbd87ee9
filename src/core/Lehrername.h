#pragma once
// Teacher and head-of-department names, and the typing filter of teacher
// abbreviations.

#include <QString>

namespace globalsModule {

// Form of address, one blank, title and surname (title and surname joined
// without blank); the abbreviation unchanged when no teacher has it.
QString lehrername(const QString &kuerzel);
// Title, one blank, surname; the abbreviation unchanged when unknown.
QString lehrername1(const QString &kuerzel);

// Keeps an abbreviation clean while it is typed: in a text of one to four
// characters the last character is dropped unless it is allowed where it
// stands (the first a letter A-Z, a-z, Ä Ö Ü ä ö ü or "_", a further one
// also a digit or "-"). An empty text and one of five or more characters
// come back unchanged, so the archive marker "(A)" can follow a
// four-character abbreviation.
QString LehrernameKorrekt(const QString &text);

// Name and gender entry of the head of department responsible for
// Jahrgaenge_Klassen::KlStufe (first head first); empty when none is.
QString Abteilunsltng();
QString Abteilunsltng1();

} // namespace globalsModule
