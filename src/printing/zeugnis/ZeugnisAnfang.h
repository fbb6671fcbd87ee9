#pragma once
// The report documents of the print window's tab "Zeugnisse": the school
// report of one student (head, subject rows or learning development, remarks
// and notes, absences, signatures, back-page ending) in its six variants, the
// grade overview sheet and the substitute report page with competence grid.
//
// Each draws one student's document, starting with Druck::SeiteEinrichten,
// and reads the run's options from the context. A failed read raises
// QueryError; the working stage is restored before it leaves.

#include "printing/Graphics.h"
#include "printing/zeugnis/Zeugniszeilen.h"

#include <QString>

namespace Drucken {

struct ZeugnisKontext;

// The stage code of an entry of "KlasseStufe" ("9/2" gives "092", "10/1"
// "101"); se gets the half-year digit. Empty when the entry is no such text.
QString zeugnisStufe(const QString &klasseStufe, int &se);

// The report variants, in the order the first whose condition holds decides.
enum class Zeugnisart { Basisklasse, IVK, Sonderpaedagogik, StSAbschluss, Gy10, Regel };
Zeugnisart zeugnisart(const QString &stufe, bool sonderp);

// Which pages of a report are drawn, and whether a page break lies between.
struct Seitenwahl {
    bool seite1 = false;
    bool umbruch = false;
    bool seite2 = false;
};
Seitenwahl seitenwahl(bool duplex, int seite);

// The qualification flags of a final report (Stadtteilschule classes 9 and
// 10, Gymnasium class 10); sets PrftgESA / PrftgMSA. Other variants: none.
Spaltenflags abschlussFlags(Zeugnisart art, qint64 schueler, const QString &stufe, ZeugnisKontext &k);

// The level text of the special-needs report: "Jahrgangsstufe 9 (Jahreszeugnis)".
QString stufentext(const QString &stufe, bool jahreszeugnis);

// The school report of student `schueler` for the stage chosen in
// k.KlasseStufe (the working stage when empty). The working stage and class
// level are the chosen ones while it draws and are restored on every way out.
void ZeugnisAnfang(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, ZeugnisKontext &k);
// The grade overview sheet ("Zeugnisersatz Notenübersicht") of the working stage.
void Notenuebersicht1(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, ZeugnisKontext &k);
void Notenuebersichtkopf(Druck::Graphics &g, int schueler, ZeugnisKontext &k);
// The substitute report page of a report with competence grid; the foot
// names k.ErsatzSeiten pages. Leaves the chosen stage set.
void ErsatzZeugnisKomp(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, ZeugnisKontext &k);

// The three documents as the print run calls them, on the run's own context
// (the one-message flag on missing remarks lives on through the run). A
// failed read shows its message and ends the run: the later students of the
// run are not drawn.
void zeugnisAnfangLauf(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &k);
void notenuebersichtLauf(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler,
                         const ZeugnisKontext &k);
void ersatzZeugnisLauf(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &k);

} // namespace Drucken
