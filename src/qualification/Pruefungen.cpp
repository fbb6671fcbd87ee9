#include "qualification/Pruefungen.h"

#include "db/QueryError.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Pruefungen {

namespace {
bool any(const QString &sql, const QVariantList &params)
{
    if (!globalsModule::WaboDb)
        return false;
    RecordSet rs = globalsModule::WaboDb->select(sql, params);
    return rs.isValid() && !rs.eof();
}

QString level()
{
    return Jahrgaenge_Klassen::stufe.left(2);
}
} // namespace

namespace {
// The target: AbschlussPr9 in class 9's exam half-year, else Prognose ("MSA"
// when empty at a Gymnasium in class level 10). Empty without a row.
QString abschlussZiel(qint64 schNummer, bool klasse9)
{
    if (!globalsModule::WaboDb)
        return QString();
    // A failed query must not pass for a student without target.
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT AbschlussPr9, Prognose FROM Schueler WHERE SchNummer = ?"),
                                 {schNummer});
    if (rs.eof())
        return QString();
    if (klasse9)
        return rs.text(0);
    const QString p = rs.text(1);
    if (p.isEmpty() && !Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe == 10)
        return QStringLiteral("MSA");
    return p;
}
} // namespace

QString HoleAbschlZiel1(qint64 schNummer, const QString &stufe)
{
    return abschlussZiel(schNummer, stufe == QLatin1String("092"));
}

QString HoleAbschlZiel(qint64 schNummer)
{
    return abschlussZiel(schNummer, level() == QLatin1String("09"));
}

QStringList suchePfKuerzel(qint64 schNummer)
{
    QStringList out;
    if (!globalsModule::WaboDb)
        return out;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT Fach, muendl FROM Pruefungen WHERE SchNummer = ? AND Jahrgang = ? AND KlStufe = ? AND Abschl = ?"),
        {schNummer, Jahrgaenge_Klassen::Jhrg, level(), HoleAbschlZiel(schNummer)});
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.integer(1) > 0)
            out << rs.text(0);
    }
    return out;
}

bool PruefungInFach(qint64 schNummer, const QString &fach)
{
    const QString ziel = HoleAbschlZiel(schNummer);
    if (ziel.compare(QLatin1String("MSAGy"), Qt::CaseInsensitive) == 0)
        return any(QStringLiteral("SELECT SchNummer FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ?"),
                   {Jahrgaenge_Klassen::Jhrg, schNummer, fach});
    return any(QStringLiteral("SELECT SchNummer FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? "
                              "AND KlStufe = ? AND Abschl = ?"),
               {Jahrgaenge_Klassen::Jhrg, schNummer, fach, level(), ziel});
}

bool mPruefungInFach(qint64 schNummer, const QString &fach)
{
    if (!any(QStringLiteral("SELECT SchNummer FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? AND KlStufe = ?"),
             {Jahrgaenge_Klassen::Jhrg, schNummer, fach, level()}))
        return false;
    return suchePfKuerzel(schNummer).contains(fach, Qt::CaseInsensitive);
}

bool PruefungInFachESA(qint64 schNummer, const QString &fach, const QString &jahrgang, const QString &stufe)
{
    return any(QStringLiteral("SELECT SchNummer FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? "
                              "AND KlStufe = ? AND Abschl = ?"),
               {jahrgang, schNummer, fach, stufe.left(2), QStringLiteral("ESA")});
}

bool PruefungInFachMSA(qint64 schNummer, const QString &fach, bool alwaysPruefungen)
{
    if (Jahrgaenge_Klassen::StS || alwaysPruefungen)
        return any(QStringLiteral("SELECT SchNummer FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? "
                                  "AND KlStufe = ? AND Abschl = ?"),
                   {Jahrgaenge_Klassen::Jhrg, schNummer, fach, level(), QStringLiteral("MSA")});
    return any(QStringLiteral("SELECT SchNummer FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ?"),
               {Jahrgaenge_Klassen::Jhrg, schNummer, fach});
}

} // namespace Pruefungen
