#include "controls/sbExtendsGraphics.h"

#include <QFontMetrics>

namespace sbExtendsGraphics {

QVector<int> CalcStep(int start, int end, int count)
{
    QVector<int> table;
    if (count > 0) {
        table.reserve(count + 1);
        const double step = double(start - end) / double(count);
        double x = double(start);
        for (int i = 0; i < count; ++i) {
            table.append(int(x));
            x -= step;
        }
    }
    table.append(end);
    return table;
}

QVector<QRgb> GradientColors(int orientation, int width, int height, QRgb c1, QRgb c2)
{
    int count = 0;
    if (orientation == 0)
        count = height + 1;
    else if (orientation == 1)
        count = width + 1;
    QVector<QRgb> out;
    if (count <= 0)
        return out;
    const QVector<int> r = CalcStep(qRed(c1), qRed(c2), count);
    const QVector<int> gr = CalcStep(qGreen(c1), qGreen(c2), count);
    const QVector<int> b = CalcStep(qBlue(c1), qBlue(c2), count);
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(qRgb(r[i], gr[i], b[i]));
    return out;
}

void GradientFill(QPainter &g, int width, int height, int orientation, QRgb c1, QRgb c2)
{
    const QVector<QRgb> lines = GradientColors(orientation, width, height, c1, c2);
    if (lines.isEmpty())
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < lines.size(); ++i) {
        g.setPen(QPen(QColor(lines[i]), 1));
        if (orientation == 0)
            g.drawLine(0, i, width, i);
        else
            g.drawLine(i, 0, i, height);
    }
    g.restore();
}

int WriteStringX(int width, int sw, int alignment, int margin)
{
    switch (alignment) {
    case 0:
        return margin;
    case 1:
        return qMax(int((width - sw) / 2.0), margin);
    case 2:
        return qMax(int(double(width - margin - sw)), margin);
    default:
        return 0;
    }
}

void WriteString(QPainter &g, int width, int height, const QString &text, int alignment, int margin)
{
    const int available = qMax(0, width - 2 * margin);
    // The condensed form: a text a little too wide is first drawn narrower
    // (down to three quarters of its width), and only what still does not
    // fit is cut with an ellipsis.
    const int natural = QFontMetrics(g.font()).horizontalAdvance(text);
    if (natural > available && available > 0) {
        QFont f = g.font();
        f.setStretch(qMax(75, int(100.0 * available / natural)));
        g.setFont(f);
    }
    const QFontMetrics fm(g.font());
    const int y = int(fm.ascent() + (height - fm.height()) / 2.0);
    // The place follows the width of the whole (condensed) text.
    const int sw = fm.horizontalAdvance(text);
    const int x = WriteStringX(width, sw, alignment, margin);
    const QString shown = sw <= available ? text : fm.elidedText(text, Qt::ElideRight, available);
    g.drawText(x, y, shown);
}

QRgb ColorOpposite(QRgb c)
{
    return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c));
}

} // namespace sbExtendsGraphics
