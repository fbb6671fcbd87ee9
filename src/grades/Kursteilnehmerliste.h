#pragma once
// The course member lists of the course grade window: one half-year
// (TeilnehmerMS) or the whole year (TeilnehmerMS12), with the grades as the
// grid shows them. Rows that do not fit on a page go on further pages with
// the heading repeated. The lists leave the working context alone.

#include "grades/Kursnoten.h"
#include "printing/Graphics.h"

#include <QDate>

namespace Kursnoten {

// "2026 / 2027" from August to December, "2025 / 2026" from January to July.
QString Schuljahr(const QDate &heute);

void TeilnehmerMS(Druck::GraphicsRef &g, int seitenBreite, int seitenHoehe, int halbjahr, const Kurs &kurs,
                  const Liste &liste, const QDate &heute);
void TeilnehmerMS12(Druck::GraphicsRef &g, int seitenBreite, int seitenHoehe, const Kurs &kurs, const Liste &liste,
                    const QDate &heute);

// Print or preview (`vorschau`) the list that the grade choice gives:
// wahl 0 / 1 the half-year list, anything else the whole-year list.
void DruckeTeilnehmer(bool vorschau, int wahl, const Kurs &kurs, const Liste &liste);

} // namespace Kursnoten
