// Copying a year group between databases and the year-group archive file.

#include "db/CopyJahrgang.h"
#include "db/CopyToDisk.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace SQLManagement;

namespace {

// The program's current schema as statements, so that single tables can be
// given a different definition.
QStringList currentSchemaStatements()
{
    QStringList out;
    for (const Schema::Table &t : Schema::currentTables())
        out << Schema::createStatement(DbKind::SQLite, t);
    return out;
}

const QStringList kStudentTables{
    "NotenSch", "Fremdsprachen", "ZwNotenSch", "NiveauSch", "ZBemerkung", "Vermerke", "FehlzSch", "Kompetenzen",
    "KompetenzenFach", "ZusatzLeistungen", "Foerdern", "Pruefungen", "MSAPruefung", "MSAPruefungTeiln", "Prognosen",
    "KurseSch"};

int count(Database &db, const QString &table, const QString &where = QString(), const QVariantList &p = {})
{
    return int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where), p)
                   .toLongLong());
}

// One year group: its row, two classes, two courses and the students with
// a row in every per-student table; the numbers are given.
void addYearGroup(Database &db, const QString &name, int jgNr, int firstClass, int firstCourse,
                  const QList<int> &students, int foreignCourse = 0)
{
    QVERIFY(db.execute(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgBeginn, JgWP1) VALUES (?, ?, 2015, 'x')"),
                       {jgNr, name}));
    for (int k = 0; k < 2; ++k) {
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang) VALUES (?, ?, ?)"),
                           {firstClass + k, QStringLiteral("5%1").arg(QChar('a' + k)), name}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Kursname, KursKlassen) VALUES (?, ?, ?, 3)"),
                           {firstCourse + k, name, QStringLiteral("Kurs %1").arg(k)}));
    }
    for (int s : students) {
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Gebtag, StatusArt) VALUES (?, ?, ?, ?, ?)"),
                           {s, QStringLiteral("Schüler %1").arg(s), name, s % 2 ? QVariant() : QVariant(QStringLiteral("2010-01-02")), 1}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, Fehlzeit, Neu1) VALUES (?, 'De', '051', 'K', '2', NULL, 'x')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Fremdsprachen (SchNummer, Sprache1, PraxThema, PraxNote) VALUES (?, 'En', 'Thema', '2')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO ZwNotenSch (SchNummer, FachKuerzel, Datum, Note) VALUES (?, 'De', '01.02.2016', '3')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (?, 'Ma', '051', 'G')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO ZBemerkung (SchNummer, Stufe, BemNeig) VALUES (?, '051', 'gut')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Vermerke (SchNummer, Stufe, Vermerk) VALUES (?, '051', 'v')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO FehlzSch (SchNummer, Stufe, Tage) VALUES (?, '051', 3)"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Kompetenzen (SchNummer, Stufe, KompArt, Komp1) VALUES (?, '051', 'A', '1')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO KompetenzenFach (SchNummer, Stufe, KompArt, Fach, Komp1) VALUES (?, '051', 'A', 'De', '1')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Note) VALUES (?, '051', 'PoP', '2')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Foerdern (SchNummer, Stufe, Fach) VALUES (?, '051', 'De')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, muendl) VALUES (?, 'alt', '10', 'De', 'MSA', 1)"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, D1) VALUES (?, ?, 'De', 5)"), {s, name}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, D1) VALUES (?, 'anderer', 'De', 5)"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO MSAPruefungTeiln (SchNummer, Jahrgang, Fach, D1) VALUES (?, ?, 'De', '5')"), {s, name}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Prognosen (SchNummer, Stufe, Prognose, Prognose10) VALUES (?, '051', 'MSA', 'ESA')"), {s}));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO KurseSch (Jahrgang, Stufe, SchNummer, KursNummer, ID) VALUES (?, '051', ?, ?, 99)"),
                           {name, s, firstCourse + (s % 2)}));
        if (foreignCourse)
            QVERIFY(db.execute(QStringLiteral("INSERT INTO KurseSch (Jahrgang, Stufe, SchNummer, KursNummer) VALUES (?, '051', ?, ?)"),
                               {name, s, foreignCourse}));
    }
}

} // namespace

