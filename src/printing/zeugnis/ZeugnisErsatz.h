#pragma once
// Report substitutes: the substitute page before a student's competence
// sheets ("Seite 1 von " and kontext.seitenGesamt) and the substitute
// report as a one-page grade overview. Not built yet: the routines raise
// Druck::NichtVerfuegbar.

#include "printing/Graphics.h"

namespace Drucken {

struct ZeugnisKontext;

void ErsatzZeugnisKomp(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &kontext);
void Notenuebersicht1(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &kontext);

} // namespace Drucken
