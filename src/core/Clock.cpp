#include "core/Clock.h"

namespace Clock {
namespace {
QDateTime g_fixed;
}

QDate today() { return now().date(); }

QDateTime now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }

void setFixed(const QDateTime &moment) { g_fixed = moment; }

void setFixedDate(const QDate &date) { g_fixed = QDateTime(date, QTime(12, 0)); }

void reset() { g_fixed = QDateTime(); }
} // namespace Clock
