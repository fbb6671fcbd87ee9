// The print toolkit: primitives, page set-up, settings file, wrapping,
// paginated text, preview pages and the PDF target.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "schoolyear/MenueListboxPopup.h"
#include "printing/Druck.h"
#include "students/Preview1.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace Druck;

class TstDruck : public QObject {
    Q_OBJECT

private:
    void resetState()
    {
        factor = 1.0;
        gPrintOkay = false;
        gThePrintSettings.clear();
        p.clear();
        bild = 0;
        Seitenzahl = 0;
        RaLi = 0;
        RaOb = 0;
        FontName = QStringLiteral("Arial");
        FontSize = 10;
        PenW = 1;
    }
    // A recording context with the module's text settings.
    std::shared_ptr<RecordingGraphics> recorder()
    {
        auto g = std::make_shared<RecordingGraphics>();
        Texteigenschaft(*g);
        return g;
    }

private Q_SLOTS:
    void init() { resetState(); }

    void arialIsLiberationSans()
    {
        RecordingGraphics g;
        QFontInfo info(g.font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    }

    void texteigenschaft()
    {
        factor = 2;
        PenW = 0.5;
        RecordingGraphics g;
        g.bold = true;
        Texteigenschaft(g);
        QCOMPARE(g.textSize, 20.0f);
        QCOMPARE(g.penWidth, 0.5);
        QCOMPARE(g.textFont, QStringLiteral("Arial"));
        QVERIFY(g.bold);   // style is left alone
    }

    void scaledPositions_data()
    {
        QTest::addColumn<double>("f");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("printer") << 1.0
                                 << QStringList{QStringLiteral("text \"Abc\" 10,20 Arial 10"),
                                                QStringLiteral("line 1,2 3,4"),
                                                QStringLiteral("roundrect 5,6 7x8")};
        QTest::newRow("preview") << 2.0
                                 << QStringList{QStringLiteral("text \"Abc\" 20,40 Arial 20"),
                                                QStringLiteral("line 2,4 6,8"),
                                                QStringLiteral("roundrect 10,12 14x16")};
    }
    void scaledPositions()
    {
        QFETCH(double, f);
        QFETCH(QStringList, expected);
        factor = f;
        auto g = recorder();
        drawstring1(*g, QStringLiteral("Abc"), 10, 20);
        drawline1(*g, 1, 2, 3, 4);
        DrawRoundRect1(*g, 5, 6, 7, 8, 3, 3);
        QCOMPARE(g->lines(), expected);
    }

    void centredAndRightAligned_data()
    {
        QTest::addColumn<double>("f");
        QTest::newRow("printer") << 1.0;
        QTest::newRow("preview") << 2.0;
    }
    void centredAndRightAligned()
    {
        QFETCH(double, f);
        factor = f;
        auto g = recorder();
        const QString t = QStringLiteral("Schuljahr 2024/2025");
        const double w = g->stringWidth(t) / f;   // points
        CntrPrinting1(*g, 50, 550, 25, t);
        RightPrinting1(*g, 550, 70, t);
        CntrPrinting1(*g, 0, 10, 5, t);   // wider than the span: cut toward zero
        const int xc = int(std::trunc((601 - w) / 2));
        const int xr = int(std::trunc(550 - w));
        const int xn = int(std::trunc((11 - w) / 2));
        QVERIFY(xn < 0);
        const QString size = QString::number(10 * f);
        QCOMPARE(g->lines(),
                 (QStringList{QStringLiteral("text \"%1\" %2,%3 Arial %4").arg(t).arg(xc * f).arg(25 * f).arg(size),
                              QStringLiteral("text \"%1\" %2,%3 Arial %4").arg(t).arg(xr * f).arg(70 * f).arg(size),
                              QStringLiteral("text \"%1\" %2,%3 Arial %4").arg(t).arg(xn * f).arg(5 * f).arg(size)}));
        // The same numbers as golden values for Liberation Sans at 10 points.
        QCOMPARE(xc, 254);
        QCOMPARE(xr, 458);
    }

    void spacePrinting()
    {
        factor = 2;
        FontSize = 9;
        auto g = recorder();
        const QString longText = QStringLiteral("Lernbereich Naturwissenschaft und Technik");
        // Never fits into 20 points: 18 -> 16 -> 14 (7 points) and stops there.
        SpacePrinting1(*g, 55, 80, 20, longText);
        QCOMPARE(g->primitives().last().size, 14.0);
        QVERIFY(g->primitives().last().condensed);
        QCOMPARE(g->primitives().last().wrap, 40.0);
        QCOMPARE(g->textSize, 18.0f);
        // Fits: drawn at the current size, condensed.
        SpacePrinting1(*g, 55, 80, 400, QStringLiteral("Mathe"));
        QCOMPARE(g->primitives().last().size, 18.0);
        QVERIFY(g->primitives().last().condensed);
        // Starting at 6 points it is not made smaller.
        setTextSize(*g, 6);
        SpacePrinting1(*g, 55, 80, 20, longText);
        QCOMPARE(g->primitives().last().size, 12.0);
        // A text that fits only at 8 points (factor 1, 10 points).
        factor = 1;
        FontSize = 10;
        Texteigenschaft(*g);
        const QString t = QStringLiteral("Gesellschaftswissenschaften");
        g->textSize = 8;
        const double w8 = g->stringWidth(t);
        g->textSize = 10;
        SpacePrinting1(*g, 0, 0, int(std::ceil(w8)), t);
        QVERIFY(g->primitives().last().size <= 9.0);
        QCOMPARE(g->textSize, 10.0f);
    }

    void picture()
    {
        factor = 2;
        auto g = recorder();
        QImage img(500, 200, QImage::Format_ARGB32);
        img.fill(Qt::red);
        drawpicture1(*g, img, factor / 50, 10, 15);
        QCOMPARE(g->lines(), QStringList{QStringLiteral("picture 20,30 20x8")});
    }

    void wrappedTextGolden()
    {
        auto g = recorder();
        int y = 100;
        Wraptext1(*g, QStringLiteral("  Die Schülerin arbeitet im Unterricht aufmerksam mit und erledigt ihre "
                                     "Aufgaben zuverlässig.\r\nSie hilft anderen.  "),
                  45, y, 200);
        const Primitive &pr = g->primitives().last();
        QCOMPARE(pr.toString(), QStringLiteral("text \"Die Schülerin arbeitet im Unterricht aufmerksam mit und "
                                               "erledigt ihre Aufgaben zuverlässig.\\nSie hilft anderen.\" "
                                               "45,100 w200 Arial 10"));
        // The advance is the measured height, fraction dropped.
        const double h = g->stringHeight(pr.text, 200);
        QCOMPARE(y, 100 + int(h));
        QVERIFY(h > 3 * g->stringHeight(QStringLiteral("X"), 0));   // wrapped onto several lines
    }

    void measuredHeightIsDrawnHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("one line") << QStringLiteral("Kurs") << 300;
        QTest::newRow("wrapped") << QStringLiteral("Ein langer Text, der über mehrere Zeilen umbrochen werden muss, "
                                                   "weil er nicht in die schmale Spalte passt.")
                                 << 120;
        QTest::newRow("paragraphs") << QStringLiteral("Erste Zeile\nZweite Zeile\n\nVierte Zeile") << 400;
        QTest::newRow("long word") << QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän") << 60;
    }
    void measuredHeightIsDrawnHeight()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        factor = 2;
        // Recorded: the layout drawn has the measured height.
        auto rec = recorder();
        drawstring2(*rec, text, 10, 30, width, false);
        QCOMPARE(rec->primitives().last().height, rec->stringHeight(text, width * factor));
        // Painted: the ink lies inside the measured box and reaches its last line.
        auto page = newPagePicture(1200, 1600);
        ImageGraphics g(page);
        Texteigenschaft(g);
        const double h = g.stringHeight(text, width * factor);
        QCOMPARE(h, rec->stringHeight(text, width * factor));
        drawstring2(g, text, 10, 30, width, false);
        const double lineH = g.stringHeight(QStringLiteral("X"), 0);
        const QFontMetricsF fm(g.font(), page.get());
        const double top = 60 - fm.ascent();
        int inkTop = -1, inkBottom = -1, inkRight = -1;
        for (int yy = 0; yy < page->height(); ++yy) {
            const QRgb *line = reinterpret_cast<const QRgb *>(page->constScanLine(yy));
            for (int xx = 0; xx < page->width(); ++xx) {
                if (qGray(line[xx]) < 128) {
                    if (inkTop < 0)
                        inkTop = yy;
                    inkBottom = yy;
                    inkRight = std::max(inkRight, xx);
                }
            }
        }
        QVERIFY(inkTop >= top - 1);
        QVERIFY(inkBottom <= top + h + 1);
        QVERIFY(inkBottom >= top + h - lineH);
        QVERIFY(inkRight <= 20 + width * factor + 1);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
        QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
        QTest::newRow("CR LF twice") << QStringLiteral("a\r\n\r\nb") << QStringLiteral("a\n\nb");
        QTest::newRow("LF CR") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb");
        QTest::newRow("trimmed") << QStringLiteral("  \tWort\r\n") << QStringLiteral("Wort");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString();
    }
    void lineEnds()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        reinerText(in);
        QCOMPARE(in, out);
    }

    void zusatzAndTruncatedAdvance()
    {
        RaLi = 12;
        auto g = recorder();
        druckeZusatz(*g, QStringLiteral("Bemerkung"), 500, 450);
        QCOMPARE(g->lines(), QStringList{QStringLiteral("text \"Bemerkung\" 57,520 w450 Arial 10")});
        // y advances by height / factor, cut toward zero.
        factor = 2;
        Texteigenschaft(*g);
        int y = 100;
        const QString t = QStringLiteral("Zeile eins\nZeile zwei");
        const double h = g->stringHeight(t, 200 * 2);
        Wraptext1(*g, t, 45, y, 200);
        QCOMPARE(y, int(std::trunc(h / 2 + 100)));
        // An empty text draws nothing visible and takes no room.
        y = 100;
        Wraptext1(*g, QStringLiteral("   "), 45, y, 200);
        QCOMPARE(y, 100);
    }

    void paginatedTextTwoPages()
    {
        gPrintOkay = true;   // printer path: the recording context stays
        RaLi = 10;
        RaOb = 5;
        GraphicsRef g = recorder();
        auto *rec = static_cast<RecordingGraphics *>(g.get());
        // Twelve words of which about eight fit above the limit.
        QStringList words;
        for (int i = 1; i <= 12; ++i)
            words << QStringLiteral("Wort%1").arg(i);
        const QString text = words.join(QLatin1Char(' '));
        const double lineH = g->stringHeight(QStringLiteral("X"), 0);
        int y = 700 - int(lineH * 3.5);   // room for three lines
        int page = 0;
        WraptextSeitenumbruch(g, 595, 842, text, 57, y, 40, 700, QStringLiteral("Zeugnis für Anna"), page);
        QCOMPARE(page, 2);
        QCOMPARE(g.get(), static_cast<Graphics *>(rec));
        const QStringList l = rec->lines();
        QCOMPARE(l.size(), 7);
        QVERIFY(l.at(0).startsWith(QStringLiteral("text \"Wort1 Wort2 Wort3")));
        QVERIFY(l.at(1).startsWith(QStringLiteral("text \"Seite 1\" ")));
        QVERIFY(l.at(1).endsWith(QStringLiteral(",730 Arial 9")));
        QCOMPARE(l.at(2), QStringLiteral("newpage"));
        QCOMPARE(l.at(3), QStringLiteral("text \"Zeugnis für Anna\" 57,50 Arial 10"));
        QVERIFY(l.at(4).startsWith(QStringLiteral("text \"Seite 2\" ")));
        QVERIFY(l.at(4).endsWith(QStringLiteral(",50 Arial 10")));
        QCOMPARE(l.at(5), QStringLiteral("line 55,52 560,52"));
        QVERIFY(l.at(6).endsWith(QStringLiteral("Wort12\" 57,72 w40 Arial 10")));
        // The first page part fits its room, the break fell at a blank, and no
        // word is lost or doubled.
        const QString first = rec->primitives().at(0).text;
        const QString second = rec->primitives().at(6).text;
        QCOMPARE(first + QLatin1Char(' ') + second, text);
        QVERIFY(g->stringHeight(first, 40) <= 700 - (700 - int(lineH * 3.5)));
        // The page number right-aligned at RaLi + 530.
        g->textSize = 9;
        const double w1 = g->stringWidth(QStringLiteral("Seite 1"));
        g->textSize = 10;
        QCOMPARE(rec->primitives().at(1).x, std::trunc(540 - w1));
        QCOMPARE(y, 72 + int(g->stringHeight(second, 40)));
    }

    void paginatedHeadingMovesWithItsText()
    {
        gPrintOkay = true;
        GraphicsRef g = recorder();
        auto *rec = static_cast<RecordingGraphics *>(g.get());
        const QString text = QStringLiteral("Einleitung.\nArbeitsverhalten: Sie arbeitet gut mit und hilft.");
        // Room for two lines; the wrap width ends the second line after the colon.
        const double lineH = g->stringHeight(QStringLiteral("X"), 0);
        const int width = int(g->stringWidth(QStringLiteral("Arbeitsverhalten:"))) + 5;
        QVERIFY(g->stringWidth(QStringLiteral("Arbeitsverhalten: Sie")) > width);
        int y = 700 - int(lineH * 2.5);
        int page = 0;
        WraptextSeitenumbruch(g, 595, 842, text, 45, y, width, 700, QStringLiteral("Kopf"), page);
        QCOMPARE(page, 2);
        QCOMPARE(rec->primitives().at(0).text, QStringLiteral("Einleitung."));
        QCOMPARE(rec->primitives().last().text, QStringLiteral("Arbeitsverhalten: Sie arbeitet gut mit und hilft."));
    }

    void paginatedUnbreakableRunEnds()
    {
        gPrintOkay = true;
        GraphicsRef g = recorder();
        int y = 690;
        int page = 0;
        WraptextSeitenumbruch(g, 595, 842, QString(400, QLatin1Char('x')), 45, y, 100, 700, QStringLiteral("K"), page);
        QCOMPARE(page, 2);
    }

    void previewPages_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("A4 portrait") << false << 595 << 842;
        QTest::newRow("A4 landscape") << true << 842 << 595;
    }
    void previewPages()
    {
        QFETCH(bool, landscape);
        QFETCH(int, w);
        QFETCH(int, h);
        PrintSetup setup;
        if (landscape)
            setup.layout.setOrientation(QPageLayout::Landscape);
        QCOMPARE(setup.pageWidth(), w);
        QCOMPARE(setup.pageHeight(), h);
        const bool drawn = drawPreview(setup, [](GraphicsRef &g, int pw, int ph) {
            QVERIFY(SeiteEinrichten(g, pw, ph));
            Texteigenschaft(*g);
            drawstring1(*g, QStringLiteral("Seite eins"), 50, 50);
            for (int i = 0; i < 3; ++i)
                neueSeite(g, pw, ph);
        });
        QVERIFY(drawn);
        QCOMPARE(p.size(), 5);
        QCOMPARE(Seitenzahl, 4);
        QCOMPARE(bild, 3);
        QVERIFY(!p.at(4));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(p.at(i)->size(), QSize(2 * w, 2 * h));
        // A one-page document afterwards leaves no page of the earlier one.
        drawPreview(setup, [](GraphicsRef &g, int pw, int ph) { SeiteEinrichten(g, pw, ph); });
        QCOMPARE(p.size(), 2);
        QVERIFY(p.at(0) && !p.at(1));
        QCOMPARE(Seitenzahl, 1);
        QCOMPARE(bild, 0);
    }

    void pagePictureSizeIsTruncated()
    {
        factor = 1.5;
        GraphicsRef g;
        QVERIFY(SeiteEinrichten(g, 595, 841));
        QCOMPARE(p.at(0)->size(), QSize(892, 1261));
    }

    void newPreviewPageGetsModuleSettings()
    {
        factor = 2;
        GraphicsRef g;
        QVERIFY(SeiteEinrichten(g, 595, 842));
        g->bold = true;
        g->textSize = 40;
        neueSeite(g, 595, 842);
        QVERIFY(!g->bold);   // a fresh page with the module's settings
        QCOMPARE(g->textSize, 20.0f);
    }

    void printerPathLeavesContext()
    {
        ScriptedUserInteraction sui;
        gPrintOkay = true;
        GraphicsRef g = recorder();
        Graphics *before = g.get();
        g->bold = true;
        QVERIFY(SeiteEinrichten(g, 595, 0));
        neueSeite(g, 595, 842);
        QCOMPARE(g.get(), before);
        QVERIFY(g->bold);
        QCOMPARE(static_cast<RecordingGraphics *>(g.get())->lines(), QStringList{QStringLiteral("newpage")});
        QVERIFY(p.isEmpty());
        QVERIFY(sui.messages().isEmpty());
    }

    void pageHeightZeroOnPreview()
    {
        ScriptedUserInteraction sui;
        GraphicsRef g;
        QVERIFY(!SeiteEinrichten(g, 595, 0));
        QVERIFY(!g);
        QCOMPARE(sui.messages(),
                 QStringList{QStringLiteral("Bitte den Drucker in 'Druckereinstellungen' auswählen und bestätigen.")});
    }

    void settingsFileRoundTrip()
    {
        TestHome home;
        PrintSetup s;
        s.layout.setOrientation(QPageLayout::Landscape);
        s.layout.setMargins(QMarginsF(20, 30, 0, 0));
        gThePrintSettings = s.setupText();
        QCOMPARE(gThePrintSettings, QStringLiteral("WaboSeite1;595;842;quer;20;30;0;0"));
        QVERIFY(PrinterWrite());
        gThePrintSettings.clear();
        PrinterLoad();
        QCOMPARE(filePrinter, home.file(QStringLiteral("PrinterMac.dat")));
        QCOMPARE(gThePrintSettings, s.setupText());
        PrintSetup back;
        QVERIFY(back.setSetupText(gThePrintSettings));
        QCOMPARE(back.pageWidth(), 842);
        QCOMPARE(back.pageHeight(), 595);
        QCOMPARE(back.layout.margins(QPageLayout::Point).left(), 20.0);
        // A missing file leaves the settings as they are.
        QFile::remove(home.file(QStringLiteral("PrinterMac.dat")));
        PrinterLoad();
        QCOMPARE(gThePrintSettings, s.setupText());
    }

    void settingsFileForeignOrEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("foreign text") << QByteArray("PMPageFormat MarginLeft=2500");
        QTest::newRow("binary") << QByteArray("\x00\x01binary set-up", 15);
        QTest::newRow("not UTF-8") << QByteArray("WaboSeite1;595;842;hoch;0;0;0;\xff");
        QTest::newRow("damaged") << QByteArray("WaboSeite1;abc;842;hoch;0;0;0;0");
        QTest::newRow("bad orientation") << QByteArray("WaboSeite1;595;842;schraeg;0;0;0;0");
    }
    void settingsFileForeignOrEmpty()
    {
        QFETCH(QByteArray, content);
        TestHome home;
        QFile f(home.file(QStringLiteral("PrinterMac.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        gThePrintSettings = PrintSetup().setupText();
        PrinterLoad();
        QCOMPARE(gThePrintSettings, QString());
    }

    void emptySettingsWriteEmptyFile()
    {
        TestHome home;
        gThePrintSettings.clear();
        QVERIFY(PrinterWrite());
        QCOMPARE(QFileInfo(home.file(QStringLiteral("PrinterMac.dat"))).size(), 0);
    }

    void pageSetupMargins()
    {
        ScriptedUserInteraction sui;
        gThePrintSettings = QStringLiteral("MarginLeft=2500;MarginTop=2500;MarginLeft=2500;MarginTop=25");
        sui.answer(false);   // cancelled: the replacements stay
        PageSetup();
        QCOMPARE(gThePrintSettings, QStringLiteral("MarginLeft=10;MarginTop=10;MarginLeft=2500;MarginTop=25"));
        sui.answer(true);    // confirmed: the dialog's format is taken
        PageSetup();
        PrintSetup s;
        QVERIFY(s.setSetupText(gThePrintSettings));
        QCOMPARE(s.pageHeight(), 842);
    }

    void setupForRun()
    {
        ScriptedUserInteraction sui;
        std::shared_ptr<PrintSetup> setup;
        gPrintOkay = true;
        sui.answer(false);
        DruckerSetup(setup);
        QVERIFY(!setup);
        QVERIFY(gPrintOkay);
        QCOMPARE(sui.lastMessage(), QStringLiteral("Bitte Seitenformat und Zeichensatz wählen."));
        sui.answer(false);
        printsettings(setup);
        QCOMPARE(sui.lastMessage(), QStringLiteral("Druckeinstellungen fehlen."));
        QVERIFY(!printerOk());
        // With settings: no dialog, a new object each run, preview path.
        gThePrintSettings = PrintSetup().setupText();
        sui.clear();
        DruckerSetup(setup);
        auto first = setup;
        DruckerSetup(setup);
        QVERIFY(setup && first && setup != first);
        QCOMPARE(setup->setupText(), first->setupText());
        QVERIFY(!gPrintOkay);
        QVERIFY(sui.log.isEmpty());
        QVERIFY(printerOk());
    }

    void textWindow()
    {
        MenueListboxPopup::windowisopen = false;
        Textfenster(QStringLiteral("Bemerkung"), QStringLiteral("Erster Text"));
        Preview1 *w = Preview1::instance();
        QVERIFY(w->isVisible());
        QVERIFY(MenueListboxPopup::windowisopen);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bemerkung"));
        QCOMPARE(w->text(), QStringLiteral("Erster Text"));
        // Open already: text and title change, the window stays where it is.
        Textfenster(QStringLiteral("Zweiter"), QStringLiteral("Neuer Text"));
        QCOMPARE(w->text(), QStringLiteral("Neuer Text"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Zweiter"));
        w->close();
        QVERIFY(!MenueListboxPopup::windowisopen);
    }

    void pdfHoldsTheLines()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("liste.pdf"));
        PrintSetup setup;
        const bool ok = printToPdf(file, setup, [](GraphicsRef &g, int pw, int ph) {
            QVERIFY(SeiteEinrichten(g, pw, ph));
            Texteigenschaft(*g);
            drawstring1(*g, QStringLiteral("Schülerdatei Größe"), 30, 40);
            CntrPrinting1(*g, 30, 550, 80, QStringLiteral("Übersicht der Versäumnisse"));
            neueSeite(g, pw, ph);
            drawstring1(*g, QStringLiteral("Zweite Seite: Äpfel"), 30, 40);
        });
        QVERIFY(ok);
        QProcess proc;
        proc.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(proc.waitForFinished(30000));
        const QString text = QString::fromUtf8(proc.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Schülerdatei Größe")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Übersicht der Versäumnisse")));
        QVERIFY(text.contains(QStringLiteral("Zweite Seite: Äpfel")));
        QCOMPARE(text.count(QLatin1Char('\f')), 2);   // two pages
        QCOMPARE(factor, 1.0);
        QVERIFY(gPrintOkay);
    }
};

QTEST_MAIN(TstDruck)
#include "tst_druck.moc"
