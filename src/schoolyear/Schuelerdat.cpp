#include "schoolyear/Schuelerdat.h"

#include "core/globalsModule.h"

namespace Schuelerdat {

QString SchuelerName3(qint64 schNummer)
{
    RecordSet rs = globalsModule::db().select(
        QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (rs.eof())
        return QString();
    QString name = rs.text(QStringLiteral("Name")).trimmed();
    if (name.startsWith(QLatin1String("von der ")))
        name = QStringLiteral("v.d.") + name.mid(8);
    else if (name.startsWith(QLatin1String("von ")))
        name = QStringLiteral("v.") + name.mid(4);
    return name + QStringLiteral(", ") + rs.text(QStringLiteral("Vorname")).trimmed();
}

} // namespace Schuelerdat
