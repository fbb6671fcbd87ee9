// The partner school Ulvo's letterhead on the first page of its documents
// and the footer of its report pages.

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

QString ulvoTraegerZeile()
{
    QString zeile = QStringLiteral("Schulträger:");
    const QString traeger = Druck::UlvoTraeger.trimmed();
    if (!traeger.isEmpty())
        zeile += QStringLiteral("  ") + traeger;
    return zeile;
}

void ZeugnisUlvoPsalm(Druck::Graphics &g, int y)
{
    const int l = Druck::RaLi;
    Druck::setTextSize(g, 9);
    Druck::CntrPrinting1(g, l + 47, l + 540, y + 65, ulvoTraegerZeile());
    Druck::drawline1(g, l + 47, y + 67, l + 540, y + 67);
    g.bold = true;
    g.italic = true;
    Druck::drawstring1(g, Druck::UlvoZitat1, l + 47, y + 79);
    Druck::drawstring1(g, Druck::UlvoZitat2, l + 47, y + 90);
    Druck::drawstring1(g, Druck::UlvoZitat3, l + 47, y + 101);
    const int w = int(g.stringWidth(Druck::UlvoZitat3) / Druck::factor);
    g.bold = false;
    g.italic = false;
    Druck::drawstring1(g, Druck::UlvoQuelle, l + 50 + w, y + 101);
}

} // namespace Drucken
