// The school-dates file "Termine <year>.txt".
#include "FuzzSupport.h"
#include "core/Schultermine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    Fuzz::writeHomeFile(QStringLiteral("Termine 2026.txt"), Fuzz::bytes(data, size));
    globalsModule::Leseschuldaten(2026);
    globalsModule::schultermineAusZeilen(Fuzz::text(data, size).split(QLatin1Char('\n')));
    return 0;
}
