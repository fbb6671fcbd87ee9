#pragma once
// Thumbnails of pictures (student photos).

#include <QImage>
#include <QSize>

namespace globalsModule {
// Size of the thumbnail: the longer side 96 pixels, the shorter one scaled and
// truncated, at least 1 pixel.
QSize thumbnailSize(const QSize &source);
// The picture scaled into a new 32-bit picture of thumbnailSize(); a null
// picture for a null picture. The source is not changed.
QImage GetThumbnail(const QImage &picture);
} // namespace globalsModule
