#include "printing/Druck.h"

#include "core/Lesesitzung.h"
#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "printing/PrintPreview.h"

#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStringDecoder>

#include <cmath>

namespace Druck {

double factor = 1.0;
bool gPrintOkay = false;
std::shared_ptr<PrintSetup> ThePrinter;
QList<std::shared_ptr<QImage>> p;
int bild = 0;
int Seitenzahl = 0;
bool printprev = false;
QDate ZAusgabe;

namespace {

int trunc(double v)
{
    return int(std::trunc(v));
}

// The two margin entries of 2500 become 10 (first occurrence only).
QString adjustMargins(QString text)
{
    const QString left = QStringLiteral("MarginLeft=2500");
    int i = text.indexOf(left);
    if (i >= 0)
        text.replace(i, left.size(), QStringLiteral("MarginLeft=10"));
    const QString top = QStringLiteral("MarginTop=2500");
    i = text.indexOf(top);
    if (i >= 0)
        text.replace(i, top.size(), QStringLiteral("MarginTop=10"));
    return text;
}

} // namespace

// --- page-setup object ---------------------------------------------------------

PrintSetup::PrintSetup()
    : layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
{
}

QString PrintSetup::setupText() const
{
    return pageLayoutToString(layout);
}

bool PrintSetup::setSetupText(const QString &text)
{
    return pageLayoutFromString(text, &layout);
}

int PrintSetup::pageWidth() const
{
    return trunc(layout.fullRectPoints().width());
}

int PrintSetup::pageHeight() const
{
    return trunc(layout.fullRectPoints().height());
}

void PrintSetup::applyTo(QPrinter &printer) const
{
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    printer.setPageLayout(layout);
}

void PrintSetup::applyTo(QPdfWriter &writer) const
{
    QPageLayout l = layout;
    l.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(l);
}

void PrintSetup::takeFrom(const QPrinter &printer)
{
    layout = printer.pageLayout();
    printerName = printer.printerName();
}

// --- page set-up -------------------------------------------------------------

void PageSetup()
{
    PrintSetup s;
    if (!gThePrintSettings.isEmpty()) {
        gThePrintSettings = adjustMargins(gThePrintSettings);
        s.setSetupText(gThePrintSettings);
    }
    QPrinter printer;
    s.applyTo(printer);
    if (!ui().pageSetupDialog(&printer))
        return;
    s.takeFrom(printer);
    gThePrintSettings = adjustMargins(s.setupText());
}

namespace {
void setupForRun(std::shared_ptr<PrintSetup> &setup, const QString &missingMessage)
{
    if (gThePrintSettings.isEmpty())
        PageSetup();
    if (gThePrintSettings.isEmpty()) {
        ui().showMessage(missingMessage);
        return;
    }
    auto s = std::make_shared<PrintSetup>();
    s->setSetupText(gThePrintSettings);
    setup = s;
    gPrintOkay = false;
}
} // namespace

void DruckerSetup(std::shared_ptr<PrintSetup> &setup)
{
    setupForRun(setup, QStringLiteral("Bitte Seitenformat und Zeichensatz wählen."));
}

void printsettings(std::shared_ptr<PrintSetup> &setup)
{
    setupForRun(setup, QStringLiteral("Druckeinstellungen fehlen."));
}

bool printerOk()
{
    if (gThePrintSettings.isEmpty()) {
        ui().showMessage(QStringLiteral("Bitte Seitenformat und Zeichensatz wählen."));
        return false;
    }
    return true;
}

namespace {
bool blattBegonnen = false; // the run has begun a sheet on the printer
bool neuesBlatt = false;    // the next document begins a new sheet
} // namespace

void neuerLauf()
{
    blattBegonnen = false;
    neuesBlatt = false;
}

void folgendesDokument()
{
    neuesBlatt = blattBegonnen;
}

bool SeiteEinrichten(GraphicsRef &g, int pageWidth, int pageHeight)
{
    if (gPrintOkay) {
        if (neuesBlatt && g)
            g->nextPage();
        neuesBlatt = false;
        blattBegonnen = true;
        return true;
    }
    if (pageHeight == 0) {
        ui().showMessage(QStringLiteral("Bitte den Drucker in 'Druckereinstellungen' auswählen und bestätigen."));
        return false;
    }
    QVector<Primitive> *log = g ? g->log() : nullptr;
    Seitenzahl = 1;
    p.clear();
    p.resize(2);
    bild = 0;
    p[0] = newPagePicture(trunc(pageWidth * factor), trunc(pageHeight * factor));
    g = std::make_shared<ImageGraphics>(p[0]);
    g->setLog(log);
    return true;
}

void neueSeite(GraphicsRef &g, int pageWidth, int pageHeight)
{
    if (gPrintOkay) {
        if (g)
            g->nextPage();
        return;
    }
    QVector<Primitive> *log = g ? g->log() : nullptr;
    if (log) {
        Primitive np;
        np.op = QStringLiteral("newpage");
        log->append(np);
    }
    bild += 1;
    Seitenzahl += 1;
    p.resize(Seitenzahl + 1);
    p[bild] = newPagePicture(trunc(pageWidth * factor), trunc(pageHeight * factor));
    g = std::make_shared<ImageGraphics>(p[bild]);
    g->setLog(log);
    Texteigenschaft(*g);
}

// --- drawing primitives -------------------------------------------------------

void Texteigenschaft(Graphics &g)
{
    g.textFont = FontName;
    g.foreColor = Qt::black;
    g.textSize = float(FontSize * factor);
    g.penWidth = PenW;
}

void setTextSize(Graphics &g, double points)
{
    g.textSize = float(points * factor);
}

void drawstring1(Graphics &g, const QString &text, int x, int y)
{
    g.drawString(text, x * factor, y * factor, 0, false);
}

void drawstring2(Graphics &g, const QString &text, int x, int y, int width, bool condensed)
{
    g.drawString(text, x * factor, y * factor, width * factor, condensed);
}

void CntrPrinting1(Graphics &g, int left, int right, int y, const QString &text)
{
    const double w = g.stringWidth(text);
    const int x = trunc(((left + right + 1) - w / factor) / 2.0);
    drawstring1(g, text, x, y);
}

void RightPrinting1(Graphics &g, int right, int y, const QString &text)
{
    const double w = g.stringWidth(text);
    const int x = trunc(right - w / factor);
    drawstring1(g, text, x, y);
}

void SpacePrinting1(Graphics &g, int x, int y, int width, const QString &text)
{
    const float remembered = float(trunc(g.textSize));
    double w = g.stringWidth(text);
    if (w / factor > width) {
        for (;;) {
            w = g.stringWidth(text);
            if (w / factor < width + 1 || g.textSize <= 7 * factor)
                break;
            g.textSize = float(g.textSize - factor);
        }
    }
    drawstring2(g, text, x, y, width, true);
    g.textSize = remembered;
}

void drawline1(Graphics &g, int x1, int y1, int x2, int y2)
{
    g.drawLine(x1 * factor, y1 * factor, x2 * factor, y2 * factor);
}

void DrawRoundRect1(Graphics &g, int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    g.drawRoundRect(x * factor, y * factor, width * factor, height * factor, arcWidth * factor, arcHeight * factor);
}

void drawpicture1(Graphics &g, const QImage &picture, double scale, int x, int y)
{
    g.drawPicture(picture, x * factor, y * factor, picture.width() * scale, picture.height() * scale, 0, 0,
                  picture.width(), picture.height());
}

// --- text preparation -----------------------------------------------------------

void Wraptext1(Graphics &g, const QString &text, int x, int &y, int width)
{
    const QString t = unifyLineEnds(trimmed(text));
    drawstring2(g, t, x, y, width, false);
    const double h = g.stringHeight(t, width * factor);
    y = trunc(h / factor + y);
}

void druckeZusatz(Graphics &g, const QString &text, int y, int width)
{
    int y2 = y + 20;
    Wraptext1(g, text, RaLi + 45, y2, width);
}

// --- paginated text flow ---------------------------------------------------------

void WraptextSeitenumbruch(GraphicsRef &g, int pageWidth, int pageHeight, const QString &text, int x, int &y,
                           int width, int bottom, const QString &head, int &page)
{
    QString rest = unifyLineEnds(trimmed(text));
    int room = bottom - y;
    page = 1;
    bool freshPage = false;
    auto heightOf = [&](const QString &t) { return g->stringHeight(t, width * factor) / factor; };

    for (;;) {
        const double h = heightOf(rest);
        if (h <= room) {
            drawstring2(*g, rest, x, y, width, false);
            y = trunc(y + h);
            return;
        }
        // The last blank whose preceding text still fits.
        int brk = -1;
        for (int i = rest.indexOf(QLatin1Char(' ')); i >= 0; i = rest.indexOf(QLatin1Char(' '), i + 1)) {
            if (heightOf(rest.left(i)) > room)
                break;
            brk = i;
        }
        // A line ending in a colon is a heading: it goes to the next page
        // together with what follows it.
        if (brk > 0 && rest.at(brk - 1) == QLatin1Char(':')) {
            const int le = rest.lastIndexOf(kLineEnd, brk - 1);
            if (le >= 0)
                brk = le;
        }
        if (brk < 0 && freshPage) {
            // Not even the first word fits on a fresh page: draw it beyond the
            // limit rather than breaking pages for ever.
            const int sp = rest.indexOf(QLatin1Char(' '));
            if (sp < 0) {
                drawstring2(*g, rest, x, y, width, false);
                y = trunc(y + h);
                return;
            }
            brk = sp;
        }
        if (brk > 0)
            drawstring2(*g, rest.left(brk), x, y, width, false);
        if (page == 1) {
            setTextSize(*g, 9);
            RightPrinting1(*g, RaLi + 530, 730, QStringLiteral("Seite 1"));
            setTextSize(*g, FontSize);
        }
        page += 1;
        rest = brk >= 0 ? rest.mid(brk + 1) : rest;
        neueSeite(g, pageWidth, pageHeight);
        setTextSize(*g, FontSize);
        y = RaOb + 45;
        drawstring1(*g, head, RaLi + 47, y);
        RightPrinting1(*g, RaLi + 530, y, QStringLiteral("Seite ") + QString::number(page));
        drawline1(*g, RaLi + 45, y + 2, RaLi + 550, y + 2);
        y += 22;
        room = bottom;
        freshPage = true;
    }
}

// --- print runs ---------------------------------------------------------------------

bool drawPreview(const PrintSetup &setup, const Document &document)
{
    factor = 2;
    gPrintOkay = false;
    p.clear();
    Seitenzahl = 0;
    bild = 0;
    GraphicsRef g;
    const Lesesitzung sitzung;
    document(g, setup.pageWidth(), setup.pageHeight());
    g.reset();
    return !p.isEmpty() && p.first();
}

namespace {
bool drawOnPaged(std::unique_ptr<QPagedPaintDevice> device, const Document &document, int w, int h)
{
    factor = 1.0;
    gPrintOkay = true;
    auto pg = std::make_shared<PagedGraphics>(std::move(device));
    if (!pg->isActive())
        return false;
    GraphicsRef g = pg;
    Texteigenschaft(*g);
    const Lesesitzung sitzung;
    document(g, w, h);
    g.reset();
    return pg->finish();
}
} // namespace

bool printOnPrinter(const PrintSetup &setup, const Document &document)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setup.applyTo(*printer);
    printer->setFullPage(true);
    if (!ui().printDialog(printer.get()))
        return false;
    // One device unit per point, as the documents expect at factor 1.
    printer->setResolution(72);
    printer->setFullPage(true);
    PrintSetup used;
    used.takeFrom(*printer);
    return drawOnPaged(std::move(printer), document, used.pageWidth(), used.pageHeight());
}

bool printToPdf(const QString &file, const PrintSetup &setup, const Document &document)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    auto writer = std::make_unique<QPdfWriter>(&out);
    writer->setResolution(72);
    writer->setCreator(QStringLiteral("Wabo"));
    setup.applyTo(*writer);
    if (!drawOnPaged(std::move(writer), document, setup.pageWidth(), setup.pageHeight())) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

void runPrintJob(const Document &document, bool preview)
{
    std::shared_ptr<PrintSetup> setup;
    DruckerSetup(setup);
    if (!setup)
        return;
    if (preview) {
        if (printprev)
            PrintPreview::closeOpen();
        if (!drawPreview(*setup, document))
            return;
        PrintPreview::showModal();
        if (!gPrintOkay)
            return;
    } else {
        factor = 1.0;
        gPrintOkay = true;
    }
    printOnPrinter(*setup, document);
}

} // namespace Druck
