#include "core/Clock.h"
#include "core/Datumsroutinen.h"
#include "core/ProgramHome.h"

#include "ScriptedUserInteraction.h"
#include "calendar/Calendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace Datumsroutinen;

class TestDatumsroutinen : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    QString m_home;

    void writeFile(const QString &file, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Gauss's rule with the constants of 1900 to 2099.
    static QString gauss(int year)
    {
        const int a = year % 19, b = year % 4, c = year % 7;
        const int d = (19 * a + 24) % 30, e = (2 * b + 4 * c + 6 * d + 5) % 7;
        if (d + e < 10)
            return QString::number(22 + d + e) + QStringLiteral(".03.") + QString::number(year);
        int day = d + e - 9;
        if (day == 26)
            day = 19;
        if (day == 25 && d == 28 && a > 10)
            day = 18;
        return QString::number(day) + QStringLiteral(".04.") + QString::number(year);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = m_root.filePath(QStringLiteral("home"));
        ProgramHome::setPath(m_home);
        Clock::setFixed(QDateTime(QDate(2021, 10, 31), QTime(2, 30)));
    }
    void cleanupTestCase() { Clock::reset(); }

    void datumLeer()
    {
        QCOMPARE(DatumLeer(QStringLiteral("01.01.1900")), QString());
        QCOMPARE(DatumLeer(QStringLiteral("02.01.1900")), QStringLiteral("02.01.1900"));
        QCOMPARE(DatumLeer(QString()), QString());
        QCOMPARE(DatumLeer2(QString()), QDate(1900, 1, 1));
        QCOMPARE(DatumLeer2(QStringLiteral("kein Datum")), QDate(1900, 1, 1));
        QCOMPARE(DatumLeer2(QStringLiteral("17.12.2026")), QDate(2026, 12, 17));
    }

    void datumplusx_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same") << "17.12.2026" << qint64(0) << "17.12.2026";
        QTest::newRow("back") << "01.03.2024" << qint64(-1) << "29.02.2024";
        QTest::newRow("year") << "31.12.2021" << qint64(1) << "01.01.2022";
        QTest::newRow("october change") << "30.10.2021" << qint64(1) << "31.10.2021";
        QTest::newRow("after change") << "31.10.2021" << qint64(1) << "01.11.2021";
        QTest::newRow("march change") << "27.03.2022" << qint64(1) << "28.03.2022";
        QTest::newRow("over both") << "01.03.2021" << qint64(365) << "01.03.2022";
        QTest::newRow("no date: today") << "kein" << qint64(5) << "31.10.2021";
    }
    void datumplusx()
    {
        QFETCH(QString, text);
        QFETCH(qint64, days);
        QFETCH(QString, expected);
        QCOMPARE(Datumplusx(text, days), expected);
    }

    void ostersonntag_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("expected");
        const QList<QPair<int, const char *>> rows = {
            {1583, "10.04.1583"}, {1700, "11.04.1700"}, {1818, "22.03.1818"}, {1900, "15.04.1900"},
            {1943, "25.04.1943"}, {1954, "18.04.1954"}, {1981, "19.04.1981"}, {2000, "23.04.2000"},
            {2008, "23.03.2008"}, {2021, "4.04.2021"},  {2024, "31.03.2024"}, {2025, "20.04.2025"},
            {2038, "25.04.2038"}, {2049, "18.04.2049"}, {2100, "28.03.2100"}, {2285, "22.03.2285"},
            {2400, "16.04.2400"}, {3000, "13.04.3000"}, {4099, "19.04.4099"}};
        for (const auto &r : rows)
            QTest::newRow(QByteArray::number(r.first).constData()) << r.first << QString::fromLatin1(r.second);
    }
    void ostersonntag()
    {
        QFETCH(int, year);
        QFETCH(QString, expected);
        QCOMPARE(Ostersonntag(year), expected);
    }

    void ostersonntagAgreesWithGaussIn1900To2099()
    {
        for (int year = 1900; year <= 2099; ++year)
            QCOMPARE(Ostersonntag(year), gauss(year));
    }

    void datumText()
    {
        auto pickThis = [](const QDate &d) { return [d](const QDate &) { return std::optional<QDate>(d); }; };
        QDate started;
        auto remember = [&started](const QDate &s) {
            started = s;
            return std::optional<QDate>();
        };
        QCOMPARE(Datumsroutinen::datumText(QStringLiteral("Quatsch"), remember), QString());
        QCOMPARE(started, QDate(2021, 10, 31));   // a text that is no date starts at today
        Datumsroutinen::datumText(QStringLiteral("05.03.2020"), remember);
        QCOMPARE(started, QDate(2020, 3, 5));
        QCOMPARE(Datumsroutinen::datumText(QString(), pickThis(QDate(2022, 2, 1))), QStringLiteral("01.02.2022"));
        QCOMPARE(Datumsroutinen::datumText(QString(), pickThis(QDate(1904, 1, 1))), QString());
    }

    // The calendar window is left by a day or by "kein Datum"; Escape and
    // the close box do not end it (the field would lose its date).
    void calendarWindow()
    {
        bool escapeIgnored = false;
        auto driveWith = [&escapeIgnored](bool chooseDay) {
            QTimer::singleShot(0, [&escapeIgnored, chooseDay] {
                QWidget *dlg = QApplication::activeModalWidget();
                QVERIFY(dlg);
                QCOMPARE(dlg->windowTitle(), QStringLiteral("Datum wählen"));
                QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(dlg, &esc);
                escapeIgnored = dlg->isVisible();
                auto *cal = dlg->findChild<QCalendarWidget *>();
                auto *none = dlg->findChild<QPushButton *>(QStringLiteral("BevelButton2"));
                QVERIFY(cal && none);
                QCOMPARE(none->text(), QStringLiteral("kein Datum"));
                QCOMPARE(cal->selectedDate(), QDate(2020, 3, 5));
                QCOMPARE(cal->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("Mo."));
                if (chooseDay)
                    emit cal->clicked(QDate(2020, 3, 12));
                else
                    none->click();
            });
        };
        driveWith(true);
        QCOMPARE(Calendar::GetDate(QDate(2020, 3, 5)), std::optional<QDate>(QDate(2020, 3, 12)));
        QVERIFY(escapeIgnored);
        driveWith(false);
        QCOMPARE(Calendar::GetDate(QDate(2020, 3, 5)), std::optional<QDate>());
    }

    void ferien_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("single day") << QByteArray("2021;Brückentag;14.05.2021;14.05.2021")
                                    << QStringList{"14.05.2021"};
        QTest::newRow("three fields") << QByteArray("2021;Brückentag;14.05.2021") << QStringList{"14.05.2021"};
        QTest::newRow("over the clock change")
            << QByteArray(" 2021 ; Herbst ; 29.10.2021 ; 02.11.2021 ")
            << QStringList{"29.10.2021", "30.10.2021", "31.10.2021", "01.11.2021", "02.11.2021"};
        QTest::newRow("end without zeros") << QByteArray("2021;Herbst;30.10.2021;1.11.2021")
                                           << QStringList{"30.10.2021", "31.10.2021", "01.11.2021"};
        QTest::newRow("start no date") << QByteArray("2022;Ostern;bald;14.04.2022") << QStringList{"bald"};
        QTest::newRow("end before start") << QByteArray("2022;x;14.04.2022;10.04.2022")
                                          << QStringList{"14.04.2022"};
    }
    void ferien()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, entries);
        writeFile(m_home + QStringLiteral("/Ferien.txt"), "Ferien Hamburg\r\n" + line + "\r\n");
        QVERIFY(LeseFerien());
        QCOMPARE(feriendat, QStringList{QString()} + entries);
    }

    // Only the title line: one empty entry; a new reading replaces the list.
    void ferienTitleOnly()
    {
        feriendat = QStringList{QStringLiteral("01.01.2000")};
        writeFile(m_home + QStringLiteral("/Ferien.txt"), "Ferien Hamburg 2021/22");
        QVERIFY(LeseFerien());
        QCOMPARE(feriendat, QStringList{QString()});
    }

    void ferienLongPeriodsAndOddEnds()
    {
        writeFile(m_home + QStringLiteral("/Ferien.txt"),
                  "Ferien\n2021;Weihnachten;23.12.2021;07.01.2022\r2022;Sommer;01.07.2022;unbekannt\n");
        QVERIFY(LeseFerien());
        QCOMPARE(feriendat.size(), 1 + 16 + 61);
        QCOMPARE(feriendat.at(1), QStringLiteral("23.12.2021"));
        QCOMPARE(feriendat.at(16), QStringLiteral("07.01.2022"));
        QCOMPARE(feriendat.last(), QStringLiteral("30.08.2022"));
    }

    void ferienSearchOrderAndMissingFile()
    {
        ScriptedUserInteraction ui;
        QFile::remove(m_home + QStringLiteral("/Ferien.txt"));
        const QString shared = m_root.filePath(QStringLiteral("Termine/Ferien.txt"));
        writeFile(shared, "Termine\n2021;Herbst;31.10.2021\n");
        QVERIFY(LeseFerien());
        QCOMPARE(feriendat, (QStringList{QString(), QStringLiteral("31.10.2021")}));
        QCOMPARE(ferienDatei(), shared);

        QFile::remove(shared);
        ferienFehltGemeldet = false;
        QVERIFY(!LeseFerien());
        QVERIFY(!LeseFerien());
        QCOMPARE(feriendat.size(), 2);   // kept
        QCOMPARE(ui.messages().size(), 1);   // told once per run
        QVERIFY(ui.lastMessage().contains(QStringLiteral("Ferien.txt")));
    }
};

int main(int argc, char **argv)
{
    // Before any date work: the days around the clock changes of Berlin.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QApplication app(argc, argv);
    TestDatumsroutinen t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_datumsroutinen.moc"
