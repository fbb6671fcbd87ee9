#pragma once
// A small main database for the school-year tests: an SQLite file in a fresh
// program home with the tables (and columns) the school-year code touches,
// named as in the program's schema.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/db/SQLManagement.h"
#include "core/globalsModule.h"
#include "core/globalsModule_Jahrgang.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QDir>
#include <QTest>

inline QStringList schoolyearTables()
{
    QStringList jg{QStringLiteral("JahrgNummer Integer"), QStringLiteral("Jahrgang VarChar(100)"),
                   QStringLiteral("JahrgSchulForm VarChar(10)"), QStringLiteral("JahrgBeginn Integer"),
                   QStringLiteral("JahrgFaecher VarChar(100)")};
    for (int l = 5; l <= 10; ++l)
        jg << QStringLiteral("JahrgFaecher%1 VarChar(100)").arg(l, 2, 10, QLatin1Char('0'));
    for (int n = 1; n <= 5; ++n)
        jg << QStringLiteral("JgWP%1 VarChar(100)").arg(n);
    jg << QStringLiteral("HjVersetzt VarChar(100)") << QStringLiteral("WP_1 VarChar(100)");
    for (int l = 5; l <= 10; ++l)
        for (int n = 1; n <= 5; ++n)
            jg << QStringLiteral("JgWP%1_%2 VarChar(100)").arg(n).arg(l, 2, 10, QLatin1Char('0'));
    for (int l = 5; l <= 10; ++l)
        jg << QStringLiteral("Lb%1 VarChar(100)").arg(l, 2, 10, QLatin1Char('0'));
    jg << QStringLiteral("Jahresnoten5 Integer") << QStringLiteral("Jahresnoten7 Integer")
       << QStringLiteral("Jahresnoten8 Integer") << QStringLiteral("primary key (JahrgNummer)");
    return {
        QStringLiteral("CREATE TABLE Jahrgaenge (") + jg.join(QStringLiteral(", ")) + QLatin1Char(')'),
        QStringLiteral("CREATE TABLE Faecher (FachNummer Integer, FachName VarChar(100), FachKuerzel VarChar(10), "
                       "FachZusatz VarChar(100), FachKennung Integer, Hauptfach VarChar(100), primary key (FachNummer))"),
        QStringLiteral("CREATE TABLE Lehrer (LehrerNummer Integer, LehrerKuerzel VarChar(100), LehrerAnrede VarChar(100), "
                       "LehrerTitel VarChar(100), LehrerName VarChar(100), LehrerVorname VarChar(100), "
                       "primary key (LehrerNummer))"),
        QStringLiteral("CREATE TABLE Klassen (KlassNummer Integer, KlasseKurz VarChar(100), KlasseLang VarChar(100), "
                       "KlasseID VarChar(100), Jahrgang VarChar(100), KlassRaum VarChar(100), Tutor1 VarChar(100), "
                       "Tutor2 VarChar(100), Tutor3 VarChar(100), primary key (KlassNummer))"),
        QStringLiteral("CREATE TABLE Schueler (SchNummer Integer, Vorname VarChar(100), Name VarChar(100), "
                       "Jahrgang VarChar(100), Klasse VarChar(100), primary key (SchNummer))"),
        QStringLiteral("CREATE TABLE Kurse (KursNummer Integer, Jahrgang VarChar(100), Stufe VarChar(10), "
                       "KursKlassen Integer, KursArt VarChar(100), FachKuerzel VarChar(10), primary key (KursNummer))"),
        QStringLiteral("CREATE TABLE NotenSch (SchNummer Integer, FachKuerzel VarChar(10), Stufe VarChar(10), "
                       "KursArt VarChar(100), Note VarChar(100), primary key (SchNummer, FachKuerzel, Stufe, Kursart))"),
        QStringLiteral("CREATE TABLE KurseSch (Jahrgang VarChar(100), Stufe VarChar(10), SchNummer Integer, "
                       "KursNummer Integer, primary key (SchNummer, KursNummer))"),
        QStringLiteral("CREATE TABLE NiveauSch (SchNummer Integer, FachKuerzel VarChar(10), Niveau VarChar(100), "
                       "Stufe VarChar(10), primary key (SchNummer, FachKuerzel, Stufe))"),
        QStringLiteral("CREATE TABLE Pruefungen (SchNummer Integer, Jahrgang VarChar(20), KlStufe VarChar(10), "
                       "Fach VarChar(100), sNote VarChar(100), Abschl VarChar(100), "
                       "primary key (SchNummer, Jahrgang, KlStufe, Fach, Abschl))"),
        QStringLiteral("CREATE TABLE MSAPruefung (SchNummer Integer, Jahrgang VarChar(20), Fach VarChar(100), "
                       "sNote VarChar(10), primary key (SchNummer, Jahrgang, Fach))"),
        QStringLiteral("CREATE TABLE MSAPruefungTeiln (SchNummer Integer, Jahrgang VarChar(20), Fach VarChar(100), "
                       "sNote VarChar(10), primary key (SchNummer, Jahrgang, Fach))"),
        QStringLiteral("CREATE TABLE KompetenzenFach (SchNummer Integer, Stufe VarChar(10), KompArt VarChar(100), "
                       "Komp1 VarChar(100), Fach VarChar(10), primary key (SchNummer, Stufe, KompArt, Fach))"),
        QStringLiteral("CREATE TABLE Foerdern (SchNummer Integer, Stufe VarChar(10), Fach VarChar(100), "
                       "primary key (SchNummer, Stufe))"),
        QStringLiteral("CREATE TABLE ZwNotenSch (SchNummer Integer, FachKuerzel VarChar(10), Jahrgang VarChar(100), "
                       "Stufe VarChar(10), Note VarChar(100), Datum VarChar(100), "
                       "primary key (SchNummer, FachKuerzel, Datum))"),
    };
}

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
        for (const QString &sql : schoolyearTables())
            if (!db->execute(sql))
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
