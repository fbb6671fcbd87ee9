#include "core/globalsModule_Jahrgang.h"

#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace globalsModule {

bool IVK = false;
bool IVKI = false;
bool Basisklasse = false;
QString SchulForm;
QString Schulform2;
QString beginn;
bool LbNoteNW = false;
bool schuleOk = false;
bool tarvel = false;

void PruefeIVK(const QString &jahrgang)
{
    const auto ci = Qt::CaseInsensitive;
    if (jahrgang.startsWith(QLatin1String("IVK ESA"), ci) || jahrgang.startsWith(QLatin1String("IVK MSA"), ci)) {
        IVK = true;
        Basisklasse = false;
        if (Jahrgaenge_Klassen::KlStufe == 9)
            IVKI = true;
        else if (Jahrgaenge_Klassen::KlStufe == 10)
            IVKI = false;
    } else if (jahrgang.startsWith(QLatin1String("IVK"), ci)) {
        IVK = true;
        IVKI = true;
        Basisklasse = false;
    } else if (jahrgang.compare(QLatin1String("Basis"), ci) == 0) {
        IVK = true;
        Basisklasse = true;
        IVKI = false;
    } else {
        IVK = false;
        IVKI = false;
        Basisklasse = false;
    }
    if (jahrgang.compare(QLatin1String("IVK MSA+"), ci) == 0) {
        IVK = true;
        IVKI = false;
        Basisklasse = false;
        Jahrgaenge_Klassen::KlStufe = 10;
        Jahrgaenge_Klassen::stufe = QStringLiteral("10") + QString::number(Jahrgaenge_Klassen::Hj);
    }
}

QString lehrername1(const QString &kuerzel)
{
    if (!WaboDb)
        return kuerzel;
    RecordSet rs = WaboDb->select(
        QStringLiteral("SELECT LehrerTitel, LehrerName FROM Lehrer WHERE LehrerKuerzel = ?"), {kuerzel});
    if (!rs.isValid() || rs.eof())
        return kuerzel;
    return rs.text(0) + QLatin1Char(' ') + rs.text(1);
}

} // namespace globalsModule

namespace Zensuren {
bool Jahresnoten = true;
}
