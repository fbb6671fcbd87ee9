#pragma once
// Print settings shared by every printout.

#include <QString>

class QPageLayout;

namespace Druck {
extern QString FontName;   // "Arial" by default
extern double FontSize;    // 10 by default
extern double PenW;        // line width

// Margins in points added by every printout (RaOb top, RaLi left); the second
// pair is only carried by the preference file.
extern int RaOb;
extern int RaLi;
extern int RaOb2;
extern int RaLi2;
extern int Unterschr;      // index of the report signer
extern int FehlAb;         // reports print unexcused missed hours from this count on

// The stored page set-up (our own text form of a QPageLayout, see
// pageLayoutToString); empty while none is chosen. Kept in PrinterMac.dat.
extern QString gThePrintSettings;
QString pageLayoutToString(const QPageLayout &layout);
// False for an empty or foreign text.
bool pageLayoutFromString(const QString &text, QPageLayout *layout);
// Reads PrinterMac.dat of the program home into gThePrintSettings (left as it
// was when the file does not exist; an unreadable or foreign file counts as
// absent).
void PrinterLoad();
// Writes gThePrintSettings to PrinterMac.dat (atomically); false on failure.
bool PrinterWrite();

// Cleans a text read from an exchange file: every line end (CR LF, LF, CR)
// becomes the system line end; blanks, tabs and line ends at both ends go.
void reinerText(QString &text);
} // namespace Druck
