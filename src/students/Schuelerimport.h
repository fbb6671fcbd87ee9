#pragma once
// New students of the working year group from a plain text file: one
// student a line ("$" also ends a record), fields separated by ";":
// class; family name; given name; sex; birth date; birthplace; (unused);
// telephone; e-mail; note; repeated classes; school of origin; entry date;
// nationality; address. A record without family name is skipped. Either the
// whole file is imported or nothing.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

namespace Schuelerimport {

enum class Codierung { Utf8, Windows1252, MacRoman };
// "Win…" windows-1252, "Mac…" Mac Roman, anything else UTF-8.
Codierung codierungAus(const QString &popCode);

// The text of the bytes in the encoding (a byte-order mark dropped). False
// with a German message when the bytes are not valid in it.
bool dekodieren(const QByteArray &bytes, Codierung codierung, QString *text, QString *meldung);
// The lines of a text; a line ends at CR, LF or CR LF, the last needs none.
QStringList zeilen(const QString &text);

// One student of the file.
struct Satz {
    QString klasse, name, vorname, geschlecht;
    QDate gebtag;
    QString gebort, telefon, email, notiz, whl, schule;
    QDate eintritt;
    QString nation, plz;
};

// The students of the file's lines, or the German message why the file is
// refused (then no student).
struct Gelesen {
    QList<Satz> saetze;
    QString meldung;
    bool ok() const { return meldung.isEmpty(); }
};
Gelesen lesen(const QStringList &zeilen);

// Whether the suffix of the file name refuses the file (doc, rtf).
bool falschesFormat(const QString &dateiname);

// Stores the students in the year group with the numbers after the largest
// stored one, in one transaction. False (nothing stored) on a database error,
// the message in *meldung.
bool speichern(Database &db, const QList<Satz> &saetze, const QString &jahrgang, QString *meldung);

// The whole import of a file (suffix, reading, limits, storing); every
// refusal and failure is told through ui(). True when the students were stored.
bool importieren(Database &db, const QString &pfad, Codierung codierung, const QString &jahrgang);

// The lines of the file in the encoding; false with a German message when
// it cannot be read or its bytes are not valid in the encoding.
bool dateiLesen(const QString &pfad, Codierung codierung, QStringList *zeilen, QString *meldung);

// Birth data of existing students from a student import file: family and
// given name (fields 2, 3) find the student of the year group with the
// lowest number; birth date (5, when it is a date), birthplace (6, when not
// empty), telephone (8), e-mail (9) and address (15) are written when given.
struct Geburtsdaten {
    QString name, vorname;
    QDate gebtag;   // invalid: not written
    QString gebort, telefon, email, plz;
};
struct GeburtsdatenGelesen {
    QList<Geburtsdaten> saetze;
    QString meldung;
    bool ok() const { return meldung.isEmpty(); }
};
GeburtsdatenGelesen lesenGeburtsdaten(const QStringList &zeilen);
// Writes them in one transaction; the number of students found. -1 with the
// message on a database error (nothing changed).
int speichernGeburtsdaten(Database &db, const QList<Geburtsdaten> &saetze, const QString &jahrgang,
                          QString *meldung);
// The whole birth-data import of a file, every refusal told through ui().
bool importierenGeburtsdaten(Database &db, const QString &pfad, Codierung codierung, const QString &jahrgang);

// The preview text: the column header, then every line as read.
QString vorschau(const QStringList &zeilen);

} // namespace Schuelerimport
