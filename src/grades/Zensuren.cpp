#include "grades/Zensuren.h"

namespace Zensuren {
bool Jahresnoten = false;
} // namespace Zensuren
