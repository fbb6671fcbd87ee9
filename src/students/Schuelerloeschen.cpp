#include "students/Schuelerloeschen.h"

#include "core/Sicherungskopie.h"
#include "core/UserInteraction.h"
#include "db/Database.h"

namespace Schuelerloeschen {

const QStringList &tabellen()
{
    // KompetenzenFach and MSAPruefungTeiln go too: student numbers are reused.
    static const QStringList t{
        QStringLiteral("KurseSch"),       QStringLiteral("FehlzSch"),         QStringLiteral("NotenSch"),
        QStringLiteral("Schueler"),       QStringLiteral("NiveauSch"),        QStringLiteral("Fremdsprachen"),
        QStringLiteral("Foerdern"),       QStringLiteral("Kompetenzen"),      QStringLiteral("MSAPruefung"),
        QStringLiteral("Prognosen"),      QStringLiteral("Pruefungen"),       QStringLiteral("Vermerke"),
        QStringLiteral("ZBemerkung"),     QStringLiteral("Zusatzleistungen"), QStringLiteral("ZwNotenSch"),
        QStringLiteral("KompetenzenFach"), QStringLiteral("MSAPruefungTeiln")};
    return t;
}

bool loeschen(Database &db, const QList<qint64> &nummern)
{
    Transaction t(db);
    for (qint64 nr : nummern)
        for (const QString &tabelle : tabellen())
            db.execute(QStringLiteral("DELETE FROM %1 WHERE SchNummer = ?").arg(tabelle), {nr});
    return t.commit();
}

QStringList jahrgangMenue(Database &db, const QString &jhrg)
{
    QStringList eintraege{QString(), jhrg + QStringLiteral("(A)")};
    RecordSet rs = db.select(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY Jahrgang"));
    for (; !rs.eof(); rs.moveNext())
        eintraege << rs.text(0);
    return eintraege;
}

bool sicherungVorher(const QString &was)
{
    if (DateiverwaltungUa::Sicherungskopie())
        return true;
    return ui().ask(QStringLiteral("Es konnte keine Sicherungskopie angelegt werden. %1 "
                                   "Ohne Sicherungskopie fortfahren?")
                        .arg(was),
                    {QStringLiteral("Ja"), QStringLiteral("Nein")}, 1, 1)
           == 0;
}

} // namespace Schuelerloeschen
