#pragma once
// What the fuzz targets share: a Qt application object and a temporary
// program home made once per process, the input as text, and a file of the
// home written with the input's bytes.

#include <QByteArray>

#include <memory>
#include <QString>

#include <cstddef>
#include <cstdint>

class Database;

namespace Fuzz {

// Makes the application object and a fresh program home (once).
void start();
// The input's bytes.
QByteArray bytes(const uint8_t *data, size_t size);
// The input read as UTF-8 text.
QString text(const uint8_t *data, size_t size);
// Writes the bytes into the file name of the program home; its path.
QString writeHomeFile(const QString &name, const QByteArray &bytes);
// Splits the input at its first n - 1 NUL bytes into n texts (fewer when the
// input has fewer).
QStringList parts(const uint8_t *data, size_t size, int n);

// The program's database in the home (current schema, made once) with one
// student (1, "Ahrens, Mia", year group 2016) and one course (12); it is
// also globalsModule::WaboDb.
Database &database();

} // namespace Fuzz
