#pragma once
// The working state of the print window as plain data: the states of its
// controls (visible, ticked, enabled, caption/text) keyed by control name
// ("Ze_5", "st_10", "Ausgabe"), the tab reset run whenever a tab is shown,
// and the rules of the report tab's document boxes and options. The window
// copies these states onto its controls; tests read them directly.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

namespace Drucken {

// What the reset and the rules read of the working year group and the print
// settings.
struct Arbeitsstand {
    bool StS = false;        // Stadtteilschule (false: Gymnasium)
    int KlStufe = 5;         // class level 5..10
    int Hj = 1;              // working half-year
    QString stufe;           // working stage code, e.g. "062"
    QString StufeKl;         // class level text of the stage, e.g. "6"
    QString schuljahr;       // "2026/2027"
    QString Schulform2;      // school form of the year group, e.g. "Gy"
    int AnzKlass = 0;        // classes of the year group
    bool Jahresnoten = false; // year grades are kept in half-year 2
    int kompFiles = 0;       // grid files in the folder "Kompetenzraster"
    bool IVKI = false;       // preparatory class reported without a leaving target
    QString zeugnisdatum;    // stored report date of the working stage (ShortDate text or empty)
    // Print settings that outlive the window.
    int FontSize = 10;
    QDate ZAusgabe;          // date taken by the last run; invalid when none
    int Unterschr = 0;
    int FehlAb = 0;
};

struct Steuer {
    bool sichtbar = true;
    bool wert = false;
    bool aktiv = true;
    QString text;   // caption of a label or box, text of a field
    int index = -1; // selected entry of a pop-up
};

// There are 13 class buttons; a year group with more classes gets no more.
constexpr int KlassKnoepfe = 13;

class Steuerzustand {
public:
    static QString name(const QString &base, int index) { return base + QLatin1Char('_') + QString::number(index); }

    Steuer &operator[](const QString &name) { return m_steuer[name]; }
    Steuer wert(const QString &name) const { return m_steuer.value(name); }
    bool contains(const QString &name) const { return m_steuer.contains(name); }
    const QHash<QString, Steuer> &alle() const { return m_steuer; }

    bool sichtbar(const QString &n) const { return m_steuer.value(n).sichtbar; }
    bool an(const QString &n) const { return m_steuer.value(n).wert; }
    void zeige(const QString &n, bool sichtbar) { m_steuer[n].sichtbar = sichtbar; }
    void setze(const QString &n, bool wert) { m_steuer[n].wert = wert; }

private:
    QHash<QString, Steuer> m_steuer;
};

// The states a newly built window starts with (presets of the option boxes,
// class buttons hidden, margins shown, ...). rand: top and left margin.
Steuerzustand neuesFenster(const Arbeitsstand &stand, int randOben, int randLinks);

// Resets the settings of the shown tab (0..4). The caller loads the list end
// texts again before it when tab 2 is shown.
void datenReset(int tab, const Arbeitsstand &stand, Steuerzustand &z);

// The report tab's document box c (0..11) was clicked.
void dokumentRegel(int c, const Arbeitsstand &stand, Steuerzustand &z);

// A click on one of the report tab's option boxes ("Alles", "Spalte2",
// "Sonderp", "duplex", "Kopie", "JahrZeugn", "KlGemeinsam", "rasterwahl", ...)
// after the box has toggled.
void optionGeklickt(const QString &box, const Arbeitsstand &stand, Steuerzustand &z);

// The tab changed to tab: reset, and "Zeugnis" and "Sonderp" unticked when
// it is not the report tab. (The student list refill is the window's.)
void tabGewechselt(int tab, const Arbeitsstand &stand, Steuerzustand &z);

// True when one of the class buttons 0..AnzKlass-1 (at most 13) is chosen;
// otherwise shows "Es ist keine Klasse ausgewählt".
bool KlassVorwahl(const Arbeitsstand &stand, const Steuerzustand &z);

// The half-year pop-up of the report tab chose entry ("7/1", "7/2"): the
// year-report box shows for the second half-year; returns the stage whose
// stored report date goes into the issue date field.
QString halbjahrGewaehlt(const QString &eintrag, const Arbeitsstand &stand, Steuerzustand &z);

// Caption of a class button: the short name after the working class level.
QString klassKnopfText(const QString &klasseKurz, const QString &stufeKl);

// Background of a row of the grid list "Kompet": light rose for an even row
// that is not selected, else white.
QColor rasterZeilenfarbe(int zeile, bool gewaehlt);

// The leading number of a margin field, fraction cut toward zero; 0 when
// the text does not begin with a number.
int randWert(const QString &text);

} // namespace Drucken
