#pragma once
// The printed lists of the master data window: teachers (two blocks side by
// side), all subjects, the abbreviation list, the subjects of the year
// group, and the class list. Each gathers its lines first (plain data, for
// the tests) and then draws them page by page through the print toolkit.

#include "printing/Graphics.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

namespace Stammdatenlisten {

// One printed line: its texts by column.
using Zeile = QStringList;

// Teacher list lines (abbreviation, name, first name). ordnung is the entry
// of the order pop-up: "Namen", "Lehrerkürzel", or "Kürzel ohne Namen" (the
// abbreviations of the year group's courses without a teacher row).
QList<Zeile> lehrerZeilen(Database &db, const QString &ordnung, const QString &jahrgang);
// Subject lines (abbreviation, name, addition, main subject); ordnung
// "Fachname", "Fachkürzel" or "Bereichen" (by area code, then abbreviation).
QList<Zeile> faecherZeilen(Database &db, const QString &ordnung);
// The subjects of the working year group's six subject lists, in list order.
QList<Zeile> jahrgangsfaecherZeilen(Database &db);
// Class lines (short name, tutors, long name, room) of the year group.
QList<Zeile> klassenZeilen(Database &db, const QString &jahrgang);

// Lines per page of the list pages: (page height - 80) / line height.
int zeilenJeSeite(int pageHeight, int lineHeight);

void drawL(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen);
void drawF(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen);
// rows: abbreviation and name of each row the subject list shows.
void DrawF2(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen);
void drawF3(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen, const QString &jahrgang);
void drawKl(Druck::GraphicsRef &g, const QList<Zeile> &zeilen, const QString &jahrgang);

} // namespace Stammdatenlisten
