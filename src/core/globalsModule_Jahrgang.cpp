#include "core/globalsModule_Jahrgang.h"

namespace globalsModule {

QString Schulform2;
QString beginn;
bool LbNoteNW = false;
bool tarvel = false;

} // namespace globalsModule
