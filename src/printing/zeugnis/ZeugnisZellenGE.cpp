// Grade cells with a qualification column: the G/E grade and its category
// on the ESA or MSA scale.

#include "printing/zeugnis/Zeugniszeilen.h"

#include "core/Druckeinstellungen.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

using Zensuren::beginntMit;
using Zensuren::gleich;

namespace
{

// Name and start-level note of a language row; its grade and exam grade.
void sprachanfang(Druck::Graphics &g, const ReportGradeMatrix &m, int row, int nameX, int notizX, const QString &wort,
                  int y, QString &note, QString &zweite)
{
    zeichneText(g, Faechernamen::Fachname(m.at(row, ColSubject)), nameX, y);
    note = m.at(row, ColGrade).trimmed();
    zweite = m.at(row, ColExamGrade).trimmed();
    zeichneText(g, startNotiz(m.at(row, ColLanguageFrom), wort), notizX, y);
}

// A lone "*" in the one-column cells: at the category's place when the
// report has one grade column, else with "-" as category.
void sternMitte(Druck::Graphics &g, Spaltenflags f, int y)
{
    if (f.ohneGE || f.ohneKategorie) {
        zeichneText(g, QStringLiteral("*"), 457, y);
    } else {
        zeichneText(g, QStringLiteral("*"), 403, y);
        zeichneText(g, QStringLiteral("-"), 457, y);
    }
}

void kursiv(Druck::Graphics &g, const QString &t, int offset, int y)
{
    g.italic = true;
    zeichneText(g, t, offset, y);
    g.italic = false;
}

void zentriert(Druck::Graphics &g, const QString &t, int von, int bis, int y)
{
    if (t.isEmpty())
        return;
    Druck::CntrPrinting1(g, Druck::RaLi + von, Druck::RaLi + bis, y, t);
}

void strich(Druck::Graphics &g, int von, int bis, int y)
{
    Druck::drawline1(g, Druck::RaLi + von, y, Druck::RaLi + bis, y);
}

bool pruefungsfach(const QString &fach)
{
    return gleich(fach, QStringLiteral("Deu")) || gleich(fach, QStringLiteral("Mat")) ||
           gleich(fach, QStringLiteral("Eng"));
}

// The category of a prepared grade (rules without the Gymnasium's MSA exam).
QString kategorie(const QString &note, const QString &zweite, Spaltenflags f, const ZeugnisKontext &k)
{
    if (f.esa) {
        const bool ausPruefung = Jahrgaenge_Klassen::stufe == QLatin1String("102") && !zweite.isEmpty();
        return Prognosen::NoteESA(ausPruefung ? zweite : note);
    }
    if (f.msa)
        return Prognosen::NoteMSA(note);
    if (k.PrftgESA)
        return Prognosen::NoteESA(note);
    return {};
}

// With the Gymnasium's MSA exam the stored report grade of the exam.
QString kategorieMitMSAGy(int schNummer, const QString &fach, bool msaGy, const QString &note, const QString &zweite,
                          Spaltenflags f, const ZeugnisKontext &k)
{
    if (k.PrftgMSA && msaGy && pruefungsfach(fach))
        return Zensuren::HoleZeugnNoteMSAGy(schNummer, fach);
    return kategorie(note, zweite, f, k);
}

// Positions of the two-column subject cells.
struct GEZelle {
    int note, kat, noteX, katX, eineVon, eineBis, eineX, nicht, stern, befreit, strich;
    int von, bis, xVon, xBis, xBisOhneGE;
};
constexpr GEZelle kLinksGE{224, 254, 170, 204, 238, 277, 225, 214, 224, 246, 250, 47, 274, 60, 244, 244};
constexpr GEZelle kRechtsGE{479, 508, 429, 458, 491, 531, 475, 470, 505, 473, 505, 303, 530, 316, 465, 485};

void geZelle(const GEZelle &z, int schNummer, const QString &fach, bool msaGy, int y, int zeile, int h,
             Druck::Graphics &g, ReportGradeMatrix &m, const QString &kursart, Spaltenflags f, ZeugnisKontext &k)
{
    const Zeilenlage lage = zeilenlage(y, zeile, h);
    const bool x = gleich(kursart, QStringLiteral("x"));
    const int r = suchedatsatz(fach, m, kursart);
    if (r < 0 || m.at(r, ColGrade) == QLatin1String("befreit")) {
        if (gleich(fach, QStringLiteral("Spo")))
            zeichneText(g, QStringLiteral("befreit"), z.befreit, lage.grundlinie);
        else
            zeichneText(g, QStringLiteral("-"), z.strich, lage.grundlinie);
    } else {
        QString note = m.at(r, ColGrade).trimmed();
        QString zweite = m.at(r, ColExamGrade).trimmed();
        if (note == QLatin1String("*")) {
            zeichneText(g, note, z.stern, lage.grundlinie);
        } else {
            NoteAufbereiten(note, k);
            NoteAufbereiten(zweite, k);
            const QString kat = kategorieMitMSAGy(schNummer, fach, msaGy, note, zweite, f, k);
            if (beginntMit(note, QStringLiteral("nicht"))) {
                zeichneText(g, note, z.nicht, lage.grundlinie);
            } else if (f.ohneGE || f.ohneKategorie) {
                const QString eine = f.ohneGE ? kat : note;
                if (x)
                    kursiv(g, eine, z.eineX, lage.grundlinie);
                else
                    zentriert(g, eine, z.eineVon, z.eineBis, lage.grundlinie);
            } else if (x) {
                g.italic = true;
                zeichneText(g, kat, z.katX, lage.grundlinie);
                zeichneText(g, note, z.noteX, lage.grundlinie);
                g.italic = false;
            } else {
                zeichneText(g, kat, z.kat, lage.grundlinie);
                zeichneText(g, note, z.note, lage.grundlinie);
            }
        }
    }
    if (x)
        strich(g, z.xVon, f.ohneGE ? z.xBisOhneGE : z.xBis, lage.linie);
    else
        strich(g, z.von, z.bis, lage.linie);
}

} // namespace

