#pragma once
// Name forms of a student.

#include <QString>

namespace Schuelerdat {
// The student's shown name: surname with "von der " / "von " abbreviated to
// "v.d." / "v.", then ", " and the first name ("v.d.Heide, Anna"). The empty
// text when there is no such student.
QString SchuelerName3(qint64 schNummer);
} // namespace Schuelerdat
