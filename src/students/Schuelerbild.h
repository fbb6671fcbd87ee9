#pragma once
// Student photos: JPEG thumbnails in the folder "Bilder" of the program
// home, named after the family and given name (no database reference).

#include <QImage>
#include <QString>

namespace Schuelerbild {

// The folder of the photos.
QString ordner();
// The stored name: family and given name without blanks + ".jpg", made safe.
QString vollerName(const QString &name, const QString &vorname);
// The older short name: family name with its blanks + the first two
// characters of the given name + ".jpg", made safe.
QString kurzName(const QString &name, const QString &vorname);
// The photo of the student as thumbnail; a null picture when there is none.
QImage laden(const QString &name, const QString &vorname);
// Stores the picture's thumbnail under the full name, atomically. False with
// a German message when there is no family name or the file cannot be written.
bool speichern(const QImage &bild, const QString &name, const QString &vorname, QString *meldung);

} // namespace Schuelerbild
