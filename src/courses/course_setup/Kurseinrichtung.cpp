#include "courses/course_setup/Kurseinrichtung.h"

#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "db/Database.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QSet>

#include <algorithm>

namespace Kurseinrichtung {

namespace {

// The compulsory area takes every kind beginning with "K" ("K", "K1", "K2").
const QString kPflichtBedingung = QStringLiteral(" AND KursArt LIKE 'K%'");
const QString kArtBedingung = QStringLiteral(" AND KursArt = ?");

QString artBedingung(const Kontext &k, int bereich, QVariantList &params)
{
    if (bereich == Pflichtbereich)
        return kPflichtBedingung;
    params << k.kursArt(bereich);
    return kArtBedingung;
}

bool gueltigerBereich(int bereich)
{
    return bereich >= ErsterWahlbereich && bereich <= Pflichtbereich;
}

// A level field: empty counts as 0; otherwise 0 to 3.
std::optional<int> niveauWert(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('3'))
        return t.at(0).unicode() - '0';
    return std::nullopt;
}

void kurseEinfuegen(Database &db, const Kontext &k, int bereich, const QString &fach, int anzahl,
                    const QStringList &vorhanden, qint64 stunden)
{
    const QStringList nummern = neueKursnummern(vorhanden, anzahl);
    Transaction t(db);
    // The highest key is read inside the unit, just before the inserts.
    RecordSet max = db.select(QStringLiteral("SELECT MAX(KursNummer) AS m FROM Kurse"));
    if (!max.isValid() || max.eof()) {
        t.commit();   // reports the failed read
        return;
    }
    const qint64 m = max.integer(0);
    const QStringList spalten{QStringLiteral("KursNummer"),     QStringLiteral("Jahrgang"),
                              QStringLiteral("KursArt"),        QStringLiteral("FachKuerzel"),
                              QStringLiteral("KursNr"),         QStringLiteral("LehrerKuerzel"),
                              QStringLiteral("KursWochenstdn"), QStringLiteral("KursKlassen"),
                              QStringLiteral("KursBlock"),      QStringLiteral("KursStundenpl"),
                              QStringLiteral("Stufe"),          QStringLiteral("Niveau")};
    for (int i = 0; i < nummern.size(); ++i) {
        db.insertRecord(QStringLiteral("Kurse"), spalten,
                        {m + i + 1, k.jahrgang, k.kursArt(bereich), fach, nummern.at(i), QString(), stunden,
                         qint64(0), qint64(0), QString(), k.stufe, qint64(0)});
    }
    t.commit();
}

} // namespace

int zeilenzahl(int bereich)
{
    return bereich == Pflichtbereich ? 20 : 10;
}

QString bereichsname(int bereich)
{
    if (bereich == Pflichtbereich)
        return QStringLiteral("Pflichtunterricht");
    return QStringLiteral("WP%1-Kurse").arg(bereich);
}

// ---- Kontext ----------------------------------------------------------------

Kontext Kontext::aktuell()
{
    Kontext k;
    k.jahrgang = Jahrgaenge_Klassen::Jhrg;
    k.stufe = Jahrgaenge_Klassen::stufe;
    k.sts = Jahrgaenge_Klassen::StS;
    k.wp = Faechernamen::W_P;
    for (int g = 0; g <= 5; ++g)
        k.fachfolge[g] = Faechernamen::Fachfolge[g];
    return k;
}

QString Kontext::wpBer() const
{
    return wp == 1 ? QStringLiteral("WP") : QStringLiteral("WP1");
}

QString Kontext::kursArt(int bereich) const
{
    if (bereich == Pflichtbereich)
        return QStringLiteral("K");
    if (bereich == ErsterWahlbereich)
        return wpBer();
    return QStringLiteral("WP%1").arg(bereich);
}

bool Kontext::fuehrtFach(int bereich, const QString &fach) const
{
    if (!gueltigerBereich(bereich))
        return false;
    if (bereich > ErsterWahlbereich && bereich <= LetzterWahlbereich && wp != 0)
        return false;
    return Faechernamen::listeEnthaelt(fachfolge[bereich == Pflichtbereich ? 0 : bereich], fach);
}

// ---- Reading ----------------------------------------------------------------

Fachkurse lesen(Database &db, const Kontext &k, const QString &fach)
{
    Fachkurse out;
    for (int b = ErsterWahlbereich; b <= Pflichtbereich; ++b) {
        Bereichskurse &bk = out.bereich[b];
        if (!k.fuehrtFach(b, fach))
            continue;
        bk.gelistet = true;
        QVariantList params{fach, k.stufe, k.jahrgang};
        const QString bedingung = artBedingung(k, b, params);
        RecordSet rs = db.select(QStringLiteral("SELECT KursNummer, KursNr, LehrerKuerzel, KursWochenstdn, Niveau "
                                                "FROM Kurse WHERE FachKuerzel = ? AND Stufe = ? AND Jahrgang = ?")
                                     + bedingung + QStringLiteral(" ORDER BY KursNummer"),
                                 params);
        for (; !rs.eof(); rs.moveNext()) {
            Kurs kurs;
            kurs.kursNummer = rs.integer(QStringLiteral("KursNummer"));
            kurs.kursNr = rs.text(QStringLiteral("KursNr"));
            kurs.lehrer = rs.text(QStringLiteral("LehrerKuerzel"));
            kurs.wochenstunden = rs.integer(QStringLiteral("KursWochenstdn"));
            kurs.niveau = rs.integer(QStringLiteral("Niveau"));
            bk.stunden = kurs.wochenstunden;
            bk.kurse.append(kurs);
        }
    }
    return out;
}

// ---- Creating -----------------------------------------------------------------

