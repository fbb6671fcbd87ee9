#pragma once
// The qualifications a student has reached, as stored with the student.

#include <QString>

namespace Prognosen {
// Column Abschluss9 of the student's Schueler row (e.g. "ESA", "eESA", "oA");
// empty when there is no row. A failed query raises QueryError.
QString HoleAbschluss09(qint64 schNummer);
// Column Abschluss of the student's Schueler row (e.g. "ESA", "MSA",
// "SEK II", "oA"); empty when there is no row. A failed query raises QueryError.
QString HoleAbschluss10(qint64 schNummer);
} // namespace Prognosen

namespace Prognosen {
// The student has the ESA of class 9: granted without exam, or the class-9
// ESA exam was taken and Abschluss9 begins with "ESA".
bool ESAin9(qint64 schNummer);
} // namespace Prognosen
