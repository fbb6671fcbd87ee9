#pragma once
// Drawing helpers of the program's own controls: a two-colour gradient, a
// one-line caption aligned inside an area, and the opposite colour.

#include <QColor>
#include <QPainter>
#include <QString>
#include <QVector>

namespace sbExtendsGraphics {

// count + 1 values from start towards end: the running value is lowered by
// repeated subtraction of (start - end) / count and cut towards zero; the
// last entry is end itself. count 0 gives only end.
QVector<int> CalcStep(int start, int end, int count);

// The colours of the lines of a gradient over `extent` pixels (height for
// orientation 0, width for 1): extent + 1 lines, the first exactly c1; the
// exact c2 is never drawn. Any other orientation gives no line.
QVector<QRgb> GradientColors(int orientation, int width, int height, QRgb c1, QRgb c2);

// Fills the area (0, 0, width, height) with the gradient: orientation 0 top
// to bottom, 1 left to right, any other value draws nothing.
void GradientFill(QPainter &g, int width, int height, int orientation, QRgb c1, QRgb c2);

// The left edge of a caption of drawn width sw: 0 left (margin), 1 centred
// (never less than margin), 2 right (never less than margin), else 0.
int WriteStringX(int width, int sw, int alignment, int margin);
// Draws the text on one line, vertically centred and aligned inside
// (0, 0, width, height); a text wider than width - 2 * margin is cut with
// an ellipsis. Font and colour are the painter's.
void WriteString(QPainter &g, int width, int height, const QString &text, int alignment, int margin);

// The opaque colour (255 - r, 255 - g, 255 - b).
QRgb ColorOpposite(QRgb c);

} // namespace sbExtendsGraphics
