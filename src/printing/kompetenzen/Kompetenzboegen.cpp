#include "printing/kompetenzen/Kompetenzboegen.h"

#include "printing/NichtVerfuegbar.h"

namespace Ausdrucke {

void SchuelerKomp(Druck::GraphicsRef &, int, int, int, const Drucken::ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void SchuelerKompIVK(Druck::GraphicsRef &, int, int, int, const Drucken::ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Ausdrucke
