#include "core/Fensterbild.h"

#include "core/FileTypes.h"
#include "core/UserInteraction.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace Fensterbild {

QImage bild(QWidget *fenster)
{
    if (!fenster)
        return {};
    QImage img(fenster->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    fenster->render(&img, QPoint(0, 0));
    return img;
}

void speichern(QWidget *fenster)
{
    if (!fenster)
        return;
    const QImage img = bild(fenster);
    const FileTypePtr jpeg = FileTypes::Jpeg();
    const QString filter = jpeg ? jpeg->filter() : QStringLiteral("image/jpeg (*.jpg *.jpeg)");
    QString datei = ui().saveFile(QStringLiteral("Fenster speichern"), fenster->windowTitle(), filter);
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".jpg");
    QSaveFile out(datei);
    if (!out.open(QIODevice::WriteOnly) || !img.save(&out, "JPEG") || !out.commit())
        ui().showMessage(QStringLiteral("Die Datei '") + datei + QStringLiteral("' konnte nicht geschrieben werden."));
}

void druckeSeiten(QPrinter *printer, const QImage &bild, int kopien)
{
    if (!printer || kopien < 1)
        return;
    printer->setCopyCount(1);
    QPainter p(printer);
    if (!p.isActive())
        return;
    const QRect ziel(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    for (int i = 1; i <= kopien; ++i) {
        p.drawImage(ziel, bild);
        if (i < kopien)
            printer->newPage();
    }
    p.end();
}

void drucken(QWidget *fenster)
{
    if (!fenster)
        return;
    const QImage img = bild(fenster);
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!ui().pageSetupDialog(&printer))
        return;
    if (!ui().printDialog(&printer))
        return;
    druckeSeiten(&printer, img, printer.copyCount());
}

} // namespace Fensterbild
