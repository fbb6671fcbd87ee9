#include "schoolyear/Faechernamen.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"

namespace Faechernamen {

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
