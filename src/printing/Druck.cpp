#include "printing/Druck.h"

namespace Druck {
QString FontName = QStringLiteral("Arial");
double FontSize = 10;
double PenW = 1;
} // namespace Druck
