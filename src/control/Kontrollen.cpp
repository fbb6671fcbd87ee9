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

} // namespace Kontrollen
