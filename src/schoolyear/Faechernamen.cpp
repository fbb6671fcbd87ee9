#include "schoolyear/Faechernamen.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"

namespace Faechernamen {

QStringList Fachreihe;
int W_P = 0;
QString Faechernam[7][51];
int fachanzahl[7] = {0, 0, 0, 0, 0, 0, 0};
QString Sprachen;

QString Fachname(const QString &code)
{
    if (code == QLatin1String("BLA"))
        return QStringLiteral("Betriebliche Lernaufgabe");
    if (globalsModule::WaboDb) {
        RecordSet rs = globalsModule::WaboDb->select(
            QStringLiteral("SELECT FachName FROM Faecher WHERE FachKuerzel = ?"), {code});
        if (rs.isValid() && !rs.eof())
            return rs.text(0);
    }
    ui().showMessage(QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu '") + code
                     + QStringLiteral("' nicht finden."));
    return code;
}

} // namespace Faechernamen

namespace Faechernamen {

QString HoleHauptfach(const QString &code)
{
    if (!globalsModule::WaboDb)
        return code;
    RecordSet rs = globalsModule::WaboDb->select(QStringLiteral("SELECT Hauptfach FROM Faecher WHERE FachKuerzel = ?"), {code});
    if (rs.eof())
        return code;
    const QString h = rs.text(0);
    if (h.isEmpty() || h == QLatin1String("SFx"))
        return code;
    return h;
}

} // namespace Faechernamen
