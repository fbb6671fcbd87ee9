// Short dates (dd.MM.yyyy) typed or read from files.
#include "FuzzSupport.h"
#include "core/Datumsroutinen.h"
#include "core/ShortDate.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    const QString t = Fuzz::text(data, size);
    const QDate d = ShortDate::parse(t);
    if (d.isValid())
        ShortDate::format(d);
    Datumsroutinen::DatumLeer(t);
    Datumsroutinen::DatumLeer2(t);
    Datumsroutinen::datumText(t, [](const QDate &from) { return std::optional<QDate>(from); });
    return 0;
}
