#pragma once
// The administrator password of the school record: its stored form, the
// rules for a new one and its storing.

#include <QString>

namespace DateiverwaltungUa {
// MD5 of the UTF-8 bytes, Base64 (24 characters): the stored form of a
// password in column AMP of table Schule.
QString Passwortdigest(const QString &passwort);
// The rules for a new password; shows the first broken rule's message.
bool PruefePasswort(const QString &passwort);
// Stores the digest of the new password in the school record, in one
// transaction; false after a database error (reported, rolled back).
bool PasswortSpeichern(const QString &passwort);
} // namespace DateiverwaltungUa
