#include "qualification/PruefungenKorrektur.h"

#include "core/Arbeitskontext.h"
#include "core/globalsModule.h"
#include "db/Database.h"

namespace Pruefungen {

bool KorrekturZusatzleistung(Database &db, const QString &jahrgang)
{
    Transaction t(db);
    RecordSet rs = db.select(
        QStringLiteral("SELECT z.SchNummer, z.Stufe, z.Art FROM ZusatzLeistungen z "
                       "JOIN Schueler s ON s.SchNummer = z.SchNummer "
                       "WHERE s.Jahrgang = ? AND z.Art IN ('PoP', 'BLA') ORDER BY z.SchNummer, z.Art, z.Stufe"),
        {jahrgang});
    struct Zeile {
        qint64 nr;
        QString stufe, art;
    };
    QList<Zeile> zeilen;
    for (; rs.isValid() && !rs.eof(); rs.moveNext())
        zeilen.append({rs.integer(0), rs.text(1), rs.text(2)});
    // Rows of one student, kind and class level (the stage's first two
    // digits) stand together; of two or more, the first one goes. It is
    // deleted by its key: renumbering it to 0 first could clash with a
    // row of another student under number 0.
    for (int i = 0; i + 1 < zeilen.size(); ++i) {
        const Zeile &a = zeilen.at(i);
        const Zeile &b = zeilen.at(i + 1);
        const QString klasse = a.stufe.left(2);
        if (klasse != QLatin1String("09") && klasse != QLatin1String("10"))
            continue;
        if (a.nr != b.nr || a.art != b.art || b.stufe.left(2) != klasse)
            continue;
        if (i > 0) {
            const Zeile &v = zeilen.at(i - 1);
            if (v.nr == a.nr && v.art == a.art && v.stufe.left(2) == klasse)
                continue;   // this group lost its first row already
        }
        db.execute(QStringLiteral("DELETE FROM ZusatzLeistungen WHERE SchNummer = ? AND Stufe = ? AND Art = ?"),
                   {a.nr, a.stufe, a.art});
    }
    db.execute(QStringLiteral("DELETE FROM ZusatzLeistungen WHERE SchNummer = 0"));
    return t.commit();
}

void KorrekturZusatzleistung()
{
    if (globalsModule::WaboDb)
        KorrekturZusatzleistung(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg);
}

bool AbschlussZielMSA(Database &db, qint64 schNummer, const QString &jahrgang)
{
    Transaction t(db);
    db.execute(QStringLiteral("UPDATE Pruefungen SET Abschl = 'MSA' WHERE Jahrgang = ? AND SchNummer = ? "
                              "AND (Abschl IS NULL OR Abschl <> 'MSA')"),
               {jahrgang, schNummer});
    return t.commit();
}

} // namespace Pruefungen
