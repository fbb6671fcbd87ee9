// The preference file Wabo.pref.
#include "FuzzSupport.h"
#include "core/DateiverwaltungUa.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    Fuzz::writeHomeFile(QStringLiteral("Wabo.pref"), Fuzz::bytes(data, size));
    DateiverwaltungUa::loadPrefs();
    return 0;
}
