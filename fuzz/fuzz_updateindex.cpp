// The update server's index text.
#include "FuzzSupport.h"
#include "shell/UpdateCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    const QString t = Fuzz::text(data, size);
    for (const char *key : {"version15", "Version", "Notizen"}) {
        const QString v = cAutoUpdate::ParseKey(QString::fromLatin1(key), t);
        cAutoUpdate::Vergleichszahl(v);
    }
    cAutoUpdate::Vergleichszahl(t);
    return 0;
}
