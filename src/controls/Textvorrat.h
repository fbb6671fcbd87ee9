#pragma once
// Short texts shaped once per font and kept for reuse: their glyphs, ready
// to draw (QStaticText), and the measures Qt's own painting takes of them.
// For the painting of fields and list cells at rest (Feldmaler, Autolistbox),
// which repaint the same few texts over and over.

#include <QStaticText>
#include <QString>

class QFont;

namespace Textvorrat {

struct Geformt {
    QStaticText text;
    int hoehe = 0;          // of the bounding box, at least the font's height
    qreal breite = 0;       // natural width, trailing blanks included
    qreal zeilenhoehe = 0;  // of the laid-out line
};

const Geformt &geformt(const QFont &font, const QString &text);

// True for a text these paintings take: one line of left-to-right Latin
// script (other scripts may shape differently in context).
bool schlicht(const QString &text);

} // namespace Textvorrat
