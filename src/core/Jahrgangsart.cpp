#include "core/Arbeitskontext.h"
#include "core/Jahrgangsart.h"


namespace globalsModule {

bool IVK = false;
bool IVKI = false;
bool IVKESA = false;
bool IVKMSA = false;
bool Basisklasse = false;

void PruefeIVK(const QString &name)
{
    auto is = [&name](const char *text) { return name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    auto begins = [&name](const char *text) {
        return name.left(int(qstrlen(text))).compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
    };
    const int stufe = Jahrgaenge_Klassen::KlStufe;
    Basisklasse = false;
    if (is("IVK MSA+")) {
        // Worked on as level 10 with the MSA in view.
        IVK = true;
        IVKI = false;
        IVKESA = false;
        IVKMSA = true;
        Jahrgaenge_Klassen::KlStufe = 10;
        Jahrgaenge_Klassen::stufe = QStringLiteral("10") + QString::number(Jahrgaenge_Klassen::Hj);
        return;
    }
    if (begins("IVK ESA")) {
        IVK = true;
        IVKMSA = false;
        if (stufe == 9) {
            IVKI = true;
            IVKESA = false;
        } else if (stufe == 10) {
            IVKI = false;
            IVKESA = true;
        }
        return;
    }
    if (begins("IVK MSA")) {
        IVK = true;
        IVKESA = false;
        if (stufe == 9) {
            IVKI = true;
            IVKMSA = false;
        } else if (stufe == 10) {
            IVKI = false;
            IVKMSA = true;
        }
        return;
    }
    if (begins("IVK")) {
        IVK = true;
        IVKI = true;
        IVKESA = false;
        IVKMSA = false;
        return;
    }
    if (is("Basis")) {
        IVK = true;
        IVKI = false;
        IVKESA = false;
        IVKMSA = false;
        Basisklasse = true;
        return;
    }
    IVK = false;
    IVKI = false;
    IVKESA = false;
    IVKMSA = false;
}

} // namespace globalsModule
