#pragma once
// Centring a window on the main screen.

#include <QPoint>
#include <QSize>

class QWidget;

namespace DateiverwaltungUa {
// Left and top edge that centre a window on a screen (halves truncated
// toward zero; a window larger than the screen gets a negative edge).
QPoint zentriert(const QSize &screen, const QSize &window);
// Puts the window into the middle of the main screen (its full size); the
// window's size is not changed.
void WindowToCenter(QWidget *window);
} // namespace DateiverwaltungUa