void ZeugnDruckeMitteGE_ESA(int schNummer, const QString &fach, int y, int zeile, int h, Druck::Graphics &g,
                            ReportGradeMatrix &m, const QString &kursart, Spaltenflags f, ZeugnisKontext &k)
{
    const QString ziel = Pruefungen::HoleAbschlZiel(schNummer);
    const Zeilenlage lage = zeilenlage(y, zeile, h);
    const bool x = gleich(kursart, QStringLiteral("x"));
    const int r = suchedatsatz(fach, m, kursart);
    if (r < 0 || m.at(r, ColGrade) == QLatin1String("befreit")) {
        if (gleich(fach, QStringLiteral("Spo"))) {
            zeichneText(g, QStringLiteral("befreit"), 398, lage.grundlinie);
        } else {
            if (!f.ohneGE)
                zeichneText(g, QStringLiteral("-"), 403, lage.grundlinie);
            zeichneText(g, QStringLiteral("-"), 453, lage.grundlinie);
        }
    } else {
        QString note = m.at(r, ColGrade).trimmed();
        QString zweite = m.at(r, ColExamGrade).trimmed();
        const QString notiz = m.at(r, ColLanguageFrom).isEmpty()
                                  ? QString()
                                  : startNotiz(m.at(r, ColLanguageFrom), QStringLiteral("Jgst."));
        if (!notiz.isEmpty())
            zeichneText(g, notiz, 200, lage.grundlinie);
        if (note == QLatin1String("*")) {
            sternMitte(g, f, lage.grundlinie);
        } else {
            NoteAufbereiten(note, k);
            NoteAufbereiten(zweite, k);
            const QString kat =
                kategorieMitMSAGy(schNummer, fach, gleich(ziel, QStringLiteral("MSAGy")), note, zweite, f, k);
            if (beginntMit(note, QStringLiteral("nicht"))) {
                zeichneText(g, note, 403, lage.grundlinie);
            } else if (f.ohneGE) {
                if (x)
                    kursiv(g, kat, 415, lage.grundlinie);
                else
                    zentriert(g, kat, 440, 480, lage.grundlinie);
            } else if (f.ohneKategorie) {
                if (x)
                    kursiv(g, note, 415, lage.grundlinie);
                else
                    zeichneText(g, note, 450, lage.grundlinie);
            } else if (x) {
                g.italic = true;
                zeichneText(g, kat, 377, lage.grundlinie);
                zeichneText(g, note, 333, lage.grundlinie);
                g.italic = false;
            } else {
                zeichneText(g, note, 403, lage.grundlinie);
                zeichneText(g, kat, 457, lage.grundlinie);
            }
            m.set(r, ColSubject, QString());
        }
    }
    if (x)
        strich(g, 100, 480, lage.linie);
    else
        strich(g, 111, f.ohneGE ? 405 : 388, lage.linie);
}

