#include "core/Arbeitskontext.h"
#include "core/UntVertDat.h"

#include "core/globalsModule.h"

namespace globalsModule {

namespace {

QString &cell(Verteilung &grid, int row, int col)
{
    while (grid.size() <= row)
        grid.append(QStringList());
    QStringList &r = grid[row];
    while (r.size() <= col)
        r.append(QString());
    return r[col];
}

const QString kSelect = QStringLiteral(
    "SELECT LehrerKuerzel, KursKlassen FROM Kurse WHERE Jahrgang = ? AND Stufe = ? AND FachKuerzel = ?");

} // namespace

void UntVertDatLes(const QString &sql, const QVariantList &params, const QString &fach, int &count,
                   Verteilung &grid)
{
    if (!WaboDb)
        return;
    RecordSet rs = WaboDb->select(sql, params);
    if (rs.eof())
        return;
    ++count;
    const int col = count + 2;
    cell(grid, 0, col) = fach;
    for (; !rs.eof(); rs.moveNext()) {
        const QString kuerzel = rs.text(QStringLiteral("LehrerKuerzel"));
        quint64 mask = quint64(rs.integer(QStringLiteral("KursKlassen")));
        for (int row = 1; mask != 0 && row <= 64; ++row, mask >>= 1) {
            if (mask & 1u) {
                QString &c = cell(grid, row, col);
                c = c.trimmed() + QLatin1Char(' ') + kuerzel;
            }
        }
    }
}

void UntVertDat(const QString &kind, int &count, Verteilung &grid, const QString &jahrgang)
{
    const QString k = kind.toUpper();
    const QString stufe = Jahrgaenge_Klassen::stufe;
    if (k == QLatin1String("K")) {
        for (int i = 1; i <= qMin(Faechernamen::fachanzahl[0], 50); ++i) {
            const QString fach = Faechernamen::Faechernam[0][i];
            if (fach.compare(QLatin1String("Tut"), Qt::CaseInsensitive) == 0)
                continue;
            UntVertDatLes(kSelect + QStringLiteral(" AND upper(KursArt) LIKE ? ORDER BY KursNr"),
                          {jahrgang, stufe, fach, QStringLiteral("K%")}, fach, count, grid);
        }
        return;
    }
    if (k == QLatin1String("A")) {
        if (!WaboDb)
            return;
        RecordSet faecher = WaboDb->select(QStringLiteral("SELECT FachKuerzel FROM Faecher"));
        for (; !faecher.eof(); faecher.moveNext()) {
            const QString fach = faecher.text(0);
            UntVertDatLes(kSelect, {jahrgang, stufe, fach}, fach, count, grid);
        }
        return;
    }
    int group = 0;
    if (k == QLatin1String("WP"))
        group = 1;
    else if (k.size() == 3 && k.startsWith(QLatin1String("WP")) && k.at(2) >= QLatin1Char('1')
             && k.at(2) <= QLatin1Char('5'))
        group = k.at(2).digitValue();
    else
        return;
    for (int i = 1; i <= qMin(Faechernamen::fachanzahl[group], 50); ++i) {
        const QString fach = Faechernamen::Faechernam[group][i];
        UntVertDatLes(kSelect + QStringLiteral(" AND upper(KursArt) = ?"), {jahrgang, stufe, fach, k}, fach,
                      count, grid);
    }
}

} // namespace globalsModule
