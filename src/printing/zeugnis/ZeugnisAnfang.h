#pragma once
// The school report run of one student: head, subject rows, remarks and end.
// Not built yet: says so once per run.

#include "printing/Graphics.h"

namespace Drucken {

struct ZeugnisKontext;

// Draws the report of student number schueler on g.
void ZeugnisAnfang(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &kontext);
// False while the report frame is not built.
bool zeugnisVerfuegbar();

} // namespace Drucken
