#include "ScriptedUserInteraction.h"
#include "TestHome.h"
#include "controls/WindowRegistry.h"
#include "core/DateiverwaltungUa.h"
#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "shell/App.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

using namespace MenueListboxPopup;

namespace {
// Records what the menu asks of the registry instead of opening windows.
class FakeRegistry : public WindowRegistry {
public:
    QStringList log;
    QWidget *open(const QString &name, int tab) override
    {
        log << QStringLiteral("open %1 %2").arg(name).arg(tab);
        return nullptr;
    }
    bool closeWindow(QWidget *w) override
    {
        log << QStringLiteral("close %1").arg(w->objectName());
        return true;
    }
    void runCommand(const QString &name) override { log << QStringLiteral("run ") + name; }
};

void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class TstContextMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void structure()
    {
        globalsModule::SchulForm = QStringLiteral("StS");
        Menuepunkte();
        QMenu menu;
        Menucontext(&menu);
        const QList<QAction *> actions = menu.actions();
        QCOMPARE(actions.size(), 37);
        QList<int> groupSizes{0};
        int expectedIndex = 0;
        for (QAction *a : actions) {
            if (a->isSeparator()) {
                groupSizes.append(0);
                continue;
            }
            ++groupSizes.last();
            QCOMPARE(a->data().toInt(), expectedIndex);
            QCOMPARE(a->text(), men[expectedIndex]);
            QVERIFY(a->isEnabled() && !a->isCheckable() && a->shortcut().isEmpty());
            ++expectedIndex;
        }
        QCOMPARE(groupSizes, (QList<int>{6, 4, 7, 6, 2, 7}));
        QVERIFY(men[32].isEmpty() && men[33].isEmpty());
        QCOMPARE(men[3], QStringLiteral("Umstufungen eingeben"));
        QCOMPARE(EintragIndex(QStringLiteral("Hilfe")), 31);
        QCOMPARE(EintragIndex(QStringLiteral("gibt es nicht")), -1);
        QCOMPARE(EintragIndex(QString()), -1);
    }

