#include "calendar/Datumswahl.h"

#include "calendar/Calendar.h"
#include "core/Datumsroutinen.h"

#include <QLineEdit>

namespace Datumsroutinen {

void datum(QLineEdit *field)
{
    if (!field)
        return;
    field->setText(datumText(field->text(), Calendar::GetDate));
}

} // namespace Datumsroutinen
