// The subject rows of the regular report.

#include "printing/zeugnis/Zeugniszeilen.h"

#include "core/Druckeinstellungen.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Zensuren.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

using Zensuren::beginntMit;
using Zensuren::gleich;

namespace
{

bool istUeberschrift(const QString &fach)
{
    return beginntMit(fach, QStringLiteral("weiter"));
}

// The regular report names "GWi" as a learning area; the preparation-class
// report uses the catalogue's names and leaves an empty line after the
// further-languages block.
enum class Bericht { Regulaer, Vorbereitung };

QString name(Bericht b, const QString &code)
{
    return b == Bericht::Vorbereitung ? Faechernamen::Fachname(code) : zeugnisFachname(code);
}

// The single column over the given report rows.
void einspaltig(Druck::Graphics &g, int y, int h, int &zeile, ReportGradeMatrix &m, QVector<int> zeilen, Bericht b,
                ZeugnisKontext &kx)
{
    if (zeilen.size() > 1) {
        const QString &letzte = m.at(zeilen.last(), ColSubject);
        if (letzte.isEmpty() || gleich(letzte, m.at(zeilen.at(zeilen.size() - 2), ColSubject)))
            zeilen.removeLast();
    }
    for (int i : zeilen) {
        const QString fach = m.at(i, ColSubject);
        if (fach.isEmpty())
            continue;
        if (istUeberschrift(fach)) {
            zeichneText(g, fach, 103, zeilenlage(y, zeile, h).grundlinie);
            ++zeile;
        } else if (Faechernamen::ImZeugnis(fach) && suchedatsatz11(fach, m)) {
            zeichneText(g, name(b, fach), 103, zeilenlage(y, zeile, h).grundlinie);
            if (!m.at(i, ColLanguageFrom).isEmpty()) {
                ZeugnDruckeSprachenMitte(y, zeile, h, g, m, kx);
                if (b == Bericht::Vorbereitung)
                    ++zeile;
            } else {
                ZeugnDruckeMitte(fach, y, zeile, h, g, m, m.at(i, ColCourseType), kx);
                ++zeile;
            }
        }
    }
}

// Two columns over report rows 1 .. k: line i pairs row i (left) with row
// i + ceil(k/2) (right).
void zweispaltig(Druck::Graphics &g, int y, int h, int &zeile, ReportGradeMatrix &m, int k, Bericht b,
                 ZeugnisKontext &kx)
{
    const int haelfte = (k + 1) / 2;
    for (int i = 1; i <= haelfte; ++i) {
        const int basis = zeilenlage(y, zeile, h).grundlinie;
        bool gedruckt = false;
        const QString links = m.at(i, ColSubject);
        if (istUeberschrift(links)) {
            zeichneText(g, links, 47, basis);
            gedruckt = true;
        } else if (!links.trimmed().isEmpty() && Faechernamen::ImZeugnis(links) && suchedatsatz11(links, m)) {
            zeichneText(g, name(b, links), 47, basis);
            ZeugnDruckeLinks(links, y, zeile, h, g, m, m.at(i, ColCourseType), kx);
            gedruckt = true;
        }
        // The right entry is printed on its line also when the left one is
        // passed over, so no subject goes missing.
        const int j = i + haelfte;
        if (j <= k) {
            const QString rechts = m.at(j, ColSubject);
            if (istUeberschrift(rechts)) {
                zeichneText(g, rechts, 303, basis);
                gedruckt = true;
            } else if (!rechts.isEmpty() && suchedatsatz11(rechts, m)) {
                zeichneText(g, name(b, rechts), 303, basis);
                if (!m.at(j, ColLanguageFrom).isEmpty())
                    ZeugnDruckeSpracheRechts(y, zeile, h, g, m, j, kx);
                else
                    ZeugnDruckeRechts(rechts, y, zeile, h, g, m, m.at(j, ColCourseType), kx);
                gedruckt = true;
            }
        }
        if (gedruckt)
            ++zeile;
    }
}

QVector<int> zeilenBis(int k)
{
    QVector<int> z;
    for (int i = 1; i <= k; ++i)
        z << i;
    return z;
}

} // namespace

