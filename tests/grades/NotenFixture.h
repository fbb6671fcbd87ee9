#pragma once
// A small main database for the grade tests: an SQLite file in a temporary
// folder, in the program's current schema, installed as the main database,
// with helpers that add the rows the grade readings look at.

#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class NotenFixture {
public:
    inline static const QString kJg = QStringLiteral("Jg 2019");

    NotenFixture()
    {
        auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath("Wabo.rbd"));
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
        m_ok = db->connect() && Schema::createCurrent(*db);
        globalsModule::WaboDb = db;
        Jahrgaenge_Klassen::Jhrg = kJg;
    }
    ~NotenFixture()
    {
        if (globalsModule::WaboDb)
            globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
    }
    bool ok() const { return m_ok; }

    bool exec(const QString &sql, const QVariantList &params = {})
    {
        const bool done = globalsModule::WaboDb->execute(sql, params);
        if (!done)
            qWarning("%s", qPrintable(globalsModule::WaboDb->errorMessage()));
        return done;
    }
    bool fach(const QString &code, const QString &name, const QString &haupt = {}, const QString &zusatz = {})
    {
        return exec("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachZusatz, Hauptfach) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {++m_fach, name, code, zusatz, haupt});
    }
    // Returns the course number (0 on failure).
    qint64 kurs(const QString &fachCode, const QString &stufe, const QString &art, int stunden, int niveau = 0)
    {
        ++m_kurs;
        return exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursWochenstdn, Niveau) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {m_kurs, kJg, stufe, art, fachCode, stunden, niveau})
                   ? m_kurs
                   : 0;
    }
    bool note(int nr, const QString &fachCode, const QString &stufe, const QString &art, const QString &n,
              const QString &noteJahr = {}, const QString &niveau = {})
    {
        return exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, NoteJahr, Niveau) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {nr, fachCode, stufe, art, n, noteJahr, niveau});
    }
    bool schueler(int nr, const QString &bla = {}, const QString &prognose = {})
    {
        return exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang, BLA, Prognose) VALUES (?, 'X', ?, ?, ?)",
                    {nr, kJg, bla, prognose});
    }
    bool pruefung(int nr, const QString &kl, const QString &fachCode, const QString &abschl, const QString &pfNote)
    {
        return exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {nr, kJg, kl, fachCode, abschl, pfNote});
    }

    // The working context of a stage ("082") at a Stadtteilschule or a
    // Gymnasium.
    static void kontext(const QString &stufe, bool sts, bool jahresnoten = true)
    {
        Jahrgaenge_Klassen::stufe = stufe;
        Jahrgaenge_Klassen::stu = stufe.left(2);
        Jahrgaenge_Klassen::KlStufe = stufe.left(2).toInt();
        Jahrgaenge_Klassen::Hj = stufe.right(1).toInt();
        Jahrgaenge_Klassen::StS = sts;
        globalsModule::Schulform2 = sts ? QStringLiteral("StS") : QStringLiteral("Gy");
        Zensuren::Jahresnoten = jahresnoten;
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    int m_kurs = 0;
    int m_fach = 0;
};
