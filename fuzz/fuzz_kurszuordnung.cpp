// The course-assignment file "<year group> Kurs-Schueler-Zuordnung.txt",
// imported into a small database with one student and one course.
#include "FuzzSupport.h"
#include "core/UserInteraction.h"
#include "db/Database.h"
#include "schoolyear/Kurse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Database &db = Fuzz::database();
    const QString file = Fuzz::writeHomeFile(QStringLiteral("2016 Kurs-Schueler-Zuordnung.txt"), Fuzz::bytes(data, size));
    Kurse::importAssignmentFile(file);
    db.execute(QStringLiteral("DELETE FROM KurseSch"));
    return 0;
}
