// The progress window: its timer tick called directly, with a worker that
// reports while ticks run, and the copy assistant that makes it.

#include "RecordingProgressView.h"
#include "ScriptedUserInteraction.h"

#include "core/DBDataAssistant.h"
#include "core/ProgressViewImpl.h"
#include "db/SQLManagement.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

using namespace SQLManagement;

class TestProgressView : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_n = 0;

    // A window whose timer does not run, so that the test drives each tick.
    static ProgressViewImpl *window(const QString *title = nullptr)
    {
        auto *w = title ? new ProgressViewImpl(*title) : new ProgressViewImpl();
        w->updateTimer().stop();
        return w;
    }

    static QStringList rows(ProgressViewImpl *w)
    {
        QStringList out;
        for (int i = 0; i < w->msgLst()->topLevelItemCount(); ++i)
            out << w->msgLst()->topLevelItem(i)->text(0) + QLatin1Char('|') + w->msgLst()->topLevelItem(i)->text(1);
        return out;
    }

    std::shared_ptr<Database> newSqlite()
    {
        const QString url = QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("p%1.rbd").arg(++m_n));
        std::shared_ptr<Database> db(DBFactory().getDatabase(makeConnectID(url), true).release());
        db->connect();
        return db;
    }

private Q_SLOTS:
    void layout()
    {
        QPointer<ProgressViewImpl> w = window();
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(340, 80));
        QCOMPARE(w->windowTitle(), QStringLiteral("Fortschritt"));
        QCOMPARE(w->titleLbl()->text(), QStringLiteral("Titel"));
        QCOMPARE(w->msgLst()->headerItem()->text(0), QString());
        QVERIFY(!w->closeBtn()->isVisible());
        QVERIFY(!w->closeBtn()->isEnabled());
        QCOMPARE(w->updateTimer().interval(), 300);
        const QString title = QStringLiteral("Sicherung");
        QPointer<ProgressViewImpl> t = window(&title);
        QCOMPARE(t->titleLbl()->text(), title);
        QCOMPARE(t->msgLst()->headerItem()->text(0), QStringLiteral("#"));
        QCOMPARE(t->msgLst()->headerItem()->text(1), QStringLiteral("Text"));
        delete w;
        delete t;
    }

    void runWithoutMessagesClosesItself()
    {
        QPointer<ProgressViewImpl> w = window();
        auto v = w->view();
        v->runs();
        v->setMaxSteps(2);
        v->doStep();
        w->updateTimer_Action();
        QCOMPARE(w->progressBar()->maximum(), 2);
        QCOMPARE(w->progressBar()->value(), 1);
        QCOMPARE(w->size(), QSize(340, 80));
        v->doStep();
        v->finished();
        w->updateTimer_Action();
        QVERIFY(!w->isVisible());
        QTRY_VERIFY(w.isNull());   // deleted on this thread, after the tick
        // The worker's side is still valid.
        v->addMsg(1, QStringLiteral("spät"));
    }

    void messageMakesItBigAndKeepsItOpen()
    {
        QPointer<ProgressViewImpl> w = window();
        auto v = w->view();
        v->runs();
        v->addMsg(19, QStringLiteral("Tabelle fehlt"));
        w->updateTimer_Action();
        QCOMPARE(w->size(), QSize(340, 205));
        QVERIFY(w->isBig());
        QVERIFY(w->closeBtn()->isVisible());
        QVERIFY(!w->closeBtn()->isEnabled());
        QCOMPARE(rows(w), QStringList{QStringLiteral("19|Tabelle fehlt")});
        v->finished();
        w->updateTimer_Action();
        QVERIFY(w->closeBtn()->isEnabled());
        QVERIFY(w->isVisible());
        QTest::qWait(20);
        QVERIFY(!w.isNull());
        QTest::keyClick(w, Qt::Key_Return);
        QTRY_VERIFY(w.isNull());
    }

    // Messages that arrive after the last tick are shown before the window
    // decides whether it may close by itself.
    void lastMessagesAreShown()
    {
        QPointer<ProgressViewImpl> w = window();
        auto v = w->view();
        v->runs();
        w->updateTimer_Action();
        v->addMsg(1, QStringLiteral("eins"));
        v->addMsg(2, QStringLiteral("zwei"));
        v->addMsg(3, QStringLiteral("drei"));
        v->finished();
        w->updateTimer_Action();
        QCOMPARE(rows(w), (QStringList{QStringLiteral("1|eins"), QStringLiteral("2|zwei"), QStringLiteral("3|drei")}));
        {
            QMutexLocker l(&w->getCriticalSection());
            QVERIFY(v->newMsg.isEmpty());
            QVERIFY(v->newMsgNo.isEmpty());
        }
        QVERIFY(w->isVisible());
        QVERIFY(w->closeBtn()->isEnabled());
        QTest::qWait(20);
        QVERIFY(!w.isNull());
        delete w;
    }

    // Before the run nothing brings a hidden window back; once it runs, the
    // next tick shows it again.
    void runningWindowIsShownAgain()
    {
        QPointer<ProgressViewImpl> w = window();
        w->hide();
        w->updateTimer_Action();
        QVERIFY(!w->isVisible());
        w->view()->runs();
        w->updateTimer_Action();
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(340, 80));
        delete w;
    }

    void maxStepsAfterSteps()
    {
        QPointer<ProgressViewImpl> w = window();
        auto v = w->view();
        v->runs();
        v->setMaxSteps(10);
        v->doStep();
        v->doStep();
        w->updateTimer_Action();
        v->setMaxSteps(4);
        w->updateTimer_Action();
        QCOMPARE(w->progressBar()->maximum(), 4);
        QCOMPARE(w->progressBar()->value(), 2);
        delete w;
    }

    void heldLockChangesNothing()
    {
        QPointer<ProgressViewImpl> w = window();
        auto v = w->view();
        v->runs();
        v->addMsg(1, QStringLiteral("x"));
        v->finished();
        QThread *other = QThread::create([&] {
            QMutexLocker l(&w->getCriticalSection());
            QThread::msleep(300);
        });
        other->start();
        QThread::msleep(100);
        w->updateTimer_Action();   // must not wait for the lock
        QCOMPARE(w->msgLst()->topLevelItemCount(), 0);
        QVERIFY(!w->closeBtn()->isEnabled());
        other->wait();
        delete other;
        w->updateTimer_Action();
        QCOMPARE(w->msgLst()->topLevelItemCount(), 1);
        delete w;
    }

    void doubleClickShowsText()
    {
        ScriptedUserInteraction sui;
        QPointer<ProgressViewImpl> w = window();
        w->view()->addMsg(7, QStringLiteral("Ein langer Fehlertext"));
        w->updateTimer_Action();
        w->MsgLst_DoubleClick();   // no row selected: nothing
        QVERIFY(sui.messages().isEmpty());
        w->msgLst()->setCurrentItem(w->msgLst()->topLevelItem(0));
        w->MsgLst_DoubleClick();
        QCOMPARE(sui.messages(), QStringList{QStringLiteral("Ein langer Fehlertext")});
        delete w;
    }

    // A worker reports while the ticks run: nothing is lost, the order is
    // kept, and the last tick shows the last message.
    void workerReportsWhileTicking()
    {
        QPointer<ProgressViewImpl> w = window();
        std::shared_ptr<ProgressView> v = w->view();
        const int n = 2000;
        QThread *worker = QThread::create([v, n] {
            v->runs();
            v->setMaxSteps(n);
            for (int i = 1; i <= n; ++i) {
                v->addMsg(i, QStringLiteral("m%1").arg(i));
                v->doStep();
            }
            v->finished();
        });
        worker->start();
        while (!worker->isFinished())
            w->updateTimer_Action();
        worker->wait();
        delete worker;
        w->updateTimer_Action();
        QCOMPARE(w->msgLst()->topLevelItemCount(), n);
        for (int i = 0; i < n; i += 397)
            QCOMPARE(w->msgLst()->topLevelItem(i)->text(0), QString::number(i + 1));
        QCOMPARE(w->msgLst()->topLevelItem(n - 1)->text(1), QStringLiteral("m%1").arg(n));
        QCOMPARE(w->progressBar()->value(), n);
        QVERIFY(w->closeBtn()->isEnabled());
        delete w;
    }

    void mockDoesNothing()
    {
        ProgressViewMock m;
        m.runs();
        m.setMaxSteps(3);
        m.doStep();
        m.addMsg(1, QStringLiteral("x"));
        m.finished();
    }

    // The assistant with a window of its own: the copy runs on the worker,
    // the window shows it and closes by itself at the end.
    void assistantWithWindow()
    {
        auto from = newSqlite();
        auto to = newSqlite();
        for (auto *db : {from.get(), to.get()})
            QVERIFY(db->execute(QStringLiteral("CREATE TABLE T (Nr Integer)")));
        for (int i = 0; i < 50; ++i)
            from->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {i});
        QPointer<ProgressViewImpl> w;
        {
            DBDataAssistant a(from, to);
            w = a.window();
            QVERIFY(w && w->isVisible());
            QCOMPARE(w->titleLbl()->text(), QStringLiteral("Titel"));
            QCOMPARE(a.getFromDB(), from);
            QCOMPARE(DBDataAssistant::getANSISQLType(13, 0), QStringLiteral("DECIMAL(10,0)"));
            a.copyData();
        }   // dropped at once; the copy goes on
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
        QCOMPARE(to->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 50);
    }

    void assistantWithView()
    {
        auto from = newSqlite();
        auto to = newSqlite();
        for (const char *t : {"A", "B", "C", "D"})
            QVERIFY(from->execute(QStringLiteral("CREATE TABLE %1 (Nr Integer)").arg(QLatin1String(t))));
        auto view = std::make_shared<RecordingProgressView>();
        DBDataAssistant a(from, to, view);
        QVERIFY(!a.window());
        a.copyStructure(QStringLiteral("A"));   // on this thread, no step
        QCOMPARE(view->events(), QStringList());
        QVERIFY(to->hasTable(QStringLiteral("A")));
        a.copyAll();
        QTRY_VERIFY_WITH_TIMEOUT(view->isFinished(), 10000);
        QVERIFY(view->steps().contains(QStringLiteral("max:8")));
        QCOMPARE(view->steps().count(QStringLiteral("step")), 8);
        QCOMPARE(view->messages().size(), 1);   // table A exists already
    }
};

QTEST_MAIN(TestProgressView)
#include "tst_progressview.moc"
