// The course-assignment file "<year group> Kurs-Schueler-Zuordnung.txt",
// imported into a small database with one student and one course.
#include "FuzzSupport.h"
#include "core/ProgramHome.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "schoolyear/Kurse.h"

#include <cstdlib>

namespace {
void database()
{
    if (globalsModule::WaboDb)
        return;
    auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + ProgramHome::file(QStringLiteral("Wabo.rbd")));
    auto db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
    if (!db->connect() || !Schema::createCurrent(*db))
        std::abort();
    db->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang) VALUES (1, '2016')"));
    db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang) VALUES (12, '2016')"));
    globalsModule::WaboDb = db;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    database();
    const QString file = Fuzz::writeHomeFile(QStringLiteral("2016 Kurs-Schueler-Zuordnung.txt"), Fuzz::bytes(data, size));
    Kurse::importAssignmentFile(file);
    globalsModule::WaboDb->execute(QStringLiteral("DELETE FROM KurseSch"));
    return 0;
}
