#include "courses/Faecherdaten.h"

#include "core/Zerlege.h"
#include "courses/Stammdatei.h"
#include "db/Database.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <algorithm>

namespace Faecherdaten {

namespace {

const QString kSpalten = QStringLiteral("FachNummer, FachKuerzel, FachName, FachZusatz, Hauptfach, FachKennung");

Fach ausZeile(const RecordSet &rs)
{
    Fach f;
    f.nummer = rs.integer(QStringLiteral("FachNummer"));
    f.kuerzel = rs.text(QStringLiteral("FachKuerzel"));
    f.name = rs.text(QStringLiteral("FachName"));
    f.zusatz = rs.text(QStringLiteral("FachZusatz"));
    f.hauptfach = rs.text(QStringLiteral("Hauptfach"));
    f.kennung = rs.integer(QStringLiteral("FachKennung"));
    return f;
}

} // namespace

QList<Fach> liste(Database &db, int filter)
{
    QList<Fach> out;
    if (filter >= 2 && filter <= 5) {
        RecordSet rs = db.select(QStringLiteral("SELECT ") + kSpalten
                                     + QStringLiteral(" FROM Faecher WHERE FachKennung = ? ORDER BY FachKuerzel"),
                                 {filter - 1});
        for (; !rs.eof(); rs.moveNext())
            out << ausZeile(rs);
        return out;
    }
    for (RecordSet rs = db.select(QStringLiteral("SELECT ") + kSpalten + QStringLiteral(" FROM Faecher ORDER BY FachName"));
         !rs.eof(); rs.moveNext())
        out << ausZeile(rs);
    std::stable_sort(out.begin(), out.end(), [](const Fach &a, const Fach &b) {
        return MenueListboxPopup::Falte(a.kuerzel).compare(MenueListboxPopup::Falte(b.kuerzel), Qt::CaseInsensitive) < 0;
    });
    return out;
}

bool lesen(Database &db, qint64 nummer, Fach *out)
{
    RecordSet rs = db.select(QStringLiteral("SELECT ") + kSpalten + QStringLiteral(" FROM Faecher WHERE FachNummer = ?"),
                             {nummer});
    if (rs.eof())
        return false;
    *out = ausZeile(rs);
    return true;
}

bool istStandardkuerzel(const QString &kuerzel)
{
    return Faechernamen::listeEnthaelt(Faechernamen::PflichtFaecher, kuerzel)
        || Faechernamen::listeEnthaelt(Faechernamen::Sprachen, kuerzel);
}

bool hauptfachZeigen(const QString &kuerzel, const QString &zusatz)
{
    const QString anfang = zusatz.left(2);
    return !istStandardkuerzel(kuerzel) && anfang != QLatin1String("--") && anfang != QLatin1String("ni");
}

QString zusatzAnzeige(const QString &gespeichert)
{
    return gespeichert == QLatin1String("---") ? QStringLiteral("nicht im Zeugnis") : gespeichert;
}

QString zusatzSpeichern(const QString &anzeige)
{
    return anzeige.left(8) == QLatin1String("nicht im") ? QStringLiteral("---") : anzeige;
}

Ergebnis speichern(Database &db, Form &form, qint64 *nummer)
{
    Ergebnis e;
    const QString k = form.kuerzel;
    if (k.contains(QLatin1Char('/'))) {
        e.meldungen << QStringLiteral("Das Zeichen '/' darf nicht im Kürzel benutzt werden.");
        return e;
    }
    if (k.contains(QLatin1Char(':'))) {
        e.meldungen << QStringLiteral("Das Zeichen ':' darf nicht im Kürzel benutzt werden.");
        return e;
    }
    if (k.contains(QLatin1Char('.'))) {
        e.meldungen << QStringLiteral("Das Zeichen '.' darf nicht im Kürzel benutzt werden.");
        return e;
    }
    if (k.contains(QLatin1Char(' '))) {
        e.meldungen << QStringLiteral("Das Leerzeichen darf nicht im Kürzel benutzt werden.");
        return e;
    }
    if (k.size() != 3) {
        e.meldungen << QStringLiteral("Das Fachkürzel ") + k + QStringLiteral(" ist ungültig; es muss 3-stellig sein.");
        return e;
    }
    form.name.replace(QLatin1Char('"'), QLatin1Char('\''));
    if (form.name.contains(QLatin1Char('.')))
        e.meldungen << QStringLiteral(
            "Der Fachname enthält vermutlich eine Abkürzung. Bitte die Langform benutzen (Zeugnisse!).");
    if (!istStandardkuerzel(k) && !form.fremdsprache && form.zusatz != QLatin1String("nicht im Zeugnis")
        && !form.zusatz.startsWith(QLatin1String("im ")) && form.hauptfach.isEmpty())
        e.meldungen << QStringLiteral("Es fehlen Angaben zum Fach: Welchem Fach entspricht das Kürzel oder ist es eine "
                                      "Fremdsprache oder soll es nicht im Zeugnis erscheinen?");
    const QString zusatz = zusatzSpeichern(form.zusatz);
    if (zusatz == QLatin1String("---") && !form.hauptfach.isEmpty()) {
        e.meldungen << QStringLiteral("Bei 'nicht im Zeugnis' kann es keine Fachzuordnung geben.");
        return e;
    }
    Transaction t(db);
    if (form.nummer.isEmpty()) {
        // Every stored subject counts, also those the list's filter hides.
        for (RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel FROM Faecher")); !rs.eof(); rs.moveNext()) {
            if (rs.text(0).toUpper() == k.toUpper()) {
                t.rollback();
                e.meldungen << QStringLiteral(
                    "Die Buchstabenfolge des Fachkürzels existiert schon. Bitte wählen Sie ein anderes Kürzel.");
                return e;
            }
        }
        const QVariant max = db.scalar(QStringLiteral("SELECT MAX(FachNummer) FROM Faecher"));
        if (db.error()) {
            Stammdatei::abschliessen(t, e);
            return e;
        }
        const qint64 nr = max.toLongLong() + 1;
        db.insertRecord(QStringLiteral("Faecher"),
                        {QStringLiteral("FachNummer"), QStringLiteral("FachKuerzel"), QStringLiteral("Hauptfach"),
                         QStringLiteral("FachZusatz"), QStringLiteral("FachName"), QStringLiteral("FachKennung")},
                        {nr, k, form.hauptfach, zusatz, form.name, form.fremdsprache ? 1 : 0});
        if (nummer)
            *nummer = nr;
    } else {
        const qint64 nr = qint64(globalsModule::numericValue(form.nummer));
        Fach alt;
        if (!lesen(db, nr, &alt)) {
            t.rollback();
            return e;
        }
        // The page marks only foreign languages; the areas 2 to 4 that the
        // subject file gave stay as they are.
        const qint64 kennung = form.fremdsprache ? 1 : (alt.kennung == 1 ? 0 : alt.kennung);
        db.execute(QStringLiteral("UPDATE Faecher SET FachKuerzel = ?, FachName = ?, Hauptfach = ?, FachZusatz = ?, "
                                  "FachKennung = ? WHERE FachNummer = ?"),
                   {k, form.name, form.hauptfach, zusatz, kennung, nr});
        if (nummer)
            *nummer = nr;
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

Ergebnis loeschen(Database &db, const QList<qint64> &nummern)
{
    return Stammdatei::loeschen(db, Stammdatei::Tabelle::Faecher, nummern);
}

Ergebnis doppelteLoeschen(Database &db, const QStringList &kuerzel)
{
    Ergebnis e;
    Transaction t(db);
    for (const QString &k : kuerzel) {
        RecordSet rs = db.select(
            QStringLiteral("SELECT FachNummer FROM Faecher WHERE FachKuerzel = ? ORDER BY FachNummer"), {k});
        if (rs.rowCount() < 2)
            continue;
        for (rs.moveNext(); !rs.eof(); rs.moveNext())
            db.execute(QStringLiteral("UPDATE Faecher SET FachKuerzel = '' WHERE FachNummer = ?"), {rs.integer(0)});
    }
    db.execute(QStringLiteral("DELETE FROM Faecher WHERE FachKuerzel = ''"));
    Stammdatei::abschliessen(t, e);
    return e;
}

QStringList exportZeilen(Database &db, QStringList *ersetzt)
{
    QStringList zeilen;
    for (RecordSet rs = db.select(QStringLiteral("SELECT ") + kSpalten + QStringLiteral(" FROM Faecher ORDER BY FachName"));
         !rs.eof(); rs.moveNext()) {
        const Fach f = ausZeile(rs);
        bool r = false;
        zeilen << QStringList{Stammdatei::ohneTrenner(f.name, &r), Stammdatei::ohneTrenner(f.kuerzel, &r),
                              Stammdatei::ohneTrenner(f.zusatz, &r), QString::number(f.kennung)}
                      .join(QLatin1Char(';'));
        if (r && ersetzt)
            *ersetzt << f.kuerzel + QLatin1Char(' ') + f.name;
    }
    return zeilen;
}

Ergebnis exportieren(Database &db, const QString &pfad)
{
    QStringList ersetzt;
    const QStringList zeilen = exportZeilen(db, &ersetzt);
    return Stammdatei::exportieren(pfad, zeilen, ersetzt);
}

qint64 kennungAusFeld(const QString &feld)
{
    return qint64(globalsModule::numericValue(feld));
}

Ergebnis importieren(Database &db, const QString &pfad)
{
    Ergebnis e;
    QStringList zeilen;
    if (!Stammdatei::importLesen(pfad, Stammdatei::Codierung::Utf8, &zeilen, e))
        return e;
    Transaction t(db);
    qint64 nr = db.scalar(QStringLiteral("SELECT MAX(FachNummer) FROM Faecher")).toLongLong();
    for (const QString &z : zeilen) {
        const QStringList f = Stammdatei::felder(z, 10);
        const QString k = Stammdatei::feld(f, 2);
        if (k.size() != 3) {
            e.meldungen << QStringLiteral("Das Fachkürzel ") + k + QStringLiteral(" ist ungültig; es muss 3-stellig sein.");
            continue;
        }
        ++nr;
        db.insertRecord(QStringLiteral("Faecher"),
                        {QStringLiteral("FachNummer"), QStringLiteral("FachName"), QStringLiteral("FachKuerzel"),
                         QStringLiteral("FachZusatz"), QStringLiteral("FachKennung")},
                        {nr, Stammdatei::feld(f, 1), k, Stammdatei::feld(f, 3), kennungAusFeld(Stammdatei::feld(f, 4))});
        ++e.anzahl;
    }
    if (!Stammdatei::abschliessen(t, e))
        e.anzahl = 0;
    return e;
}

} // namespace Faecherdaten
