// The printer set-up file PrinterMac.dat.
#include "FuzzSupport.h"
#include "core/Druckeinstellungen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    Fuzz::writeHomeFile(QStringLiteral("PrinterMac.dat"), Fuzz::bytes(data, size));
    Druck::PrinterLoad();
    QPageLayout layout;
    if (Druck::pageLayoutFromString(Fuzz::text(data, size), &layout))
        Druck::pageLayoutToString(layout);
    return 0;
}
