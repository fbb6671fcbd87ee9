#include "qualification/PrognosenAbschluss.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "qualification/Pruefungen.h"

namespace Prognosen {

namespace {
QString schuelerSpalte(qint64 schNummer, const QString &sql)
{
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb, sql, {schNummer});
    return rs.eof() ? QString() : rs.text(0);
}
} // namespace

QString HoleAbschluss09(qint64 schNummer)
{
    return schuelerSpalte(schNummer, QStringLiteral("SELECT Abschluss9 FROM Schueler WHERE SchNummer = ?"));
}

QString HoleAbschluss10(qint64 schNummer)
{
    return schuelerSpalte(schNummer, QStringLiteral("SELECT Abschluss FROM Schueler WHERE SchNummer = ?"));
}

} // namespace Prognosen

namespace Prognosen {

bool ESAin9(qint64 schNummer)
{
    if (Pruefungen::ESA9ohnePruefung(schNummer))
        return true;
    return Pruefungen::pruefung_tgESA9(schNummer)
           && HoleAbschluss09(schNummer).startsWith(QLatin1String("ESA"), Qt::CaseInsensitive);
}

} // namespace Prognosen
