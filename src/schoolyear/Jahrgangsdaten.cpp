#include "schoolyear/Jahrgangsdaten.h"

#include "control/Kontrollen.h"
#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/Confirmations.h"
#include "core/Jahrgangsarchiv.h"
#include "core/UntVertDat.h"
#include "core/Messages.h"
#include "core/Schultermine.h"
#include "core/Sicherungskopie.h"
#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "core/globalsModule.h"
#include "core/globalsModule_Jahrgang.h"
#include "db/SQLManagement.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>


namespace Jahrgangsdaten {

namespace J = Jahrgaenge_Klassen;
namespace F = Faechernamen;

std::function<bool()> hauptdatenbankOeffnen;
std::function<void()> jahrgaengeGeaendert;

void meldeJahrgaengeGeaendert()
{
    if (jahrgaengeGeaendert)
        jahrgaengeGeaendert();
}

namespace {

Database *db()
{
    return globalsModule::WaboDb.get();
}

QString datenbankfehler(Database &d)
{
    return QStringLiteral("Datenbankfehler: ") + d.errorMessage();
}

// The number a text begins with, fraction cut off; 0 without one.
int alsZahl(const QString &text)
{
    return int(globalsModule::numericValue(text));
}

bool beginntMit(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Tables whose column Jahrgang names the year group, in the order a rename
// reaches them.
const char *const jahrgangsTabellen[] = {"Klassen",    "Kurse",      "KurseSch",        "Schueler",
                                         "MSAPruefung", "ZwNotenSch", "Pruefungen", "MSAPruefungTeiln"};

// Per-student tables emptied when a year group is deleted.
const char *const schuelerTabellen[] = {"NotenSch",   "KurseSch",   "NiveauSch", "Fremdsprachen",    "FehlzSch",
                                        "Pruefungen", "Kompetenzen", "Prognosen", "ZwNotenSch",      "Foerdern",
                                        "ZusatzLeistungen", "MSAPruefung", "Vermerke", "ZBemerkung"};

constexpr int maxListeneintraege = 40;

// The entries of a list text as the change check reads it: the first double
// blank made single, one trailing comma removed, split at commas, trimmed,
// an empty last entry not counted.
QStringList eintraege(QString text)
{
    const int doppelt = text.indexOf(QStringLiteral("  "));
    if (doppelt >= 0)
        text.remove(doppelt, 1);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    QStringList fields;
    int n = 0;
    globalsModule::zerlege(text, QStringLiteral(","), fields, n);
    return fields.mid(1, n);
}

bool enthaelt(const QString &liste, const char *code)
{
    return liste.contains(QLatin1String(code), Qt::CaseInsensitive);
}

// The exact comparison of a year-group name for the writes: MySQL's default
// collation ignores case, and an older database may hold "7b" beside "7B".
QString jahrgangIst(const Database &d)
{
    return d.kind() == DbKind::MySQL ? QStringLiteral("BINARY Jahrgang = ?") : QStringLiteral("Jahrgang = ?");
}

// Writes the columns into the year group's row. The names come from the
// fixed per-level lists of the callers only; the values are bound.
void schreibeSpalten(Database &d, const QStringList &columns, QVariantList values, qint64 id)
{
    QStringList sets;
    for (const QString &c : columns)
        sets << c + QStringLiteral(" = ?");
    values << id;
    d.execute(QStringLiteral("UPDATE Jahrgaenge SET ") + sets.join(QStringLiteral(", "))
                  + QStringLiteral(" WHERE JahrgNummer = ?"),
              values);
}

} // namespace

// ---- Class level and half-year ---------------------------------------------

Stand standAm(int beginn, const QDate &heute)
{
    Stand s;
    const int y = heute.year();
    const int m = heute.month();
    if (m == 1) {
        s.klStufe = y - beginn + 4;
        s.hj = 1;
    } else if (m <= 7) {
        s.klStufe = y - beginn + 4;
        s.hj = 2;
    } else {
        s.klStufe = y - beginn + 5;
        s.hj = 1;
    }
    return s;
}

Stand arbeitsstand(const QString &name, int beginn, const QDate &heute)
{
    Stand s = standAm(beginn, heute);
    J::KlStufe = s.klStufe;
    J::Hj = s.hj;
    globalsModule::PruefeIVK(name);   // "IVK MSA+" sets level 10 itself
    s.klStufe = J::KlStufe;
    if (globalsModule::IVK && !beginntMit(name, "IVK MSA") && !beginntMit(name, "IVK ESA")) {
        const int last = name.isEmpty() ? 0 : name.right(1).toInt();
        s.klStufe = last == 0 ? 10 : last;
    }
    if (s.klStufe == 4) {
        s.klStufe = 5;
        s.hj = 1;
    }
    J::KlStufe = s.klStufe;
    J::Hj = s.hj;
    return s;
}

QString stufeCode(int klStufe, int hj)
{
    QString code = QString::number(klStufe) + QString::number(hj);
    if (code.size() == 2)
        code.prepend(QLatin1Char('0'));
    return code;
}

bool HoleJahresnoten(const QString &name, int klStufe)
{
    if (!db())
        return false;
    RecordSet rs = db()->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
    if (rs.eof())
        return false;
    switch (klStufe) {
    case 5: return rs.integer(QStringLiteral("Jahresnoten5")) == 1;
    case 7: return rs.integer(QStringLiteral("Jahresnoten7")) == 1;
    case 8: return rs.integer(QStringLiteral("Jahresnoten8")) == 1;
    default: return true;
    }
}

// ---- Choosing a year group -------------------------------------------------

QString stufeAusserhalbText(const QString &name, int klStufe)
{
    return QStringLiteral("Der Jahrgang '%1' wäre nach seinem Eintrittsjahr in Klassenstufe %2. Bearbeitet werden "
                          "können nur die Klassenstufen 5 bis 10; bitte das Eintrittsjahr prüfen.")
        .arg(name)
        .arg(klStufe);
}

Auswahl waehle(const QString &name, const QDate &heute)
{
    Auswahl a;
    J::neuesSchuljahr = false;
    if (!db())
        return a;
    RecordSet rs = db()->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
    if (rs.eof())
        return a;
    a.gefunden = true;
    a.name = rs.text(QStringLiteral("Jahrgang"));
    const int beginn = int(rs.integer(QStringLiteral("JahrgBeginn")));
    J::JgBeginn = beginn;
    a.beginn = QString::number(beginn);
    a.nummer = QString::number(rs.integer(QStringLiteral("JahrgNummer")));
    J::Jhrg = a.name;
    const QString form = rs.text(QStringLiteral("JahrgSchulForm"));
    globalsModule::Schulform2 = form.isEmpty() ? globalsModule::SchulForm : form;
    a.schulform = globalsModule::Schulform2;
    if (a.schulform == QLatin1String("GS") || a.schulform == QLatin1String("RS")) {
        a.abgelehnt = true;
        return a;
    }
    F::W_P = alsZahl(rs.text(QStringLiteral("WP_1")));

    const Stand s = arbeitsstand(a.name, beginn, heute);
    a.klStufe = s.klStufe;
    a.hj = s.hj;
    J::StS = globalsModule::Schulform2 == QLatin1String("StS");
    a.stufeGueltig = !J::levelText(s.klStufe).isEmpty();
    if (!a.stufeGueltig) {
        // No per-level column exists for it: no stage code either.
        J::stu.clear();
        J::stufe.clear();
        F::JhrgFaecherNam = J::HoleJahrgFaecher(s.klStufe);
        return a;
    }
    J::stu = J::levelText(s.klStufe);
    J::stufe = stufeCode(s.klStufe, s.hj);

    Zensuren::Jahresnoten = false;
    if (s.klStufe == 5 || s.klStufe == 7 || s.klStufe == 8) {
        a.jahrNotenSichtbar = true;
        a.jahrNotenAn = rs.integer(QStringLiteral("Jahresnoten") + QString::number(s.klStufe)) == 1;
        Zensuren::Jahresnoten = a.jahrNotenAn;
    } else {
        Zensuren::Jahresnoten = true;
    }
    a.zAusgabe = rs.text(QStringLiteral("ZA") + J::stufe);

    if (J::StS && !globalsModule::IVK) {
        a.lbnSichtbar = true;
        globalsModule::LbNoteNW = F::HolelbN(J::stu);
        a.lbnAn = globalsModule::LbNoteNW;
        if (a.lbnAn)
            F::pruefeLbN();
    }
    F::JhrgFaecherNam = J::HoleJahrgFaecher(s.klStufe);
    if (globalsModule::IVK || globalsModule::Basisklasse)
        a.jahrNotenAn = false;
    return a;
}

QString titel(const QString &name, int klStufe, int hj)
{
    return QStringLiteral("Jahrgang ") + name + QStringLiteral(" (") + QString::number(klStufe) + QLatin1Char('/')
        + QString::number(hj) + QLatin1Char(')');
}

bool ausgang(const QString &name, const QString &angezeigt, bool halbjahr1An)
{
    if (name.isEmpty() || !db())
        return false;
    RecordSet rs = db()->select(QStringLiteral("SELECT JahrgSchulForm FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
    if (rs.eof())
        return false;
    globalsModule::Schulform2 = rs.text(0);
    J::StS = globalsModule::Schulform2 == QLatin1String("StS");
    J::Hj = halbjahr1An ? 1 : 2;
    if (J::levelText(J::KlStufe).isEmpty())
        return false;   // no level of the lower secondary stage: nothing to work on
    J::KlassID();
    const QString title = titel(angezeigt, J::KlStufe, J::Hj);
    J::stufe = stufeCode(J::KlStufe, J::Hj);
    J::KlStufe = J::stufe.left(2).toInt();
    QString klassen;
    J::SuchKlassen(klassen);
    J::Klassenstufe();
    J::SchuljahrLfd(0);
    J::Menues.FileMenu = title;
    if (J::menuesGeaendert)
        J::menuesGeaendert();
    return true;
}

// ---- Saving, renaming, deleting --------------------------------------------

QString namensfehler(const QString &name, qint64 ausser)
{
    const QString n = name.trimmed();
    if (db()) {
        RecordSet rs = db()->select(QStringLiteral("SELECT JahrgNummer, Jahrgang FROM Jahrgaenge"));
        for (; !rs.eof(); rs.moveNext())
            if (rs.integer(0) != ausser && rs.text(1).trimmed().compare(n, Qt::CaseInsensitive) == 0)
                return QStringLiteral("Jahrgangsbezeichnung wird schon benutzt!");
    }
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char(':')))
        return QStringLiteral("Die Zeichen '/' und ':' dürfen in der Jahrgangsbezeichnung nicht benutzt werden; sie "
                              "führen zu Problemen bei den Dateinamen");
    if (n.contains(QLatin1Char('(')))
        return QStringLiteral("Das Zeichen '(' darf in der Jahrgangsbezeichnung nicht benutzt werden; es führt im Menü "
                              "'Jahrgang laden' zu Problemen beim Erkennen der Jahrgangsstufe.");
    return QString();
}

namespace {

bool istNumerisch(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

Gespeichert neuSpeichern(Database &d, const Eingabe &e)
{
    const QString name = e.name.trimmed();
    const QString fehler = name.isEmpty() ? QStringLiteral("Jahrgangsbezeichnung fehlt.") : namensfehler(name);
    if (!fehler.isEmpty()) {
        ui().showMessage(fehler);
        return Gespeichert::Abgelehnt;
    }
    Transaction t(d);
    const qint64 id = d.scalar(QStringLiteral("SELECT MAX(JahrgNummer) FROM Jahrgaenge")).toLongLong() + 1;
    J::Jhrg = name;
    globalsModule::PruefeIVK(name);
    QStringList cols{QStringLiteral("JahrgNummer"), QStringLiteral("Jahrgang"), QStringLiteral("HjVersetzt"),
                     QStringLiteral("JahrgSchulForm"), QStringLiteral("JahrgBeginn")};
    const bool fest = (beginntMit(name, "IVK") && !beginntMit(name, "IVK ESA") && !beginntMit(name, "IVK MSA"))
        || name.compare(QLatin1String("Basis"), Qt::CaseInsensitive) == 0;
    QVariantList vals{id, name, QStringLiteral("0"), e.schulform.isEmpty() ? globalsModule::SchulForm : e.schulform,
                      fest ? 2000 : alsZahl(e.beginn)};
    if (globalsModule::IVKI || e.wp[0].trimmed().isEmpty()) {
        const QString standard = QStringLiteral("Deu, Eng, Mat, Spo");
        cols << QStringLiteral("JahrgFaecher");
        vals << standard;
        F::Fachfolge[0] = standard;
        globalsModule::zerlegeWP(standard, 0);
    } else {
        for (int k = 1; k <= 5; ++k) {
            const QString column = J::wpColumn(k, J::stu);
            if (!column.isEmpty()) {
                cols << column;
                vals << e.wp[k];
            }
        }
        for (int k = 0; k <= 5; ++k) {
            cols << (k == 0 ? QStringLiteral("JahrgFaecher") : QStringLiteral("JgWP%1").arg(k));
            vals << e.wp[k];
            F::Fachfolge[k] = e.wp[k];
            globalsModule::zerlegeWP(e.wp[k], k);
        }
    }
    d.insertRecord(QStringLiteral("Jahrgaenge"), cols, vals);
    if (!t.commit())
        return Gespeichert::Fehler;
    meldeJahrgaengeGeaendert();
    return Gespeichert::Neu;
}

Gespeichert vorhandenSpeichern(Database &d, const Eingabe &e)
{
    const qint64 id = e.nummer.trimmed().toLongLong();
    RecordSet rs = d.select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE JahrgNummer = ?"), {id});
    if (rs.eof()) {
        ui().showMessage(rs.isValid() ? QStringLiteral("Database Error\n\nCould not find the selected record in the database.")
                                      : datenbankfehler(d));
        return Gespeichert::Fehler;
    }
    const QString alt = rs.text(QStringLiteral("Jahrgang"));
    const QString neu = e.name;
    const bool umbenennen = neu != alt;
    if (umbenennen) {
        // A new name obeys the rules of a new year group; it must not be
        // taken by another one.
        const QString fehler = namensfehler(neu, id);
        if (!fehler.isEmpty() || neu.trimmed().isEmpty()) {
            ui().showMessage(fehler.isEmpty() ? QStringLiteral("Jahrgangsbezeichnung fehlt.") : fehler);
            return Gespeichert::Abgelehnt;
        }
    }

    Transaction t(d);
    globalsModule::PruefeIVK(neu);
    const bool ivki = globalsModule::IVKI;
    const QString lv = J::stu;
    const bool stufeGueltig = !J::levelText(lv.toInt()).isEmpty() && J::levelText(lv.toInt()) == lv;
    QStringList cols{QStringLiteral("JahrgSchulForm"), QStringLiteral("HjVersetzt"), QStringLiteral("JahrgBeginn")};
    QVariantList vals{e.schulform.isEmpty() ? globalsModule::SchulForm : e.schulform, QStringLiteral("0"),
                      alsZahl(e.beginn)};
    globalsModule::Schulform2 = e.schulform;
    const bool lbn = J::StS && e.lbn;
    globalsModule::LbNoteNW = lbn;
    if (stufeGueltig) {
        cols << J::lbColumn(lv);
        vals << (lbn ? QStringLiteral("ja") : QString(QLatin1String("")));
        if (!ivki && (lv == QLatin1String("05") || lv == QLatin1String("07") || lv == QLatin1String("08"))) {
            cols << QStringLiteral("Jahresnoten") + QString::number(lv.toInt());
            vals << (e.jahrNoten ? 1 : 0);
        }
        cols << J::HoleJahrgFaecher(lv.toInt());
        vals << e.wp[0];
        if (!ivki) {
            for (int k = 1; k <= 5; ++k) {
                cols << J::wpColumn(k, lv);
                vals << e.wp[k];
            }
            const QString za = QStringLiteral("ZA") + lv + QString::number(J::Hj);
            if (globalsModule::stufenCodes().contains(za.mid(2))) {
                cols << za;
                vals << e.zAusgabe;
            }
        }
    }
    schreibeSpalten(d, cols, vals, id);

    bool umbenannt = false;
    if (umbenennen
        && globalsModule::ConfirmAendern(QStringLiteral("Soll die Jahrgangsbezeichnung wirklich von '") + alt
                                         + QStringLiteral("' in '") + neu + QStringLiteral("' geändert werden?"))) {
        // Table names come from the fixed list only.
        for (const char *table : jahrgangsTabellen)
            d.execute(QStringLiteral("UPDATE %1 SET Jahrgang = ? WHERE %2").arg(QLatin1String(table), jahrgangIst(d)),
                      {neu, alt});
        d.execute(QStringLiteral("UPDATE Jahrgaenge SET Jahrgang = ? WHERE JahrgNummer = ?"), {neu, id});
        umbenannt = true;
    }
    if (stufeGueltig) {
        F::Fachfolge[0] = e.wp[0];
        globalsModule::zerlegeWP(e.wp[0], 0);
    }
    if (!t.commit())
        return Gespeichert::Fehler;
    if (umbenannt) {
        // The working year group follows its new name.
        if (J::Jhrg == alt)
            J::Jhrg = neu;
        meldeJahrgaengeGeaendert();
        ui().showMessage(QStringLiteral("Das Programm muss neu gestartet werden."));
        return Gespeichert::Umbenannt;
    }
    return Gespeichert::Gespeichert;
}

} // namespace

Gespeichert speichern(const Eingabe &e)
{
    Database *d = db();
    if (!d)
        return Gespeichert::Fehler;
    if (e.beginn.trimmed().isEmpty() || !istNumerisch(e.beginn)) {
        ui().showMessage(QStringLiteral("Jahr des Eintritts in Klasse 5 ist nicht korrekt."));
        return Gespeichert::Abgelehnt;
    }
    return e.nummer.trimmed().isEmpty() ? neuSpeichern(*d, e) : vorhandenSpeichern(*d, e);
}

Geloescht loeschen(const QString &name)
{
    Database *d = db();
    if (!d || name.isEmpty())
        return Geloescht::Abgebrochen;
    const int antwort = ui().ask(QStringLiteral("Soll der Jahrgang '") + name
                                     + QStringLiteral("' wirklich gelöscht werden?\n\nSie sind dabei, den Jahrgang "
                                                      "komplett zulöschen!"),
                                 {QStringLiteral("Löschen"), QStringLiteral("Abbruch")}, 0, 1);
    if (antwort != 0)
        return Geloescht::Abgebrochen;
    // The students are read first: without them nothing may go.
    const QString ist = jahrgangIst(*d);
    RecordSet schueler = d->select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE ") + ist, {name});
    if (!schueler.isValid()) {
        ui().showMessage(datenbankfehler(*d) + QStringLiteral("\n\nDer Jahrgang wurde nicht gelöscht."));
        return Geloescht::Fehler;
    }
    // Deleting a whole year group cannot be undone: a backup copy first.
    if (!DateiverwaltungUa::Sicherungskopie()) {
        ui().showMessage(QStringLiteral("Der Jahrgang '") + name
                         + QStringLiteral("' wurde nicht gelöscht, weil keine Sicherungskopie der Datenbank angelegt "
                                          "werden konnte."));
        return Geloescht::Abgelehnt;
    }
    Transaction t(*d);
    // Table names come from the fixed lists only.
    for (const char *table : schuelerTabellen)
        d->execute(QStringLiteral("DELETE FROM %1 WHERE SchNummer IN (SELECT SchNummer FROM Schueler WHERE %2)")
                       .arg(QLatin1String(table), ist),
                   {name});
    d->execute(QStringLiteral("DELETE FROM Schueler WHERE ") + ist, {name});
    for (const char *table : {"Klassen", "Kurse", "KurseSch", "MSAPruefungTeiln", "Jahrgaenge"})
        d->execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(table), ist), {name});
    if (!t.commit())
        return Geloescht::Fehler;
    meldeJahrgaengeGeaendert();
    if (J::Jhrg == name) {
        // The working year group is gone: no context is left.
        J::Jhrg.clear();
        J::stufe.clear();
        J::stu.clear();
        J::KlStufe = 0;
        J::AnzKlass = 0;
        J::Menues.FileMenu = QStringLiteral("&Dateien");
        if (J::menuesGeaendert)
            J::menuesGeaendert();
    }
    return Geloescht::Geloescht;
}

// ---- Subject lists ---------------------------------------------------------

Listen HoleJahrgangsFaecher()
{
    Listen l;
    if (!db() || J::Jhrg.isEmpty())
        return l;
    RecordSet rs = db()->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {J::Jhrg});
    if (rs.eof())
        return l;
    F::Fachfolgen(&rs);
    l.wp[1] = F::Fachfolge[1];
    if (F::W_P == 0)
        for (int k = 2; k <= 5; ++k)
            l.wp[k] = F::Fachfolge[k];
    F::JhrgFaecherNam = J::HoleJahrgFaecher(J::KlStufe);
    // Fachfolgen has filled an empty level column from JahrgFaecher already;
    // read what the row holds now.
    l.wp[0] = db()->scalar(QStringLiteral("SELECT ") + F::JhrgFaecherNam
                               + QStringLiteral(" FROM Jahrgaenge WHERE Jahrgang = ?"),
                           {J::Jhrg})
                  .toString();
    if (l.wp[0].isEmpty())
        l.wp[0] = rs.text(QStringLiteral("JahrgFaecher"));
    return l;
}

