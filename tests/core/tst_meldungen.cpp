// The message window, confirmations, input checks, database errors, the
// backup folder choice, window centring and thumbnails.
#include "core/Confirmations.h"
#include "core/DateiverwaltungUa.h"
#include "core/Messages.h"
#include "core/OrdnerSicherungskopien.h"
#include "core/Thumbnail.h"
#include "core/WindowToCenter.h"
#include "core/globalsModule.h"
#include "db/TestDatabases.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace globalsModule;
using namespace DateiverwaltungUa;

class TestMeldungen : public QObject {
    Q_OBJECT
private slots:
    // ---- message window ----------------------------------------------------
    void layout_data()
    {
        QTest::addColumn<int>("measured");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("label");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("100") << 100 << 0 << 173 << 122 << false;
        QTest::newRow("100 on screen") << 100 << 900 << 173 << 122 << false;
        QTest::newRow("empty") << 0 << 900 << 73 << 22 << false;
        QTest::newRow("too high") << 5000 << 900 << 840 << 789 << true;
    }
    void layout()
    {
        QFETCH(int, measured);
        QFETCH(int, screen);
        QFETCH(int, window);
        QFETCH(int, label);
        QFETCH(bool, scrolls);
        const ShowMSG::Layout l = ShowMSG::layoutFor(measured, screen);
        QCOMPARE(l.windowHeight, window);
        QCOMPARE(l.labelHeight, label);
        QCOMPARE(l.buttonTop, window - 31);
        QCOMPARE(l.scrolls, scrolls);
    }

    void windowFollowsText()
    {
        ShowMSG w;
        const QString shortText = "Eine Zeile.";
        w.setMessage(shortText);
        const int h1 = w.height();
        QCOMPARE(w.width(), 662);
        QCOMPARE(h1, ShowMSG::measureText(shortText, w.message->font().family()) + 73);
        QCOMPARE(w.message->text(), shortText);
        QCOMPARE(w.PushClose->geometry().bottom() + 1, h1 - 11);
        QString longText;
        for (int i = 0; i < 400; ++i)
            longText += QStringLiteral("Zeile %1 eines sehr langen Hilfetextes.\n").arg(i);
        w.setMessage(longText);
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(w.height() > h1);
        QVERIFY(w.height() <= screen->availableGeometry().height());
        QCOMPARE(w.message->text(), longText);   // all of it, scrolled
        QCOMPARE(w.PushClose->geometry().bottom() + 1, w.height() - 11);
    }

    void escapeAndOkClose()
    {
        ShowMSG *w = ShowMSG::ShowMSGWindow();
        QCOMPARE(ShowMSG::ShowMSGWindow(), w);
        w->setMessage("Text");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QPointer<ShowMSG> guard(w);
        w->PushClose->setFocus();
        QTest::keyClick(w->PushClose, Qt::Key_Escape);
        QVERIFY(!w->isVisible() || guard.isNull());
        QTRY_VERIFY(guard.isNull());   // closed windows are made anew
        ShowMSG *w2 = ShowMSG::ShowMSGWindow();
        w2->setMessage("Text");
        w2->show();
        QPointer<ShowMSG> guard2(w2);
        QTest::mouseClick(w2->PushClose, Qt::LeftButton);
        QTRY_VERIFY(guard2.isNull());
    }

    void showMessageThroughSeam()
    {
        ScriptedUserInteraction s;
        ShowMessage("Hilfe\nzweite Zeile");
        QCOMPARE(s.messages(), QStringList{"Hilfe\nzweite Zeile"});
    }

