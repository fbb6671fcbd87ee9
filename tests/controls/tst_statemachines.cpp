#include "controls/AutoButton.h"
#include "controls/GradientBox.h"
#include "controls/ListBoxHeader.h"
#include "controls/imSplitter.h"
#include "controls/sbExtendsGraphics.h"

#include <QHash>
#include <QTest>

using Ev = AutoButtonLogic::Event;
using Look = AutoButtonLogic::Look;
Q_DECLARE_METATYPE(QList<int>)

namespace {
// A fake surrounding of the splitter: a window, the mouse and two items.
struct FakeHost : SplitterLogic::Host {
    QPoint mouse;
    QSize window{997, 600};
    QRect bar{100, 10, 10, 584};
    QHash<int, QRect> items;
    QPoint mouseScreenPos() const override { return mouse; }
    QSize windowSize() const override { return window; }
    QRect barGeometry() const override { return bar; }
    void setBarGeometry(const QRect &r) override { bar = r; }
    QRect itemGeometry(int item) const override { return items.value(item); }
    void setItemGeometry(int item, const QRect &r) override { items[item] = r; }
};

struct Recorder {
    QStringList log;
    void attach(SplitterLogic &s)
    {
        s.events.SplitterMoved = [this](int l, int t) { log << QStringLiteral("moved %1,%2").arg(l).arg(t); };
        s.events.Docked = [this](bool b) { log << QStringLiteral("docked %1").arg(b); };
        s.events.Undocked = [this](bool b) { log << QStringLiteral("undocked %1").arg(b); };
        s.events.DoubleClick = [this](int, int) { log << QStringLiteral("dblclick"); };
        s.events.MouseUp = [this](int, int) { log << QStringLiteral("up"); };
    }
};
} // namespace

