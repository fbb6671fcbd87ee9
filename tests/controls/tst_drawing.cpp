// What the controls draw and how they follow their list boxes.
#include "controls/AutoButton.h"
#include "controls/Farben.h"
#include "controls/Autolistbox.h"
#include "controls/GradientBox.h"
#include "controls/ListBoxHeader.h"
#include "controls/SelectCellLB.h"
#include "controls/class_iOS_Button.h"
#include "controls/imSplitter.h"
#include "controls/sbExtendsGraphics.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyleFactory>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TstDrawing : public QObject {
    Q_OBJECT
    static void giveBluePicture(AutoButton &b)
    {
        QImage pic(26, 26, QImage::Format_ARGB32);
        pic.fill(qRgb(40, 80, 160));
        b.resize(26, 26);
        b.setBackdrop(QPixmap::fromImage(pic));
    }

private Q_SLOTS:
    void derivedPictures()
    {
        QImage src(2, 2, QImage::Format_ARGB32);
        src.setPixel(0, 0, qRgb(255, 255, 255));
        src.setPixel(1, 0, qRgb(254, 255, 255));
        src.setPixel(0, 1, QColor::fromHsvF(0.5f, 0.5f, 0.9f).rgb());
        src.setPixel(1, 1, qRgb(10, 10, 10));
        const QImage pressed = AutoButton::makePressedIcon(src, QSize(3, 2));
        const QImage disabled = AutoButton::makeDisabledIcon(src, QSize(3, 2));
        QCOMPARE(pressed.size(), QSize(3, 2));
        QCOMPARE(qAlpha(pressed.pixel(0, 0)), 0);            // white: transparent
        QCOMPARE(qAlpha(pressed.pixel(2, 0)), 0);            // beyond the source: white
        QVERIFY(qAlpha(pressed.pixel(1, 0)) == 255 && qRed(pressed.pixel(1, 0)) < 254);
        float h, s, v;
        QColor(pressed.pixel(0, 1)).getHsvF(&h, &s, &v);
        QVERIFY(qAbs(v - 0.7f) < 0.01f);
        QVERIFY(qAbs(h - 0.5f) < 0.01f);
        QCOMPARE(QColor(pressed.pixel(1, 1)).value(), 0);   // below 0.2: black
        QCOMPARE(qAlpha(disabled.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(disabled.pixel(1, 0)), 130);
        QCOMPARE(qAlpha(disabled.pixel(1, 1)), 130);
    }

    void buttonWidget()
    {
        AutoButton b;
        giveBluePicture(b);
        QSignalSpy actions(&b, &AutoButton::Action);
        QSignalSpy downs(&b, &AutoButton::MouseDown);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(b.currentPicture(), b.pressedIcon);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(actions.count(), 1);
        QCOMPARE(b.currentPicture(), b.enabledIcon);
        // Disabled by its window after opening: the picture changes only at
        // a release, and the control takes no click.
        b.setEnabled(false);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(actions.count(), 1);
        QCOMPARE(downs.count(), 1);
    }

    // A window disables its save button before it shows and enables it when
    // the user starts a new entry: the button then looks and acts enabled.
    void buttonEnabledAfterOpening()
    {
        AutoButton b;
        giveBluePicture(b);
        b.setEnabled(false);
        QSignalSpy actions(&b, &AutoButton::Action);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QCOMPARE(b.currentPicture(), b.disabledIcon);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(actions.count(), 0);
        b.setEnabled(true);
        QCOMPARE(b.currentPicture(), b.enabledIcon);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(actions.count(), 1);
    }

    void gradientBoxPaint()
    {
        GradientBox box;
        box.resize(48, 26);
        box.setDefaultFill(2);
        box.setText(QString());
        QSignalSpy painted(&box, &GradientBox::Paint);
        const QImage img = box.grab().toImage();
        QCOMPARE(painted.count(), 1);
        QCOMPARE(QColor(img.pixel(24, 5)).rgb() & 0xFFFFFF, 0x666666u);   // first gradient line in colour A
        QCOMPARE(QColor(img.pixel(24, 3)).rgb() & 0xFFFFFF, 0xCCCCCCu);   // inner frame in colour B
        QCOMPARE(QColor(img.pixel(24, 1)).rgb() & 0xFFFFFF, 0x666666u);   // the box in colour A
        QVERIFY(qRed(img.pixel(24, 20)) > 0xB0);                          // towards colour B at the bottom
    }

    void writeStringTooWide_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("centred") << 1;
        QTest::newRow("right") << 2;
    }
    void writeStringTooWide()
    {
        // A text wider than the area starts at the margin and is cut with an ellipsis.
        QFETCH(int, alignment);
        const QString text = QStringLiteral("Ein sehr langer Text, der nicht in das Feld passt");
        QImage got(100, 30, QImage::Format_RGB32), want(100, 30, QImage::Format_RGB32);
        got.fill(Qt::white);
        want.fill(Qt::white);
        {
            QPainter g(&got);
            sbExtendsGraphics::WriteString(g, 100, 30, text, alignment, 10);
            QPainter w(&want);
            // Condensed to three quarters at most, then cut.
            QFont f = w.font();
            f.setStretch(75);
            w.setFont(f);
            const QFontMetrics fm(w.font());
            w.drawText(10, int(fm.ascent() + (30 - fm.height()) / 2.0), fm.elidedText(text, Qt::ElideRight, 80));
        }
        QCOMPARE(got, want);
    }

    // A text a little too wide is drawn narrower, whole, without an ellipsis.
    void writeStringCondensed()
    {
        QImage probe(10, 10, QImage::Format_RGB32);
        QPainter measure(&probe);
        const int natural = QFontMetrics(measure.font()).horizontalAdvance(QStringLiteral("1. Hj"));
        measure.end();
        const int width = natural * 9 / 10 + 20;   // 90 % of the text fits between the margins
        QImage got(width, 30, QImage::Format_RGB32), want(width, 30, QImage::Format_RGB32);
        got.fill(Qt::white);
        want.fill(Qt::white);
        {
            QPainter g(&got);
            sbExtendsGraphics::WriteString(g, width, 30, QStringLiteral("1. Hj"), 1, 10);
            QPainter w(&want);
            QFont f = w.font();
            f.setStretch(qMax(75, int(100.0 * (width - 20) / natural)));
            w.setFont(f);
            const QFontMetrics fm(w.font());
            QVERIFY(fm.horizontalAdvance(QStringLiteral("1. Hj")) <= width - 20);
            w.drawText(sbExtendsGraphics::WriteStringX(width, fm.horizontalAdvance(QStringLiteral("1. Hj")), 1, 10),
                       int(fm.ascent() + (30 - fm.height()) / 2.0), QStringLiteral("1. Hj"));
        }
        QCOMPARE(got, want);
    }

    void gradientBoxClickOutside()
    {
        GradientBox box;
        box.resize(48, 26);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicks(&box, &GradientBox::Click);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(box.isDown());
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(80, 40));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 80);
        QVERIFY(box.isHover() && !box.isDown());
    }

    void iosButton()
    {
        class_iOS_Button b;
        b.resize(120, 22);
        b.Initialize(11, QStringLiteral("Klasse"), false, 0x000000, 0x0000FF);
        QSignalSpy changed(&b, &class_iOS_Button::ValueChanged);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(500, 5));   // outside still flips
        QVERIFY(b.Value());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(b.pictureName(), QStringLiteral("ButtonQuadrChecked.png"));
        b.setValue(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(b.captionX(), 22);
        b.xtext = 12;
        QCOMPARE(b.captionX(), 24);
        b.xradio = true;
        QCOMPARE(b.captionX(), 22);
        QCOMPARE(b.pictureName(), QStringLiteral("round2.png"));
    }

    void headerFollowsList()
    {
        QWidget window;
        QTableWidget list(3, 3, &window);
        list.setGeometry(10, 36, 300, 200);
        list.verticalHeader()->setDefaultSectionSize(26);
        list.horizontalHeader()->setMinimumSectionSize(0);
        list.setColumnWidth(0, 180);
        list.setColumnWidth(1, 8);
        list.setColumnWidth(2, 60);
        ListBoxHeader3 header(&window);
        header.setGeometry(1, 2, 3, 4);
        header.grab();
        QCOMPARE(header.geometry(), QRect(1, 2, 3, 4));   // not attached: keeps its place
        header.Attach_to_Listbox(&list);
        header.Add_Header(QStringLiteral("Name"));
        header.Add_Header(QStringLiteral(" "));
        header.Add_Header(QStringLiteral("Endnote"));
        header.grab();
        QCOMPARE(header.height(), 26);
        QCOMPARE(header.y(), 11);
        QCOMPARE(header.x(), 10);
        QCOMPARE(header.width(), 300);
        QCOMPARE(header.columnWidths(), (QVector<int>{180, 8, 60}));
        const QImage img = header.grab().toImage();
        QCOMPARE(QColor(img.pixel(180, 12)), QColor(195, 195, 195));
        QCOMPARE(QColor(img.pixel(188, 12)), QColor(195, 195, 195));

        // A header one pixel high paints without failing.
        list.verticalHeader()->setMinimumSectionSize(1);
        list.verticalHeader()->setDefaultSectionSize(1);
        header.grab();
        QCOMPARE(header.height(), 1);
    }

    void autolistbox()
    {
        Autolistbox list;
        list.setColumnCount(3);
        list.setRowCount(3);
        const char *rows[3][2] = {{"Cramer", "Anna"}, {"Abel", "Carla"}, {"Berg", "Bea"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                list.setItem(r, c + 1, new QTableWidgetItem(QString::fromLatin1(rows[r][c])));
        QCOMPARE(list.rowColor(0), Autolistbox::EvenRow);
        QCOMPARE(list.rowColor(1), Autolistbox::OddRow);
        QCOMPARE(list.rowsToRepaint(0), (QList<int>{0, 1, 2}));
        QVERIFY(list.rowsToRepaint(5).isEmpty());
        list.HeaderPressed(2);
        QCOMPARE(list.item(0, 2)->text(), QStringLiteral("Anna"));
        list.HeaderPressed(1);
        QCOMPARE(list.item(0, 1)->text(), QStringLiteral("Abel"));
    }

    void autolistboxHover()
    {
        Autolistbox list;
        list.setColumnCount(2);
        list.setRowCount(1);
        list.setItem(0, 0, new QTableWidgetItem(QString()));
        list.setItem(0, 1, new QTableWidgetItem(QString()));
        list.resize(200, 100);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Column 1: the current cell (column 0) carries the style's focus look.
        const QRect cell = list.visualItemRect(list.item(0, 1));
        const QPoint probe = cell.center();
        auto colourAt = [&] { return QColor(list.viewport()->grab().toImage().pixel(probe)); };
        QCOMPARE(colourAt(), QColor(229, 252, 255));
        QTest::mouseMove(list.viewport(), probe);
        QTRY_COMPARE(list.hoverRow(), 0);
        QCOMPARE(colourAt(), QColor(150, 200, 255));
        // The pointer below the last row: no row highlighted.
        QTest::mouseMove(list.viewport(), QPoint(probe.x(), cell.bottom() + 20));
        QTRY_COMPARE(list.hoverRow(), -1);
        QCOMPARE(colourAt(), QColor(229, 252, 255));
        // A selected row never shows the highlight.
        QTest::mouseMove(list.viewport(), probe);
        QTRY_COMPARE(list.hoverRow(), 0);
        list.selectRow(0);
        QVERIFY(colourAt() != QColor(150, 200, 255));
    }

    // Rows scrolled under a resting pointer (arrow keys through a long list):
    // the highlight is on the row under the pointer, not on the row that was.
    void autolistboxHoverScroll()
    {
        Autolistbox list;
        list.setColumnCount(1);
        list.setRowCount(40);
        for (int r = 0; r < 40; ++r)
            list.setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        list.resize(200, 120);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QPoint zeiger = list.visualItemRect(list.item(1, 0)).center();
        QTest::mouseMove(list.viewport(), zeiger);
        QTRY_COMPARE(list.hoverRow(), 1);
        list.scrollToItem(list.item(30, 0), QAbstractItemView::PositionAtTop);
        QCOMPARE(list.hoverRow(), list.rowAt(zeiger.y()));
        QVERIFY(list.hoverRow() >= 30);
    }

    // Cells drawn from kept shapes show what the style draws: plain names,
    // umlauts, an empty cell, a chosen row, a name too long (elided by the
    // style), the current cell of the focused list.
    void autolistboxZellen()
    {
        for (const QString &basis : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            QApplication::setStyle(QStyleFactory::create(basis));
            Autolistbox list;
            list.setColumnCount(2);
            const QStringList namen = {QStringLiteral("Schröder"), QStringLiteral("Öztürk"), QString(),
                                       QStringLiteral("Müller-Lüdenscheidt-Hohenzollern"), QStringLiteral("Abel")};
            list.setRowCount(namen.size());
            for (int r = 0; r < namen.size(); ++r) {
                list.setItem(r, 0, new QTableWidgetItem(namen.at(r)));
                list.setItem(r, 1, new QTableWidgetItem(QStringLiteral("Anna")));
            }
            list.setColumnWidth(0, 90);
            list.resize(200, 140);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            list.selectRow(1);
            auto bild = [&](bool kurz) {
                Autolistbox::kurzeZellen = kurz;
                return list.viewport()->grab().toImage();
            };
            QCOMPARE(bild(true), bild(false));
            list.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&list));
            list.setFocus();
            QTRY_VERIFY(list.hasFocus());
            QCOMPARE(bild(true), bild(false));
            Autolistbox::kurzeZellen = true;
        }
    }

    // Choosing another whole row leaves the column header as it is: it is
    // not repainted, and it shows what a fresh header shows.
    void autolistboxHeaderRepaint()
    {
        Autolistbox list;
        list.setColumnCount(2);
        list.setRowCount(4);
        list.setSelectionBehavior(QAbstractItemView::SelectRows);
        list.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Vorname")});
        for (int r = 0; r < 4; ++r)
            list.setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        list.resize(200, 150);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        struct Zaehler : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } zaehler;
        QWidget *kopf = list.horizontalHeader()->viewport();
        kopf->installEventFilter(&zaehler);
        auto gemalt = [&](auto schritt) {
            zaehler.paints = 0;
            schritt();
            QCoreApplication::processEvents();
            return zaehler.paints;
        };
        QVERIFY(gemalt([&] { list.selectRow(0); }) > 0);   // nothing chosen before
        const QImage nachErsterWahl = kopf->grab().toImage();
        QCOMPARE(gemalt([&] { list.selectRow(2); }), 0);
        QCOMPARE(gemalt([&] { list.selectRow(3); }), 0);
        kopf->update();
        QCoreApplication::processEvents();
        QCOMPARE(kopf->grab().toImage(), nachErsterWahl);
        QVERIFY(gemalt([&] { list.clearSelection(); }) > 0);
        QVERIFY(gemalt([&] { list.selectAll(); }) > 0);   // whole columns chosen: the sections change
    }

    void selectCell()
    {
        SelectCellLB strip;
        strip.fillLetters();
        QCOMPARE(strip.item(1, 0)->text(), QStringLiteral("N"));
        QCOMPARE(strip.SelectedRow, -1);
        QSignalSpy clicks(&strip, &SelectCellLB::CellClick);
        Q_EMIT strip.cellClicked(0, 3);
        Q_EMIT strip.cellClicked(0, 3);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(strip.SelectedRow, 0);
        QCOMPARE(strip.SelectedColumn, 3);
        QVERIFY(strip.selectedItems().isEmpty());
        strip.open();
        QCOMPARE(strip.SelectedColumn, -1);
        // The owner paints after the strip's own background.
        QSignalSpy painted(&strip, &SelectCellLB::CellBackgroundPaint);
        strip.resize(199, 30);
        strip.grab();
        QVERIFY(painted.count() > 0);
    }

    void splitterPaintsAndMovesLists()
    {
        QWidget window;
        window.resize(997, 600);
        QWidget left(&window), right(&window);
        left.setGeometry(0, 0, 100, 500);
        right.setGeometry(110, 0, 200, 500);
        imSplitter bar(&window);
        bar.setGeometry(100, 0, 10, 584);
        bar.AddControl(&left, true);
        bar.AddControl(&right, false);
        bar.open();
        bar.MoveSplitter(30, 0);
        QCOMPARE(bar.x(), 130);
        QCOMPARE(left.width(), 130);
        QCOMPARE(right.geometry(), QRect(140, 0, 170, 500));
        const QImage img = bar.grab().toImage();
        QCOMPARE(QColor(img.pixel(5, 100)), QColor(0xD6, 0xD8, 0xD8));
        QCOMPARE(QColor(img.pixel(5, 277)), QColor(0xFF, 0, 0));   // middle dot at x 4..7, y 276..279

        // The window gets the bar's mouse events; a colour set on the bar is only kept.
        QSignalSpy downs(&bar, &imSplitter::MouseDown);
        QSignalSpy ups(&bar, &imSplitter::MouseUp);
        QSignalSpy dbl(&bar, &imSplitter::DoubleClick);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(5, 50));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(5, 50));
        QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(5, 50));
        QVERIFY(downs.count() >= 1);
        QCOMPARE(downs.first().at(1).toInt(), 50);
        QVERIFY(ups.count() >= 1);
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(bar.IsDockedPosition(), SplitterLogic::NotDocked);   // DoubleClickAction 0
        bar.logic().setBackColor(0x123456);
        QCOMPARE(bar.logic().BackColor(), QRgb(0x123456));
        QCOMPARE(bar.grab().toImage().pixel(5, 277), img.pixel(5, 277));
    }
    // The red mark of a picture button: the button's size, all FF6666,
    // made anew at the current size on every call.
    void redMark()
    {
        QPushButton b;
        b.resize(100, 20);
        Farben::rot(&b);
        QImage img = b.icon().pixmap(QSize(100, 20)).toImage();
        QCOMPARE(img.size(), QSize(100, 20));
        QCOMPARE(QColor(img.pixel(0, 0)), QColor(0xFF, 0x66, 0x66));
        QCOMPARE(QColor(img.pixel(99, 19)), QColor(0xFF, 0x66, 0x66));
        b.resize(60, 30);
        Farben::rot(&b);
        QCOMPARE(b.icon().availableSizes().size(), 1);
        QCOMPARE(b.icon().availableSizes().first(), QSize(60, 30));
    }

};

QTEST_MAIN(TstDrawing)
#include "tst_drawing.moc"