QStringList geladeneListe(int gruppe)
{
    QStringList out;
    if (gruppe < 0 || gruppe > 6)
        return out;
    for (int i = 1; i <= F::fachanzahl[gruppe] && i <= F::MaxFaecherJeGruppe; ++i)
        out << F::Faechernam[gruppe][i];
    return out;
}

bool FachKzlListeAendern(const QString &kursart, const QStringList &alt, const QString &neu, int *geloescht)
{
    Database *d = db();
    if (!d)
        return false;
    const QStringList neue = eintraege(neu);
    if (neue.size() > maxListeneintraege) {
        ui().showMessage(QStringLiteral("Eine Fächerliste darf höchstens %1 Fächer enthalten.").arg(maxListeneintraege));
        return false;
    }
    for (const QString &code : neue) {
        if (code.size() != 3) {
            ui().showMessage(QStringLiteral("Fehler: Fachkürzel müssen 3-stellig sein."));
            break;
        }
    }
    bool result = true;
    for (const QString &code : alt) {
        bool bleibt = false;
        for (const QString &n : neue)
            bleibt = bleibt || n.compare(code, Qt::CaseInsensitive) == 0;
        if (bleibt)
            continue;
        RecordSet kurse = d->select(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND Stufe = ? AND "
                                                   "FachKuerzel = ? AND KursArt = ?"),
                                    {J::Jhrg, J::stufe, code, kursart});
        if (!kurse.isValid()) {
            ui().showMessage(datenbankfehler(*d));
            return false;
        }
        if (!kurse.eof()) {
            ui().showMessage(QStringLiteral("Es gibt Kurse in ") + code + QStringLiteral(". Zuerst die Kurse löschen!"));
            result = false;
            continue;
        }
        RecordSet schueler = d->select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ?"), {J::Jhrg});
        if (!schueler.isValid()) {
            ui().showMessage(datenbankfehler(*d));
            return false;
        }
        for (; !schueler.eof(); schueler.moveNext()) {
            const qint64 nr = schueler.integer(0);
            const QVariantList bed{nr, J::stufe, code, kursart};
            const QVariant n = d->scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = ? AND Stufe = ? "
                                                        "AND FachKuerzel = ? AND KursArt = ?"),
                                         bed);
            if (!n.isValid()) {
                ui().showMessage(datenbankfehler(*d));
                return false;
            }
            if (n.toLongLong() == 0)
                continue;
            result = false;
            const int antwort = ui().ask(QStringLiteral("Bei ") + Schuelerdat::SchuelerName(nr)
                                             + QStringLiteral(" ist eine Note eingetragen. Löschen?"),
                                         {QStringLiteral("Löschen"), QStringLiteral("Abbruch")}, 0, 1);
            if (antwort != 0)
                break;
            d->execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? AND "
                                      "KursArt = ?"),
                       bed);
            if (geloescht)
                ++*geloescht;
        }
    }
    return result;
}

