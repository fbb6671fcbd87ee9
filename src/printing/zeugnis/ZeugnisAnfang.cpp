#include "printing/zeugnis/ZeugnisAnfang.h"

#include "printing/zeugnis/ZeugnisKontext.h"

namespace Drucken {

void ZeugnisAnfang(Druck::GraphicsRef &, int, int, int, const ZeugnisKontext &) {}

bool zeugnisVerfuegbar()
{
    return false;
}

} // namespace Drucken