    void entries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        const char *table[] = {
            "close|open JahrgLaden -1", "close|open Schuelerdaten -1", "close|open Schuelerdaten 1",
            "close|open Umstufung -1", "close|open Drucken 2", "close|open KursNiveau -1",
            "close|open LeFaKlaKu 0", "close|open LeFaKlaKu 1", "close|open LeFaKlaKu 2",
            "close|open KlassenZuordnung -1", "close|open LeFaKlaKu 3", "close|open KurseEinr -1",
            "close|open KursKlasse -1", "close|open KurseSchueler -1", "close|open KursZuordn -1",
            "close|open SchuelerKurse -1", "close|open StatistikKontrolle -1", "close|open NotenSEKI -1",
            "close|open Bemerkungen -1", "close|open Fehlzeite -1", "close|open Drucken 2",
            "close|open Schuelerdaten 1", "close|open Drucken 3", "close|open Drucken -1", "close|open Drucken 1",
            "close|open StatistikKontrolle -1", "close|open StatistikKontrolle -1", "open TextWindow -1",
            "close|open ExportWindow -1", "", "run cAutoUpdate.CheckVersion", ""};
        for (int i = 0; i < 32; ++i)
            QTest::addRow("%d", i) << i << QString::fromLatin1(table[i]).replace("close", "close Front");
    }
    void entries()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        TestHome home;
        ScriptedUserInteraction sui;
        globalsModule::SchulForm = QStringLiteral("StS");
        FakeRegistry reg;
        QWidget front;
        front.setObjectName(QStringLiteral("Front"));
        if (index == 29) {
            // The window picture pictures the front window; the user cancels the file choice.
            MenueAusfuehren(index, &front, reg);
            QVERIFY(std::any_of(sui.log.cbegin(), sui.log.cend(), [](const auto &e) { return e.kind == QLatin1String("save"); }));
            QVERIFY(reg.log.isEmpty());
            return;
        }
        MenueAusfuehren(index, &front, reg);
        QCOMPARE(reg.log.join('|'), expected);
        if (index == 31)
            QCOMPARE(sui.lastMessage(),
                     QStringLiteral("Die Bedienungsanleitung (AnlWabo.pdf) konnte nicht gefunden werden."));
    }

    void gymnasiumEntry3FollowsSchoolFormAtChoice()
    {
        globalsModule::SchulForm = QStringLiteral("Gy");
        Menuepunkte();
        QCOMPARE(men[3], QStringLiteral("Laufbahnempf. eingeben"));
        FakeRegistry reg;
        QWidget front;
        MenueAusfuehren(3, &front, reg);
        QVERIFY(reg.log.last().startsWith(QStringLiteral("open Laufbahn6")));
        globalsModule::SchulForm = QStringLiteral("StS");
        MenueAusfuehren(3, &front, reg);
        QCOMPARE(men[3], QStringLiteral("Laufbahnempf. eingeben"));   // the text keeps its start-up form
        QVERIFY(reg.log.last().startsWith(QStringLiteral("open Umstufung")));
    }

    void updateRunsTheChecker()
    {
        // The shell's command runs a new update checker, which reports its
        // outcome itself.
        ScriptedUserInteraction sui;
        const QString server = globalsModule::UpdateServer;
        globalsModule::UpdateServer = QStringLiteral("http://127.0.0.1:1");
        WindowRegistry reg;
        App::registriereBefehle(reg);
        QWidget front;
        MenueAusfuehren(30, &front, reg);
        globalsModule::UpdateServer = server;
        QCOMPARE(sui.lastMessage(), QStringLiteral("Kein Zugriff auf Information über Updates."));
        QVERIFY(reg.hasCommand(QStringLiteral("cAutoUpdate.CheckVersion")));
    }

    void manualOpens()
    {
        TestHome home;
        ScriptedUserInteraction sui;
        touch(home.file(QStringLiteral("AnlWabo.pdf")));
        Handbuch();
        QVERIFY(sui.messages().isEmpty());
        QCOMPARE(sui.log.last().kind, QStringLiteral("system"));
    }

    void choiceIsDeferred()
    {
        globalsModule::SchulForm = QStringLiteral("StS");
        Menuepunkte();
        FakeRegistry reg;
        WindowRegistry::install(&reg);
        auto *front = new QWidget;
        front->setObjectName(QStringLiteral("Front"));
        MenueAuswahl(QStringLiteral("Zeugnisse"), front);
        QVERIFY(reg.log.isEmpty());   // nothing happens inside the menu's own event
        QTRY_COMPARE(reg.log, (QStringList{"close Front", "open Drucken 2"}));
        MenueAuswahl(QStringLiteral("kein Eintrag"), front);
        QTest::qWait(20);
        QCOMPARE(reg.log.size(), 2);
        WindowRegistry::install(nullptr);
        delete front;
    }

    void sameWindowReopensFresh()
    {
        WindowRegistry reg;
        int made = 0;
        reg.registerWindow(QStringLiteral("Drucken"), [&made] {
            ++made;
            return new QWidget;
        });
        QWidget *first = reg.open(QStringLiteral("Drucken"));
        MenueAusfuehren(20, first, reg);
        QCOMPARE(made, 2);
        QVERIFY(reg.existing(QStringLiteral("Drucken")) != first);
        reg.closeWindow(reg.existing(QStringLiteral("Drucken")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void kompetenzraster_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("ivk");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("selected");
        const QStringList four{"KompA.txt", "KompetenzenFueb.txt", "KompetenzIVK.txt", "KompZ.txt"};
        QTest::newRow("order") << 7 << false << four
                               << QStringList{"KompZ.txt", "KompetenzIVK.txt", "KompetenzenFueb.txt", "KompA.txt"}
                               << "KompetenzenFueb.txt";
        QTest::newRow("IVK default") << 7 << true << four
                                     << QStringList{"KompZ.txt", "KompetenzIVK.txt", "KompetenzenFueb.txt", "KompA.txt"}
                                     << "KompetenzIVK.txt";
        QTest::newRow("level 7") << 7 << false
                                 << QStringList{"Komp7.txt", "KompAlle.txt", "Komp8.txt", "Komp 5-6.txt", "Raster7.txt",
                                                "Liesmich.txt", "Komp", "KompX.tx9"}
                                 << QStringList{"Komp", "Komp7.txt", "KompAlle.txt", "KompX.tx9"} << "Komp";
        QTest::newRow("level 5 text search") << 5 << false << QStringList{"Komp15.txt", "Komp1.txt"}
                                             << QStringList{"Komp15.txt"} << "Komp15.txt";
        QTest::newRow("basic class without IVK grid: first row")
            << 7 << true << QStringList{"KompetenzenFueb.txt", "KompZ.txt"}
            << QStringList{"KompZ.txt", "KompetenzenFueb.txt"} << "KompZ.txt";
        QTest::newRow("level 10") << 10 << true << QStringList{"Komp 9-10.txt", "Komp1.txt", "KompetenzenFueb.txt"}
                                  << QStringList{"KompetenzenFueb.txt", "Komp 9-10.txt"} << "KompetenzenFueb.txt";
    }
    void kompetenzraster()
    {
        QFETCH(int, level);
        QFETCH(bool, ivk);
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        QFETCH(QString, selected);
        TestHome home;
        ScriptedUserInteraction sui;
        QDir(home.path()).mkdir(QStringLiteral("Kompetenzraster"));
        for (const QString &f : files)
            touch(home.file(QStringLiteral("Kompetenzraster/") + f));
        Jahrgaenge_Klassen::KlStufe = level;
        globalsModule::IVKI = ivk;
        QComboBox pop;
        pop.addItem(QStringLiteral("alt"));
        Kompetenzraster(&pop);
        globalsModule::IVKI = false;
        QStringList got;
        for (int i = 0; i < pop.count(); ++i)
            got << pop.itemText(i);
        QCOMPARE(got, listed);
        QCOMPARE(pop.currentText(), selected);
        DateiverwaltungUa::KompFiles.clear();
        HoleFiles();
        QCOMPARE(DateiverwaltungUa::KompFiles, listed);
    }

    void kompetenzrasterMissingFolder()
    {
        TestHome home;
        ScriptedUserInteraction sui;
        DateiverwaltungUa::KompFiles = QStringList{"KompAlt.txt"};
        QComboBox pop;
        Kompetenzraster(&pop);
        QCOMPARE(pop.count(), 0);
        QCOMPARE(sui.lastMessage(), QStringLiteral("Der Ordner 'Kompetenzraster' fehlt. Bitte diesen Ordner in den "
                                                   "Programmordner kopieren."));
        HoleFiles();
        QCOMPARE(DateiverwaltungUa::KompFiles, QStringList{"KompAlt.txt"});
    }

    void textfenster()
    {
        WindowRegistry reg;
        WindowRegistry::install(&reg);
        reg.registerWindow(QStringLiteral("Preview1"), [] {
            auto *w = new QWidget;
            auto *area = new QPlainTextEdit(w);
            area->setObjectName(QStringLiteral("TextArea1"));
            for (const char *n : {"Label1", "SchSpeichern", "steuerz", "Label2", "Label3"})
                (new QLabel(w))->setObjectName(QString::fromLatin1(n));
            windowisopen = true;   // the window's own open handling
            return w;
        });
        textfenster1(QStringLiteral("Fehler"), QStringLiteral("Zeile 1\nZeile 2"), 400, 300, false);
        QWidget *w = reg.existing(QStringLiteral("Preview1"));
        QVERIFY(w && w->isVisible());
        QVERIFY(windowisopen);
        QCOMPARE(w->windowTitle(), QStringLiteral("Fehler"));
        QCOMPARE(w->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
        QCOMPARE(w->size(), QSize(400, 300));
        for (QLabel *l : w->findChildren<QLabel *>())
            QVERIFY(l->isHidden());
        textfenster1(QStringLiteral("B"), QStringLiteral("x"), 500, 350, true);
        QCOMPARE(reg.existing(QStringLiteral("Preview1")), w);
        QCOMPARE(w->size(), QSize(500, 350));
        for (QLabel *l : w->findChildren<QLabel *>())
            QVERIFY(!l->isHidden());
        reg.closeWindow(w);
        WindowRegistry::install(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TstContextMenu)
#include "tst_contextmenu.moc"
