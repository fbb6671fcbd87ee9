// The menu bar, its enabling, the year-group texts, the menu commands and
// the settings menus.

#include "shell/AboutWindow.h"
#include "shell/App.h"
#include "core/DateiverwaltungUa.h"
#include "core/Fensterbild.h"
#include "core/FileTypes.h"
#include "shell/Menu.h"
#include "shell/ShellServices.h"
#include "core/globalsModule.h"
#include "controls/WindowRegistry.h"
#include "printing/Druck.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include <QAction>
#include <QComboBox>
#include <QImageReader>
#include <QPushButton>
#include <QPointer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

class TestMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void structure()
    {
        Menu &m = Menu::instance();
        QCOMPARE(Menu::menuNames(), (QStringList{"FileMenu", "ArbeitsMenu", "KurseSchuelerMenu", "ImExport", "EditMenu",
                                                 "Schrift", "HilfeMenu"}));
        const QList<int> counts = {25, 19, 10, 9, 11, 10, 6};
        for (int i = 0; i < counts.size(); ++i)
            QCOMPARE(m.children(Menu::menuNames().at(i)).size(), counts.at(i));
        QCOMPARE(m.caption(QStringLiteral("jahrgang")), QString());
        QCOMPARE(m.caption(QStringLiteral("NeuJahrgang")), QStringLiteral("Ohne Titel"));
        QCOMPARE(Menu::itemsWithPicture().size(), 41);
        QSet<QString> keys;
        int withKey = 0;
        for (QAction *a : m.allItems()) {
            if (a->shortcut().isEmpty())
                continue;
            ++withKey;
            QVERIFY2(!keys.contains(a->shortcut().toString()), qPrintable(a->objectName()));
            keys.insert(a->shortcut().toString());
        }
        QCOMPARE(withKey, 14);
        QCOMPARE(m.item(QStringLiteral("Fenster"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        QCOMPARE(m.item(QStringLiteral("EditRedo"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("file menu") << "FileMenu" << "&Dateien" << "";
        QTest::newRow("year groups") << "DateienJhrg" << "Jahrgang laden" << "";
        QTest::newRow("year-group data") << "DateiJgladen" << "Jahrgangsdaten" << "Ctrl+J";
        QTest::newRow("students") << "FileSchuelerdatei" << "Schülerdaten" << "Ctrl+S";
        QTest::newRow("grades") << "DateienNoten" << "Noten der Schüler" << "Ctrl+N";
        QTest::newRow("interim") << "mndlschrftl" << "Zwischennnoten, mndl./schr. Leistungen" << "";
        QTest::newRow("courses") << "DateiKursedatei" << "Kurse" << "Ctrl+K";
        QTest::newRow("subjects") << "FileFaecherdatei" << "Fächer" << "Ctrl+F";
        QTest::newRow("teachers") << "FileLehrerdatei" << "Lehrer" << "Ctrl+L";
        QTest::newRow("about") << "AppleAboutPelna" << "Über \"Wabo\"" << "";
        QTest::newRow("quit") << "FileQuit" << "&Ende" << "Ctrl+Q";
        QTest::newRow("work menu") << "ArbeitsMenu" << "Arbeitsfelder" << "";
        QTest::newRow("recommendation") << "empfehlung" << "Empfehlung zur Schullaufbahn (Gy)" << "";
        QTest::newRow("courses menu") << "KurseSchuelerMenu" << "Kurse-Schüler-Klassen" << "";
        QTest::newRow("class two blanks") << "Tutoren" << "Klasse  <- Schüler" << "";
        QTest::newRow("control menu") << "ImExport" << "Kontrolle, Im-/Export, ..." << "";
        QTest::newRow("edit menu") << "EditMenu" << "Textbearbeitung" << "";
        QTest::newRow("redo") << "EditRedo" << "Wiederholen" << "Ctrl+Shift+Z";
        QTest::newRow("clear") << "EditClear" << "Löschen" << "";
        QTest::newRow("close window") << "Fenster" << "Fenster schließen" << "Ctrl+W";
        QTest::newRow("settings menu") << "Schrift" << "Einstellungen ..." << "";
        QTest::newRow("font size") << "Fontgroesse" << "Fontgröße" << "";
        QTest::newRow("help menu") << "HilfeMenu" << "Hilfe, Infos" << "";
        QTest::newRow("search update") << "HilfenachUpdatesuchen" << "nach Update suchen" << "";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortcut);
        QAction *a = Menu::instance().item(name);
        QVERIFY(a);
        QTEST(a->text(), "caption");
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    }

    // Every item with a picture shows it; LoescheIcon takes them all off.
    void pictures()
    {
        Menu &m = Menu::instance();
        const QStringList names = Menu::itemsWithPicture();
        QCOMPARE(names.size(), 41);
        for (const QString &n : names) {
            QAction *a = m.item(n);
            QVERIFY2(a, qPrintable(n));
            QVERIFY2(!a->icon().isNull(), qPrintable(n));
        }
        for (int mal = 0; mal < 2; ++mal) {
            App::LoescheIcon();
            for (QAction *a : m.allItems())
                QVERIFY2(a->icon().isNull(), qPrintable(a->objectName()));
        }
    }

    void lookup()
    {
        Menu &m = Menu::instance();
        QCOMPARE(m.item(QStringLiteral("dateikursedatei")), m.item(QStringLiteral("DateiKursedatei")));
        QVERIFY(m.item(QStringLiteral("DateiKursedatei")));
        QVERIFY(!m.item(QStringLiteral("gibtsnicht")));
        QVERIFY(!m.item(QStringLiteral("jahrgang"), 99));
        QVERIFY(App::hasHandler(QStringLiteral("empfehlung"))); // registered as "Empfehlung"
    }

    void enabling_data()
    {
        QTest::addColumn<QString>("jhrg");
        QTest::addColumn<bool>("schuleOk");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("hj");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<QString>("an");   // items enabled (of those checked)
        QTest::addColumn<QString>("aus");  // items disabled
        QTest::newRow("no year group") << "" << true << "StS" << 7 << 1 << false << "Textbearb"
                                       << "FileSchuelerdatei,Komp,SchJNeu,ExcelExport";
        QTest::newRow("blank name") << "   " << true << "StS" << 7 << 2 << false << "SchJNeu,Textbearb"
                                    << "FileSchuelerdatei";
        QTest::newRow("school not ok") << "2016a" << false << "StS" << 8 << 1 << false << "Textbearb"
                                       << "FileSchuelerdatei,AufgabenAbschluss";
        QTest::newRow("Gy 6") << "2016a" << true << "Gy" << 6 << 1 << false << "empfehlung,Komp"
                              << "FachNiveau,Kurseinstufung,Niveau,AufgabenAbschluss";
        QTest::newRow("StS 6") << "2016a" << true << "StS" << 6 << 1 << false << "FachNiveau,Kurseinstufung,Niveau"
                               << "empfehlung";
        QTest::newRow("Gy 7") << "2016a" << true << "Gy" << 7 << 1 << false << "Komp" << "empfehlung";
        QTest::newRow("class 8") << "2016a" << true << "StS" << 8 << 1 << false << "AufgabenAbschluss,Komp"
                                 << "ArbeitsfelderPrff,ArbeitsfelderPruefung,Pruefung";
        QTest::newRow("StS 9") << "2016a" << true << "StS" << 9 << 1 << false
                               << "ArbeitsfelderPrff,ArbeitsfelderPruefung,Pruefung,DateienPraxis" << "Komp";
        QTest::newRow("Gy 9") << "2016a" << true << "Gy" << 9 << 1 << false << "Pruefung" << "DateienPraxis,Komp";
        QTest::newRow("Gy 10") << "2016a" << true << "Gy" << 10 << 1 << false << "DateienPraxis" << "SchJNeu";
        QTest::newRow("second half") << "2016a" << true << "StS" << 7 << 2 << false << "SchJNeu" << "";
        QTest::newRow("new school year") << "2016a" << true << "StS" << 8 << 1 << true << "SchJNeu" << "";
    }
    void enabling()
    {
        QFETCH(QString, jhrg);
        QFETCH(bool, schuleOk);
        QFETCH(QString, form);
        QFETCH(int, stufe);
        QFETCH(int, hj);
        QFETCH(bool, neu);
        QFETCH(QString, an);
        QFETCH(QString, aus);
        App::Kontext k;
        k.Jhrg = jhrg;
        k.schuleOk = schuleOk;
        k.Schulform2 = form;
        k.StS = form == QLatin1String("StS");
        k.KlStufe = stufe;
        k.Hj = hj;
        k.neuesSchuljahr = neu;
        QHash<QString, bool> r;
        for (const auto &[name, on] : App::freigaben(k))
            r.insert(name, on);
        QCOMPARE(r.size(), 42);
        for (const QString &n : an.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QVERIFY2(r.value(n, false), qPrintable(n));
        for (const QString &n : aus.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QVERIFY2(!r.value(n, true), qPrintable(n));
        // Items outside the rules stay as the bar made them.
        QVERIFY(!r.contains(QStringLiteral("DateiJgladen")) && !r.contains(QStringLiteral("DateienSchule")));
    }

    void captionParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hj");
        QTest::addColumn<QString>("stufe");
        QTest::newRow("class 10") << "2016a (10/2)" << "2016a" << 2 << "102";
        QTest::newRow("class 5") << "2016a (5/1)" << "2016a" << 1 << "051";
        QTest::newRow("bracket in name") << "IVK (neu) (7/2)" << "IVK (neu)" << 2 << "072";
    }
    void captionParsing()
    {
        QFETCH(QString, text);
        QString name, stufe;
        int hj = 0;
        QVERIFY(App::jahrgangAusText(text, &name, &hj, &stufe));
        QTEST(name, "name");
        QTEST(hj, "hj");
        QTEST(stufe, "stufe");
        QVERIFY(!App::jahrgangAusText(QStringLiteral("ohne Klammern"), &name, &hj, &stufe));
    }

    // The year-group menus carry name and stage in the data; a group past
    // class 10 is not offered.
    void yearGroupMenus()
    {
        App::fuelleJahrgangsmenues({{"2012 (a)", "102"}, {"2016a", "072"}},
                                   {{"2012 (a)", "111"}, {"2016a", "081"}});
        Menu &m = Menu::instance();
        QCOMPARE(m.members(QStringLiteral("jahrgang")).size(), 2);
        QCOMPARE(m.caption(QStringLiteral("jahrgang"), 0), QStringLiteral("2012 (a) (10/2)"));
        QCOMPARE(m.members(QStringLiteral("NeuJahrgang")).size(), 1);
        QCOMPARE(m.caption(QStringLiteral("NeuJahrgang"), 0), QStringLiteral("2016a (8/1)"));
        QString name, stufe;
        int hj = 0;
        QVERIFY(App::jahrgangDesEintrags(QStringLiteral("jahrgang"), 0, &name, &hj, &stufe));
        QCOMPARE(name, QStringLiteral("2012 (a)"));
        QCOMPARE(stufe, QStringLiteral("102"));
        QCOMPARE(hj, 2);
    }

    // A second filling with fewer year groups offers no group that is gone.
    void yearGroupMenusRefilled()
    {
        App::fuelleJahrgangsmenues({{"2014a", "091"}, {"2015a", "081"}, {"2016a", "071"}},
                                   {{"2014a", "091"}, {"2015a", "081"}, {"2016a", "071"}});
        App::fuelleJahrgangsmenues({{"2016a", "072"}}, {});
        Menu &m = Menu::instance();
        QCOMPARE(m.caption(QStringLiteral("jahrgang"), 0), QStringLiteral("2016a (7/2)"));
        QVERIFY(m.item(QStringLiteral("jahrgang"), 0)->isVisible());
        for (int i = 1; i < m.members(QStringLiteral("jahrgang")).size(); ++i)
            QVERIFY(!m.item(QStringLiteral("jahrgang"), i)->isVisible());
        QCOMPARE(m.caption(QStringLiteral("NeuJahrgang"), 0), QStringLiteral("Ohne Titel"));
        QVERIFY(!App::jahrgangDesEintrags(QStringLiteral("NeuJahrgang"), 0, nullptr, nullptr, nullptr));
        App::fuelleJahrgangsmenues({{"2015a", "081"}, {"2016a", "071"}}, {});
        QVERIFY(m.item(QStringLiteral("jahrgang"), 1)->isVisible());
        QCOMPARE(m.caption(QStringLiteral("jahrgang"), 1), QStringLiteral("2016a (7/1)"));
    }

    // "Jahrgang laden" keeps the start window, "neues Schuljahr" closes it
    // too; both show the chosen entry in the file menu's caption, also after
    // the year group's data were read.
    void yearGroupChoice()
    {
        ScriptedUserInteraction ui;
        App::resetServices();
        globalsModule::schuleOk = true;
        globalsModule::tarvel = false;
        // Reading the year group re-applies the texts it keeps for the menus.
        App::services().jahrgDatenLesen = [] {
            Menu::instance().setCaption(QStringLiteral("FileMenu"), Jahrgaenge_Klassen::Menues.FileMenu);
        };
        App::fuelleJahrgangsmenues({{"2015a", "082"}, {"2016a", "072"}}, {{"2015a", "091"}, {"2016a", "081"}});
        auto fenster = [](const QString &titel) {
            auto *w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->setWindowTitle(titel);
            w->show();
            return QPointer<QWidget>(w);
        };
        QPointer<QWidget> start = fenster(QStringLiteral("In Arbeit"));
        QList<QPointer<QWidget>> arbeit = {fenster("Schüler"), fenster("Drucken"), fenster("Kurszuordnung")};
        Jahrgaenge_Klassen::neuesSchuljahr = true;
        QStringList markiert;
        App::services().startfensterMarkieren = [&markiert](const QString &name, int row, int cell) {
            markiert << QStringLiteral("%1 %2 %3").arg(name).arg(row).arg(cell);
        };
        globalsModule::SchuleKurz1 = QStringLiteral("SMI");

        QVERIFY(!App::dispatch(QStringLiteral("jahrgang"), 1));
        QCOMPARE(markiert, QStringList{QStringLiteral("2016a 3 2")}); // class 7, second half-year
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto &w : arbeit)
            QVERIFY(!w);
        QVERIFY(start && start->isVisible());
        QCOMPARE(Menu::instance().caption(QStringLiteral("FileMenu")), QStringLiteral("Jahrgang 2016a (7/2)"));
        QCOMPARE(Jahrgaenge_Klassen::Jhrg, QStringLiteral("2016a"));
        QCOMPARE(Jahrgaenge_Klassen::Hj, 2);
        QCOMPARE(Jahrgaenge_Klassen::stufe, QStringLiteral("072"));
        QVERIFY(!Jahrgaenge_Klassen::neuesSchuljahr);

        arbeit = {fenster("Schüler"), fenster("Drucken"), fenster("Kurszuordnung")};
        QVERIFY(!App::dispatch(QStringLiteral("NeuJahrgang"), 1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!start);
        for (const auto &w : arbeit)
            QVERIFY(!w);
        QCOMPARE(Menu::instance().caption(QStringLiteral("FileMenu")), QStringLiteral("Jahrgang 2016a (8/1)"));
        QCOMPARE(Jahrgaenge_Klassen::Menues.FileMenu, QStringLiteral("Jahrgang 2016a (8/1)"));
        QVERIFY(Jahrgaenge_Klassen::neuesSchuljahr);
        QCOMPARE(Jahrgaenge_Klassen::KlStufe, 8);
        QCOMPARE(Jahrgaenge_Klassen::Hj, 1);
        // The new school year stays available in half-year 1, at once.
        QVERIFY(Menu::instance().isEnabled(QStringLiteral("SchJNeu")));

        // The partner school and the school without the mark leave the
        // start window alone.
        markiert.clear();
        globalsModule::SchuleKurz1 = QStringLiteral("qmrv");
        App::dispatch(QStringLiteral("jahrgang"), 0);
        globalsModule::SchuleKurz1 = QStringLiteral("SMI");
        globalsModule::tarvel = true;
        App::dispatch(QStringLiteral("jahrgang"), 0);
        globalsModule::tarvel = false;
        QVERIFY(markiert.isEmpty());
        QCOMPARE(Jahrgaenge_Klassen::Jhrg, QStringLiteral("2015a"));
        Jahrgaenge_Klassen::neuesSchuljahr = true;

        // Without the school record nothing changes.
        globalsModule::schuleOk = false;
        QVERIFY(!App::dispatch(QStringLiteral("jahrgang"), 0));
        QCOMPARE(Jahrgaenge_Klassen::Jhrg, QStringLiteral("2015a"));
        QCOMPARE(Jahrgaenge_Klassen::Hj, 2);
        QVERIFY(Jahrgaenge_Klassen::neuesSchuljahr);
        App::resetServices();
    }

    void startWindowRow_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<int>("zeile");
        QTest::newRow("10") << "10" << 0;
        QTest::newRow("09") << "09" << 1;
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("4") << "4" << -1;
        QTest::newRow("11") << "11" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void startWindowRow()
    {
        QFETCH(QString, stufe);
        QTEST(App::startfensterZeile(stufe), "zeile");
    }

    // Every item that names a window opens it (a placeholder while the
    // window is not built) on its tab; an open window is reused.
    void itemsOpenWindows()
    {
        WindowRegistry reg;
        WindowRegistry::install(&reg);
        App::registriereFenstertitel();
        reg.registerWindow(QStringLiteral("Schuelerdaten"), [] {
            auto *w = new QWidget;
            w->setWindowTitle(QStringLiteral("Schüler"));
            auto *tabs = new QTabWidget(w);
            tabs->setObjectName(QStringLiteral("TabPanel1"));
            for (int i = 0; i < 4; ++i)
                tabs->addTab(new QWidget, QString::number(i));
            return w;
        });
        for (const App::Arbeitsfenster &a : App::arbeitsfenster()) {
            QCOMPARE(App::dispatch(a.item), a.ergebnis);
            QWidget *w = reg.existing(a.fenster);
            QVERIFY2(w && w->isVisible(), qPrintable(a.item));
            QCOMPARE(w->windowTitle(), a.titel);
            if (a.fenster != QLatin1String("Schuelerdaten"))
                QVERIFY(w->findChild<QLabel *>()->text() == QStringLiteral("Noch nicht verfügbar"));
        }
        QWidget *schueler = reg.existing(QStringLiteral("Schuelerdaten"));
        auto *tabs = schueler->findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
        App::dispatch(QStringLiteral("DateienNoten"));
        QCOMPARE(tabs->currentIndex(), 1);
        App::dispatch(QStringLiteral("FileSchuelerdatei")); // no tab change
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(reg.existing(QStringLiteral("Schuelerdaten")), schueler);
        for (QWidget *w : App::dokumentfenster())
            w->close();
        QVERIFY(!App::dispatch(QStringLiteral("Fenster"))); // nothing open
        WindowRegistry::install(nullptr);
    }

    void manualMissing()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        QVERIFY(!App::dispatch(QStringLiteral("HilfeAnleitung")));
        QCOMPARE(ui.messages(), QStringList{QStringLiteral("Die Bedienungsanleitung (AnlWabo.pdf) konnte nicht gefunden werden.")});
    }

    void settings()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        Menu &m = Menu::instance();
        App::fuelleEinstellungsmenues({QStringLiteral("Courier")});
        App::dispatch(QStringLiteral("FSize"), 6);
        QCOMPARE(Druck::FontSize, 14.0);
        QCOMPARE(m.caption(QStringLiteral("Fontgroesse")), QStringLiteral("Größe 14"));
        App::dispatch(QStringLiteral("LBreite"), 1);
        QCOMPARE(m.caption(QStringLiteral("Linienbreite")), QStringLiteral("Linienbreite 0.5"));
        App::dispatch(QStringLiteral("LBreite"), 2);
        QCOMPARE(m.caption(QStringLiteral("Linienbreite")), QStringLiteral("Linienbreite 1"));
        App::dispatch(QStringLiteral("FontsFont"), 0);
        QCOMPARE(m.caption(QStringLiteral("SchriftFonts")), QStringLiteral("Courier"));
        m.setCaption(QStringLiteral("UpdateSuche"), QStringLiteral("Updatesuche: Ja"));
        App::dispatch(QStringLiteral("UpdateSuche"));
        QCOMPARE(m.caption(QStringLiteral("UpdateSuche")), QStringLiteral("Updatesuche: Nein"));
        QFile pref(home.file(QStringLiteral("Wabo.pref")));
        QVERIFY(pref.open(QIODevice::ReadOnly));
        const QByteArray inhalt = pref.readAll();
        pref.close();
        QVERIFY(inhalt.contains("#Update nein\n"));
        QVERIFY(inhalt.contains("#Size 14\n"));
        QVERIFY(inhalt.contains("#PenW 1\n"));
        QVERIFY(inhalt.contains("#Font Courier\n"));
        App::dispatch(QStringLiteral("UpdateSuche"));
        QVERIFY(globalsModule::UpdateSuchen);
        QVERIFY(pref.open(QIODevice::ReadOnly));
        QVERIFY(pref.readAll().contains("#Update ja\n"));
        QCOMPARE(App::randKorrektur(QStringLiteral("MarginLeft=2500;MarginLeft=2500;MarginTop=2500")),
                 QStringLiteral("MarginLeft=0;MarginLeft=2500;MarginTop=0"));
    }

    // With the print window open its size list follows, except for 14.
    void fontSizeFollowsPrintWindow()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        WindowRegistry reg;
        WindowRegistry::install(&reg);
        QComboBox *zeichen = nullptr;
        reg.registerWindow(QStringLiteral("Drucken"), [&zeichen] {
            auto *w = new QWidget;
            w->setWindowTitle(QStringLiteral("Drucken"));
            zeichen = new QComboBox(w);
            zeichen->setObjectName(QStringLiteral("zeichen"));
            zeichen->addItems({"7", "8", "9", "10", "11", "12", "14"});
            zeichen->setCurrentIndex(3);
            return w;
        });
        App::fuelleEinstellungsmenues({QStringLiteral("Courier")});
        App::dispatch(QStringLiteral("FSize"), 1); // print window closed: no window changes
        QVERIFY(!reg.existing(QStringLiteral("Drucken")));
        reg.open(QStringLiteral("Drucken"));
        App::dispatch(QStringLiteral("FSize"), 6); // 14
        QCOMPARE(zeichen->currentIndex(), 3);
        QCOMPARE(Menu::instance().caption(QStringLiteral("Fontgroesse")), QStringLiteral("Größe 14"));
        App::dispatch(QStringLiteral("FSize"), 0); // 7
        QCOMPARE(zeichen->currentIndex(), 0);
        QCOMPARE(Druck::FontSize, 7.0);
        reg.existing(QStringLiteral("Drucken"))->close();
        WindowRegistry::install(nullptr);
    }

    // The window picture: nothing without a window; the save dialog proposes
    // the window's title; a cancelled page set-up shows no print dialog.
    void windowPicture()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        for (QWidget *w : App::dokumentfenster())
            w->close();
        QVERIFY(App::dispatch(QStringLiteral("BildschSpeichern")));
        QVERIFY(App::dispatch(QStringLiteral("BildschDruck")));
        QVERIFY(ui.log.isEmpty());

        QWidget fenster;
        fenster.setWindowTitle(QStringLiteral("Drucken"));
        fenster.resize(120, 60);
        fenster.show();
        const QString datei = home.file(QStringLiteral("bild.jpg"));
        ui.answer(datei);
        QVERIFY(App::dispatch(QStringLiteral("BildschSpeichern")));
        QCOMPARE(ui.log.size(), 1);
        QCOMPARE(ui.log.at(0).kind, QStringLiteral("save"));
        QCOMPARE(ui.log.at(0).buttons.value(0), QStringLiteral("Drucken"));
        QImageReader leser(datei);
        QCOMPARE(leser.format(), QByteArray("jpeg"));
        QCOMPARE(leser.size(), QSize(120, 60));

        ui.clear();
        ui.answer(false); // page set-up cancelled
        QVERIFY(App::dispatch(QStringLiteral("BildschDruck")));
        QCOMPARE(ui.log.size(), 1);
        QCOMPARE(ui.log.at(0).kind, QStringLiteral("pagesetup"));
        fenster.close();
    }

    // The About window: its texts, one instance, brought to the front where
    // it stands; the change-notes button without a server reports it.
    void aboutWindow()
    {
        ScriptedUserInteraction ui;
        AboutWindow *w = AboutWindow::zeigen();
        QVERIFY(w);
        QCOMPARE(w->size(), QSize(432, 547));
        QVERIFY(w->windowTitle().isEmpty());
        auto text = [w](const char *name) {
            QLabel *l = w->findChild<QLabel *>(QLatin1String(name));
            return l ? l->text() : QStringLiteral("<fehlt>");
        };
        QCOMPARE(text("St_5"), QStringLiteral("Wabo"));
        QCOMPARE(text("StaticText1"), QStringLiteral("Ein Programm\nvon"));
        QCOMPARE(text("St_1"), QStringLiteral("Programme, Updates:"));
        QCOMPARE(text("St_0"), QStringLiteral("Mail:"));
        QVERIFY(text("St_2").startsWith(QStringLiteral("Tel.: ")));
        QCOMPARE(text("St_6"), QStringLiteral("'Wabo' beenden und Installationsprogramm starten"));
        QCOMPARE(text("St_3"), QStringLiteral("Version vom "));
        QCOMPARE(text("StaticText5"), QStringLiteral("13.09.2021"));
        QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("BevelButton1"))->text(),
                 QStringLiteral("Die letzten Programmänderungen"));
        QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("BevelButton3"))->text(), QStringLiteral("Wabo-Install"));
        w->move(10, 20);
        QCOMPARE(AboutWindow::zeigen(), w);
        QCOMPARE(w->pos(), QPoint(10, 20));
        const QString server = globalsModule::UpdateServer;
        globalsModule::UpdateServer = QStringLiteral("http://127.0.0.1:1");
        w->BevelButton1_Action();
        globalsModule::UpdateServer = server;
        QCOMPARE(ui.lastMessage(), QStringLiteral("Kein Zugriff auf das Internet"));
        QVERIFY(w->isVisible());
        w->close();
    }

    void confirmEnde_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("schliessen");
        QTest::newRow("close") << "Schließen" << true;
        QTest::newRow("save") << "Daten sichern" << false;
    }
    void confirmEnde()
    {
        QFETCH(QString, knopf);
        ScriptedUserInteraction ui;
        ui.answerButton(knopf);
        QTEST(App::ConfirmEnde(), "schliessen");
        QVERIFY(ui.questions().value(0).startsWith(QStringLiteral("Wollen Sie das Fenster wirklich schließen?")));
        QVERIFY(ui.questions().value(0).contains(QStringLiteral("Nicht gesicherte Daten gehen verloren.")));
    }

    void fileTypes()
    {
        FileTypes::build();
        QCOMPARE(FileTypes::pAllFileTypes().size(), 9);
        QCOMPARE(FileTypes::pAllFileTypes().first()->Name, QStringLiteral("image/gif"));
        QCOMPARE(FileTypes::pAllFileTypes().last()->Name, QStringLiteral("text/plain"));
        QCOMPARE(FileTypes::Jpeg(), FileTypes::Jpeg());
        QCOMPARE(QString(*FileTypes::Jpeg()), QStringLiteral("image/jpeg"));
        QCOMPARE(FileTypes::registrations(QStringLiteral("image/jpeg")), 1);
        QCOMPARE(FileTypes::lookup(QStringLiteral("rbd"))->suffixes(), QStringList{QStringLiteral("rbd")});
        QVERIFY(FileTypes::Any()->Extensions.isEmpty());
        QCOMPARE(FileTypes::Any()->MacType, QStringLiteral("????"));
    }

    // Three copies give three pages, and the printer is not asked for
    // copies of its own on top.
    void windowPrintCopies()
    {
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("f.pdf")));
        printer.setCopyCount(3);
        QImage bild(40, 80, QImage::Format_ARGB32);
        bild.fill(Qt::red);
        Fensterbild::druckeSeiten(&printer, bild, printer.copyCount());
        QCOMPARE(printer.copyCount(), 1);
        QFile f(dir.filePath(QStringLiteral("f.pdf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("/Type /Page\n") + 0, 3);
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
