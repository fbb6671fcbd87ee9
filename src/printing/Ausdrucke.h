#pragma once
// The standard printouts: the participant list of a course with its rows,
// the data sheet of a student, the course overview of a class level and the
// absence overview of a student.
//
// Each printout is two steps: a gathering function that reads the database
// and the working context and returns plain data (testable without
// painting), and a drawing function that lays that data out through the
// primitives of Druck. The entry points with the program's names do both.

#include "printing/Druck.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemView;

namespace Ausdrucke {

using Druck::Graphics;
using Druck::GraphicsRef;

// --- participant list ------------------------------------------------------------

struct TeilnehmerZeile {
    int schNummer = 0;
    QString name;          // display name up to its "(" (the blank before it included)
    QString klasse;        // the text in the parentheses of the display name
    bool ausland = false;
    bool inklusion = false;
    bool attest = false;   // "AA" in the certificate column of the stage
    bool hatNiveau = false;
    QString niveau;        // level of the student in the subject ("1", "1A", ...)
    bool hatNote = false;  // second half-year and a grade record exists
    QString note;          // grade text
};

// The members of a course in the order of their sort names.
QVector<TeilnehmerZeile> teilnehmerZeilen(int kursNummer, const QString &fach);
// Draws the rows; n counts the rows on the page and advances by one per row.
void zeichneTeilnehmerZeilen(Graphics &g, int &n, int notenVersatz, const QVector<TeilnehmerZeile> &zeilen,
                             int zeilenhoehe);
void TeilnSchDruck(GraphicsRef &g, int &n, int notenVersatz, const QString &fach, int kursNummer, int zeilenhoehe);

struct AndererJahrgang {
    QString jahrgang;
    QString stufe;         // empty when no menu entry matched
    int kursNummer = 0;    // 0 when no matching course exists
};

struct TeilnehmerKopf {
    bool gefunden = false;
    bool uebergreifend = false;
    QString titel;         // "Kursteilnehmerliste ..."
    QString schuljahr;     // "Schuljahr ..."
    QString jahrgang;      // "Jahrgang ..."
    QString kurs;          // course label
    QString lehrer;        // teacher's full name
    QString stundenplan;   // printed timetable text
    QString fach;
    QVector<AndererJahrgang> andere;
};

// The head of the list and the matching courses of the other year groups of
// a cross-year course; menuEntries are the texts of the year-group menu.
TeilnehmerKopf teilnehmerKopf(int kursNummer, const QStringList &menuEntries);
// The texts of the year-group entries of the File menu ("neues Schuljahr"
// while a new school year has been started, else "Jahrgang laden").
QStringList jahrgangsMenueEintraege();
// The stage code of a year group from the menu texts ("7/2" -> "072").
QString stufeAusMenue(const QString &jahrgang, const QStringList &menuEntries);

void Teilnehmer(GraphicsRef &g, int pageWidth, int pageHeight, int kursNummer, int zeilenabstand,
                const QString &zusatz);
// True when a course of the list is selected; otherwise a message and false.
bool KursVorwahl(const QAbstractItemView *kursListe);

// Timetable text in its printed form (day, lessons, room per day part).
void korrigiereStuplan(QString &stundenplan, bool richtung);

// --- student data sheet -------------------------------------------------------------

struct DatenblattKurs {
    QString kursArt;
    QString fach;          // subject name and course number
    QString niveau;        // "( 1 )" or empty
    QString lehrerKuerzel;
    QString lehrerName;
};

struct Datenblatt {
    bool gefunden = false;
    QString klasse, jahrgang, name, vorname, tutoren;
    QString gebtag, eintritt, abgang;     // short dates, blank for the empty date
    QString gebort, schule, telefon, whl, notiz;
    bool sprachfoerderung = false;
    bool status = false;
    bool kurseGelesen = false;            // the memberships query gave rows
    QVector<DatenblattKurs> kurse;
    int wochenstunden = 0;
};

Datenblatt datenblatt(int schNummer);
void zeichneDatenblatt(GraphicsRef &g, int pageWidth, int pageHeight, const Datenblatt &d, const QString &zusatz,
                       const QDate &heute);
void SchuelerDatendruck(GraphicsRef &g, int pageWidth, int pageHeight, int schNummer, const QString &zusatz);

// --- course overview ------------------------------------------------------------------

struct KursEintrag {
    bool ueberschrift = false;   // a class heading row
    QString nummer, art, label, lehrer, block;
    bool kursGefunden = false;
    QString niveau;              // "E", "G", "E/G" or empty
    int schueler = 0;            // membership rows of the course, any stage
    QString klassen;             // class level and letters
    QString stundenplan;         // empty unless asked for
};

// The rows of the overview for an order key ("KursArt", "KursArtWP",
// "Klassen", "ohne" or a column of Kurse to order by).
QVector<KursEintrag> kursUebersicht(const QString &ordnung, bool mitStundenplan);
void zeichneKurse(GraphicsRef &g, int pageWidth, int pageHeight, const QVector<KursEintrag> &eintraege,
                  const QDate &datum);
void drawKurse(GraphicsRef &g, int pageWidth, int pageHeight, const QString &ordnung, bool mitStundenplan);
void drawKSeiteNeu(GraphicsRef &g, int &slot, int &seite, int pageWidth, int pageHeight, const QDate &datum);

// --- absence overview ------------------------------------------------------------------

struct FehlzZelle {
    bool vorhanden = false;
    int fehlzeit = 0, unentschuldigt = 0, verspaetet = 0;
    QString lehrer;
};

struct FehlzZeile {
    QString fach;
    QString fachname;
    FehlzZelle stufen[4];
};

struct Versaeumnisse {
    bool gefunden = false;
    QString jahrgang, name, vorname, klasse;
    QString stufen[4];
    QVector<FehlzZeile> pflicht;            // compulsory subjects
    QVector<QVector<FehlzZeile>> wahl;      // elective areas in order
    int summen[3][4] = {};                   // missed, unexcused, late per stage column
};

Versaeumnisse versaeumnisse(int schNummer);
// Draws the rows of one subject group (the first `anzahl` subjects of group
// `gruppe`) from row n on, n advancing by one per row drawn, and adds the
// values into the totals (indices 1 to 4 = the four stage columns). kursArt
// is the course kind of the rows taken; empty for the compulsory subjects
// (a kind that does not begin with W).
void Fehlz(Graphics &g, int schNummer, int anzahl, const QString &kursArt, int gruppe, int &n, int y0,
           int zeilenhoehe, int fehlzeit[], int unentschuldigt[], int verspaetet[]);
void zeichneVersaeumnisse(GraphicsRef &g, int pageWidth, int pageHeight, const Versaeumnisse &v,
                          const QString &zusatz, const QDate &heute);
void SchVersaumnisse(GraphicsRef &g, int pageWidth, int pageHeight, int schNummer, const QString &zusatz);

} // namespace Ausdrucke
