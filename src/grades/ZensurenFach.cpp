#include "grades/ZensurenFach.h"

#include "core/globalsModule.h"
#include "grades/NotenDaten.h"
#include "grades/Notenquelle.h"
#include "grades/Notenzeilen.h"
#include "grades/Zensuren.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/Schuelerdat.h"

#include <cmath>
#include <limits>

namespace Zensuren {

namespace {

bool istZweitesHalbjahr(const QString &stufe)
{
    return stufe.endsWith(QLatin1Char('2'));
}

QString erstesHalbjahr(const QString &stufe)
{
    return stufe.left(2) + QLatin1Char('1');
}

bool istAbschlussstufe(const QString &stufe)
{
    return stufe == QLatin1String("102") || (stufe == QLatin1String("092") && Jahrgaenge_Klassen::StS);
}

// A stored entry that is skipped as a component: target-different or "nb".
bool ohneBewertung(const QString &note)
{
    return note.startsWith(QLatin1Char('*')) || gleich(note, QStringLiteral("nb"));
}

// Course kinds that begin with "K" (class lesson and level courses) form one
// class; every other kind is its own.
QString artKlasse(const QString &kursArt)
{
    return beginntMit(kursArt, QStringLiteral("K")) ? QStringLiteral("K") : kursArt.toUpper();
}

QString fachCode(const QString &fach)
{
    return fach.size() > 3 ? Faechernamen::holeFachKuerzel(fach) : fach;
}

struct Fachkomponente {
    QString fach;
    QString note;
    QString stunden;
    int halbjahre = 1;
    QString klasse;
};

} // namespace

QString HoleZusgefUNoteFach(int schNummer, const QString &stufe, const QString &fachArg)
{
    Database &db = globalsModule::db();
    QString fach = fachCode(fachArg);
    if (fach.isEmpty())
        return QString();
    if (Faechernamen::IstNebenfach(fach, schNummer))
        fach = Faechernamen::HoleHauptfach(fach);

    QStringList faecher;
    Schuelerdat::SchFaecher(schNummer, faecher);

    const bool hj2 = istZweitesHalbjahr(stufe);
    const QString stufe1 = erstesHalbjahr(stufe);
    QVector<Fachkomponente> komponenten;

    for (const QString &c : std::as_const(faecher)) {
        if (!gleich(c, fach) && !gleich(Faechernamen::HoleHauptfach(c), fach))
            continue;

        // Half-years follow the subject: 2 when its year grades also cover a
        // graded first half-year.
        int halbjahre = 1;
        if (Jahresnoten && hj2) {
            const auto erste = NotenDaten::fachNoten(db, schNummer, stufe1, c);
            if (!erste.isEmpty() && !erste.first().note.isEmpty() && !erste.first().note.startsWith(QLatin1Char('*')))
                halbjahre = 2;
        }

        for (const NotenDaten::NotenZeile &z : NotenDaten::fachNoten(db, schNummer, stufe, c)) {
            const QString note = hj2 && !z.noteJahr.isEmpty() ? z.noteJahr : z.note;
            if (ohneBewertung(note))
                continue;
            komponenten.append({c, note, Kurse::HoleWostu(c, z.kursArt, stufe), halbjahre, artKlasse(z.kursArt)});
        }

        if (hj2) {
            for (const NotenDaten::NotenZeile &z : NotenDaten::fachNoten(db, schNummer, stufe1, c)) {
                if (ohneBewertung(z.note))
                    continue;
                const QString klasse = artKlasse(z.kursArt);
                bool vorhanden = false;
                for (const Fachkomponente &k : std::as_const(komponenten)) {
                    if (gleich(k.fach, c) && gleich(k.klasse, klasse))
                        vorhanden = true;
                }
                if (!vorhanden)
                    komponenten.append({c, z.note, Kurse::HoleWostu(c, z.kursArt, stufe1), 1, klasse});
            }
        }
    }

    if (komponenten.isEmpty())
        return QString();
    if (komponenten.size() == 1)
        return Note_CodiertNachNote(komponenten.first().note);
    for (int i = 0; i < 3 && i < komponenten.size(); ++i) {
        if (gleich(komponenten.at(i).note.trimmed(), QStringLiteral("kB")))
            return QStringLiteral("kB");
    }

    QVector<Komponente> teile;
    for (int i = 0; i < 4 && i < komponenten.size(); ++i) {
        const Fachkomponente &k = komponenten.at(i);
        teile.append({Note_CodiertNachNote(k.note), ganzzahl(k.stunden), k.halbjahre});
    }
    return Komponentennote(teile, Komponentengewichte(teile));
}

bool GNoten(int schNummer)
{
    const auto wert = NotenDaten::bla(globalsModule::db(), Jahrgaenge_Klassen::Jhrg, schNummer);
    return wert && gleich(*wert, QStringLiteral("G"));
}

QString HolePrfNOte(int schNummer, const QString &stufe, const QString &fach, const QString &abschlussziel)
{
    const bool msaGy = gleich(abschlussziel, QStringLiteral("MSAGy"));
    return NotenDaten::pruefungsnote(globalsModule::db(), Jahrgaenge_Klassen::Jhrg, schNummer, fach, stufe.left(2),
                                     abschlussziel, msaGy);
}

QString HoleGNote(int schNummer, const QString &stufe, const QString &fachArg)
{
    const QString fach = fachCode(fachArg);
    if (!istAbschlussstufe(stufe))
        return HoleZusgefUNoteFach(schNummer, stufe, fach);
    const QString ziel = Pruefungen::HoleAbschlZiel1(schNummer, stufe);
    const QString jahr = HoleZusgefUNoteFach(schNummer, stufe, fach);
    const QString pruef = HolePrfNOte(schNummer, stufe, fach, ziel);
    return BildeGesamtnote(jahr, pruef, ziel);
}

QString HoleGNote1(int schNummer, const QString &stufe, const QString &fachArg, const QString &abschlussziel)
{
    const QString fach = fachCode(fachArg);
    if (!istAbschlussstufe(stufe))
        return HoleZusgefUNoteFach(schNummer, stufe, fach);
    const QString jahr = HoleZusgefUNoteFach(schNummer, stufe, fach);
    const QString pruef = HolePrfNOte(schNummer, stufe, fach, abschlussziel);
    return BildeGesamtnote(jahr, pruef, abschlussziel);
}

void ZNotenLesenFach(int schNummer, const QString &stufe, const QString &fach, Notenmatrix &m, bool pruefung,
                     const QStringList &faecher)
{
    ZNotenLesenFach(datenbankquelle(), schNummer, stufe, fach, m, pruefung, faecher);
}

void ZNotenLesenFach(Notenquelle &q, int schNummer, const QString &stufe, const QString &fach, Notenmatrix &m,
                     bool pruefung, const QStringList &faecher)
{
    if (!gleich(q.hauptfach(fach), fach)) {
        m.set(0, 0, QStringLiteral("0"));
        return;
    }
    const Lesekontext kontext = Lesekontext::aktuell();
    int n = 0;

    for (const QString &eintrag : faecher) {
        if (!gleich(eintrag, fach) && !gleich(q.hauptfach(eintrag), fach))
            continue;
        if (!q.imZeugnis(eintrag))
            continue;

        for (const NotenDaten::NotenZeile &z : q.fachNoten(schNummer, stufe, eintrag, true)) {
            Notenzeile(q, m, ++n, schNummer, stufe, eintrag, z, kontext);
            if (kontext.hj == 2 && pruefung) {
                // Here the exam is looked up under the row's own subject.
                const QString ziel = q.abschlussZiel(schNummer);
                if (!ziel.isEmpty())
                    m.set(n, 8, q.pruefungsnote(schNummer, stufe, eintrag, ziel));
            }
        }
        ErsteHalbjahrZeilen(q, m, n, schNummer, stufe, eintrag, false, kontext);
    }
    m.set(0, 0, QString::number(n));
}

QString ZusammengefUNotenLesenFach(int schNummer, const QString &stufe, const QString &fach, bool pruefung)
{
    return ZusammengefUNotenLesenFach(datenbankquelle(), schNummer, stufe, fach, pruefung);
}

QString ZusammengefUNotenLesenFach(Notenquelle &q, int schNummer, const QString &stufe, const QString &fach,
                                   bool pruefung)
{
    const QStringList faecher = q.faecher(schNummer);
    const bool gNiveau = q.gNoten(schNummer);
    const QString ziel = q.abschlussZiel(schNummer);
    Notenmatrix m(1, 11); // grows with the rows read
    ZNotenLesenFach(q, schNummer, stufe, fach, m, pruefung, faecher);
    const int n = ganzzahl(m.at(0, 0));

    auto einzeln = [&]() -> QString {
        const QString note = m.at(1, 2);
        const QString pruef = m.at(1, 8);
        if (!pruef.isEmpty() && !gleich(note, QStringLiteral("nb")))
            return GUmschreiben(BildeGesamtnote(Note_CodiertNachNote(note), pruef, ziel), gNiveau);
        return Note_CodiertNachNote(note);
    };

    if (n <= 1)
        return einzeln();
    if (m.at(1, 1).isEmpty() || !IstNote(m.at(1, 2)))
        return m.at(1, 2);

    QVector<int> zeilen{1};
    for (int j = 2; j <= n && zeilen.size() < 3; ++j) {
        if (!m.at(j, 0).isEmpty() && gleich(m.at(j, 0), m.at(1, 0)) && IstNote(m.at(j, 2)))
            zeilen.append(j);
    }
    if (zeilen.size() == 1)
        return einzeln();

    QVector<Komponente> teile;
    for (int row : std::as_const(zeilen))
        teile.append(komponenteAus(m, row));
    const QString kombiniert = Komponentennote(teile, Komponentengewichte(teile));

    // The last of the rows that carries an exam grade supplies it.
    QString pruef;
    for (int row : std::as_const(zeilen)) {
        if (!m.at(row, 8).isEmpty())
            pruef = m.at(row, 8);
    }
    const QString ergebnis = pruef.isEmpty() ? kombiniert : BildeGesamtnote(kombiniert, pruef, ziel);
    return GUmschreiben(ergebnis, gNiveau);
}

QString HoleZeugnNoteMSAGy(int schNummer, const QString &fach)
{
    return NotenDaten::zeugnisnoteMSAGy(globalsModule::db(), Jahrgaenge_Klassen::Jhrg, schNummer, fach);
}

int BessereNote(QStringList &noten)
{
    while (noten.size() < 3)
        noten.append(QString());
    int wert[3] = {0, 0, 0};
    for (int i = 1; i <= 2; ++i) {
        QString t = noten.at(i);
        if (t.endsWith(QLatin1Char('+')) || t.endsWith(QLatin1Char('-')))
            t.chop(1);
        t = Note_NoteNachCodiert(t);
        noten[i] = t;
        wert[i] = Note_CodiertNachWert(ganzzahl(t));
    }
    if (wert[1] < wert[2])
        return 2;
    if (wert[2] < wert[1])
        return 1;
    return 0;
}

QString ZeugnisnoteESA9_10(int schNummer, const QString &fach, bool &note9)
{
    Database &db = globalsModule::db();
    if (!gleich(Pruefungen::HoleAbschlZiel(schNummer), QStringLiteral("ESA")))
        return QString();
    note9 = false;
    if (!NotenDaten::abschlussPr9ESA(db, Jahrgaenge_Klassen::Jhrg, schNummer)) {
        const QString stufe = Jahrgaenge_Klassen::stufe;
        if (stufe == QLatin1String("102") || stufe == QLatin1String("092"))
            return Note_NoteNachCodiert(HoleGNote(schNummer, stufe, fach));
        return QString();
    }
    QStringList noten{QString(), QString(), QString(), QString()};
    noten[1] = HoleGNote(schNummer, QStringLiteral("092"), fach);
    if (!NotenDaten::pruefungESA10(db, Jahrgaenge_Klassen::Jhrg, schNummer, fach))
        return Note_NoteNachCodiert(HoleGNote(schNummer, QStringLiteral("102"), fach));
    noten[2] = HoleGNote(schNummer, QStringLiteral("102"), fach);
    if (BessereNote(noten) == 1) {
        note9 = true;
        return noten.at(1);
    }
    return noten.at(2);
}

} // namespace Zensuren
