#include "core/globalsModule.h"

#include "schoolyear/Schuelerdat.h"

#include <stdexcept>

namespace globalsModule {

std::shared_ptr<Database> WaboDb;
bool ok_ende = false;
bool abbruchende = false;
QString SchuleKurz1;
bool UpdateSuchen = false;
QString Schuljahrbeg;
QString zeiten;

Database &db()
{
    if (!WaboDb)
        throw std::logic_error("Keine Datenbank geöffnet");
    return *WaboDb;
}

QString NameFuerSchTextdatei(qint64 schNummer)
{
    QString name = Schuelerdat::SchuelerName3(schNummer);
    name.remove(QLatin1Char(','));
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('.'));
    return name + QStringLiteral(".txt");
}

} // namespace globalsModule
