#pragma once
// Qualification prognoses of the students.

#include <QString>

namespace Prognosen {
// The student's prognosis at the stage ("SEK II", "MSA", "MSA*", "ESA",
// "eESA", "oA") or "": nothing at class level 7 or lower; with the
// fall-back the prognosis of the previous half-year when the stage has none
// (not for stage "081").
QString HoleLetztePrognose(qint64 schNummer, const QString &stufe, bool rueckgriff);
} // namespace Prognosen
