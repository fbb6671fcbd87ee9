// A line edit at rest painted by Feldmaler shows what QLineEdit paints.
#include "controls/Feldmaler.h"
#include "controls/Wabostil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPicture>
#include <QStyleFactory>
#include <QTest>

class TstFeldmaler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gleicheBilder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<QColor>("grund");
        QTest::addColumn<bool>("gesperrt");
        QTest::addColumn<bool>("kurz");
        const int links = Qt::AlignLeft | Qt::AlignVCenter;
        const int mitte = Qt::AlignCenter;
        const int rechts = Qt::AlignRight | Qt::AlignVCenter;
        QTest::newRow("leer") << QString() << links << QColor(Qt::white) << false << true;
        QTest::newRow("Note") << "E3-" << links << QColor(0xE9, 0xFF, 0xD9) << false << true;
        QTest::newRow("mittig") << "4+" << mitte << QColor(Qt::white) << false << true;
        QTest::newRow("rechts") << "12" << rechts << QColor(0xFF, 0xF1, 0xB3) << false << true;
        QTest::newRow("Leerzeichen") << " 2 " << rechts << QColor(Qt::white) << false << true;
        QTest::newRow("gesperrt") << "G1" << links << QColor(0xB7, 0xB7, 0xB7) << true << true;
        QTest::newRow("Umlaut") << "Öäü" << mitte << QColor(Qt::white) << false << true;
        // Too long for the field: QLineEdit scrolls it, and paints it itself.
        QTest::newRow("zu lang") << "Mathematik und Informatik" << links << QColor(Qt::white) << false << false;
        QTest::newRow("arabisch") << QString::fromUtf8("\u0645\u0631\u062D\u0628\u0627") << links << QColor(Qt::white)
                                  << false << false;
    }

    void gleicheBilder()
    {
        QFETCH(QString, text);
        QFETCH(int, ausrichtung);
        QFETCH(QColor, grund);
        QFETCH(bool, gesperrt);
        QFETCH(bool, kurz);
        for (const QString &basis : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            QApplication::setStyle(QStyleFactory::create(basis));
            Wabostil stil;
            auto feld = [&](QLineEdit &e) {
                e.setStyle(&stil);
                QPalette p = e.palette();
                p.setColor(QPalette::Base, grund);
                p.setColor(QPalette::Text, QColor(0, 0, 0xFF));
                e.setPalette(p);
                e.setAlignment(Qt::Alignment(ausrichtung));
                e.setText(text);
                e.setEnabled(!gesperrt);
                e.resize(44, 22);
                Wabostil::deckend(&e);
            };
            QLineEdit vorbild, gemalt;
            feld(vorbild);
            feld(gemalt);
            Feldmaler::einsetzen(&gemalt);
            const QImage erwartet = vorbild.grab().toImage();
            QCOMPARE(gemalt.grab().toImage(), erwartet);
            QCOMPARE(Feldmaler::kurzGemalt(&gemalt), kurz);
        }
    }

    // Drawn for a printer or into a picture, the field paints itself.
    void aufDrucker()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QLineEdit feld;
        feld.setText(QStringLiteral("E3"));
        feld.resize(44, 22);
        Feldmaler::einsetzen(&feld);
        feld.grab();
        QVERIFY(Feldmaler::kurzGemalt(&feld));
        QPicture bild;
        feld.render(&bild);
        QVERIFY(!Feldmaler::kurzGemalt(&feld));
    }

    // With the focus the field paints itself (cursor, selection).
    void mitFokus()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QLineEdit feld;
        feld.setText(QStringLiteral("E3"));
        Feldmaler::einsetzen(&feld);
        feld.show();
        feld.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&feld));
        feld.setFocus();
        QTRY_VERIFY(feld.hasFocus());
        feld.grab();
        QVERIFY(!Feldmaler::kurzGemalt(&feld));
        feld.clearFocus();
        feld.grab();
        QVERIFY(Feldmaler::kurzGemalt(&feld));
    }
};

QTEST_MAIN(TstFeldmaler)
#include "tst_feldmaler.moc"
