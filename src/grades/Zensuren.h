#pragma once
// Grade notation and subject grades.

#include <QString>

namespace Zensuren {
// The working year group's second-half-year grades at the current class
// level are year grades.
extern bool Jahresnoten;

// The grade text of a stored grade code: points p give the grade of 16 - p
// in thirds ("1+", "1 ", "1-" ...), "0" gives "6", codes above 99 "G" and
// the grade of code - 100, negative codes "E" and the grade of the absolute
// value; "*..." , "nb", "kB" unchanged, empty stays empty.
QString Note_CodiertNachNote(const QString &code);

} // namespace Zensuren
