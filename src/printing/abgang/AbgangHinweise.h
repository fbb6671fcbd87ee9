#pragma once
// Notes of the leaving and final certificates that the school reports share.

namespace Druck
{
class Graphics;
}

namespace Drucken
{

struct ZeugnisKontext;

// The box relating the Stadtteilschule grades (E and G level) to the grades
// of Gymnasium, Realschule and Hauptschule, and its legal basis at
// Druck::RaLi + a (four lines for a student with special needs, else two).
// The box reaches from y - 4 to y + 86; y ends at y + 125 or y + 143. Size 9.
void AbschlussZeugnisHinwKastenStS(Druck::Graphics &g, int &y, int a, const ZeugnisKontext &k);

} // namespace Drucken
