#pragma once
// The career recommendation entry in a student's notes (Schueler.Notiz):
// "Laufbahnempfehlung Klasse 6/1: StS (<date>;<room>;<time>)", written at
// the front of the note and followed by one blank. The other text of the
// note stays as it is around the entry.

#include <QList>
#include <QString>
#include <QVector>

namespace Prognosen
{

extern const QString LaufbahnPraefix; // "Laufbahnempfehlung Klasse 6/1: StS"

// A field text made safe for the entry: no ";" (it becomes ",") and no ")".
// The room first has its "(" turned into "- " and the matching ")" removed.
QString LaufbahnFeld(const QString &text);
QString LaufbahnRaum(const QString &raum);

// The new note: an earlier entry (and the blank after it) cut out, and with
// `eintragen` a fresh entry and one blank put in front. The fields must be
// cleaned already (LaufbahnFeld, LaufbahnRaum).
QString LaufbahnNotiz(const QString &notiz, bool eintragen, const QString &datum, const QString &raum,
                      const QString &zeit);

struct LaufbahnEintrag {
    bool gefunden = false;
    QString datum; // short date, or " " when the text is no date
    QString raum;
    QString zeit;
};
// The entry of a note, when it has one.
LaufbahnEintrag LaufbahnLesen(const QString &notiz);

// One class row of the recommendation window.
struct LaufbahnKlasse {
    QString klasse; // short class name; empty for a row without class
    QString termin;
    QString raum;
    QString zeit;
};
// Writes or removes the entry in the notes of the students, each with the
// fields of the row of his class, in one transaction. The fields of the
// rows used are cleaned in place. Returns the numbers of the students that
// were skipped (no student row, or a class without row); empty also when
// the transaction failed (reported as "Datenbankfehler: ...").
struct LaufbahnErgebnis {
    bool ok = true;
    QList<qint64> uebersprungen;
};
LaufbahnErgebnis Eintragen(const QList<qint64> &schueler, bool eintragen, QVector<LaufbahnKlasse> &klassen);

} // namespace Prognosen
