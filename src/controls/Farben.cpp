#include "controls/Farben.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

namespace Farben {

void rot(QAbstractButton *button)
{
    if (!button)
        return;
    const QSize size(qMax(1, button->width()), qMax(1, button->height()));
    // 32 bits per pixel: at 16 the light red would not come out exactly.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0xFF, 0x66, 0x66));
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setIconSize(size);
}

} // namespace Farben
