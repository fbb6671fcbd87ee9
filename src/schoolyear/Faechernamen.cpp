#include "schoolyear/Faechernamen.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"

namespace Faechernamen {

QStringList Fachreihe;
int W_P = 0;
QString Faechernam[7][51];
int fachanzahl[7] = {0, 0, 0, 0, 0, 0, 0};
QString Sprachen;
int FachreiheAnz = -1;

QString FachKurz(const QString &text)
{
    QString t = text;
    const int ek = t.indexOf(QStringLiteral("Ergänzungskurs"));
    if (ek >= 0)
        t.replace(ek, QStringLiteral("Ergänzungskurs").size(), QStringLiteral("EK"));
    auto starts = [&t](const char *prefix) { return t.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); };
    if (starts("Dar"))
        return QStringLiteral("Darst.Spiel");
    if (starts("Bilden"))
        return QStringLiteral("Kunst");
    if (starts("Betriebl"))
        return QStringLiteral("Betr. Lernaufg.");
    if (starts("Gesellschaftswissen"))
        return QStringLiteral("Gesellschaftsw.");
    if (starts("Naturwissenschaften"))
        return QStringLiteral("Naturwissensch.");
    return t;
}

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
