#pragma once
// A small main database for the school-year tests: an SQLite file named
// Wabo.rbd in a fresh program home, in the program's current schema.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Clock.h"
#include "grades/Zensuren.h"
#include "core/DateiverwaltungUa.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/globalsModule.h"
#include "core/globalsModule_Jahrgang.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QDir>
#include <QTest>

inline void resetSchoolyearState()
{
    namespace J = Jahrgaenge_Klassen;
    namespace F = Faechernamen;
    J::Jhrg.clear();
    J::stufe.clear();
    J::Hj = 0;
    J::stu.clear();
    J::KlStufe = 0;
    J::StS = false;
    for (QString &k : J::Kls)
        k.clear();
    J::StufNr = 0;
    J::schuljahr.clear();
    J::neuesSchuljahr = false;
    J::JgBeginn = 0;
    J::AnzKlass = 0;
    J::jahrgangItems = {{QString(), QString(), QString()}};
    J::NeuJahrgangItems = {{QString(), QString(), QStringLiteral("Ohne Titel")}};
    J::Menues = J::MenuZustand();
    F::W_P = 0;
    for (int g = 0; g <= 6; ++g) {
        F::fachanzahl[g] = 0;
        F::Fachfolge[g].clear();
        F::WPBeginn[g] = 0;
    }
    F::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
    F::PflichtFaecher.clear();
    F::Fachreihe.clear();
    F::FachreiheAnz = -1;
    globalsModule::IVK = globalsModule::IVKI = globalsModule::Basisklasse = false;
    globalsModule::LbNoteNW = false;
    globalsModule::SchulForm = QStringLiteral("StS");
    globalsModule::Schulform2.clear();
    globalsModule::SchuleKurz1.clear();
    globalsModule::ok_ende = false;
    Zensuren::Jahresnoten = true;
}

class SchoolyearFixture {
public:
    TestHome home;
    ScriptedUserInteraction ui;
    std::shared_ptr<SQLManagement::SqliteDBHandle> db;

    SchoolyearFixture()
    {
        resetSchoolyearState();
        auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + home.file(QStringLiteral("Wabo.rbd")));
        db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
        if (!db->connect())
            qFatal("cannot open the test database");
        if (!Schema::createCurrent(*db))
            qFatal("%s", qPrintable(db->errorMessage()));
        globalsModule::WaboDb = db;
        setDbErrorReporter([this](const QString &m) { ui.showMessage(m, QString(), UserInteraction::Icon::Critical); });
        DateiverwaltungUa::SicherungsPfad = home.file(QStringLiteral("Sicherungskopien"));
        QDir().mkpath(DateiverwaltungUa::SicherungsPfad);
    }
    ~SchoolyearFixture()
    {
        setDbErrorReporter(nullptr);
        globalsModule::WaboDb.reset();
        db->close();
        Clock::reset();
        resetSchoolyearState();
    }

    void exec(const QString &sql, const QVariantList &params = {})
    {
        if (!db->execute(sql, params))
            QTest::qFail(qPrintable(db->errorMessage()), __FILE__, __LINE__);
    }
    QString value(const QString &sql, const QVariantList &params = {})
    {
        return db->scalar(sql, params).toString();
    }
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return db->scalar(sql, params).toLongLong();
    }
    // A year group row; extra columns as name/value pairs.
    void jahrgang(int nr, const QString &name, int beginn, const QVariantMap &extra = {})
    {
        QStringList cols{QStringLiteral("JahrgNummer"), QStringLiteral("Jahrgang"), QStringLiteral("JahrgBeginn")};
        QVariantList vals{nr, name, beginn};
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            cols << it.key();
            vals << it.value();
        }
        if (!db->insertRecord(QStringLiteral("Jahrgaenge"), cols, vals))
            QTest::qFail(qPrintable(db->errorMessage()), __FILE__, __LINE__);
    }
    void fach(int nr, const QString &code, const QString &name, const QString &zusatz = QString(),
              const QString &hauptfach = QString(), int kennung = 0)
    {
        exec(QStringLiteral("INSERT INTO Faecher (FachNummer, FachKuerzel, FachName, FachZusatz, Hauptfach, FachKennung) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {nr, code, name, zusatz.isNull() ? QString(QLatin1String("")) : zusatz,
              hauptfach.isNull() ? QString(QLatin1String("")) : hauptfach, kennung});
    }
};
