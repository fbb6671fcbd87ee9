#include "core/globalsModule_Jahrgang.h"

namespace globalsModule {

QString beginn;
bool LbNoteNW = false;
bool tarvel = false;

} // namespace globalsModule
