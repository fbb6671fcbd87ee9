// The default program home: with nothing given and the program's folder not
// writable, everything the program keeps lies inside $XDG_DATA_HOME/Wabo;
// the home of earlier versions moves into it once.

#include "ScriptedUserInteraction.h"

#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "shell/AppStart.h"
#include "shell/DBOeffne.h"
#include "shell/ProgrEnde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestProgrammordner : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_xdg;
    QByteArray m_oldXdg, m_oldHome;

    QString xdg(const QString &name = QString()) const { return name.isEmpty() ? m_xdg->path() : m_xdg->filePath(name); }
    // A start without --home, without WABO_HOME, from a folder that cannot
    // be written (here: one that does not exist).
    QString startHome() const
    {
        return ProgramHome::init({QStringLiteral("wabo")}, xdg(QStringLiteral("kein-programmordner")));
    }
    static QString readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_oldXdg = qgetenv("XDG_DATA_HOME");
        m_oldHome = qgetenv("WABO_HOME");
        m_xdg = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_xdg->path().toUtf8());
        qunsetenv("WABO_HOME");
        DateiverwaltungUa::DBPfad.clear();
        DateiverwaltungUa::SicherungsPfad.clear();
        DateiverwaltungUa::AnmOrdnerPfad.clear();
        globalsModule::ok_ende = false;
        globalsModule::abbruchende = false;
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
    }
    void cleanup()
    {
        globalsModule::WaboDb.reset();
        Clock::reset();
        qputenv("XDG_DATA_HOME", m_oldXdg);
        if (m_oldHome.isEmpty())
            qunsetenv("WABO_HOME");
        else
            qputenv("WABO_HOME", m_oldHome);
        m_xdg.reset();
    }

    void everythingInsideOneFolder()
    {
        ScriptedUserInteraction ui;
        const QString wabo = xdg(QStringLiteral("Wabo"));
        QCOMPARE(startHome(), wabo + QStringLiteral("/Programm"));
        QVERIFY(ProgramHome::moveOldHome().isEmpty());

        // First start: the database and the preference file with the backup folder.
        QString fehler;
        QVERIFY2(AppStart::datenbankBereitstellen(&fehler), qPrintable(fehler));
        QCOMPARE(DateiverwaltungUa::SicherungsPfad, QDir::toNativeSeparators(wabo + QStringLiteral("/Sicherungskopien")));
        QVERIFY(readFile(ProgramHome::file(QStringLiteral("Wabo.pref")))
                    .contains(QStringLiteral("#Sichern ") + DateiverwaltungUa::SicherungsPfad));

        DateiverwaltungUa::loadPrefs();
        QVERIFY(globalsModule::DBOeffne());
        globalsModule::OrdnerSetzen();
        // Leaving with a backup.
        ui.answerButton(QStringLiteral("Speichern"));
        DateiverwaltungUa::ProgrEnde();
        QVERIFY(QFileInfo(wabo + QStringLiteral("/Sicherungskopien/Wabo(2026-12-17 09.05).rbd")).isFile());

        QCOMPARE(QDir(xdg()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Wabo")});
        QCOMPARE(QDir(wabo).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Anmerkungen"), QStringLiteral("Programm"), QStringLiteral("Sicherungskopien")}));
    }

    // A database in the old default home is moved, with its preference file,
    // never replaced by a new empty one.
    void oldHomeIsMoved()
    {
        ScriptedUserInteraction ui;
        const QString old = xdg(QStringLiteral("Wabo"));
        QVERIFY(QDir().mkpath(old));
        {
            SQLManagement::SqliteDBHandle db(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + old + QStringLiteral("/Wabo.rbd")), true);
            QVERIFY(db.connect());
            QVERIFY(Schema::createCurrent(db));
            QVERIFY(db.execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Jahrgang) VALUES (1, 'Öztürk', '2024')")));
        }
        QFile pref(old + QStringLiteral("/Wabo.pref"));
        QVERIFY(pref.open(QIODevice::WriteOnly));
        pref.write(("#DB sqlite:" + QDir::toNativeSeparators(old + QStringLiteral("/Wabo.rbd")) + "\n").toUtf8());
        pref.close();

        const QString home = startHome();
        QVERIFY(ProgramHome::oldHomeWaiting());
        // The database command of the start script leaves it to the start.
        QString fehler;
        QVERIFY(AppStart::datenbankBereitstellen(&fehler));
        QVERIFY(QDir(home).entryList(QDir::Files).isEmpty());

        const QString note = ProgramHome::moveOldHome();
        QCOMPARE(note, QStringLiteral("Die Datenbank Wabo.rbd und die Einstellungsdatei Wabo.pref wurden aus dem Ordner „%1“ "
                                      "in den Ordner „%2“ verschoben.")
                           .arg(QDir::toNativeSeparators(old), QDir::toNativeSeparators(home)));
        QVERIFY(!QFileInfo::exists(old + QStringLiteral("/Wabo.rbd")));
        QVERIFY(!QFileInfo::exists(old + QStringLiteral("/Wabo.pref")));
        QVERIFY(ProgramHome::moveOldHome().isEmpty());

        DateiverwaltungUa::loadPrefs();
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:") + QDir::toNativeSeparators(home + QStringLiteral("/Wabo.rbd")));
        QVERIFY(globalsModule::DBOeffne());
        QVERIFY(ui.questions().isEmpty());
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT Name FROM Schueler WHERE SchNummer = 1")).toString(),
                 QStringLiteral("Öztürk"));
    }

    // An explicit home keeps its meaning: nothing is moved into it.
    void explicitHomeMovesNothing()
    {
        const QString old = xdg(QStringLiteral("Wabo"));
        QVERIFY(QDir().mkpath(old));
        QFile db(old + QStringLiteral("/Wabo.rbd"));
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.close();
        const QString own = xdg(QStringLiteral("eigen/Wabo"));
        QCOMPARE(ProgramHome::init({QStringLiteral("wabo"), QStringLiteral("--home"), own}, QString()), own);
        QCOMPARE(ProgramHome::beside(QStringLiteral("Sicherungskopien")), xdg(QStringLiteral("eigen/Sicherungskopien")));
        QVERIFY(!ProgramHome::oldHomeWaiting());
        QVERIFY(ProgramHome::moveOldHome().isEmpty());
        QVERIFY(QFileInfo::exists(old + QStringLiteral("/Wabo.rbd")));
    }
};

QTEST_MAIN(TestProgrammordner)
#include "tst_programmordner.moc"
