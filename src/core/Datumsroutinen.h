#pragma once
// Small date services and the list of school-holiday days. Dates travel as
// short dates dd.MM.yyyy; 01.01.1900 marks an empty date.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;

namespace Datumsroutinen {

// One entry per day of a school-holiday period, in the order of Ferien.txt.
extern QStringList feriendat;

// The new text of a date field: the calendar starts at the field's date (today
// for a text that is no date); no date chosen or a date before 1905 gives "".
QString datumText(const QString &fieldText, const std::function<std::optional<QDate>(const QDate &)> &pick);

// "" for the empty-date marker, else the text unchanged.
QString DatumLeer(const QString &text);
// The date of the text; the empty date 01.01.1900 for a text that is no date.
QDate DatumLeer2(const QString &text);
// The date moved by the number of days, as short date; a text that is no date
// gives today.
QString Datumplusx(const QString &text, qint64 days);
// Easter Sunday as "day.03.year" or "day.04.year", the day without a leading
// zero ("4.04.2021", "31.03.2024"); correct for every Gregorian year.
QString Ostersonntag(qint64 year);

// Reads Ferien.txt (program home, else the shared folder "Termine" beside it)
// into feriendat. A missing file leaves the list as it was, is told to the
// user once per run, and gives false.
bool LeseFerien();
// The holidays file that LeseFerien reads; empty when there is none.
QString ferienDatei();
// Whether the missing file has been told (reset by tests).
extern bool ferienFehltGemeldet;

} // namespace Datumsroutinen
