#pragma once
// The shell's part of the student window: its factory, and the two items of
// menu "&Dateien" that stay disabled while it is in front ("Jahrgang laden"
// and "Jahrgangsdaten" would change the year group under it).

class Menu;
class QWidget;
class WindowRegistry;

namespace App {

// Disables both items when `vorne` is the student window.
void schuelerfensterFreigaben(Menu &menu, const QWidget *vorne);
// Enables both items again (the student window has closed).
void schuelerfensterGeschlossen(Menu &menu);
// Registers the window and its menu adjustment.
void registriereSchuelerfenster(WindowRegistry &registry);

} // namespace App
