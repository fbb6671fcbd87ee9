#pragma once
// Look-ups of one student.

#include <QString>
#include <QStringList>

namespace Schuelerdat
{

// The student's report subjects at the working stage, in report order, each
// once, "Spo" always among them. A failed query raises QueryError.
void SchFaecher(int schNummer, QStringList &faecher);

} // namespace Schuelerdat
