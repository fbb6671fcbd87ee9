#include "controls/Textvorrat.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>

namespace Textvorrat {

const Geformt &geformt(const QFont &font, const QString &text)
{
    // The fields and lists share few fonts: the last font's key is made once.
    static QFont letzte;
    static QString letzterSchluessel = letzte.key();
    if (!(font == letzte)) {
        letzte = font;
        letzterSchluessel = font.key();
    }
    static QHash<QString, Geformt> vorrat;
    const QString schluessel = letzterSchluessel + QChar(0) + text;
    auto it = vorrat.constFind(schluessel);
    if (it != vorrat.constEnd())
        return *it;
    // Grades, counts and names repeat; should many different texts come,
    // the store starts afresh.
    if (vorrat.size() >= 4096)
        vorrat.clear();
    Geformt g;
    const QFontMetrics fm(font);
    g.hoehe = qMax(fm.boundingRect(text).height(), fm.height());
    QTextLayout layout(text, font);
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    layout.endLayout();
    if (zeile.isValid()) {
        g.breite = zeile.naturalTextWidth();
        g.zeilenhoehe = zeile.height();
    }
    g.text = QStaticText(text);
    g.text.setTextFormat(Qt::PlainText);
    g.text.setPerformanceHint(QStaticText::AggressiveCaching);
    g.text.prepare(QTransform(), font);
    return *vorrat.insert(schluessel, g);
}

bool schlicht(const QString &text)
{
    if (text.isRightToLeft())
        return false;
    for (const QChar c : text)
        if (c.unicode() >= 0x250 || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace Textvorrat
