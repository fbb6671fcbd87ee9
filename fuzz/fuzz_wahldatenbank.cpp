// The database of the course-choice or elective-choice program: the input is
// the SQLite file itself, read for every layout and area of the import.
#include "FuzzSupport.h"
#include "db/Database.h"
#include "db/SQLManagement.h"
#include "schoolyear/WPImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Database &wabo = Fuzz::database();
    const QString file = Fuzz::writeHomeFile(QStringLiteral("PumarekNeu.rbd"), Fuzz::bytes(data, size));
    SQLManagement::SqliteDBHandle wahl(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file));
    wahl.setReadOnly(true);
    if (!wahl.connect())
        return 0;
    for (WPImport::Layout layout : {WPImport::Layout::Torvelin, WPImport::Layout::Pumarek}) {
        if (!WPImport::fehlendeTeile(wahl, layout).isEmpty())
            continue;
        WPImport::Paarung p;
        if (!WPImport::leseWahlSchueler(wahl, layout, QStringLiteral("2016"), wabo, QStringLiteral("2016"), &p))
            continue;
        for (const char *area : {"K", "WP12", "WP34", "WPA1", "WPA2"})
            WPImport::Eintrage(wahl, wabo, QString::fromLatin1(area), 1, QStringLiteral("WP1"), p.paare,
                               QStringLiteral("2016"), QStringLiteral("2016"), QStringLiteral("081"));
    }
    wahl.close();
    wabo.execute(QStringLiteral("DELETE FROM KurseSch"));
    wabo.execute(QStringLiteral("DELETE FROM Kurse WHERE KursNummer <> 12"));
    return 0;
}
