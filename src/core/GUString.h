#pragma once
// Splitting a file name at its last point.

#include <QString>

namespace GUString {
// The part before the last ".", or the whole name when it has none.
QString getPrefix(const QString &name);
// The part after the last ".", or the empty text when it has none.
QString getSuffix(const QString &name);
} // namespace GUString
