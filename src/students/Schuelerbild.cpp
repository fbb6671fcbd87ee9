#include "students/Schuelerbild.h"

#include "core/FileNames.h"
#include "core/ProgramHome.h"
#include "core/Thumbnail.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Schuelerbild {

QString ordner()
{
    return ProgramHome::file(QStringLiteral("Bilder"));
}

namespace {
// The file name inside the photo folder, or empty when the name would leave it.
QString imOrdner(const QString &dateiname)
{
    const QString pfad = QDir(ordner()).filePath(dateiname);
    return FileNames::staysInside(ordner(), pfad) ? pfad : QString();
}
} // namespace

QString vollerName(const QString &name, const QString &vorname)
{
    QString n = name + vorname;
    n.remove(QLatin1Char(' '));
    return FileNames::sanitize(n) + QStringLiteral(".jpg");
}

QString kurzName(const QString &name, const QString &vorname)
{
    return FileNames::sanitize(name + vorname.left(2)) + QStringLiteral(".jpg");
}

QImage laden(const QString &name, const QString &vorname)
{
    if (!QFileInfo(ordner()).isDir())
        return {};
    QString pfad = imOrdner(vollerName(name, vorname));
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        pfad = imOrdner(kurzName(name, vorname));
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return {};
    return globalsModule::GetThumbnail(QImage(pfad));
}

bool speichern(const QImage &bild, const QString &name, const QString &vorname, QString *meldung)
{
    if (bild.isNull())
        return false;
    if (name.trimmed().isEmpty()) {
        *meldung = QStringLiteral("Das Bild kann erst gespeichert werden, wenn der Name des Schülers eingetragen ist.");
        return false;
    }
    const QString pfad = QDir().mkpath(ordner()) ? imOrdner(vollerName(name, vorname)) : QString();
    QSaveFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::WriteOnly)
        || !globalsModule::GetThumbnail(bild).save(&datei, "JPG") || !datei.commit()) {
        *meldung = QStringLiteral("Das Bild konnte nicht im Ordner \"Bilder\" gespeichert werden.");
        return false;
    }
    return true;
}

} // namespace Schuelerbild
