#include "core/DateiverwaltungUa.h"

#include "core/UserInteraction.h"

#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace DateiverwaltungUa {

void Screenshot(QWidget *window)
{
    if (!window)
        return;
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString file = ui().saveFile(QStringLiteral("Fensterfoto sichern"), window->windowTitle() + QStringLiteral(".jpg"),
                                       QStringLiteral("JPEG (*.jpg *.jpeg)"));
    if (file.isEmpty())
        return;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "JPG") || !out.commit())
        ui().showMessage(QStringLiteral("Das Fensterfoto konnte nicht gespeichert werden: ") + file);
}

} // namespace DateiverwaltungUa
