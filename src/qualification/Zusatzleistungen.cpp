#include "qualification/Zusatzleistungen.h"

#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Zensuren.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace
{
const QString kTabelle = QStringLiteral("ZusatzLeistungen");

bool istPoP(const QString &art)
{
    return Zensuren::gleich(art, QStringLiteral("PoP"));
}
} // namespace

namespace Zensuren
{

void ZusatzSpeichern(qint64 schNummer, const QString &thema, const QString &note, const QString &stufe,
                     const QString &zusatz, const QString &art)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    Transaction t(db);
    // "PoP" belongs to the class level, the other kinds to one stage.
    const bool pop = istPoP(art);
    const QString stufenBedingung = pop ? QStringLiteral("Stufe LIKE ?") : QStringLiteral("Stufe = ?");
    const QString stufenWert = pop ? stufe.left(2) + QLatin1Char('%') : stufe;
    // The row of the given stage comes first, so that moving the first row to
    // that stage never meets a row already there.
    RecordSet rs =
        db.select(QStringLiteral("SELECT Stufe, Art FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = ? AND ") +
                      stufenBedingung + QStringLiteral(" ORDER BY CASE WHEN Stufe = ? THEN 0 ELSE 1 END, Stufe DESC"),
                  {schNummer, art, stufenWert, stufe});
    const bool behalteNote = gleich(note, QStringLiteral("xx"));
    const bool gefuellt = !thema.isEmpty() || !note.isEmpty() || !zusatz.isEmpty();
    if (!rs.isValid() || rs.eof()) {
        if (gefuellt)
            db.insertRecord(kTabelle,
                            {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Thema"),
                             QStringLiteral("Note"), QStringLiteral("Art"), QStringLiteral("Zusatz")},
                            {schNummer, stufe, thema, behalteNote ? QString() : note, art, zusatz});
    } else if (gefuellt) {
        QStringList setzen{QStringLiteral("Stufe = ?")};
        QVariantList werte{stufe};
        if (!thema.isEmpty()) {
            setzen << QStringLiteral("Thema = ?");
            werte << thema;
        }
        if (!behalteNote) {
            setzen << QStringLiteral("Note = ?");
            werte << note;
        }
        if (!zusatz.isEmpty()) {
            setzen << QStringLiteral("Zusatz = ?");
            werte << zusatz;
        }
        werte << schNummer << rs.text(0) << rs.text(1);
        db.execute(QStringLiteral("UPDATE ZusatzLeistungen SET ") + setzen.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE SchNummer = ? AND Stufe = ? AND Art = ?"),
                   werte);
    } else {
        db.execute(QStringLiteral("DELETE FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = ? AND ") +
                       stufenBedingung,
                   {schNummer, art, stufenWert});
    }
    t.commit();
}

} // namespace Zensuren

namespace Pruefungen
{

void KorrekturZusatzleistung()
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    Transaction t(db);
    struct Zeile {
        qint64 nr;
        QString stufe, art;
    };
    QList<Zeile> weg;
    RecordSet schueler =
        db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY SchNummer"),
                  {Jahrgaenge_Klassen::Jhrg});
    for (; schueler.isValid() && !schueler.eof(); schueler.moveNext()) {
        const qint64 nr = schueler.integer(0);
        for (const char *kl : {"09", "10"}) {
            for (const char *art : {"PoP", "BLA"}) {
                // Of two rows the one without grade goes first, else the earlier stage.
                RecordSet gruppe = db.select(
                    QStringLiteral(
                        "SELECT Stufe, Art FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = ? AND Stufe LIKE ? "
                        "ORDER BY CASE WHEN COALESCE(TRIM(Note), '') = '' THEN 0 ELSE 1 END, Stufe"),
                    {nr, QString::fromLatin1(art), QString::fromLatin1(kl) + QLatin1Char('%')});
                if (gruppe.isValid() && gruppe.rowCount() >= 2)
                    weg << Zeile{nr, gruppe.text(0), gruppe.text(1)};
            }
        }
    }
    for (const Zeile &z : weg)
        db.execute(QStringLiteral("DELETE FROM ZusatzLeistungen WHERE SchNummer = ? AND Stufe = ? AND Art = ?"),
                   {z.nr, z.stufe, z.art});
    db.execute(QStringLiteral("DELETE FROM ZusatzLeistungen WHERE SchNummer = 0"));
    t.commit();
}

} // namespace Pruefungen
