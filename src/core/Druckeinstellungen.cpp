#include "core/Druckeinstellungen.h"

#include "core/ProgramHome.h"

#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QSaveFile>
#include <QSizeF>
#include <QStringList>
#include <QStringDecoder>

namespace Druck {

QString gThePrintSettings;
int RaLi = 0;
int RaOb = 0;
int RaLi2 = 0;
int RaOb2 = 0;
QString FontName = QStringLiteral("Arial");
double FontSize = 10;
double PenW = 1;
int Unterschr = 0;
int FehlAb = 0;

QString standardSchulrecht()
{
    return QStringLiteral("www.landesrecht-hamburg.de");
}
QString standardUlvoTraeger()
{
    return QString();
}
QString standardUlvoZitat(int zeile)
{
    switch (zeile) {
    case 1: return QStringLiteral("Ich will dich unterweisen");
    case 2: return QStringLiteral("und dir den Weg zeigen, den du wandeln sollst;");
    case 3: return QStringLiteral("ich will dich mit meinen Augen leiten.");
    default: return QString();
    }
}
QString standardUlvoQuelle()
{
    return QStringLiteral("  Psalm 32,8");
}
QString Schulrecht = standardSchulrecht();
QString UlvoTraeger = standardUlvoTraeger();
QString UlvoZitat1 = standardUlvoZitat(1);
QString UlvoZitat2 = standardUlvoZitat(2);
QString UlvoZitat3 = standardUlvoZitat(3);
QString UlvoQuelle = standardUlvoQuelle();

void zeugnistexteZuruecksetzen()
{
    Schulrecht = standardSchulrecht();
    UlvoTraeger = standardUlvoTraeger();
    UlvoZitat1 = standardUlvoZitat(1);
    UlvoZitat2 = standardUlvoZitat(2);
    UlvoZitat3 = standardUlvoZitat(3);
    UlvoQuelle = standardUlvoQuelle();
}
QString filePrinter;

namespace {

const QString kLayoutTag = QStringLiteral("WaboSeite1");

QString numText(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString pageLayoutToString(const QPageLayout &layout)
{
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    const QStringList parts = {kLayoutTag,
                               numText(size.width()),
                               numText(size.height()),
                               layout.orientation() == QPageLayout::Landscape ? QStringLiteral("quer")
                                                                              : QStringLiteral("hoch"),
                               numText(m.left()),
                               numText(m.top()),
                               numText(m.right()),
                               numText(m.bottom())};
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
        if (!ok || v[i - 1] < 0 || v[i - 1] > 100000)
            return false;
    }
    if (v[0] <= 0 || v[1] <= 0)
        return false;
    const QString orient = parts.at(3);
    if (orient != QLatin1String("hoch") && orient != QLatin1String("quer"))
        return false;
    const QPageSize size(QSizeF(v[0], v[1]), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    QPageLayout l(size, orient == QLatin1String("quer") ? QPageLayout::Landscape : QPageLayout::Portrait,
                  QMarginsF(), QPageLayout::Point);
    l.setMode(QPageLayout::FullPageMode);
    l.setMargins(QMarginsF(v[3], v[4], v[5], v[6]));
    if (!l.isValid())
        return false;
    *layout = l;
    return true;
}

QString settingsFile()
{
    return ProgramHome::file(QStringLiteral("PrinterMac.dat"));
}

void PrinterLoad()
{
    filePrinter = settingsFile();
    QFile f(filePrinter);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        gThePrintSettings.clear();   // unreadable: no settings
        return;
    }
    const QByteArray bytes = f.readAll();
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = QString(dec.decode(bytes)).trimmed();
    QPageLayout probe;
    // Empty, foreign or damaged: no settings.
    gThePrintSettings = (!dec.hasError() && pageLayoutFromString(text, &probe)) ? text : QString();
}

bool PrinterWrite()
{
    filePrinter = settingsFile();
    if (filePrinter.isEmpty())
        return false;
    QSaveFile f(filePrinter);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = gThePrintSettings.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString unifyLineEnds(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    t.replace(QLatin1Char('\r'), kLineEnd);
    return t;
}

QString trimmed(const QString &text)
{
    return text.trimmed();
}

void reinerText(QString &text)
{
    // A QString is Unicode already; bytes read from files are decoded as
    // UTF-8 by their readers.
    text = trimmed(unifyLineEnds(text));
}

} // namespace Druck
