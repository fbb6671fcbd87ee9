#pragma once
// The weekly hours of a course kind (Kurse::HoleWostu) from a look-up of the
// course's hours, so that the database form and a reading of many students
// from loaded rows give the same answer.

#include <QString>

#include <functional>
#include <optional>

namespace Kurse {

// KursWochenstdn of the course of the kind; nullopt when there is none.
using Stundenfrage = std::function<std::optional<qint64>(const QString &kursArt)>;

// The hours as text when more than 0, else empty; a class lesson "K"
// without a course of its own takes those of "K2".
QString Wochenstunden(const QString &kursArt, const Stundenfrage &stunden);

} // namespace Kurse
