#include "schoolyear/Kurse.h"

#include "core/db/QueryError.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Kurse {

namespace {

bool wochenstunden(const QString &fach, const QString &kursArt, const QString &stufe, QString *ergebnis)
{
    RecordSet rs =
        selectOrThrow(globalsModule::db(),
                      QStringLiteral("SELECT KursWochenstdn FROM Kurse WHERE LOWER(Jahrgang) = LOWER(?) AND Stufe = ? "
                                     "AND LOWER(FachKuerzel) = LOWER(?) AND LOWER(KursArt) = LOWER(?)"),
                      {Jahrgaenge_Klassen::Jhrg, stufe, fach, kursArt});
    if (rs.eof())
        return false;
    const qint64 stunden = rs.integer(0);
    *ergebnis = stunden > 0 ? QString::number(stunden) : QString();
    return true;
}

} // namespace

QString HoleWostu(const QString &fach, const QString &kursArt, const QString &stufe)
{
    QString ergebnis;
    if (wochenstunden(fach, kursArt, stufe, &ergebnis))
        return ergebnis;
    if (kursArt.compare(QLatin1String("K"), Qt::CaseInsensitive) == 0 &&
        wochenstunden(fach, QStringLiteral("K2"), stufe, &ergebnis))
        return ergebnis;
    return QString();
}

} // namespace Kurse
