// The shared seams: program home, clock, short date, the exception handler.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Clock.h"
#include "core/ExceptionHandler.h"
#include "core/ProgramHome.h"
#include "core/ShortDate.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace {
class Thrower : public QObject {
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            if (globalsModule::WaboDb) {
                globalsModule::WaboDb->beginTransaction();
                globalsModule::WaboDb->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
            }
            throw std::out_of_range("Index");
        }
        return QObject::event(e);
    }
};
} // namespace

class TestSeams : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void homeOrder()
    {
        QTemporaryDir a, b;
        qputenv("WABO_HOME", b.path().toUtf8());
        QCOMPARE(ProgramHome::init({QStringLiteral("wabo"), QStringLiteral("--home"), a.path()}), QDir(a.path()).canonicalPath());
        QCOMPARE(ProgramHome::init({QStringLiteral("wabo")}), QDir(b.path()).canonicalPath());
        QCOMPARE(ProgramHome::file(QStringLiteral("Wabo.pref")), QDir(b.path()).canonicalPath() + QStringLiteral("/Wabo.pref"));
        QCOMPARE(QFileInfo(ProgramHome::beside(QStringLiteral("x"))).absolutePath(), QFileInfo(QDir(b.path()).canonicalPath()).absolutePath());
        // A home that does not exist yet is created.
        const QString fresh = a.filePath(QStringLiteral("neu/Wabo"));
        ProgramHome::init({QStringLiteral("wabo"), QStringLiteral("--home=") + fresh});
        QVERIFY(QFileInfo(fresh).isDir());
        qunsetenv("WABO_HOME");
    }

    void shortDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << "10.03.2021" << QDate(2021, 3, 10);
        QTest::newRow("short parts") << "1.8.2021" << QDate(2021, 8, 1);
        QTest::newRow("two-digit year") << "10.03.21" << QDate();
        QTest::newRow("no date") << "heute" << QDate();
        QTest::newRow("31 February") << "31.02.2021" << QDate();
    }
    void shortDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(ShortDate::parse(text), date);
        if (date.isValid())
            QCOMPARE(ShortDate::parse(ShortDate::format(date)), date);
    }

    void emptyDate()
    {
        QCOMPARE(ShortDate::format(ShortDate::kEmptyDate), QStringLiteral("01.01.1900"));
        QVERIFY(ShortDate::isEmptyDate(QDate()));
        QVERIFY(ShortDate::isEmptyDate(QDate(1900, 1, 1)));
        QVERIFY(!ShortDate::isEmptyDate(QDate(1900, 1, 2)));
    }

    void clock()
    {
        Clock::setFixedDate(QDate(2021, 3, 10));
        QCOMPARE(Clock::today(), QDate(2021, 3, 10));
        Clock::reset();
        QCOMPARE(Clock::today(), QDate::currentDate());
    }

    // An error that reaches the event loop is shown with its type and the
    // place, the open transaction is rolled back, and the program goes on.
    void exceptionReachesHandler()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        auto db = SQLManagement::DBFactory().getDatabase(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + home.file(QStringLiteral("t.rbd"))), true);
        QVERIFY(db->connect());
        QVERIFY(db->execute(QStringLiteral("CREATE TABLE T (x Integer)")));
        globalsModule::WaboDb = std::move(db);

        Thrower t;
        QEvent ev(QEvent::User);
        QCoreApplication::sendEvent(&t, &ev);
        QCOMPARE(ui.messages().size(), 1);
        QCOMPARE(ui.lastMessage(), QStringLiteral("std::out_of_range in Hauptprogramm"));
        QVERIFY(!globalsModule::WaboDb->inTransaction());
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toLongLong(), 0);
        globalsModule::WaboDb.reset();
    }

    // A unit whose guard is still alive (a window's event loop runs inside
    // it) is not rolled back under the guard: it is marked, and the guard
    // rolls it back and reports instead of committing.
    void exceptionInsideLivingGuard()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        auto db = SQLManagement::DBFactory().getDatabase(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + home.file(QStringLiteral("g.rbd"))), true);
        QVERIFY(db->connect());
        QVERIFY(db->execute(QStringLiteral("CREATE TABLE T (x Integer)")));
        globalsModule::WaboDb = std::move(db);
        QStringList reported;
        setDbErrorReporter([&reported](const QString &m) { reported << m; });
        {
            Transaction t(*globalsModule::WaboDb);
            QVERIFY(globalsModule::WaboDb->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {7}));
            Thrower thrower;
            QEvent ev(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &ev);
            QCOMPARE(ui.lastMessage(), QStringLiteral("std::out_of_range in Hauptprogramm"));
            QCOMPARE(globalsModule::WaboDb->transactionDepth(), 1);
            QVERIFY(!t.commit());
        }
        QCOMPARE(reported, QStringList{QStringLiteral("Datenbankfehler: std::out_of_range in Hauptprogramm")});
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toLongLong(), 0);
        setDbErrorReporter(nullptr);
        globalsModule::WaboDb.reset();
    }

    // From a worker thread the message is shown on the user-interface
    // thread, never from the worker itself.
    void exceptionFromWorkerThread()
    {
        ScriptedUserInteraction ui;
        std::unique_ptr<QThread> worker(QThread::create([] {
            try {
                throw std::runtime_error("Kopie");
            } catch (const std::exception &e) {
                App::Event_UnhandledException(e);
            }
        }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QVERIFY(ui.messages().isEmpty());
        QTRY_COMPARE(ui.messages().size(), 1);
        QCOMPARE(ui.lastMessage(), QStringLiteral("std::runtime_error in Hauptprogramm"));
    }

    void scriptedAnswers()
    {
        ScriptedUserInteraction s;
        s.answerButton(QStringLiteral("Nein"));
        QCOMPARE(::ui().ask(QStringLiteral("Löschen?"), {QStringLiteral("Ja"), QStringLiteral("Nein")}), 1);
        QCOMPARE(::ui().ask(QStringLiteral("Noch einmal?"), {QStringLiteral("Ja"), QStringLiteral("Nein")}, 0), 0);
        s.answer(QStringLiteral("/tmp/x.txt"));
        QCOMPARE(::ui().openFile(QStringLiteral("Datei"), {}, {}), QStringLiteral("/tmp/x.txt"));
        QCOMPARE(::ui().openFile(QStringLiteral("Datei"), {}, {}), QString());
        QCOMPARE(s.questions(), QStringList({QStringLiteral("Löschen?"), QStringLiteral("Noch einmal?")}));
    }
};

int main(int argc, char **argv)
{
    WaboApplication app(argc, argv);
    TestSeams t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_seams.moc"
