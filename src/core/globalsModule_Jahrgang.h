#pragma once
// Properties of the common services that loading a year group sets (the
// school type of the working year group, Schulform2, is in globalsModule.h): its entry year, the
// integrated-science flag and the partner-school flag. The kind flags and
// their check are in core/Jahrgangsart.h.

#include "core/Jahrgangsart.h"
#include "core/Lehrername.h"
#include "core/globalsModule.h"

#include <QString>

namespace globalsModule {

extern QString beginn;      // year of entry into class 5 of the working year group
extern bool LbNoteNW;       // integrated science area at the working level
extern bool tarvel;         // partner school with report titles of its own

} // namespace globalsModule
