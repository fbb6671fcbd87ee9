// The preview window: opening size, fitting, paging, print and close, and
// the whole preview-then-print run.

#include "ScriptedUserInteraction.h"

#include "printing/Druck.h"
#include "printing/PrintPreview.h"

#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

using namespace Druck;

class TstPrintPreview : public QObject {
    Q_OBJECT

private:
    // Preview pages of the given pixel size (count pages).
    void makePages(int count, QSize size)
    {
        p.clear();
        for (int i = 0; i < count; ++i)
            p << newPagePicture(size.width(), size.height());
        p << nullptr;
        Seitenzahl = count;
        bild = count - 1;
    }
    void paint(PrintPreview &w)
    {
        QImage img(w.canvas()->size(), QImage::Format_ARGB32);
        QPainter painter(&img);
        w.paintCanvas(painter, img.width(), img.height());
    }

private Q_SLOTS:
    void init()
    {
        factor = 2;
        gPrintOkay = false;
        printprev = false;
    }

    void portraitPageOnWideScreen()
    {
        makePages(1, QSize(1190, 1684));
        auto original = p.at(0);
        PrintPreview w(nullptr, QSize(1440, 900));
        QVERIFY(printprev);
        QCOMPARE(bild, 0);
        QCOMPARE(w.size(), QSize(1205, 720));
        QCOMPARE(w.pos(), QPoint(117, 90));
        QCOMPARE(w.canvas()->size(), QSize(1190, 651));
        QCOMPARE(w.leftmargin, 0);
        paint(w);
        QCOMPARE(w.factor1, 1.0);
        QCOMPARE(p.at(0), original);   // no copy was made
        QCOMPARE(w.horizontalBar()->minimum(), -595);
        QCOMPARE(w.horizontalBar()->maximum(), 595);
        QCOMPARE(w.verticalBar()->minimum(), -1358);
        QCOMPARE(w.verticalBar()->maximum(), 1358);
    }

    void landscapePageIsFitted()
    {
        makePages(1, QSize(1684, 1190));
        PrintPreview w(nullptr, QSize(1440, 900));
        QCOMPARE(w.size(), QSize(1200, 720));
        QCOMPARE(w.pos().x(), 120);
        QCOMPARE(w.canvas()->size(), QSize(1185, 651));
        paint(w);
        QVERIFY(qAbs(w.factor1 - 0.70368) < 1e-4);
        QCOMPARE(p.at(0)->size(), QSize(1185, 837));
        QCOMPARE(w.horizontalBar()->maximum(), 1091);
        QCOMPARE(w.verticalBar()->maximum(), 864);
        paint(w);
        QCOMPARE(w.horizontalBar()->maximum(), 592);
        QCOMPARE(w.verticalBar()->maximum(), 511);
    }

    void scalePicture()
    {
        makePages(0, QSize());
        PrintPreview w(nullptr, QSize(1440, 900));
        auto src = newPagePicture(1191, 1684);
        QCOMPARE(w.ScalePicture(src, 0.5)->size(), QSize(595, 842));
        QCOMPARE(w.ScalePicture(src, 1.0), src);
        QVERIFY(!w.ScalePicture(nullptr, 0.5));
    }

    void paging()
    {
        makePages(3, QSize(400, 560));
        PrintPreview w(nullptr, QSize(1440, 900));
        QCOMPARE(w.pageLabel(), QStringLiteral("1"));
        w.previousPage();
        QCOMPARE(bild, 0);
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(bild, 1);
        QCOMPARE(w.pageLabel(), QStringLiteral("2"));
        w.nextPage();
        w.nextPage();   // stays on the last page
        QCOMPARE(bild, 2);
        QCOMPARE(w.pageLabel(), QStringLiteral("3"));
        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(bild, 1);
        // Paging back shows the page from its fitted copy.
        paint(w);
        auto fitted = p.at(1);
        w.previousPage();
        w.nextPage();
        QCOMPARE(w.pic, fitted);
    }

    void emptyDocument()
    {
        p.clear();
        PrintPreview w(nullptr, QSize(1440, 900));
        QCOMPARE(w.size(), QSize(580, 436));
        w.nextPage();
        w.previousPage();
        QCOMPARE(bild, 0);
        QCOMPARE(w.pageLabel(), QStringLiteral("1"));
        paint(w);
    }

    void printAndCloseButtons()
    {
        makePages(1, QSize(100, 140));
        {
            PrintPreview w(nullptr, QSize(1440, 900));
            w.show();
            w.findChild<QWidget *>(QStringLiteral("PrintButton1"));
            QTest::mouseClick(w.findChild<QToolButton *>(QStringLiteral("PrintButton1")), Qt::LeftButton);
            QVERIFY(gPrintOkay);
            QCOMPARE(factor, 1.0);
            QVERIFY(!printprev);
        }
        {
            PrintPreview w(nullptr, QSize(1440, 900));
            w.show();
            QVERIFY(printprev);
            QTest::mouseClick(w.findChild<QToolButton *>(QStringLiteral("Ausgang11")), Qt::LeftButton);
            QVERIFY(!gPrintOkay);
            QVERIFY(!printprev);
        }
    }

    void previewThenPrintRun()
    {
        ScriptedUserInteraction sui;
        gThePrintSettings = PrintSetup().setupText();
        int passes = 0;
        QList<double> factors;
        auto document = [&](GraphicsRef &g, int pw, int ph) {
            ++passes;
            factors << factor;
            if (!SeiteEinrichten(g, pw, ph))
                return;
            Texteigenschaft(*g);
            drawstring1(*g, QStringLiteral("Teilnehmerliste"), 50, 25);
            neueSeite(g, pw, ph);
        };
        int pagesSeen = 0;
        QTimer::singleShot(0, [&] {
            PrintPreview *w = PrintPreview::openWindow();
            QVERIFY(w);
            pagesSeen = Seitenzahl;
            w->printCommand();
        });
        sui.answer(false);   // printer dialog cancelled
        runPrintJob(document, true);
        QCOMPARE(pagesSeen, 2);
        QCOMPARE(passes, 1);
        QCOMPARE(factors, QList<double>{2.0});
        QVERIFY(gPrintOkay);
        QCOMPARE(sui.log.size(), 1);
        QCOMPARE(sui.log.first().kind, QStringLiteral("print"));
        // Closed without printing: the printer dialog is not opened.
        sui.clear();
        QTimer::singleShot(0, [&] { PrintPreview::openWindow()->exitCommand(); });
        runPrintJob(document, true);
        QVERIFY(sui.log.isEmpty());
        QVERIFY(!printprev);
    }
};

QTEST_MAIN(TstPrintPreview)
#include "tst_printpreview.moc"
