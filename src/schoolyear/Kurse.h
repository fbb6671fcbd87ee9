#pragma once
// Course look-ups.

#include <QString>

namespace Kurse {
// The text form of a timetable block: the number itself up to 100; a
// combined block (100000 + 1000 x first + 200 + second) as "first/second".
QString StuPlaZahlNachBlock(int block);
} // namespace Kurse
