#include "controls/Feldmaler.h"
#include "controls/Textvorrat.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// What QLineEdit keeps between its contents and its text.
constexpr int HorizontalerRand = 2;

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
        || !feld->actions().isEmpty() || feld->layoutDirection() != Qt::LeftToRight || !Textvorrat::schlicht(text))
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
    const Textvorrat::Geformt &g = Textvorrat::geformt(font, text);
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
    // Kept shapes are made for the screen: a printer paints the field itself.
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster) {
        p.end();
        return false;
    }
    feld->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, feld);
    if (text.isEmpty())
        return true;
    p.setClipRect(r);
    p.setFont(font);
    p.setPen(feld->palette().text().color());
    p.drawStaticText(lineRect.topLeft() - QPoint(hscroll, 0), g.text);
    return true;
}
