#pragma once
// Student look-ups. (So far only what the standard printouts need.)

#include <QString>

namespace Schuelerdat {

// Sort name: surname with a leading "von der"/"von " moved behind it as
// "v.d."/"v.", then ", " and the first name. found=false without a row.
QString SchuelerName4(int schNummer, bool *found = nullptr);
// Display name: surname ("von der " -> "v.d.", "von " -> "v."), ", ",
// first name, " (" and "Ausl)" for a student abroad, else class and ")".
QString Schuelername2(int schNummer);
// The student's Ausland value as stored.
QString HoleAusland(int schNummer);
// True when the student's row exists and its Status is not empty.
bool InklusionsSchueler(int schNummer);
// First character of the student's level in the subject at the current
// stage, "0" when there is none.
QString holeNiveau(const QString &fach, int schNummer);

} // namespace Schuelerdat
