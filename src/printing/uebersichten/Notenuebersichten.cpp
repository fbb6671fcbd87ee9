#include "printing/uebersichten/Notenuebersichten.h"

#include "printing/NichtVerfuegbar.h"

namespace Drucken {

void KlassFaecher(int, QStringList &klFaecher)
{
    klFaecher.clear();
}

void UebersZensuren(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void UebersVers(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void NotenspiegelK(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void NotenspiegelKGemeinsam(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void NotenspiegelF(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void NotenspiegelKurs(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &)
{
    Druck::nochNichtVerfuegbar();
}

void NotenFehl(Druck::GraphicsRef &, int, int, bool)
{
    Druck::nochNichtVerfuegbar();
}

} // namespace Drucken
