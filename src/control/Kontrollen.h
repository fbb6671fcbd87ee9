#pragma once
// Consistency checks of the stored data.

#include <QString>

namespace Kontrollen {

// Checks the subject codes of the courses of the working year group and
// stage against the year group's subject lists; one message lists the
// missing ones. True when every code is listed.
bool Kurskuerzelkontrolle();

// Cleans the grade records of the working year group and stage against its
// courses: memberships of courses that no longer exist go, and so do grade
// records no course of the student backs (same subject, kind and stage)
// when they hold no grade (with mitNoten also those with a grade). One
// transaction; a message when records were removed.
void NotendateiPruefen(bool mitNoten);
// Checks the half-year marks of the stage's courses (nothing to do yet).
void PruefeEpoche(const QString &stufe);

} // namespace Kontrollen
