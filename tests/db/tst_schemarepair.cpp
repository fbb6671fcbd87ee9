// The schema repair and the grade and exam table rebuilds.

#include "db/FixtureSchool.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "db/SchemaRepair.h"
#include "db/TestDatabases.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using SQLManagement::SqliteDBHandle;

namespace {

// An SQLite connection that fails every statement matching a pattern.
class FaultyDb : public SqliteDBHandle {
public:
    FaultyDb(const QString &file, const QString &failOn)
        : SqliteDBHandle(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file), true), m_failOn(failOn)
    {
    }
    QString m_failOn;

protected:
    bool rawExecute(const QString &sql, const QVariantList &params) override
    {
        if (!m_failOn.isEmpty() && sql.contains(QRegularExpression(m_failOn, QRegularExpression::CaseInsensitiveOption))) {
            setError(1, QStringLiteral("simulierter Fehler"));
            return false;
        }
        return SqliteDBHandle::rawExecute(sql, params);
    }
};

// Schema and every row of an SQLite database as text.
QString dump(Database &db)
{
    QStringList out;
    RecordSet s = db.select(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type, name"));
    for (; !s.eof(); s.moveNext())
        out << s.text(0) + QLatin1Char(' ') + s.text(1) + QLatin1Char(' ') + s.text(2);
    for (const QString &t : db.tables()) {
        RecordSet r = db.select(QStringLiteral("SELECT rowid, * FROM ") + t + QStringLiteral(" ORDER BY rowid"));
        for (; !r.eof(); r.moveNext()) {
            QStringList v;
            for (int i = 0; i < r.columnCount(); ++i)
                v << (r.isNull(i) ? QStringLiteral("<null>") : r.text(i));
            out << t + QLatin1Char(':') + v.join(QLatin1Char('|'));
        }
    }
    return out.join(QLatin1Char('\n'));
}

QStringList columnsOf(Database &db, const QString &table)
{
    QStringList out;
    for (const ColumnInfo &c : db.columns(table))
        out << c.name.toLower();
    return out;
}

QStringList expectedColumns(const QString &table)
{
    QStringList out;
    for (const Schema::Column &c : Schema::currentTable(table).columns)
        out << c.name.toLower();
    return out;
}

} // namespace

