#include "courses/Lehrerdaten.h"

#include "db/Database.h"

#include <QFileInfo>

namespace Lehrerdaten {

namespace {

Lehrer ausZeile(const RecordSet &rs)
{
    Lehrer l;
    l.nummer = rs.integer(QStringLiteral("LehrerNummer"));
    l.kuerzel = rs.text(QStringLiteral("LehrerKuerzel"));
    l.anrede = rs.text(QStringLiteral("LehrerAnrede"));
    l.titel = rs.text(QStringLiteral("LehrerTitel"));
    l.name = rs.text(QStringLiteral("LehrerName"));
    l.vorname = rs.text(QStringLiteral("LehrerVorname"));
    return l;
}

const QString kSpalten = QStringLiteral(
    "LehrerNummer, LehrerKuerzel, LehrerAnrede, LehrerTitel, LehrerName, LehrerVorname");

QStringList spaltenListe()
{
    return kSpalten.split(QStringLiteral(", "));
}

} // namespace

QList<Lehrer> liste(Database &db, bool archiv)
{
    const QString sql = QStringLiteral("SELECT ") + kSpalten
        + (archiv ? QStringLiteral(" FROM Lehrer WHERE UPPER(LehrerKuerzel) LIKE '%(A)%' ORDER BY LehrerName")
                  : QStringLiteral(" FROM Lehrer WHERE UPPER(LehrerKuerzel) NOT LIKE '%(A)%' ORDER BY LehrerName"));
    QList<Lehrer> out;
    for (RecordSet rs = db.select(sql); !rs.eof(); rs.moveNext())
        out << ausZeile(rs);
    return out;
}

bool lesen(Database &db, qint64 nummer, Lehrer *out)
{
    RecordSet rs = db.select(QStringLiteral("SELECT ") + kSpalten + QStringLiteral(" FROM Lehrer WHERE LehrerNummer = ?"),
                             {nummer});
    if (rs.eof())
        return false;
    *out = ausZeile(rs);
    return true;
}

bool archivVorhanden(Database &db)
{
    RecordSet rs = db.select(QStringLiteral("SELECT LehrerNummer FROM Lehrer WHERE UPPER(LehrerKuerzel) LIKE '%(A)'"));
    return !rs.eof();
}

QString anredeNeu(const QString &anrede)
{
    return anrede.startsWith(QLatin1Char('H'), Qt::CaseInsensitive) ? QStringLiteral("Herr") : QStringLiteral("Frau");
}

Ergebnis speichern(Database &db, const Lehrer &form, qint64 *neueNummer)
{
    Ergebnis e;
    Transaction t(db);
    if (form.nummer == 0) {
        const qint64 nr = db.scalar(QStringLiteral("SELECT MAX(LehrerNummer) FROM Lehrer")).toLongLong() + 1;
        db.insertRecord(QStringLiteral("Lehrer"), spaltenListe(),
                        {nr, form.kuerzel, anredeNeu(form.anrede), form.titel, form.name, form.vorname});
        if (neueNummer)
            *neueNummer = nr;
    } else {
        RecordSet rs = db.select(QStringLiteral("SELECT LehrerNummer FROM Lehrer WHERE LehrerNummer = ?"), {form.nummer});
        if (rs.eof()) {
            t.rollback();
            e.meldungen << QStringLiteral("Database Error\n\nCould not find the selected record in the database.");
            return e;
        }
        db.execute(QStringLiteral("UPDATE Lehrer SET LehrerKuerzel = ?, LehrerName = ?, LehrerVorname = ?, "
                                  "LehrerAnrede = ?, LehrerTitel = ? WHERE LehrerNummer = ?"),
                   {form.kuerzel, form.name, form.vorname, form.anrede, form.titel, form.nummer});
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

Ergebnis loeschen(Database &db, const QList<qint64> &nummern)
{
    return Stammdatei::loeschen(db, Stammdatei::Tabelle::Lehrer, nummern);
}

Ergebnis kuerzelAendern(Database &db, const QString &von, const QString &nach)
{
    Ergebnis e;
    if (nach.isEmpty()) {
        e.meldungen << QStringLiteral("Bitte das neue Kürzel eingeben. Ein leeres Kürzel würde den Lehrer überall "
                                      "löschen.");
        return e;
    }
    Transaction t(db);
    RecordSet rs = db.select(
        QStringLiteral("SELECT LehrerNummer FROM Lehrer WHERE LehrerKuerzel = ? ORDER BY LehrerNummer"), {von});
    if (rs.eof()) {
        t.rollback();
        e.meldungen << QStringLiteral("Lehrerkürzel ") + von + QStringLiteral(" unbekannt.");
        return e;
    }
    db.execute(QStringLiteral("UPDATE Lehrer SET LehrerKuerzel = ? WHERE LehrerNummer = ?"),
               {nach, rs.integer(0)});
    // Table and column names from this fixed list only.
    static const char *const ziele[][2] = {{"Klassen", "Tutor1"}, {"Klassen", "Tutor2"}, {"Klassen", "Tutor3"},
                                           {"Kurse", "LehrerKuerzel"}, {"NotenSch", "LehrerKuerzel"}};
    for (const auto &z : ziele) {
        const QString tab = QLatin1String(z[0]), col = QLatin1String(z[1]);
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(tab, col), {nach, von});
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

QStringList exportZeilen(Database &db, QStringList *ersetzt)
{
    QStringList zeilen;
    RecordSet rs = db.select(QStringLiteral("SELECT ") + kSpalten
                             + QStringLiteral(" FROM Lehrer WHERE UPPER(LehrerKuerzel) NOT LIKE '%(A)' ORDER BY LehrerName"));
    for (; !rs.eof(); rs.moveNext()) {
        const Lehrer l = ausZeile(rs);
        bool r = false;
        const QStringList f{Stammdatei::ohneTrenner(l.kuerzel, &r), Stammdatei::ohneTrenner(l.anrede, &r),
                            Stammdatei::ohneTrenner(l.titel, &r), Stammdatei::ohneTrenner(l.name, &r),
                            Stammdatei::ohneTrenner(l.vorname, &r)};
        if (r && ersetzt)
            *ersetzt << (l.kuerzel + QLatin1Char(' ') + l.name).trimmed();
        zeilen << f.join(QLatin1Char(';'));
    }
    return zeilen;
}

Ergebnis exportieren(Database &db, const QString &pfad)
{
    QStringList ersetzt;
    const QStringList zeilen = exportZeilen(db, &ersetzt);
    return Stammdatei::exportieren(pfad, zeilen, ersetzt);
}

Ergebnis importieren(Database &db, const QString &pfad, Stammdatei::Codierung codierung)
{
    Ergebnis e;
    const QString suffix = QFileInfo(pfad).suffix().toLower();
    if (suffix == QLatin1String("doc") || suffix == QLatin1String("rtf")) {
        e.meldungen << QStringLiteral("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein.");
        return e;
    }
    QStringList zeilen;
    if (!Stammdatei::importLesen(pfad, codierung, &zeilen, e))
        return e;
    Transaction t(db);
    qint64 nr = db.scalar(QStringLiteral("SELECT MAX(LehrerNummer) FROM Lehrer")).toLongLong();
    for (const QString &z : zeilen) {
        // Fields past the tenth lie beyond the format and are ignored.
        const QStringList f = Stammdatei::felder(z, 10);
        if (f.isEmpty())
            continue;
        ++nr;
        db.insertRecord(QStringLiteral("Lehrer"), spaltenListe(),
                        {nr, Stammdatei::feld(f, 1), anredeNeu(Stammdatei::feld(f, 2)), Stammdatei::feld(f, 3),
                         Stammdatei::feld(f, 4), Stammdatei::feld(f, 5)});
        ++e.anzahl;
    }
    if (!Stammdatei::abschliessen(t, e))
        e.anzahl = 0;
    return e;
}

} // namespace Lehrerdaten
