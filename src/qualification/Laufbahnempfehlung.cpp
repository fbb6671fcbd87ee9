#include "qualification/Laufbahnempfehlung.h"

#include "core/ShortDate.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"

namespace Prognosen
{

const QString LaufbahnPraefix = QStringLiteral("Laufbahnempfehlung Klasse 6/1: StS");

QString LaufbahnFeld(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    t.remove(QLatin1Char(')'));
    return t;
}

QString LaufbahnRaum(const QString &raum)
{
    QString t = raum;
    const int auf = t.indexOf(QLatin1Char('('));
    if (auf >= 0) {
        t.replace(auf, 1, QStringLiteral("- "));
        const int zu = t.indexOf(QLatin1Char(')'));
        if (zu >= 0)
            t.remove(zu, 1);
    }
    return LaufbahnFeld(t);
}

QString LaufbahnNotiz(const QString &notiz, bool eintragen, const QString &datum, const QString &raum,
                      const QString &zeit)
{
    QString rest = notiz;
    const int a = rest.indexOf(LaufbahnPraefix, 0, Qt::CaseInsensitive);
    if (a >= 0) {
        const int b = rest.indexOf(QLatin1Char(')'), a);
        // An entry without its ")" (edited by hand) is left alone: nothing
        // of the note is lost, the new entry goes in front of it.
        if (b >= 0) {
            int ende = b + 1;
            if (ende < rest.size() && rest.at(ende) == QLatin1Char(' '))
                ++ende;
            rest.remove(a, ende - a);
        }
    }
    if (!eintragen)
        return rest;
    return LaufbahnPraefix + QStringLiteral(" (") + datum + QLatin1Char(';') + raum + QLatin1Char(';') + zeit +
           QStringLiteral(") ") + rest;
}

LaufbahnEintrag LaufbahnLesen(const QString &notiz)
{
    LaufbahnEintrag e;
    const int p = notiz.indexOf(LaufbahnPraefix, 0, Qt::CaseInsensitive);
    if (p < 0)
        return e;
    e.gefunden = true;
    e.datum = QStringLiteral(" ");
    const int o = notiz.indexOf(QLatin1Char('('), p);
    const int s1 = o < 0 ? -1 : notiz.indexOf(QLatin1Char(';'), o);
    const int s2 = s1 < 0 ? -1 : notiz.indexOf(QLatin1Char(';'), s1 + 1);
    const int c = s2 < 0 ? -1 : notiz.indexOf(QLatin1Char(')'), s2);
    if (c < 0)
        return e; // edited by hand beyond reading: an entry without fields
    const QDate d = ShortDate::parse(notiz.mid(o + 1, s1 - o - 1).trimmed());
    if (d.isValid())
        e.datum = ShortDate::format(d);
    e.raum = notiz.mid(s1 + 1, s2 - s1 - 1);
    e.zeit = notiz.mid(s2 + 1, c - s2 - 1);
    return e;
}

LaufbahnErgebnis Eintragen(const QList<qint64> &schueler, bool eintragen, QVector<LaufbahnKlasse> &klassen)
{
    LaufbahnErgebnis ergebnis;
    Database &db = globalsModule::db();
    Transaction t(db);
    for (const qint64 nr : schueler) {
        RecordSet rs = db.select(QStringLiteral("SELECT Klasse, Notiz FROM Schueler WHERE SchNummer = ?"), {nr});
        if (!rs.isValid())
            break; // the unit has failed: commit() reports it
        LaufbahnKlasse *zeile = nullptr;
        if (!rs.eof()) {
            for (LaufbahnKlasse &k : klassen) {
                if (!k.klasse.trimmed().isEmpty() && k.klasse.compare(rs.text(0), Qt::CaseInsensitive) == 0) {
                    zeile = &k;
                    break;
                }
            }
        }
        if (!zeile) {
            ergebnis.uebersprungen << nr;
            continue;
        }
        zeile->termin = LaufbahnFeld(zeile->termin);
        zeile->raum = LaufbahnRaum(zeile->raum);
        zeile->zeit = LaufbahnFeld(zeile->zeit);
        db.execute(QStringLiteral("UPDATE Schueler SET Notiz = ? WHERE SchNummer = ?"),
                   {LaufbahnNotiz(rs.text(1), eintragen, zeile->termin, zeile->raum, zeile->zeit), nr});
    }
    ergebnis.ok = t.commit();
    if (!ergebnis.ok)
        ergebnis.uebersprungen.clear();
    return ergebnis;
}

} // namespace Prognosen
