#include "printing/zeugnis/ZeugnisErsatz.h"

#include "printing/NichtVerfuegbar.h"

namespace Drucken {

void ErsatzZeugnisKomp(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void Notenuebersicht1(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Drucken
