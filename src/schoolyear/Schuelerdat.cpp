#include "schoolyear/Schuelerdat.h"

#include "core/globalsModule.h"

namespace Schuelerdat {

QString SchuelerName3(qint64 schNummer)
{
    QString name, vorname;
    if (globalsModule::WaboDb) {
        RecordSet rs = globalsModule::WaboDb->select(
            QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ?"), {schNummer});
        if (!rs.eof()) {
            name = rs.text(QStringLiteral("Name")).trimmed();
            vorname = rs.text(QStringLiteral("Vorname")).trimmed();
        }
    }
    if (name.left(8).compare(QLatin1String("von der "), Qt::CaseInsensitive) == 0)
        name = QStringLiteral("v.d.") + name.mid(8);
    else if (name.left(4).compare(QLatin1String("von "), Qt::CaseInsensitive) == 0)
        name = QStringLiteral("v.") + name.mid(4);
    return name + QStringLiteral(", ") + vorname;
}

} // namespace Schuelerdat
