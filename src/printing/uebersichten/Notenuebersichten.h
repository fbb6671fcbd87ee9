#pragma once
// The grade overviews of the report tab: grade and absence overview of a
// class, grade distributions by class, subject and course. Each draws one
// unit and starts its own document with Druck::SeiteEinrichten; the options
// come from the run's context (Alles, Alles1, Alles12, AllesVers, KlFaecher,
// ZusatzTxt). Not built yet: the document routines raise
// Druck::NichtVerfuegbar, KlassFaecher leaves the list empty.

#include "printing/Graphics.h"

#include <QStringList>

namespace Drucken {

struct ZeugnisKontext;

// The subjects taught in class klasse (index 0..11) into klFaecher.
void KlassFaecher(int klasse, QStringList &klFaecher);

void UebersZensuren(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int klasse, const ZeugnisKontext &kontext);
void UebersVers(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int klasse, const ZeugnisKontext &kontext);
void NotenspiegelK(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int klasse, const ZeugnisKontext &kontext);
// All classes of the year group in one document; the unit is not used.
void NotenspiegelKGemeinsam(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int, const ZeugnisKontext &kontext);
// titelCode: the title of the follow-on pages (-1: the per-subject title).
void NotenspiegelF(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int titelCode, const ZeugnisKontext &kontext);
// Goes through the chosen courses itself (kontext.Kurse).
void NotenspiegelKurs(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int, const ZeugnisKontext &kontext);

// The list of grades still missing in the working year group and stage,
// course by course; nurKurse: one count line per course.
void NotenFehl(Druck::GraphicsRef &g, int pageWidth, int pageHeight, bool nurKurse);

} // namespace Drucken
