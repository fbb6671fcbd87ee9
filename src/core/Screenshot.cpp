#include "core/DateiverwaltungUa.h"

#include "core/Fensterbild.h"

namespace DateiverwaltungUa {

void Screenshot(QWidget *window)
{
    Fensterbild::speichern(window);
}

} // namespace DateiverwaltungUa
