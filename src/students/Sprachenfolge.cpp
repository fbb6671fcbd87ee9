#include "students/Sprachenfolge.h"

#include "db/Database.h"

namespace Sprachenfolge {

QString frage(const QString &sprache)
{
    return sprache.isEmpty() ? QStringLiteral("Soll die Sprache wirklich bei allen ausgewählten Schülern gelöscht werden?")
                             : QStringLiteral("Soll die Sprache wirklich bei allen ausgewählten Schülern eingetragen werden?");
}

bool eintragen(Database &db, const QList<qint64> &nummern, int reihe, const QString &sprache, const QString &von,
               const QString &bis)
{
    if (reihe < 1 || reihe > 4)
        return false;
    // Column names only from the row number 1..4.
    const QString spSprache = QStringLiteral("Sprache%1").arg(reihe);
    const QString spVon = QStringLiteral("Spr%1Von").arg(reihe);
    const QString spBis = QStringLiteral("Spr%1Bis").arg(reihe);
    const QString getrimmt = sprache.trimmed();
    Transaction t(db);
    for (qint64 nr : nummern) {
        RecordSet rs = db.select(QStringLiteral("SELECT SchNummer FROM Fremdsprachen WHERE SchNummer = ?"), {nr});
        if (rs.eof()) {
            db.insertRecord(QStringLiteral("Fremdsprachen"), {spSprache, spVon, spBis, QStringLiteral("SchNummer")},
                            {sprache, von, bis, nr});
            continue;
        }
        QStringList setze{spSprache + QStringLiteral(" = ?")};
        QVariantList werte{getrimmt};
        if (getrimmt.isEmpty()) {
            setze << spVon + QStringLiteral(" = ?") << spBis + QStringLiteral(" = ?");
            werte << QStringLiteral("") << QStringLiteral("");
        } else {
            if (!von.isEmpty()) {
                setze << spVon + QStringLiteral(" = ?");
                werte << von;
            }
            if (!bis.isEmpty()) {
                setze << spBis + QStringLiteral(" = ?");
                werte << bis;
            }
        }
        werte << nr;
        db.execute(QStringLiteral("UPDATE Fremdsprachen SET %1 WHERE SchNummer = ?").arg(setze.join(QStringLiteral(", "))),
                   werte);
    }
    return t.commit();
}

} // namespace Sprachenfolge
