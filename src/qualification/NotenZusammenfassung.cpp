#include "qualification/NotenZusammenfassung.h"

#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Aggregation.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/Prognosen.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <cmath>

namespace Pruefungen
{

namespace
{

// The combined report subjects from the report grade aggregation
// (Zensuren::ZusammengefUNotenLesen); every caller reaches it through here.
void kombinationAusAggregation(qint64 schNummer, const QString &stufe, Zensuren::Notenmatrix &tabelle)
{
    Zensuren::Notenmatrix zeilen(30, 11);
    Zensuren::ZusammengefUNotenLesen(int(schNummer), stufe, tabelle, zeilen, true);
}

Kombinationsleser &leser()
{
    static Kombinationsleser l;
    return l;
}

// The qualification recorded as reached (the prognoses own this look-up,
// Prognosen::HoleAbschluss10; it is reached through this one function).
QString abschluss10(qint64 schNummer)
{
    return Prognosen::HoleAbschluss10(schNummer);
}

bool pruefungsband(const QString &fach)
{
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    const bool abschlussstufe =
        stufe == QLatin1String("102") || (Jahrgaenge_Klassen::StS && stufe == QLatin1String("092"));
    if (!abschlussstufe || fach.isEmpty())
        return false;
    return Zensuren::gleich(fach, QStringLiteral("Deu")) || Zensuren::gleich(fach, QStringLiteral("Mat")) ||
           Faechernamen::Sprachen.contains(fach, Qt::CaseInsensitive);
}

} // namespace

void setKombinationsleser(Kombinationsleser l)
{
    leser() = std::move(l);
}

QString E4alsG1(const QString &note, bool gNoten)
{
    if (gNoten && Zensuren::beginntMit(note, QStringLiteral("E4")))
        return QStringLiteral("G1") + note.mid(2);
    return note;
}

Zusammenfassung ZusammenfassungLesen(qint64 schNummer, Zensuren::Notenmatrix &t)
{
    for (int i = 0; i < t.rows(); ++i)
        for (int j = 0; j < t.columns(); ++j)
            t.cell(i, j).clear();
    Zusammenfassung z;
    const bool gNoten = Zensuren::GNoten(int(schNummer));
    const QString stufe = Jahrgaenge_Klassen::stufe;
    if (leser())
        leser()(schNummer, stufe, t);
    else
        kombinationAusAggregation(schNummer, stufe, t);
    z.anzahl = int(std::trunc(Zensuren::zahlWert(t.at(0, 0))));
    QString ziel;
    for (int k = 1; k <= std::min(z.anzahl, 3); ++k) {
        Kombinationsband band;
        const int r0 = 3 * k - 2;
        for (int i = 0; i < 3; ++i) {
            const int r = r0 + i;
            if (i == 2 && t.at(r, 1).isEmpty())
                break;
            const QString code = t.at(r, 1);
            Teilfach teil;
            teil.kursArt = t.at(r, 7);
            teil.fach = code.isEmpty() ? QString() : Faechernamen::FachKurz1(code);
            teil.hauptfach = !code.isEmpty() && Zensuren::gleich(Faechernamen::HoleHauptfach(code), code);
            teil.gewicht = t.at(r, 2);
            teil.note = t.at(r, 3);
            band.teile << teil;
        }
        if (k == 1)
            ziel = HoleAbschlZiel(schNummer);
        const QString fach = t.at(r0, 1);
        if (!pruefungsband(fach)) {
            t.set(r0, 4, E4alsG1(t.at(r0, 4), gNoten));
            band.uNote = t.at(r0, 4);
        } else {
            band.pruefung = true;
            band.uNote = t.at(r0, 4);
            band.prfNote = Zensuren::HolePrfNOte(int(schNummer), stufe, fach, ziel);
            if (k == 3) {
                band.gesamtnote = E4alsG1(Zensuren::HoleGNote(int(schNummer), stufe, fach), gNoten);
            } else {
                const QString erreicht = abschluss10(schNummer);
                if (erreicht.isEmpty() || Zensuren::gleich(erreicht, ziel)) {
                    band.gesamtnote = E4alsG1(Zensuren::BildeGesamtnote(band.uNote, band.prfNote, ziel), gNoten);
                } else if (!Zensuren::beginntMit(erreicht, QStringLiteral("SEK"))) {
                    band.gesamtnote = QStringLiteral("--");
                    band.keinAbschluss = true;
                }
            }
        }
        z.baender << band;
    }
    return z;
}

} // namespace Pruefungen
