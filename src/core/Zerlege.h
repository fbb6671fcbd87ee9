#pragma once
// Text splitting, number fields and the file-name keys of students.

#include <QString>

#include <optional>
#include <QStringList>

namespace globalsModule {

// Splits text at sep into fields 1..count of fields (trimmed; entry 0 and the
// entries after the last field are not touched). n separators give n + 1
// fields, an empty text none; a last field that is empty is dropped once.
// The list grows when the text has more fields than it has room for. An empty
// separator leaves the whole text one field.
void zerlege(const QString &text, const QString &sep, QStringList &fields, int &count);

// Splits a comma list of subject codes into group (0..6) of the working year
// group's subject table and sets its count. A group holds 50 codes; codes
// beyond that are left out. An invalid group changes nothing.
void zerlegeWP(const QString &list, int group);

// The number a text begins with (optional blanks, sign, digits, optionally a
// point and further digits); 0 when it begins with none.
double numericValue(const QString &text);
// 0 for an empty text, else the numeric value truncated towards zero.
int leerNull(const QString &text);
// The whole number at the start of text (numericValue cut toward zero) when it
// lies within lo..hi; nothing for a number outside, however large.
std::optional<qint64> ganzzahlImBereich(const QString &text, qint64 lo, qint64 hi);
// The empty text for 0, else the decimal digits.
QString leerNull1(int value);

// File-name keys of a student. The results are safe file names: besides the
// blanks and full stops that the rules remove, path separators and other
// characters that a file name cannot hold are replaced.
QString NameFuerSchDat1(const QString &name, const QString &vorname);
QString NameFuerSchDat3(const QString &name, const QString &vorname);

} // namespace globalsModule
