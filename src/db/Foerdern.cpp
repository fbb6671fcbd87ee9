#include "db/Foerdern.h"

#include "db/Database.h"

namespace Foerdern {

QString zeilenSchluessel(int position)
{
    return QStringLiteral("F%1").arg(position, 3, 10, QLatin1Char('0'));
}

bool ersetzen(Database &db, qint64 schNummer, const QStringList &faecher)
{
    bool ok = db.execute(QStringLiteral("DELETE FROM Foerdern WHERE SchNummer = ?"), {schNummer});
    int position = 0;
    for (const QString &fach : faecher)
        ok = db.insertRecord(QStringLiteral("Foerdern"),
                             {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Fach")},
                             {schNummer, zeilenSchluessel(++position), fach})
             && ok;
    return ok;
}

QStringList lesen(Database &db, qint64 schNummer)
{
    // "F001" … sort in list order; rows of older versions (empty key) first.
    RecordSet rs = db.select(QStringLiteral("SELECT Fach FROM Foerdern WHERE SchNummer = ? ORDER BY Stufe"), {schNummer});
    QStringList faecher;
    for (; !rs.eof(); rs.moveNext())
        faecher << rs.text(0);
    return faecher;
}

} // namespace Foerdern
