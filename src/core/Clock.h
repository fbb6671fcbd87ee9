#pragma once
// "Today" and "now" of the program. Tests fix them with setFixed().

#include <QDate>
#include <QDateTime>

namespace Clock {
QDate today();
QDateTime now();
void setFixed(const QDateTime &moment);
void setFixedDate(const QDate &date);   // that day, 12:00 local time
void reset();
} // namespace Clock