class tst_schemarepair : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_reported;
    int m_n = 0;

    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.rbd").arg(++m_n)); }
    std::unique_ptr<Database> newSqlite()
    {
        auto db = SQLManagement::DBFactory().getDatabase(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + newFile()), true);
        db->connect();
        return db;
    }
    // A database as an earlier version wrote it: fewer columns, the old
    // grade and exam layouts, several tables missing.
    std::unique_ptr<Database> oldVersion(Database *into = nullptr)
    {
        std::unique_ptr<Database> own;
        if (!into) {
            own = newSqlite();
            into = own.get();
        }
        Database &db = *into;
        const QStringList script{
            "CREATE TABLE Schule (SchuleNummer Integer, Schule VarChar(100), SchuleKurz VarChar(100), SchulForm VarChar(10), primary key (SchuleNummer))",
            "CREATE TABLE Schueler (SchNummer Integer, Vorname VarChar(100), Name VarChar(100), Geschl VarChar(100), Gebtag Date, Jahrgang VarChar(100), Klasse VarChar(100), Eintritt Date, Abgang Date, primary key (SchNummer))",
            "CREATE TABLE Faecher (FachNummer Integer, FachName VarChar(100), FachKuerzel VarChar(10), FachZusatz VarChar(100), FachKennung Integer, primary key (FachNummer))",
            "CREATE TABLE Lehrer (LehrerNummer Integer, LehrerKuerzel VarChar(100), LehrerName VarChar(100), primary key (LehrerNummer))",
            "CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar(100), JahrgSchulForm VarChar(10), JahrgBeginn Integer, JahrgFaecher VarChar(100), JgWP1 VarChar(100), JgWP2 VarChar(100), JgWP3 VarChar(100), JgWP4 VarChar(100), HjVersetzt VarChar(100), primary key (JahrgNummer))",
            "CREATE TABLE Klassen (KlassNummer Integer, KlasseKurz VarChar(100), KlasseLang VarChar(100), KlasseID VarChar(100), Jahrgang VarChar(100), primary key (KlassNummer))",
            "CREATE TABLE Kurse (KursNummer Integer, Jahrgang VarChar(100), Stufe VarChar(10), KursKlassen Integer, KursArt VarChar(100), FachKuerzel VarChar(10), KursNr VarChar(10), LehrerKuerzel VarChar(100), KursName VarChar(100), primary key (KursNummer))",
            "CREATE TABLE NotenSch (SchNummer Integer, FachKuerzel VarChar(10), Stufe VarChar(10), KursArt VarChar(100), Niveau VarChar(100), Mndl VarChar(100), Note VarChar(100), Prf VarChar(100), Fehlzeit Integer, ueFehlzeit Integer, Versp Integer, LehrerKuerzel VarChar(100), Alt VarChar(10))",
            "CREATE TABLE KurseSch (Jahrgang VarChar(100), Stufe VarChar(10), SchNummer Integer, KursNummer Integer, Antrag VarChar(100), primary key (SchNummer, KursNummer))",
            "CREATE TABLE NiveauSch (SchNummer Integer, FachKuerzel VarChar(10), Niveau VarChar(100))",
            "CREATE TABLE Fremdsprachen (SchNummer Integer, Sprache1 VarChar(100), primary key (SchNummer))",
            "CREATE TABLE FehlzSch (SchNummer Integer, Stufe VarChar(10), Tage Integer, primary key (SchNummer, Stufe))",
            "CREATE TABLE Pruefungen (SchNummer Integer, Fach VarChar(100), sNote VarChar(100), mNote VarChar(100), PFNote VarChar(100), vlJahrNote VarChar(100), D1 Integer)",
            "CREATE TABLE Kompetenzen (SchNummer Integer, Stufe VarChar(10), KompArt VarChar(100), Komp1 VarChar(100), primary key (SchNummer, Stufe, KompArt))",
            "CREATE TABLE MSAPruefung (SchNummer Integer, Fach VarChar(100), sNote VarChar(10), mNote VarChar(10), PFNote VarChar(10))",
            "CREATE TABLE MSAPruefungTeiln (SchNummer Integer, Jahrgang VarChar(20), Fach VarChar(100), sNote VarChar(10), primary key (SchNummer, Jahrgang, Fach))",
        };
        for (const QString &s : script)
            db.execute(s);
        return own;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setDbErrorReporter([this](const QString &m) { m_reported << m; });
    }
    void init() { m_reported.clear(); }

    // Created, then opened again: exactly the current schema.
    void createdThenRepairedIsCurrent()
    {
        auto db = newSqlite();
        QVERIFY(globalsModule::DBNeu(*db));
        db->execute(QStringLiteral("INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (3, 7)"));
        db->execute(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, Neu, D1) VALUES (3, '2019', '10', 'Deu', 'MSA', 1, 12)"));
        const SchemaRepair::Result r = SchemaRepair::run(*db);
        QVERIFY(r.schemaOk && r.dataOk);
        QVERIFY(r.examsRebuilt);
        QVERIFY(!r.gradesRebuilt);
        QVERIFY(m_reported.isEmpty());
        for (const Schema::Table &t : Schema::currentTables())
            QCOMPARE(columnsOf(*db, t.name), expectedColumns(t.name));
        QCOMPARE(db->scalar(QStringLiteral("SELECT type FROM pragma_table_info('KurseSch') WHERE name = 'ID'")).toString().remove(' ').toUpper(),
                 QStringLiteral("INTEGER(10,0)"));
        QStringList indexes;
        RecordSet rs = db->select(QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY name"));
        for (; !rs.eof(); rs.moveNext())
            indexes << rs.text(0) + QLatin1Char('@') + rs.text(1);
        QCOMPARE(indexes, QStringList({"KurseSchindex@KurseSch", "Kurseindex@Kurse", "Lehrerindex@Lehrer",
                                       "Notenindex@NotenSch", "Schuelerindex@Schueler"}));
        // The membership got its number, the exam row kept its values.
        QCOMPARE(db->scalar(QStringLiteral("SELECT ID FROM KurseSch")).toLongLong(),
                 db->scalar(QStringLiteral("SELECT rowid FROM KurseSch")).toLongLong());
        QCOMPARE(db->scalar(QStringLiteral("SELECT Abschl || Neu1 FROM Pruefungen")).toString(), QStringLiteral("MSA0"));
        // The same as the direct creation of the current schema.
        auto direct = newSqlite();
        QVERIFY(Schema::createCurrent(*direct));
        for (const Schema::Table &t : Schema::currentTables())
            QCOMPARE(columnsOf(*direct, t.name), columnsOf(*db, t.name));
    }

    // A third start changes nothing.
    void idempotentByDump()
    {
        FixtureSchool::Options o;
        o.students = 12;
        auto db = FixtureSchool::createSqlite(newFile(), o);
        QVERIFY(db);
        SchemaRepair::run(*db);
        const QString first = dump(*db);
        SchemaRepair::run(*db);
        QCOMPARE(dump(*db), first);
        QVERIFY(m_reported.isEmpty());
    }

    void fixtureIsDeterministic()
    {
        FixtureSchool::Options o;
        o.students = 10;
        o.seed = 7;
        FixtureSchool::Summary s1, s2;
        auto a = FixtureSchool::createSqlite(newFile(), o, &s1);
        auto b = FixtureSchool::createSqlite(newFile(), o, &s2);
        QCOMPARE(dump(*a), dump(*b));
        QCOMPARE(s1.students, 10);
        QVERIFY(s1.grades > 0 && s1.courses > 0 && s1.memberships == s1.grades);
        QCOMPARE(a->scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toInt(), s1.grades);
    }

    void oldVersionIsUpgraded()
    {
        auto db = oldVersion();
        db->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Gebtag) VALUES (5, 'Krüger', '2019', '2008-03-04')"));
        db->execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, Fehlzeit, Alt) VALUES (5, 'Deu', '091', 'K', '2', 4, 'x')"));
        db->execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES (5, 'Deu', '091', 'K', '5')"));
        db->execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Note) VALUES (5, 'Mat', '091', '3')"));
        db->execute(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Fach, sNote, D1) VALUES (5, 'Deu', '2', 9)"));
        db->execute(QStringLiteral("INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (5, 1)"));
        const SchemaRepair::Result r = SchemaRepair::run(*db);
        QVERIFY(r.schemaOk && r.dataOk && r.gradesRebuilt && r.examsRebuilt);
        // The second Deu row cannot be carried over: said, not dropped silently.
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.first().contains(QStringLiteral("NotenSch wurden 1 Zeilen nicht übernommen")));
        QCOMPARE(db->tables().size(), 23);
        for (const char *t : {"NotenSch", "Pruefungen", "KurseSch", "MSAPruefungTeiln", "ZwNotenSch", "Foerdern"})
            QCOMPARE(columnsOf(*db, QString::fromLatin1(t)), expectedColumns(QString::fromLatin1(t)));
        QVERIFY(!db->hasColumn(QStringLiteral("Prognosen"), QStringLiteral("Prognose10")));
        QVERIFY(db->hasColumn(QStringLiteral("Jahrgaenge"), QStringLiteral("JgWP5_10")));
        QCOMPARE(db->scalar(QStringLiteral("SELECT type FROM pragma_table_info('Jahrgaenge') WHERE name = 'WP_1'")).toString().toUpper(),
                 QStringLiteral("VARCHAR"));
        // Grade rows: the first of equal keys stays, the student's data stays.
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toInt(), 2);
        QCOMPARE(db->scalar(QStringLiteral("SELECT Note FROM NotenSch WHERE FachKuerzel = 'Deu'")).toString(), QStringLiteral("2"));
        QCOMPARE(db->scalar(QStringLiteral("SELECT Fehlzeit FROM NotenSch WHERE FachKuerzel = 'Deu'")).toInt(), 4);
        QCOMPARE(db->scalar(QStringLiteral("SELECT KursArt FROM NotenSch WHERE FachKuerzel = 'Mat'")).toString(), QString());
        QVERIFY(db->scalar(QStringLiteral("SELECT Neu1 FROM NotenSch")).isNull());
        QCOMPARE(db->scalar(QStringLiteral("SELECT PrfGew FROM NotenSch WHERE FachKuerzel = 'Mat'")).toString(), QString(""));
        // The exam row had no qualification: the clean-up removes it.
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Pruefungen")).toInt(), 0);
        QCOMPARE(db->scalar(QStringLiteral("SELECT Name FROM Schueler")).toString(), QStringLiteral("Krüger"));
        QCOMPARE(db->scalar(QStringLiteral("SELECT ID FROM KurseSch")).toInt(), 1);
        // The rebuilt grade table has lost its index until the next start.
        const QString notenindex = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'Notenindex'");
        QCOMPARE(db->scalar(notenindex).toInt(), 0);
        // Next start: Prognose10 and the index come, and then nothing changes any more.
        SchemaRepair::run(*db);
        QVERIFY(db->hasColumn(QStringLiteral("Prognosen"), QStringLiteral("Prognose10")));
        QCOMPARE(db->scalar(notenindex).toInt(), 1);
        const QString d = dump(*db);
        SchemaRepair::run(*db);
        QCOMPARE(dump(*db), d);
    }


    // Columns and tables that the repair adds to an old database get the
    // types of the repair's own statements.
    void upgradeTypes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        const QList<QStringList> rows{
            {"Schueler", "PF1", "VarChar(100)"},         {"Schueler", "PF2", "VarChar(100)"},
            {"Schueler", "AbschlussPr9", "VarChar(10)"}, {"Schueler", "AbschlPr10MSA", "VarChar(10)"},
            {"Schueler", "StatusArt", "Integer"},         {"Schueler", "AbschlussBem", "VarChar(500)"},
            {"Faecher", "Hauptfach", "VarChar(100)"},     {"Jahrgaenge", "Jahresnoten8", "Integer"},
            {"Jahrgaenge", "ZA102", "VarChar(200)"},      {"Jahrgaenge", "Lb05", "VarChar(200)"},
            {"Jahrgaenge", "JgWP5", "VarChar(200)"},      {"Jahrgaenge", "JgWP3_07", "VarChar(200)"},
            {"Jahrgaenge", "JahrgFaecher05", "VarChar(200)"}, {"Jahrgaenge", "JahrgFaecher10", "VarChar(200)"},
            {"Jahrgaenge", "WP_1", "VarChar"},            {"Kurse", "Schule", "VarChar(10)"},
            {"Kurse", "Gewichtung", "VarChar(10)"},       {"Kurse", "GewichtKl", "VarChar(15)"},
            {"Kurse", "KursJgUebergr", "VarChar(100)"},   {"KurseSch", "ID", "Integer (10,0)"},
            {"NotenSch", "Neu1", "VarChar(10)"},          {"NiveauSch", "Stufe", "VarChar(10)"},
            {"Fremdsprachen", "PraxThema", "VarChar(500)"}, {"Fremdsprachen", "PraxNote", "VarChar(100)"},
            {"FehlzSch", "Versp", "Integer"},             {"MSAPruefung", "ZeugnNote", "VarChar(100)"},
            {"MSAPruefung", "Jahrgang", "VarChar(20)"},   {"MSAPruefungTeiln", "M4", "VarChar(10)"},
            {"Pruefungen", "Abschl", "VarChar(100)"},     {"Pruefungen", "Neu1", "Integer"},
            {"KompetenzenFach", "Fach", "VarChar(10)"},   {"ZBemerkung", "BemNeig", "VarChar(1000)"},
            {"ZBemerkung", "BemEntw", "VarChar(3000)"},   {"Vermerke", "Vermerk", "VarChar(100)"},
            {"ZusatzLeistungen", "Thema", "VarChar(300)"}, {"ZusatzLeistungen", "Zusatz", "VarChar(300)"},
            {"Prognosen", "Erlaeuterung", "VarChar(500)"}, {"Foerdern", "Fach", "VarChar(100)"},
            {"ZwNotenSch", "Datum", "VarChar(100)"},
        };
        for (const QStringList &r : rows)
            QTest::newRow(qPrintable(r.at(0) + QLatin1Char('.') + r.at(1))) << r.at(0) << r.at(1) << r.at(2);
    }
    void upgradeTypes()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, type);
        auto db = oldVersion();
        SchemaRepair::run(*db);
        QCOMPARE(db->scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"), {table, column}).toString().toUpper(),
                 type.toUpper());
    }


    // The grade rebuild reads columns whatever their letter case, turns
    // missing values into the empty text or 0 (the weight of the exam grade
    // stays text) and drops columns outside the current layout.
    void gradeRebuildCopies_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("expected");   // rows of the rebuilt table, columns joined by '|'
        QTest::newRow("empty table") << QString() << QString();
        QTest::newRow("all columns")
            << "INSERT INTO NotenSch VALUES (7, 'Deu', '091', 'K', 'G', '1', '2', '3', '4', '5', '6', '2', '3', 'A', '4', 2, '3', 5, 1, 2, 'AB', 'x')"
            << "7|Deu|091|K|G|1|2|3|4|5|6|2|3|A|4|2|3|5|1|2|AB|<null>";
        QTest::newRow("missing values")
            << "INSERT INTO NotenSch (SCHNUMMER, fachkuerzel, STUFE) VALUES (8, 'Mat', '092')"
            << "8|Mat|092|||||||||||||text||0|0|0||<null>";
    }
    void gradeRebuildCopies()
    {
        QFETCH(QString, insert);
        QFETCH(QString, expected);
        auto db = newSqlite();
        QVERIFY(db->execute(QStringLiteral(
            "CREATE TABLE NotenSch (SCHNUMMER Integer, fachkuerzel VarChar(10), STUFE VarChar(10), kursart VarChar(100), "
            "niveau VarChar(100), SCHR1 VarChar(100), schr2 VarChar(100), schrftl VarChar(100), MNDL1 VarChar(100), "
            "mndl2 VarChar(100), mndl VarChar(100), NOTE VarChar(100), notehj2 VarChar(100), ART VarChar(100), "
            "prf VarChar(100), prfgew Integer, notejahr VarChar(100), FEHLZEIT Integer, UEFEHLZEIT Integer, versp Integer, "
            "lehrerkuerzel VarChar(100), Extra VarChar(10))")));
        if (!insert.isEmpty())
            QVERIFY(db->execute(insert));
        QVERIFY(globalsModule::NotenschKorrektur(*db));
        QVERIFY(m_reported.isEmpty());
        QVERIFY(!db->inTransaction());
        QVERIFY(!db->hasTable(QStringLiteral("NotenSchNeu")));
        QCOMPARE(columnsOf(*db, QStringLiteral("NotenSch")), expectedColumns(QStringLiteral("NotenSch")));
        QStringList rows;
        RecordSet rs = db->select(QStringLiteral("SELECT *, typeof(PrfGew) AS t FROM NotenSch ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList v;
            for (int i = 0; i < rs.columnCount() - 1; ++i) {
                if (rs.columnName(i).compare(QLatin1String("PrfGew"), Qt::CaseInsensitive) == 0 && rs.text(i).isEmpty())
                    v << rs.text(QStringLiteral("t"));   // the empty text, not 0 and not NULL
                else
                    v << (rs.isNull(i) ? QStringLiteral("<null>") : rs.text(i));
            }
            rows << v.join(QLatin1Char('|'));
        }
        QCOMPARE(rows.join(QLatin1Char('\n')), expected);
        // Run again: the same rows.
        const QString before = dump(*db);
        QVERIFY(globalsModule::NotenschKorrektur(*db));
        QCOMPARE(dump(*db), before);
    }

    void corrections_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("A letter from class") << "INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang) VALUES (1, '8C', '2019')"
                                             << "SELECT KlasseID FROM Klassen" << "c";
        QTest::newRow("A letter kept") << "INSERT INTO Klassen (KlassNummer, KlasseKurz, KlasseID, Jahrgang) VALUES (1, '8c', 'a', '2019')"
                                       << "SELECT KlasseID FROM Klassen" << "a";
        QTest::newRow("A both empty") << "INSERT INTO Klassen (KlassNummer, KlasseKurz, KlasseID, Jahrgang) VALUES (1, '', '', '2019')"
                                      << "SELECT KlasseID FROM Klassen" << "";
        QTest::newRow("B null") << "INSERT INTO Schueler (SchNummer, Jahrgang) VALUES (1, '2019')"
                                << "SELECT Gebtag || Eintritt || Abgang FROM Schueler" << "1900-01-011900-01-011900-01-01";
        QTest::newRow("B blanks") << "INSERT INTO Schueler (SchNummer, Jahrgang, Gebtag, Eintritt, Abgang) VALUES (1, '2019', '  ', '', '2020-07-01')"
                                  << "SELECT Gebtag || Eintritt || Abgang FROM Schueler" << "1900-01-011900-01-012020-07-01";
        QTest::newRow("C quoted dashes") << "INSERT INTO Faecher (FachNummer, FachKuerzel, FachZusatz) VALUES (1, 'Deu', ' \"---\" ')"
                                         << "SELECT FachZusatz FROM Faecher" << "---";
        QTest::newRow("C dashes kept") << "INSERT INTO Faecher (FachNummer, FachKuerzel, FachZusatz) VALUES (1, 'Deu', '---')"
                                       << "SELECT FachZusatz FROM Faecher" << "---";
        QTest::newRow("D zero marker") << "INSERT INTO Kurse (KursNummer, FachKuerzel, KursJgUebergr) VALUES (1, 'Deu', '0')"
                                       << "SELECT KursJgUebergr FROM Kurse" << "";
        QTest::newRow("D one kept") << "INSERT INTO Kurse (KursNummer, FachKuerzel, KursJgUebergr) VALUES (1, 'Deu', '1')"
                                    << "SELECT KursJgUebergr FROM Kurse" << "1";
        QTest::newRow("E course name") << "INSERT INTO Kurse (KursNummer, FachKuerzel, Kursname) VALUES (1, 'Deu', '0')"
                                       << "SELECT Kursname FROM Kurse" << "Name of Deu";
        QTest::newRow("F zero") << "INSERT INTO KurseSch (SchNummer, KursNummer, ID) VALUES (4, 9, 0)"
                                << "SELECT ID = rowid FROM KurseSch" << "1";
        QTest::newRow("F null") << "INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (4, 9)"
                                << "SELECT ID = rowid FROM KurseSch" << "1";
        QTest::newRow("B real date kept") << "INSERT INTO Schueler (SchNummer, Jahrgang, Gebtag) VALUES (1, '2019', '2008-03-04')"
                                          << "SELECT Gebtag FROM Schueler" << "2008-03-04";
        QTest::newRow("F kept") << "INSERT INTO KurseSch (SchNummer, KursNummer, ID) VALUES (4, 9, 5)"
                                << "SELECT ID FROM KurseSch" << "5";
        QTest::newRow("G weiblich") << "INSERT INTO Schueler (SchNummer, Jahrgang, Geschl) VALUES (1, '2019', 'weiblich')"
                                    << "SELECT Geschl FROM Schueler" << "w";
        QTest::newRow("G W") << "INSERT INTO Schueler (SchNummer, Jahrgang, Geschl) VALUES (1, '2019', 'W')"
                             << "SELECT Geschl FROM Schueler" << "w";
        QTest::newRow("G männlich") << "INSERT INTO Schueler (SchNummer, Jahrgang, Geschl) VALUES (1, '2019', 'männlich')"
                                    << "SELECT Geschl FROM Schueler" << "m";
        QTest::newRow("G M") << "INSERT INTO Schueler (SchNummer, Jahrgang, Geschl) VALUES (1, '2019', 'M')"
                             << "SELECT Geschl FROM Schueler" << "m";
        QTest::newRow("G m kept") << "INSERT INTO Schueler (SchNummer, Jahrgang, Geschl) VALUES (1, '2019', 'm')"
                                  << "SELECT Geschl FROM Schueler" << "m";
        QTest::newRow("G empty kept") << "INSERT INTO Schueler (SchNummer, Jahrgang, Geschl) VALUES (1, '2019', '')"
                                      << "SELECT Geschl FROM Schueler" << "";
        QTest::newRow("G d kept") << "INSERT INTO Schueler (SchNummer, Jahrgang, Geschl) VALUES (1, '2019', 'd')"
                                  << "SELECT Geschl FROM Schueler" << "d";
    }
    void corrections()
    {
        QFETCH(QString, insert);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        auto db = newSqlite();
        QVERIFY(FixtureSchool::makeCurrent(*db));
        QVERIFY(db->execute(insert));
        SchemaRepair::Hooks h;
        h.fachname = [](const QString &code) { return QStringLiteral("Name of ") + code; };
        SchemaRepair::run(*db, h);
        QCOMPARE(db->scalar(query).toString(), expected);
    }

    void deletes_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("removed");
        QTest::newRow("course De") << "INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (1, 'De')" << "Kurse" << true;
        QTest::newRow("course Deut") << "INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (1, 'Deut')" << "Kurse" << true;
        QTest::newRow("course Deu") << "INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (1, 'Deu')" << "Kurse" << false;
        QTest::newRow("course Phä") << "INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (1, 'Phä')" << "Kurse" << false;
        QTest::newRow("course no code") << "INSERT INTO Kurse (KursNummer) VALUES (1)" << "Kurse" << true;
        QTest::newRow("grade Deut") << "INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Deut', '091', 'K')" << "NotenSch" << true;
        QTest::newRow("grade student 0") << "INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (0, 'Deu', '091', 'K')" << "NotenSch" << true;
        QTest::newRow("exam ESA") << "INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl) VALUES (1, '2019', '09', 'Deu', 'ESA')" << "Pruefungen" << false;
        QTest::newRow("exam XYZ") << "INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl) VALUES (1, '2019', '09', 'Deu', 'XYZ')" << "Pruefungen" << true;
        QTest::newRow("exam no year") << "INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl) VALUES (1, '', '09', 'Deu', 'MSA')" << "Pruefungen" << true;
        QTest::newRow("exam student 0") << "INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl) VALUES (0, '2019', '09', 'Deu', 'MSA')" << "Pruefungen" << false;
        QTest::newRow("student 0") << "INSERT INTO Schueler (SchNummer, Jahrgang) VALUES (0, '2019')" << "Schueler" << true;
        QTest::newRow("student no year") << "INSERT INTO Schueler (SchNummer, Jahrgang) VALUES (3, '')" << "Schueler" << true;
        QTest::newRow("student ok") << "INSERT INTO Schueler (SchNummer, Jahrgang) VALUES (3, '2019')" << "Schueler" << false;
        QTest::newRow("class no year") << "INSERT INTO Klassen (KlassNummer, KlasseKurz) VALUES (3, '7a')" << "Klassen" << true;
        QTest::newRow("teacher no code") << "INSERT INTO Lehrer (LehrerNummer) VALUES (3)" << "Lehrer" << true;
        QTest::newRow("interim no date") << "INSERT INTO ZwNotenSch (SchNummer, FachKuerzel, Datum) VALUES (3, 'Deu', '')" << "ZwNotenSch" << true;
        QTest::newRow("membership 0") << "INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (0, 4)" << "KurseSch" << true;
        QTest::newRow("competence no kind") << "INSERT INTO Kompetenzen (SchNummer, Stufe) VALUES (3, '091')" << "Kompetenzen" << true;
        QTest::newRow("level no stage") << "INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe) VALUES (3, 'Deu', '')" << "NiveauSch" << true;
    }
    void deletes()
    {
        QFETCH(QString, insert);
        QFETCH(QString, table);
        QFETCH(bool, removed);
        auto db = newSqlite();
        QVERIFY(FixtureSchool::makeCurrent(*db));
        QVERIFY(db->execute(insert));
        QStringList informed;
        int backups = 0;
        SchemaRepair::Hooks h;
        h.backup = [&](Database &) { ++backups; return QStringLiteral("/sicher/kopie.rbd"); };
        h.inform = [&](const QString &t) { informed << t; };
        const SchemaRepair::Result r = SchemaRepair::run(*db, h);
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), removed ? 0 : 1);
        QCOMPARE(backups, removed ? 1 : 0);
        QCOMPARE(informed.size(), removed ? 1 : 0);
        if (removed) {
            QCOMPARE(r.removed.size(), 1);
            QCOMPARE(r.removed.first(), qMakePair(table, 1));
            QVERIFY(informed.first().contains(table + QStringLiteral(": 1")));
            QVERIFY(informed.first().contains(QStringLiteral("/sicher/kopie.rbd")));
        }
    }

    // Without a backup copy nothing is deleted.
    void noBackupNoDelete()
    {
        auto db = newSqlite();
        QVERIFY(FixtureSchool::makeCurrent(*db));
        db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (1, 'De')"));
        db->execute(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang) VALUES (1, '8C', '2019')"));
        QStringList informed;
        SchemaRepair::Hooks h;
        h.backup = [](Database &) { return QString(); };
        h.inform = [&](const QString &t) { informed << t; };
        const SchemaRepair::Result r = SchemaRepair::run(*db, h);
        QVERIFY(r.deletesSkipped);
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse")).toInt(), 1);
        QCOMPARE(db->scalar(QStringLiteral("SELECT KlasseID FROM Klassen")).toString(), QStringLiteral("c"));
        QCOMPARE(informed.size(), 1);
    }

    // A failure in the data unit takes back every correction and delete.
    void failingDeleteRollsBack()
    {
        const QString file = newFile();
        {
            auto db = newSqlite();
        }
        FaultyDb db(file, QStringLiteral("^DELETE FROM Lehrer"));
        QVERIFY(db.connect());
        QVERIFY(FixtureSchool::makeCurrent(db));
        db.execute(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang) VALUES (1, '8C', '2019')"));
        db.execute(QStringLiteral("INSERT INTO Kurse (KursNummer, FachKuerzel) VALUES (1, 'De')"));
        db.execute(QStringLiteral("INSERT INTO Lehrer (LehrerNummer) VALUES (1)"));
        const SchemaRepair::Result r = SchemaRepair::run(db);
        QVERIFY(!r.dataOk);
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.first().startsWith(QStringLiteral("Datenbankfehler: ")));
        QCOMPARE(db.scalar(QStringLiteral("SELECT KlasseID FROM Klassen")).toString(), QString());
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse")).toInt(), 1);
        QVERIFY(!db.inTransaction());
    }

    // A failing last step of a rebuild leaves the table as it was.
    void failingRebuildRollsBack_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<QString>("table");
        QTest::newRow("grades drop staging") << "^DROP TABLE NotenSchNeu" << "NotenSch";
        QTest::newRow("grades insert") << "^INSERT INTO NotenSch \\(" << "NotenSch";
        QTest::newRow("exams drop staging") << "^DROP TABLE PruefungNeu" << "Pruefungen";
    }
    void failingRebuildRollsBack()
    {
        QFETCH(QString, failOn);
        QFETCH(QString, table);
        const QString file = newFile();
        FaultyDb db(file, QString());
        QVERIFY(db.connect());
        oldVersion(&db);
        db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES (5, 'Deu', '091', 'K', '2')"));
        db.execute(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Fach, sNote) VALUES (5, 'Deu', '2')"));
        QVERIFY(SchemaRepair::upgradeSchema(db));
        db.execute(QStringLiteral("UPDATE Pruefungen SET Abschl = 'ESA', Jahrgang = '2019'"));
        const QStringList before = columnsOf(db, table);
        db.m_failOn = failOn;
        const bool ok = table == QLatin1String("NotenSch") ? globalsModule::NotenschKorrektur(db)
                                                           : globalsModule::PruefungKorrektur(db);
        QVERIFY(!ok);
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.first().startsWith(QStringLiteral("Datenbankfehler: ")));
        QCOMPARE(columnsOf(db, table), before);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 1);
        QVERIFY(!db.hasTable(QStringLiteral("NotenSchNeu")));
        QVERIFY(!db.hasTable(QStringLiteral("PruefungNeu")));
        // Next start, without the fault: rebuilt.
        db.m_failOn.clear();
        SchemaRepair::run(db);
        QCOMPARE(columnsOf(db, table), expectedColumns(table));
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 1);
    }

    // A missing column is a read error: nothing changes, no staging table stays.
    void missingColumnRollsBack()
    {
        auto db = newSqlite();
        db->execute(QStringLiteral("CREATE TABLE NotenSch (SchNummer Integer, FachKuerzel VarChar(10), Note VarChar(100))"));
        db->execute(QStringLiteral("INSERT INTO NotenSch VALUES (1, 'Deu', '2')"));
        QVERIFY(!globalsModule::NotenschKorrektur(*db));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.first().contains(QStringLiteral("Stufe")));
        QCOMPARE(db->tables(), QStringList{QStringLiteral("NotenSch")});
    }

    // Stale staging tables do not block the rebuilds.
    void staleStagingTables()
    {
        auto db = oldVersion();
        db->execute(QStringLiteral("CREATE TABLE NotenSchNeu (SchNummer Integer)"));
        db->execute(QStringLiteral("CREATE TABLE PruefungNeu (SchNummer Integer)"));
        const SchemaRepair::Result r = SchemaRepair::run(*db);
        QVERIFY(r.gradesRebuilt && r.examsRebuilt);
        QVERIFY(!db->hasTable(QStringLiteral("NotenSchNeu")));
        QVERIFY(!db->hasTable(QStringLiteral("PruefungNeu")));
        QVERIFY(db->hasColumn(QStringLiteral("NotenSch"), QStringLiteral("Neu1")));
    }

    void exams_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ESA and MSA both stay")
            << "INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl) VALUES (1, '2019', '10', 'Deu', 'ESA'), (1, '2019', '10', 'Deu', 'MSA')"
            << "SELECT COUNT(*) || '/' || SUM(Neu1) FROM Pruefungen" << "2/0";
        QTest::newRow("muendl null becomes 0")
            << "INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl) VALUES (1, '2019', '10', 'Deu', 'ESA')"
            << "SELECT muendl || '|' || vlJahrNote || '|' FROM Pruefungen" << "0||";
        QTest::newRow("empty table") << QString() << "SELECT COUNT(*) FROM Pruefungen" << "0";
    }
    void exams()
    {
        QFETCH(QString, insert);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        auto db = newSqlite();
        QVERIFY(globalsModule::DBNeu(*db));
        if (!insert.isEmpty())
            QVERIFY(db->execute(insert));
        QVERIFY(SchemaRepair::run(*db).examsRebuilt);
        QVERIFY(m_reported.isEmpty());
        QCOMPARE(db->scalar(query).toString(), expected);
        QVERIFY(!db->hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("D1")));
    }

    // Creation, repair and idempotence on every engine.
    // Keys compared as the engine compares them: 'K' and 'k' are two rows on
    // every engine (the servers run a binary collation); a row that the key
    // cannot take twice is reported by count, never dropped in silence.
    void gradeRebuildKeysByEngine_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void gradeRebuildKeysByEngine()
    {
        QFETCH(QString, engine);
        bool mustFail = false;
        auto f = TestDatabases::makeOptional(engine, m_dir, &mustFail);
        QVERIFY2(f || !mustFail, "database not available");
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        // The layout before the rebuild: every column but the marker Neu1.
        QStringList cols;
        for (const Schema::Column &c : Schema::currentTable(QStringLiteral("NotenSch")).columns) {
            if (c.name.compare(QLatin1String("Neu1"), Qt::CaseInsensitive) != 0)
                cols << c.name + QLatin1Char(' ') + SQLManagement::engineColumnType(db.kind(), c.type);
        }
        QVERIFY(db.execute(QStringLiteral("CREATE TABLE NotenSch (%1)").arg(cols.join(QStringLiteral(", ")))));
        for (const char *row : {"(1, 'Deu', '051', 'K', '1')", "(1, 'Deu', '051', 'k', '2')",
                                "(1, 'Deu', '051', 'E', '3')", "(1, 'Deu', '051', 'K', '4')"})
            QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES ")
                               + QString::fromLatin1(row)));
        QVERIFY2(globalsModule::NotenschKorrektur(db), qPrintable(m_reported.join(QLatin1Char('\n'))));
        RecordSet rs = db.select(QStringLiteral("SELECT KursArt, Note FROM NotenSch ORDER BY Note"));
        QStringList rows;
        for (; !rs.eof(); rs.moveNext())
            rows << rs.text(0) + rs.text(1);
        QCOMPARE(rows, (QStringList{QStringLiteral("K1"), QStringLiteral("k2"), QStringLiteral("E3")}));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported.first().contains(QStringLiteral("NotenSch wurden 1 Zeilen nicht übernommen")),
                 qPrintable(m_reported.first()));
    }

    void everyEngine_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void everyEngine()
    {
        QFETCH(QString, engine);
        bool mustFail = false;
        auto f = TestDatabases::makeOptional(engine, m_dir, &mustFail);
        QVERIFY2(f || !mustFail, "database not available");
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        QVERIFY(globalsModule::DBNeu(db));
        FixtureSchool::Options o;
        o.students = 6;
        o.yearGroups = 1;
        o.halfYears = 2;
        db.execute(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, Neu, D1) VALUES (1, '2019', '10', 'Deu', 'MSA', 1, 3)"));
        db.execute(QStringLiteral("INSERT INTO Kurse (KursNummer, FachKuerzel, Kursname) VALUES (900, 'Phä', 'x')"));
        db.execute(QStringLiteral("INSERT INTO Kurse (KursNummer, FachKuerzel, Kursname) VALUES (901, 'De', 'x')"));
        SchemaRepair::Result r = SchemaRepair::run(db);
        QVERIFY(r.schemaOk && r.dataOk && r.examsRebuilt);
        for (const Schema::Table &t : Schema::currentTables())
            QCOMPARE(columnsOf(db, t.name), expectedColumns(t.name));
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse")).toInt(), 1);
        FixtureSchool::fill(db, o);
        r = SchemaRepair::run(db);
        QVERIFY(r.schemaOk && r.dataOk && !r.examsRebuilt && !r.gradesRebuilt && r.removed.isEmpty());
        QVERIFY(m_reported.isEmpty());
        for (const Schema::Table &t : Schema::currentTables())
            QCOMPARE(columnsOf(db, t.name), expectedColumns(t.name));
    }
};

QTEST_GUILESS_MAIN(tst_schemarepair)
#include "tst_schemarepair.moc"
