#pragma once
// The window side of the exam page's parts beside the exam rows
// (students/Pruefungszusatz): the fields of the language assessment exam and
// of the practical tasks, the subject menus, the field checks, the buttons of
// the exam block and the info signs. Used by SchuelerdatenPruefungen.cpp.

#include "students/Pruefungsseite.h"

class Schuelerdaten;

namespace Pruefungsseite {

// The fields of the language assessment exam and of the practical tasks
// between the window and the page value.
void zusatzAusFenster(const Schuelerdaten &w, Seite &s);
void zusatzInsFenster(Schuelerdaten &w, const Seite &s);

// Connects the controls once and rebuilds the subject menus (every clearing
// and loading of the page).
void zusatzVorbereiten(Schuelerdaten &w);

// "sichern" of the lower block at a Gymnasium, for the student shown.
void MSASichernImFenster(Schuelerdaten &w);

// Deleting the exam target of the student shown (see zielLoeschen); with
// `msa` the page is emptied and loaded again.
void PruefungLoeschen(Schuelerdaten &w, bool msa);

} // namespace Pruefungsseite
