#pragma once
// Course look-ups of the working year group.

#include <QString>

namespace Kurse {

// Weekly hours of the subject's course of the given kind at the stage, as
// decimal text; for kind "K" without such a course those of the "K2" course.
// Empty when there is none or its hours are not above 0. Codes and kinds are
// compared without regard to case. A failed query raises QueryError.
QString HoleWostu(const QString &fach, const QString &kursArt, const QString &stufe);

} // namespace Kurse
