// Creation of the schema and dropping of all tables, on every engine.

#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "db/SchemaRepair.h"
#include "db/TestDatabases.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>


namespace {

// The schema as the program must create it, written out independently of
// the program's own lists: "Table|key columns|columns:type;columns:type;...".
// Types: I Integer, D Date, V<n> VarChar(<n>), any other text as it is.
const char *const kCreatedGolden[] = {
    "Schule|SchuleNummer|SchuleNummer:I;Schule SchuleKurz:V100;SchulForm:V10;AMP SchuleStrasse SchuleOrt "
    "SchuleTelefon Kennzahl Schule2 SchuleKurz2 SchulForm2 SchuleStrasse2 SchuleOrt2 SchuleTelefon2 Kennzahl2 "
    "SchuleLtng1 SchuleLtngGeschl1 LtngVon1 LtngBis1 LtngVon2 LtngBis2 SchuleLtng2 SchuleLtngGeschl2:V100",
    "Schueler|SchNummer|SchNummer:I;Vorname Name Geschl:V100;Gebtag:D;Gebort Jahrgang Klasse Telefon:V100;"
    "Eintritt Abgang:D;Schule Nation Prognose Notiz Whl SprFoerdern Status:V100;StatusArt:I;"
    "SEKII email PLZ SchSprachen Att051 Att052 Att061 Att062 Att071 Att072 Att081 Att082 Att091 Att092 Att101 "
    "Att102 Ausland BLA Abschluss Abschluss9 AbschlussPr9 AbschlussBem MSAPruefung:V100;"
    "AbschlPr10ESA AbschlPr10MSA:V10;PF1 PF2:V100",
    "Faecher|FachNummer|FachNummer:I;FachName:V100;FachKuerzel:V10;FachZusatz:V100;FachKennung:I;Hauptfach:V100",
    "Lehrer|LehrerNummer|LehrerNummer:I;LehrerKuerzel LehrerAnrede LehrerTitel LehrerName LehrerVorname:V100",
    "Jahrgaenge|JahrgNummer|JahrgNummer:I;Jahrgang:V100;JahrgSchulForm:V10;JahrgBeginn:I;JahrgFaecher "
    "JahrgFaecher05 JahrgFaecher06 JahrgFaecher07 JahrgFaecher08 JahrgFaecher09 JahrgFaecher10 "
    "JgWP1 JgWP2 JgWP3 JgWP4 JgWP5 HjVersetzt WP_1 "
    "JgWP1_05 JgWP2_05 JgWP3_05 JgWP4_05 JgWP5_05 JgWP1_06 JgWP2_06 JgWP3_06 JgWP4_06 JgWP5_06 "
    "JgWP1_07 JgWP2_07 JgWP3_07 JgWP4_07 JgWP5_07 JgWP1_08 JgWP2_08 JgWP3_08 JgWP4_08 JgWP5_08 "
    "JgWP1_09 JgWP2_09 JgWP3_09 JgWP4_09 JgWP5_09 JgWP1_10 JgWP2_10 JgWP3_10 JgWP4_10 JgWP5_10 "
    "ZA051 ZA052 ZA061 ZA062 ZA071 ZA072 ZA081 ZA082 ZA091 ZA092 ZA101 ZA102 "
    "Lb05 Lb06 Lb07 Lb08 Lb09 Lb10:V100",
    "Klassen|KlassNummer|KlassNummer:I;KlasseKurz KlasseLang KlasseID Jahrgang KlassRaum Tutor1 Tutor2 Tutor3:V100",
    "Kurse|KursNummer|KursNummer:I;Jahrgang:V100;Stufe Schule:V10;KursKlassen:I;KursArt Kursname:V100;"
    "FachKuerzel KursNr:V10;LehrerKuerzel:V100;KursWochenstdn:I;KursStundenpl:V100;KursBlock Niveau:I;"
    "Epoche KursJgUebergr:V100;Gewichtung:V10;GewichtKl:V15",
    "NotenSch|SchNummer FachKuerzel Stufe Kursart|SchNummer:I;FachKuerzel Stufe:V10;KursArt Niveau schr1 schr2 "
    "Schrftl mndl1 Mndl2 Mndl Note NoteHJ2 Art Prf:V100;PrfGew:I;NoteJahr:V100;Fehlzeit ueFehlzeit Versp:I;"
    "LehrerKuerzel:V100;Neu1:V10",
    "KurseSch|SchNummer KursNummer|Jahrgang:V100;Stufe:V10;SchNummer KursNummer:I;Antrag:V100",
    "NiveauSch|SchNummer FachKuerzel Stufe|SchNummer:I;FachKuerzel:V10;Niveau:V100;Stufe:V10",
    "Fremdsprachen|SchNummer|SchNummer:I;Latinum Sprache1 Spr1Von Spr1Bis Sprache2 Spr2Von Spr2Bis Sprache3 Spr3Von "
    "Spr3Bis Sprache4 Spr4Von Spr4Bis:V100",
    "FehlzSch|SchNummer Stufe|SchNummer:I;Stufe:V10;Tage TageU Stunden StundenU Versp:I",
    "Pruefungen|SchNummer Jahrgang KlStufe Fach Abschl|SchNummer:I;Jahrgang:V20;KlStufe:V10;Fach sNote mNote PFNote "
    "Abschl vlJahrNote:V100;muendl Neu D1 D1E D2 D3 M1 M1a M1b M1c M2 M3 M4:I",
    "MSAPruefung|SchNummer Jahrgang Fach|SchNummer:I;Jahrgang:V20;Fach:V100;sNote mNote PFNote ZeugnNote:V10;"
    "D1 D1E D2 D3 M1 M1a M1b M1c M2 M3 M4:I",
    "MSAPruefungTeiln|SchNummer Jahrgang Fach|SchNummer:I;Jahrgang:V20;Fach:V100;"
    "sNote D1 D1E D2 D3 M1 M1a M1b M1c M2 M3 M4:V10",
    "Kompetenzen|SchNummer Stufe KompArt|SchNummer:I;Stufe:V10;KompArt Komp1 Komp2 Komp3 Komp4 Zusatz:V100",
    "KompetenzenFach|SchNummer Stufe KompArt Fach|SchNummer:I;Stufe:V10;KompArt Komp1 Komp2 Komp3 Komp4 Zusatz:V100;"
    "Fach:V10",
    "Prognosen|SchNummer Stufe|SchNummer:I;Stufe:V10;Prognose Erlaeuterung:V100;Prognose10:V10",
    "Foerdern|SchNummer Stufe|SchNummer:I;Stufe:V10;Fach:V100",
    "ZwNotenSch|SchNummer FachKuerzel Datum|SchNummer:I;FachKuerzel:V10;Jahrgang:V100;Stufe:V10;KursArt schr1 schr2 "
    "Schrftl mndl1 Mndl2 Mndl Note LehrerKuerzel Datum:V100",
    "ZusatzLeistungen|SchNummer Stufe Art|SchNummer:I;Stufe:V10;Note Art Thema Zusatz:V100",
    "Vermerke|SchNummer Stufe|SchNummer:I;Stufe:V10;Vermerk:V100",
    "ZBemerkung|SchNummer Stufe|SchNummer:I;Stufe:V10;BemNeig BemNoten BemEntw:V100",
};

// What the first repair after the creation changes.
const char *const kCurrentChanges[] = {
    "Jahrgaenge|+|Jahresnoten5 Jahresnoten7 Jahresnoten8:I",
    "KurseSch|+|ID:Integer (10,0)",
    "Fremdsprachen|+|PraxThema:V500;PraxNote:V100",
    "Pruefungen|SchNummer Jahrgang KlStufe Fach Abschl|SchNummer:I;Jahrgang:V20;KlStufe:V10;Fach sNote mNote PFNote "
    "Abschl vlJahrNote:V100;muendl Neu1:I",
};

const char *const kIndexGolden[] = {
    "Schuelerindex|Schueler|SchNummer",
    "Lehrerindex|Lehrer|LehrerKuerzel",
    "Kurseindex|Kurse|KursNummer Jahrgang",
    "Notenindex|NotenSch|SchNummer FachKuerzel Stufe",
    "KurseSchindex|KurseSch|Stufe SchNummer",
};

struct Golden {
    QString table;
    QStringList key;
    QStringList columns;   // "name type"
};

QStringList expandColumns(const QString &groups)
{
    QStringList out;
    for (const QString &g : groups.split(QLatin1Char(';'))) {
        const QString names = g.section(QLatin1Char(':'), 0, 0);
        QString type = g.section(QLatin1Char(':'), 1);
        if (type == QLatin1String("I"))
            type = QStringLiteral("Integer");
        else if (type == QLatin1String("D"))
            type = QStringLiteral("Date");
        else if (type.startsWith(QLatin1Char('V')))
            type = QStringLiteral("VarChar(%1)").arg(type.mid(1));
        for (const QString &n : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            out << n + QLatin1Char(' ') + type;
    }
    return out;
}

QList<Golden> goldenSchema(bool current)
{
    QList<Golden> out;
    for (const char *line : kCreatedGolden) {
        const QStringList p = QString::fromUtf8(line).split(QLatin1Char('|'));
        out.append({p.at(0), p.at(1).split(QLatin1Char(' ')), expandColumns(p.at(2))});
    }
    if (current) {
        for (const char *line : kCurrentChanges) {
            const QStringList p = QString::fromUtf8(line).split(QLatin1Char('|'));
            for (Golden &g : out) {
                if (g.table != p.at(0))
                    continue;
                if (p.at(1) == QLatin1String("+")) {
                    g.columns << expandColumns(p.at(2));
                } else {
                    g.key = p.at(1).split(QLatin1Char(' '));
                    g.columns = expandColumns(p.at(2));
                }
            }
        }
    }
    return out;
}

// Normalised form of a type for comparison.
QString normType(QString t)
{
    return t.remove(QLatin1Char(' ')).toUpper();
}

// Compares an SQLite database with the golden schema, column by column.
// The rebuilt exam table is made anew, so only the created schema has its
// tables in creation order.
void compareWithGolden(Database &db, const QList<Golden> &golden, bool ordered)
{
    QStringList names;
    for (const Golden &g : golden)
        names << g.table;
    QStringList actualTables = db.tables();
    if (!ordered) {
        names.sort();
        actualTables.sort();
    }
    QCOMPARE(actualTables, names);
    for (const Golden &g : golden) {
        RecordSet c = db.select(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {g.table});
        QStringList actual;
        QMap<int, QString> keyByPos;
        for (; !c.eof(); c.moveNext()) {
            actual << c.text(0) + QLatin1Char(' ') + c.text(1);
            if (c.integer(2) > 0)
                keyByPos.insert(int(c.integer(2)), c.text(0).toLower());
        }
        QStringList expectedNorm, actualNorm;
        for (const QString &a : actual)
            actualNorm << a.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + normType(a.section(QLatin1Char(' '), 1));
        for (const QString &e : g.columns)
            expectedNorm << e.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + normType(e.section(QLatin1Char(' '), 1));
        QCOMPARE(actualNorm, expectedNorm);
        QStringList key;
        for (const QString &k : g.key)
            key << k.toLower();
        QCOMPARE(keyByPos.values(), key);
    }
}

} // namespace

class tst_schema : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_reported;

