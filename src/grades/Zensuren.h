#pragma once
// Grade notation and subject grades.

namespace Zensuren {
// The working year group's second-half-year grades at the current class
// level are year grades.
extern bool Jahresnoten;
} // namespace Zensuren