class TestJahrgangskopie : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_n = 0;

    std::unique_ptr<SqliteDBHandle> newDb(bool withSchema = true)
    {
        auto db = std::make_unique<SqliteDBHandle>(
            makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("j%1.rbd").arg(++m_n))), true);
        if (!db->connect())
            return nullptr;
        db->execute(QStringLiteral("PRAGMA synchronous = OFF"));   // test speed only
        if (withSchema)
            for (const QString &s : currentSchemaStatements())
                if (!db->execute(s))
                    qFatal("%s", qPrintable(db->errorMessage()));
        return db;
    }

    // The main database of the tests: school, subjects, teachers and three
    // year groups whose names begin alike.
    std::unique_ptr<SqliteDBHandle> mainDb()
    {
        auto db = newDb();
        db->execute(QStringLiteral("INSERT INTO Schule (SchuleNummer, SchuleKurz) VALUES (1, 'GyX')"));
        db->execute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachKuerzel) VALUES (1, 'De'), (2, 'Ma')"));
        db->execute(QStringLiteral("INSERT INTO Lehrer (LehrerNummer, LehrerKuerzel) VALUES (1, 'Ab')"));
        addYearGroup(*db, QStringLiteral("D'Arc"), 1, 1, 11, {7, 8, 9}, 33);
        addYearGroup(*db, QStringLiteral("D'Arc(A)"), 2, 3, 21, {17});
        addYearGroup(*db, QStringLiteral("D'Arc0"), 3, 5, 31, {27, 28});
        return db;
    }

