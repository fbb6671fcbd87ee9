#pragma once
// The list documents of the tab "Listen/Übersichten" and their dispatcher.
// Not built yet: the dispatcher raises Druck::NichtVerfuegbar.

class ControlRegistry;

namespace Drucken {

struct ZeugnisKontext;

// Prints the list document chosen on the tab with its own preview and
// printer passes; reads kontext.drucke (cleared when no class is chosen).
void ListenDruck(const ControlRegistry &fenster, bool vorschau, const ZeugnisKontext &kontext);

} // namespace Drucken
