#include "courses/Klassendaten.h"

#include "core/Zerlege.h"
#include "courses/Stammdatei.h"
#include "db/Database.h"

namespace Klassendaten {

namespace {

const QString kSpalten = QStringLiteral(
    "KlassNummer, KlasseKurz, KlasseLang, KlasseID, Jahrgang, KlassRaum, Tutor1, Tutor2, Tutor3");

QStringList spaltenListe()
{
    return kSpalten.split(QStringLiteral(", "));
}

Klasse ausZeile(const RecordSet &rs)
{
    Klasse k;
    k.nummer = rs.integer(QStringLiteral("KlassNummer"));
    k.kurz = rs.text(QStringLiteral("KlasseKurz"));
    k.lang = rs.text(QStringLiteral("KlasseLang"));
    k.id = rs.text(QStringLiteral("KlasseID"));
    k.raum = rs.text(QStringLiteral("KlassRaum"));
    k.tutor1 = rs.text(QStringLiteral("Tutor1"));
    k.tutor2 = rs.text(QStringLiteral("Tutor2"));
    k.tutor3 = rs.text(QStringLiteral("Tutor3"));
    return k;
}

QVariantList werte(qint64 nr, const Klasse &k, const QString &jahrgang)
{
    return {nr, k.kurz, k.lang, k.id, jahrgang, k.raum, k.tutor1, k.tutor2, k.tutor3};
}

int anzahlKlassen(Database &db, const QString &jahrgang)
{
    return int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klassen WHERE Jahrgang = ?"), {jahrgang}).toLongLong());
}

QString zuVieleKlassen()
{
    return QStringLiteral("Das Programm kann nur 12 Klassen verarbeiten.");
}

// The largest class number, or false with a message when it cannot be read.
bool groessteNummer(Database &db, qint64 *nr, Ergebnis &e)
{
    RecordSet rs = db.select(QStringLiteral("SELECT MAX(KlassNummer) FROM Klassen"));
    if (!rs.isValid()) {
        e.meldungen << QStringLiteral("Die Klassennummern können nicht gelesen werden: ") + db.errorMessage();
        return false;
    }
    *nr = rs.eof() ? 0 : rs.integer(0);
    return true;
}

// Adds the classes to the year group under new numbers and ends the unit;
// refused when the year group would hold more than twelve classes.
Ergebnis hinzufuegen(Database &db, Transaction &t, const QString &jahrgang, const QList<Klasse> &neu)
{
    Ergebnis e;
    if (anzahlKlassen(db, jahrgang) + neu.size() > MaxKlassen) {
        t.rollback();
        e.meldungen << zuVieleKlassen();
        return e;
    }
    qint64 nr = 0;
    if (!groessteNummer(db, &nr, e))
        return e;
    for (const Klasse &k : neu)
        db.insertRecord(QStringLiteral("Klassen"), spaltenListe(), werte(++nr, k, jahrgang));
    if (Stammdatei::abschliessen(t, e))
        e.anzahl = neu.size();
    return e;
}

} // namespace

QList<Klasse> liste(Database &db, const QString &jahrgang)
{
    QList<Klasse> out;
    RecordSet rs = db.select(
        QStringLiteral("SELECT ") + kSpalten + QStringLiteral(" FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseKurz"),
        {jahrgang});
    for (; !rs.eof(); rs.moveNext())
        out << ausZeile(rs);
    return out;
}

bool lesen(Database &db, qint64 nummer, const QString &jahrgang, Klasse *out)
{
    RecordSet rs = db.select(QStringLiteral("SELECT ") + kSpalten
                                 + QStringLiteral(" FROM Klassen WHERE KlassNummer = ? AND Jahrgang = ?"),
                             {nummer, jahrgang});
    if (rs.eof())
        return false;
    *out = ausZeile(rs);
    return true;
}

QString tutoren(const Klasse &k)
{
    QString t = k.tutor1;
    if (!k.tutor2.isEmpty()) {
        t += QStringLiteral(", ") + k.tutor2;
        if (!k.tutor3.isEmpty())
            t += QStringLiteral(", ") + k.tutor3;
    }
    return t;
}

int ordnungsZeile(const QString &klasseId, const QString &kurz, const QString &stufe)
{
    auto zeile = [](QChar c) {
        const int r = c.unicode() - 96;
        return (r >= 1 && r <= MaxKlassen) ? r : 0;
    };
    if (!klasseId.isEmpty())
        return zeile(klasseId.at(0));
    QString level = stufe.left(2);
    if (level.startsWith(QLatin1Char('0')))
        level.remove(0, 1);
    if (!level.isEmpty() && kurz.startsWith(level) && kurz.size() == level.size() + 1)
        return zeile(kurz.at(level.size()).toLower());
    return 0;
}

Ergebnis speichern(Database &db, const Klasse &form, const QString &jahrgang, int listenZeilen, qint64 *nummer)
{
    Ergebnis e;
    if (form.kurz.contains(QLatin1Char('/'))) {
        e.meldungen << QStringLiteral("Das Zeichen '/' darf in der Klassenbezeichnung nicht benutzt werden; es führt "
                                      "zu Problemen bei den Dateinamen");
        return e;
    }
    if (form.kurz.contains(QLatin1Char(':'))) {
        e.meldungen << QStringLiteral("Das Zeichen ':' darf in der Klassenbezeichnung nicht benutzt werden; es führt "
                                      "zu Problemen bei den Dateinamen");
        return e;
    }
    if (form.kurz.isEmpty() || !form.kurz.at(0).isDigit())
        e.meldungen << QStringLiteral("Die Klassenbezeichnung sollte mit der Klassenstufe beginnen. Nur so kann das "
                                      "Programm den Übergang beim Schuljahreswechsel durchführen.");
    Transaction t(db);
    if (form.nummer == 0) {
        if (listenZeilen >= MaxKlassen) {
            e.meldungen << zuVieleKlassen();
            t.rollback();
            return e;
        }
        qint64 nr = 0;
        if (!groessteNummer(db, &nr, e))
            return e;
        ++nr;
        db.insertRecord(QStringLiteral("Klassen"), spaltenListe(), werte(nr, form, jahrgang));
        if (nummer)
            *nummer = nr;
    } else {
        RecordSet rs = db.select(QStringLiteral("SELECT KlassNummer FROM Klassen WHERE KlassNummer = ?"), {form.nummer});
        if (rs.eof()) {
            t.rollback();
            e.meldungen << QStringLiteral("Die Klasse ist nicht mehr gespeichert; es wurde nichts geändert.");
            return e;
        }
        db.execute(QStringLiteral("UPDATE Klassen SET KlasseKurz = ?, KlasseID = ?, KlasseLang = ?, Tutor1 = ?, "
                                  "Tutor2 = ?, Tutor3 = ?, Jahrgang = ?, KlassRaum = ? WHERE KlassNummer = ?"),
                   {form.kurz, form.id, form.lang, form.tutor1, form.tutor2, form.tutor3, jahrgang, form.raum,
                    form.nummer});
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

Ergebnis loeschen(Database &db, const QList<qint64> &nummern)
{
    return Stammdatei::loeschen(db, Stammdatei::Tabelle::Klassen, nummern);
}

Ergebnis importieren(Database &db, const QString &pfad, const QString &jahrgang)
{
    Ergebnis e;
    QStringList zeilen;
    if (!Stammdatei::importLesen(pfad, Stammdatei::Codierung::Windows1252, &zeilen, e))
        return e;
    QList<Klasse> neu;
    for (const QString &z : zeilen) {
        // An eighth field is read and ignored, and so is anything after it.
        const QStringList f = Stammdatei::felder(z, 8);
        if (f.isEmpty() || Stammdatei::feld(f, 1).isEmpty())
            continue;
        Klasse k;
        k.kurz = Stammdatei::feld(f, 1);
        k.tutor1 = Stammdatei::feld(f, 2);
        k.tutor2 = Stammdatei::feld(f, 3);
        k.tutor3 = Stammdatei::feld(f, 4);
        k.raum = Stammdatei::feld(f, 5);
        k.lang = Stammdatei::feld(f, 6);
        k.id = Stammdatei::feld(f, 7);
        neu << k;
    }
    Transaction t(db);
    return hinzufuegen(db, t, jahrgang, neu);
}

Ergebnis ausSchuelerdaten(Database &db, const QString &jahrgang)
{
    QStringList fehlend;
    RecordSet rs = db.select(QStringLiteral("SELECT DISTINCT Klasse FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
    Transaction t(db);
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.text(0);
        if (name.isEmpty())
            continue;
        RecordSet da = db.select(QStringLiteral("SELECT KlassNummer FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"),
                                 {jahrgang, name});
        if (da.eof())
            fehlend << name;
    }
    QList<Klasse> neu;
    for (const QString &name : fehlend) {
        Klasse k;
        k.kurz = name;
        neu << k;
    }
    return hinzufuegen(db, t, jahrgang, neu);
}

Ergebnis ordnungsbuchstaben(Database &db, const QString &jahrgang)
{
    Ergebnis e;
    RecordSet rs = db.select(
        QStringLiteral("SELECT KlassNummer FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseKurz"), {jahrgang});
    if (rs.eof()) {
        e.ok = true;
        return e;
    }
    if (rs.rowCount() > MaxKlassen) {
        e.meldungen << zuVieleKlassen();
        return e;
    }
    Transaction t(db);
    ushort code = 96;
    for (; !rs.eof(); rs.moveNext())
        db.execute(QStringLiteral("UPDATE Klassen SET KlasseID = ? WHERE KlassNummer = ?"),
                   {QString(QChar(++code)), rs.integer(0)});
    if (Stammdatei::abschliessen(t, e))
        e.anzahl = rs.rowCount();
    return e;
}

QString stufeErhoehen(const QString &name, bool *erhoeht)
{
    if (erhoeht)
        *erhoeht = false;
    int p = 0;
    while (p < name.size() && !name.at(p).isDigit())
        ++p;
    if (p >= name.size())
        return name;
    int ende = p;
    while (ende < name.size() && name.at(ende).isDigit())
        ++ende;
    const QString ziffern = name.mid(p, ende - p);
    const int stufe = ziffern.toInt();
    if (stufe >= 10)
        return name;
    QString neu = QString::number(stufe + 1);
    if (ziffern.startsWith(QLatin1Char('0')))
        neu = neu.rightJustified(ziffern.size(), QLatin1Char('0'));
    if (erhoeht)
        *erhoeht = true;
    return name.left(p) + neu + name.mid(ende);
}

Ergebnis neuesSchuljahr(Database &db, const QString &jahrgang)
{
    Ergebnis e;
    QStringList unveraendert;
    Transaction t(db);
    RecordSet kl = db.select(QStringLiteral("SELECT KlassNummer, KlasseKurz FROM Klassen WHERE Jahrgang = ?"), {jahrgang});
    for (; !kl.eof(); kl.moveNext()) {
        bool ok = false;
        const QString neu = stufeErhoehen(kl.text(1), &ok);
        if (!ok) {
            unveraendert << kl.text(1);
            continue;
        }
        db.execute(QStringLiteral("UPDATE Klassen SET KlasseKurz = ? WHERE KlassNummer = ?"), {neu, kl.integer(0)});
    }
    RecordSet sch = db.select(QStringLiteral("SELECT SchNummer, Klasse FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
    for (; !sch.eof(); sch.moveNext()) {
        bool ok = false;
        const QString neu = stufeErhoehen(sch.text(1), &ok);
        if (!ok) {
            if (!unveraendert.contains(sch.text(1)))
                unveraendert << sch.text(1);
            continue;
        }
        db.execute(QStringLiteral("UPDATE Schueler SET Klasse = ? WHERE SchNummer = ?"), {neu, sch.integer(0)});
        ++e.anzahl;
    }
    if (Stammdatei::abschliessen(t, e) && !unveraendert.isEmpty()) {
        QStringList namen;
        for (const QString &n : unveraendert)
            namen << (n.isEmpty() ? QStringLiteral("(ohne Klasse)") : n);
        e.meldungen << QStringLiteral("Nicht geändert wurden (Klassenstufe 10 oder keine Klassenstufe im Namen): ")
                + namen.join(QStringLiteral(", "));
    }
    return e;
}

Ergebnis notenVerschieben(Database &db, const QString &jahrgang, const QString &stufe)
{
    Ergebnis e;
    const int level = stufe.left(2).toInt();
    if (level <= 5) {
        e.meldungen << QStringLiteral("In der Klassenstufe %1 gibt es keine Stufe darunter; die Noten wurden nicht "
                                      "verschoben.")
                           .arg(level);
        return e;
    }
    const QString von = stufe.left(2), nach = QString::number(level - 1).rightJustified(2, QLatin1Char('0'));
    Transaction t(db);
    // A row whose place below is taken already would collide with the key.
    RecordSet belegt = db.select(
        QStringLiteral("SELECT DISTINCT s.Name, s.Vorname FROM NotenSch n JOIN Schueler s ON s.SchNummer = n.SchNummer "
                       "WHERE s.Jahrgang = ? AND n.Stufe IN (?, ?) AND EXISTS (SELECT 1 FROM NotenSch z WHERE "
                       "z.SchNummer = n.SchNummer AND z.FachKuerzel = n.FachKuerzel AND z.Kursart = n.Kursart AND "
                       "z.Stufe = (CASE WHEN n.Stufe = ? THEN ? ELSE ? END))"),
        {jahrgang, von + QLatin1Char('1'), von + QLatin1Char('2'), von + QLatin1Char('1'), nach + QLatin1Char('1'),
         nach + QLatin1Char('2')});
    if (!belegt.isValid()) {
        Stammdatei::abschliessen(t, e);
        return e;
    }
    if (!belegt.eof()) {
        QStringList namen;
        for (; !belegt.eof(); belegt.moveNext())
            namen << belegt.text(0) + QStringLiteral(", ") + belegt.text(1);
        t.rollback();
        e.meldungen << QStringLiteral("Die Noten wurden nicht verschoben: in der Klassenstufe %1 gibt es schon Noten "
                                      "bei: ")
                               .arg(level - 1)
                + namen.join(QStringLiteral("; "));
        return e;
    }
    for (const char hj : {'1', '2'}) {
        db.execute(QStringLiteral("UPDATE NotenSch SET Stufe = ? WHERE Stufe = ? AND SchNummer IN "
                                  "(SELECT SchNummer FROM Schueler WHERE Jahrgang = ?)"),
                   {nach + QLatin1Char(hj), von + QLatin1Char(hj), jahrgang});
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

} // namespace Klassendaten
