#include "controls/PictureCache.h"

#include <QHash>

// The resources live in the static library; referencing their initialiser
// keeps the linker from dropping them.
static void initPictureResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(studentpictures);
    }
}

namespace PictureCache {

namespace {
QHash<QString, QPixmap> &pixmaps()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}
QHash<QString, QImage> &images()
{
    static QHash<QString, QImage> cache;
    return cache;
}
QString pathOf(const QString &name)
{
    if (name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('/')))
        return name;
    return QStringLiteral(":/pictures/") + name;
}
} // namespace

QImage image(const QString &name)
{
    initPictureResources();
    auto it = images().constFind(name);
    if (it != images().constEnd())
        return *it;
    QImage img(pathOf(name));
    images().insert(name, img);
    return img;
}

QPixmap pixmap(const QString &name)
{
    auto it = pixmaps().constFind(name);
    if (it != pixmaps().constEnd())
        return *it;
    QPixmap pm = QPixmap::fromImage(image(name));
    pixmaps().insert(name, pm);
    return pm;
}

void clear()
{
    pixmaps().clear();
    images().clear();
}

} // namespace PictureCache
