#include "controls/Feldmaler.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStaticText>
#include <QTextLayout>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// What QLineEdit keeps between its contents and its text.
constexpr int HorizontalerRand = 2;

// A text shaped once in a font: its measures and its glyphs.
struct Geformt {
    QStaticText text;
    int hoehe = 0;   // of the bounding box, at least the font's height
    qreal breite = 0;
};

// Shaped texts by font and text. Grades and counts repeat; should many
// different texts come, the store starts afresh.
QHash<QString, Geformt> &vorrat()
{
    static QHash<QString, Geformt> v;
    return v;
}

const Geformt &geformt(const QFont &font, const QString &text)
{
    // The fields share their font: its key is made once.
    static QFont letzte;
    static QString letzterSchluessel = letzte.key();
    if (!(font == letzte)) {
        letzte = font;
        letzterSchluessel = font.key();
    }
    const QString schluessel = letzterSchluessel + QChar(0) + text;
    auto &v = vorrat();
    auto it = v.constFind(schluessel);
    if (it != v.constEnd())
        return *it;
    if (v.size() >= 2048)
        v.clear();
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
    g.breite = zeile.isValid() ? zeile.naturalTextWidth() : 0;
    g.text = QStaticText(text);
    g.text.setTextFormat(Qt::PlainText);
    g.text.setPerformanceHint(QStaticText::AggressiveCaching);
    g.text.prepare(QTransform(), font);
    return *v.insert(schluessel, g);
}

QHash<const QLineEdit *, bool> &kurz()
{
    static QHash<const QLineEdit *, bool> k;
    return k;
}

} // namespace

void Feldmaler::einsetzen(QLineEdit *feld)
{
    static Feldmaler *maler = [] {
        auto *m = new Feldmaler;
        m->setParent(qApp);
        return m;
    }();
    if (feld) {
        feld->removeEventFilter(maler);
        feld->installEventFilter(maler);
    }
}

bool Feldmaler::kurzGemalt(const QLineEdit *feld)
{
    return kurz().value(feld);
}

bool Feldmaler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        if (auto *feld = qobject_cast<QLineEdit *>(watched)) {
            const bool gemalt = malen(feld);
            kurz().insert(feld, gemalt);
            return gemalt;
        }
    } else if (event->type() == QEvent::Destroy) {
        kurz().remove(static_cast<QLineEdit *>(watched));
    }
    return false;
}

bool Feldmaler::malen(QLineEdit *feld)
{
    const QString text = feld->text();
    if (feld->hasFocus() || feld->hasSelectedText() || feld->echoMode() != QLineEdit::Normal
        || !feld->inputMask().isEmpty() || (text.isEmpty() && !feld->placeholderText().isEmpty())
        || !feld->actions().isEmpty() || feld->layoutDirection() != Qt::LeftToRight || text.isRightToLeft()
        || text.contains(QLatin1Char('\t')))
        return false;
    // Plain Latin text only: other scripts may shape into another line.
    for (const QChar c : text)
        if (c.unicode() >= 0x250)
            return false;

    QStyleOptionFrame panel;
    panel.initFrom(feld);
    panel.rect = feld->contentsRect();
    panel.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, feld) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (feld->isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;

    QRect r = feld->style()->subElementRect(QStyle::SE_LineEditContents, &panel, feld);
    r = r.marginsRemoved(feld->textMargins());
    const QFont &font = feld->font();
    const Geformt &g = geformt(font, text);
    const QFontMetrics fm(font);
    const Qt::Alignment va = QStyle::visualAlignment(Qt::LeftToRight, feld->alignment());
    int vscroll;
    switch (va & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom: vscroll = r.y() + r.height() - g.hoehe - 1; break;
    case Qt::AlignTop: vscroll = r.y() + 1; break;
    default: vscroll = r.y() + (r.height() - g.hoehe + 1) / 2; break;
    }
    const QRect lineRect(r.x() + HorizontalerRand, vscroll, r.width() - 2 * HorizontalerRand, g.hoehe);
    const int widthUsed = qRound(g.breite) + 1;
    if (widthUsed > lineRect.width())
        return false;   // QLineEdit scrolls such a text
    int hscroll = 0;
    switch (va & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
    case Qt::AlignRight: hscroll = widthUsed - lineRect.width() + 1; break;
    case Qt::AlignHCenter: hscroll = (widthUsed - lineRect.width()) / 2; break;
    default: break;
    }

    QPainter p(feld);
    feld->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, feld);
    if (text.isEmpty())
        return true;
    p.setClipRect(r);
    p.setFont(font);
    p.setPen(feld->palette().text().color());
    p.drawStaticText(lineRect.topLeft() - QPoint(hscroll, 0), g.text);
    return true;
}
