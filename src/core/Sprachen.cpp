#include "core/Arbeitskontext.h"
#include "core/Sprachen.h"

#include "core/globalsModule.h"

#include <QStringList>

namespace {
bool inList(const QString &list, const QString &code)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return false;
    const QStringList items = list.split(QLatin1Char(','));
    for (const QString &item : items)
        if (item.trimmed().compare(c, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

namespace DateiverwaltungUa {
void SucheSprachen()
{
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
    if (!globalsModule::WaboDb)
        return;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT FachKuerzel FROM Faecher WHERE FachKennung = ?"), {1});
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(0).trimmed();
        if (!code.isEmpty() && !code.contains(QLatin1Char(',')) && !inList(Faechernamen::Sprachen, code))
            Faechernamen::Sprachen += QLatin1Char(',') + code;
    }
}
} // namespace DateiverwaltungUa

namespace Faechernamen {
bool istFremdsprache(const QString &code)
{
    return inList(Sprachen, code);
}
} // namespace Faechernamen
