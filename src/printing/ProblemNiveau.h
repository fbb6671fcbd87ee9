#pragma once
// The list of students with level problems: its page layout and printout.

#include "printing/Graphics.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace DateiverwaltungUa {

struct ProblemNiveauZeile {
    int seite = 0;      // page index, 0 = first page
    int y = 0;          // y position in points
    QString text;
};
// Places the two headings and the entries (one line each, as handed over) on
// pages: x 50, line height 16, first line at the top margin + 20, the entries
// from line 3 on; page 1 holds at most 61 entries, every further page 60 from
// its line 2 on (the headings are not repeated). A page also ends before a
// line that would come closer than one line height to the page foot
// (pageHeight 0: no such limit). No empty page follows the last entry.
QList<ProblemNiveauZeile> ProblemNiveauLayout(const QStringList &entries, int raOb, int pageHeight);
// Draws the whole list once on g (a new preview page when g is empty on the
// preview path), starting the document with Druck::SeiteEinrichten.
void ProblemNiveauListe(std::shared_ptr<Druck::Graphics> &g, int pageWidth, int pageHeight, const QStringList &entries);
// Prints the list: preview first, the printer on request.
void ProblemNiveau(const QStringList &entries);

} // namespace DateiverwaltungUa
