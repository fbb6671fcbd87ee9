#include "students/Schuelerimport.h"

#include "core/Datumsroutinen.h"
#include "core/GUString.h"
#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace Schuelerimport {

namespace {
constexpr int kMinZeilen = 4;
constexpr int kMaxZeilen = 298;
constexpr int kMaxSaetze = 300;
constexpr int kMaxFelder = 20;
} // namespace

Codierung codierungAus(const QString &popCode)
{
    const QString k = popCode.left(3);
    if (k.compare(QLatin1String("Win"), Qt::CaseInsensitive) == 0)
        return Codierung::Windows1252;
    if (k.compare(QLatin1String("Mac"), Qt::CaseInsensitive) == 0)
        return Codierung::MacRoman;
    return Codierung::Utf8;
}

bool dekodieren(const QByteArray &bytes, Codierung codierung, QString *text, QString *meldung)
{
    const char *name = codierung == Codierung::Windows1252 ? "windows-1252"
                       : codierung == Codierung::MacRoman  ? "macintosh"
                                                           : "UTF-8";
    QStringDecoder decoder(name);
    if (!decoder.isValid()) {
        *meldung = QStringLiteral("Die Codierung %1 wird nicht unterstützt.").arg(QLatin1String(name));
        return false;
    }
    QString t = decoder.decode(bytes);
    if (decoder.hasError()) {
        *meldung = QStringLiteral("Die Datei enthält Zeichen, die in der gewählten Codierung nicht gültig sind. "
                                  "Bitte die richtige Codierung wählen.");
        return false;
    }
    if (t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    *text = t;
    return true;
}

QStringList zeilen(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.isEmpty())
        return {};
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

Gelesen lesen(const QStringList &zeilen)
{
    Gelesen g;
    if (zeilen.size() < kMinZeilen) {
        g.meldung = QStringLiteral("Weniger als 3 Schüler? Prüfen Sie das Format der Importdatei. Vermutlich fehlt "
                                   "der Zeilenumbruch am Ende der Schülerzeilen.");
        return g;
    }
    if (zeilen.size() > kMaxZeilen) {
        g.meldung = QStringLiteral("Mehr als 300 Schüler im Jahrgang? Das ist im Programm nicht vorgesehen.");
        return g;
    }
    // Every line preceded by "$": "$" inside a line ends a record, too.
    QStringList saetze = (QLatin1Char('$') + zeilen.join(QLatin1Char('$'))).split(QLatin1Char('$'));
    if (saetze.size() > 1 && saetze.last().trimmed().isEmpty())
        saetze.removeLast();
    if (saetze.size() > kMaxSaetze) {
        g.meldung = QStringLiteral("Die Datei enthält mehr als %1 Datensätze. Es wurde nichts importiert.")
                        .arg(kMaxSaetze);
        return g;
    }
    for (int i = 1; i < saetze.size(); ++i) {
        QStringList f(kMaxFelder + 1);
        int anzahl = 0;
        globalsModule::zerlege(saetze[i].trimmed(), QStringLiteral(";"), f, anzahl);
        if (anzahl > kMaxFelder) {
            g.meldung = QStringLiteral("Der Datensatz \"%1\" hat mehr als %2 Felder. Es wurde nichts importiert.")
                            .arg(saetze[i].trimmed().left(60))
                            .arg(kMaxFelder);
            g.saetze.clear();
            return g;
        }
        auto feld = [&](int n) { return n <= anzahl ? f.value(n).trimmed() : QString(); };
        if (anzahl < 1 || feld(2).isEmpty())
            continue;
        Satz s;
        s.klasse = feld(1);
        s.name = feld(2);
        s.vorname = feld(3);
        s.geschlecht = feld(4);
        s.gebtag = Datumsroutinen::DatumLeer2(feld(5));
        s.gebort = feld(6).isEmpty() ? QStringLiteral("Hamburg") : feld(6);
        s.telefon = feld(8);
        s.email = feld(9);
        s.notiz = feld(10);
        s.whl = feld(11);
        s.schule = feld(12);
        s.eintritt = Datumsroutinen::DatumLeer2(feld(13));
        s.nation = feld(14);
        s.plz = feld(15);
        g.saetze << s;
    }
    return g;
}

bool falschesFormat(const QString &dateiname)
{
    const QString suffix = GUString::getSuffix(QFileInfo(dateiname).fileName());
    return suffix.compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
}

bool speichern(Database &db, const QList<Satz> &saetze, const QString &jahrgang, QString *meldung)
{
    static const QStringList spalten{
        QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("Klasse"),
        QStringLiteral("Name"),      QStringLiteral("Vorname"),  QStringLiteral("Geschl"),
        QStringLiteral("Gebtag"),    QStringLiteral("Gebort"),   QStringLiteral("Telefon"),
        QStringLiteral("email"),     QStringLiteral("Notiz"),    QStringLiteral("Whl"),
        QStringLiteral("Schule"),    QStringLiteral("Eintritt"), QStringLiteral("Nation"),
        QStringLiteral("PLZ"),       QStringLiteral("Abgang")};
    Transaction t(db);
    // The largest number is read inside the unit, so no other writer slips in.
    qint64 nr = db.scalar(QStringLiteral("SELECT MAX(SchNummer) FROM Schueler")).toLongLong();
    const QDate leer(1900, 1, 1);
    for (const Satz &s : saetze) {
        ++nr;
        db.insertRecord(QStringLiteral("Schueler"), spalten,
                        {nr, jahrgang, s.klasse, s.name, s.vorname, s.geschlecht, s.gebtag, s.gebort, s.telefon,
                         s.email, s.notiz, s.whl, s.schule, s.eintritt, s.nation, s.plz, leer});
    }
    const QString fehler = t.errorText();
    if (t.commit(false))
        return true;
    *meldung = fehler.isEmpty() ? QStringLiteral("Datenbankfehler: ") + db.errorMessage() : fehler;
    return false;
}

bool dateiLesen(const QString &pfad, Codierung codierung, QStringList *zeilenListe, QString *meldung)
{
    QFile f(pfad);
    const QString unlesbar =
        QStringLiteral("Die Datei %1 kann nicht gelesen werden. Es wurde nichts importiert.").arg(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        *meldung = unlesbar;
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *meldung = unlesbar;
        return false;
    }
    QString text;
    if (!dekodieren(bytes, codierung, &text, meldung))
        return false;
    *zeilenListe = zeilen(text);
    return true;
}

namespace {
// Refuses a file of the wrong kind or one that cannot be read.
bool dateiAnnehmen(const QString &pfad, Codierung codierung, QStringList *zeilenListe)
{
    if (falschesFormat(pfad)) {
        ui().showMessage(QStringLiteral("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein."));
        return false;
    }
    QString meldung;
    if (!dateiLesen(pfad, codierung, zeilenListe, &meldung)) {
        ui().showMessage(meldung);
        return false;
    }
    return true;
}
} // namespace

bool importieren(Database &db, const QString &pfad, Codierung codierung, const QString &jahrgang)
{
    QStringList z;
    if (!dateiAnnehmen(pfad, codierung, &z))
        return false;
    const Gelesen g = lesen(z);
    if (!g.ok()) {
        ui().showMessage(g.meldung);
        return false;
    }
    QString meldung;
    if (!speichern(db, g.saetze, jahrgang, &meldung)) {
        ui().showMessage(meldung + QStringLiteral("\n\nEs wurde kein Schüler importiert."));
        return false;
    }
    return true;
}

GeburtsdatenGelesen lesenGeburtsdaten(const QStringList &zeilenListe)
{
    constexpr int kFelder = 23;
    GeburtsdatenGelesen g;
    for (const QString &zeile : zeilenListe) {
        QStringList f(kFelder + 1);
        int anzahl = 0;
        globalsModule::zerlege(zeile.trimmed(), QStringLiteral(";"), f, anzahl);
        if (anzahl > kFelder) {
            g.meldung = QStringLiteral("Die Zeile \"%1\" hat mehr als %2 Felder. Es wurde nichts importiert.")
                            .arg(zeile.trimmed().left(60))
                            .arg(kFelder);
            g.saetze.clear();
            return g;
        }
        auto feld = [&](int n) { return n <= anzahl ? f.value(n).trimmed() : QString(); };
        if (anzahl < 1 || feld(2).isEmpty())
            continue;
        Geburtsdaten d;
        d.name = feld(2);
        d.vorname = feld(3);
        const QDate datum = Datumsroutinen::DatumLeer2(feld(5));
        if (datum != QDate(1900, 1, 1))
            d.gebtag = datum;
        d.gebort = feld(6);
        d.telefon = feld(8);
        d.email = feld(9);
        d.plz = feld(15);
        g.saetze << d;
    }
    return g;
}

int speichernGeburtsdaten(Database &db, const QList<Geburtsdaten> &saetze, const QString &jahrgang,
                          QString *meldung)
{
    Transaction t(db);
    int gefunden = 0;
    for (const Geburtsdaten &d : saetze) {
        const QVariant nr = db.scalar(QStringLiteral("SELECT MIN(SchNummer) FROM Schueler WHERE Jahrgang = ? AND "
                                                     "Name = ? AND Vorname = ?"),
                                      {jahrgang, d.name, d.vorname});
        if (nr.isNull() || !nr.isValid())
            continue;
        ++gefunden;
        // Column names only from this fixed list; a value is written only when given.
        const QList<QPair<QString, QVariant>> spalten{
            {QStringLiteral("Gebtag"), d.gebtag.isValid() ? QVariant(d.gebtag) : QVariant()},
            {QStringLiteral("Gebort"), d.gebort.isEmpty() ? QVariant() : QVariant(d.gebort)},
            {QStringLiteral("PLZ"), d.plz.isEmpty() ? QVariant() : QVariant(d.plz)},
            {QStringLiteral("Telefon"), d.telefon.isEmpty() ? QVariant() : QVariant(d.telefon)},
            {QStringLiteral("email"), d.email.isEmpty() ? QVariant() : QVariant(d.email)}};
        QStringList setze;
        QVariantList werte;
        for (const auto &s : spalten)
            if (s.second.isValid()) {
                setze << s.first + QStringLiteral(" = ?");
                werte << s.second;
            }
        if (setze.isEmpty())
            continue;
        werte << nr;
        db.execute(QStringLiteral("UPDATE Schueler SET %1 WHERE SchNummer = ?").arg(setze.join(QStringLiteral(", "))),
                   werte);
    }
    const QString fehler = t.errorText();
    if (t.commit(false))
        return gefunden;
    *meldung = fehler.isEmpty() ? QStringLiteral("Datenbankfehler: ") + db.errorMessage() : fehler;
    return -1;
}

bool importierenGeburtsdaten(Database &db, const QString &pfad, Codierung codierung, const QString &jahrgang)
{
    QStringList z;
    if (!dateiAnnehmen(pfad, codierung, &z))
        return false;
    const GeburtsdatenGelesen g = lesenGeburtsdaten(z);
    if (!g.ok()) {
        ui().showMessage(g.meldung);
        return false;
    }
    QString meldung;
    if (speichernGeburtsdaten(db, g.saetze, jahrgang, &meldung) < 0) {
        ui().showMessage(meldung + QStringLiteral("\n\nEs wurde nichts geändert."));
        return false;
    }
    return true;
}

QString vorschau(const QStringList &zeilen)
{
    QString t = QStringLiteral("Klasse; Name; Vorname;m/w; Geburtstag; Geb.ort; (leer) ; Telef.; e-mail; Notiz; "
                               "wh. Klassen; Schule ;Eintritt ;Nat. ;PLZ Ort Adresse");
    for (const QString &z : zeilen)
        t += QLatin1Char('\n') + z;
    return t;
}

} // namespace Schuelerimport
