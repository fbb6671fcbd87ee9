// The school-holidays file Ferien.txt.
#include "FuzzSupport.h"
#include "core/Datumsroutinen.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    Fuzz::writeHomeFile(QStringLiteral("Ferien.txt"), Fuzz::bytes(data, size));
    try {
        Datumsroutinen::LeseFerien();
    } catch (const std::exception &) {
    }
    return 0;
}