void ZeugnDruckeSprachenMitteGE_ESA(int y, int &zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, Spaltenflags f,
                                    ZeugnisKontext &k)
{
    for (int i = 1; i <= zeilenzahl(m) && i < m.rows(); ++i) {
        if (m.at(i, ColLanguageFrom).isEmpty() || m.at(i, ColSubject).isEmpty())
            continue;
        const Zeilenlage lage = zeilenlage(y, zeile, h);
        QString note, zweite;
        sprachanfang(g, m, i, 103, 200, QStringLiteral("Jahrgangsstufe"), lage.grundlinie, note, zweite);
        if (note == QLatin1String("*")) {
            sternMitte(g, f, lage.grundlinie);
        } else {
            NoteAufbereiten(note, k);
            NoteAufbereiten(zweite, k);
            const QString kat = kategorie(note, zweite, f, k);
            if (f.ohneGE) {
                zentriert(g, kat, 440, 480, lage.grundlinie);
            } else if (f.ohneKategorie) {
                zentriert(g, note, 440, 480, lage.grundlinie);
            } else {
                zeichneText(g, note, 403, lage.grundlinie);
                zeichneText(g, kat, 457, lage.grundlinie);
            }
        }
        m.set(i, ColSubject, QString());
        strich(g, 100, 486, lage.linie);
        ++zeile;
    }
}

void ZeugnDruckeLinksGE_ESA(int schNummer, const QString &fach, int y, int zeile, int h, Druck::Graphics &g,
                            ReportGradeMatrix &m, const QString &kursart, Spaltenflags f, ZeugnisKontext &k)
{
    // The Gymnasium's MSA exam counts on the left only with the target "MSAGy".
    const bool msaGy = !Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::stufe == QLatin1String("102") &&
                       gleich(Pruefungen::HoleAbschlZiel(schNummer), QStringLiteral("MSAGy"));
    geZelle(kLinksGE, schNummer, fach, msaGy, y, zeile, h, g, m, kursart, f, k);
}

void ZeugnDruckeRechtsGE_ESA(int schNummer, const QString &fach, int y, int zeile, int h, Druck::Graphics &g,
                             ReportGradeMatrix &m, const QString &kursart, Spaltenflags f, ZeugnisKontext &k)
{
    geZelle(kRechtsGE, schNummer, fach, true, y, zeile, h, g, m, kursart, f, k);
}

void ZeugnDruckeSpracheRechtsGE_ESA(int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, int row,
                                    Spaltenflags f, ZeugnisKontext &k)
{
    const Zeilenlage lage = zeilenlage(y, zeile, h);
    QString note, zweite;
    sprachanfang(g, m, row, 303, 370, QStringLiteral("Jgst."), lage.grundlinie, note, zweite);
    if (note == QLatin1String("*")) {
        zeichneText(g, note, 505, lage.grundlinie);
    } else {
        NoteAufbereiten(note, k);
        NoteAufbereiten(zweite, k);
        const QString kat = kategorie(note, zweite, f, k);
        if (beginntMit(note, QStringLiteral("nicht"))) {
            zeichneText(g, note, 470, lage.grundlinie);
        } else {
            if (!f.ohneGE && !f.ohneKategorie)
                zeichneText(g, note, 479, lage.grundlinie);
            if (f.ohneGE)
                zentriert(g, kat, 491, 531, lage.grundlinie);
            else if (f.ohneKategorie)
                zentriert(g, note, 491, 531, lage.grundlinie);
            else
                zeichneText(g, kat, 508, lage.grundlinie);
        }
    }
    m.set(row, ColSubject, QString());
    strich(g, 303, f.ohneGE ? 538 : 530, lage.linie);
}

} // namespace Drucken
