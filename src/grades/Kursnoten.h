#pragma once
// Course grade entry without a window: the grid model of one course (one row
// per member, keyed by the student number; cells 0 .. 25 with text and the
// bold/italic marks), loading a course from the database into it, the
// calculation settings and their mode code, the half-year and year grade
// calculations, the grade list checks and the editing rules of single cells.
// The window NotenSEKI shows the model and calls these functions; course
// grade saving and the course grade lists work on the same model.
//
// Messages go through ui(). The level notation of typed grades follows the
// working context (Zensuren::korrekteZensurSEKI).

#include "grades/Zensuren.h"

#include <QDate>
#include <QList>
#include <QRgb>
#include <QString>

#include <array>

namespace Kursnoten {

// Column numbers of the grid.
enum Spalte {
    Name = 0,
    Niveau1 = 1,
    Fehlz1 = 2, Unent1 = 3, Versp1 = 4,
    S1_1 = 5, S2_1 = 6, S3_1 = 7, S4_1 = 8, Schr1 = 9, Mndl1 = 10, Hj1 = 11,
    Niveau2 = 12,
    Fehlz2 = 13, Unent2 = 14, Versp2 = 15,
    S1_2 = 16, S2_2 = 17, S3_2 = 18, S4_2 = 19, Schr2 = 20, Mndl2 = 21, Hj2 = 22,
    Jahr = 23, Pruef = 24, Ges = 25,
};
constexpr int kSpaltenMax = 26;

// The 26 headings of the header strip.
const QStringList &Ueberschriften();

struct Zelle {
    QString text;
    bool fett = false;   // level marker (columns 1, 12 at a Stadtteilschule) or "computed is worse"
    bool kursiv = false; // "computed is better"
};

struct Zeile {
    qint64 schNummer = 0; // identifies the member; the name in column 0 is display only
    std::array<Zelle, kSpaltenMax> zellen;
    Zelle &operator[](int spalte) { return zellen[size_t(spalte)]; }
    const Zelle &operator[](int spalte) const { return zellen[size_t(spalte)]; }
};

struct Liste {
    int spalten = kSpaltenMax; // 26 before the first load, then 24 or 25
    QList<Zeile> zeilen;
    int anzahl() const { return int(zeilen.size()); }
    QString text(int r, int c) const { return zeilen.at(r)[c].text; }
    void setText(int r, int c, const QString &t) { zeilen[r][c].text = t; }
};

// What loading a course gives besides the rows (the window's course
// properties).
struct Kurs {
    qint64 kursNummer = 0;
    QString KuA;            // course kind ("K", "K1", "WP1", ...)
    int Kursniveau = 0;     // 0 none, 1 level I, 2 level II, 3 per member
    bool differenz = false;
    QString lehrerkurz, Lehrernam, Fachkrzl, Fachnam, Kursnr, KursNam, NotenlisteName;
    QString Kursname;       // Kurse.Kursname (the course's own name, often empty)
    QString Gewichtung;     // Kurse.Gewichtung ("40:60")
    QString GewichtKl;      // Kurse.GewichtKl ("20:40:40")
    bool pruefung = false;
    int KGroesse = 0;
};

struct Ladung {
    bool ok = false; // false: course not found or a failed query; the grid is empty then
    Kurs kurs;
    Liste liste;
};

// Whether a course of this subject is an exam course in the working stage.
bool istPruefungskurs(const QString &fach, const QString &stufe, bool sts, const QString &sprachen);

// Reads course `kursNummer` of the working year group and stage with its
// members and their stored grades. `bisherigesNiveau` is the level kept at a
// Gymnasium (where the course level is not read). Always starts from an
// empty grid.
Ladung SchEintrag(qint64 kursNummer, int bisherigesNiveau = 0);

// The whole number a text begins with (blanks before it skipped, a sign
// allowed, the fraction cut off), 0 when it begins with none; bounded to
// +-1000000000.
qint64 fuehrendeZahl(const QString &text);

// --- Calculation settings -------------------------------------------------

struct Einstellungen {
    int wahl = -1; // Radio1: 0 "1.Halbjahr", 1 "2.Halbjahr", 2 "Jahresnote", -1 none
    bool ausTeilnoten = false;
    bool gleichHj2 = false, ausHj = false, ausHj12 = false, ausallem = false, ausallem1 = false;
    QString gewicht = QStringLiteral("40:60");
    QString gewichtS, gewichtS2;
    bool gewichtS2Sichtbar = true;
    bool gewauf2 = false; // "2.Hj > 1."
};

// The mode code (11, 12, 21, 22, 30 .. 33); `bisher` when no grade is chosen.
int ArtderBerechnung(const Einstellungen &e, int bisher);

// Number of ":"-separated parts of a weight text (4 for an empty one) and the
// pattern label it gives; the label is empty when it stays as it was.
int KlausurAnzahl(const QString &text);
QString KlausurMuster(int anzahl);

// The largest weight of a part is Zensuren::kHoechstesGewicht (100).
using Zensuren::kHoechstesGewicht;

// The written:oral ratio: the whole numbers before and after the first ":"
// (a missing number counts 0). False, with a message, when a number lies
// outside 0 .. 100. Equal shares are not shifted here.
bool leseVerhaeltnis(const QString &text, int &schriftlich, int &muendlich);
// The weights of the written tests (fields 1 .. 4; missing fields 0). False,
// with a message, when a field is no whole number from 0 to 100.
bool leseKlausurgewichte(const QString &text, std::array<int, 4> &gewichte);

// "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." when the shares do not
// add up to 100 (false); a warning when the written share is larger.
bool pruefegewichtung(int schriftlich, int muendlich);
// "Fehler! Gewichtung schriftl. <> 100%." when the weights do not add up to 100.
bool pruefegewichtung4(int g1, int g2, int g3, int g4);

// The value on which an entered and a computed grade are compared: E grades
// 9 above their points, G grades their points; no grade 0.
int vergleichswert(const QString &note);
// Signed value: negative for a level grade; 0 for "kB" and no grade.
int wert(const QString &note);

// Proposal (modus true) writes a non-empty grade; the check fills an empty
// cell and marks a differing one (bold: computed worse, italic: better). An
// empty result changes and marks nothing.
void EintrKontrolleErg(const QString &note, Liste &liste, int zeile, int spalte, bool modus);

// Half-year grades (mode true proposal, false check).
void Berechnung1alles(Liste &l, const Einstellungen &e, bool modus);
void Berechnung2alles(Liste &l, const Einstellungen &e, bool modus);
void Berechnung1Teiln(Liste &l, const Einstellungen &e, bool modus);
void Berechnung2Teiln(Liste &l, const Einstellungen &e, bool modus);
// Year grades.
void Berechnung1_2(Liste &l, const Einstellungen &e, bool modus);
void Berechnung12(Liste &l, const Einstellungen &e, bool modus);
void Berechne12alles(Liste &l, const Einstellungen &e, bool modus);
void Berechne12allesM2(Liste &l, const Einstellungen &e, bool modus);
void Uebertrag2_gesamt(Liste &l);

// Normalises every grade cell of columns 5 .. 23 (not 12 .. 15), reports
// faulty ones and clears all marks there.
void PruefeNoten(Liste &l);
// PruefeNoten, then reports the first written test without a weight.
void Notenkontrolle(Liste &l, const Einstellungen &e);

// The dispatch of "Notenvorschlag" (modus true) and "Kontrolle" (false)
// after the checks and the date question: runs what the settings choose.
void RechneNach(Liste &l, const Einstellungen &e, bool modus);
// Whether a calculation of the first half-year asks first (February to July).
bool DatumsfrageNoetig(const QDate &heute);
// The date question; true to go on.
bool Datumsfrage();
// "nb" into column 11 or 22 after the question; false when nothing was written.
bool FuelleNb(Liste &l, const Einstellungen &e);

// --- Editing --------------------------------------------------------------

// The column blocks of the key moves: first and last column, or -1, -1.
void Block(int spalte, int &erste, int &letzte);
// Target of a key move from (zeile, spalte) among `zeilen` rows; false when
// the key moves nothing. Keys are Qt key codes: Down, Up, Left, Right, Tab,
// Backtab (Backtab moves as Tab).
bool Zielzelle(int key, int zeile, int spalte, int zeilen, int &zielZeile, int &zielSpalte);
// The check when the editor of a cell closes: normalises, reports and
// writes the cell's text.
void ZelleVerlassen(Liste &l, int zeile, int spalte);

// --- Painting -------------------------------------------------------------

// Background of a cell; `zeilenfarbe` is set when the name column gets the
// row shading (not for a selected row).
QRgb Hintergrundfarbe(int zeile, int spalte, bool ausgewaehlt, bool *fuellen);
QRgb Textfarbe(bool fett, bool kursiv);

// --- Information texts ----------------------------------------------------

QString InfoSonderNoten();
QString InfoVorschlag();
QString InfoNotenliste();
QString InfoNiveau();
QString InfoPruefung();

} // namespace Kursnoten
