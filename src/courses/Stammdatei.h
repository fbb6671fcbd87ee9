#pragma once
// What the master data of teachers, subjects and classes share: the result
// of an operation, deleting rows by number, and the plain text files (one
// record a line, fields separated by ";" without quoting, fields trimmed,
// an empty last field not counted; lines end with CR, LF or CR LF).

#include <QList>
#include <QString>
#include <QStringList>

class Database;
class Transaction;

namespace Stammdatei {

enum class Codierung { Utf8, Windows1252, MacRoman };

// What an operation did and the messages to show, in this order.
struct Ergebnis {
    bool ok = false;
    QStringList meldungen;
    int anzahl = 0;   // rows written or changed
};

// Ends the unit: commit, or the database's message after the rollback.
bool abschliessen(Transaction &t, Ergebnis &e);

// The tables whose rows the pages delete by their number.
enum class Tabelle { Lehrer, Faecher, Klassen };
// Deletes the rows with these numbers in one transaction.
Ergebnis loeschen(Database &db, Tabelle tabelle, const QList<qint64> &nummern);

// Writes the lines of an export (see schreiben); the entries whose ";" was
// replaced are named in a message.
Ergebnis exportieren(const QString &pfad, const QStringList &zeilen, const QStringList &ersetzt);
// Reads an import file; false with the message in e.
bool importLesen(const QString &pfad, Codierung codierung, QStringList *zeilen, Ergebnis &e);

// The encoding an entry of the encoding pop-up names: "Win…" reads
// Windows-1252, "Mac…" Mac OS Roman, anything else UTF-8.
Codierung codierungAusAuswahl(const QString &eintrag);

// Reads the whole file into lines (a byte-order mark dropped). False with a
// German message when the file cannot be read or its bytes are not valid in
// the encoding; then no line is handed back.
bool zeilenLesen(const QString &pfad, Codierung codierung, QStringList *zeilen, QString *meldung);

// The fields of a line (field 1 first), at most maxFelder of them; a line of
// white space only has none.
QStringList felder(const QString &zeile, int maxFelder);
// Field i (1-based) of the list, empty when the line lacks it.
QString feld(const QStringList &felder, int i);

// The value with every ";" turned into ",", so that it cannot shift the
// fields of its line; sets *ersetzt when it did.
QString ohneTrenner(const QString &wert, bool *ersetzt);

// Writes the lines (each ended by LF) as UTF-8 without byte-order mark,
// atomically. False with a German message on failure.
bool schreiben(const QString &pfad, const QStringList &zeilen, QString *meldung);

// The text of the message that names the entries whose ";" became ",".
QString trennerMeldung(const QStringList &eintraege);

} // namespace Stammdatei
