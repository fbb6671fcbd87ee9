// Creation of the schema and dropping of all tables, on every engine.

#include "core/db/SQLManagement.h"
#include "core/db/Schema.h"
#include "db/TestDatabases.h"

#include <QTemporaryDir>
#include <QTest>

class tst_schema : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_reported;

    std::unique_ptr<TestDatabases::Fresh> fresh(const QString &engine)
    {
        auto f = TestDatabases::make(engine, m_dir);
        if (!f && engine != QLatin1String("sqlite") && !TestDatabases::serversRequired())
            return nullptr;
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setDbErrorReporter([this](const QString &m) { m_reported << m; });
    }
    void init() { m_reported.clear(); }

    // The created layout, as a golden list of (table, column, declared type)
    // with the primary keys.
    void createdLayoutOnSqlite()
    {
        auto f = fresh(QStringLiteral("sqlite"));
        QVERIFY(f);
        QVERIFY(globalsModule::DBNeu(*f->db));
        QVERIFY(m_reported.isEmpty());
        const QStringList tables = f->db->tables();
        QCOMPARE(tables,
                 QStringList({"Schule", "Schueler", "Faecher", "Lehrer", "Jahrgaenge", "Klassen", "Kurse",
                              "NotenSch", "KurseSch", "NiveauSch", "Fremdsprachen", "FehlzSch", "Pruefungen",
                              "MSAPruefung", "MSAPruefungTeiln", "Kompetenzen", "KompetenzenFach", "Prognosen",
                              "Foerdern", "ZwNotenSch", "ZusatzLeistungen", "Vermerke", "ZBemerkung"}));
        // Declared types as written, columns in order.
        RecordSet rs = f->db->select(QStringLiteral("SELECT name, type, pk FROM pragma_table_info('Jahrgaenge')"));
        QCOMPARE(rs.rowCount(), 66);
        QCOMPARE(rs.text(0), QStringLiteral("JahrgNummer"));
        QCOMPARE(rs.text(1).toUpper(), QStringLiteral("INTEGER"));
        rs.setPosition(18);
        QCOMPARE(rs.text(0), QStringLiteral("JgWP1_05"));
        rs.setPosition(47);
        QCOMPARE(rs.text(0), QStringLiteral("JgWP5_10"));
        rs.setPosition(65);
        QCOMPARE(rs.text(0), QStringLiteral("Lb10"));
        QVERIFY(!f->db->hasColumn(QStringLiteral("Jahrgaenge"), QStringLiteral("Jahresnoten5")));
        QVERIFY(!f->db->hasColumn(QStringLiteral("KurseSch"), QStringLiteral("ID")));
        QVERIFY(!f->db->hasColumn(QStringLiteral("Fremdsprachen"), QStringLiteral("PraxThema")));
        QVERIFY(f->db->hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("Neu")));
        QVERIFY(f->db->hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("M4")));
        QVERIFY(!f->db->hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("Neu1")));
        // Every table of the golden list, column by column.
        for (const Schema::Table &t : Schema::createdTables()) {
            RecordSet c = f->db->select(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"),
                                        {t.name});
            QCOMPARE(c.rowCount(), t.columns.size());
            QStringList key;
            for (int i = 0; c.position() < c.rowCount(); c.moveNext(), ++i) {
                QCOMPARE(c.text(0), t.columns.at(i).name);
                QCOMPARE(c.text(1).toUpper().remove(' '), t.columns.at(i).type.toUpper().remove(' '));
                if (c.integer(2) > 0)
                    key << c.text(0);
            }
            QCOMPARE(key.join(',').toLower(), t.key.join(',').toLower());
        }
        // No index besides the keys' own.
        QCOMPARE(f->db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"))
                     .toInt(),
                 0);
        // Names match without regard to case.
        QVERIFY(f->db->execute(QStringLiteral("INSERT INTO Zusatzleistungen (SchNummer, Stufe, Art) VALUES (1,'051','PoP')")));
        QVERIFY(f->db->select(QStringLiteral("SELECT Kursart FROM NotenSch")).isValid());
    }

    void createAndDropOnEveryEngine_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void createAndDropOnEveryEngine()
    {
        QFETCH(QString, engine);
        auto f = fresh(engine);
        if (!f)
            QSKIP("server not available");
        QVERIFY(globalsModule::DBNeu(*f->db));
        QCOMPARE(f->db->tables().size(), 23);
        // Long remarks fit on every engine.
        const QString longText(2500, QLatin1Char('x'));
        QVERIFY(f->db->execute(QStringLiteral("INSERT INTO ZBemerkung (SchNummer, Stufe, BemEntw) VALUES (?, ?, ?)"),
                               {1, QStringLiteral("091"), longText}));
        QCOMPARE(f->db->scalar(QStringLiteral("SELECT BemEntw FROM ZBemerkung")).toString().size(), 2500);
        QVERIFY(globalsModule::DBleeren(*f->db));
        QVERIFY(f->db->tables().isEmpty());
        QVERIFY(globalsModule::DBNeu(*f->db));
        QCOMPARE(f->db->tables().size(), 23);
        QVERIFY(!f->db->hasColumn(QStringLiteral("KurseSch"), QStringLiteral("ID")));
        QVERIFY(m_reported.isEmpty());
    }

    // Existing tables are kept; the others are created.
    void existingTablesAreKept_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::newRow("first") << "Schule";
        QTest::newRow("last") << "ZBemerkung";
    }
    void existingTablesAreKept()
    {
        QFETCH(QString, existing);
        auto f = fresh(QStringLiteral("sqlite"));
        QVERIFY(f->db->execute(QStringLiteral("CREATE TABLE %1 (SchNummer Integer, Eigen VarChar(5))").arg(existing)));
        QVERIFY(globalsModule::DBNeu(*f->db));
        QCOMPARE(f->db->tables().size(), 23);
        QVERIFY(f->db->hasColumn(existing, QStringLiteral("Eigen")));
        QVERIFY(m_reported.isEmpty());
    }

    // A real failure rolls the whole creation back with the message.
    void failureRollsBack()
    {
        auto f = fresh(QStringLiteral("sqlite"));
        // A view of the name makes the CREATE TABLE fail although no table
        // of that name exists.
        QVERIFY(f->db->execute(QStringLiteral("CREATE VIEW ZBemerkung AS SELECT 1 AS x")));
        QVERIFY(!globalsModule::DBNeu(*f->db));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.first().startsWith(QStringLiteral("Datenbankfehler: ")));
        QVERIFY(f->db->tables().isEmpty());
    }

    void createCurrentMatchesCurrentList()
    {
        auto f = fresh(QStringLiteral("sqlite"));
        QVERIFY(Schema::createCurrent(*f->db));
        for (const Schema::Table &t : Schema::currentTables()) {
            const QList<ColumnInfo> cols = f->db->columns(t.name);
            QCOMPARE(cols.size(), t.columns.size());
        }
        QCOMPARE(f->db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"))
                     .toInt(),
                 5);
        QVERIFY(f->db->hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("Neu1")));
        QVERIFY(!f->db->hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("Neu")));
    }
};

QTEST_GUILESS_MAIN(tst_schema)
#include "tst_schema.moc"
