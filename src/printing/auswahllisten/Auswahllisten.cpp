#include "printing/auswahllisten/Auswahllisten.h"

#include "printing/NichtVerfuegbar.h"

namespace Drucken {

void Listenspaltenbreite(const ControlRegistry &, int) {}

void Liste(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void Liste2spaltig(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void ListeExport(const ControlRegistry &)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Drucken
