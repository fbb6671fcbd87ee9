#pragma once
// The working context: the year group and half-year the user works on, and
// what follows from them. Every window reads these when it opens.

#include "core/Arbeitskontext.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace Jahrgaenge_Klassen {

extern bool StS;                // the year group belongs to a Stadtteilschule
extern QString Kls[6];          // 1..4: stage codes of the two-year band
extern int StufNr;              // position 1..4 of stufe in Kls
extern QStringList stufen;      // "0" and the twelve stage codes
extern QString schuljahr;       // "2021/2022"
extern bool neuesSchuljahr;
extern int JgBeginn;
extern QString Klassen[14];
extern int AnzKlass;

// "051" -> "5/1", "101" -> "10/1"
QString StufeHj(const QString &stage);
// "071" -> "7", "102" -> "10"
QString StufeKl(const QString &stage);

// ---- School year and stage codes ------------------------------------------

// Sets schuljahr from today (Clock) and the offset in years.
void SchuljahrLfd(int offset = 0);
// The school year before schuljahr; empty when schuljahr is empty.
QString Vor_Schuljahr();
// Sets Kls[1..4] from KlStufe and StufNr from stufe.
void Klassenstufe();
// Column of the compulsory subjects of a class level ("JahrgFaecher05"..,
// "JahrgFaecher" for a level outside 5..10).
QString HoleJahrgFaecher(int level);
// Two-digit level text "05".."10" when the level is one of the lower
// secondary stage, else empty. Every per-level column name is built from it.
QString levelText(int level);
// The elective column "JgWP<area>_<level>" (area 1..5, level "05".."10"),
// empty for anything outside these fixed sets.
QString wpColumn(int area, const QString &level);
// The integrated-science column "Lb05".."Lb10", empty outside 05..10.
QString lbColumn(const QString &level);
// The text of the first menu after a choice: "Jahrgang 2015 (7/1)".
QString Menutitel(const QString &name, const QString &stage);

// ---- Year-group menus -----------------------------------------------------

// One entry of the menus "Jahrgang laden" and "neues Schuljahr". The caption
// is "<name> (<level>/<half-year>)"; other windows read this form. Name and
// stage code travel beside it (in the action's data when put into a menu).
// An empty caption is an entry of a year group not yet in class 5.
struct JahrgangEintrag {
    QString name;
    QString stufe;     // stage code, empty when the caption has none
    QString caption;
};
extern QList<JahrgangEintrag> jahrgangItems;      // "Jahrgang laden"
extern QList<JahrgangEintrag> NeuJahrgangItems;   // "neues Schuljahr"
// The year groups of the school year as the menus list them: row 0 column 0
// the number of rows filled, rows 1..6: name (column 0), stage code (column 1).
extern QString jg[11][4];

// Fills both entry lists from table Jahrgaenge (today from Clock). At start-up
// (no working year group yet) Hj, KlStufe and JgBeginn keep the values of the
// last year group listed; a later refill restores the context it found.
void JahrgaengeLaden();
// Puts the entries into two menus (previous actions removed). Each action
// carries {name, stufe} as a QVariantMap in its data.
void fillMenus(QMenu *jahrgangMenu, QMenu *neuJahrgangMenu);
// Name and stage code of an action made by fillMenus.
bool entryOfAction(const QAction *action, QString *name, QString *stage);
// Reads name, half-year and stage code back out of a caption.
bool kontextAusText(const QString &caption, QString *name, int *hj, QString *stage);
// Fills jg from the entries of "neues Schuljahr" (neuesSchuljahr set) or of
// "Jahrgang laden".
void JahrgaengeImSchuljahr();

// ---- Classes of the working year group ------------------------------------

void SuchKlassen(QString &list);
void KlassID();
QString holeKlasse(int position);
int holeKlasseID(const QString &klasse);
void KlassEintragen(qint64 kursNummer);
QString Klassen_Kurs(qint64 kursNummer);
QString KlassLehrer1(const QString &klasse);
QString KlassLehrer2(const QString &klasse);

// ---- Loading a year group -------------------------------------------------

// Texts and enablings of menu items that loading adapts. The application's
// menu bar reads them after loading (and when menuesGeaendert is called).
struct MenuZustand {
    QString FileMenu = QStringLiteral("&Dateien");
    bool NiveauEnabled = false;
    QString Klassenkurse = QStringLiteral("differ. Klassenkurse <- Schüler");
    QString Pruefe = QStringLiteral("Fremdsprachen, Prüfungen");
    QString Pruefung = QStringLiteral("Prüfungen - Listen, Mitteilungen");
    QString ArbeitsfelderPruefung = QStringLiteral("Eingabe der Prüfungsergebnisse");
    QString DateienPraxis = QStringLiteral("Praxisor.Prüfung / Betriebl.Lernaufgabe");
    bool empfehlungEnabled = false;
};
extern MenuZustand Menues;
// Called after loading changed Menues (set by the application shell).
extern void (*menuesGeaendert)();

// Completes the working context after Jhrg, Hj and stufe were set.
void JahrgDatenLesen();

} // namespace Jahrgaenge_Klassen
