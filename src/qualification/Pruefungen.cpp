#include "qualification/Pruefungen.h"

#include "core/db/QueryError.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Pruefungen {

QString HoleAbschlZiel1(int schNummer, const QString &stufe)
{
    RecordSet rs =
        selectOrThrow(globalsModule::db(),
                      QStringLiteral("SELECT AbschlussPr9, Prognose FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (rs.eof())
        return QString();
    if (stufe == QLatin1String("092"))
        return rs.text(0);
    const QString prognose = rs.text(1);
    if (prognose.isEmpty() && !Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe == 10)
        return QStringLiteral("MSA");
    return prognose;
}

QString HoleAbschlZiel(int schNummer)
{
    RecordSet rs =
        selectOrThrow(globalsModule::db(),
                      QStringLiteral("SELECT AbschlussPr9, Prognose FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (rs.eof())
        return QString();
    if (Jahrgaenge_Klassen::stufe.left(2) == QLatin1String("09"))
        return rs.text(0);
    const QString prognose = rs.text(1);
    if (prognose.isEmpty() && !Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe == 10)
        return QStringLiteral("MSA");
    return prognose;
}

} // namespace Pruefungen
