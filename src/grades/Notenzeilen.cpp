#include "grades/Notenzeilen.h"
#include "grades/Notenquelle.h"

#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"

#include <cmath>
#include <limits>

namespace Zensuren {

Lesekontext Lesekontext::aktuell()
{
    Lesekontext k;
    k.hj = Jahrgaenge_Klassen::Hj;
    k.jahresnoten = Jahresnoten;
    k.sts = Jahrgaenge_Klassen::StS;
    return k;
}

int ganzzahl(const QString &text)
{
    // Held within the int range: a typed number of any size cannot overflow.
    return int(qBound(double(std::numeric_limits<int>::min()), std::trunc(zahlWert(text)),
                      double(std::numeric_limits<int>::max())));
}

void neueZeile(Notenmatrix &m, int row)
{
    m.ensureRow(row);
    for (int c = 0; c < m.columns(); ++c)
        m.set(row, c, QString());
}

void Notenzeile(Notenmatrix &m, int k, int schNummer, const QString &stufe, const QString &eintrag,
                const NotenDaten::NotenZeile &z, const Lesekontext &kontext)
{
    Notenzeile(datenbankquelle(), m, k, schNummer, stufe, eintrag, z, kontext);
}

void Notenzeile(Notenquelle &q, Notenmatrix &m, int k, int schNummer, const QString &stufe, const QString &eintrag,
                const NotenDaten::NotenZeile &z, const Lesekontext &kontext)
{
    neueZeile(m, k);
    m.set(k, 0, q.hauptfach(eintrag));
    m.set(k, 1, eintrag);
    m.set(k, 2, z.noteJahr.isEmpty() ? z.note : z.noteJahr);
    m.set(k, 3, z.kursArt);
    m.set(k, 4, q.wochenstunden(eintrag, z.kursArt, stufe));
    m.set(k, 5, QString::number(kontext.hj));
    if (kontext.hj == 2) {
        const QString stufe1 = stufe.left(2) + QLatin1Char('1');
        // The records read up front for a report, else the source.
        const auto erste = kontext.vorrat && kontext.vorrat->umfasst(stufe1)
                               ? kontext.vorrat->noteFachKursart(stufe1, eintrag, z.kursArt)
                               : q.noteFachKursart(schNummer, stufe1, eintrag, z.kursArt);
        if (!erste || erste->isEmpty())
            m.set(k, 5, QStringLiteral("1"));
    }
}

void ErsteHalbjahrZeilen(Notenmatrix &m, int &n, int schNummer, const QString &stufe, const QString &eintrag,
                         bool bilingual, const Lesekontext &kontext)
{
    ErsteHalbjahrZeilen(datenbankquelle(), m, n, schNummer, stufe, eintrag, bilingual, kontext);
}

void ErsteHalbjahrZeilen(Notenquelle &q, Notenmatrix &m, int &n, int schNummer, const QString &stufe,
                         const QString &eintrag, bool bilingual, const Lesekontext &kontext)
{
    if (kontext.hj != 2 || !kontext.jahresnoten)
        return;
    const QString stufe1 = stufe.left(2) + QLatin1Char('1');
    const QVector<NotenDaten::NotenZeile> zeilen = kontext.vorrat && kontext.vorrat->umfasst(stufe1)
                                                       ? kontext.vorrat->fachNoten(stufe1, eintrag)
                                                       : q.fachNoten(schNummer, stufe1, eintrag, true);
    for (const NotenDaten::NotenZeile &z : zeilen) {
        const QString haupt = q.hauptfach(z.fach);
        bool vorhanden = false;
        for (int r = 0; r <= n && !vorhanden; ++r)
            vorhanden = gleich(m.at(r, 1), z.fach) && gleich(m.at(r, 0), haupt);
        if (vorhanden)
            continue;
        ++n;
        neueZeile(m, n);
        m.set(n, 0, haupt);
        m.set(n, 1, z.fach);
        m.set(n, 2, z.note);
        m.set(n, 3, z.kursArt);
        // The subject's own code for an assigned subject, else the entry
        // (the same code, perhaps in other letter case).
        m.set(n, 4, q.wochenstunden(gleich(z.fach, haupt) ? eintrag : z.fach, z.kursArt, stufe1));
        m.set(n, 5, QStringLiteral("1"));
        if (bilingual && q.bilingual(z.fach))
            m.set(n, 9, QStringLiteral("bilingual"));
    }
}

Komponente komponenteAus(const Notenmatrix &m, int row)
{
    return {Note_CodiertNachNote(m.at(row, 2)), ganzzahl(m.at(row, 4)), ganzzahl(m.at(row, 5))};
}

QVector<int> Komponentengewichte(const QVector<Komponente> &komponenten)
{
    bool alleMitStunden = true;
    for (const Komponente &k : komponenten) {
        if (!k.note.isEmpty() && k.stunden == 0)
            alleMitStunden = false;
    }
    QVector<int> gewichte;
    for (const Komponente &k : komponenten) {
        if (k.note.isEmpty())
            gewichte.append(k.stunden);
        else
            gewichte.append(alleMitStunden ? k.stunden * k.halbjahre : k.halbjahre);
    }
    return gewichte;
}

QString Komponentennote(const QVector<Komponente> &komponenten, const QVector<int> &gewichte)
{
    QString g[4];
    int w[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < komponenten.size(); ++i) {
        g[i] = komponenten.at(i).note;
        w[i] = gewichte.value(i);
    }
    return BerechneNotenSumme4(g[0], g[1], g[2], g[3], w[0], w[1], w[2], w[3]);
}

QString GUmschreiben(const QString &note, bool gNiveau)
{
    if (gNiveau && beginntMit(note, QStringLiteral("E4")))
        return QStringLiteral("G1") + note.mid(2);
    return note;
}

} // namespace Zensuren
