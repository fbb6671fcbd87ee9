#pragma once
// The print settings every printout reads and the preference file stores:
// margins, font, line width, the page-settings text and its file
// PrinterMac.dat, and the cleaning of free texts before printing. The drawing
// itself is in printing/Druck.h.

#include <QPageLayout>
#include <QString>

namespace Druck {

// Our own text form of a page layout, one line:
// "WaboSeite1;width;height;hoch|quer;left;top;right;bottom" (points, the
// page size as defined, portrait).
QString pageLayoutToString(const QPageLayout &layout);
// False for an empty or foreign text.
bool pageLayoutFromString(const QString &text, QPageLayout *layout);

extern QString gThePrintSettings;  // the page-settings text; empty = none chosen
extern int RaLi, RaOb;             // left and top margin in points
extern int RaLi2, RaOb2;
extern QString FontName;           // "Arial" by default
extern double FontSize;            // 10 by default
extern double PenW;                // line width, device units (not scaled)
extern int Unterschr;
extern int FehlAb;
extern QString filePrinter;        // location of the settings file last looked for

// Fixed texts of the school reports, kept as settings (preference file) with
// these defaults: the address of the state's school-law collection named in
// the legal notes, and the partner school Ulvo's footer (its operator after
// "Schulträger:", three quotation lines and the reference to their source).
extern QString Schulrecht;
extern QString UlvoTraeger;
extern QString UlvoZitat1, UlvoZitat2, UlvoZitat3;
extern QString UlvoQuelle;
QString standardSchulrecht();
QString standardUlvoTraeger();
QString standardUlvoZitat(int zeile); // 1..3
QString standardUlvoQuelle();
// Every report text setting back to its default.
void zeugnistexteZuruecksetzen();

// The settings file in the program home.
QString settingsFile();

// Reads and writes the settings file. A missing file leaves the settings as
// they are; an unreadable or foreign file counts as absent (no settings).
// PrinterWrite writes atomically and answers false on failure.
void PrinterLoad();
bool PrinterWrite();

// --- text preparation ---------------------------------------------------------
// The one line end of printed texts.
inline constexpr QChar kLineEnd = QLatin1Char('\n');
// CR LF, LF and CR each become one line end.
QString unifyLineEnds(const QString &text);
// Removes white space (blanks, tabs, line ends) at both ends.
QString trimmed(const QString &text);
// Cleans a free text in place: one kind of line end, trimmed.
void reinerText(QString &text);
} // namespace Druck