    // ---- confirmations -----------------------------------------------------
    void confirmations()
    {
        ScriptedUserInteraction s;
        s.answerButton("Löschen");
        QVERIFY(ConfirmDelete(" das PF Deutsch "));
        QCOMPARE(s.log.last().text, QStringLiteral("Soll das PF Deutsch  wirklich gelöscht werden?\n\n"
                                                   "Dieser Vorgang kann nicht rückgängig gemacht werden."));
        QCOMPARE(s.log.last().buttons, (QStringList{"Löschen", "Abbruch"}));
        s.answerButton("Abbruch");
        QVERIFY(!ConfirmDelete("en die Bemerkungen"));
        QVERIFY(s.log.last().text.startsWith("Sollen die Bemerkungen wirklich gelöscht werden?"));
        s.answer(1);   // Escape answers the cancel button
        QVERIFY(!ConfirmImport("Schüler"));
        QVERIFY(s.log.last().text.startsWith("Sollen Schülerdaten wirklich importiert werden?"));
        s.answerButton("Import");
        QVERIFY(ConfirmImport("Geburtstage und Geburtsorte-"));
        QVERIFY(s.log.last().text.startsWith("Sollen Geburtstage und Geburtsorte-daten wirklich importiert werden?"));
        QCOMPARE(s.log.last().buttons, (QStringList{"Import", "Abbruch"}));
        s.answerButton("Ändern");
        QVERIFY(ConfirmAendern("Soll der Kurs geändert werden?"));
        QCOMPARE(s.log.last().text, QStringLiteral("Soll der Kurs geändert werden?"));
        QCOMPARE(s.log.last().buttons, (QStringList{"Ändern", "Abbruch"}));
        s.answer(-1);
        QVERIFY(!ConfirmAendern("Frage"));
    }

    void checkEingabe()
    {
        ScriptedUserInteraction s;
        QVERIFY(CheckEingabe({}, {}));
        QLineEdit jahrgang, beginn("   ");
        QTextEdit text;
        QComboBox combo;
        QListWidget list;
        text.setPlainText("x");
        combo.addItem("a");
        list.addItem("r");
        QVERIFY(CheckEingabe({&jahrgang, &beginn, &text, &combo, &list}, {"Jahrgangsbezeichnung", "Beginn", "T", "C", "L"})
                == false);
        QCOMPARE(s.log.size(), 1);
        QCOMPARE(s.log.last().text, QStringLiteral("Es fehlen notwendige Eingaben\n\nEine Eingabe ist erforderlich bei: "
                                                   "\n     - Jahrgangsbezeichnung"));
        QCOMPARE(s.log.last().buttons, QStringList{"OK"});
        // Both empty: listed from the last control to the first.
        QLineEdit jahr, beginnImJahr;
        s.clear();
        QVERIFY(!CheckEingabe({&jahr, &beginnImJahr}, {"Jahrgangsbezeichnung", "Beginn im Jahr"}));
        QCOMPARE(s.log.last().text, QStringLiteral("Es fehlen notwendige Eingaben\n\nEine Eingabe ist erforderlich bei: "
                                                   "\n     - Beginn im Jahr\n     - Jahrgangsbezeichnung"));
        QLineEdit start;
        QListWidget empty;
        QTextEdit emptyText;
        QCOMPARE(leereEingaben({&jahrgang, &start, &emptyText, &empty}, {"Jahrgangsbezeichnung", "Beginn im Jahr", "T", "L"}),
                 (QStringList{"L", "T", "Beginn im Jahr", "Jahrgangsbezeichnung"}));
        jahrgang.setText("J");
        s.clear();
        QVERIFY(CheckEingabe({&jahrgang, &beginn, &text}, {"a", "b", "c"}));
        QVERIFY(s.log.isEmpty());
        // Fewer names than controls: no crash, an empty name.
        QVERIFY(!CheckEingabe({&start}, {}));
    }

    void databaseError()
    {
        ScriptedUserInteraction s;
        QTemporaryDir dir;
        auto fresh = TestDatabases::make("sqlite", dir);
        QVERIFY(fresh);
        WaboDb = std::shared_ptr<Database>(fresh->db.release());
        QVERIFY(WaboDb->execute("CREATE TABLE t (a Integer PRIMARY KEY)"));
        QVERIFY(WaboDb->execute("INSERT INTO t VALUES (1)"));
        QVERIFY(!WaboDb->execute("INSERT INTO t VALUES (1)"));
        const int code = WaboDb->errorCode();
        const QString msg = WaboDb->errorMessage();
        QVERIFY(code != 0);
        QVERIFY(!msg.isEmpty());
        DisplayDatabaseError();
        QCOMPARE(s.lastMessage(), "Datenbankfehler: " + QString::number(code) + "\n\n" + msg);
        QVERIFY(WaboDb->error());   // the error state stays
        WaboDb.reset();
        DisplayDatabaseError();     // no database: no crash
        QCOMPARE(s.lastMessage(), QStringLiteral("Datenbankfehler: 0\n\n"));
    }

