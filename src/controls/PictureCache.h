#pragma once
// One shared cache of the program's pictures. A picture is loaded once, on
// first use, and every control that shows it shares the same copy.
// Names are the file names of the pictures in resources/pictures
// ("ButtonQuadr.png"); a path starting with ":" or "/" is taken as it is.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace PictureCache {
QPixmap pixmap(const QString &name);
QImage image(const QString &name);
// Drops every cached picture (tests).
void clear();
} // namespace PictureCache
