// Grade texts and weights: eight part grades and their weights, NUL-separated.
#include "FuzzSupport.h"
#include "grades/Zensuren.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    const QStringList p = Fuzz::parts(data, size, 16);
    QStringList noten{QString()}, gewichte{QString()};
    for (int i = 0; i < 8; ++i) {
        noten << p.value(i);
        gewichte << p.value(8 + i);
    }
    for (const QString &n : p) {
        bool niveau = false;
        const QString code = Zensuren::Note_NoteNachCodiert(n, &niveau);
        Zensuren::Note_CodiertNachNote(code);
        Zensuren::Note_NoteNachWert(n, &niveau);
        Zensuren::IstNote(n);
    }
    Zensuren::BerechneNotenSumme8(noten, gewichte);
    Zensuren::BildeGesamtnote(p.value(0), p.value(1), p.value(2), true);
    Zensuren::BildeGesamtnote(p.value(0), p.value(1), p.value(2), false);
    return 0;
}
