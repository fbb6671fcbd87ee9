// The program's style draws what its base style draws: line-edit panels
// and scroll bars from its caches or in bands, the same pixels either way.
#include "controls/Wabostil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QTabBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Zeichnen = std::function<void(const QStyle &, QPainter &)>;

// One drawing by `stil` on a window-coloured picture.
QImage bild(const QStyle &stil, QSize groesse, const Zeichnen &zeichnen)
{
    QImage img(groesse, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xEC, 0xEC, 0xEC));
    QPainter p(&img);
    zeichnen(stil, p);
    return img;
}

// The largest difference of a colour channel between two pictures.
int abweichung(const QImage &a, const QImage &b)
{
    int max = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            max = qMax(max, qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                 qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q)))));
        }
    return max;
}

QStyleOptionFrame feld(QRect r, QStyle::State zustand, QColor grund)
{
    QStyleOptionFrame o;
    o.rect = r;
    o.state = zustand;
    o.palette = QApplication::palette();
    o.palette.setColor(QPalette::Base, grund);
    o.lineWidth = 1;
    return o;
}

QStyleOptionSlider balken(QRect r, int wert, QStyle::State zustand)
{
    QStyleOptionSlider o;
    o.rect = r;
    o.palette = QApplication::palette();
    o.orientation = r.width() > r.height() ? Qt::Horizontal : Qt::Vertical;
    o.state = zustand | (o.orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    o.minimum = 0;
    o.maximum = 220;
    o.pageStep = 28;
    o.singleStep = 1;
    o.sliderPosition = o.sliderValue = wert;
    o.subControls = QStyle::SC_All;
    o.activeSubControls = QStyle::SC_None;
    return o;
}

QStyleOptionTab reiter(QRect r, QStyle::State zustand, QStyleOptionTab::TabPosition lage,
                       QStyleOptionTab::SelectedPosition gewaehlt)
{
    QStyleOptionTab o;
    o.rect = r;
    o.state = zustand;
    o.palette = QApplication::palette();
    o.shape = QTabBar::RoundedNorth;
    o.position = lage;
    o.selectedPosition = gewaehlt;
    o.text = QStringLiteral("Noten");
    return o;
}

} // namespace

