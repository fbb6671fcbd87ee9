#pragma once
// File and folder names built from data (names of students, teachers,
// classes, year groups). Every such name passes through sanitize() before it
// becomes part of a path, and a path built from data is checked with
// staysInside() before it is used.

#include <QString>

namespace FileNames {

// One safe path component: path separators, the characters that Windows and
// macOS refuse (: * ? " < > |) and control characters become "_"; blanks at
// both ends are removed; a name made only of dots ("." or "..") gets its dots
// replaced by "_". The empty text stays empty. Long names are cut to 200
// characters.
QString sanitize(const QString &name);

// True when path lies strictly inside folder (after resolving "." and ".."
// and, where both exist, symbolic links). The folder itself is not inside.
bool staysInside(const QString &folder, const QString &path);

} // namespace FileNames
