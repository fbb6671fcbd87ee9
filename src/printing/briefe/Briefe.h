#pragma once
// Leaving certificates and the letters of the report tab: letters on course
// levels and on the school career at the end of class 6, the conference
// cover sheet and the letter to students without a qualification. Each
// letter draws one unit and starts its own document; the date is
// Druck::ZAusgabe, the signer Druck::Unterschr, the copy flag kontext.copy.
// Not built yet: the routines raise Druck::NichtVerfuegbar.

#include "printing/Graphics.h"

class ControlRegistry;

namespace Drucken {

struct ZeugnisKontext;

// The tab "Abgang": leaving and final certificates of the selected students,
// with their own preview and printer passes.
void AbgZeugnisAnfang(const ControlRegistry &fenster, bool vorschau, const ZeugnisKontext &kontext);

void MittStufung(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &kontext);
// Draws nothing (begins no page) for a student who gets no letter.
void MittLaufbahn(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &kontext);
void VorsatzblattKonf(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int klasse, const ZeugnisKontext &kontext);
void BriefOA(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &kontext);

} // namespace Drucken
