#pragma once
// The grade overview of one student ("Notenübersicht"): per stage of the
// two-year band the stored grades of every subject. (So far the plain form
// the student window prints; the letterhead is the first option.)

#include "printing/Graphics.h"

#include <QList>
#include <QString>

namespace Ausdrucke {

struct NotenZeile {
    QString stufe, fach, kursart, schriftlich, muendlich, note;
};
struct Notenuebersicht {
    bool gefunden = false;
    QString name, vorname, klasse;
    QList<NotenZeile> zeilen;   // by stage of the band, then subject
};
// Gathers the overview for the stages of the working two-year band.
Notenuebersicht notenuebersicht(int schNummer);

// Draws the overview; briefkopf adds the school's letterhead above the
// title. The second option is a variant the student window does not use.
void SchuelerNoten(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schNummer, const QString &zusatz, bool briefkopf,
                   bool variante);

} // namespace Ausdrucke
