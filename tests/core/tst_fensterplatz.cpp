#include "core/DateiverwaltungUa.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

using namespace DateiverwaltungUa;

class TestFensterplatz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void position_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("example") << QSize(1440, 900) << QSize(600, 401) << QPoint(840, 249);
        QTest::newRow("full width") << QSize(1440, 900) << QSize(1440, 300) << QPoint(0, 300);
        QTest::newRow("too tall") << QSize(1440, 900) << QSize(200, 1001) << QPoint(1240, -50);
    }
    void position()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        QCOMPARE(rechterRand(screen, window), expected);
    }

    void placesOnTheMainScreen()
    {
        QWidget w;
        w.resize(200, 100);
        WindowToRight(&w);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(w.frameGeometry().right(), screen.right());
        QCOMPARE(w.size(), QSize(200, 100));
    }
};

QTEST_MAIN(TestFensterplatz)
#include "tst_fensterplatz.moc"
