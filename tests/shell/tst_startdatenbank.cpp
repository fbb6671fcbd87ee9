// The start command's database: a home without one gets the full schema,
// and the normal opening then finds it without asking.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "shell/App.h"
#include "shell/AppStart.h"
#include "shell/DBOeffne.h"
#include "core/DateiverwaltungUa.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/globalsModule.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestStartDatenbank : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newHomeGetsDatabase()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        QString fehler;
        QVERIFY2(AppStart::datenbankBereitstellen(&fehler), qPrintable(fehler));
        const QString file = home.file(QStringLiteral("Wabo.rbd"));
        QVERIFY(QFileInfo::exists(file));
        QFile pref(home.file(QStringLiteral("Wabo.pref")));
        QVERIFY(pref.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(pref.readAll()).contains(QStringLiteral("#DB sqlite:") + file));
        const qint64 size = QFileInfo(file).size();

        // A second call leaves the database alone.
        QVERIFY(AppStart::datenbankBereitstellen(&fehler));
        QCOMPARE(QFileInfo(file).size(), size);

        // The opening takes it as it is: no question, current schema.
        ui.clear();
        DateiverwaltungUa::loadPrefs();
        QVERIFY(globalsModule::DBOeffne());
        QVERIFY(ui.questions().isEmpty());
        QCOMPARE(globalsModule::WaboDb->tables().size(), 23);
        QVERIFY(globalsModule::WaboDb->hasColumn(QStringLiteral("NotenSch"), QStringLiteral("Neu1")));
        globalsModule::WaboDb.reset();
    }

    void unwritableFolderIsReported()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        QFile pref(home.file(QStringLiteral("Wabo.pref")));
        QVERIFY(pref.open(QIODevice::WriteOnly));
        pref.write("#DB sqlite:/proc/wabo-nicht-moeglich/Wabo.rbd\n");
        pref.close();
        QString fehler;
        QVERIFY(!AppStart::datenbankBereitstellen(&fehler));
        QVERIFY(fehler.contains(QStringLiteral("konnte nicht angelegt werden")));
    }
    // Empty student dates become the empty date 01.01.1900; set dates stay.
    void studentDateRepair()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        QString fehler;
        QVERIFY(AppStart::datenbankBereitstellen(&fehler));
        DateiverwaltungUa::loadPrefs();
        QVERIFY(globalsModule::DBOeffne());
        Database &db = *globalsModule::WaboDb;
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Gebtag) VALUES (1, 'A', '2010-05-04'), (2, 'B', NULL)")));
        App::Datumskorrektur();
        RecordSet rs = db.select(QStringLiteral("SELECT SchNummer, Gebtag, Eintritt, Abgang FROM Schueler ORDER BY SchNummer"));
        QCOMPARE(rs.text(1), QStringLiteral("2010-05-04"));
        QCOMPARE(rs.text(2), QStringLiteral("1900-01-01"));
        rs.moveNext();
        QCOMPARE(rs.text(1), QStringLiteral("1900-01-01"));
        QCOMPARE(rs.text(3), QStringLiteral("1900-01-01"));
        QVERIFY(ui.messages().filter(QStringLiteral("Datenbankfehler")).isEmpty());
        globalsModule::WaboDb.reset();
    }

};

QTEST_MAIN(TestStartDatenbank)
#include "tst_startdatenbank.moc"
