#pragma once
// The print toolkit: print state, page set-up, the drawing primitives, text
// preparation and wrapping, and the paginated text flow. Every printout
// draws through these functions on a graphics context (printing/Graphics.h).
//
// Positions handed to the primitives are whole points from the top left
// corner of the page; each primitive multiplies them by Druck::factor (2 for
// preview pages, 1 for the printer and PDF files). The y of a text is its
// baseline.
//
// A print run follows the preview-then-print protocol: the document is drawn
// into preview pages (factor 2, Druck::p), shown in PrintPreview, and drawn
// a second time on the printer (factor 1) when the user prints from there.
// runPrintJob() does exactly that for a document function.

#include "core/Druckeinstellungen.h"
#include "printing/Graphics.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QPdfWriter;

namespace Druck {

// The page-setup object: page size, orientation, margins and the printer
// chosen in this run. Its setup text is pageLayoutToString of the layout.
class PrintSetup {
public:
    PrintSetup();   // the defaults: A4 portrait, no margins

    QString setupText() const;
    // Takes a setup text; false (and nothing changed) when the text is not
    // one of ours or cannot be read.
    bool setSetupText(const QString &text);

    // Page size in whole points, as oriented.
    int pageWidth() const;
    int pageHeight() const;

    QPageLayout layout;
    QString printerName;

    void applyTo(QPrinter &printer) const;
    void applyTo(QPdfWriter &writer) const;
    void takeFrom(const QPrinter &printer);
};

// --- print state -------------------------------------------------------------
extern double factor;              // 1.0; 2 while drawing preview pages
extern bool gPrintOkay;            // true: printer path, false: preview path
extern std::shared_ptr<PrintSetup> ThePrinter;
extern QList<std::shared_ptr<QImage>> p; // preview pages, an empty slot after the last
extern int bild;                   // index of the current page in p
extern int Seitenzahl;             // number of preview pages
extern bool printprev;             // the preview window is open
extern QDate ZAusgabe;

// --- page set-up -------------------------------------------------------------
// Page-format dialog; on confirmation the new settings go to gThePrintSettings.
void PageSetup();
// A setup object for one run from the stored settings (asking for a page
// format first when there are none); selects the preview path. When no
// settings result, shows the message and leaves setup unchanged.
void DruckerSetup(std::shared_ptr<PrintSetup> &setup);
void printsettings(std::shared_ptr<PrintSetup> &setup);
bool printerOk();
// Starts a document; true when the caller may draw on g. On the preview
// path g becomes the context of the first preview page.
bool SeiteEinrichten(GraphicsRef &g, int pageWidth, int pageHeight);
// Printer path of a run that joins several documents: folgendesDokument()
// before each one makes its SeiteEinrichten begin a new sheet, but only
// when an earlier document began one; a document that draws nothing leaves
// no empty sheet. neuerLauf() starts the count afresh.
void neuerLauf();
void folgendesDokument();
// Ends the page and starts the next one on g.
void neueSeite(GraphicsRef &g, int pageWidth, int pageHeight);
// --- drawing primitives (positions in points) ---------------------------------
void Texteigenschaft(Graphics &g);
void drawstring1(Graphics &g, const QString &text, int x, int y);
void drawstring2(Graphics &g, const QString &text, int x, int y, int width, bool condensed);
void CntrPrinting1(Graphics &g, int left, int right, int y, const QString &text);
void RightPrinting1(Graphics &g, int right, int y, const QString &text);
void SpacePrinting1(Graphics &g, int x, int y, int width, const QString &text);
void drawline1(Graphics &g, int x1, int y1, int x2, int y2);
void DrawRoundRect1(Graphics &g, int x, int y, int width, int height, int arcWidth, int arcHeight);
void drawpicture1(Graphics &g, const QImage &picture, double scale, int x, int y);
// Text size in points (scaled by factor) set on the context.
void setTextSize(Graphics &g, double points);

// --- text preparation and wrapping ---------------------------------------------
// Draws the text wrapped at width with its first baseline at (x, y); y moves
// below it (height / factor, fraction dropped).
void Wraptext1(Graphics &g, const QString &text, int x, int &y, int width);
// Additional text under a list: 20 points below y at RaLi + 45.
void druckeZusatz(Graphics &g, const QString &text, int y, int width);

// --- paginated text flow -----------------------------------------------------
// Draws a long text wrapped at width from (x, y), breaking pages at the
// bottom limit; following pages get the head line with the page number.
void WraptextSeitenumbruch(GraphicsRef &g, int pageWidth, int pageHeight, const QString &text, int x, int &y,
                           int width, int bottom, const QString &head, int &page);

// --- print runs ------------------------------------------------------------------
// A document: draws all its pages on g, starting with SeiteEinrichten.
using Document = std::function<void(GraphicsRef &g, int pageWidth, int pageHeight)>;

// Draws the document into preview pages (factor 2). False when nothing was
// drawn because no page set-up exists.
bool drawPreview(const PrintSetup &setup, const Document &document);
// Opens the printer dialog and draws the document on the printer (factor 1).
// False when cancelled or printing failed.
bool printOnPrinter(const PrintSetup &setup, const Document &document);
// Writes the document as a PDF file (factor 1). False when the file could
// not be written.
bool printToPdf(const QString &file, const PrintSetup &setup, const Document &document);
// The whole protocol: page set-up, preview (when wanted), printer.
void runPrintJob(const Document &document, bool preview = true);

} // namespace Druck
