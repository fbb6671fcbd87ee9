#pragma once
// The help texts behind the small help icons of the print window, by the
// icon's name ("InfoKomp11", "InfoKomp13", ...). Each is shown with
// globalsModule::ShowMessage; the empty text for an unknown icon.

#include <QString>
#include <QStringList>

namespace Drucken {

QString hilfetext(const QString &icon);
// The icons that have a text here.
QStringList hilfeIcons();

} // namespace Drucken
