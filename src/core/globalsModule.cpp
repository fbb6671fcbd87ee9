#include "core/globalsModule.h"

#include <stdexcept>

namespace globalsModule {

std::shared_ptr<Database> WaboDb;
bool ok_ende = false;
bool abbruchende = false;
QString SchuleKurz1;

Database &db()
{
    if (!WaboDb)
        throw std::logic_error("Keine Datenbank geöffnet");
    return *WaboDb;
}

QString lehrername(const QString &kuerzel)
{
    RecordSet rs = db().select(
        QStringLiteral("SELECT LehrerAnrede, LehrerTitel, LehrerName FROM Lehrer WHERE LehrerKuerzel = ?"), {kuerzel});
    if (!rs.isValid() || rs.eof())
        return kuerzel;
    return rs.text(0) + QLatin1Char(' ') + rs.text(1) + rs.text(2);
}

} // namespace globalsModule
