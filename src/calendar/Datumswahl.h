#pragma once
// The date field's calendar: the user picks a date in the month calendar.

class QLineEdit;

namespace Datumsroutinen {

// Lets the user choose a date in the month calendar and writes it into the
// field (empty for "kein Datum").
void datum(QLineEdit *field);

} // namespace Datumsroutinen
