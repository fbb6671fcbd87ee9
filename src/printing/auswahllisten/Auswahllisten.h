#pragma once
// The free student selection lists of the tab "Schülerauswahllisten": the
// one- and two-column list, the export and the free width left for blank
// columns. Not built yet: the lists raise Druck::NichtVerfuegbar,
// Listenspaltenbreite does nothing.

#include "printing/Graphics.h"

class ControlRegistry;

namespace Drucken {

struct ZeugnisKontext;

// Shows the width left for the blank columns in "Sbreite"; pageWidth 0
// takes the page width of the printer set-up.
void Listenspaltenbreite(const ControlRegistry &fenster, int pageWidth);

void Liste(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int, const ZeugnisKontext &kontext);
void Liste2spaltig(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int, const ZeugnisKontext &kontext);
void ListeExport(const ControlRegistry &fenster);

} // namespace Drucken
