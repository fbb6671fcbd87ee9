#pragma once
// A student's qualification prognosis sheet; the sheet head carries today's
// date. Not built yet: raises Druck::NichtVerfuegbar.

#include "printing/Graphics.h"

namespace Drucken {
struct ZeugnisKontext;
}

namespace Ausdrucke {

void DruckePrognose(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler,
                    const Drucken::ZeugnisKontext &kontext);

} // namespace Ausdrucke
