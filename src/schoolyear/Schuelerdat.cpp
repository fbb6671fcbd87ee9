#include "schoolyear/Schuelerdat.h"

#include "core/globalsModule.h"

namespace Schuelerdat {

namespace {
bool readName(qint64 nr, QString *name, QString *vorname)
{
    if (!globalsModule::WaboDb)
        return false;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ?"), {nr});
    if (!rs.isValid() || rs.eof())
        return false;
    *name = rs.text(0);
    *vorname = rs.text(1);
    return true;
}
} // namespace

QString ShownName(const QString &name, const QString &vorname)
{
    QString n = name.trimmed();
    if (n.startsWith(QLatin1String("von der ")))
        n = QStringLiteral("v.d.") + n.mid(8);
    else if (n.startsWith(QLatin1String("von ")))
        n = QStringLiteral("v.") + n.mid(4);
    return n + QStringLiteral(", ") + vorname.trimmed();
}

QString SortName(const QString &name, const QString &vorname)
{
    QString n = name.trimmed();
    if (n.left(7) == QLatin1String("von der"))
        n = n.mid(8) + QStringLiteral(", v.d.");
    else if (n.startsWith(QLatin1String("von ")))
        n = n.mid(4) + QStringLiteral(", v.");
    return n + QStringLiteral(", ") + vorname.trimmed();
}

QString SchuelerName3(qint64 schNummer, bool *found)
{
    QString name, vorname;
    const bool ok = readName(schNummer, &name, &vorname);
    if (found)
        *found = ok;
    return ok ? ShownName(name, vorname) : QString();
}

QString SchuelerName4(qint64 schNummer, bool *found)
{
    QString name, vorname;
    const bool ok = readName(schNummer, &name, &vorname);
    if (found)
        *found = ok;
    return ok ? SortName(name, vorname) : QString();
}

} // namespace Schuelerdat
