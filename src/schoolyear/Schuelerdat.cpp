#include "schoolyear/Schuelerdat.h"

#include "core/db/QueryError.h"
#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Schuelerdat
{

namespace
{

bool enthalten(const QStringList &liste, const QString &code)
{
    return liste.contains(code, Qt::CaseInsensitive);
}

} // namespace

void SchFaecher(int schNummer, QStringList &faecher)
{
    faecher.clear();
    QStringList sammlung;
    Database &db = globalsModule::db();
    const QString stufe = Jahrgaenge_Klassen::stufe;
    const QString sql = QStringLiteral("SELECT FachKuerzel FROM NotenSch WHERE Stufe = ? AND SchNummer = ?");

    RecordSet rs = selectOrThrow(db, sql, {stufe, schNummer});
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(0);
        if (enthalten(sammlung, code))
            continue;
        sammlung << code;
        const QString haupt = Faechernamen::HoleHauptfach(code);
        if (!enthalten(sammlung, haupt))
            sammlung << haupt;
    }

    if (stufe.endsWith(QLatin1Char('2')) && Zensuren::Jahresnoten) {
        RecordSet rs1 = selectOrThrow(db, sql, {stufe.left(2) + QLatin1Char('1'), schNummer});
        for (; !rs1.eof(); rs1.moveNext()) {
            const QString code = rs1.text(0);
            if (!enthalten(sammlung, code))
                sammlung << code;
        }
    }

    bool sport = false;
    for (const QString &eintrag : std::as_const(Faechernamen::Fachreihe)) {
        bool gefunden = false;
        for (QString &s : sammlung) {
            if (!s.isEmpty() && s.compare(eintrag, Qt::CaseInsensitive) == 0) {
                s.clear();
                gefunden = true;
            }
        }
        if (gefunden) {
            faecher << eintrag;
            if (eintrag.compare(QLatin1String("Spo"), Qt::CaseInsensitive) == 0)
                sport = true;
        }
    }
    if (!sport)
        faecher << QStringLiteral("Spo");
}

} // namespace Schuelerdat
