#include "printing/briefe/Briefe.h"

#include "printing/NichtVerfuegbar.h"

namespace Drucken {

void AbgZeugnisAnfang(const ControlRegistry &, bool, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void MittStufung(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void MittLaufbahn(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void VorsatzblattKonf(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void BriefOA(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Drucken
