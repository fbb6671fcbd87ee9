#include "qualification/Prognosen.h"

#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Prognosen {

namespace {
QString lies(qint64 nr, const QString &stufe)
{
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT Prognose FROM Prognosen WHERE SchNummer = ? AND Stufe = ?"), {nr, stufe});
    if (!rs.isValid() || rs.eof())
        return QString();
    return rs.text(0);
}
} // namespace

QString HoleLetztePrognose(qint64 schNummer, const QString &stufe, bool rueckgriff)
{
    using namespace Jahrgaenge_Klassen;
    if (KlStufe <= 7 || !globalsModule::WaboDb)
        return QString();
    const QString jetzt = lies(schNummer, stufe);
    if (!jetzt.isEmpty())
        return jetzt;
    if (!rueckgriff || stufe == QLatin1String("081"))
        return QString();
    const QString vorher = stufe.mid(2, 1) == QLatin1String("1")
                               ? QStringLiteral("0") + QString::number(KlStufe - 1) + QStringLiteral("2")
                               : Jahrgaenge_Klassen::stufe.left(2) + QStringLiteral("1");
    return lies(schNummer, vorher);
}

} // namespace Prognosen
