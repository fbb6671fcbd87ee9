#pragma once
// A student's competence sheets: the sheet of one competence grid file and
// the language-level sheet of a preparatory class. The run's context gives
// the grid file (KompetenzListe), the date text (an empty one prints
// today's date), the heading (empty: the standard heading) and the bold and
// short-form flags. Not built yet: the routines raise Druck::NichtVerfuegbar.

#include "printing/Graphics.h"

namespace Drucken {
struct ZeugnisKontext;
}

namespace Ausdrucke {

void SchuelerKomp(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler,
                  const Drucken::ZeugnisKontext &kontext);
void SchuelerKompIVK(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler,
                     const Drucken::ZeugnisKontext &kontext);

} // namespace Ausdrucke