    // A fresh database of the engine; nullptr when a server may be missing.
    std::unique_ptr<TestDatabases::Fresh> fresh(const QString &engine)
    {
        bool mustFail = false;
        auto f = TestDatabases::makeOptional(engine, m_dir, &mustFail);
        if (mustFail)
            qFatal("database %s not available", qPrintable(engine));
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


    // The program's own lists agree with the written-out schema.
    void listsMatchGolden_data()
    {
        QTest::addColumn<bool>("current");
        QTest::newRow("created") << false;
        QTest::newRow("current") << true;
    }
    void listsMatchGolden()
    {
        QFETCH(bool, current);
        const QList<Golden> golden = goldenSchema(current);
        const QList<Schema::Table> &tables = current ? Schema::currentTables() : Schema::createdTables();
        QCOMPARE(tables.size(), golden.size());
        for (int i = 0; i < golden.size(); ++i) {
            const Schema::Table &t = tables.at(i);
            QCOMPARE(t.name, golden.at(i).table);
            QCOMPARE(t.key, golden.at(i).key);
            QStringList cols;
            for (const Schema::Column &c : t.columns)
                cols << c.name + QLatin1Char(' ') + c.type;
            QCOMPARE(cols, golden.at(i).columns);
        }
        QStringList indexes;
        for (const Schema::Index &x : Schema::currentIndexes())
            indexes << x.name + QLatin1Char('|') + x.table + QLatin1Char('|') + x.columns.join(QLatin1Char(' '));
        QStringList goldenIndexes;
        for (const char *x : kIndexGolden)
            goldenIndexes << QString::fromUtf8(x);
        QCOMPARE(indexes, goldenIndexes);
    }

    // A new SQLite file has exactly the written-out created schema, without
    // indexes; after the repair at the next opening, exactly the current one
    // with the five indexes.
    void databaseMatchesGolden()
    {
        auto f = fresh(QStringLiteral("sqlite"));
        QVERIFY(f);
        QVERIFY(globalsModule::DBNeu(*f->db));
        compareWithGolden(*f->db, goldenSchema(false), true);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f->db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"))
                     .toInt(),
                 0);
        SchemaRepair::run(*f->db);
        compareWithGolden(*f->db, goldenSchema(true), false);
        if (QTest::currentTestFailed())
            return;
        QStringList indexes;
        RecordSet rs = f->db->select(QStringLiteral(
            "SELECT name, tbl_name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cols;
            RecordSet c = f->db->select(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {rs.text(0)});
            for (; !c.eof(); c.moveNext())
                cols << c.text(0);
            indexes << rs.text(0) + QLatin1Char('|') + rs.text(1) + QLatin1Char('|') + cols.join(QLatin1Char(' '));
        }
        QStringList goldenIndexes;
        for (const char *x : kIndexGolden)
            goldenIndexes << QString::fromUtf8(x);
        QCOMPARE(indexes, goldenIndexes);
        // Dropped and created again: the created layout, without the repair's
        // additions and without indexes.
        QVERIFY(globalsModule::DBleeren(*f->db));
        QVERIFY(f->db->tables().isEmpty());
        QVERIFY(globalsModule::DBNeu(*f->db));
        compareWithGolden(*f->db, goldenSchema(false), true);
        QCOMPARE(f->db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"))
                     .toInt(),
                 0);
        QVERIFY(m_reported.isEmpty());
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
        // Dropping in a database without tables does nothing.
        QVERIFY(globalsModule::DBleeren(*f->db));
        QVERIFY(f->db->tables().isEmpty());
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
