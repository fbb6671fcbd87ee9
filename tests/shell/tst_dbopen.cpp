// Opening the main database at start: the decisions of the opening, the
// choice dialog, the connect assistant and the login window.

#include "KillAt.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"
#include "shell/DBConnectAssistant.h"
#include "shell/DBDialog.h"
#include "shell/DBLogin.h"
#include "shell/DBOeffne.h"
#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/globalsModule.h"
#include "db/FixtureSchool.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

struct LoginSeen {
    QString type, path, user, password;
    bool userGroup = false;
};

class tst_dbopen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ScriptedUserInteraction> m_ui;
    QList<int> m_choices;                         // answers of the choice dialog
    QStringList m_dialogTexts;
    QList<std::function<void(DBLogin &)>> m_logins; // one action per login window
    QList<LoginSeen> m_loginsSeen;

    static void press(DBLogin &w) { w.connectBtn()->click(); }
    static void cancel(DBLogin &w) { w.cancelBtn()->click(); }

    QString nativeHomeFile(const QString &name) const { return QDir::toNativeSeparators(m_home->file(name)); }

    void start(const QString &db)
    {
        globalsModule::WaboDb.reset();
        DateiverwaltungUa::DBPfad = db;
        DateiverwaltungUa::SicherungsPfad.clear();
        DateiverwaltungUa::AnmOrdnerPfad.clear();
    }
    QString prefs() const
    {
        QFile f(m_home->file(QStringLiteral("Wabo.pref")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A copy of a generated school, enciphered with the key, at the path.
    static bool makeKeyed(const QString &file, const QString &key)
    {
        const QString plain = file + QStringLiteral(".plain");
        {
            FixtureSchool::Options o;
            o.students = 4;
            o.yearGroups = 1;
            if (!FixtureSchool::createSqlite(plain, o))
                return false;
        }
        QString err;
        const bool ok = SQLManagement::runKeyConverter(QStringLiteral("encrypt"), plain, file, key, &err);
        QFile::remove(plain);
        return ok && !SQLManagement::isPlainSqliteFile(file);
    }

    QString dump()
    {
        Database &db = *globalsModule::WaboDb;
        QStringList out;
        RecordSet s = db.select(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY name"));
        for (; !s.eof(); s.moveNext())
            out << s.text(0) + s.text(1);
        for (const QString &t : db.tables())
            out << t + QString::number(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toInt());
        return out.join('\n');
    }

private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_ui = std::make_unique<ScriptedUserInteraction>();
        m_choices.clear();
        m_dialogTexts.clear();
        m_logins.clear();
        m_loginsSeen.clear();
        globalsModule::ok_ende = false;
        globalsModule::abbruchende = false;
        DBDialog::setTestDriver([this](DBDialog &d) {
            m_dialogTexts << d.Msg()->text();
            const int c = m_choices.isEmpty() ? 3 : m_choices.takeFirst();
            (c == 1 ? d.BtnCreate() : c == 2 ? d.BtnOpen() : d.BtnEnde())->click();
        });
        DBLogin::setTestDriver([this](DBLogin &w) {
            m_loginsSeen.append({w.dbtypePop()->currentText(), w.dbpathTxt()->toPlainText(), w.usernameTxt()->text(),
                                 w.passwordTxt()->text(), w.userGroupShown()});
            if (m_logins.isEmpty())
                cancel(w);
            else
                m_logins.takeFirst()(w);
        });
    }
    void cleanup()
    {
        DBDialog::setTestDriver({});
        DBLogin::setTestDriver({});
        globalsModule::WaboDb.reset();
        m_ui.reset();
        m_home.reset();
    }

    // First start with an empty home, next start, third start.
    // A damaged file is not used: the user learns what is wrong and where the
    // backups are; nothing is opened and the file stays as it was.
    void damagedFileIsNotOpened()
    {
        const QString file = m_home->file(QStringLiteral("Wabo.rbd"));
        FixtureSchool::Options o;
        o.students = 60;
        QVERIFY(FixtureSchool::createSqlite(file, o));
        QVERIFY(FixtureSchool::damageFile(file));
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        start(QStringLiteral("sqlite:") + file);
        QVERIFY(!globalsModule::DBOeffne());
        QVERIFY(!globalsModule::WaboDb);
        QVERIFY(globalsModule::abbruchende);
        const QString msg = m_ui->lastMessage();
        QVERIFY2(msg.startsWith(QStringLiteral("Die Datenbank ") + QDir::toNativeSeparators(file)
                                + QStringLiteral(" ist beschädigt und wird nicht geöffnet.")),
                 qPrintable(msg));
        QVERIFY(msg.contains(QStringLiteral("letzte fehlerfreie Sicherungskopie")));
        QVERIFY(msg.contains(QDir::toNativeSeparators(m_home->file(QStringLiteral("Sicherungskopien")))));
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(after.readAll() == bytes);
    }

    void firstStartCreatesThenRepairs()
    {
        DateiverwaltungUa::loadPrefs();   // the default: the plain path of Wabo.rbd
        m_ui->log.clear();                // (loading asks for a page format first)
        const QString file = DateiverwaltungUa::DBPfad;
        QVERIFY(!QFile::exists(file));
        m_logins << press;
        m_ui->answerButton(QStringLiteral("Neu anlegen"));
        QVERIFY(globalsModule::DBOeffne());
        QVERIFY(m_dialogTexts.isEmpty());
        QCOMPARE(m_loginsSeen.size(), 1);
        QCOMPARE(m_loginsSeen.first().type, QStringLiteral("SQLite"));
        QCOMPARE(m_loginsSeen.first().path, file);
        QVERIFY(m_ui->messages().isEmpty());
        QVERIFY(QFile::exists(file));
        QCOMPARE(globalsModule::WaboDb->tables().size(), 23);
        QVERIFY(!globalsModule::WaboDb->hasColumn(QStringLiteral("KurseSch"), QStringLiteral("ID")));
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:") + file);
        globalsModule::OrdnerSetzen();
        // The preference loading put the backup folder beside the home.
        QCOMPARE(QDir::fromNativeSeparators(DateiverwaltungUa::SicherungsPfad), ProgramHome::beside(QStringLiteral("Sicherungskopien")));
        QVERIFY(QFileInfo(DateiverwaltungUa::SicherungsPfad).isDir());
        QVERIFY(QFileInfo(ProgramHome::beside(QStringLiteral("Anmerkungen"))).isDir());
        QVERIFY(prefs().contains(QStringLiteral("#DB sqlite:") + file));
        QVERIFY(prefs().contains(QStringLiteral("#Sichern ")));

        // Next start: repaired to the current schema, no window.
        globalsModule::WaboDb.reset();
        DateiverwaltungUa::loadPrefs();
        QVERIFY(globalsModule::DBOeffne());
        QCOMPARE(m_loginsSeen.size(), 1);
        for (const Schema::Table &t : Schema::currentTables())
            QCOMPARE(globalsModule::WaboDb->columns(t.name).size(), t.columns.size());
        const QString second = dump();
        // Third start: nothing changes.
        globalsModule::WaboDb.reset();
        DateiverwaltungUa::loadPrefs();
        QVERIFY(globalsModule::DBOeffne());
        QCOMPARE(dump(), second);
        // Nothing but the preference loading's request for a page format.
        for (const QString &m : m_ui->messages())
            QVERIFY2(m.contains(QStringLiteral("Seitenformat")), qPrintable(m));
    }

    void decisions_data()
    {
        QTest::addColumn<QString>("db");          // "%H" stands for the home folder
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("logins");          // login windows pressed "Anmelden" (the rest cancel)
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("dialogText");  // empty: no choice dialog
        QTest::addColumn<int>("loginWindows");
        QTest::addColumn<bool>("fileCreated");
        const QString reason = QStringLiteral(" Folgende Aktionen sind möglich:");
        QTest::newRow("no DB, create") << "" << QList<int>{1} << 0 << true
                                       << "Es ist keine Datenbank gesetzt." + reason << 0 << true;
        QTest::newRow("no DB, leave") << "" << QList<int>{3} << 0 << false
                                      << "Es ist keine Datenbank gesetzt." + reason << 0 << false;
        QTest::newRow("no DB, open, cancel twice") << "" << QList<int>{2} << 0 << false
                                                   << "Es ist keine Datenbank gesetzt." + reason << 2 << false;
        QTest::newRow("sqlite missing, leave") << "sqlite:%H/weg.rbd" << QList<int>{3} << 0 << false
                                               << "Die Datenbank '%H/weg.rbd' konnte nicht geöffnet werden." + reason << 0
                                               << false;
        QTest::newRow("sqlite missing, create") << "sqlite:%H/weg.rbd" << QList<int>{1} << 0 << true
                                                << "Die Datenbank '%H/weg.rbd' konnte nicht geöffnet werden." + reason << 0
                                                << true;
        QTest::newRow("plain missing, cancel") << "%H/tippfehler.rbd" << QList<int>{} << 0 << false << "" << 1 << false;
        QTest::newRow("server unreachable, cancel") << "mysql://127.0.0.1:1/wabo" << QList<int>{} << 0 << false << "" << 1
                                                    << false;
    }
    void decisions()
    {
        QFETCH(QString, db);
        QFETCH(QList<int>, choices);
        QFETCH(bool, opened);
        QFETCH(QString, dialogText);
        QFETCH(int, loginWindows);
        QFETCH(bool, fileCreated);
        const QString home = QDir::toNativeSeparators(m_home->path());
        db.replace(QStringLiteral("%H"), home);
        dialogText.replace(QStringLiteral("%H"), home);
        start(db);
        m_choices = choices;
        QCOMPARE(globalsModule::DBOeffne(), opened);
        QCOMPARE(globalsModule::ok_ende, !opened);
        QCOMPARE(globalsModule::abbruchende, !opened);
        QCOMPARE(bool(globalsModule::WaboDb), opened);
        QCOMPARE(m_dialogTexts, dialogText.isEmpty() ? QStringList() : QStringList{dialogText});
        QCOMPARE(m_loginsSeen.size(), loginWindows);
        QCOMPARE(QFile::exists(m_home->file(QStringLiteral("Wabo.rbd"))) || QFile::exists(m_home->file(QStringLiteral("weg.rbd"))),
                 fileCreated);
        QVERIFY(!QFile::exists(m_home->file(QStringLiteral("tippfehler.rbd"))));
        if (opened) {
            QVERIFY(m_ui->messages().isEmpty());
            QCOMPARE(globalsModule::WaboDb->tables().size(), 23);
            QVERIFY(DateiverwaltungUa::DBPfad.startsWith(QStringLiteral("sqlite:")));
            QVERIFY(prefs().contains(QStringLiteral("#DB ") + DateiverwaltungUa::DBPfad));
        }
        // The legacy key is tried only as the key of a file.
        for (const LoginSeen &l : m_loginsSeen) {
            if (l.type != QLatin1String("SQLite"))
                QVERIFY(l.password.isEmpty());
        }
        for (const QString &m : m_ui->messages())
            QVERIFY(!m.contains(QStringLiteral("mekla")));
    }

    // "Vorhandene Datenbank öffnen": the second login window carries the key.
    void openExistingOffersKeySecond()
    {
        start(QString());
        m_choices = {2};
        QVERIFY(!globalsModule::DBOeffne());
        QCOMPARE(m_loginsSeen.size(), 2);
        QCOMPARE(m_loginsSeen.at(0).password, QString());
        QCOMPARE(m_loginsSeen.at(1).password, QStringLiteral("mekla"));
        QCOMPARE(m_loginsSeen.at(1).type, QStringLiteral("SQLite"));
    }

    // A plain file chosen in the login window is opened and remembered.
    void openExistingChosenFile()
    {
        const QString file = m_home->file(QStringLiteral("schule.rbd"));
        {
            FixtureSchool::Options o;
            o.students = 4;
            o.yearGroups = 1;
            FixtureSchool::createSqlite(file, o);
        }
        start(QString());
        m_choices = {2};
        m_logins << [this, file](DBLogin &w) {
            m_ui->answer(file);
            w.chooseBtn()->click();
            w.connectBtn()->click();
        };
        QVERIFY(globalsModule::DBOeffne());
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:") + QDir::toNativeSeparators(file));
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM Schueler")).toInt(), 4);
    }

    // A plain path of an existing file is opened and stored as an SQLite URL.
    void plainPathOfExistingFile()
    {
        const QString file = m_home->file(QStringLiteral("alt.rbd"));
        FixtureSchool::createSqlite(file, FixtureSchool::Options{});
        start(file);
        QVERIFY(globalsModule::DBOeffne());
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:") + file);
        QVERIFY(m_loginsSeen.isEmpty());
        QVERIFY(m_ui->messages().isEmpty());
    }

    // A file that is no plain database: message, login window, then the
    // attempt with the legacy key as the file's key.
    void keyedFileTriesLegacyKey()
    {
        const QString file = m_home->file(QStringLiteral("alt.rbd"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x5a'));
        f.close();
        start(QStringLiteral("sqlite:") + file);
        QVERIFY(!globalsModule::DBOeffne());   // the converter is not available in this test
        QVERIFY(m_ui->messages().size() >= 2);
        QVERIFY(m_ui->messages().first().startsWith(QStringLiteral("Öffnen der Datenbank fehlgeschlagen: sqlite:") + file
                                                    + QStringLiteral("\nFehler: ")));
        QCOMPARE(m_loginsSeen.size(), 2);
        QCOMPARE(m_loginsSeen.at(0).password, QString());
        QCOMPARE(m_loginsSeen.at(1).password, QStringLiteral("mekla"));
        for (const QString &m : m_ui->messages())
            QVERIFY(!m.contains(QStringLiteral("mekla")));
        QCOMPARE(f.size(), 4096);   // untouched
    }

    // A main database enciphered with the legacy key: the failed attempt is
    // reported, and after "Abbrechen" in the login window the file opens
    // with the key and is deciphered; the next start opens it at once.
    void keyedMainFileIsDeciphered()
    {
        if (SQLManagement::keyConverterPath().isEmpty())
            QSKIP("keyed-file converter not built");
        const QString file = m_home->file(QStringLiteral("alt.rbd"));
        QVERIFY(makeKeyed(file, QStringLiteral("mekla")));
        start(QStringLiteral("sqlite:") + file);
        QVERIFY(globalsModule::DBOeffne());
        QCOMPARE(m_ui->messages().size(), 1);
        QVERIFY(m_ui->messages().first().startsWith(QStringLiteral("Öffnen der Datenbank fehlgeschlagen: sqlite:") + file
                                                    + QStringLiteral("\nFehler: ")));
        QCOMPARE(m_loginsSeen.size(), 1);
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM Schueler")).toInt(), 4);
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:") + file);
        QVERIFY(!prefs().contains(QStringLiteral("mekla")));
        globalsModule::WaboDb.reset();
        QVERIFY(SQLManagement::isPlainSqliteFile(file));
        // Next start: no message, no window.
        m_ui->log.clear();
        start(QStringLiteral("sqlite:") + file);
        QVERIFY(globalsModule::DBOeffne());
        QVERIFY(m_ui->messages().isEmpty());
        QCOMPARE(m_loginsSeen.size(), 1);
    }

    // "Neue Datenbank anlegen" with an enciphered Wabo.rbd: one message of
    // the assistant, no login window, then the message that the file was
    // opened; the file is plain afterwards.
    void createChoiceWithKeyedFile()
    {
        if (SQLManagement::keyConverterPath().isEmpty())
            QSKIP("keyed-file converter not built");
        const QString file = m_home->file(QStringLiteral("Wabo.rbd"));
        QVERIFY(makeKeyed(file, QStringLiteral("mekla")));
        start(QString());
        m_choices = {1};
        QVERIFY(globalsModule::DBOeffne());
        QVERIFY(m_loginsSeen.isEmpty());
        QCOMPARE(m_ui->messages().size(), 2);
        QVERIFY(m_ui->messages().at(0).startsWith(QStringLiteral("Öffnen der Datenbank fehlgeschlagen: sqlite:")));
        QCOMPARE(m_ui->messages().at(1),
                 QStringLiteral("Die Datenbank ") + QDir::toNativeSeparators(file) + QStringLiteral(" wurde geöffnet."));
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM Schueler")).toInt(), 4);
        globalsModule::WaboDb.reset();
        QVERIFY(SQLManagement::isPlainSqliteFile(file));
    }

    // "Vorhandene Datenbank öffnen" with an enciphered file: the attempt
    // fails with the message and a login window; after "Abbrechen" the next
    // login window carries the legacy key, and the file chosen there opens
    // and is deciphered.
    void openChoiceWithKeyedFile()
    {
        if (SQLManagement::keyConverterPath().isEmpty())
            QSKIP("keyed-file converter not built");
        const QString file = m_home->file(QStringLiteral("schule.rbd"));
        QVERIFY(makeKeyed(file, QStringLiteral("mekla")));
        start(QString());
        m_choices = {2};
        const auto choose = [file](DBLogin &w) {
            w.dbpathTxt()->setPlainText(file);
            w.connectBtn()->click();
        };
        m_logins << choose << cancel << choose;
        QVERIFY(globalsModule::DBOeffne());
        QCOMPARE(m_loginsSeen.size(), 3);
        QCOMPARE(m_loginsSeen.at(1).path, file);
        QCOMPARE(m_loginsSeen.at(1).password, QString());
        QCOMPARE(m_loginsSeen.at(2).password, QStringLiteral("mekla"));
        QCOMPARE(m_ui->messages().size(), 1);
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:") + file);
        globalsModule::WaboDb.reset();
        QVERIFY(SQLManagement::isPlainSqliteFile(file));
    }

    // "Neue Datenbank anlegen" with an existing plain Wabo.rbd opens it with
    // its data and repairs it; nothing is replaced and nothing is shown.
    void createChoiceWithExistingFile()
    {
        const QString file = m_home->file(QStringLiteral("Wabo.rbd"));
        {
            FixtureSchool::Options o;
            o.students = 5;
            o.yearGroups = 1;
            FixtureSchool::createSqlite(file, o);
        }
        start(QString());
        m_choices = {1};
        QVERIFY(globalsModule::DBOeffne());
        QVERIFY(m_ui->messages().isEmpty());
        QVERIFY(m_loginsSeen.isEmpty());
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM Schueler")).toInt(), 5);
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:") + QDir::toNativeSeparators(file));
    }

    // Courses named "0" get the subject's name at start: from the subject
    // table, the fixed name of "BLA", or the code itself with a message.
    void repairNamesCourses()
    {
        const QString file = m_home->file(QStringLiteral("Wabo.rbd"));
        {
            FixtureSchool::Options o;
            o.students = 4;
            o.yearGroups = 1;
            auto db = FixtureSchool::createSqlite(file, o);
            for (const auto &c : {qMakePair(901, QStringLiteral("Deu")), qMakePair(902, QStringLiteral("BLA")),
                                  qMakePair(903, QStringLiteral("Xyz"))})
                QVERIFY(db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, FachKuerzel, Kursname) VALUES (?, ?, '0')"),
                                    {c.first, c.second}));
        }
        start(QStringLiteral("sqlite:") + file);
        QVERIFY(globalsModule::DBOeffne());
        const auto name = [](int n) {
            return globalsModule::WaboDb->scalar(QStringLiteral("SELECT Kursname FROM Kurse WHERE KursNummer = ?"), {n}).toString();
        };
        QCOMPARE(name(901), QStringLiteral("Deutsch"));
        QCOMPARE(name(902), QStringLiteral("Betriebliche Lernaufgabe"));
        QCOMPARE(name(903), QStringLiteral("Xyz"));
        QCOMPARE(m_ui->messages(), QStringList{QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden.")});
    }

    // Asked whether to create a missing file, "Zurück" keeps the window open.
    void missingFileQuestion()
    {
        const QString file = m_home->file(QStringLiteral("neu.rbd"));
        SQLManagement::DBConnectAssistant a;
        m_logins << [this](DBLogin &w) {
            m_ui->answerButton(QStringLiteral("Zurück"));
            w.connectBtn()->click();
            m_ui->answerButton(QStringLiteral("Neu anlegen"));
            w.connectBtn()->click();
        };
        auto db = a.connect(file);   // no type: straight into the login window
        QVERIFY(db);
        QCOMPARE(m_ui->questions().size(), 2);
        QVERIFY(m_ui->questions().first().contains(file));
        QVERIFY(QFile::exists(file));
        QCOMPARE(a.getConnectID(db.get())->getURL(), QStringLiteral("sqlite:") + file);
    }

    // The assistant: a failing attempt with and without the login window.
    void assistantFailures()
    {
        SQLManagement::DBConnectAssistant a;
        a.setFileOnlyKey(QStringLiteral("mekla"));
        QVERIFY(!a.connect(QStringLiteral("postgre://127.0.0.1:1/wabo"), QStringLiteral("ich"), QStringLiteral("mekla"), true));
        QCOMPARE(m_ui->messages().size(), 1);
        QVERIFY(m_ui->messages().first().startsWith(QStringLiteral("Öffnen der Datenbank fehlgeschlagen: postgre://127.0.0.1:1/wabo\nFehler: ")));
        QVERIFY(m_loginsSeen.isEmpty());
        // Confirming unchanged values fails again: message and window again.
        m_logins << press;
        QVERIFY(!a.connect(QStringLiteral("postgre://127.0.0.1:1/wabo"), QStringLiteral("ich"), QStringLiteral("geheim")));
        QCOMPARE(m_ui->messages().size(), 3);
        QCOMPARE(m_loginsSeen.size(), 2);
        QCOMPARE(m_loginsSeen.at(0).type, QStringLiteral("PostgreSQL"));
        QCOMPARE(m_loginsSeen.at(0).path, QStringLiteral("//127.0.0.1:1/wabo"));
        QCOMPARE(m_loginsSeen.at(0).user, QStringLiteral("ich"));
        QVERIFY(m_loginsSeen.at(0).userGroup);
        for (const QString &m : m_ui->messages())
            QVERIFY(!m.contains(QStringLiteral("geheim")) && !m.contains(QStringLiteral("mekla")));
        // The legacy key never goes to a server.
        QVERIFY(!a.connect(QStringLiteral("postgre://127.0.0.1:1/wabo"), QStringLiteral("ich"), QStringLiteral("mekla")));
        QCOMPARE(m_loginsSeen.last().password, QString());
    }

    void loginWindowFilling_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("userGroup");
        QTest::addColumn<QString>("returnedType");
        QTest::newRow("empty") << "" << "SQLite" << false << "sqlite";
        QTest::newRow("sqlite") << "SQLite:/x/y.rbd" << "SQLite" << false << "sqlite";
        QTest::newRow("mysql") << "MySQL://h:3306/d" << "MySQL" << true << "mysql";
        QTest::newRow("postgre") << "postgre://h:5432/d" << "PostgreSQL" << true << "postgre";
        QTest::newRow("unknown") << "cube://h/d" << "SQLite" << false << "sqlite";
    }
    void loginWindowFilling()
    {
        QFETCH(QString, url);
        QFETCH(QString, item);
        QFETCH(bool, userGroup);
        QFETCH(QString, returnedType);
        auto given = SQLManagement::makeConnectID(url, QStringLiteral("anna"), QStringLiteral("pw"));
        DBLogin w(given);
        QCOMPARE(w.dbtypePop()->currentText(), item);
        QCOMPARE(w.userGroupShown(), userGroup);
        QCOMPARE(w.usernameTxt()->isEnabled(), userGroup);
        QCOMPARE(w.chooseBtn()->isEnabled(), !userGroup);
        QCOMPARE(w.createBtn()->isEnabled(), !userGroup);
        QCOMPARE(w.dbpathTxt()->toPlainText(), SQLManagement::ConnectID::pathOf(url));
        QCOMPARE(w.passwordTxt()->echoMode(), QLineEdit::Password);
        m_logins << [](DBLogin &l) {
            // Switching to SQLite and back keeps the texts.
            l.dbtypePop()->setCurrentIndex(0);
            QVERIFY(!l.userGroupShown());
            QCOMPARE(l.usernameTxt()->text(), QStringLiteral("anna"));
            l.dbpathTxt()->setPlainText(QStringLiteral("/"));   // exists: no question
        };
        m_logins.first() = [item](DBLogin &l) {
            const int keep = l.dbtypePop()->findText(item);
            l.dbtypePop()->setCurrentIndex(0);
            QVERIFY(!l.userGroupShown());
            QCOMPARE(l.usernameTxt()->text(), QStringLiteral("anna"));
            l.dbtypePop()->setCurrentIndex(keep);
            if (keep == 0)
                l.dbpathTxt()->setPlainText(QStringLiteral("/"));
            l.connectBtn()->click();
        };
        const auto id = w.getConnectID();
        QVERIFY(id);
        QVERIFY(id != given);
        QCOMPARE(id->getType(), returnedType);
        QCOMPARE(id->getUsername(), QStringLiteral("anna"));
        QCOMPARE(id->getPassword(), QStringLiteral("pw"));
        QCOMPARE(given->getURL(), url);
        // "Abbrechen" gives none.
        DBLogin w2(given);
        m_logins << cancel;
        QVERIFY(!w2.getConnectID());
    }

    // Return acts as "Anmelden", Escape as "Abbrechen".
    void loginKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void loginKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        DBLogin w(SQLManagement::makeConnectID(QStringLiteral("mysql://h:3306/d"), QStringLiteral("anna")));
        m_logins << [key](DBLogin &l) {
            l.show();
            l.usernameTxt()->setFocus();
            QTest::keyClick(l.usernameTxt(), Qt::Key(key));
        };
        const auto id = w.getConnectID();
        QCOMPARE(bool(id), accepted);
        if (accepted)
            QCOMPARE(id->getURL(), QStringLiteral("mysql://h:3306/d"));
        QVERIFY(!w.isVisible());
    }

    void loginFileDialogs()
    {
        DBLogin w(SQLManagement::makeConnectID(QStringLiteral("sqlite:/a.rbd")));
        m_ui->answer(QString());   // cancelled
        w.chooseBtn()->click();
        QCOMPARE(w.dbpathTxt()->toPlainText(), QStringLiteral("/a.rbd"));
        const QString file = m_home->file(QStringLiteral("b.rbd"));
        m_ui->answer(file);
        w.createBtn()->click();
        QCOMPARE(w.dbpathTxt()->toPlainText(), QDir::toNativeSeparators(file));
        m_logins << press;
        const auto id = w.getConnectID();
        QVERIFY(w.createRequested());   // named through "neu...": no question
        QVERIFY(m_ui->questions().isEmpty());
        QCOMPARE(id->getURL(), QStringLiteral("sqlite:") + file);
        QVERIFY(!QFile::exists(file));   // the window creates nothing
    }

    void dialogHasNoCloseBoxAndIgnoresEscape()
    {
        DBDialog d;
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d.windowTitle(), QStringLiteral("Datenbank: Entscheidung erfordlich"));
        QCOMPARE(d.BtnCreate()->text(), QStringLiteral("Neue Datenbank anlegen"));
        QCOMPARE(d.BtnOpen()->text(), QStringLiteral("Vorhandene Datenbank öffnen"));
        QCOMPARE(d.BtnEnde()->text(), QStringLiteral("Programm verlassen"));
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(d.choice, 0);
        QVERIFY(d.isVisible());
        DBLogin l(nullptr);
        QVERIFY(!(l.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(l.windowTitle(), QStringLiteral("Anmeldung - Datenbank"));
    }

    void folders_data()
    {
        QTest::addColumn<bool>("backupSet");
        QTest::newRow("backup path empty") << false;
        QTest::newRow("backup path set") << true;
    }
    void folders()
    {
        QFETCH(bool, backupSet);
        const QString sub = m_home->file(QStringLiteral("daten"));
        QDir().mkpath(sub);
        auto db = FixtureSchool::createSqlite(sub + QStringLiteral("/w.rbd"), FixtureSchool::Options{});
        globalsModule::WaboDb = std::shared_ptr<Database>(db.release());
        const QString b = m_home->file(QStringLiteral("extra/B"));
        if (backupSet) {
            QDir().mkpath(b);
            DateiverwaltungUa::SicherungsPfad = b;
        } else {
            DateiverwaltungUa::SicherungsPfad.clear();
        }
        globalsModule::OrdnerSetzen();
        if (backupSet) {
            QCOMPARE(DateiverwaltungUa::SicherungsPfad, b);
            QVERIFY(QFileInfo(m_home->file(QStringLiteral("extra/Anmerkungen"))).isDir());
            QCOMPARE(DateiverwaltungUa::AnmOrdner, QDir::toNativeSeparators(m_home->file(QStringLiteral("extra/Anmerkungen"))));
        } else {
            QCOMPARE(DateiverwaltungUa::SicherungsPfad, QDir::toNativeSeparators(sub + QStringLiteral("/Sicherungskopien")));
            QVERIFY(QFileInfo(sub + QStringLiteral("/Anmerkungen")).isDir());
            QVERIFY(prefs().contains(QStringLiteral("#Sichern ") + DateiverwaltungUa::SicherungsPfad));
        }
    }

    // The repair at start takes a backup before it deletes and reports once.
    void repairBacksUpBeforeDelete()
    {
        const QString file = m_home->file(QStringLiteral("Wabo.rbd"));
        {
            auto db = FixtureSchool::createSqlite(file, FixtureSchool::Options{});
            db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (9999, 'Deut')"));
            db->execute(QStringLiteral("INSERT INTO Lehrer (LehrerNummer) VALUES (999)"));
        }
        start(QStringLiteral("sqlite:") + file);
        QVERIFY(globalsModule::DBOeffne());
        QCOMPARE(m_ui->messages().size(), 1);
        const QString msg = m_ui->messages().first();
        QVERIFY(msg.contains(QStringLiteral("Kurse: 1")));
        QVERIFY(msg.contains(QStringLiteral("Lehrer: 1")));
        const QStringList copies = QDir(m_home->file(QStringLiteral("Sicherungskopien"))).entryList({QStringLiteral("*.rbd")});
        QCOMPARE(copies.size(), 1);
        auto copy = SQLManagement::DBFactory().getDatabase(SQLManagement::makeConnectID(
            QStringLiteral("sqlite:") + m_home->file(QStringLiteral("Sicherungskopien/") + copies.first())));
        QVERIFY(copy->connect());
        QCOMPARE(copy->scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE KursNummer = 9999")).toInt(), 1);
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE KursNummer = 9999")).toInt(), 0);
    }

    // A kill while the copy before the clean-up is written leaves no file
    // under a backup name and deletes nothing; the next start removes the
    // leftover and does the work.
    void repairBackupKilled()
    {
        const QString file = m_home->file(QStringLiteral("Wabo.rbd"));
        {
            auto db = FixtureSchool::createSqlite(file, FixtureSchool::Options{});
            db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (9999, 'Deut')"));
        }
        const QString folder = m_home->file(QStringLiteral("Sicherungskopien"));
        QVERIFY(QDir().mkpath(folder));
        const QString leftover = QDir(folder).filePath(QStringLiteral("Wabo-vor-Bereinigung-20261216-120000.rbd.Ab12Cd.wabo-tmp"));
        {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        start(QStringLiteral("sqlite:") + file);
        DateiverwaltungUa::SicherungsPfad = QDir::toNativeSeparators(folder);
        {
            KillAt kill(QStringLiteral("backup-written"));
            QVERIFY_THROWS_EXCEPTION(Killed, globalsModule::DBOeffne());
        }
        globalsModule::WaboDb.reset();
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.rbd")}), QStringList());
        {
            auto db = SQLManagement::DBFactory().getDatabase(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file));
            QVERIFY(db->connect());
            QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE KursNummer = 9999")).toInt(), 1);
        }

        start(QStringLiteral("sqlite:") + file);
        DateiverwaltungUa::SicherungsPfad = QDir::toNativeSeparators(folder);
        QVERIFY(globalsModule::DBOeffne());
        QVERIFY(!QFileInfo::exists(leftover));
        const QStringList copies = QDir(folder).entryList(QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(copies.first().startsWith(QStringLiteral("Wabo-vor-Bereinigung-")) && copies.first().endsWith(QStringLiteral(".rbd")));
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE KursNummer = 9999")).toInt(), 0);
    }
};

QTEST_MAIN(tst_dbopen)
#include "tst_dbopen.moc"
