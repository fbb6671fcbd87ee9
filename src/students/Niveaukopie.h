#pragma once
// Copying one half-year column of the requirement-level grid into another,
// on the grid alone (nothing is stored until the level page is saved).

#include "students/Niveaus.h"

namespace Niveaukopie {

// Copies the column of stage `von` into the column of stage `nach`: blue
// and yellow travel, every other cell of the source (white, red, none)
// makes the target cell white; all twelve target cells are set. Nothing
// changes when either stage is empty or they are the same; a source that
// is no stage code makes the target white, a target that is none changes
// nothing. True when the target column was written.
bool kopiere(Niveaus::Niveauraster &raster, const QString &von, const QString &nach);

} // namespace Niveaukopie
