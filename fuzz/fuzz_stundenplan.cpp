// Timetable texts of courses and timetable block numbers.
#include "FuzzSupport.h"
#include "schoolyear/Kurse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    const QString t = Fuzz::text(data, size);
    QStringList entries;
    QString meldung;
    Kurse::StuplaLesen(t, entries, &meldung);
    Kurse::StuPlaZahlNachBlock(Kurse::StuPlaBlockNachZahl(t));
    return 0;
}
