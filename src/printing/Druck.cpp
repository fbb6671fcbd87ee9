#include "printing/Druck.h"

#include "core/ProgramHome.h"

#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QSaveFile>
#include <QStringList>

namespace Druck {
QString FontName = QStringLiteral("Arial");
double FontSize = 10;
double PenW = 1;
int RaOb = 0;
int RaLi = 0;
int RaOb2 = 0;
int RaLi2 = 0;
int Unterschr = 0;
int FehlAb = 0;
QString gThePrintSettings;

namespace {
const QString kPrinterFile = QStringLiteral("PrinterMac.dat");
const QString kLayoutTag = QStringLiteral("WaboSeite1");

QString num(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
} // namespace

// One line: tag;width;height;orientation;left;top;right;bottom (points; the
// page size as defined, portrait).
QString pageLayoutToString(const QPageLayout &layout)
{
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    const QStringList parts = {kLayoutTag,
                               num(size.width()),
                               num(size.height()),
                               layout.orientation() == QPageLayout::Landscape ? QStringLiteral("quer")
                                                                              : QStringLiteral("hoch"),
                               num(m.left()),
                               num(m.top()),
                               num(m.right()),
                               num(m.bottom())};
    return parts.join(QLatin1Char(';'));
}

bool pageLayoutFromString(const QString &text, QPageLayout *layout)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(';'));
    if (parts.size() != 8 || parts.at(0) != kLayoutTag)
        return false;
    double v[7] = {};
    for (int i = 1; i < 8; ++i) {
        if (i == 3)
            continue;
        bool ok = false;
        v[i - 1] = parts.at(i).toDouble(&ok);
        if (!ok || v[i - 1] < 0)
            return false;
    }
    if (v[0] <= 0 || v[1] <= 0)
        return false;
    const QString orient = parts.at(3);
    if (orient != QLatin1String("hoch") && orient != QLatin1String("quer"))
        return false;
    const QPageSize size(QSizeF(v[0], v[1]), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    *layout = QPageLayout(size, orient == QLatin1String("quer") ? QPageLayout::Landscape : QPageLayout::Portrait,
                          QMarginsF(v[3], v[4], v[5], v[6]), QPageLayout::Point);
    return layout->isValid();
}

void PrinterLoad()
{
    QFile f(ProgramHome::file(kPrinterFile));
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        gThePrintSettings.clear();
        return;
    }
    const QString text = QString::fromUtf8(f.readAll()).trimmed();
    QPageLayout layout;
    gThePrintSettings = pageLayoutFromString(text, &layout) ? text : QString();
}

bool PrinterWrite()
{
    QSaveFile f(ProgramHome::file(kPrinterFile));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(gThePrintSettings.toUtf8());
    return f.commit();
}

void reinerText(QString &text)
{
    const QString eol = QStringLiteral("\n");   // the system line end
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    text.replace(eol, QStringLiteral("\r"));
    text.replace(QLatin1Char('\r'), eol);
    auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    qsizetype start = 0, end = text.size();
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    text = text.mid(start, end - start);
}
} // namespace Druck