void ZeugnisCorpus(Druck::Graphics &g, int &y, int &h, int &zeile, ReportGradeMatrix &m, QString bemerkung,
                   ZeugnisKontext &kx)
{
    const int k = std::min(zeilenzahl(m), m.rows() - 1);
    if (k <= 0)
        return;
    g.bold = true;
    y += 20;
    const bool einSpalte = (k <= 15 || kx.Spalte2) && !kx.Spalte21;
    if (einSpalte) {
        zeichneText(g, QStringLiteral("Fach"), 103, y + 22);
        zeichneText(g, QStringLiteral("Note"), 447, y + 22);
    } else {
        zeichneText(g, QStringLiteral("Fach"), 47, y + 22);
        zeichneText(g, QStringLiteral("Note"), 247, y + 22);
        zeichneText(g, QStringLiteral("Fach"), 303, y + 22);
        zeichneText(g, QStringLiteral("Note"), 502, y + 22);
    }
    g.bold = false;
    zeile = 0;
    h = einSpalte ? 18 : 20;
    y += 40;
    if (einSpalte) {
        einspaltig(g, y, h, zeile, m, zeilenBis(k), Bericht::Regulaer, kx);
        if (kx.BLA)
            PraxisOrPrfMitte(QStringLiteral("Betriebliche Lernaufgabe"), kx.BLANote, kx.BLAThema, g, zeile, y, h, -50,
                             Spaltenflags{false, false, false, true}, kx);
    } else {
        zweispaltig(g, y, h, zeile, m, k, Bericht::Regulaer, kx);
        if (kx.BLA)
            PraxisOrPrfMitte1(QStringLiteral("Betriebliche Lernaufgabe"), kx.BLANote, kx.BLAThema, g, zeile, y, h,
                              Spaltenflags{false, false, false, true}, kx);
    }
    y += 6 + zeile * h;
    zeile = 0;

    notenbemerkungDrucken(g, y, bemerkung, kx, einSpalte);
}

} // namespace Drucken

namespace Drucken
{

namespace
{

// The level recorded for the student in the subject at the working stage,
// twelve blanks when none is recorded.
QString niveau(int schNummer, const QString &fach)
{
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Niveau FROM NiveauSch WHERE SchNummer = ? AND Stufe = ? "
                                                "AND FachKuerzel = ?"),
                                 {schNummer, Jahrgaenge_Klassen::stufe, fach});
    return rs.eof() ? QString(12, QLatin1Char(' ')) : rs.text(0);
}

} // namespace

void ZeugnisCorpusIVK(Druck::Graphics &g, int &y, int &h, int &zeile, ReportGradeMatrix &m, QString bemerkung,
                      int schNummer, ZeugnisKontext &kx)
{
    const int k = std::min(zeilenzahl(m), m.rows() - 1);
    zeichneText(g, QStringLiteral("Fach"), 103, y + 22);
    zeichneText(g, QStringLiteral("Note"), 447, y + 22);
    g.bold = false;
    zeile = 0;
    h = 18;
    y += 40;

    // German, English and Mathematics with their levels, found by code.
    QVector<int> uebrige = zeilenBis(k);
    for (const char *code : {"Deu", "Eng", "Mat"}) {
        const QString fach = QLatin1String(code);
        int r = -1;
        for (int i : uebrige) {
            if (gleich(m.at(i, ColSubject), fach)) {
                r = i;
                break;
            }
        }
        if (r < 0)
            continue;
        uebrige.removeOne(r);
        const int basis = zeilenlage(y, zeile, h).grundlinie;
        if (fach == QLatin1String("Deu")) {
            zeichneText(g, QStringLiteral("Deutsch als Zweitsprache"), 103, basis);
            zeichneText(g, QStringLiteral("Erreichte Niveaustufe:  ") + niveau(schNummer, fach), 250, basis);
        } else {
            zeichneText(g, Faechernamen::Fachname(fach), 103, basis);
            zeichneText(g, QStringLiteral("Anforderungsniveau Jahrgang  ") + niveau(schNummer, fach), 250, basis);
        }
        ZeugnDruckeMitte(fach, y, zeile, h, g, m, m.at(r, ColCourseType), kx);
        ++zeile;
    }

    const bool einSpalte = (k < 6 || kx.Spalte2) && !kx.Spalte21;
    if (einSpalte) {
        einspaltig(g, y, h, zeile, m, uebrige, Bericht::Vorbereitung, kx);
    } else {
        // The other subjects move up to rows 1 .. n for the pairing.
        int n = 0;
        for (int i : uebrige) {
            ++n;
            for (int c = ColSubject; c <= ColExamGrade; ++c)
                m.set(n, c, m.at(i, c));
        }
        for (int i = n + 1; i <= k; ++i)
            m.set(i, ColSubject, QString());
        g.bold = true;
        const int basis = zeilenlage(y, zeile, h).linie;
        zeichneText(g, QStringLiteral("Fach"), 47, basis);
        zeichneText(g, QStringLiteral("Note"), 247, basis);
        zeichneText(g, QStringLiteral("Fach"), 303, basis);
        zeichneText(g, QStringLiteral("Note"), 502, basis);
        g.bold = false;
        ++zeile;
        zweispaltig(g, y, h, zeile, m, n, Bericht::Vorbereitung, kx);
    }
    y += zeile * h;
    zeile = 0;
    h = 30;
    y += 2;

    ZeugnisNotenbemerkung(bemerkung, kx);
    if (bemerkung.size() > 7) {
        y -= 6;
        Druck::setTextSize(g, 9);
        Druck::Wraptext1(g, bemerkung, Druck::RaLi + 100, y, 380);
    }
}

} // namespace Drucken
