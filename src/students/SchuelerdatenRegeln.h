#pragma once
// What the student window decides without a screen: which controls its
// pages show for the working year group, how the grade grid is set up, the
// heads of the grade columns, the window's place on the screen, which
// students of the list are selected, and the run of sheets when printing.
// The window applies the results to its controls.

#include "printing/Graphics.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QTableWidget;

namespace SchuelerdatenRegeln {

// The working context the rules read; it does not change while the window
// is open.
struct Kontext {
    bool StS = false;
    int KlStufe = 0;
    QString stufe;       // "051" .. "102"
    bool IVK = false;
    bool IVKI = false;
    bool Basis = false;

    static Kontext aktuell();
    int stufenKlasse() const;   // class level as the stage code states it
    bool pruefungsjahre() const; // StS, stage level 9 or more, not a basic class
};

// One change of one control: control name (case ignored), index of an array
// member or -1, what is set and the value (visible: bool; text: QString;
// width: int; picture: picture name, empty for none).
struct Einstellung {
    enum Art { Sichtbar, Text, Breite, Bild };
    QString name;
    int index = -1;
    Art art = Sichtbar;
    QVariant wert;
};

// The set-up of the pages when the window opens.
QList<Einstellung> seitenEinstellung(const Kontext &k);
// What a tab switch sets before the page of `tab` is loaded again.
QList<Einstellung> tabEinstellung(const Kontext &k, int tab);
// The rows of the exam-target pop-up at a tab switch, and the row chosen by
// the switch (-1 for none).
QStringList abschlussziele(const Kontext &k, int *gewaehlt);
// The value of the last change of this control and kind, or an invalid
// QVariant when the rules leave it as it is.
QVariant wert(const QList<Einstellung> &liste, const QString &name, int index, Einstellung::Art art);

// The heads of the grade columns: the four stages of the two-year band as
// "8/1", "8/2", "9/1", "9/2".
QStringList spaltenkoepfe();

// The grade grid: 27 rows (0..19 compulsory subjects, 20..26 electives).
constexpr int Rasterzeilen = 27;
struct Notenraster {
    QStringList faecher;             // text of each subject label afterwards
    QList<bool> bilingual;           // the row's yellow bar is shown
    bool textWP = false;             // heading "Wahlpflichtfächer"
    bool koepfeRechts = false;       // heads of the right block (index 2)
    bool koepfeMitte = true;         // heads of the middle block (index 1)
    bool felderSichtbar(int row) const { return !faecher.value(row).isEmpty(); }
};
// A competence group holds a rating 0..5 (member i red = rating i + 1, none
// red = 0). A click on member `gedrueckt` (0..4) chooses it, or clears the
// group when it was the chosen one. A group not yet drawn (rating below 0)
// ignores clicks.
int kompetenzKlick(int bewertung, int gedrueckt);

// The subject labels as laid out: a blank, but rows 14, 15, 24, 25, 26 empty.
QStringList rasterEntwurf();
// entwurf: the labels' texts before the set-up; fachreihe: the subject codes
// in report order; pflichtfaecher: the number of compulsory subjects;
// wahlfaecher: the number of subjects of the elective areas together.
Notenraster notenraster(const QStringList &entwurf, const QStringList &fachreihe, int pflichtfaecher,
                        int wahlfaecher, const std::function<QString(const QString &)> &fachname,
                        const std::function<bool(const QString &)> &bilingual);
// The same from the working year group's subject lists.
Notenraster notenrasterAktuell(const QStringList &entwurf);

// The window centred on the screen (fractions cut towards zero).
QPoint fensterMitte(QSize bildschirm, QSize fenster);

// The letter strip is shown from 61 listed students on.
bool buchstabenZeigen(int zeilen);

// The lowest selected row of a student list, -1 for none.
int ersteGewaehlteZeile(const QTableWidget *liste);
// The student numbers of the selected rows, in list order.
QList<qint64> gewaehlteNummern(const QTableWidget *liste);
// The student number of a row (column 0), 0 when the row has none.
qint64 nummerDerZeile(const QTableWidget *liste, int zeile);

// One student's sheet drawn on g.
using Blatt = std::function<void(Druck::GraphicsRef &g, int breite, int hoehe, int schNummer)>;
// The sheet for a tab: 0 the data sheet, 1 the grade overview; none for
// the other tabs.
Blatt blattFuerTab(int tab);
// Draws the sheets of the students one after the other on g, each but the
// first on a new page.
void druckeBlaetter(Druck::GraphicsRef &g, int breite, int hoehe, const QList<qint64> &nummern, const Blatt &blatt);

} // namespace SchuelerdatenRegeln
