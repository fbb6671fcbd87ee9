// The courses of the working year group in the school's subject order.
#include "schoolyear/MenueListboxPopup.h"

#include "core/globalsModule.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"

#include <QTableWidget>

namespace MenueListboxPopup {

namespace {
struct PoolEntry {
    QString nummer, art, bezeichnung, lehrer, fach, block;
};

bool artPasst(const QString &art, int kursfilter)
{
    auto is = [&art](const char *k) { return art.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
    switch (kursfilter) {
    case 0: return true;
    case 1: return art.startsWith(QLatin1Char('K'), Qt::CaseInsensitive);
    case 2: return is("WP") || is("WP1");
    case 3: return is("WP2");
    case 4: return is("WP3");
    case 5: return is("WP4");
    case 6: return is("WP5");
    default: return false;
    }
}

// The leading whole number of a text ("5/6" -> 5).
int leadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    return text.left(i).toInt();
}

// The subject codes in the order the result follows.
QStringList fachfolge(int kursfilter)
{
    using namespace Faechernamen;
    QStringList codes;
    if (kursfilter == 0) {
        const int last = qMin(FachreiheAnz, int(Fachreihe.size()) - 1);
        for (int i = 0; i <= last; ++i)
            codes.append(Fachreihe.at(i));
        return codes;
    }
    for (int row = 0; row <= 5; ++row) {
        const int n = qBound(0, fachanzahl[row], 50);
        for (int i = 1; i <= n; ++i)
            codes.append(Faechernam[row][i]);
    }
    return codes;
}
} // namespace

void OrdneKurse2(int Modus, int Kursfilter, QStringList &Nummern, QStringList &Arten,
                 QStringList &Bezeichnungen, QStringList &Lehrkraefte, QStringList &Bloecke,
                 bool beideHalbjahre)
{
    using namespace Jahrgaenge_Klassen;
    QList<PoolEntry> pool;
    if (globalsModule::WaboDb) {
        RecordSet rs = globalsModule::WaboDb->select(
            QStringLiteral("SELECT KursNummer, KursArt, FachKuerzel, KursNr, LehrerKuerzel, KursBlock, Epoche "
                           "FROM Kurse WHERE Jahrgang = ? AND Stufe = ? ORDER BY KursArt, FachKuerzel"),
            {Jhrg, stufe});
        const bool filtern = Modus == 3 || Modus == 5 || Kursfilter == 100;
        const int block = Kursfilter == 100 ? leadingNumber(Kurse::StuPlaZahlNachBlock(Modus)) : 0;
        for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
            const QString epoche = rs.text(QStringLiteral("Epoche"));
            if (!beideHalbjahre && !epoche.isEmpty()
                && epoche.compare(QString::number(Hj), Qt::CaseInsensitive) != 0)
                continue;
            const QString art = rs.text(QStringLiteral("KursArt"));
            if (filtern) {
                if (Kursfilter == 100) {
                    if (rs.integer(QStringLiteral("KursBlock")) != block)
                        continue;
                } else if (!artPasst(art, Kursfilter)) {
                    continue;
                }
            }
            const QString fach = rs.text(QStringLiteral("FachKuerzel"));
            QString teil;
            if (Kursfilter == 100 || Modus == 2 || Modus == 5)
                teil = Faechernamen::Fachname(fach);
            else if (Modus == 4)
                teil = fach;
            else
                teil = Faechernamen::FachKurz(fach);
            PoolEntry e;
            e.nummer = QString::number(rs.integer(QStringLiteral("KursNummer")));
            e.art = art;
            e.bezeichnung = teil + QLatin1Char(' ') + rs.text(QStringLiteral("KursNr"));
            e.lehrer = rs.text(QStringLiteral("LehrerKuerzel"));
            e.fach = fach;
            e.block = rs.isNull(QStringLiteral("KursBlock"))
                          ? QString()
                          : QString::number(rs.integer(QStringLiteral("KursBlock")));
            pool.append(e);
        }
    }
    if (pool.isEmpty())
        return;
    for (const QString &code : fachfolge(Kursfilter)) {
        if (code.isEmpty())
            continue;
        for (int i = 0; i < pool.size();) {
            if (pool.at(i).fach.compare(code, Qt::CaseInsensitive) == 0) {
                const PoolEntry e = pool.takeAt(i);
                Nummern.append(e.nummer);
                Arten.append(e.art);
                Bezeichnungen.append(e.bezeichnung);
                Lehrkraefte.append(e.lehrer);
                Bloecke.append(e.block);
            } else {
                ++i;
            }
        }
    }
}

void OrdneKurse(QTableWidget *list, int Modus, int Kursfilter, bool beideHalbjahre)
{
    QStringList nummern, arten, bezeichnungen, lehrkraefte, bloecke;
    OrdneKurse2(Modus, Kursfilter, nummern, arten, bezeichnungen, lehrkraefte, bloecke, beideHalbjahre);
    list->setRowCount(0);
    if (list->columnCount() < 4)
        list->setColumnCount(4);
    for (int i = 0; i < nummern.size(); ++i) {
        list->insertRow(i);
        list->setItem(i, 0, new QTableWidgetItem(nummern.at(i)));
        list->setItem(i, 1, new QTableWidgetItem(arten.at(i)));
        list->setItem(i, 2, new QTableWidgetItem(bezeichnungen.at(i)));
        list->setItem(i, 3, new QTableWidgetItem(lehrkraefte.at(i)));
    }
}

void KlassenFelder(QStringList &Klassennamen)
{
    using namespace Jahrgaenge_Klassen;
    if (!globalsModule::WaboDb)
        return;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseID"), {Jhrg});
    if (!rs.isValid())
        return;
    const QString level = StufeKl(stufe);
    // The list is not grown: classes beyond its size are left out.
    for (int n = 0; !rs.eof() && n < Klassennamen.size(); rs.moveNext(), ++n) {
        const QString name = rs.text(0);
        const int at = level.isEmpty() ? -1 : name.indexOf(level, 0, Qt::CaseInsensitive);
        Klassennamen[n] = at < 0 ? name : name.mid(at + level.size());
    }
}

} // namespace MenueListboxPopup
