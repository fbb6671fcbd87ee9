#pragma once
// A printout that is not built yet raises this from its routine; the print
// run that called it ends there and says "Noch nicht verfügbar" once.

#include <stdexcept>

namespace Druck {

struct NichtVerfuegbar : std::runtime_error {
    NichtVerfuegbar()
        : std::runtime_error("Noch nicht verfügbar")
    {
    }
};

[[noreturn]] inline void nochNichtVerfuegbar()
{
    throw NichtVerfuegbar();
}

} // namespace Druck
