#include "core/Arbeitskontext.h"
#include "core/Lehrername.h"

#include "core/Zerlege.h"
#include "core/globalsModule.h"

namespace globalsModule {

namespace {

RecordSet lehrer(const QString &kuerzel)
{
    if (!WaboDb)
        return {};
    return WaboDb->select(QStringLiteral("SELECT LehrerAnrede, LehrerTitel, LehrerName FROM Lehrer "
                                         "WHERE LehrerKuerzel = ?"),
                          {kuerzel});
}

bool isLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == QChar(0xC4) || c == QChar(0xD6)
        || c == QChar(0xDC) || c == QChar(0xE4) || c == QChar(0xF6) || c == QChar(0xFC);
}

bool allowedFirst(QChar c)
{
    return isLetter(c) || c == QLatin1Char('_');
}

bool allowedFurther(QChar c)
{
    const ushort u = c.unicode();
    return isLetter(c) || (u >= '0' && u <= '9') || c == QLatin1Char('-') || c == QLatin1Char('_');
}

QString leitung(const char *nameColumn1, const char *nameColumn2)
{
    if (!WaboDb)
        return {};
    RecordSet rs = WaboDb->select(QStringLiteral("SELECT * FROM Schule"));
    if (rs.eof())
        return {};
    const int stufe = Jahrgaenge_Klassen::KlStufe;
    auto within = [&rs, stufe](const char *von, const char *bis) {
        return numericValue(rs.text(QLatin1String(von))) <= stufe
            && numericValue(rs.text(QLatin1String(bis))) >= stufe;
    };
    if (within("LtngVon1", "LtngBis1"))
        return rs.text(QLatin1String(nameColumn1));
    if (within("LtngVon2", "LtngBis2"))
        return rs.text(QLatin1String(nameColumn2));
    return {};
}

} // namespace

QString lehrername(const QString &kuerzel)
{
    RecordSet rs = lehrer(kuerzel);
    if (rs.eof())
        return kuerzel;
    return rs.text(QStringLiteral("LehrerAnrede")) + QLatin1Char(' ') + rs.text(QStringLiteral("LehrerTitel"))
        + rs.text(QStringLiteral("LehrerName"));
}

QString lehrername1(const QString &kuerzel)
{
    RecordSet rs = lehrer(kuerzel);
    if (rs.eof())
        return kuerzel;
    return rs.text(QStringLiteral("LehrerTitel")) + QLatin1Char(' ') + rs.text(QStringLiteral("LehrerName"));
}

QString LehrernameKorrekt(const QString &text)
{
    // Only the character typed last counts, and only while the abbreviation
    // is short: a longer text (an archived teacher's "(A)") stays as it is.
    if (text.isEmpty() || text.size() > 4)
        return text;
    const QChar last = text.back();
    const bool erlaubt = text.size() == 1 ? allowedFirst(last) : allowedFurther(last);
    return erlaubt ? text : text.left(text.size() - 1);
}

QString Abteilunsltng()
{
    return leitung("SchuleLtng1", "SchuleLtng2");
}

QString Abteilunsltng1()
{
    return leitung("SchuleLtngGeschl1", "SchuleLtngGeschl2");
}

} // namespace globalsModule