QStringList neueKursnummern(const QStringList &vorhanden, int anzahl)
{
    QSet<qint64> belegt;
    for (const QString &nr : vorhanden) {
        bool ok = false;
        const qint64 n = nr.trimmed().toLongLong(&ok);
        if (ok)
            belegt.insert(n);
    }
    QStringList out;
    qint64 kandidat = vorhanden.size() + 1;
    for (int i = 0; i < anzahl; ++i) {
        while (belegt.contains(kandidat))
            ++kandidat;
        out << QString::number(kandidat);
        belegt.insert(kandidat);
    }
    return out;
}

void einrichten(Database &db, const Kontext &k, const QString &fach, const Anforderung &a)
{
    if (fach.isEmpty())
        return;
    QList<int> bereiche{Pflichtbereich, ErsterWahlbereich};
    if (k.wp == 0)
        bereiche << 2 << 3 << 4 << 5;
    for (int b : bereiche) {
        const int gewuenscht = globalsModule::leerNull(a.anzahl[b]);
        if (b != Pflichtbereich && gewuenscht <= 0)
            continue;
        QVariantList params{k.jahrgang, k.stufe, fach};
        const QString bedingung = artBedingung(k, b, params);
        RecordSet rs = db.select(
            QStringLiteral("SELECT KursNr FROM Kurse WHERE Jahrgang = ? AND Stufe = ? AND FachKuerzel = ?") + bedingung,
            params);
        if (!rs.isValid())
            continue;
        QStringList vorhanden;
        for (; !rs.eof(); rs.moveNext())
            vorhanden << rs.text(0);
        const int fehlend = gewuenscht - int(vorhanden.size());
        if (fehlend < 0)
            ui().showMessage(fach + QStringLiteral(": Kurse können nur in der 'Kursedatei des Jahrgangs' gelöscht werden."));
        else if (fehlend > 0)
            kurseEinfuegen(db, k, b, fach, fehlend, vorhanden, globalsModule::leerNull(a.stunden[b]));
    }
}

// ---- Saving -------------------------------------------------------------------

bool speichern(Database &db, bool sts, int bereich, const QString &fach, const Bereichseingabe &e)
{
    if (!gueltigerBereich(bereich) || fach.isEmpty())
        return true;
    const int n = int(std::min(e.schluessel.size(), e.zeilen.size()));
    const bool pflicht = bereich == Pflichtbereich;
    QList<int> niveaus;
    if (pflicht) {
        for (int i = 0; i < n; ++i) {
            const std::optional<int> v = niveauWert(e.zeilen.at(i).niveau);
            if (!v) {
                ui().showMessage(QStringLiteral("Das Niveau \"%1\" in Zeile %2 (%3 %4) ist ungültig: erlaubt sind 0, 1, 2, 3 "
                                                "oder ein leeres Feld.\nDie Kurse des Pflichtunterrichts wurden nicht "
                                                "gesichert.")
                                     .arg(e.zeilen.at(i).niveau, QString::number(i + 1), fach,
                                          e.zeilen.at(i).kursNr.trimmed()),
                                 QString(), UserInteraction::Icon::Warning);
                return false;
            }
            niveaus << *v;
        }
    }
    const qint64 stunden = globalsModule::leerNull(e.stunden);
    Transaction t(db);
    for (int i = 0; i < n; ++i) {
        const Zeile &z = e.zeilen.at(i);
        QVariantList params{z.lehrer.trimmed(), z.kursNr.trimmed(), stunden};
        QString sql = QStringLiteral("UPDATE Kurse SET LehrerKuerzel = ?, KursNr = ?, KursWochenstdn = ?");
        if (pflicht) {
            const int niv = niveaus.at(i);
            QString art = QStringLiteral("K");
            if (sts && niv == 1)
                art = QStringLiteral("K1");
            else if (sts && niv == 2)
                art = QStringLiteral("K2");
            sql += QStringLiteral(", Niveau = ?, KursArt = ?");
            params << qint64(niv) << art;
        }
        sql += QStringLiteral(" WHERE KursNummer = ? AND FachKuerzel = ?");
        params << e.schluessel.at(i) << fach;
        db.execute(sql, params);
    }
    return t.commit();
}

// ---- Arrow keys -----------------------------------------------------------------

std::optional<Feld> ziel(const Feld &von, int taste, qint64 anzahl, bool niveauSichtbar)
{
    if (anzahl <= 0 || !gueltigerBereich(von.bereich))
        return std::nullopt;
    const bool pflicht = von.bereich == Pflichtbereich;
    const int zeilen = zeilenzahl(von.bereich);
    if (von.zeile < 0 || von.zeile >= zeilen || (von.spalte == Spalte::Niveau && !pflicht))
        return std::nullopt;
    const int letzte = int(std::min<qint64>(anzahl, zeilen)) - 1;
    Feld z = von;
    switch (taste) {
    case Qt::Key_Left:
        if (von.spalte == Spalte::Kurs)
            return std::nullopt;
        z.spalte = von.spalte == Spalte::Niveau ? Spalte::Lehrer : Spalte::Kurs;
        return z;
    case Qt::Key_Right:
        if (von.spalte == Spalte::Kurs)
            z.spalte = Spalte::Lehrer;
        else if (von.spalte == Spalte::Lehrer && pflicht && niveauSichtbar)
            z.spalte = Spalte::Niveau;
        else
            return std::nullopt;
        return z;
    case Qt::Key_Down:
        z.zeile = von.zeile < letzte ? von.zeile + 1 : 0;
        return z;
    case Qt::Key_Up:
        z.zeile = von.zeile > 0 ? von.zeile - 1 : letzte;
        return z;
    default:
        return std::nullopt;
    }
}

} // namespace Kurseinrichtung
