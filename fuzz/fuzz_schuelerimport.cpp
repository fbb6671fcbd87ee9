// The student import file. The first byte chooses the encoding, the rest is
// the file; every import either stores all its students or none.
#include "FuzzSupport.h"
#include "db/Database.h"
#include "students/Schuelerimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Database &db = Fuzz::database();
    const QString file = Fuzz::writeHomeFile(QStringLiteral("Schueler.txt"), Fuzz::bytes(data + 1, size - 1));
    const Schuelerimport::Codierung codierung = data[0] % 3 == 0   ? Schuelerimport::Codierung::Utf8
                                                : data[0] % 3 == 1 ? Schuelerimport::Codierung::Windows1252
                                                                   : Schuelerimport::Codierung::MacRoman;
    Schuelerimport::importieren(db, file, codierung, QStringLiteral("2018"));
    db.execute(QStringLiteral("DELETE FROM Schueler WHERE Jahrgang = '2018'"));
    return 0;
}
