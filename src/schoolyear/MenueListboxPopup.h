#pragma once
// Shared parts of the work windows: the context menu that jumps to every
// work area, the competence-grid list, the student group pop-ups and
// student lists, the name order with umlauts folded, the course order of
// the year group, and the text preview opener.
//
// List boxes are QTableWidgets (student lists: column 0 the student
// number, 1 the surname as shown, 2 the first name); pop-ups are QComboBoxes.

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QComboBox;
class QMenu;
class QTableWidget;
class QWidget;
class WindowRegistry;

namespace MenueListboxPopup {

// --- Context menu --------------------------------------------------------

// The 34 entries (32 and 33 stay empty); filled once at start-up.
extern QString men[34];
void Menuepunkte();
// Appends the 32 entries in six groups with separators between them (37
// items). Each action carries its entry index as data.
void Menucontext(QMenu *base);
// The index of the first entry with that text, -1 for none.
int EintragIndex(const QString &text);

// What an entry does: close the window in front first or not, then open a
// window (on a tab, -1 for none) or run one of the other actions.
struct Aktion {
    enum Art { Fenster, Fensterfoto, Update, Hilfe, Nichts };
    Art art = Nichts;
    bool vorderesSchliessen = false;
    QString fenster;
    int tab = -1;
};
// The action of an entry; entry 3 follows the school form at this moment.
Aktion AktionFuer(int index);
// Carries out entry `index` at once; `front` is the window in which the
// menu was opened.
void MenueAusfuehren(int index, QWidget *front, WindowRegistry &registry);
// Carries out the entry with this text after the menu's own event has
// ended (the front window may be closed by it). A text of no entry does
// nothing.
void MenueAuswahl(const QString &text, QWidget *front = nullptr);
// Gives a work window the context menu.
void attachContextMenu(QWidget *window);
// Opens the user manual "AnlWabo.pdf" of the program folder.
void Handbuch();

// --- Competence grids ----------------------------------------------------

// Collects the grids of the program folder's "Kompetenzraster" that suit
// the working class level into DateiverwaltungUa::KompFiles.
void HoleFiles();
// Fills the pop-up with the grids and selects the default grid.
void Kompetenzraster(QComboBox *popup);

// --- Student groups and lists --------------------------------------------

void PopFuellSch(QComboBox *popup);
void PopSchAuswahl(QComboBox *popup, QTableWidget *list);
void ListFuellSch(QTableWidget *list, int &count);
bool SchVorwahl(QTableWidget *list);
// Moves rows of the record set into the list until counter reaches limit.
void eintrag(int limit, RecordSet &records, QTableWidget *list, int &counter);
// Adds numbers(index + 1), ... until index reaches limit or the last number.
void eintrag2(int limit, const QList<qint64> &numbers, QTableWidget *list, int &index);
// "von der Heide" -> "v.d.Heide", "von Bülow" -> "v.Bülow"; others as stored.
QString NameKurz(const QString &name);

// --- Name order ----------------------------------------------------------

// Ä, Ö, Ü, ä, ö, ü, ß folded to Ae, Oe, Ue, ae, oe, ue, ss.
QString Falte(const QString &name);
void Sortiere(QStringList &names, QList<qint64> &numbers);
// Runs the student query (values bound) and appends its students in name
// order. A number without a student row is skipped.
void SortiereSchueler(const QString &query, const QVariantList &params, QStringList &names,
                      QList<qint64> &numbers);
void SortiereSchueler1(RecordSet &records, QStringList &names, QList<qint64> &numbers);
void LocateSchueler(QTableWidget *list, const QString &letter);

// --- Course order --------------------------------------------------------

void OrdneKurse2(int Modus, int Kursfilter, QStringList &Nummern, QStringList &Arten,
                 QStringList &Bezeichnungen, QStringList &Lehrkraefte, QStringList &Bloecke,
                 bool beideHalbjahre);
void OrdneKurse(QTableWidget *list, int Modus, int Kursfilter, bool beideHalbjahre);
// Writes the class letters of the working year group into entries 0, 1, ...
// of the list, never beyond its size.
void KlassenFelder(QStringList &Klassennamen);

// --- Text preview --------------------------------------------------------

extern bool windowisopen;
extern bool windowisopen2;
void textfenster1(const QString &title, const QString &text, int width, int height, bool bemerkungen);

} // namespace MenueListboxPopup
