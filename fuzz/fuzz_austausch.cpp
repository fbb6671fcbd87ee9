// Enciphered exchange files (.bin) as teachers deliver them.
#include "FuzzSupport.h"
#include "core/DateiverwaltungUa.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    const QString file = Fuzz::writeHomeFile(QStringLiteral("Lieferung.bin"), Fuzz::bytes(data, size));
    try {
        DateiverwaltungUa::Entschluesseln(file);
    } catch (const std::exception &) {
        // A damaged file is refused with a message: that is the expected way.
    }
    return 0;
}
