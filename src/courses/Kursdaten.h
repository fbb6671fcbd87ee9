#pragma once
// The courses of the working year group and stage (table Kurse): the kind
// captions and menus of the course form, saving and deleting, the change of
// a course's kind, the transfer to the next half-year, the students' course
// levels, the classes of courses and the short course overview.

#include "courses/Stammdatei.h"
#include "printing/Graphics.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

namespace Kursdaten {

using Ergebnis = Stammdatei::Ergebnis;

// ---- Kinds and subjects ------------------------------------------------------

// The caption of the kind button for a stored kind code ("K1" ->
// "Klassenunterricht Kurs I", "WP" -> "Wahlpflichtbereich").
QString artCaption(const QString &code);
// The kind menu when the window opens, and as emptying the form builds it.
QStringList artMenueOeffnen();
QStringList artMenueLeer();
// The subject menu of emptying the form: groups 0 and 1, then 2 to 5 when
// the electives form five areas.
QStringList fachMenueLeer();
// The subjects of one group 0 (compulsory) to 5; empty for another group.
QStringList fachEintrag(int gruppe);
// The kinds under which the subject is listed.
QStringList bereichsEintrag(const QString &fach);
// Whether the subject stands in the list of the kind's group.
bool pruefeKrsArt(const QString &fach, const QString &art);
// The subject group a chosen kind caption offers, -1 for none.
int gruppeFuerCaption(const QString &caption);
// The group the loader narrows the subject menu to, -1 to keep it.
int ladeGruppe(const QString &caption);
// The area word of the loader's check ("K", "WP" or the code).
QString bereichsWort(const QString &art);

// ---- Form values ---------------------------------------------------------------

// The class mask of the twelve toggles and back.
qint64 klassenMaske(const QList<bool> &toggles);
QList<bool> maskeZuToggles(qint64 maske);
// "2" when the second half-year switch is on, else "1" for the first, else "".
QString epoche(bool erstesHj, bool zweitesHj);
// The stored level: 1 for K1, 2 for K2, 3 for another K kind, else the radio
// button (1 to 3) that is on; none (a new course) or 0 when no button is on.
QVariant niveauRegel(const QString &art, int radio, bool neu);
// The course number as stored: blanks and brackets removed, "/", ":" and
// "." turned into "-".
QString kursnrSaeubern(const QString &nr);
// The further year groups without the working one (whole entries, case
// ignored); the text unchanged when it names no such entry.
QString jgUebergrBereinigen(const QString &text, const QString &jahrgang);
// The stage after the working one ("071" -> "072", "072" -> "081",
// "092" -> "101"); empty after "102".
QString naechsteStufe(const QString &stufe);
// The course number of a copy: first "(" and first ")" removed, then the
// first occurrence of the class level when the number is longer than it.
QString kursnrFuerKopie(const QString &nr, int klStufe);

// ---- Saving and deleting -------------------------------------------------------

struct Form {
    QString nummer;          // the label KursNummer; empty for a new course
    QString jgueb, kursNr, artCaption, fach, name, lehrer, wochenstdn, block, stundenpl, schule;
    QList<bool> klassen;     // the twelve class toggles
    int radio = 0;           // 1 to 3, 0 when no level button is on
    bool epoche1 = false, epoche2 = false;
};
// Saves the form for the working year group and stage.
Ergebnis speichern(Database &db, const Form &form, const QString &jahrgang, const QString &stufe, int klStufe,
                   qint64 *nummer = nullptr);
// Deletes the courses with their memberships; after the commit the grade
// records of the stage are cleaned.
Ergebnis loeschen(Database &db, const QList<qint64> &nummern);

// Changes the stored kind of the course, and the kind of its members' grade
// records and interim marks of its subject at the stage.
Ergebnis artAendern(Database &db, qint64 kursNummer, const QString &neueArt, const QString &jahrgang,
                    const QString &stufe);
// The stored kind of a course (empty when there is none).
QString gespeicherteArt(Database &db, qint64 kursNummer);

// Copies the courses (all of the stage when auswahl is null, after clearing
// the target stage; else the chosen ones) with their members into the next
// half-year; with mitListen in a second half-year the year group's subject
// lists go to the next level too.
Ergebnis uebertragen(Database &db, const QString &jahrgang, const QString &stufe, const QList<qint64> *auswahl,
                     bool mitListen);

// Writes the level of a K1/K2 or language course into the course and into
// its students' grade and level records at the stage.
Ergebnis niveauEintragen(Database &db, qint64 kursNummer, const QString &stufe);

// ---- Classes of courses ---------------------------------------------------------

struct KursEintrag {
    qint64 nummer = 0;
    QString text;            // "WP2 Spa1(Hol)"
};
QList<KursEintrag> kursEintraege(Database &db, const QString &jahrgang, const QString &stufe);
// Writes the class into the class field of every member of the course.
Ergebnis klasseEintragen(Database &db, qint64 kursNummer, const QString &klasse);

// ---- Short overview ------------------------------------------------------------

// rows: kind, designation, teacher abbreviation of each listed course.
void drawK2(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QList<QStringList> &zeilen,
            const QString &jahrgang);
// Rows on one page of the overview.
int zeilenJeSeiteK2(int pageHeight);

} // namespace Kursdaten
