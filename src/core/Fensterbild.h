#pragma once
// A picture of a window: saved as a JPEG file or printed, stretched over one
// landscape page per copy.

#include <QImage>

class QPrinter;
class QWidget;

namespace Fensterbild {
// The window drawn into a picture of its content size (32 bits per pixel).
QImage bild(QWidget *fenster);
// Offers the save dialog (JPEG, the window's title as the name) and writes
// the picture. Nothing without a window.
void speichern(QWidget *fenster);
// Page set-up (landscape) and print dialog, then one page per copy.
void drucken(QWidget *fenster);
// Draws the picture stretched over the printable area, one page per copy.
// The printer itself is set to a single copy, so that the copies are not
// multiplied by the printer's own copy count.
void druckeSeiten(QPrinter *printer, const QImage &bild, int kopien);
} // namespace Fensterbild
