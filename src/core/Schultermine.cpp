#include "core/Arbeitskontext.h"
#include "core/Schultermine.h"

#include "core/ProgramHome.h"
#include "core/ShortDate.h"
#include "core/Zerlege.h"
#include "core/globalsModule.h"

#include <QFile>
#include <QFileInfo>

namespace globalsModule {

QStringList schuldat1;

const QStringList &stufenCodes()
{
    static const QStringList codes{
        QStringLiteral("051"), QStringLiteral("052"), QStringLiteral("061"), QStringLiteral("062"),
        QStringLiteral("071"), QStringLiteral("072"), QStringLiteral("081"), QStringLiteral("082"),
        QStringLiteral("091"), QStringLiteral("092"), QStringLiteral("101"), QStringLiteral("102")};
    return codes;
}

QStringList schultermineAusZeilen(const QStringList &lines)
{
    QStringList out;
    QStringList fields(7);
    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        int count = 0;
        for (int k = 1; k < fields.size(); ++k)
            fields[k].clear();
        zerlege(line, QStringLiteral(";"), fields, count);
        const QString start = fields.value(2);
        if (start.isEmpty())
            continue;
        const QDate from = ShortDate::parse(start);
        if (!from.isValid()) {
            out << start;
            continue;
        }
        out << ShortDate::format(from);
        const QString endText = fields.value(3);
        if (endText.isEmpty())
            continue;
        const QDate to = ShortDate::parse(endText);
        if (!to.isValid())
            continue;
        // A range runs to its end date, at most 60 days after its start.
        const QDate last = qMin(to, from.addDays(60));
        for (QDate d = from.addDays(1); d <= last; d = d.addDays(1))
            out << ShortDate::format(d);
    }
    return out;
}

void Leseschuldaten(int year)
{
    const QString name = QStringLiteral("Termine ") + QString::number(year) + QStringLiteral(".txt");
    QString path = ProgramHome::file(name);
    if (!QFileInfo(path).isFile()) {
        path = ProgramHome::beside(QStringLiteral("Termine")) + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile())
            return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    schuldat1 = schultermineAusZeilen(text.split(QLatin1Char('\n')));
}

QString HoleZeugnisdatum(const QString &stage)
{
    const QString jahrgang = Jahrgaenge_Klassen::Jhrg;
    if (jahrgang.isEmpty() || stage.isEmpty() || !stufenCodes().contains(stage) || !WaboDb)
        return {};
    // The column name comes from the fixed list of stage codes only.
    const QString column = QStringLiteral("ZA") + stage;
    RecordSet rs = WaboDb->select(QStringLiteral("SELECT ") + column
                                      + QStringLiteral(" FROM Jahrgaenge WHERE Jahrgang = ?"),
                                  {jahrgang});
    if (rs.eof())
        return {};
    return rs.text(0);
}

} // namespace globalsModule
