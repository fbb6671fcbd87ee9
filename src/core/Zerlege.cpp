#include "core/Arbeitskontext.h"
#include "core/Zerlege.h"

#include "core/FileNames.h"

#include <cmath>
#include <limits>

namespace globalsModule {

void zerlege(const QString &text, const QString &sep, QStringList &fields, int &count)
{
    count = 0;
    if (text.isEmpty())
        return;
    const QStringList parts = sep.isEmpty() ? QStringList{text} : text.split(sep);
    count = int(parts.size());
    while (fields.size() <= count)
        fields.append(QString());
    for (int i = 1; i <= count; ++i)
        fields[i] = parts.at(i - 1).trimmed();
    if (count >= 1 && fields.at(count).isEmpty())
        --count;
}

void zerlegeWP(const QString &list, int group)
{
    if (group < 0 || group > 6)
        return;
    constexpr int kRoom = 50;
    const QStringList parts = list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
    int n = int(parts.size());
    if (n >= 1 && parts.last().trimmed().isEmpty())
        --n;
    n = qMin(n, kRoom);
    for (int i = 1; i <= n; ++i)
        Faechernamen::Faechernam[group][i] = parts.at(i - 1).trimmed();
    Faechernamen::fachanzahl[group] = n;
}

double numericValue(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    const int digitsStart = i;
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    bool any = i > digitsStart;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        int j = i + 1;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128)
            ++j;
        if (j > i + 1) {
            any = true;
            i = j;
        }
    }
    if (!any)
        return 0;
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0;
}

int leerNull(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const double v = std::trunc(numericValue(text));
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

std::optional<qint64> ganzzahlImBereich(const QString &text, qint64 lo, qint64 hi)
{
    // Compared as a double before the cast: a number beyond the integer
    // range must not reach the conversion.
    const double v = std::trunc(numericValue(text));
    if (!(std::fabs(v) < 4.0e18))
        return std::nullopt;
    const qint64 n = qint64(v);
    if (n < lo || n > hi)
        return std::nullopt;
    return n;
}

QString leerNull1(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

namespace {
QString keyOf(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('.'));
    return FileNames::sanitize(text);
}
} // namespace

QString NameFuerSchDat1(const QString &name, const QString &vorname)
{
    return keyOf(name + vorname);
}

QString NameFuerSchDat3(const QString &name, const QString &vorname)
{
    QString n = name;
    if (n.left(8).compare(QLatin1String("von der "), Qt::CaseInsensitive) == 0)
        n = QStringLiteral("vd") + n.mid(8);
    if (n.left(3).compare(QLatin1String("von"), Qt::CaseInsensitive) == 0)
        n = QStringLiteral("v") + n.mid(4);
    return keyOf(n + vorname);
}


} // namespace globalsModule
