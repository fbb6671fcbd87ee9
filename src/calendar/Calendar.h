#pragma once
// The month calendar for choosing a date.

#include <QDate>

#include <optional>

namespace Calendar {
// Shows the month of the given date in the modal window "Datum wählen" until
// the user picks a day (that date) or presses "kein Datum" (no date).
std::optional<QDate> GetDate(const QDate &start);
} // namespace Calendar
