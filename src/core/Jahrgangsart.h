#pragma once
// The kind of a year group, told by its name: international preparatory
// classes ("IVK ..."), basic classes ("Basis") and ordinary year groups.

#include <QString>

namespace globalsModule {

extern bool IVK;          // preparatory or basic class
extern bool IVKI;         // preparatory class without a leaving qualification in view
extern bool IVKESA;       // preparatory class of level 10 leading to the ESA
extern bool IVKMSA;       // preparatory class of level 10 leading to the MSA
extern bool Basisklasse;  // basic class

// Sets the five flags from the name (case ignored) and the class level set
// before the call (Jahrgaenge_Klassen::KlStufe). "IVK MSA+" is worked on as
// level 10: KlStufe becomes 10 and stufe "10" + the half-year.
void PruefeIVK(const QString &name);

} // namespace globalsModule
