#include "students/Pruefungsziel.h"

#include "db/Database.h"

namespace Pruefungsziel {

namespace {
// Position of a subject among the three exam rows: 0 German, 1 mathematics,
// 2 any other subject (a later one replaces an earlier one).
int position(const QString &fach)
{
    return fach == QLatin1String("Deu") ? 0 : fach == QLatin1String("Mat") ? 1 : 2;
}

bool brauchbar(const QString &fach)
{
    return !fach.trimmed().isEmpty() && !fach.trimmed().startsWith(QLatin1Char(':'));
}

// The subjects (and oral flags) of the target's rows, by position.
std::array<Zeile, 3> faecher(Database &db, qint64 nr, const QString &ziel, const QString &klStufe,
                             const QString &jahrgang)
{
    std::array<Zeile, 3> z;
    if (ziel.trimmed().isEmpty())
        return z;
    RecordSet rs = db.select(QStringLiteral("SELECT Fach, muendl, sNote, mNote, PFNote, vlJahrNote FROM Pruefungen "
                                            "WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? AND Abschl = ? "
                                            "ORDER BY Fach"),
                             {jahrgang, nr, klStufe, ziel});
    for (; !rs.eof(); rs.moveNext()) {
        Zeile &r = z[position(rs.text(0))];
        r.fach = rs.text(0);
        r.muendl = rs.integer(1) > 0;
        r.gefunden = true;
        r.sNote = rs.text(2);
        r.mNote = rs.text(3);
        r.pfNote = rs.text(4);
        r.vlJahrNote = rs.text(5);
    }
    return z;
}
} // namespace

bool zulaessig(const QString &ziel, const QString &klStufe, bool sts)
{
    if (ziel == QLatin1String("ESA"))
        return klStufe == QLatin1String("10") || (klStufe == QLatin1String("09") && sts);
    if (ziel == QLatin1String("MSA"))
        return klStufe == QLatin1String("10");
    return false;
}

QString zielspalte(const QString &klStufe)
{
    if (klStufe == QLatin1String("09"))
        return QStringLiteral("AbschlussPr9");
    if (klStufe == QLatin1String("10"))
        return QStringLiteral("Prognose");
    return {};
}

bool eintragen(Database &db, const Aenderung &a)
{
    const QString spalte = zielspalte(a.klStufe);
    if (spalte.isEmpty())
        return false;
    Transaction tr(db);
    // The column name is one of the two fixed names above.
    db.execute(QStringLiteral("UPDATE Schueler SET %1 = ? WHERE SchNummer = ?").arg(spalte), {a.ziel, a.schNummer});
    if (a.ziel == QLatin1String("MSA")) {
        const std::array<Zeile, 3> neu = faecher(db, a.schNummer, a.ziel, a.klStufe, a.jahrgang);
        auto anlegen = [&](const QString &fach) {
            QStringList spalten = {QStringLiteral("Jahrgang"), QStringLiteral("SchNummer"), QStringLiteral("KlStufe"),
                                   QStringLiteral("Fach"), QStringLiteral("Abschl")};
            QVariantList werte = {a.jahrgang, a.schNummer, a.klStufe, fach, a.ziel};
            if (a.sts) {
                spalten << QStringLiteral("muendl");
                werte << 1;
            }
            db.insertRecord(QStringLiteral("Pruefungen"), spalten, werte);
        };
        if (!neu[0].gefunden)
            anlegen(QStringLiteral("Deu"));
        if (!neu[1].gefunden)
            anlegen(QStringLiteral("Mat"));
        if (!neu[2].gefunden && a.vorher != a.ziel) {
            const QString dritter = faecher(db, a.schNummer, a.vorher, a.klStufe, a.jahrgang)[2].fach;
            if (brauchbar(dritter))
                anlegen(dritter.trimmed());
        }
    }
    return tr.commit();
}

std::array<Zeile, 3> block(Database &db, qint64 schNummer, const QString &ziel, const QString &klStufe,
                           const QString &jahrgang)
{
    std::array<Zeile, 3> z = faecher(db, schNummer, ziel, klStufe, jahrgang);
    for (Zeile &r : z)
        if (!brauchbar(r.fach))
            r = Zeile{};
    return z;
}

} // namespace Pruefungsziel
