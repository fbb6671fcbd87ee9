#pragma once
// Drawing the subject part of a report from the report grade matrix: the
// grade cells of one subject line (middle column, left and right column),
// the further-language cells, the cell of the company learning task and the
// practice-oriented exam, and the subject rows of the regular report.
//
// Line n of a subject part has its texts on the baseline y + n*h - 2 and its
// rule at y + n*h (zeilenlage); every x is Druck::RaLi plus a fixed offset.
// Cells consume the matrix: a printed row gets an empty ColSubject. Cells do
// not change the line number unless it is passed by reference.

#include "printing/zeugnis/Zeugnisnoten.h"

namespace Druck
{
class Graphics;
}

namespace Drucken
{

struct Zeilenlage {
    int grundlinie; // baseline of the texts
    int linie;      // the rule under the line
};
Zeilenlage zeilenlage(int y, int zeile, int h);

// The note on the class level from which a further language is learned, for
// the start level `von` ("0" or "200": the blank note to be filled in by
// hand; "100": none) with `wort` "Jgst." or "Jahrgangsstufe".
QString startNotiz(const QString &von, const QString &wort);

// A text at Druck::RaLi + offset on baseline y; an empty text draws nothing.
void zeichneText(Druck::Graphics &g, const QString &text, int offset, int y);
// The name of a subject line: "Lernbereich Gesellschaftswissenschaften" for
// "GWi", else Faechernamen::Fachname.
QString zeugnisFachname(const QString &code);
// The remark on grades under the subject rows of a regular or final report:
// printed (9 points, wrapped) 8 points above y when it has 8 characters or
// more; y moves below it.
void notenbemerkungDrucken(Druck::Graphics &g, int &y, QString bemerkung, const ZeugnisKontext &k, bool einSpalte);

// Grade cell of one subject in the middle column (single-column report).
void ZeugnDruckeMitte(const QString &fach, int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m,
                      const QString &kursart, ZeugnisKontext &k);
// Every unprinted further-language row as a whole line (name, note, grade,
// rule) from line `zeile` on; advances `zeile` per line.
void ZeugnDruckeSprachenMitte(int y, int &zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, ZeugnisKontext &k);
// Grade cells of the two-column layout.
void ZeugnDruckeLinks(const QString &fach, int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m,
                      const QString &kursart, ZeugnisKontext &k);
void ZeugnDruckeRechts(const QString &fach, int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m,
                       const QString &kursart, ZeugnisKontext &k);
// The further-language row `row` in the right column (name, note, grade, rule).
void ZeugnDruckeSpracheRechts(int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, int row,
                              ZeugnisKontext &k);

// Column flags of a final report or certificate of classes 9 and 10.
struct Spaltenflags {
    bool esa = false;
    bool msa = false;
    bool ohneGE = false;        // no G/E grade column
    bool ohneKategorie = false; // no ESA/MSA column
};

// Grade cells with a qualification column (ESA or MSA category beside the
// G/E grade) of the final reports and certificates of classes 9 and 10.
// One column: the subject's cell, and every unprinted further language as a
// whole line (advances `zeile`). Two columns: the left and right cells and
// the further-language row `row` on the right.
void ZeugnDruckeMitteGE_ESA(int schNummer, const QString &fach, int y, int zeile, int h, Druck::Graphics &g,
                            ReportGradeMatrix &m, const QString &kursart, Spaltenflags flags, ZeugnisKontext &k);
void ZeugnDruckeSprachenMitteGE_ESA(int y, int &zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m,
                                    Spaltenflags flags, ZeugnisKontext &k);
void ZeugnDruckeLinksGE_ESA(int schNummer, const QString &fach, int y, int zeile, int h, Druck::Graphics &g,
                            ReportGradeMatrix &m, const QString &kursart, Spaltenflags flags, ZeugnisKontext &k);
void ZeugnDruckeRechtsGE_ESA(int schNummer, const QString &fach, int y, int zeile, int h, Druck::Graphics &g,
                             ReportGradeMatrix &m, const QString &kursart, Spaltenflags flags, ZeugnisKontext &k);
void ZeugnDruckeSpracheRechtsGE_ESA(int y, int zeile, int h, Druck::Graphics &g, ReportGradeMatrix &m, int row,
                                    Spaltenflags flags, ZeugnisKontext &k);

// The company learning task or practice-oriented exam as a two-part cell:
// bold caption, then "Thema: " with the topic (wrapped), grade and category,
// rule. Advances `zeile` by one for the caption and by the lines the topic
// takes. Nothing outside a Stadtteilschule or with an empty topic.
void PraxisOrPrfMitte(const QString &titel, const QString &note, const QString &thema, Druck::Graphics &g, int &zeile,
                      int y, int h, int verschiebung, Spaltenflags flags, const ZeugnisKontext &k);
// The same across the full width of the two-column layout.
void PraxisOrPrfMitte1(const QString &titel, const QString &note, const QString &thema, Druck::Graphics &g, int &zeile,
                       int y, int h, Spaltenflags flags, const ZeugnisKontext &k);

// The subject rows of the regular report (captions, one or two columns,
// further languages, company learning task, remark on grades). On return y
// stands below the printed part, h is the layout's line height and `zeile`
// 0; a matrix without report rows draws nothing and changes nothing.
void ZeugnisCorpus(Druck::Graphics &g, int &y, int &h, int &zeile, ReportGradeMatrix &m, QString bemerkung,
                   ZeugnisKontext &k);

// The subject rows of the final reports and certificates of classes 9 and
// 10 (captions, one or two columns, company learning task, practice-oriented
// exam, the MSA footnote of the Gymnasium, remark on grades). A stored
// prognosis "oA" without the ESA of class 9 drops the qualification column.
void ZeugnisCorpus9_10_2(int schNummer, Druck::Graphics &g, int &y, int &h, int &zeile, ReportGradeMatrix &m,
                         QString bemerkung, Spaltenflags flags, ZeugnisKontext &k);

// The subject rows of the preparation-class report: German ("Deutsch als
// Zweitsprache" with the level reached), English and Mathematics with their
// recorded levels (NiveauSch), found by code, then the other subjects in one
// or two columns and the remark on grades. On return y stands below the
// printed part, h is 30 and `zeile` 0. A failed level query raises QueryError.
void ZeugnisCorpusIVK(Druck::Graphics &g, int &y, int &h, int &zeile, ReportGradeMatrix &m, QString bemerkung,
                      int schNummer, ZeugnisKontext &k);

} // namespace Drucken
