#include "controls/MenueListboxPopup.h"

#include "core/globalsModule.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <algorithm>
#include <numeric>

namespace MenueListboxPopup {

bool windowisopen = false;

namespace {
QString fold(QString s)
{
    s.replace(QStringLiteral("Ä"), QStringLiteral("Ae"));
    s.replace(QStringLiteral("Ö"), QStringLiteral("Oe"));
    s.replace(QStringLiteral("Ü"), QStringLiteral("Ue"));
    s.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    s.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    s.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return s;
}
} // namespace

void Sortiere(QStringList &names, QVector<int> &numbers)
{
    for (QString &n : names)
        n = fold(n);
    QVector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
        return names.at(a).compare(names.at(b), Qt::CaseInsensitive) < 0;
    });
    QStringList n2;
    QVector<int> k2;
    for (int i : order) {
        n2 << names.at(i);
        k2 << (i < numbers.size() ? numbers.at(i) : 0);
    }
    names = n2;
    numbers = k2;
}

void SortiereSchueler1(RecordSet &rs, QStringList &names, QVector<int> &numbers)
{
    names.clear();
    numbers.clear();
    for (; !rs.eof(); rs.moveNext()) {
        const int nr = int(rs.integer(QStringLiteral("SchNummer")));
        // A membership of a student without a record is left out.
        RecordSet st = globalsModule::db().select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE SchNummer = ?"),
                                                  {nr});
        if (!st.isValid() || st.eof())
            continue;
        const QString name = Schuelerdat::SchuelerName4(nr);
        numbers << nr;
        names << name;
    }
    Sortiere(names, numbers);
}

void OrdneKurse2(int mode, int kind, QStringList &numbers, QStringList &kinds, QStringList &labels,
                 QStringList &teachers, QStringList &blocks, bool allHalfYears)
{
    if (!globalsModule::WaboDb)
        return;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT KursNummer, KursArt, FachKuerzel, KursNr, LehrerKuerzel, KursBlock, Epoche "
                       "FROM Kurse WHERE Jahrgang = ? AND Stufe = ? ORDER BY KursArt, FachKuerzel"),
        {Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe});
    if (!rs.isValid())
        return;
    struct Course {
        QString nr, art, fach, label, lehrer, block;
    };
    QVector<Course> kept;
    const QString hj = QString::number(Jahrgaenge_Klassen::Hj);
    for (; !rs.eof(); rs.moveNext()) {
        const QString epoche = rs.text(QStringLiteral("Epoche"));
        if (!allHalfYears && !(epoche.isEmpty() || epoche == hj))
            continue;
        const QString art = rs.text(QStringLiteral("KursArt"));
        if (mode == 3 || mode == 5) {
            bool ok = false;
            switch (kind) {
            case 1: ok = art.startsWith(QLatin1Char('K')); break;
            case 2: ok = art == QLatin1String("WP") || art == QLatin1String("WP1"); break;
            case 3: ok = art == QLatin1String("WP2"); break;
            case 4: ok = art == QLatin1String("WP3"); break;
            case 5: ok = art == QLatin1String("WP4"); break;
            case 6: ok = art == QLatin1String("WP5"); break;
            default: break;
            }
            if (!ok)
                continue;
        }
        Course c;
        c.nr = QString::number(rs.integer(QStringLiteral("KursNummer")));
        c.art = art;
        c.fach = rs.text(QStringLiteral("FachKuerzel"));
        const QString kursNr = rs.text(QStringLiteral("KursNr"));
        if (mode == 2 || mode == 5)
            c.label = Faechernamen::Fachname(c.fach) + QLatin1Char(' ') + kursNr;
        else
            c.label = c.fach + QLatin1Char(' ') + kursNr;
        c.lehrer = rs.text(QStringLiteral("LehrerKuerzel"));
        c.block = QString::number(rs.integer(QStringLiteral("KursBlock")));
        kept << c;
    }
    for (int g = 0; g <= 5; ++g) {
        const int count = std::min(Faechernamen::fachanzahl[g], 50);
        for (int i = 1; i <= count; ++i) {
            const QString fach = Faechernamen::Faechernam[g][i];
            for (const Course &c : kept) {
                if (c.fach != fach)
                    continue;
                numbers << c.nr;
                kinds << c.art;
                labels << c.label;
                teachers << c.lehrer;
                blocks << c.block;
            }
        }
    }
}

} // namespace MenueListboxPopup
