// The update check against a local HTTP server, and the start password.

#include "core/DateiverwaltungUa.h"
#include "shell/Passwort.h"
#include "shell/UpdateCheck.h"
#include "db/SQLManagement.h"
#include "core/globalsModule.h"

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// Answers GET requests from a table of paths; "silent" paths never answer.
class KleinerServer : public QTcpServer {
public:
    QHash<QByteArray, QByteArray> antworten;
    QSet<QByteArray> stumm;
    KleinerServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray req = s->readAll();
                    const QByteArray pfad = req.split(' ').value(1);
                    if (stumm.contains(pfad))
                        return;
                    const bool da = antworten.contains(pfad);
                    const QByteArray body = antworten.value(pfad);
                    s->write((da ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") + QByteArray("Content-Length: ")
                             + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
};

class TestUpdateCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void check_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("notizen");
        QTest::newRow("newer") << QByteArray("x<version15>14.09.2021</version15>") << QString() << true;
        QTest::newRow("newer month") << QByteArray("<version15>01.10.2021</version15>") << QString() << true;
        QTest::newRow("same") << QByteArray("<version15>13.09.2021</version15>") << "Sie benutzen die aktuelle Version." << false;
        QTest::newRow("older") << QByteArray("<version15>01.01.2021</version15><version15>01.01.2030</version15>")
                               << "Sie benutzen die aktuelle Version." << false;
        QTest::newRow("missing tag") << QByteArray("<version15>14.09.2021") << "Kein Zugriff auf Information über Updates." << false;
        QTest::newRow("no date") << QByteArray("<version15>bald</version15>") << "Kein Zugriff auf Information über Updates." << false;
        QTest::newRow("timeout") << QByteArray("STUMM") << "Kein Zugriff auf Information über Updates." << false;
    }
    void check()
    {
        QFETCH(QByteArray, index);
        QFETCH(QString, meldung);
        QFETCH(bool, notizen);
        ScriptedUserInteraction ui;
        KleinerServer server;
        if (index == "STUMM")
            server.stumm.insert("/autoupdate/index.txt");
        else
            server.antworten.insert("/autoupdate/index.txt", index);
        server.antworten.insert("/updates/AenderungenWabo.rtf", "{\\rtf1 neu}");
        QByteArray gezeigt;
        cAutoUpdate::setNotizenAnzeige([&gezeigt](const QByteArray &rtf) { gezeigt = rtf; });
        QElapsedTimer zeit;
        zeit.start();
        cAutoUpdate(server.basis(), 700).CheckVersion();
        QVERIFY(zeit.elapsed() < 5000);
        QCOMPARE(ui.messages().value(0), meldung);
        QCOMPARE(gezeigt == "{\\rtf1 neu}", notizen);
        cAutoUpdate::setNotizenAnzeige(nullptr);
    }
    void notesOnly()
    {
        ScriptedUserInteraction ui;
        KleinerServer server;
        cAutoUpdate(server.basis(), 700).CheckVersion1();
        QCOMPARE(ui.messages(), QStringList{QStringLiteral("Kein Zugriff auf das Internet")});
    }
    void oversizedIndexRefused()
    {
        ScriptedUserInteraction ui;
        KleinerServer server;
        server.antworten.insert("/autoupdate/index.txt", QByteArray(cAutoUpdate::kIndexMax + 10, 'x'));
        QVERIFY(cAutoUpdate(server.basis(), 2000).holen(QStringLiteral("/autoupdate/index.txt"), cAutoUpdate::kIndexMax).isEmpty());
    }
    void parseKey()
    {
        QCOMPARE(cAutoUpdate::ParseKey("k", "a<k>1</k><k>2</k>"), QStringLiteral("1"));
        QCOMPARE(cAutoUpdate::ParseKey("k", "</k><k>1"), QString());
        QCOMPARE(cAutoUpdate::ParseKey("version15", "<Version15>14.09.2021</VERSION15>"), QStringLiteral("14.09.2021"));
    }
    void installer()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        QString gestartet;
        DateiverwaltungUa::setInstallerStart([&gestartet](const QString &p) { gestartet = p; return true; });
        QVERIFY(!DateiverwaltungUa::Updateladen());
        QVERIFY(ui.lastMessage().startsWith(QStringLiteral("Das Installationsprogramm konnte nicht gefunden werden.")));
        // One lying in its own folder beside the program folder is found.
        const QStringList orte = DateiverwaltungUa::Installerorte();
        QVERIFY(QDir().mkpath(QFileInfo(orte.at(1)).absolutePath()));
        QFile f(orte.at(1));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        globalsModule::ok_ende = false;
        ui.answerButton(QStringLiteral("Starten"));
        QVERIFY(DateiverwaltungUa::Updateladen());
        QCOMPARE(gestartet, QFileInfo(orte.at(1)).absoluteFilePath());
        QVERIFY(ui.questions().last().contains(gestartet)); // asked first, with the full path
        QVERIFY(globalsModule::ok_ende);
        DateiverwaltungUa::setInstallerStart(nullptr);
    }

    // ---- Start password ----
    void digest()
    {
        QCOMPARE(DateiverwaltungUa::Passwortdigest(QStringLiteral("abc")), QStringLiteral("kAFQmDzST7DWlj99KOF/cg=="));
        QCOMPARE(DateiverwaltungUa::Passwortdigest(QString()).size(), 24);
    }
    void rules_data()
    {
        QTest::addColumn<QString>("pw");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("ok") << "Abcdefg1" << "";
        QTest::newRow("short") << "Ab1" << "Das Passwort muss mindestens aus 8 Zeichen bestehen.";
        QTest::newRow("no digit") << "Abc.def!" << "Das Passwort muss Zahlen enthalten.";
        QTest::newRow("no upper") << "abcdefg1" << "Das Passwort muss Großbuchstaben enthalten.";
        QTest::newRow("umlaut no upper") << "ÄÖÜßabc1" << "Das Passwort muss Großbuchstaben enthalten.";
        QTest::newRow("no lower") << "ABCDEFG1" << "Das Passwort muss Kleinbuchstaben enthalten.";
    }
    void rules()
    {
        QFETCH(QString, pw);
        QFETCH(QString, meldung);
        ScriptedUserInteraction ui;
        QCOMPARE(DateiverwaltungUa::PruefePasswort(pw), meldung.isEmpty());
        QCOMPARE(ui.messages().value(0), meldung);
    }
    void fourFailuresEnd()
    {
        ScriptedUserInteraction ui;
        DateiverwaltungUa::AdmPW = DateiverwaltungUa::Passwortdigest(QStringLiteral("Geheim12"));
        globalsModule::ok_ende = false;
        Passwort w;
        w.EditField1()->setText(QStringLiteral("falsch"));
        w.PushButton3_Action(); // a wrong password on "Passwort ändern" counts nothing
        QCOMPARE(w.zaehler(), 0);
        for (int i = 0; i < 3; ++i)
            w.PushButton1_Action();
        QVERIFY(!globalsModule::ok_ende);
        w.EditField1()->setText(QStringLiteral("Geheim12"));
        w.PushButton1_Action(); // right at the fourth attempt
        QVERIFY(globalsModule::schuleOk);
        QCOMPARE(w.result(), int(QDialog::Accepted));

        Passwort w2;
        w2.EditField1()->setText(QStringLiteral("falsch"));
        for (int i = 0; i < 4; ++i)
            w2.PushButton1_Action();
        QVERIFY(globalsModule::ok_ende);
        QVERIFY(!globalsModule::schuleOk);
        QVERIFY(ui.messages().size() == 1); // only the change attempt's message
    }
    // Escape is no way out of the window; its close button is.
    void escapeDoesNotEnd()
    {
        DateiverwaltungUa::AdmPW = DateiverwaltungUa::Passwortdigest(QStringLiteral("Geheim12"));
        globalsModule::ok_ende = false;
        Passwort w;
        w.show();
        QTest::keyClick(w.EditField1(), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(!globalsModule::ok_ende);
        w.close();
        QVERIFY(globalsModule::ok_ende);
        QVERIFY(!globalsModule::schuleOk);
        globalsModule::ok_ende = false;
    }
    void newPasswordStored()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + home.file(QStringLiteral("Wabo.rbd"))), true);
        QVERIFY(db->connect());
        db->execute(QStringLiteral("CREATE TABLE Schule (Schule TEXT, AMP VARCHAR(100))"));
        const QString alt = DateiverwaltungUa::Passwortdigest(QStringLiteral("Geheim12"));
        db->execute(QStringLiteral("INSERT INTO Schule VALUES ('S', ?)"), {alt});
        globalsModule::WaboDb = db;
        DateiverwaltungUa::AdmPW = alt;
        Passwort w;
        w.EditField1()->setText(QStringLiteral("Geheim12"));
        w.PushButton3_Action();
        QVERIFY(w.aenderungSichtbar());
        w.p(0)->setText(QStringLiteral("Neu1abcD"));
        w.p(1)->setText(QStringLiteral("NEU1ABCD")); // differs in case only: refused
        w.PushButton2_Action();
        QCOMPARE(ui.lastMessage(), QStringLiteral("Passwörter stimmen nicht überein."));
        w.p(1)->setText(QStringLiteral("Neu1abcD"));
        w.PushButton2_Action();
        QVERIFY(globalsModule::schuleOk);
        QCOMPARE(db->scalar(QStringLiteral("SELECT AMP FROM Schule")).toString(),
                 DateiverwaltungUa::Passwortdigest(QStringLiteral("Neu1abcD")));
        globalsModule::WaboDb.reset();
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
