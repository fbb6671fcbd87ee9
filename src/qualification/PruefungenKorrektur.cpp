#include "qualification/PruefungenKorrektur.h"

#include "db/Database.h"

namespace Pruefungen {

bool AbschlussZielMSA(Database &db, qint64 schNummer, const QString &jahrgang)
{
    Transaction t(db);
    db.execute(QStringLiteral("UPDATE Pruefungen SET Abschl = 'MSA' WHERE Jahrgang = ? AND SchNummer = ? "
                              "AND (Abschl IS NULL OR Abschl <> 'MSA')"),
               {jahrgang, schNummer});
    return t.commit();
}

} // namespace Pruefungen
