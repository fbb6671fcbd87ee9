#include "students/Niveaukopie.h"

namespace Niveaukopie {

bool kopiere(Niveaus::Niveauraster &raster, const QString &von, const QString &nach)
{
    using Niveaus::Marker;
    if (von.isEmpty() || nach.isEmpty() || von == nach)
        return false;
    const int ziel = Niveaus::spalteVon(nach);
    if (ziel < 0)
        return false;
    const int quelle = Niveaus::spalteVon(von);
    for (int z = 0; z < Niveaus::Zeilen; ++z) {
        const Marker m = quelle < 0 ? Marker::Keins : raster[z][quelle];
        raster[z][ziel] = m == Marker::Blau || m == Marker::Gelb ? m : Marker::Weiss;
    }
    return true;
}

} // namespace Niveaukopie
