#pragma once
// The exam documents of the tab "Prüfungen" and their dispatcher.
// Not built yet: the dispatcher raises Druck::NichtVerfuegbar.

class ControlRegistry;

namespace Drucken {

struct ZeugnisKontext;

// Prints the exam documents ticked on the tab with their own preview and
// printer passes.
void PruefungenDruck(const ControlRegistry &fenster, bool vorschau, const ZeugnisKontext &kontext);

} // namespace Drucken
