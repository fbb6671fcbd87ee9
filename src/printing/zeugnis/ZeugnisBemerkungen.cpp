// The report remarks: reading them for a student and stage, and the block
// "Bemerkungen:" of the reports.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

namespace
{
const QString kEntwertet = QStringLiteral(" - - -");
}

Bemerkungen BemerkungenLesen(qint64 schueler, const QString &stufe, bool entwerten, bool &warnen)
{
    Bemerkungen b;
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT BemNeig, BemNoten, BemEntw FROM ZBemerkung "
                                                "WHERE Stufe = ? AND SchNummer = ?"),
                                 {stufe, schueler});
    const bool gefunden = !rs.eof();
    if (gefunden)
        b = {rs.text(0), rs.text(1), rs.text(2)};
    if (entwerten)
        for (QString *t : {&b.neig, &b.noten, &b.entw})
            if (t->isEmpty())
                *t = kEntwertet;
    if (warnen && !gefunden) {
        ui().showMessage(QStringLiteral("Zeugnisbemerkungen nicht gefunden!"));
        warnen = false;
    }
    return b;
}

void ZeugnisBemerkungen(Druck::Graphics &g, const QString &text, int &y, const ZeugnisKontext &k)
{
    g.bold = true;
    Druck::setTextSize(g, Druck::FontSize);
    y += Jahrgaenge_Klassen::KlStufe > 8 ? 14 : 4;
    Druck::drawstring1(g, QStringLiteral("Bemerkungen:"), Druck::RaLi + 47, y);
    g.bold = false;
    y += 14;
    if (k.BemEntw && (text.isEmpty() || text == QLatin1String("- - -")))
        Druck::drawstring1(g, kEntwertet, Druck::RaLi + 47, y);
    else
        Druck::Wraptext1(g, text, Druck::RaLi + 47, y, 490);
}

} // namespace Drucken
