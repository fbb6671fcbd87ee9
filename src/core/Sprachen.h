#pragma once
// The foreign languages among the subjects.

#include <QString>

namespace DateiverwaltungUa {
// Sets Faechernamen::Sprachen to "Eng,Frz,Spa,Rus,Lat" followed by the codes
// of the subjects marked as foreign languages (Faecher.FachKennung = 1) that
// the list does not hold yet (whole codes compared, case ignored).
void SucheSprachen();
} // namespace DateiverwaltungUa

namespace Faechernamen {
// True when the subject code is one of the codes of Sprachen (whole code,
// case ignored: "Sp" is not "Spa").
bool istFremdsprache(const QString &code);
} // namespace Faechernamen
