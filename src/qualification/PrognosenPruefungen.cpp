#include "qualification/PrognosenPruefungen.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Zensuren.h"
#include "qualification/Prognosen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Prognosen::Pruefung
{

namespace
{

using Zensuren::beginntMit;
using Zensuren::gleich;

// Exam grades that count: neither empty nor "kB".
int zaehle(const QString &sql, const QVariantList &params)
{
    RecordSet rs = selectOrThrow(globalsModule::db(), sql, params);
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const QString note = rs.text(0).trimmed();
        if (!note.isEmpty() && !gleich(note, QStringLiteral("kB")))
            ++n;
    }
    return n;
}

int pruefungsnoten(qint64 nr, const QString &klStufe, const QString &abschluss)
{
    return zaehle(QStringLiteral("SELECT PFNote FROM Pruefungen WHERE LOWER(Jahrgang) = LOWER(?) AND SchNummer = ? "
                                 "AND KlStufe = ? AND LOWER(Abschl) = LOWER(?)"),
                  {Jahrgaenge_Klassen::Jhrg, nr, klStufe, abschluss});
}

bool mitErsatz(qint64 nr)
{
    QString note, sprache;
    HoleSpracheErsatz(nr, note, sprache);
    return !note.isEmpty();
}

// Two counting grades and a language substitute make three.
int mitErsatzGezaehlt(qint64 nr, int n)
{
    return (n == 2 && mitErsatz(nr)) ? 3 : n;
}

} // namespace

bool msaGyAktiv(qint64 nr)
{
    if (Jahrgaenge_Klassen::StS)
        return false;
    RecordSet rs =
        selectOrThrow(globalsModule::db(), QStringLiteral("SELECT Prognose FROM Schueler WHERE SchNummer = ?"), {nr});
    return !rs.eof() && gleich(rs.text(0), QStringLiteral("MSAGy"));
}

bool esa9ohnePruefung(qint64 nr)
{
    RecordSet rs = selectOrThrow(globalsModule::db(),
                                 QStringLiteral("SELECT Prognose FROM Prognosen WHERE SchNummer = ? AND Stufe = ?"),
                                 {nr, QStringLiteral("092")});
    if (rs.eof())
        return false;
    const QString p = rs.text(0);
    return beginntMit(p, QStringLiteral("SEK")) || gleich(p, QStringLiteral("MSA"));
}

bool tgESA9(qint64 nr)
{
    Database &db = globalsModule::db();
    RecordSet rs = selectOrThrow(db, QStringLiteral("SELECT AbschlussPr9 FROM Schueler WHERE SchNummer = ?"), {nr});
    if (rs.eof())
        return false;
    if (gleich(rs.text(0), QStringLiteral("ESA")))
        return true;
    if (mitErsatzGezaehlt(nr, pruefungsnoten(nr, QStringLiteral("09"), QStringLiteral("ESA"))) < 3)
        return false;
    Transaction t(db);
    db.execute(QStringLiteral("UPDATE Schueler SET AbschlussPr9 = ? WHERE SchNummer = ?"), {QStringLiteral("ESA"), nr});
    t.commit();
    return true;
}

bool tgESA10(qint64 nr)
{
    const int n = mitErsatzGezaehlt(nr, pruefungsnoten(nr, QStringLiteral("10"), QStringLiteral("ESA")));
    return n >= 3 || (n >= 1 && tgESA9(nr));
}

bool tgMSA10(qint64 nr)
{
    const int n = pruefungsnoten(nr, QStringLiteral("10"), QStringLiteral("MSA"));
    if (n > 2 || (n == 2 && mitErsatz(nr)))
        return true;
    if (Jahrgaenge_Klassen::StS)
        return false;
    RecordSet rs = selectOrThrow(globalsModule::db(),
                                 QStringLiteral("SELECT AbschlPr10MSA FROM Schueler WHERE LOWER(Jahrgang) = LOWER(?) "
                                                "AND SchNummer = ?"),
                                 {Jahrgaenge_Klassen::Jhrg, nr});
    return !rs.eof() && gleich(rs.text(0), QStringLiteral("MSA"));
}

bool tgMSAGy(qint64 nr)
{
    return zaehle(QStringLiteral("SELECT PFNote FROM MSAPruefung WHERE LOWER(Jahrgang) = LOWER(?) AND SchNummer = ?"),
                  {Jahrgaenge_Klassen::Jhrg, nr}) > 2;
}

} // namespace Prognosen::Pruefung
