#pragma once
// Name forms of students.

#include <QString>

namespace Schuelerdat {

// "Name, Vorname" of a student (both trimmed); a surname beginning with
// "von der " is written "v.d.", one beginning with "von " "v." (case
// ignored). For a number without student record the text ", ".
QString SchuelerName3(qint64 schNummer);

} // namespace Schuelerdat