class TstStateMachines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- AutoButton -------------------------------------------------------
    void buttonSequences_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("script");    // p = press, dX,Y = drag, rX,Y = release
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("look");          // after the script
        QTest::newRow("click inside") << false << true << "p r5,5" << "D A U" << int(Look::Rest);
        QTest::newRow("release on edge") << false << true << "p r0,0" << "D U" << int(Look::Rest);
        QTest::newRow("release on far edge") << false << true << "p r26,5" << "D U" << int(Look::Rest);
        QTest::newRow("drag out, release out") << false << true << "p d-1,5 r-1,5" << "D" << int(Look::Rest);
        QTest::newRow("drag out and back") << false << true << "p d-1,5 d5,5 r5,5" << "D A U" << int(Look::Rest);
        QTest::newRow("drag out, release in") << false << true << "p d-1,5 r5,5" << "D A" << int(Look::Rest);
        QTest::newRow("drag onto edge") << false << true << "p d0,5" << "D" << int(Look::Pressed);
        QTest::newRow("disabled") << false << false << "p r5,5" << "" << int(Look::Disabled);
        QTest::newRow("toggle on") << true << true << "p r5,5" << "D A U" << int(Look::Pressed);
        QTest::newRow("toggle on, off") << true << true << "p r5,5 p" << "D A U D U" << int(Look::Rest);
        QTest::newRow("toggle drag out") << true << true << "p d30,5 r30,5" << "D" << int(Look::Rest);
    }
    void buttonSequences()
    {
        QFETCH(bool, toggle);
        QFETCH(bool, enabled);
        QFETCH(QString, script);
        QFETCH(QString, events);
        QFETCH(int, look);
        AutoButtonLogic b;
        b.Toggle = toggle;
        b.Enabled = enabled;
        QCOMPARE(b.Open(), QList<Ev>{Ev::Open});
        QStringList got;
        auto note = [&got](const QList<Ev> &evs) {
            for (Ev e : evs)
                got << (e == Ev::MouseDown ? "D" : e == Ev::Action ? "A" : e == Ev::MouseUp ? "U" : "O");
        };
        bool tracking = false;
        for (const QString &step : script.split(' ')) {
            const QStringList xy = step.mid(1).split(',');
            const int x = xy.value(0).toInt(), y = xy.value(1).toInt();
            if (step.startsWith('p')) {
                QList<Ev> evs;
                tracking = b.Press(&evs);
                note(evs);
            } else if (step.startsWith('d') && tracking) {
                b.Drag(x, y, 26, 26);
            } else if (step.startsWith('r') && tracking) {
                note(b.Release(x, y, 26, 26));
                tracking = false;
            }
        }
        QCOMPARE(got.join(' '), events);
        QCOMPARE(int(b.backdrop), look);
        if (toggle && script == "p r5,5")
            QVERIFY(b.toggleOn);
        if (toggle && script.endsWith(" p"))
            QVERIFY(!b.toggleOn);
    }

    void buttonDisabledWhilePressed()
    {
        AutoButtonLogic b;
        b.hasLabel = true;
        b.Open();
        QList<Ev> evs;
        QVERIFY(b.Press(&evs));
        QVERIFY(b.labelBold);
        b.Enabled = false;
        QCOMPARE(b.Release(5, 5, 26, 26), (QList<Ev>{Ev::Action, Ev::MouseUp}));
        QCOMPARE(b.backdrop, Look::Disabled);
    }

    // --- Splitter -------------------------------------------------------
    void splitterRefusedAndResumed()
    {
        FakeHost h;
        h.bar = QRect(25, 0, 10, 584);
        SplitterLogic s(&h);
        s.MinBeforeArea = 20;
        Recorder r;
        r.attach(s);
        s.open();
        QVERIFY(!s.IsHorizontalSplitter());
        QCOMPARE(s.IsDockedPosition(), SplitterLogic::NotDocked);
        h.mouse = QPoint(500, 300);
        s.mouseDown(0, 0);
        h.mouse = QPoint(490, 300);   // would go to 15: refused
        s.mouseDrag(0, 0);
        QCOMPARE(h.bar.left(), 25);
        QVERIFY(r.log.isEmpty());
        QCOMPARE(s.lastX(), 500);
        h.mouse = QPoint(496, 300);   // 21: accepted, measured from 500
        s.mouseDrag(0, 0);
        QCOMPARE(h.bar.left(), 21);
        QCOMPARE(r.log, QStringList{"moved 21,0"});
    }

    void splitterLimits_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("min before") << 20 << true;
        QTest::newRow("below") << 19 << false;
        QTest::newRow("max after") << 977 << true;
        QTest::newRow("above") << 978 << false;
    }
    void splitterLimits()
    {
        QFETCH(int, target);
        QFETCH(bool, accepted);
        FakeHost h;
        SplitterLogic s(&h);
        s.MinBeforeArea = 20;
        s.MinAfterArea = 20;
        s.open();
        s.MoveSplitter(target - h.bar.left(), 0);
        QCOMPARE(h.bar.left() == target, accepted);
    }

    void splitterAdjustsControls()
    {
        FakeHost h;
        h.items = {{0, QRect(0, 0, 100, 50)}, {1, QRect(110, 0, 200, 50)}, {2, QRect(5, 60, 10, 10)},
                   {3, QRect(120, 60, 10, 10)}};
        SplitterLogic s(&h);
        s.AddControl(0, true);
        s.AddControl(1, false);
        s.AddControlNoResize(2, true);
        s.AddControlNoResize(3, false);
        QRect seenBefore;
        s.events.SplitterMoved = [&](int, int) { seenBefore = h.items.value(0); };
        s.open();
        s.MoveSplitter(30, 0);
        QCOMPARE(seenBefore, QRect(0, 0, 100, 50));   // handlers see the sizes before the move
        QCOMPARE(h.items.value(0), QRect(0, 0, 130, 50));
        QCOMPARE(h.items.value(1), QRect(140, 0, 170, 50));
        QCOMPARE(h.items.value(2), QRect(35, 60, 10, 10));
        QCOMPARE(h.items.value(3), QRect(150, 60, 10, 10));
    }

    void splitterDocking_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("dockedLeft");
        QTest::addColumn<int>("position");
        QTest::newRow("before zone") << 39 << 20 << int(SplitterLogic::DockedBefore);
        QTest::newRow("not in zone") << 40 << 40 << int(SplitterLogic::NotDocked);
        QTest::newRow("after zone") << 958 << 977 << int(SplitterLogic::DockedAfter);
        QTest::newRow("not after") << 957 << 957 << int(SplitterLogic::NotDocked);
    }
    void splitterDocking()
    {
        QFETCH(int, left);
        QFETCH(int, dockedLeft);
        QFETCH(int, position);
        FakeHost h;
        h.bar.moveLeft(left);
        SplitterLogic s(&h);
        s.MinBeforeArea = s.MinAfterArea = 20;
        s.open();
        s.mouseDown(0, 0);
        s.mouseUp(0, 0);   // a click without drag inside a release zone docks
        QCOMPARE(h.bar.left(), dockedLeft);
        QCOMPARE(int(s.IsDockedPosition()), position);
        QCOMPARE(s.IsDocked(), position != SplitterLogic::NotDocked);
    }

    void splitterUndockAndDoubleClick()
    {
        FakeHost h;
        SplitterLogic s(&h);
        s.MinBeforeArea = s.MinAfterArea = 20;
        s.DoubleClickAction = 1;
        Recorder r;
        r.attach(s);
        s.open();
        s.doubleClick(0, 0);
        QCOMPARE(r.log, (QStringList{"moved 20,10", "docked 1", "dblclick"}));
        r.log.clear();
        s.doubleClick(0, 0);   // docked: nothing at all
        s.Dock(false);
        QVERIFY(r.log.isEmpty());
        // Vertical travel only still counts as a move and undocks in place.
        h.mouse += QPoint(0, 7);
        s.MoveSplitter(0, 0);
        QCOMPARE(r.log, (QStringList{"moved 20,10", "undocked 1"}));
        QCOMPARE(s.IsDockedPosition(), SplitterLogic::NotDocked);
        // Dock at the target with no travel: no move, still docked.
        r.log.clear();
        s.Dock(true);
        QCOMPARE(r.log, QStringList{"docked 1"});
    }

    void squareBarIsVertical()
    {
        FakeHost h;
        h.bar = QRect(0, 0, 20, 20);
        SplitterLogic s(&h);
        s.open();
        QVERIFY(!s.IsHorizontalSplitter());
        h.bar = QRect(0, 0, 200, 10);
        s.open();
        QVERIFY(s.IsHorizontalSplitter());
    }

    // --- Header titles ------------------------------------------------------
    void headerTitles()
    {
        HeaderTitles t;
        QCOMPARE(t.Header(5), QString());
        t.xHeader = QStringList{"a", "b", "c"};
        t.setHeader(5, "x");
        QCOMPARE(t.xHeader, (QStringList{"a", "b", "c", "", "", "x"}));
        QCOMPARE(t.Header(5), QStringLiteral("x"));
        t.setHeader(1, "B");
        QCOMPARE(t.Header(1), QStringLiteral("B"));
        HeaderTitles nine;
        nine.xHeader = QStringList(9, "t");
        nine.Add_Header(QStringLiteral("I. Lesekomp."), 9);
        QCOMPARE(nine.Header(9), QStringLiteral("I. Lesekomp."));
        HeaderTitles empty;
        empty.setHeader(3, "n");
        QCOMPARE(empty.xHeader, (QStringList{"", "", "", "n"}));
        QCOMPARE(empty.Header(7), QString());
    }

    void headerRemove()
    {
        ListBoxHeader3 h3;
        ListBoxHeader h;
        for (const char *t : {"a", "b", "c", "d", "e"}) {
            h3.Add_Header(QString::fromLatin1(t));
            h.Add_Header(QString::fromLatin1(t));
        }
        h3.Remove_Header(2);
        QVERIFY(h3.titles().isEmpty());
        h.Remove_Header(2);
        QCOMPARE(h.titles(), (QStringList{"a", "b", "d", "e"}));
        h.Remove_Header(9);
        h.Remove_Header(-1);
        QCOMPARE(h.titles().size(), 4);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, h3.Header(-1));
        QCOMPARE(h.Header(-1), QString());
    }

    void shading_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("22") << 22
                            << QList<int>{255, 252, 249, 246, 243, 240, 238, 235, 232, 229, 226, 224,
                                          226, 229, 232, 235, 238, 240, 243, 246, 249, 252};
        QTest::newRow("1 does not fail") << 1 << QList<int>{255};
        QTest::newRow("0 does not fail") << 0 << QList<int>{};
    }
    void shading()
    {
        QFETCH(int, height);
        QFETCH(QList<int>, levels);
        const QVector<int> got = HeaderShading(height);
        QCOMPARE(got.size(), height + 1);
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(got.at(i), levels.at(i));
        for (int g : got)
            QVERIFY(g >= 0 && g <= 255);
        for (int h : {3, 5, 7, 25})
            for (int g : HeaderShading(h))
                QVERIFY(g >= 0 && g <= 255);
    }

    void columnLefts()
    {
        QCOMPARE(HeaderColumnLefts({180, 8, 60}), (QVector<int>{0, 180, 188}));
        QCOMPARE(HeaderColumnLefts({0, 50}), (QVector<int>{0, 0}));
    }

    // --- Gradient -----------------------------------------------------------
    void calcStep_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("table");
        QTest::newRow("up") << 0 << 255 << 4 << QList<int>{0, 63, 127, 191, 255};
        QTest::newRow("down") << 255 << 0 << 4 << QList<int>{255, 191, 127, 63, 0};
        QTest::newRow("count 0") << 10 << 99 << 0 << QList<int>{99};
        QTest::newRow("equal") << 7 << 7 << 3 << QList<int>{7, 7, 7, 7};
    }
    void calcStep()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, count);
        QFETCH(QList<int>, table);
        const QVector<int> got = sbExtendsGraphics::CalcStep(start, end, count);
        QCOMPARE(QList<int>(got.begin(), got.end()), table);
    }

    void gradientColors()
    {
        using namespace sbExtendsGraphics;
        const auto lines = GradientColors(0, 38, 16, 0x666666, 0xCCCCCC);
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.first(), qRgb(0x66, 0x66, 0x66));
        QVERIFY(lines.last() != qRgb(0xCC, 0xCC, 0xCC));
        QCOMPARE(GradientColors(1, 4, 9, 0, 0xFFFFFF).size(), 5);
        QVERIFY(GradientColors(2, 4, 9, 0, 0xFFFFFF).isEmpty());
        QCOMPARE(GradientColors(0, 10, 0, 0x123456, 0).size(), 1);
        QCOMPARE(ColorOpposite(0x666666), qRgb(0x99, 0x99, 0x99));
        QCOMPARE(ColorOpposite(0xCCCCCC), qRgb(0x33, 0x33, 0x33));
        QCOMPARE(WriteStringX(100, 30, 0, 10), 10);
        QCOMPARE(WriteStringX(100, 30, 1, 10), 35);
        QCOMPARE(WriteStringX(100, 95, 1, 10), 10);
        QCOMPARE(WriteStringX(100, 30, 2, 10), 60);
        QCOMPARE(WriteStringX(100, 30, 7, 10), 0);
    }

    void gradientBoxLooks_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("down");
        QTest::addColumn<uint>("a");
        QTest::addColumn<uint>("b");
        QTest::newRow("2 normal") << 2 << false << false << 0xFF666666u << 0xFFCCCCCCu;
        QTest::newRow("2 hover") << 2 << true << false << 0xFFCCCCCCu << 0xFF666666u;
        QTest::newRow("2 pressed") << 2 << false << true << 0xFF999999u << 0xFF333333u;
        QTest::newRow("11 normal") << 11 << false << false << 0x000000u << 0x000000u;
        QTest::newRow("-1 pressed") << -1 << false << true << 0xFFFFFFFFu << 0xFFFFFFFFu;
        QTest::newRow("0 uses colours") << 0 << false << false << 0x111111u << 0x222222u;
    }
    void gradientBoxLooks()
    {
        QFETCH(int, fill);
        QFETCH(bool, enter);
        QFETCH(bool, down);
        QFETCH(uint, a);
        QFETCH(uint, b);
        const auto c = GradientBox::GetStatusColors(GradientBox::GetColors(fill, 0x111111, 0x222222), enter, down);
        QCOMPARE(c.first & 0xFFFFFF, QRgb(a) & 0xFFFFFF);
        QCOMPARE(c.second & 0xFFFFFF, QRgb(b) & 0xFFFFFF);
    }
};

QTEST_MAIN(TstStateMachines)
#include "tst_statemachines.moc"
