#include "students/Notenextras.h"

#include "db/Database.h"

namespace Notenextras {

namespace {
// The stage codes that name a marker column of Schueler ("Att" + code).
bool istStufe(const QString &stufe)
{
    static const QStringList codes = {QStringLiteral("051"), QStringLiteral("052"), QStringLiteral("061"),
                                      QStringLiteral("062"), QStringLiteral("071"), QStringLiteral("072"),
                                      QStringLiteral("081"), QStringLiteral("082"), QStringLiteral("091"),
                                      QStringLiteral("092"), QStringLiteral("101"), QStringLiteral("102")};
    return codes.contains(stufe);
}
} // namespace

Marker marker(const QString &att)
{
    if (att.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0)
        return Marker::Attest;
    if (att.compare(QLatin1String("AA"), Qt::CaseInsensitive) == 0)
        return Marker::Auflage;
    return Marker::Keiner;
}

std::array<Versaeumnisspalte, 4> versaeumnisseLesen(Database &db, qint64 schNummer, const QStringList &stufen)
{
    std::array<Versaeumnisspalte, 4> spalten;
    // The markers of all columns come from one read of the student's row;
    // the column names come from the fixed list of stage codes above.
    QList<int> gueltig;
    QStringList markerSpalten;
    for (int k = 0; k < 4 && k < stufen.size(); ++k) {
        if (!istStufe(stufen.at(k)))
            continue;
        gueltig << k;
        markerSpalten << QStringLiteral("Att") + stufen.at(k);
    }
    if (gueltig.isEmpty())
        return spalten;
    const RecordSet att = db.select(
        QStringLiteral("SELECT %1 FROM Schueler WHERE SchNummer = ?").arg(markerSpalten.join(QStringLiteral(", "))),
        {schNummer});
    for (int i = 0; i < gueltig.size(); ++i) {
        Versaeumnisspalte &sp = spalten[gueltig.at(i)];
        if (!att.eof()) {
            sp.schuelerGefunden = true;
            sp.att = att.text(i).trimmed();
        }
        const RecordSet rs = db.select(QStringLiteral("SELECT Tage, TageU, Stunden, StundenU, Versp FROM FehlzSch "
                                                      "WHERE Stufe = ? AND SchNummer = ?"),
                                       {stufen.at(gueltig.at(i)), schNummer});
        if (!rs.eof())
            for (int j = 0; j < 5; ++j)
                if (const qint64 n = rs.integer(j); n > 0)
                    sp.zahlen[j] = QString::number(n);
    }
    return spalten;
}

QString prognoseBild(const QString &code)
{
    auto ist = [&code](const char *c) { return code.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; };
    if (ist("S"))
        return QStringLiteral("Kugelblau2.png");
    if (ist("M"))
        return QStringLiteral("Kugelgruen2.png");
    if (ist("E"))
        return QStringLiteral("Kugelgelb2.png");
    if (ist("-") || ist("o"))
        return QStringLiteral("Kugelrot2.png");
    return QStringLiteral("Kugelweiss.png");
}

QString prognoseStufe(int glied)
{
    static const char *const stufen[] = {"081", "082", "091", "092", "101", "102"};
    return glied >= 0 && glied < 6 ? QString::fromLatin1(stufen[glied]) : QString();
}

int kompetenzBewertung(const QString &komp)
{
    if (komp.size() < 9)
        return 0;
    const int z = komp.at(8).digitValue();
    return z >= 1 && z <= 5 ? z : 0;
}

std::array<int, 3> kompetenzenLesen(Database &db, qint64 schNummer, const QString &stufe)
{
    std::array<int, 3> r{0, 0, 0};
    RecordSet rs = db.select(QStringLiteral("SELECT Komp1, Komp2, Komp3 FROM Kompetenzen "
                                            "WHERE SchNummer = ? AND Stufe = ? AND KompArt = 'Fueb'"),
                             {schNummer, stufe});
    if (!rs.eof())
        for (int i = 0; i < 3; ++i)
            r[i] = kompetenzBewertung(rs.text(i));
    return r;
}

bool herkSprOhneKurs(Database &db, qint64 schNummer, const QString &stufe, const QString &fach)
{
    const RecordSet rs = db.select(QStringLiteral("SELECT COUNT(*) FROM NotenSch "
                                                  "WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ?"),
                                   {schNummer, stufe, fach});
    return rs.eof() || rs.integer(0) == 0;
}

} // namespace Notenextras
