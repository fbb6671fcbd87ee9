#include "printing/zeugnis/Zeugniszeilen.h"

#include "core/Druckeinstellungen.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <cmath>

namespace Drucken
{

using Zensuren::beginntMit;
using Zensuren::gleich;

Zeilenlage zeilenlage(int y, int zeile, int h)
{
    return {y + zeile * h - 2, y + zeile * h};
}

QString startNotiz(const QString &von, const QString &wort)
{
    if (von == QLatin1String("100"))
        return {};
    // "200": the language is missing from the student's language sequence;
    // like "0" the level is left to be written in by hand.
    if (von == QLatin1String("0") || von == QLatin1String("200"))
        return QStringLiteral("(ab ") + wort + QStringLiteral("       )");
    return QStringLiteral("(ab  ") + wort + QLatin1Char(' ') + von + QLatin1Char(')');
}

void zeichneText(Druck::Graphics &g, const QString &t, int offset, int y)
{
    if (!t.isEmpty())
        Druck::drawstring1(g, t, Druck::RaLi + offset, y);
}

QString zeugnisFachname(const QString &code)
{
    if (gleich(code, QStringLiteral("GWi")))
        return QStringLiteral("Lernbereich Gesellschaftswissenschaften");
    return Faechernamen::Fachname(code);
}

void notenbemerkungDrucken(Druck::Graphics &g, int &y, QString bemerkung, const ZeugnisKontext &k, bool einSpalte)
{
    ZeugnisNotenbemerkung(bemerkung, k);
    if (bemerkung.trimmed().isEmpty() || bemerkung.size() < 8)
        return;
    y -= 8;
    Druck::setTextSize(g, 9);
    if (einSpalte)
        Druck::Wraptext1(g, bemerkung, Druck::RaLi + 102, y, 380);
    else
        Druck::Wraptext1(g, bemerkung, Druck::RaLi + 48, y, 480);
}

namespace
{

// Offsets of a subject's grade cell.
struct Fachzelle {
    int note, nicht, kursiv, befreit, strich; // texts
    int von, bis, xVon, xBis;                 // rule; rule of course kind "x"
    int notiz;                                // start-level note, -1: none
};
constexpr Fachzelle kMitte{450, 416, 415, 446, 450, 100, 480, 111, 430, 200};
constexpr Fachzelle kLinks{250, 214, 225, 246, 250, 47, 274, 60, 244, -1};
constexpr Fachzelle kRechts{505, 470, 475, 502, 505, 303, 530, 316, 490, -1};

void strich(Druck::Graphics &g, int von, int bis, int y)
{
    Druck::drawline1(g, Druck::RaLi + von, y, Druck::RaLi + bis, y);
}

void fachzelle(const Fachzelle &z, const QString &fach, int y, int zeile, int h, Druck::Graphics &g,
               ReportGradeMatrix &m, const QString &kursart, ZeugnisKontext &k)
{
    const Zeilenlage lage = zeilenlage(y, zeile, h);
    const bool kursiv = gleich(kursart, QStringLiteral("x"));
    const int r = suchedatsatz(fach, m, kursart);
    if (r >= 0 && !gleich(m.at(r, ColGrade), QStringLiteral("befreit"))) {
        QString note = m.at(r, ColGrade).trimmed();
        const QString &von = m.at(r, ColLanguageFrom);
        if (z.notiz >= 0 && !von.isEmpty() && !beginntMit(fach, QStringLiteral("Eng"))) {
            const QString notiz = startNotiz(von, QStringLiteral("Jahrgangsstufe"));
            if (!notiz.isEmpty())
                zeichneText(g, notiz, z.notiz, lage.grundlinie);
        }
        if (note == QLatin1String("*")) {
            zeichneText(g, note, z.note, lage.grundlinie);
        } else {
            NoteAufbereiten(note, k);
            if (note.size() > 1 && note.endsWith(QLatin1Char('*')))
                note.chop(1);
            if (beginntMit(note, QStringLiteral("nicht"))) {
                zeichneText(g, note, z.nicht, lage.grundlinie);
            } else if (kursiv) {
                g.italic = true;
                zeichneText(g, note, z.kursiv, lage.grundlinie);
                g.italic = false;
            } else {
                zeichneText(g, note, z.note, lage.grundlinie);
            }
        }
    } else if (gleich(fach, QStringLiteral("Spo"))) {
        zeichneText(g, QStringLiteral("befreit"), z.befreit, lage.grundlinie);
    } else {
        zeichneText(g, QStringLiteral("-"), z.strich, lage.grundlinie);
    }
    if (kursiv)
        strich(g, z.xVon, z.xBis, lage.linie);
    else
        strich(g, z.von, z.bis, lage.linie);
}

// A further-language line: name, note, grade (a trailing "*" stays), rule.
struct Sprachzelle {
    int name, notiz, note, nicht, von, bis;
    const char *wort;
};
constexpr Sprachzelle kSpracheMitte{103, 200, 450, 416, 100, 480, "Jahrgangsstufe"};
constexpr Sprachzelle kSpracheRechts{303, 370, 505, 470, 303, 530, "Jgst."};

void sprachzelle(const Sprachzelle &z, int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, int row,
                 ZeugnisKontext &k)
{
    const Zeilenlage lage = zeilenlage(y, zeile, h);
    zeichneText(g, Faechernamen::Fachname(m.at(row, ColSubject)), z.name, lage.grundlinie);
    QString note = m.at(row, ColGrade).trimmed();
    const QString notiz = startNotiz(m.at(row, ColLanguageFrom), QLatin1String(z.wort));
    if (!notiz.isEmpty())
        zeichneText(g, notiz, z.notiz, lage.grundlinie);
    if (note == QLatin1String("*")) {
        zeichneText(g, note, z.note, lage.grundlinie);
    } else {
        NoteAufbereiten(note, k);
        zeichneText(g, note, beginntMit(note, QStringLiteral("nicht")) ? z.nicht : z.note, lage.grundlinie);
    }
    m.set(row, ColSubject, QString());
    strich(g, z.von, z.bis, lage.linie);
}

} // namespace

void ZeugnDruckeMitte(const QString &fach, int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m,
                      const QString &kursart, ZeugnisKontext &k)
{
    fachzelle(kMitte, fach, y, zeile, h, g, m, kursart, k);
}

void ZeugnDruckeLinks(const QString &fach, int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m,
                      const QString &kursart, ZeugnisKontext &k)
{
    fachzelle(kLinks, fach, y, zeile, h, g, m, kursart, k);
}

void ZeugnDruckeRechts(const QString &fach, int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m,
                       const QString &kursart, ZeugnisKontext &k)
{
    fachzelle(kRechts, fach, y, zeile, h, g, m, kursart, k);
}

void ZeugnDruckeSprachenMitte(int y, int &zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, ZeugnisKontext &k)
{
    for (int i = 1; i <= zeilenzahl(m) && i < m.rows(); ++i) {
        if (m.at(i, ColLanguageFrom).isEmpty() || m.at(i, ColSubject).isEmpty())
            continue;
        sprachzelle(kSpracheMitte, y, zeile, h, g, m, i, k);
        ++zeile;
    }
}

void ZeugnDruckeSpracheRechts(int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, int row,
                              ZeugnisKontext &k)
{
    sprachzelle(kSpracheRechts, y, zeile, h, g, m, row, k);
}

// ---- company learning task, practice-oriented exam ---------------------------

namespace
{

QString kategorie(const QString &note, Spaltenflags f, const ZeugnisKontext &k)
{
    if (f.esa)
        return Prognosen::NoteESA(note);
    if (f.msa)
        return Prognosen::NoteMSA(note);
    if (k.PrftgESA)
        return Prognosen::NoteESA(note);
    return {};
}

// Caption and topic; returns the y of the topic's first line and leaves
// `zeile` on it. `zeilen` receives the lines the wrapped topic takes.
int titelUndThema(const QString &titel, const QString &thema, Druck::Graphics &g, int &zeile, int y, int h, int titelX,
                  int themaX, int breite, int &zeilen)
{
    g.bold = true;
    zeichneText(g, titel, titelX, y + h * zeile);
    ++zeile;
    g.bold = false;
    const int ty = y + h * zeile;
    zeichneText(g, QStringLiteral("Thema: "), titelX, ty);
    int unten = ty;
    Druck::Wraptext1(g, thema, Druck::RaLi + themaX, unten, breite);
    zeilen = std::max(1, int(std::ceil(double(unten - ty) / h)));
    return ty;
}

} // namespace

void PraxisOrPrfMitte(const QString &titel, const QString &note, const QString &thema, Druck::Graphics &g, int &zeile,
                      int y, int h, int verschiebung, Spaltenflags flags, const ZeugnisKontext &k)
{
    if (!Jahrgaenge_Klassen::StS || thema.isEmpty())
        return;
    int zeilen = 1;
    const int ty = titelUndThema(titel, thema, g, zeile, y, h, 103, 140, 250, zeilen);
    const QString kat = kategorie(note, flags, k);
    if (!flags.ohneGE)
        zeichneText(g, note, 403 - verschiebung, ty);
    if (!flags.ohneKategorie) {
        if (flags.ohneGE)
            Druck::RightPrinting1(g, Druck::RaLi + 486, ty, kat);
        else
            zeichneText(g, kat, 457, ty);
    }
    const int extra = flags.ohneGE && !flags.ohneKategorie ? 8 : 0;
    const int ly = y + h * (zeile + zeilen - 1) + 2;
    strich(g, 100, 480 + extra, ly);
    zeile += zeilen;
}

void PraxisOrPrfMitte1(const QString &titel, const QString &note, const QString &thema, Druck::Graphics &g, int &zeile,
                       int y, int h, Spaltenflags flags, const ZeugnisKontext &k)
{
    if (!Jahrgaenge_Klassen::StS || thema.isEmpty())
        return;
    int zeilen = 1;
    const int ty = titelUndThema(titel, thema, g, zeile, y, h, 50, 90, 300, zeilen);
    const QString kat = kategorie(note, flags, k);
    const QString ge = QStringLiteral("G-/E-Note: ") + note;
    if (flags.ohneKategorie)
        Druck::RightPrinting1(g, Druck::RaLi + 525, ty, ge);
    else if (flags.ohneGE) {
        if (flags.esa || k.PrftgESA || flags.msa)
            Druck::RightPrinting1(g, Druck::RaLi + 533, ty, QStringLiteral("Note: ") + kat);
    } else if (flags.esa || (!flags.msa && k.PrftgESA))
        Druck::RightPrinting1(g, Druck::RaLi + 525, ty, ge + QStringLiteral("     ESA-Note: ") + kat);
    else if (flags.msa)
        Druck::RightPrinting1(g, Druck::RaLi + 525, ty, ge + QStringLiteral("     MSA-Note: ") + kat);
    const int extra = flags.ohneGE && !flags.ohneKategorie ? 8 : 0;
    strich(g, 47, 530 + extra, y + h * (zeile + zeilen - 1) + 2);
    zeile += zeilen;
}

} // namespace Drucken
