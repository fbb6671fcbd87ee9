#include "core/globalsModule.h"

#include <stdexcept>

namespace globalsModule {

std::shared_ptr<Database> WaboDb;
bool ok_ende = false;
bool abbruchende = false;
QString SchuleKurz1;
QString SchulForm;
QString Schulform2;
bool IVKI = false;
bool Basisklasse = false;
bool IVKESA = false;

Database &db()
{
    if (!WaboDb)
        throw std::logic_error("Keine Datenbank geöffnet");
    return *WaboDb;
}

} // namespace globalsModule