class TstWabostil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gleicheBilder_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<Zeichnen>("zeichnen");
        QTest::addColumn<int>("toleranz");

        const QStyle::State an = QStyle::State_Enabled | QStyle::State_Active;
        auto panel = [](QStyleOptionFrame o) {
            return Zeichnen([o](const QStyle &s, QPainter &p) { s.drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p); });
        };
        auto leiste = [](QStyleOptionSlider o) {
            return Zeichnen([o](const QStyle &s, QPainter &p) { s.drawComplexControl(QStyle::CC_ScrollBar, &o, &p); });
        };
        // The copied panel is blended once where the style blends its
        // outline over the base: a rounding step of difference at most.
        const QRect f(3, 2, 36, 22);
        QTest::newRow("Feld") << "Fusion" << QSize(44, 28) << panel(feld(f, an, Qt::white)) << 2;
        QTest::newRow("Feld mit Fokus") << "Fusion" << QSize(44, 28) << panel(feld(f, an | QStyle::State_HasFocus, Qt::white)) << 2;
        QTest::newRow("Feld grün") << "Fusion" << QSize(44, 28) << panel(feld(f, an, QColor(0xE9, 0xFF, 0xD9))) << 2;
        QTest::newRow("Feld gesperrt") << "Fusion" << QSize(44, 28) << panel(feld(f, QStyle::State_None, Qt::white)) << 2;
        // Tab shapes, which the style draws a little beyond the tab (the
        // chosen one, reaching into the page, is drawn by the style).
        auto form = [](QStyleOptionTab o) {
            return Zeichnen([o](const QStyle &s, QPainter &p) { s.drawControl(QStyle::CE_TabBarTabShape, &o, &p); });
        };
        const QRect t(6, 6, 110, 24);
        QTest::newRow("Reiter gewählt") << "Fusion" << QSize(124, 40)
                                        << form(reiter(t, an | QStyle::State_Selected, QStyleOptionTab::Beginning,
                                                       QStyleOptionTab::NotAdjacent))
                                        << 2;
        QTest::newRow("Reiter daneben") << "Fusion" << QSize(124, 40)
                                        << form(reiter(t, an, QStyleOptionTab::Middle,
                                                       QStyleOptionTab::PreviousIsSelected))
                                        << 2;
        QTest::newRow("Reiter am Ende") << "Fusion" << QSize(124, 40)
                                        << form(reiter(t, an | QStyle::State_MouseOver, QStyleOptionTab::End,
                                                       QStyleOptionTab::NotAdjacent))
                                        << 2;
        // The scroll bars, at their own origin as a scroll bar paints itself:
        // groove copied and the rest drawn, or all drawn in bands.
        for (const QString &basis : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            for (int wert : {0, 97, 220}) {
                QTest::addRow("%s: Leiste bei %d", qPrintable(basis), wert)
                    << basis << QSize(20, 530) << leiste(balken(QRect(0, 0, 14, 518), wert, an)) << 0;
            }
            QTest::addRow("%s: gesperrte Leiste", qPrintable(basis))
                << basis << QSize(20, 530) << leiste(balken(QRect(0, 0, 14, 518), 50, QStyle::State_None)) << 0;
            QTest::addRow("%s: kurze Leiste", qPrintable(basis))
                << basis << QSize(20, 90) << leiste(balken(QRect(0, 0, 14, 80), 50, an)) << 0;
            QTest::addRow("%s: waagrechte Leiste", qPrintable(basis))
                << basis << QSize(300, 20) << leiste(balken(QRect(0, 0, 290, 14), 50, an)) << 0;
        }
    }

    void gleicheBilder()
    {
        QFETCH(QString, basis);
        QFETCH(QSize, groesse);
        QFETCH(Zeichnen, zeichnen);
        QFETCH(int, toleranz);
        QApplication::setStyle(QStyleFactory::create(basis));
        const std::unique_ptr<QStyle> vorbild(QStyleFactory::create(basis));
        Wabostil stil;
        const QImage erwartet = bild(*vorbild, groesse, zeichnen);
        // Drawn twice: the second time from the cache where there is one.
        for (int mal = 0; mal < 2; ++mal)
            QVERIFY2(abweichung(bild(stil, groesse, zeichnen), erwartet) <= toleranz, qPrintable(QString::number(mal)));
    }

    // An opaque field shows what a field filling its background shows;
    // under another base style it fills its background.
    void deckendesFeld()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        auto feld = [](QLineEdit &e) {
            QPalette p = e.palette();
            p.setColor(QPalette::Base, QColor(0xE9, 0xFF, 0xD9));
            e.setPalette(p);
            e.setText(QStringLiteral("E3-"));
            e.resize(36, 22);
        };
        QLineEdit vorbild;
        feld(vorbild);
        vorbild.setAutoFillBackground(true);
        Wabostil stil;
        QLineEdit deckend;
        deckend.setStyle(&stil);
        feld(deckend);
        Wabostil::deckend(&deckend);
        QVERIFY(deckend.testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(!deckend.autoFillBackground());
        for (int mal = 0; mal < 2; ++mal)
            QVERIFY(abweichung(deckend.grab().toImage(), vorbild.grab().toImage()) <= 2);

        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        Wabostil anders;
        QLineEdit windows;
        windows.setStyle(&anders);
        Wabostil::deckend(&windows);
        QVERIFY(windows.autoFillBackground());
        QVERIFY(!windows.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void vorratJeGroesseUndFarbe()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Wabostil stil;
        const QStyle::State an = QStyle::State_Enabled;
        auto zeichne = [&](const QStyleOptionFrame &o) {
            bild(stil, QSize(60, 40), [&](const QStyle &s, QPainter &p) { s.drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p); });
        };
        zeichne(feld(QRect(0, 0, 36, 22), an, Qt::white));
        zeichne(feld(QRect(10, 5, 36, 22), an, Qt::white));   // elsewhere: the same picture
        QCOMPARE(stil.gezeichnet(), 1);
        zeichne(feld(QRect(0, 0, 36, 22), an, QColor(0xB7, 0xB7, 0xB7)));
        zeichne(feld(QRect(0, 0, 32, 22), an, Qt::white));
        QCOMPARE(stil.gezeichnet(), 3);

        // A picture (as for a printer) gets the base style's drawing.
        {
            QPicture bild;
            QPainter p(&bild);
            const QStyleOptionFrame o = feld(QRect(0, 0, 30, 18), an, Qt::white);   // not in the cache yet
            stil.drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p);
        }
        QCOMPARE(stil.gezeichnet(), 3);

        // A turned painter is drawn by the base style, not copied.
        QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.rotate(10);
        const QStyleOptionFrame o = feld(QRect(0, 0, 30, 20), an, Qt::white);
        stil.drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p);
        QCOMPARE(stil.gezeichnet(), 3);
    }
};

QTEST_MAIN(TstWabostil)
#include "tst_wabostil.moc"
