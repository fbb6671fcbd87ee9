#pragma once
// A small school for the prognosis tests: a fresh SQLite main database in
// the program's schema, the working context of one year group, subjects
// with their catalogue rows, and helpers that write the rows a case needs.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/globalsModule.h"
#include "core/globalsModule_Jahrgang.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class PrognosenFixture
{
public:
    static inline const QString Jg = QStringLiteral("Jg 2021");

    TestHome home;
    ScriptedUserInteraction ui;
    std::shared_ptr<SQLManagement::SqliteDBHandle> db;

    PrognosenFixture()
    {
        // The schema is made once per test program and copied for each case.
        const QString datei = home.file(QStringLiteral("Wabo.rbd"));
        QDir().mkpath(home.path());
        if (!QFile::copy(vorlage(), datei))
            qFatal("cannot copy the test database");
        db = std::make_shared<SQLManagement::SqliteDBHandle>(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + datei), false);
        if (!db->connect())
            qFatal("cannot open the test database");
        // The cases write many small units: no waiting for the disk.
        db->execute(QStringLiteral("PRAGMA synchronous = OFF"));
        globalsModule::WaboDb = db;
        setDbErrorReporter([this](const QString &m) { ui.showMessage(m, QString(), UserInteraction::Icon::Critical); });
        Jahrgaenge_Klassen::Jhrg = Jg;
        globalsModule::LbNoteNW = false;
        Faechernamen::Fachreihe = {"Deu", "Mat", "Eng", "Ges", "Bio", "Phy", "Che", "Kun", "Mus", "Frz", "Tue", "Spo"};
        Faechernamen::PflichtFaecher = QStringLiteral("Deu,Mat,Eng,Ges,Bio,Phy,Che,Kun,Mus,Spo");
        Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Tue");
        int nr = 0;
        for (const auto &[code, name] :
             std::initializer_list<std::pair<const char *, const char *>>{{"Deu", "Deutsch"},
                                                                          {"Mat", "Mathematik"},
                                                                          {"Eng", "Englisch"},
                                                                          {"Ges", "Geschichte"},
                                                                          {"Bio", "Biologie"},
                                                                          {"Phy", "Physik"},
                                                                          {"Che", "Chemie"},
                                                                          {"Kun", "Kunst"},
                                                                          {"Mus", "Musik"},
                                                                          {"Frz", "Französisch"},
                                                                          {"Spo", "Sport"}})
            fach(++nr, code, name);
        fach(++nr, "Tue", "Türkisch", "Herkunftssprache");
        kontext("082", false);
    }
    ~PrognosenFixture()
    {
        setDbErrorReporter(nullptr);
        globalsModule::WaboDb.reset();
        db->close();
    }

    static QString vorlage()
    {
        static QTemporaryDir dir;
        static const QString datei = [] {
            const QString f = dir.filePath(QStringLiteral("Vorlage.rbd"));
            SQLManagement::SqliteDBHandle h(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + f), true);
            if (!h.connect() || !Schema::createCurrent(h))
                qFatal("cannot create the test database");
            h.close();
            return f;
        }();
        return datei;
    }

    void kontext(const QString &stufe, bool sts)
    {
        Jahrgaenge_Klassen::stufe = stufe;
        Jahrgaenge_Klassen::stu = stufe.left(2);
        Jahrgaenge_Klassen::KlStufe = stufe.left(2).toInt();
        Jahrgaenge_Klassen::Hj = stufe.right(1).toInt();
        Jahrgaenge_Klassen::StS = sts;
        globalsModule::Schulform2 = sts ? QStringLiteral("StS") : QStringLiteral("Gy");
        globalsModule::SchulForm = globalsModule::Schulform2;
        Zensuren::Jahresnoten = false;
    }

    void exec(const QString &sql, const QVariantList &params = {})
    {
        if (!db->execute(sql, params))
            QTest::qFail(qPrintable(db->errorMessage()), __FILE__, __LINE__);
    }
    QString value(const QString &sql, const QVariantList &params = {}) { return db->scalar(sql, params).toString(); }
    qint64 count(const QString &sql, const QVariantList &params = {}) { return db->scalar(sql, params).toLongLong(); }
    void fach(int nr, const QString &code, const QString &name, const QString &zusatz = QString(),
              const QString &haupt = QString(), int kennung = 0)
    {
        exec(QStringLiteral(
                 "INSERT INTO Faecher (FachNummer, FachKuerzel, FachName, FachZusatz, Hauptfach, FachKennung) "
                 "VALUES (?, ?, ?, ?, ?, ?)"),
             {nr, code, name, zusatz.isNull() ? QStringLiteral("") : zusatz,
              haupt.isNull() ? QStringLiteral("") : haupt, kennung});
    }
    void schueler(qint64 nr, const QString &klasse = QStringLiteral("6b"), const QVariantMap &mehr = {})
    {
        QStringList cols{QStringLiteral("SchNummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                         QStringLiteral("Klasse"), QStringLiteral("Jahrgang")};
        QVariantList vals{nr, QStringLiteral("Name%1").arg(nr), QStringLiteral("Vorname%1").arg(nr), klasse, Jg};
        for (auto it = mehr.begin(); it != mehr.end(); ++it) {
            const int i = cols.indexOf(it.key());
            if (i >= 0) {
                vals[i] = it.value();
            } else {
                cols << it.key();
                vals << it.value();
            }
        }
        if (!db->insertRecord(QStringLiteral("Schueler"), cols, vals))
            QTest::qFail(qPrintable(db->errorMessage()), __FILE__, __LINE__);
    }
    void note(qint64 nr, const QString &fach, const QString &code, const QString &stufe = QString(),
              const QString &noteJahr = QString())
    {
        exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, NoteJahr) "
                            "VALUES (?, ?, ?, 'K', ?, ?)"),
             {nr, fach, stufe.isEmpty() ? Jahrgaenge_Klassen::stufe : stufe, code,
              noteJahr.isNull() ? QStringLiteral("") : noteJahr});
    }
    void zusatz(qint64 nr, const QString &stufe, const QString &art, const QString &note,
                const QString &zusatz = QString(), const QString &thema = QString())
    {
        exec(QStringLiteral("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Note, Zusatz, Thema) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {nr, stufe, art, note, zusatz.isNull() ? QStringLiteral("") : zusatz,
              thema.isNull() ? QStringLiteral("") : thema});
    }
    void pruefung(qint64 nr, const QString &kl, const QString &fach, const QString &abschl, const QString &pfNote)
    {
        exec(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {nr, Jg, kl, fach, abschl, pfNote});
    }
    void msaGy(qint64 nr, const QString &fach, const QString &pfNote, const QString &zeugnNote = QString())
    {
        exec(QStringLiteral(
                 "INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, PFNote, ZeugnNote) VALUES (?, ?, ?, ?, ?)"),
             {nr, Jg, fach, pfNote, zeugnNote.isNull() ? QStringLiteral("") : zeugnNote});
    }
    void prognose(qint64 nr, const QString &stufe, const QString &p)
    {
        exec(QStringLiteral("INSERT INTO Prognosen (SchNummer, Stufe, Prognose) VALUES (?, ?, ?)"), {nr, stufe, p});
    }
    // Makes every later write of the table fail.
    void schreibsperre(const QString &tabelle)
    {
        for (const char *op : {"INSERT", "UPDATE"})
            exec(
                QStringLiteral("CREATE TRIGGER sperre_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                    .arg(tabelle, QString::fromLatin1(op)));
    }
};
