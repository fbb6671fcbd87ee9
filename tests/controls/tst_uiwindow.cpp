// Builds a window from a .ui file offscreen and finds every control by name
// and index; the registries and the small windows.
#include "ScriptedUserInteraction.h"
#include "controls/AutoButton.h"
#include "controls/ControlRegistry.h"
#include "controls/PictureCache.h"
#include "controls/SmallWindows.h"
#include "controls/WindowRegistry.h"
#include "ui_tst_uiwindow_demo.h"

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

namespace {
class Demo : public QWidget {
public:
    Demo()
        : ui(std::make_unique<Ui::UiDemo>())
    {
        ui->setupUi(this);
        controls.scan(this);
        for (QWidget *w : controls.array(QStringLiteral("Ze")))
            static_cast<AutoButton *>(w)->setBackdrop(PictureCache::pixmap(QStringLiteral("ButtonQuadr.png")));
        static int made = 0;
        ++made;
        setProperty("serial", made);
    }
    std::unique_ptr<Ui::UiDemo> ui;
    ControlRegistry controls;
};
} // namespace

class TstUiWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsByNameAndIndex()
    {
        Demo d;
        const ControlRegistry &c = d.controls;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(c.ctl<AutoButton>(QStringLiteral("Ze"), i));
            QCOMPARE(c.ctl(QStringLiteral("ze"), i), c.ctl(QStringLiteral("ZE_%1").arg(i)));
            QCOMPARE(ControlRegistry::indexOf(c.ctl(QStringLiteral("Ze"), i)), i);
        }
        QCOMPARE(c.ctl(QStringLiteral("Ze"), 4), nullptr);
        QCOMPARE(c.arraySize(QStringLiteral("Ze")), 4);
        QCOMPARE(c.array(QStringLiteral("opt")).size(), 3);
        QCOMPARE(c.ctl(QStringLiteral("Ze")), nullptr);   // no single control of that name
        for (const char *name : {"Box", "Kopf", "SchuelerList", "KurseList", "Alpha", "Label1", "TabPanel1"})
            QVERIFY2(c.ctl(QString::fromLatin1(name).toUpper()), name);
        QCOMPARE(c.ctl(QStringLiteral("Trenner"), 0), c.ctl(QStringLiteral("Trenner_0")));
        QCOMPARE(c.ctl(QStringLiteral("Ze"), 2)->geometry(), QRect(70, 10, 26, 26));
        QCOMPARE(c.ctl<QLabel>(QStringLiteral("label1"))->text(), QStringLiteral("Zeugnisbemerkung sichern"));
        // The tab order as the layout gives it (not the creation order).
        QWidget *next = d.ui->KurseList->nextInFocusChain();
        while (next != d.ui->SchuelerList && next != d.ui->Alpha && next != d.ui->KurseList)
            next = next->nextInFocusChain();
        QCOMPARE(next, d.ui->SchuelerList);
    }

    void splitName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("index");
        QTest::newRow("member") << "Ze_3" << true << "Ze" << 3;
        QTest::newRow("two digits") << "wahl1_12" << true << "wahl1" << 12;
        QTest::newRow("plain") << "Label1" << false << "" << -1;
        QTest::newRow("no digits") << "Ze_" << false << "" << -1;
        QTest::newRow("letters") << "Ze_a1" << false << "" << -1;
    }
    void splitName()
    {
        QFETCH(QString, name);
        QFETCH(bool, indexed);
        QFETCH(QString, base);
        QFETCH(int, index);
        QString b;
        int i = -1;
        QCOMPARE(ControlRegistry::splitName(name, &b, &i), indexed);
        if (indexed) {
            QCOMPARE(b, base);
            QCOMPARE(i, index);
            QCOMPARE(ControlRegistry::memberName(base, index), name);
        }
    }

    void picturesFromResources()
    {
        for (const char *name : {"ButtonQuadr.png", "ButtonQuadrChecked.png", "round1.png", "round2.png"})
            QVERIFY2(!PictureCache::image(QString::fromLatin1(name)).isNull(), name);
        const QPixmap a = PictureCache::pixmap(QStringLiteral("round1.png"));
        QCOMPARE(PictureCache::pixmap(QStringLiteral("round1.png")).cacheKey(), a.cacheKey());
    }

    void registryInstances()
    {
        WindowRegistry reg;
        int created = 0;
        reg.registerWindow(QStringLiteral("UiDemo"), [&created] {
            ++created;
            return new Demo;
        });
        QWidget *a = reg.window(QStringLiteral("uidemo"));
        QCOMPARE(reg.window(QStringLiteral("UiDemo")), a);
        QCOMPARE(created, 1);
        reg.open(QStringLiteral("UiDemo"), 2);
        QCOMPARE(static_cast<Demo *>(a)->ui->TabPanel1->currentIndex(), 2);
        QVERIFY(reg.closeWindow(a));
        QCOMPARE(reg.existing(QStringLiteral("UiDemo")), nullptr);
        QWidget *b = reg.window(QStringLiteral("UiDemo"));
        QCOMPARE(created, 2);
        QVERIFY(b != nullptr);
        reg.closeWindow(b);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void placeholder()
    {
        WindowRegistry reg;
        reg.registerTitle(QStringLiteral("Fehlzeite"), QStringLiteral("Versäumnisse"));
        QWidget *w = reg.window(QStringLiteral("Fehlzeite"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Versäumnisse"));
        QCOMPARE(w->findChild<QLabel *>()->text(), QStringLiteral("Noch nicht verfügbar"));
        QCOMPARE(reg.window(QStringLiteral("Fehlzeite")), w);
        // The real window takes the placeholder's place.
        reg.registerWindow(QStringLiteral("Fehlzeite"), [] { return new Demo; });
        QWidget *real = reg.window(QStringLiteral("Fehlzeite"));
        QVERIFY(real != w);
        QVERIFY(dynamic_cast<Demo *>(real));
        reg.closeWindow(real);

        ScriptedUserInteraction sui;
        reg.runCommand(QStringLiteral("cAutoUpdate.CheckVersion"));
        QCOMPARE(sui.lastMessage(), QStringLiteral("Noch nicht verfügbar"));
        int runs = 0;
        reg.registerCommand(QStringLiteral("cAutoUpdate.CheckVersion"), [&runs] { ++runs; });
        reg.runCommand(QStringLiteral("cautoupdate.checkversion"));
        QCOMPARE(runs, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void smallWindows()
    {
        Progresswin *p = Progresswin::instance();
        QCOMPARE(p->ProgressBar1()->maximum(), 100);
        QCOMPARE(p->ProgressBar1()->value(), 0);
        QVERIFY(!p->ProgressBar1()->isEnabled());
        p->ProgressBar1()->setMaximum(7);
        p->ProgressBar1()->setValue(3);
        p->close();
        // A second check right after the first (the closed window not yet
        // deleted) gets a fresh, visible window with value 0 and maximum 100.
        Progresswin *second = Progresswin::instance();
        QVERIFY(second != p);
        QVERIFY(second->isVisible());
        QCOMPARE(second->ProgressBar1()->maximum(), 100);
        QCOMPARE(second->ProgressBar1()->value(), 0);
        second->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Info1 *hint = Info1::instance();
        QCOMPARE(hint->StaticText1()->text(), Info1::hintText());
        hint->show();
        hint->close();
        QVERIFY(Info1::instance() != hint);
        Info1::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TstUiWindow)
#include "tst_uiwindow.moc"
