#pragma once
// Grade categories of the leaving-qualification rules: every grade text on
// the common ESA and MSA scales, and the conversion of Gymnasium grades to
// and from the level notation of the MSA. Pure functions; the school type is
// passed explicitly, the one-argument forms read the working context.

#include <QString>

namespace Prognosen {

// ESA category "1" .. "6", or empty when the text falls into none.
QString NoteESA(const QString &note, bool sts);
QString NoteESA(const QString &note);
// MSA category "1" .. "6", or empty. `stsRegeln`: the Stadtteilschule table.
QString NoteMSA(const QString &note, bool stsRegeln);
QString NoteMSA(const QString &note);
// Gymnasium grade written in level notation ("3-" -> "E3-", "5+" -> "G2+").
QString NoteMSAGym(const QString &note);
// Level grade written as plain grade on the MSA standard ("E2-" -> "1-").
QString NoteMSAGym1(const QString &note);

} // namespace Prognosen
