#pragma once
// Consistency checks of the stored data: the grade records of the working
// year group and stage against its courses and memberships, levels in the
// grade records, the class-10 exam participation, and small helpers.
//
// Every check works on the working context (Jahrgaenge_Klassen::Jhrg, stufe,
// Hj, StS) through globalsModule::WaboDb, binds every value, and confines
// grade records (which carry no year group) to the year group's students.

#include <QString>
#include <QStringList>

#include "printing/Graphics.h"

namespace Kontrollen {

// Checks the subject codes of the courses of the working year group and
// stage against the year group's subject lists; one message lists the
// missing ones. True when every code is listed.
bool Kurskuerzelkontrolle();

// The courses of one student at the working stage that are taught in the
// working half-year, as entries "KursArt FachKuerzel", in membership order.
// Memberships of courses that no longer exist are deleted (of all students)
// and counted in *geloescht when given.
QStringList Kursliste(qint64 schNummer, int *geloescht = nullptr);

// The grade record check: brings the grade records of the working stage of
// every student of the working year group into line with the course
// memberships (creation of missing records, memberships of missing courses,
// foreign kinds, unlisted subjects, records without course, duplicates,
// language check) in one transaction, and says when records were removed.
// With auchMitZensur a record without course goes even when it holds a
// grade; such a run first takes a backup when it would delete anything
// (without a backup, or the user's consent to go on without one, it deletes
// nothing).
void NotendateiPruefen(bool auchMitZensur);

// Steps of the grade record check; each expects the caller's transaction
// (ErzeugeNotendatensaetze opens its own) and adds its deletions to *zaehler.
void ErzeugeNotendatensaetze();
bool PruefeSprachen(qint64 schNummer);
void Pruefe1(const QStringList &kursliste, int *zaehler = nullptr);
void PruefeSchNoten(qint64 schNummer, const QString &kursArt, bool &entfernt, const QStringList &kursliste,
                    bool auchMitZensur, int *zaehler = nullptr);
// Deletes one surplus grade record of a subject within the family of the
// kind ("K" covers K, K1, K2; "WP" covers WP, WP1..WP5). The record that
// stays: a graded one before an empty one, among those the one a course of
// the list backs, else the first by kind.
void PruefeDoppelteNoten(qint64 schNummer, const QString &kursArt, bool &entfernt,
                         const QStringList &kursliste = {}, int *zaehler = nullptr);

// Level transfer of the year group (completing each student's records
// first) and the level correction of one student (a savepoint inside an
// open transaction of the caller, which reports its failure: false when it
// failed and was rolled back).
void KontrolleNotenNiveau();
void ErgaenzeSchNoten(qint64 schNummer);
bool KorrigiereNiveau(qint64 schNummer);

// Fills in the class-10 exam participation at stage "102" from the exam
// records for students in whose record none is entered yet.
void Puefungsteilnahme10();

// The course data check of the control window: recomputes the class masks
// of the listed courses, warns about course codes, removes broken
// memberships and courses, courses sharing a course number and (when the
// user agrees) courses of unlisted subjects, reports courses without
// classes, kind or students and listed subjects without course, then runs
// PruefeKurse. A backup comes first when the check will delete rows.
void KursKontr(const QList<qint64> &gelisteteKurse);
// Deletes the memberships of courses that no longer exist (every year group).
void PruefeKurse();

// The findings of the class lesson check: for every class of the year group
// and every compulsory subject taught to it, the students who are in no
// course ("Mat fehlt bei ...") or in more than one ("Mehrere Kurse in ...")
// of that subject; "Die Daten sind in Ordnung." when there is none. More
// than five courses of a subject in one class are named in a message each.
QStringList Klassenkurse();

// The findings of the elective check. With one single elective area
// (Faechernamen::W_P 1) each student's number of WP grade records is
// compared with `anzahl`; otherwise the courses of area `bereich` (1..5, 0:
// none chosen) are checked against the area's subject list (whole entries,
// case ignored) and every student must be in exactly one of them.
QStringList Wahlpflichtkurse(int bereich, int anzahl);
// Draws a findings list under its title ("Klasse": class lessons, a kind
// beginning with "WP": electives), one line per finding, on further pages
// when the page is full.
void DruckeBefund(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QStringList &befund,
                  const QString &art);

// The findings printout as a print run (preview first when wanted).
void BefundDrucken(const QStringList &befund, const QString &art, bool vorschau);

// Removes every record of student numbers that course memberships name but
// no student row has (whole database). A backup comes first.
void PruefeSchueler();
// The student data check of the working year group: findings about birth
// date, place of birth and sex, repaired names ("X-Meier" -> "Meier"),
// deleted empty student records and grade records without subject. The
// repairs run here, once; the printout only draws what was found.
struct Schuelerbefund {
    QStringList zeilen;
    int geloescht = 0;   // empty student records deleted
};
Schuelerbefund Schuelerdaten();
void DruckeSchuelerdaten(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const Schuelerbefund &befund);

// The exam records of the working year group and class level: rows that
// belong to no exam go, surplus German, mathematics and language rows of a
// student's exam go, missing German and mathematics rows are added. One
// transaction.
void PruefdateiPruefen();
// Adds an exam row (muendl 1) unless the student has it already.
void Pferzeugen(qint64 schNummer, const QString &klStufe, const QString &fach, const QString &abschl);

// The teacher abbreviations of the working year group's courses that the
// teacher file does not know, in order; LehrerKontrolle1 names them in one
// message.
QStringList fehlendeLehrer();
void LehrerKontrolle1();

// A number typed into the absences grid without any non-digit; "0" gives
// the empty text.
QString korrekteZahl(const QString &text);
// Check routines without effect, kept for their callers.
void PruefeDifferenzierung();
void PruefeEpoche(const QString &stufe);

} // namespace Kontrollen
