// The partner school Ulvo's letterhead on the first page of its documents.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "printing/Druck.h"

#include <QFileInfo>

#include <optional>

namespace Drucken
{

namespace
{
// The letterhead, looked for (and asked for) once per program run. It is a
// picture of its own: the list logos and competence grids do not share it.
std::optional<QImage> gBriefkopf;
} // namespace

void briefkopfVergessen()
{
    gBriefkopf.reset();
}

const QImage &briefkopfUlvo()
{
    if (!gBriefkopf) {
        QImage bild;
        const QString datei = ProgramHome::file(QStringLiteral("LogoUlvo.bmp"));
        if (QFileInfo::exists(datei)) {
            bild.load(datei);
        } else {
            ui().showMessage(QStringLiteral("Bitte wählen Sie das Schullogo für das Zeugnis (LogoUlvo.bmp)"));
            const QString gewaehlt = ui().openFile(QStringLiteral("Schullogo"), ProgramHome::path(), QString());
            if (!gewaehlt.isEmpty())
                bild.load(gewaehlt);
        }
        if (bild.isNull()) {
            bild = QImage(150, 150, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
        }
        gBriefkopf = bild;
    }
    return *gBriefkopf;
}

void LogoUlvo(Druck::Graphics &g, int y, int x)
{
    Druck::drawpicture1(g, briefkopfUlvo(), Druck::factor / 4, x + 40, y + 10);
}

void ZeugnisTitelUlvo(Druck::Graphics &g, int &y)
{
    y -= 3;
    LogoUlvo(g, y, Druck::RaLi);
    Druck::setTextSize(g, 11);
    y += 64;
    g.bold = false;
}

} // namespace Drucken
