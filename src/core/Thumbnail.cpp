#include "core/Thumbnail.h"

#include <QPainter>

namespace globalsModule {

QSize thumbnailSize(const QSize &source)
{
    const int w = source.width();
    const int h = source.height();
    if (w <= 0 || h <= 0)
        return {};
    if (h < w)
        return QSize(96, qMax(1, int(double(h) / double(w) * 96.0)));
    return QSize(qMax(1, int(double(w) / double(h) * 96.0)), 96);
}

QImage GetThumbnail(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QSize size = thumbnailSize(picture.size());
    QImage out(size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), picture, picture.rect());
    p.end();
    return out;
}

} // namespace globalsModule
