// The master-data files: teachers ("Lehrer.txt", in one of three
// encodings), subject codes ("Fachkürzel.txt") and classes. The first byte
// chooses the file and the encoding, the rest is the file.
#include "FuzzSupport.h"
#include "courses/Faecherdaten.h"
#include "courses/Klassendaten.h"
#include "courses/Lehrerdaten.h"
#include "db/Database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Database &db = Fuzz::database();
    const QString file = Fuzz::writeHomeFile(QStringLiteral("Stammdaten.txt"), Fuzz::bytes(data + 1, size - 1));
    switch (data[0] % 5) {
    case 0:
        Lehrerdaten::importieren(db, file, Stammdatei::Codierung::Utf8);
        break;
    case 1:
        Lehrerdaten::importieren(db, file, Stammdatei::Codierung::Windows1252);
        break;
    case 2:
        Lehrerdaten::importieren(db, file, Stammdatei::Codierung::MacRoman);
        break;
    case 3:
        Faecherdaten::importieren(db, file);
        break;
    default:
        Klassendaten::importieren(db, file, QStringLiteral("2016"));
        break;
    }
    for (const char *t : {"DELETE FROM Lehrer", "DELETE FROM Faecher", "DELETE FROM Klassen"})
        db.execute(QString::fromLatin1(t));
    return 0;
}