    // ---- backup folder -----------------------------------------------------
    void backupFolder()
    {
        TestHome home;
        ScriptedUserInteraction s;
        const QString pref = home.file("Wabo.pref");
        SicherungsPfad.clear();
        // Cancelled without a folder set: empty.
        QCOMPARE(OrdnerSicherungskopien(), QString());
        QVERIFY(!QFile::exists(pref));

        // A folder without the child: created, stored and written.
        QTemporaryDir root;
        s.answer(root.path());
        const QString created = QDir::toNativeSeparators(root.filePath("Sicherungskopien"));
        QCOMPARE(OrdnerSicherungskopien(), created);
        QVERIFY(QFileInfo(created).isDir());
        QCOMPARE(SicherungsPfad, created);
        QFile f(pref);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains("#Sichern " + created));
        f.close();

        // The folder holding the current one: nothing changes, nothing written.
        QVERIFY(QFile::remove(pref));
        s.answer(root.path());
        QCOMPARE(OrdnerSicherungskopien(), created);
        QVERIFY(!QFile::exists(pref));

        // The backup folder itself, in capitals: taken as it is.
        QTemporaryDir other;
        const QString caps = other.filePath("SICHERUNGSKOPIEN");
        QVERIFY(QDir().mkpath(caps));
        s.answer(caps);
        QCOMPARE(OrdnerSicherungskopien(), QDir::toNativeSeparators(caps));
        QVERIFY(!QFileInfo::exists(caps + "/Sicherungskopien"));
        QVERIFY(QFile::exists(pref));

        // Cancel keeps the path.
        QCOMPARE(OrdnerSicherungskopien(), QDir::toNativeSeparators(caps));

        // A place where the folder cannot be made: said so, nothing stored.
        QVERIFY(QFile::remove(pref));
        QFile plain(other.filePath("datei"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        s.answer(plain.fileName());
        QCOMPARE(OrdnerSicherungskopien(), QDir::toNativeSeparators(caps));
        QVERIFY(s.lastMessage().contains("konnte"));
        QVERIFY(!QFile::exists(pref));
        SicherungsPfad.clear();
    }

    // ---- window placement and thumbnails -------------------------------------
    void centre_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("800x600") << QSize(1440, 900) << QSize(800, 600) << QPoint(320, 150);
        QTest::newRow("801 wide") << QSize(1440, 900) << QSize(801, 600) << QPoint(319, 150);
        QTest::newRow("1500 wide") << QSize(1440, 900) << QSize(1500, 600) << QPoint(-30, 150);
        QTest::newRow("1441 wide") << QSize(1440, 900) << QSize(1441, 901) << QPoint(0, 0);
    }
    void centre()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, pos);
        QCOMPARE(zentriert(screen, window), pos);
    }

    void centreWidget()
    {
        QWidget w;
        w.resize(300, 200);
        WindowToCenter(&w);
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(w.pos(), g.topLeft() + zentriert(g.size(), QSize(300, 200)));
        QCOMPARE(w.size(), QSize(300, 200));
        WindowToCenter(nullptr);
    }

    void thumbnail_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("thumb");
        QTest::newRow("portrait") << QSize(600, 800) << QSize(72, 96);
        QTest::newRow("landscape") << QSize(800, 600) << QSize(96, 72);
        QTest::newRow("square") << QSize(500, 500) << QSize(96, 96);
        QTest::newRow("truncated") << QSize(1000, 333) << QSize(96, 31);
        QTest::newRow("thin") << QSize(1000, 5) << QSize(96, 1);
        QTest::newRow("small") << QSize(10, 20) << QSize(48, 96);
    }
    void thumbnail()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, thumb);
        QImage img(source, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QImage t = GetThumbnail(img);
        QCOMPARE(t.size(), thumb);
        QCOMPARE(t.depth(), 32);
        QCOMPARE(QColor(t.pixel(t.width() / 2, t.height() / 2)), QColor(Qt::red));
        QCOMPARE(img.size(), source);
        QVERIFY(GetThumbnail(QImage()).isNull());
    }
};

QTEST_MAIN(TestMeldungen)
#include "tst_meldungen.moc"
