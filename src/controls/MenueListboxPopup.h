#pragma once
// List helpers shared by the list windows and printouts.
// (So far only what the standard printouts and the text window need.)

#include "core/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace MenueListboxPopup {

// True while the shared text window is open.
extern bool windowisopen;

// Folds Ä Ö Ü ä ö ü ß to Ae Oe Ue ae oe ue ss in every name, then sorts the
// names (letter case ignored) and reorders the numbers the same way.
void Sortiere(QStringList &names, QVector<int> &numbers);
// The student numbers of the record set (column SchNummer, from its current
// row on) with their sort names, sorted by name. A number without a Schueler
// row is left out.
void SortiereSchueler1(RecordSet &rs, QStringList &names, QVector<int> &numbers);

// Appends the courses of the working year group and stage to the five lists,
// ordered by the subject lists of the year group (see the course ordering
// of the list helpers). kind selects in modes 3 and 5: 1 = "K...", 2 = "WP"
// or "WP1", 3..6 = "WP2".."WP5".
void OrdneKurse2(int mode, int kind, QStringList &numbers, QStringList &kinds, QStringList &labels,
                 QStringList &teachers, QStringList &blocks, bool allHalfYears);

} // namespace MenueListboxPopup
