#include "printing/klassenlisten/ListenDruck.h"

#include "printing/NichtVerfuegbar.h"

namespace Drucken {

void ListenDruck(const ControlRegistry &, bool, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Drucken
