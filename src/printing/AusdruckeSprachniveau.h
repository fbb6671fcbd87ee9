#pragma once
// The language-level tables of the preparation and basic class reports:
// the levels reached per communicative competence (listening and viewing,
// reading, speaking, writing) from the student's competence row of kind
// "zIVK" at the working stage.

#include <QString>

namespace Druck
{
class Graphics;
}

namespace Ausdrucke
{

// The reached level (1 to 4, 0 none) of a competence text: the highest
// position 1..4 whose character is not "0" (a position past the end counts).
int erreichteNiveaustufe(const QString &komp);

// The table with the levels A 1, A 2 and B 1; y is the heading's baseline
// (0 stands for 35). Draws empty boxes when the student has no row; a failed
// read raises QueryError. Leaves 10 points, bold off.
void IVKTabelle(Druck::Graphics &g, int y, qint64 schueler);
// The same with the levels A 1 and A 2 (basic class).
void BasisTabelle(Druck::Graphics &g, int y, qint64 schueler);

} // namespace Ausdrucke