private Q_SLOTS:
    // New numbers above the target's highest, links remapped, nothing lost.
    void copyIntoTargetWithOtherYearGroups()
    {
        auto src = mainDb();
        auto tgt = newDb();
        addYearGroup(*tgt, QStringLiteral("2010"), 4, 9, 40, {498, 500});
        const auto r = globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc"), *tgt);
        QVERIFY2(r.ok, qPrintable(r.message));

        QCOMPARE(count(*tgt, "Jahrgaenge", "Jahrgang = ?", {"D'Arc"}), 1);
        QCOMPARE(tgt->scalar("SELECT JahrgNummer FROM Jahrgaenge WHERE Jahrgang = ?", {"D'Arc"}).toInt(), 5);
        QCOMPARE(tgt->scalar("SELECT group_concat(KlassNummer) FROM Klassen WHERE Jahrgang = ?", {"D'Arc"}).toString(), QStringLiteral("11,12"));
        QCOMPARE(tgt->scalar("SELECT group_concat(KursNummer) FROM Kurse WHERE Jahrgang = ?", {"D'Arc"}).toString(), QStringLiteral("42,43"));
        QCOMPARE(tgt->scalar("SELECT group_concat(SchNummer) FROM Schueler WHERE Jahrgang = ?", {"D'Arc"}).toString(), QStringLiteral("501,502,503"));
        // Not "D'Arc(A)" nor "D'Arc0": selection by equality.
        QCOMPARE(count(*tgt, "Schueler"), 5);
        for (const QString &t : kStudentTables) {
            const int expected = t == QLatin1String("KurseSch") ? 6 : 3;
            QVERIFY2(count(*tgt, t, "SchNummer IN (501, 502, 503)") == expected, qPrintable(t));
        }
        // Memberships: own courses remapped, a course of another year group 0.
        QCOMPARE(tgt->scalar("SELECT group_concat(KursNummer) FROM (SELECT KursNummer FROM KurseSch WHERE SchNummer = 502 ORDER BY KursNummer)").toString(),
                 QStringLiteral("0,42"));
        QCOMPARE(count(*tgt, "KurseSch", "SchNummer > 500 AND ID IS NULL"), 6);
        // NULL stays NULL; marker not copied; current columns copied.
        QCOMPARE(count(*tgt, "Schueler", "SchNummer = 501 AND Gebtag IS NULL"), 1);
        QCOMPARE(count(*tgt, "NotenSch", "SchNummer = 501 AND Fehlzeit IS NULL AND Neu1 IS NULL"), 1);
        QCOMPARE(count(*tgt, "Fremdsprachen", "SchNummer = 501 AND PraxThema = 'Thema' AND PraxNote = '2'"), 1);
        QCOMPARE(count(*tgt, "MSAPruefung", "SchNummer > 500 AND Jahrgang = 'anderer'"), 0);
        QCOMPARE(count(*tgt, "Schueler", "SchNummer = 502 AND Gebtag = '2010-01-02'"), 1);
        // The target's own rows are untouched.
        QCOMPARE(count(*tgt, "NotenSch", "SchNummer = 500"), 1);
        QCOMPARE(count(*src, "Schueler"), 6);
    }

    void emptyTargetStartsAtOne()
    {
        auto src = mainDb();
        auto tgt = newDb();
        QVERIFY(globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc0"), *tgt).ok);
        QCOMPARE(tgt->scalar("SELECT group_concat(SchNummer) FROM Schueler").toString(), QStringLiteral("1,2"));
        QCOMPARE(tgt->scalar("SELECT JahrgNummer FROM Jahrgaenge").toInt(), 1);
    }

    // Two source rows of the year group: only the first is copied, while
    // every class, course and student of it is.
    void onlyFirstYearGroupRow()
    {
        auto src = mainDb();
        auto tgt = newDb();
        QVERIFY(src->execute(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgBeginn) VALUES (9, ?, 2099)"),
                             {QStringLiteral("D'Arc")}));
        QVERIFY(globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc"), *tgt).ok);
        QCOMPARE(count(*tgt, "Jahrgaenge"), 1);
        QCOMPARE(tgt->scalar("SELECT JahrgBeginn FROM Jahrgaenge").toInt(), 2015);
        QCOMPARE(count(*tgt, "Klassen"), 2);
        QCOMPARE(count(*tgt, "Kurse"), 2);
        QCOMPARE(count(*tgt, "Schueler"), 3);
    }

    // A name that the source does not hold writes nothing and succeeds.
    void nameMatchesNothing()
    {
        auto src = mainDb();
        auto tgt = newDb();
        const auto r = globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'"), *tgt);
        QVERIFY2(r.ok, qPrintable(r.message));
        QVERIFY(r.message.isEmpty());
        for (const QString &t : QStringList{"Jahrgaenge", "Klassen", "Kurse", "Schueler", "NotenSch", "KurseSch"})
            QVERIFY2(count(*tgt, t) == 0, qPrintable(t));
        QVERIFY(!tgt->inTransaction());
    }

    // A year group without courses of its own: every membership row gets
    // course number 0, and its year group is the name given to the copy.
    void membershipsWithoutOwnCourses()
    {
        auto src = mainDb();
        auto tgt = newDb();
        QVERIFY(src->execute("DELETE FROM Kurse WHERE Jahrgang = ?", {"D'Arc0"}));
        QVERIFY(src->execute("UPDATE KurseSch SET Jahrgang = 'anders' WHERE SchNummer IN (27, 28)"));
        QVERIFY(globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc0"), *tgt).ok);
        QCOMPARE(count(*tgt, "Kurse"), 0);
        QCOMPARE(count(*tgt, "KurseSch"), 2);
        QCOMPARE(count(*tgt, "KurseSch", "KursNummer = 0 AND Jahrgang = ?", {"D'Arc0"}), 2);
        QCOMPARE(count(*tgt, "KurseSch", "Stufe = '051'"), 2);
    }

    // Legacy text columns of these names are left out; an integer column of
    // the same name is copied.
    void legacyColumns_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("copied");
        QTest::newRow("text ident") << "VarChar(10)" << false;
        QTest::newRow("integer ident") << "Integer" << true;
    }
    void legacyColumns()
    {
        QFETCH(QString, type);
        QFETCH(bool, copied);
        auto src = mainDb();
        auto tgt = newDb();
        for (auto *db : {src.get(), tgt.get()})
            QVERIFY(db->execute(QStringLiteral("ALTER TABLE Jahrgaenge ADD COLUMN ident ") + type));
        QVERIFY(src->execute("UPDATE Jahrgaenge SET ident = 7"));
        QVERIFY(globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc"), *src).ok);
        QCOMPARE(count(*tgt, "Jahrgaenge", "ident = 7"), copied ? 1 : 0);
        QCOMPARE(count(*tgt, "Jahrgaenge", "ident IS NULL"), copied ? 0 : 1);
    }

    void existingYearGroupIsRefused()
    {
        auto src = mainDb();
        auto tgt = newDb();
        addYearGroup(*tgt, QStringLiteral("D'Arc"), 1, 1, 1, {1});
        const auto r = globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc"), *tgt);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("Den Jahrgang gibt es in %1 schon; er muss zuvor gelöscht werden!")
                                .arg(QFileInfo(tgt->databaseFile()).fileName()));
        QCOMPARE(count(*tgt, "Schueler"), 1);
        QVERIFY(!tgt->inTransaction());
        QVERIFY(globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc0"), *tgt).ok);
    }

    // A failed insert anywhere rolls the whole copy back and is reported.
    void failedInsertRollsBack()
    {
        auto src = mainDb();
        auto tgt = newDb();
        // The target cannot take the membership rows (a column is missing).
        QVERIFY(tgt->execute("DROP TABLE KurseSch"));
        QVERIFY(tgt->execute("CREATE TABLE KurseSch (Jahrgang VarChar(100), SchNummer Integer, KursNummer Integer)"));
        const auto r = globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc"), *src);
        QVERIFY(!r.ok);
        QVERIFY(r.message.startsWith(QStringLiteral("Datenbankfehler: ")));
        QCOMPARE(count(*tgt, "Schueler"), 0);
        QCOMPARE(count(*tgt, "Jahrgaenge"), 0);
        QCOMPARE(count(*tgt, "NotenSch"), 0);
        QVERIFY(!tgt->inTransaction());
    }

    void sourceTables_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::addColumn<bool>("ok");
        QTest::newRow("ZwNotenSch passed over") << "ZwNotenSch" << true;
        QTest::newRow("KompetenzenFach passed over") << "KompetenzenFach" << true;
        QTest::newRow("NotenSch required") << "NotenSch" << false;
        QTest::newRow("KurseSch required") << "KurseSch" << false;
    }
    void sourceTables()
    {
        QFETCH(QString, drop);
        QFETCH(bool, ok);
        auto src = mainDb();
        auto tgt = newDb();
        QVERIFY(src->execute(QStringLiteral("DROP TABLE ") + drop));
        const auto r = globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("D'Arc"), *tgt);
        QCOMPARE(r.ok, ok);
        QCOMPARE(count(*tgt, "Schueler"), ok ? 3 : 0);
        if (!ok)
            QVERIFY(r.message.contains(drop));
    }

    void sourceLacksColumn()
    {
        auto src = newDb(false);
        auto tgt = newDb();
        for (const QString &s : currentSchemaStatements())
            src->execute(QString(s).replace(QStringLiteral("PF2 VarChar(100), "), QString()));
        addYearGroup(*src, QStringLiteral("X"), 1, 1, 1, {1});
        const auto r = globalsModule::CopyJahrgang(*src, *tgt, QStringLiteral("X"), *tgt);
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains(QStringLiteral("PF2")));
        QCOMPARE(count(*tgt, "Jahrgaenge"), 0);
    }

    // ---------------------------------------------------------------------
    // The archive file

    void archiveTakesTheYearGroupAndItsArchivedForm()
    {
        auto src = mainDb();
        const QString file = m_dir.filePath(QStringLiteral("GyX-D'Arc.rbd"));
        QString err;
        QVERIFY2(globalsModule::CopyToDisk(*src, QStringLiteral("D'Arc"), file, true, &err), qPrintable(err));
        SqliteDBHandle a(makeConnectID(QStringLiteral("sqlite:") + file));
        QVERIFY(a.connect());
        QCOMPARE(a.tables().size(), 23);
        QCOMPARE(count(a, "Schule"), 1);
        QCOMPARE(count(a, "Faecher"), 2);
        QCOMPARE(count(a, "Lehrer"), 1);
        QCOMPARE(count(a, "Jahrgaenge"), 2);   // "D'Arc" and "D'Arc(A)", not "D'Arc0"
        QCOMPARE(count(a, "Schueler"), 4);
        QCOMPARE(count(a, "Klassen"), 4);
        for (const QString &t : kStudentTables)
            QVERIFY2(count(a, t) == count(*src, t, "SchNummer IN (7, 8, 9, 17)"), qPrintable(t));
        QCOMPARE(count(a, "KompetenzenFach"), 4);
        QCOMPARE(count(a, "Schueler", "Gebtag IS NULL"), count(*src, "Schueler", "SchNummer IN (7, 8, 9, 17) AND Gebtag IS NULL"));
        // No temporary file is left beside it; the next call attaches again.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.wabo-tmp")}, QDir::Files), QStringList());
        QVERIFY(globalsModule::CopyToDisk(*src, QStringLiteral("D'Arc0"), file, false, &err));
        a.close();
        QVERIFY(a.connect());
        QCOMPARE(count(a, "Jahrgaenge"), 2);    // everything but "D'Arc0"
        QCOMPARE(count(a, "Schueler"), 4);
    }

    // A year group without students: the shared tables and the year group's
    // own rows arrive, the per-student tables stay empty.
    void archiveWithoutStudents()
    {
        auto src = mainDb();
        QVERIFY(src->execute("DELETE FROM Schueler WHERE Jahrgang = ?", {"D'Arc0"}));
        QVERIFY(src->execute("INSERT INTO KurseSch (Jahrgang, Stufe, SchNummer, KursNummer) VALUES (?, '051', 999, 31)", {"D'Arc0"}));
        const QString file = m_dir.filePath(QStringLiteral("GyX-leer.rbd"));
        QString err;
        QVERIFY2(globalsModule::CopyToDisk(*src, QStringLiteral("D'Arc0"), file, true, &err), qPrintable(err));
        SqliteDBHandle a(makeConnectID(QStringLiteral("sqlite:") + file));
        QVERIFY(a.connect());
        QCOMPARE(count(a, "Schule"), 1);
        QCOMPARE(count(a, "Faecher"), 2);
        QCOMPARE(count(a, "Lehrer"), 1);
        QCOMPARE(count(a, "Jahrgaenge"), 1);
        QCOMPARE(count(a, "Klassen"), 2);
        QCOMPARE(count(a, "Kurse"), 2);
        QCOMPARE(count(a, "KurseSch"), count(*src, "KurseSch", "Jahrgang = ?", {"D'Arc0"}));
        QCOMPARE(count(a, "Schueler"), 0);
        for (const QString &t : kStudentTables)
            if (t != QLatin1String("KurseSch"))
                QVERIFY2(count(a, t) == 0, qPrintable(t));
    }

    void failedArchiveKeepsOldOne()
    {
        auto src = newDb(false);
        for (const QString &s : currentSchemaStatements())
            src->execute(QString(s).replace(QStringLiteral("CREATE TABLE Kurse (KursNummer Integer,"),
                                            QStringLiteral("CREATE TABLE Kurse (KursNummer Integer CHECK (KursNummer > 0),")));
        addYearGroup(*src, QStringLiteral("X"), 1, 1, 1, {1});
        const QString file = m_dir.filePath(QStringLiteral("GyX-X.rbd"));
        QString err;
        QVERIFY2(globalsModule::CopyToDisk(*src, QStringLiteral("X"), file, true, &err), qPrintable(err));
        const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // A row that the archive's own table refuses makes the run fail.
        src->execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        QVERIFY(src->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang) VALUES (-1, 'X')")));
        src->execute(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        QVERIFY(!globalsModule::CopyToDisk(*src, QStringLiteral("X"), file, true, &err));
        QVERIFY(err.startsWith(QStringLiteral("Datenbankfehler: ")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.wabo-tmp")}, QDir::Files), QStringList());
        QVERIFY(!src->inTransaction());
        QVERIFY(src->execute(QStringLiteral("DELETE FROM Kurse WHERE KursNummer = -1")));
        QVERIFY(globalsModule::CopyToDisk(*src, QStringLiteral("X"), file, true, &err));   // attaches again
    }

    // Archive a year group and bring it back into a database without it.
    void archiveRoundTrip()
    {
        auto src = mainDb();
        const QString file = m_dir.filePath(QStringLiteral("GyX-rt.rbd"));
        QVERIFY(globalsModule::CopyToDisk(*src, QStringLiteral("D'Arc0"), file, true));
        SqliteDBHandle archive(makeConnectID(QStringLiteral("sqlite:") + file));
        QVERIFY(archive.connect());
        QVERIFY(src->execute("DELETE FROM Schueler WHERE Jahrgang = ?", {"D'Arc0"}));
        QVERIFY(src->execute("DELETE FROM Jahrgaenge WHERE Jahrgang = ?", {"D'Arc0"}));
        QVERIFY(src->execute("DELETE FROM Klassen WHERE Jahrgang = ?", {"D'Arc0"}));
        QVERIFY(src->execute("DELETE FROM Kurse WHERE Jahrgang = ?", {"D'Arc0"}));
        const QString name = archive.scalar(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge")).toString();
        QCOMPARE(name, QStringLiteral("D'Arc0"));
        const auto r = globalsModule::CopyJahrgang(archive, *src, name, *src);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(src->scalar("SELECT group_concat(SchNummer) FROM Schueler WHERE Jahrgang = ?", {name}).toString(), QStringLiteral("18,19"));
        QCOMPARE(src->scalar("SELECT group_concat(KursNummer) FROM Kurse WHERE Jahrgang = ?", {name}).toString(), QStringLiteral("23,24"));
        // Exam rows of another year group stay in the archive only.
        for (const QString &t : kStudentTables)
            QVERIFY2(count(*src, t, "SchNummer IN (18, 19)")
                         == (t == QLatin1String("MSAPruefung") ? count(archive, t, "Jahrgang = ?", {name}) : count(archive, t)),
                     qPrintable(t));
        QCOMPARE(count(*src, "KurseSch", "SchNummer IN (18, 19) AND KursNummer IN (23, 24)"), 2);
    }
};

QTEST_GUILESS_MAIN(TestJahrgangskopie)
#include "tst_jahrgangskopie.moc"
