#pragma once
// Colour marks of controls.

class QAbstractButton;

namespace Farben {
// Marks a picture button: its icon becomes a light-red area (FF6666) of the
// button's full size, made anew on every call.
void rot(QAbstractButton *button);
} // namespace Farben
