// Course grade lists from the course teachers (plain ".txt" and enciphered
// ".bin"): the first byte chooses the kind, the rest is the file.
#include "FuzzSupport.h"
#include "grades/Kursnotenliste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Fuzz::start();
    const bool bin = data[0] & 1;
    const QString file = Fuzz::writeHomeFile(bin ? QStringLiteral("Liste.bin") : QStringLiteral("Liste.txt"),
                                             Fuzz::bytes(data + 1, size - 1));
    Kursnoten::GeleseneListe liste;
    QString fehler;
    Kursnoten::LeseListe(file, liste, fehler);
    Kursnoten::ZerlegeListe(Fuzz::text(data + 1, size - 1), false, liste);
    return 0;
}
