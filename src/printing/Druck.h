#pragma once
// Print settings shared by every printout.

#include <QString>

namespace Druck {
extern QString FontName;   // "Arial" by default
extern double FontSize;    // 10 by default
extern double PenW;        // line width
} // namespace Druck
