#pragma once
// The branches of the report tab's documents: the checks each one runs
// before anything is drawn (dates, options, the values it hands to the
// documents) and what it draws per unit in the preview and on the printer.

#include "printing/drucken/DruckLauf.h"

#include <QStringList>

namespace Drucken {

// Entries of the signer pop-up "Unterschrift", by index.
QStringList unterschriftEintraege();

// Document 5 prints letters at a Stadtteilschule and in class level 6;
// otherwise (Gymnasium, other levels) the prognosis sheets.
bool briefFall(const Arbeitsstand &stand);

// The checks of report-tab document c: reads its fields, sets
// Druck::ZAusgabe (invalid after a bad date), Druck::Unterschr,
// Druck::FehlAb and the values of kontext the documents read. False, with
// the message shown, ends the run.
bool zweigPruefen(int c, const Auftrag &auftrag, ZeugnisKontext &kontext);

// The note shown once before the preview of document c; empty when none.
QString vorschauHinweis(int c, const Steuerzustand &z);

// What document c draws for one unit; null when a routine it needs is not
// in r. The competence documents draw several sheets per student on the
// printer, only the first in the preview.
Einheitsroutine zweigRoutine(int c, const Auftrag &auftrag, const Routinen &r);

} // namespace Drucken
