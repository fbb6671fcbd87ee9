#pragma once
// Subject catalogue look-ups and the subject lists of the working year group.

#include <QString>
#include <QStringList>

namespace Faechernamen {

// Subject name of a subject code ("BLA" -> "Betriebliche Lernaufgabe").
// Unknown code: the message "Datenfehler ..." and the code itself.
QString Fachname(const QString &code);

// The subject codes of the working stage in report order.
extern QStringList Fachreihe;
// The main subject a subject is assigned to, or the code itself.
QString HoleHauptfach(const QString &code);

extern int W_P;                  // non-zero: the electives form one single area
extern QString Faechernam[7][51];// group 0 = compulsory, 1..5 = WP1..WP5; codes from position 1
extern int fachanzahl[7];
extern QString Sprachen;         // comma list of foreign-language subject codes

} // namespace Faechernamen
