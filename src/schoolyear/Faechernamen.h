#pragma once
// Subject catalogue look-ups and the subject lists of the working year group.

#include "core/Arbeitskontext.h"

#include <QString>
#include <QStringList>

class RecordSet;

namespace Faechernamen {

// ---- Subject lists of the working class level ----------------------------
// Group 0 = compulsory subjects, 1..5 = elective areas WP1..WP5.

extern int W_P;                  // non-zero: the electives form one single area
extern QString PflichtFaecher;   // compulsory subjects of the school type
extern QStringList Pflichtfach;  // PflichtFaecher split at the commas
extern QString JhrgFaecherNam;   // Jahrgaenge column of the level's compulsory subjects
extern QString Fachfolge[7];     // cleaned comma list per group
extern QStringList Fachreihe;    // subject sequence of the level
extern int FachreiheAnz;         // highest index of Fachreihe, -1 when empty
extern int WPBeginn[7];          // index in Fachreihe where elective area g begins

// ---- Look-ups -------------------------------------------------------------

// Subject name of a subject code ("BLA" -> "Betriebliche Lernaufgabe").
// Unknown code: the message "Datenfehler ..." and the code itself.
QString Fachname(const QString &code);
QString Fachname1(const QString &code);
QString FachKurz(const QString &name);
QString FachKurz1(const QString &code);
QString holeFachKuerzel(const QString &name);
bool FachkuerzelKorrekt(const QString &code);
bool ImZeugnis(const QString &code);
bool IstSprache(const QString &code);
bool Herkunftssprache(const QString &codeOrName);
bool FachBilingual(const QString &code);
QString HoleHauptfach(const QString &code);
void Fachzuordnung(const QString &code, const QString &hauptfach);
bool IstNebenfach(const QString &code, qint64 schNummer);
bool IstDoppelfach(const QString &code, qint64 schNummer);
QString korrektesFach(const QString &typed);
// The comma list holds the code as a whole entry (blanks around entries and
// letter case ignored): "Fr" is not found in "Frz".
bool listeEnthaelt(const QString &list, const QString &code);

// ---- Report subject order -------------------------------------------------

// The compulsory-subject list of the school type for the working context.
QString pflichtFaecherListe();
// Splits a comma list into group g (trimmed codes, at most 50; an empty last
// entry does not count). Returns the codes that did not fit.
QStringList GruppeZerlegen(const QString &text, int group);
// Reads, cleans and stores the year group's lists of the level from its row
// of Jahrgaenge (all columns with JahrgNummer), runs the subject checks and
// builds the sequence. nullptr (no row): the lists are emptied.
void Fachfolgen(const RecordSet *row);
void SucheFachreihe();

// ---- Checks ---------------------------------------------------------------

void Pruefefachnamen();
bool HolelbN(const QString &level);
bool pruefeLbN();
void PruefeFaecherStufe();
void PruefeNamenpflichtfaecher();

// ---- Global subject change ------------------------------------------------

// Moves every stored use of the old code to the new one, after a backup, in
// one transaction. False when nothing was changed (empty code, failed
// backup, database error).
bool FachGlobalAendern(const QString &alt, const QString &neu);
// Replaces the old code as a whole entry of one compulsory list column
// (JahrgFaecher05..10) for all year groups or one, and removes a duplicate
// the replacement made. Writes inside the caller's transaction.
void JahrgFaecherKorrigieren(const QString &column, const QString &jahrgang, const QString &alt,
                             const QString &neu);
// The list text with every entry equal to the old code replaced (entries
// compared whole and exactly; separators and blanks kept).
QString listeErsetzen(const QString &list, const QString &alt, const QString &neu);
// The list text without a second entry equal to the code (case ignored),
// together with its separator.
QString doppelEntfernen(const QString &list, const QString &code);

} // namespace Faechernamen
