#include "printing/prognosen/DruckePrognose.h"

#include "printing/NichtVerfuegbar.h"

namespace Ausdrucke {

void DruckePrognose(Druck::GraphicsRef &, int, int, int, const Drucken::ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Ausdrucke
