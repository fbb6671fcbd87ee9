#include "printing/pruefungen/PruefungenDruck.h"

#include "printing/NichtVerfuegbar.h"

namespace Drucken {

void PruefungenDruck(const ControlRegistry &, bool, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Drucken
