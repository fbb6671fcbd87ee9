#include "core/globalsModule.h"


#include <stdexcept>

namespace globalsModule {

std::shared_ptr<Database> WaboDb;
bool ok_ende = false;
bool abbruchende = false;
QString SchuleKurz1;
QString SchulForm;
bool schuleOk = false;
bool UpdateSuchen = false;
QString Schuljahrbeg;
QString zeiten;
qint64 KursNumber = 0;
QString Schulform2;
bool archiv2 = false;

Database &db()
{
    if (!WaboDb)
        throw std::logic_error("Keine Datenbank geöffnet");
    return *WaboDb;
}

QString standardAltDateiSchluessel()
{
    return QStringLiteral("mekla");
}

QString AltDateiSchluessel = standardAltDateiSchluessel();

} // namespace globalsModule