bool FaecherSpeichern(const QString &nummer, const QString wp[6])
{
    Database *d = db();
    if (!d || nummer.trimmed().isEmpty())
        return false;
    const QString lv = J::stu;
    if (J::levelText(lv.toInt()).isEmpty() || J::levelText(lv.toInt()) != lv) {
        ui().showMessage(QStringLiteral("Die Fächerlisten können nur für die Klassenstufen 5 bis 10 gespeichert werden."));
        return false;
    }
    Transaction t(*d);
    const qint64 id = nummer.trimmed().toLongLong();
    RecordSet rs = d->select(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge WHERE JahrgNummer = ?"), {id});
    if (rs.eof()) {
        ui().showMessage(rs.isValid() ? QStringLiteral("Der Jahrgang ist nicht mehr in der Datenbank. Die Fächerlisten "
                                                       "wurden nicht gespeichert.")
                                      : datenbankfehler(*d));
        return false;   // the guard rolls back
    }
    J::Jhrg = rs.text(0);
    int geloescht = 0;
    // The elective courses of a single elective area carry the kind "WP".
    bool ok = FachKzlListeAendern(QStringLiteral("K"), geladeneListe(0), wp[0], &geloescht);
    if (ok)
        ok = FachKzlListeAendern(F::W_P != 0 ? QStringLiteral("WP") : QStringLiteral("WP1"), geladeneListe(1), wp[1],
                                 &geloescht);
    if (F::W_P == 0)
        for (int k = 2; k <= 5 && ok; ++k)
            ok = FachKzlListeAendern(QStringLiteral("WP%1").arg(k), geladeneListe(k), wp[k], &geloescht);
    if (ok) {
        QStringList cols{QStringLiteral("JahrgFaecher"), QStringLiteral("WP_1"), J::HoleJahrgFaecher(lv.toInt())};
        QVariantList vals{wp[0], QString::number(F::W_P), wp[0]};
        for (int k = 1; k <= 5; ++k) {
            cols << J::wpColumn(k, lv);
            vals << wp[k];
        }
        schreibeSpalten(*d, cols, vals, id);
    }
    if (!t.commit())
        return false;
    if (!ok && geloescht > 0)
        ui().showMessage(QStringLiteral("Die bestätigten Noten wurden gelöscht, die Fächerlisten aber nicht gespeichert."));
    return ok;
}

bool kopfKorrekt(const QString &liste)
{
    QStringList fields;
    int n = 0;
    globalsModule::zerlege(liste, QStringLiteral(","), fields, n);
    auto ist = [&](int i, const char *code) {
        return i <= n && fields.value(i).compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
    };
    return ist(1, "Deu") && ist(2, "Mat") && ist(3, "Eng");
}

QString kopfKorrigiert(const QStringList &codes)
{
    QStringList out{QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng")};
    for (const QString &c : codes) {
        if (c.compare(QLatin1String("Deu"), Qt::CaseInsensitive) == 0
            || c.compare(QLatin1String("Mat"), Qt::CaseInsensitive) == 0
            || c.compare(QLatin1String("Eng"), Qt::CaseInsensitive) == 0)
            continue;
        out << c;
    }
    return out.join(QStringLiteral(", "));
}

QString KorrekturPflichtfaecher(const QString &liste)
{
    Database *d = db();
    const QString column = F::JhrgFaecherNam;
    if (!d || (column != QLatin1String("JahrgFaecher") && !column.startsWith(QLatin1String("JahrgFaecher"))))
        return liste;
    if (column != J::HoleJahrgFaecher(column.mid(12).toInt()))
        return liste;   // only the fixed column names
    RecordSet rs = d->select(QStringLiteral("SELECT JahrgNummer FROM Jahrgaenge WHERE Jahrgang = ?"), {J::Jhrg});
    if (rs.eof())
        return liste;
    const QString neu = kopfKorrigiert(geladeneListe(0));
    Transaction t(*d);
    d->execute(QStringLiteral("UPDATE Jahrgaenge SET ") + column + QStringLiteral(" = ? WHERE JahrgNummer = ?"),
               {neu, rs.integer(0)});
    globalsModule::zerlegeWP(neu, 0);
    F::Fachfolge[0] = neu;
    t.commit();
    return neu;
}

QString pruefeListe(const QString &liste, int klStufe, bool sts, bool kurskuerzelOk)
{
    QString text;
    auto melde = [&text](const QString &m) { text += QLatin1Char('\n') + m; };
    if (enthaelt(liste, "Ges") && F::Fachname(QStringLiteral("Ges")) != QLatin1String("Geschichte"))
        melde(QStringLiteral("Fehler: Das Fachkürzel 'Ges' muss dem Fach Geschichte zugeordnet sein. Bitte "
                             "korrigieren!."));
    if (sts) {
        const bool geo = enthaelt(liste, "Geo"), ges = enthaelt(liste, "Ges"), pgw = enthaelt(liste, "PGW"),
                   gwi = enthaelt(liste, "GWi");
        const bool nut = enthaelt(liste, "NuT");
        const bool einzeln = enthaelt(liste, "Bio") || enthaelt(liste, "Che") || enthaelt(liste, "Phy");
        if (klStufe < 7 && !geo && !ges && !gwi)
            melde(QStringLiteral("Fehler: Geographie (Geo) und/oder Geschichte (Ges) - alternativ "
                                 "Gesellschaftswissenschaften (GWi) fehlen unter den Fächern."));
        if (klStufe >= 7 && !geo && !ges && !pgw && !gwi)
            melde(QStringLiteral("Fehler: Geographie (Geo), Geschichte (Ges), Politik-Gesellschaft-Wirtschaft (PGW) - "
                                 "alternativ Gesellschaftswissenschaften (GWi) fehlen unter den Fächern."));
        if (!nut && !einzeln)
            melde(QStringLiteral("Fehler: Die naturwissenschaftlichen Fächer fehlen. Entweder "
                                 "Naturwissenschaft/Technik (NuT) oder Biologie (Bio), Chemie (Che), Physik (Phy)."));
        if (nut && einzeln)
            melde(QStringLiteral("Fehler: Es darf im Pflichtbereich nur entweder das umfassende Fach "
                                 "Naturwissenschaft/Technik (NuT) geben oder die Einzelfächer Biologie (Bio), Chemie "
                                 "(Che), Physik (Phy)."));
        if (klStufe >= 7 && gwi && (geo || ges || pgw))
            melde(QStringLiteral("Fehler: Es darf im Pflichtbereich nur entweder das umfassende Fach "
                                 "Gesellschaftswissenschaften (GWi) geben oder die Einzelfächer Geographie (Geo), "
                                 "Geschichte (Ges), Politik-Gesellschaft-Wirtschaft (PGW)."));
        if (klStufe < 7 && gwi && (geo || ges))
            melde(QStringLiteral("Fehler: Es darf im Pflichtbereich nur entweder das umfassende Fach "
                                 "Gesellschaftswissenschaften (GWi) geben oder die Einzelfächer Geographie (Geo), "
                                 "Geschichte (Ges)."));
        if (!enthaelt(liste, "AuB"))
            melde(QStringLiteral("Das Fach Arbeit und Beruf (AuB) fehlt. Wird es in dieser Klassenstufe nicht "
                                 "unterrichtet?"));
    }
    if (text.isEmpty())
        text = kurskuerzelOk ? QStringLiteral("Keine Probleme gefunden.") : QStringLiteral("Keine weiteren Probleme gefunden.");
    return text;
}

// ---- Exports ---------------------------------------------------------------

QStringList klassenZeilen(const QStringList &jahrgaenge)
{
    QStringList lines;
    if (!db())
        return lines;
    for (const QString &name : jahrgaenge) {
        RecordSet jg = db()->select(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
        if (jg.eof())
            continue;
        RecordSet rs = db()->select(
            QStringLiteral("SELECT KlasseKurz, Tutor1, Tutor2 FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseKurz"),
            {jg.text(0)});
        for (; !rs.eof(); rs.moveNext())
            lines << rs.text(0) + QLatin1Char(';') + rs.text(1) + QLatin1Char(';') + rs.text(2);
    }
    return lines;
}

QStringList unterrVertZeilen(const QString &jahrgang, const QString &stufe, QString *hinweis)
{
    QStringList lines;
    if (!db())
        return lines;
    globalsModule::Verteilung grid;
    auto cell = [&grid](int r, int c) -> QString & {
        while (grid.size() <= r)
            grid.append(QStringList());
        while (grid[r].size() <= c)
            grid[r].append(QString());
        return grid[r][c];
    };
    cell(0, 2) = QStringLiteral("Tut.");
    RecordSet rs = db()->select(
        QStringLiteral("SELECT KlasseKurz, Tutor1, Tutor2 FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseKurz"),
        {jahrgang});
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++n;
        cell(n, 1) = rs.text(0);
        QString tutoren = rs.text(1);
        if (!rs.text(2).isEmpty())
            tutoren += QLatin1Char(' ') + rs.text(2);
        cell(n, 2) = tutoren;
    }
    int m = 0;
    const QString gemerkt = J::stufe;
    J::stufe = stufe;
    globalsModule::UntVertDat(QStringLiteral("A"), m, grid, jahrgang);
    J::stufe = gemerkt;
    if (hinweis) {
        hinweis->clear();
        if (n > 13 || m > 38)
            *hinweis = QStringLiteral("Der Jahrgang '%1' hat %2 Klassen und %3 Fächer mit Kursen; das Programm "
                                      "'Gavotrin' liest höchstens 13 Klassen und 38 Fächer. Die Datei enthält alle.")
                           .arg(jahrgang)
                           .arg(n)
                           .arg(m);
    }
    for (int i = 1; i <= n; ++i) {
        for (int k = 2; k <= m + 2; ++k) {
            QString kopf = cell(0, k);
            if (kopf.endsWith(QLatin1Char('.')))
                kopf.chop(1);
            QStringList parts;
            int count = 0;
            globalsModule::zerlege(cell(i, k).trimmed(), QStringLiteral(" "), parts, count);
            for (int p = 1; p <= count; ++p)
                lines << parts.value(p) + QLatin1Char(';') + kopf + QLatin1Char(';') + cell(i, 1);
        }
    }
    return lines;
}

bool schreibeZeilen(const QString &file, const QStringList &lines)
{
    QSaveFile out(file);
    bool ok = out.open(QIODevice::WriteOnly);
    if (ok) {
        QByteArray data;
        for (const QString &l : lines)
            data += l.toUtf8() + '\n';
        ok = out.write(data) == data.size() && out.commit();
    }
    if (!ok)
        ui().showMessage(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2")
                             .arg(QDir::toNativeSeparators(file), out.errorString()));
    return ok;
}

// ---- Backup activation -----------------------------------------------------

namespace {

// The file holds the program's year groups and school record.
bool istWaboDatenbank(const QString &file)
{
    if (!SQLManagement::isPlainSqliteFile(file))
        return false;
    SQLManagement::SqliteDBHandle h(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + QDir::toNativeSeparators(file)));
    if (!h.connect())
        return false;
    const bool ok = h.hasTable(QStringLiteral("Schule")) && h.hasTable(QStringLiteral("Jahrgaenge"));
    h.close();
    return ok;
}

} // namespace

bool sicherungAktivieren(const QString &file)
{
    if (file.right(3).compare(QLatin1String("rbd"), Qt::CaseInsensitive) != 0) {
        ui().showMessage(QStringLiteral("Bitte eine Datenbank wählen."));
        return false;
    }
    // A file enciphered with the key of older versions is taken from a plain
    // copy made by the converter; the chosen file is not changed by that.
    QTemporaryDir entschluesselt;
    QString klar = file;
    if (QFileInfo::exists(file) && !SQLManagement::isPlainSqliteFile(file) && entschluesselt.isValid()) {
        const QString plain = entschluesselt.filePath(QStringLiteral("Wabo.rbd"));
        QString error;
        if (SQLManagement::runKeyConverter(QStringLiteral("decrypt"), file, plain, globalsModule::AltDateiSchluessel,
                                           &error))
            klar = plain;
    }
    if (!istWaboDatenbank(klar)) {
        ui().showMessage(QStringLiteral("Konnte Datenbank nicht öffnen.\n\nDie Datei ist keine Datenbank dieses "
                                        "Programms; es wurde nichts geändert."));
        return false;
    }
    if (!db())
        return false;
    const bool sqlite = db()->isSQLite();
    if (!sqlite && klar != file) {
        // The copy into the server runs after this returns: it needs a file
        // that stays.
        ui().showMessage(QStringLiteral("Eine verschlüsselte Sicherungskopie kann nicht in eine Server-Datenbank "
                                        "übernommen werden; es wurde nichts geändert."));
        return false;
    }
    if (!DateiverwaltungUa::Sicherungskopie()) {
        ui().showMessage(QStringLiteral("Die Sicherungskopie wurde nicht aktiviert, weil die aktuelle Datenbank nicht "
                                        "gesichert werden konnte."));
        return false;
    }
    // The restore replaces the main database whole or not at all (an SQLite
    // file in one rename before it returns; a server database by the copy
    // worker).
    if (!globalsModule::startServerRestore(globalsModule::WaboDb, klar))
        return false;
    if (sqlite && hauptdatenbankOeffnen) {
        // Opened again as at start, with the repair of an older layout.
        globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
        if (!hauptdatenbankOeffnen())
            return false;
    }
    meldeJahrgaengeGeaendert();
    return true;
}

} // namespace Jahrgangsdaten
