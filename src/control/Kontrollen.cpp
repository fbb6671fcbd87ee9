#include "control/Kontrollen.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Kontrollen {

bool Kurskuerzelkontrolle()
{
    if (!globalsModule::WaboDb)
        return true;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT FachKuerzel, KursArt FROM Kurse WHERE Jahrgang = ? AND Stufe = ?"),
        {Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe});
    QStringList missing;
    for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(0);
        const QString kind = rs.text(1);
        QString entry;
        if (kind.startsWith(QLatin1Char('K'), Qt::CaseInsensitive)) {
            if (!Faechernamen::listeEnthaelt(Faechernamen::Fachfolge[0], code))
                entry = code + QStringLiteral(" (Pflichtunterricht)");
        } else {
            int area = 1;
            if (!kind.isEmpty() && kind.back().isDigit())
                area = kind.back().digitValue();
            if (area < 1 || area > 5)
                area = 1;
            if (!Faechernamen::listeEnthaelt(Faechernamen::Fachfolge[area], code))
                entry = code + QStringLiteral(" (Bereich ") + kind + QLatin1Char(')');
        }
        if (!entry.isEmpty() && !missing.contains(entry))
            missing << entry;
    }
    if (missing.isEmpty())
        return true;
    ui().showMessage(QStringLiteral("Es gibt Kurse, zu denen es kein Fachkürzel in den Jahrgangslisten gibt: ")
                     + missing.join(QStringLiteral(", "))
                     + QStringLiteral("\n\nBitte fügen Sie die Fachkürzel in 'Jahrgangsdaten' in die Listen ein oder "
                                      "gehen Sie in 'Kontrolle' und löschen Sie die Kurse über die Kontrolle der "
                                      "Kursdaten."));
    return false;
}

void NotendateiPruefen(bool mitNoten)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString jahrgang = Jahrgaenge_Klassen::Jhrg, stufe = Jahrgaenge_Klassen::stufe;
    const QString ohneKurs = QStringLiteral(
        "FROM NotenSch WHERE Stufe = ? AND SchNummer IN (SELECT SchNummer FROM Schueler WHERE Jahrgang = ?) AND NOT "
        "EXISTS (SELECT 1 FROM KurseSch ks JOIN Kurse k ON k.KursNummer = ks.KursNummer WHERE ks.SchNummer = "
        "NotenSch.SchNummer AND k.Stufe = NotenSch.Stufe AND k.FachKuerzel = NotenSch.FachKuerzel AND k.KursArt = "
        "NotenSch.KursArt)");
    const QString ohneNote = mitNoten ? QString()
                                      : QStringLiteral(" AND TRIM(COALESCE(Note, '')) = '' AND "
                                                       "TRIM(COALESCE(NoteJahr, '')) = ''");
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM KurseSch WHERE Jahrgang = ? AND Stufe = ? AND KursNummer NOT IN "
                              "(SELECT KursNummer FROM Kurse)"),
               {jahrgang, stufe});
    const qint64 weg = db.scalar(QStringLiteral("SELECT COUNT(*) ") + ohneKurs + ohneNote, {stufe, jahrgang}).toLongLong();
    db.execute(QStringLiteral("DELETE ") + ohneKurs + ohneNote, {stufe, jahrgang});
    if (t.commit() && weg > 0)
        ui().showMessage(QStringLiteral("Doppelte bzw. überflüssige Notendatensätze wurden gelöscht."));
}

void PruefeEpoche(const QString &)
{
}

} // namespace Kontrollen
