// Saving page "Schülerdaten": the student's row, a new student's number and
// language row, the year-group change and the support subjects, in one
// transaction.

#include "students/Personalien.h"

#include "core/Datumsroutinen.h"
#include "core/UserInteraction.h"
#include "db/Database.h"
#include "db/QueryError.h"
#include "qualification/Prognosen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/Notenspeichern.h"

#include <QDate>

namespace J = Jahrgaenge_Klassen;

namespace Personalien {

namespace {

bool archiviert(const QString &jahrgang)
{
    return jahrgang.contains(QLatin1String("(A)"), Qt::CaseInsensitive);
}

const QString kLeer = QString(QLatin1String(""));   // an empty text, not NULL

// The columns that insert and update write alike, with their values.
void spalten(const Daten &d, QStringList &namen, QVariantList &werte)
{
    auto setze = [&](const char *name, const QVariant &wert) {
        namen << QLatin1String(name);
        werte << wert;
    };
    auto text = [](const QString &t) { return t.isNull() ? kLeer : t; };
    // The page shows a first name's closing blank as "#"; it is stored as it was.
    QString vorname = d.vorname.trimmed();
    if (vorname.endsWith(QLatin1Char('#')))
        vorname = vorname.chopped(1) + QLatin1Char(' ');
    setze("Vorname", text(vorname));
    setze("Name", text(d.name.trimmed()));
    setze("Geschl", text(d.geschlecht));
    setze("Jahrgang", text(d.jahrgang));
    setze("Klasse", text(d.klasse));
    setze("email", text(d.email));
    setze("Gebtag", Datumsroutinen::DatumLeer2(d.gebtag));
    setze("Gebort", text(d.gebort));
    setze("Nation", text(d.nation));
    setze("Eintritt", Datumsroutinen::DatumLeer2(d.eintritt));
    setze("Abgang", Datumsroutinen::DatumLeer2(d.abgang));
    setze("Schule", text(d.schule));
    setze("Telefon", text(d.telefon));
    setze("Notiz", text(d.notiz));
    setze("Whl", text(d.whl));
    // Written only at the class levels where the page shows them; a page
    // that did not load them must not blank them.
    if (d.abschluss10)
        setze("Abschluss", abschlussText(*d.abschluss10));
    if (d.abschluss9)
        setze("Abschluss9", abschlussText(*d.abschluss9));
    setze("PLZ", text(d.plz));
    setze("Ausland", d.ausland ? QStringLiteral("A") : kLeer);
    setze("Status", d.status == 1 ? QStringLiteral("1") : d.status == 2 ? QStringLiteral("2") : kLeer);
    setze("BLA", d.gNoten ? QStringLiteral("G") : kLeer);
    setze("SchSprachen", text(d.sprachen));
    setze("SEKII", text(d.verbleib));
    setze("StatusArt", d.status == 0 ? 0 : d.pfbArt);
    setze("PF1", text(d.profilname));
    setze("PF2", text(d.profiltext));
    setze("Prognose", text(d.abschlZiel));
    setze("AbschlussPr9", text(d.abschlZiel09));
}

// The courses (and, unless archiving, the grades) of the running school
// year up to the working half-year.
void jahrgangLoeschen(Database &db, qint64 nr, bool archiv)
{
    const QString stufe = J::stufe;
    db.execute(QStringLiteral("DELETE FROM KurseSch WHERE SchNummer = ? AND Stufe = ?"), {nr, stufe});
    if (!archiv)
        db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ?"), {nr, stufe});
    if (stufe.endsWith(QLatin1Char('2'))) {
        const QString erstes = stufe.left(2) + QLatin1Char('1');
        if (!archiv)
            db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ?"), {nr, erstes});
        db.execute(QStringLiteral("DELETE FROM KurseSch WHERE SchNummer = ? AND Stufe = ?"), {nr, erstes});
    }
}

} // namespace

QString abschlussText(const QString &feld)
{
    QString t = feld;
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        t.remove(blank, 1);
    if (t.compare(QLatin1String("kA"), Qt::CaseInsensitive) == 0 || t == QLatin1String("-"))
        return QStringLiteral("oA");
    return t;
}

Jahrgangswechsel frageJahrgangswechsel(const QString &jahrgang, bool neu)
{
    if (neu || jahrgang.compare(J::Jhrg, Qt::CaseInsensitive) == 0)
        return Jahrgangswechsel::Keiner;
    const QString text =
        archiviert(jahrgang)
            ? QStringLiteral("Der Schüler wird archiviert.\n\nDie alten Kurse laufenden Schuljahres des Schülers "
                             "müssen gelöscht werden.")
            : QStringLiteral("Der Schüler wechselt den Jahrgang.\n\nDie alten Kurse und die Noten des laufenden "
                             "Schuljahres des Schülers müssen gelöscht werden.");
    const int knopf = ui().ask(text, {QStringLiteral("Löschen"), QStringLiteral("Nicht löschen")}, 0, 1);
    return knopf == 0 ? Jahrgangswechsel::Loeschen : Jahrgangswechsel::NichtLoeschen;
}

qint64 speichern(Database &db, const Daten &d, Jahrgangswechsel wechsel)
{
    QStringList namen;
    QVariantList werte;
    spalten(d, namen, werte);
    qint64 nr = d.schNummer;
    bool gespeichert = false;
    {
        Transaction t(db);
        if (nr <= 0) {
            const RecordSet max = db.select(QStringLiteral("SELECT MAX(SchNummer) FROM Schueler"));
            nr = max.isValid() && !max.eof() ? max.integer(0) + 1 : 0;
            if (nr <= 0) {
                t.commit();   // the failed read: reported, nothing written
                return 0;
            }
            db.insertRecord(QStringLiteral("Schueler"), QStringList{QStringLiteral("SchNummer")} + namen,
                            QVariantList{nr} + werte);
            QStringList sprachen{QStringLiteral("Latinum")};
            for (int i = 1; i <= 4; ++i)
                sprachen << QStringLiteral("Sprache%1").arg(i) << QStringLiteral("Spr%1Von").arg(i)
                         << QStringLiteral("Spr%1Bis").arg(i);
            QVariantList leer{nr};
            for (qsizetype i = 0; i < sprachen.size(); ++i)
                leer << kLeer;
            db.insertRecord(QStringLiteral("Fremdsprachen"), QStringList{QStringLiteral("SchNummer")} + sprachen, leer);
        } else {
            if (!Notenspeichern::schuelerNochDa(db, nr))
                return 0;   // rolled back by the guard
            if (wechsel == Jahrgangswechsel::Loeschen)
                jahrgangLoeschen(db, nr, archiviert(d.jahrgang));
            QString sql = QStringLiteral("UPDATE Schueler SET ");
            for (qsizetype i = 0; i < namen.size(); ++i)
                sql += (i ? QStringLiteral(", ") : QString()) + namen.at(i) + QStringLiteral(" = ?");
            db.execute(sql + QStringLiteral(" WHERE SchNummer = ?"), werte + QVariantList{nr});
        }
        Notenspeichern::foerderFaecherSpeichern(db, nr, d.foerderFaecher);
        gespeichert = t.commit();
    }
    // After a rollback a new student's number means nothing.
    if (!gespeichert && d.schNummer <= 0)
        return 0;
    try {
        Prognosen::abschlussPrESA9(nr);
    } catch (const QueryError &e) {
        ui().showMessage(e.message());
    }
    return gespeichert ? nr : 0;
}

} // namespace Personalien
