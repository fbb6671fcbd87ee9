// The settings menu: print font, font size, line width, page format and the
// update flag. Every change is saved at once.

#include "shell/App.h"
#include "core/DateiverwaltungUa.h"
#include "shell/Menu.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "controls/WindowRegistry.h"
#include "printing/Druck.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QWidget>

#include <cmath>

namespace App {

QString breiteText(double width)
{
    return QString::number(width, 'g', 15);
}

QString randKorrektur(QString setup)
{
    for (const auto &[alt, neu] : {std::pair{"MarginLeft=2500", "MarginLeft=0"}, std::pair{"MarginTop=2500", "MarginTop=0"}}) {
        const int pos = setup.indexOf(QLatin1String(alt));
        if (pos >= 0)
            setup.replace(pos, int(qstrlen(alt)), QLatin1String(neu));
    }
    return setup;
}

void fuelleEinstellungsmenues(const QStringList &schriften)
{
    Menu &menu = Menu::instance();
    auto fuelle = [&menu](const QString &array, const QStringList &captions) {
        for (int i = 0; i < captions.size(); ++i) {
            QAction *a = i < menu.members(array).size() ? menu.item(array, i) : menu.appendMember(array);
            a->setText(captions.at(i));
        }
    };
    fuelle(QStringLiteral("FontsFont"), schriften);
    fuelle(QStringLiteral("LBreite"), {QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("1")});
    fuelle(QStringLiteral("FSize"), {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                                     QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14")});
}

void FontsFont(int index)
{
    Menu &menu = Menu::instance();
    Druck::FontName = menu.caption(QStringLiteral("FontsFont"), index);
    menu.setCaption(QStringLiteral("SchriftFonts"), Druck::FontName);
    DateiverwaltungUa::prefspeichern();
}

void FSize(int index)
{
    Menu &menu = Menu::instance();
    const QString text = menu.caption(QStringLiteral("FSize"), index);
    Druck::FontSize = std::trunc(text.toDouble());
    menu.setCaption(QStringLiteral("Fontgroesse"), QStringLiteral("Größe ") + text);
    // An open print window follows the size (its list offers no 13, so 14 is
    // left to the window itself).
    if (QWidget *drucken = WindowRegistry::instance().existing(QStringLiteral("Drucken"))) {
        const int size = int(Druck::FontSize);
        if (size != 14)
            if (auto *zeichen = drucken->findChild<QComboBox *>(QStringLiteral("zeichen")))
                zeichen->setCurrentIndex(size - 7);
    }
    DateiverwaltungUa::prefspeichern();
}

void LBreite(int index)
{
    Menu &menu = Menu::instance();
    Druck::PenW = menu.caption(QStringLiteral("LBreite"), index).toDouble();
    menu.setCaption(QStringLiteral("Linienbreite"), QStringLiteral("Linienbreite ") + breiteText(Druck::PenW));
    DateiverwaltungUa::prefspeichern();
}

void UpdateSuche()
{
    Menu &menu = Menu::instance();
    const QString caption = menu.caption(QStringLiteral("UpdateSuche"));
    if (caption.right(2).compare(QLatin1String("Ja"), Qt::CaseInsensitive) != 0) {
        menu.setCaption(QStringLiteral("UpdateSuche"), QStringLiteral("Updatesuche: Ja"));
        globalsModule::UpdateSuchen = true;
    } else {
        menu.setCaption(QStringLiteral("UpdateSuche"), QStringLiteral("Updatesuche: Nein"));
        globalsModule::UpdateSuchen = false;
    }
    DateiverwaltungUa::prefspeichern();
}

void PageSetup2()
{
    Menu &menu = Menu::instance();
    QPrinter printer;
    if (!Druck::gThePrintSettings.isEmpty()) {
        Druck::gThePrintSettings = randKorrektur(Druck::gThePrintSettings);
        QPageLayout layout;
        if (Druck::pageLayoutFromString(Druck::gThePrintSettings, &layout))
            printer.setPageLayout(layout);
    }
    if (ui().pageSetupDialog(&printer))
        Druck::gThePrintSettings = randKorrektur(Druck::pageLayoutToString(printer.pageLayout()));
    if (Druck::gThePrintSettings.isEmpty()) {
        menu.setCaption(QStringLiteral("DruckPageSetup"), QStringLiteral("Seitenformat"));
        ui().showMessage(QStringLiteral("Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern."));
        return;
    }
    QPageLayout layout;
    Druck::pageLayoutFromString(Druck::gThePrintSettings, &layout);
    const QSizeF pt = layout.fullRectPoints().size();
    menu.setCaption(QStringLiteral("DruckPageSetup"), DateiverwaltungUa::papierformatText(pt.width(), pt.height()));
}

} // namespace App
