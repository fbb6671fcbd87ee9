#pragma once
// Anchored controls of a resizable window: a direct child whose property
// "anker" names edges ("L", "R", "T", "B", any combination) keeps its
// distance to them when the window changes size. Anchored left and right
// it grows with the width, right only it moves; the same for top/bottom.

#include <QSize>

class QWidget;

namespace Anker {

// Moves and stretches the anchored children of `fenster` by the change from
// `vorher` to the window's size now, and stores that size in `vorher`.
// False when the size did not change.
bool folgen(QWidget *fenster, QSize &vorher);

} // namespace Anker
