#pragma once
// The application shell: start-up, shut-down, the menu handlers, the menu
// enabling, the year-group menu and the settings menus. The application
// object's events and handlers are functions of namespace App.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class Menu;
class QWidget;

class WindowRegistry;

namespace App {

// ---- Start-up ----------------------------------------------------------------

enum class StartErgebnis {
    Vollstaendig,      // complete: the program runs
    ZweiteInstanz,     // another instance holds the lock: ends
    KeineSperre,       // the lock file cannot be made (folder not writable, no folder): ends
    KeineDatenbank,    // no database could be opened: ends
    SchuleUnlesbar,    // table Schule unreadable: runs, work menus disabled
    PasswortAbgelehnt, // start password not given: ends
    Unterbrochen,      // an error broke off a step (reported): runs on
};
// Whether the program runs on (event loop) after that outcome.
bool laeuftWeiter(StartErgebnis ergebnis);
// The start-up sequence (the application's open event). Runs before the
// event loop; every "the program quits" returns an ending outcome. An
// exception that escapes a step ends the start-up there; it is reported as
// an unhandled exception ("... in Hauptprogramm") and the program runs on
// with what the earlier steps set.
StartErgebnis Event_Open();
// True when today's date as the system writes it has a two-digit year
// (fewer than 9 characters).
bool datumsformatFalsch(const QString &heuteKurz);
// The stage codes "0", "051" .. "102".
QStringList stufenListe();

// ---- Shut-down ----------------------------------------------------------------

// The platform asks to quit: runs ProgrEnde; false (the quit goes on).
bool Event_CancelClose();
// The application closes: releases the single-instance lock, runs ProgrEnde.
void Event_Close();
// "Wollen Sie das Fenster wirklich schließen?": true for "Schließen".
bool ConfirmEnde();
// The way out from the menu and the frame: closes the document windows
// (each may ask or refuse), runs ProgrEnde and asks the application to quit.
// False when a window refused to close; nothing else happened then.
bool programmBeenden();
// The program's document windows that are open and visible (not the frame,
// dialogs, tool windows or pop-ups).
QList<QWidget *> dokumentfenster();
// Closes the visible document windows; with startfensterBehalten the start
// window ("In Arbeit") stays. False when a window refused.
bool schliesseDokumentfenster(bool startfensterBehalten);

// ---- Menu commands ----------------------------------------------------------

// Calls the handler registered under the item's name (case ignored) with the
// member index (-1 for an ordinary item). Returns the handler's result; false
// for a name without a handler.
bool dispatch(const QString &name, int index = -1);
bool hasHandler(const QString &name);
// A work window opened from the menu: item, window class, German title,
// tab (-1 = none) and the handler's result.
struct Arbeitsfenster {
    QString item;
    QString fenster;
    QString titel;
    int tab;
    bool ergebnis;
};
const QList<Arbeitsfenster> &arbeitsfenster();
// Registers the German titles of the work windows with the window registry,
// so that a window not built yet opens as a placeholder with its title.
void registriereFenstertitel();
// The actions that are not windows (the update check), as registry commands.
void registriereBefehle(WindowRegistry &registry);
// Connects the menu model to the handlers and the enabling triggers.
void verbindeMenue(Menu &menu);
// The front document window, or nullptr.
QWidget *vorderesFenster();

// ---- Menu enabling ----------------------------------------------------------

struct Kontext {
    QString Jhrg;
    bool schuleOk = false;
    int KlStufe = 0;
    int Hj = 0;
    bool neuesSchuljahr = false;
    bool StS = false;
    QString Schulform2;
};
// The working context as the module properties hold it now.
Kontext aktuellerKontext();
// The enabled state of every item the rules decide, in menu order.
QList<QPair<QString, bool>> freigaben(const Kontext &k);
// Sets the enabled state of the items from the working context, then runs
// the adjusters that windows added.
void Event_EnableMenuItems();
// A window's further adjustment after the rules (e.g. the student window).
void addFreigabeAnpassung(std::function<void(Menu &)> anpassung);
// The working context changed: recompute the enabling now.
void kontextGeaendert();

// ---- Year-group menu ----------------------------------------------------------

// Reads name, half-year and stage code from a menu text "2016a (7/2)". The
// brackets are the last pair of the text, so names with brackets are read
// whole. False when the text has no such brackets.
bool jahrgangAusText(const QString &text, QString *name, int *hj, QString *stufe);
// Name and stage code of a year-group member: from the action's data where
// the filling put them, else from its caption.
bool jahrgangDesEintrags(const QString &arrayName, int index, QString *name, int *hj, QString *stufe);
// One year group of the year-group menus.
struct JahrgangEintrag {
    QString name;
    QString stufe; // stage code of the entry
};
// "<name> (<level>/<half-year>)"
QString jahrgangText(const JahrgangEintrag &e);
// Fills the arrays jahrgang and NeuJahrgang (member 0 re-captioned, further
// members appended); the names and stage codes travel in the actions' data.
// Entries beyond class 10 are left out.
void fuelleJahrgangsmenues(const QList<JahrgangEintrag> &laden, const QList<JahrgangEintrag> &neu);
void jahrgang(int index);
void NeuJahrgang(int index);
// Start window row of a class level text ("09" -> 1); -1 outside 5..10.
int startfensterZeile(const QString &klassenstufe);
void StartfensterUpdate(const QString &name, const QString &klassenstufe, int zelle);
// Fills empty dates of all students with "1900-01-01" in one transaction.
void Datumskorrektur();

// ---- Settings menus -----------------------------------------------------------

void FontsFont(int index);
void FSize(int index);
void LBreite(int index);
void UpdateSuche();
// The page set-up: the dialog, Druck.gThePrintSettings and the caption.
void PageSetup2();
// Replaces the first "MarginLeft=2500" and the first "MarginTop=2500".
QString randKorrektur(QString setup);
// Shortest decimal form of a line width ("0", "0.5", "1").
QString breiteText(double width);
// Fills the font, size and line-width arrays (start-up).
void fuelleEinstellungsmenues(const QStringList &schriften);

// ---- Icons ------------------------------------------------------------------
void LoescheIcon();

} // namespace App
