// Benchmark of the program's bulk database work on a generated school, each
// beside a floor measured in the same run: the same rows loaded by the
// engine's own bulk path (COPY for PostgreSQL, a multi-row INSERT script
// through the mariadb client, SQLite's backup API). Prints a table; asserts
// nothing about time.
//
//   wabo-bench [--students N] [--type StS|Gy] [--prognoses-only]
//   wabo-bench --write-school FILE [--students N] [--type StS|Gy]
//
// --prognoses-only runs the prognosis refresh alone (SQLite, no servers).
//
// The servers come from the environment as for the tests (WABO_TEST_PG_*,
// WABO_TEST_MYSQL_*); scripts/bench.sh starts throwaway ones.

#include "FixtureSchool.h"
#include "ScriptedUserInteraction.h"
#include "TestDatabases.h"

#include "core/Clock.h"
#include "core/Jahrgangsarchiv.h"
#include "core/globalsModule.h"
#include "db/ProgressView.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "qualification/Prognoselauf.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <libpq-fe.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

void say(const QString &text)
{
    fprintf(stderr, "%s\n", qPrintable(text));
}

[[noreturn]] void fail(const QString &text)
{
    say(QStringLiteral("wabo-bench: ") + text);
    exit(1);
}

double seconds(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e9;
}

// A progress view that lets the caller wait for the end of a copy.
class WaitingView : public ProgressView {
public:
    void addMsg(qint64 number, const QString &text) override
    {
        ++errors;
        say(QStringLiteral("  Meldung %1: %2").arg(number).arg(text));
    }
    void finished() override { done = true; }
    void runs() override {}
    void doStep() override {}
    void setMaxSteps(qint64) override {}
    void wait()
    {
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        QCoreApplication::processEvents();
    }
    std::atomic<bool> done{false};
    std::atomic<int> errors{0};
};

FixtureSchool::Options schoolOptions(int students, const QString &type)
{
    FixtureSchool::Options o;
    o.students = students;
    o.yearGroups = 4;
    o.classesPerYearGroup = qMax(1, students / (o.yearGroups * 26));
    o.halfYears = 4;
    o.schoolType = type;
    // The year groups are those of today's school year (it begins in August).
    const QDate today = Clock::today();
    o.schoolYear = today.month() >= 8 ? today.year() : today.year() - 1;
    return o;
}

std::shared_ptr<SQLManagement::SqliteDBHandle> openSqlite(const QString &file)
{
    auto db = std::make_shared<SQLManagement::SqliteDBHandle>(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file));
    if (!db->connect())
        fail(QStringLiteral("%1: %2").arg(file, db->errorMessage()));
    return db;
}

// The program's tables with their rows, read from an SQLite file.
struct TableRows {
    QString name;
    RecordSet rows;
};
QList<TableRows> readTables(const QString &file)
{
    auto db = openSqlite(file);
    QList<TableRows> out;
    for (const Schema::Table &t : Schema::createdTables()) {
        RecordSet rs = db->select(QStringLiteral("SELECT * FROM ") + t.name);
        if (!rs.isValid())
            fail(db->errorMessage());
        out.append({t.name, rs});
    }
    db->close();
    return out;
}

qint64 rowCount(const QList<TableRows> &tables)
{
    qint64 n = 0;
    for (const TableRows &t : tables)
        n += t.rows.rowCount();
    return n;
}

// A fresh server database with the program's current schema.
std::unique_ptr<TestDatabases::Fresh> freshWithSchema(const QString &engine, const QTemporaryDir &dir)
{
    auto f = TestDatabases::make(engine, dir);
    if (!f)
        fail(QStringLiteral("Server %1 nicht erreichbar").arg(engine));
    if (!Schema::createCurrent(*f->db))
        fail(f->db->errorMessage());
    return f;
}

std::shared_ptr<Database> takeShared(TestDatabases::Fresh &f)
{
    return std::shared_ptr<Database>(f.db.release());
}

// --- floors ---------------------------------------------------------------

double backupApiFloor(const QString &file, const QString &into)
{
    auto db = openSqlite(file);
    const double t = seconds([&] {
        if (!db->backupTo(into))
            fail(db->errorMessage());
    });
    db->close();
    return t;
}

QByteArray csvField(const RecordSet &rs, int col)
{
    if (rs.isNull(col))
        return QByteArray();
    QByteArray v = rs.text(col).toUtf8();
    v.replace('"', "\"\"");
    return '"' + v + '"';
}

double copyFloor(const QList<TableRows> &tables, const QString &database)
{
    const QByteArray conninfo = QStringLiteral("host=%1 port=%2 user=%3 password=%4 dbname=%5")
                                    .arg(qEnvironmentVariable("WABO_TEST_PG_HOST"), qEnvironmentVariable("WABO_TEST_PG_PORT"),
                                         qEnvironmentVariable("WABO_TEST_PG_USER"),
                                         qEnvironmentVariable("WABO_TEST_PG_PASSWORD"), database)
                                    .toUtf8();
    return seconds([&] {
        PGconn *c = PQconnectdb(conninfo.constData());
        if (PQstatus(c) != CONNECTION_OK)
            fail(QString::fromUtf8(PQerrorMessage(c)));
        PQclear(PQexec(c, "BEGIN"));
        for (const TableRows &t : tables) {
            if (t.rows.rowCount() == 0)
                continue;
            QStringList cols;
            for (int i = 0; i < t.rows.columnCount(); ++i)
                cols << t.rows.columnName(i);
            const QByteArray sql = QStringLiteral("COPY %1 (%2) FROM STDIN WITH (FORMAT csv)")
                                       .arg(t.name, cols.join(QStringLiteral(", ")))
                                       .toUtf8();
            PGresult *r = PQexec(c, sql.constData());
            if (PQresultStatus(r) != PGRES_COPY_IN)
                fail(QString::fromUtf8(PQerrorMessage(c)));
            PQclear(r);
            QByteArray buf;
            RecordSet rs = t.rows;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                for (int i = 0; i < rs.columnCount(); ++i) {
                    if (i)
                        buf += ',';
                    buf += csvField(rs, i);
                }
                buf += '\n';
            }
            PQputCopyData(c, buf.constData(), int(buf.size()));
            PQputCopyEnd(c, nullptr);
            r = PQgetResult(c);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                fail(t.name + QStringLiteral(": ") + QString::fromUtf8(PQerrorMessage(c)));
            PQclear(r);
        }
        PQclear(PQexec(c, "COMMIT"));
        PQfinish(c);
    });
}

QByteArray sqlValue(const RecordSet &rs, int col)
{
    if (rs.isNull(col))
        return QByteArrayLiteral("NULL");
    QByteArray v = rs.text(col).toUtf8();
    v.replace('\\', "\\\\");
    v.replace('\'', "\\'");
    return '\'' + v + '\'';
}

double insertScriptFloor(const QList<TableRows> &tables, const QString &database, const QString &scriptFile)
{
    QFile f(scriptFile);
    if (!f.open(QIODevice::WriteOnly))
        fail(scriptFile);
    f.write("SET NAMES utf8mb4;\nSET autocommit = 0;\n");
    for (const TableRows &t : tables) {
        QStringList cols;
        for (int i = 0; i < t.rows.columnCount(); ++i)
            cols << t.rows.columnName(i);
        const QByteArray head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(t.name, cols.join(QStringLiteral(", "))).toUtf8();
        RecordSet rs = t.rows;
        int n = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++n) {
            f.write(n % 1000 == 0 ? (n ? ";\n" + head : head) : QByteArrayLiteral(","));
            QByteArray row = "(";
            for (int i = 0; i < rs.columnCount(); ++i) {
                if (i)
                    row += ',';
                row += sqlValue(rs, i);
            }
            f.write(row + ')');
        }
        if (n)
            f.write(";\n");
    }
    f.write("COMMIT;\n");
    f.close();
    return seconds([&] {
        QProcess p;
        p.setStandardInputFile(scriptFile);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("mariadb"),
                {QStringLiteral("--no-defaults"), QStringLiteral("-h"), qEnvironmentVariable("WABO_TEST_MYSQL_HOST"),
                 QStringLiteral("-P"), qEnvironmentVariable("WABO_TEST_MYSQL_PORT"), QStringLiteral("-u"),
                 qEnvironmentVariable("WABO_TEST_MYSQL_USER"),
                 QStringLiteral("-p") + qEnvironmentVariable("WABO_TEST_MYSQL_PASSWORD"), database});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            fail(QStringLiteral("mariadb-Skript gescheitert"));
    });
}

// --- the program's work ---------------------------------------------------

// Runs a copy on the copy thread (started by `start` with the view) and
// waits for its end; fails on any reported error.
double copyRun(const QString &what, const std::function<bool(ProgressViewPtr)> &start)
{
    auto view = std::make_shared<WaitingView>();
    const double t = seconds([&] {
        if (!start(view))
            fail(what + QStringLiteral(" ließ sich nicht starten."));
        view->wait();
    });
    if (view->errors)
        fail(what + QStringLiteral(" meldete Fehler."));
    return t;
}

double restore(const std::shared_ptr<Database> &main, const QString &file)
{
    return copyRun(QStringLiteral("Die Wiederherstellung"),
                   [&](ProgressViewPtr v) { return globalsModule::startServerRestore(main, file, v); });
}

double backup(const std::shared_ptr<Database> &main, const QString &file)
{
    const double t = copyRun(QStringLiteral("Die Sicherung"),
                             [&](ProgressViewPtr v) { return globalsModule::startServerBackup(main, file, v); });
    if (!QFileInfo::exists(file))
        fail(QStringLiteral("Die Sicherung wurde nicht gespeichert."));
    return t;
}

struct Line {
    QString what, floorKind;
    double time = 0, floor = 0;
};

void printTable(const QList<Line> &lines, qint64 rows, int students)
{
    printf("Generierte Schule: %d Schüler, %lld Zeilen\n\n", students, rows);
    printf("%-40s %10s %10s  %-24s %8s\n", "Vorgang", "Zeit [s]", "Boden [s]", "Boden", "Faktor");
    for (const Line &l : lines)
        printf("%-40s %10.3f %10.3f  %-24s %8.1f\n", qPrintable(l.what), l.time, l.floor, qPrintable(l.floorKind),
               l.floor > 0 ? l.time / l.floor : 0.0);
    printf("\nZiel: Faktor höchstens 3 (keine Prüfung, nur Anzeige).\n");
}

// The prognosis refresh of every student of the year group in class 10, on
// a copy of the school (SQLite), beside the plain reads of the rows the
// refresh needs: one query per table for all students of the year group.
Line prognosen(const QString &school, const QString &jahrgang, const QString &folder)
{
    const QString file = folder + QStringLiteral("/Prognosen.rbd");
    if (!QFile::copy(school, file))
        fail(QStringLiteral("Die Schule ließ sich nicht kopieren."));
    auto db = openSqlite(file);
    globalsModule::WaboDb = db;
    Jahrgaenge_Klassen::Jhrg = jahrgang;
    Jahrgaenge_Klassen::Hj = 2;
    Jahrgaenge_Klassen::stufe = QStringLiteral("102");
    Jahrgaenge_Klassen::JahrgDatenLesen();

    QList<qint64> schueler;
    for (RecordSet rs = db->select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY SchNummer"),
                                   {jahrgang});
         !rs.eof(); rs.moveNext())
        schueler << rs.integer(0);

    const QString imJahrgang = QStringLiteral(" WHERE SchNummer IN (SELECT SchNummer FROM Schueler WHERE Jahrgang = ?)");
    const QList<QPair<QString, QVariantList>> lesen{
        {QStringLiteral("SELECT * FROM Schueler WHERE Jahrgang = ?"), {jahrgang}},
        // The grades of the stage and, for the half-year count of a year
        // grade, of the first half-year of the class level.
        {QStringLiteral("SELECT * FROM NotenSch") + imJahrgang + QStringLiteral(" AND Stufe IN (?, ?)"),
         {jahrgang, Jahrgaenge_Klassen::stufe, Jahrgaenge_Klassen::stufe.left(2) + QLatin1Char('1')}},
        {QStringLiteral("SELECT * FROM KurseSch WHERE Jahrgang = ? AND Stufe = ?"), {jahrgang, Jahrgaenge_Klassen::stufe}},
        {QStringLiteral("SELECT * FROM Kurse WHERE Jahrgang = ? AND Stufe = ?"), {jahrgang, Jahrgaenge_Klassen::stufe}},
        {QStringLiteral("SELECT * FROM Faecher"), {}},
        {QStringLiteral("SELECT * FROM Fremdsprachen") + imJahrgang, {jahrgang}},
        {QStringLiteral("SELECT * FROM Zusatzleistungen") + imJahrgang, {jahrgang}},
        {QStringLiteral("SELECT * FROM Pruefungen WHERE Jahrgang = ?"), {jahrgang}},
        {QStringLiteral("SELECT * FROM MSAPruefung WHERE Jahrgang = ?"), {jahrgang}},
        {QStringLiteral("SELECT * FROM Prognosen") + imJahrgang, {jahrgang}},
    };
    auto lesenAlle = [&] {
        for (const auto &[sql, werte] : lesen)
            if (!db->select(sql, werte).isValid())
                fail(db->errorMessage());
    };
    // Both are timed on a warm cache (the rows are read once before), in
    // three alternating rounds; the fastest round of each counts, since the
    // machine's other work can only slow a round down. The first refresh
    // inserts the prognoses, the later ones update them.
    lesenAlle();
    Line l{QStringLiteral("Prognosen von %1 Schülern (SQLite)").arg(schueler.size()),
           QStringLiteral("Lesen der Zeilen (Ziel 2)")};
    l.time = l.floor = std::numeric_limits<double>::max();
    for (int runde = 0; runde < 3; ++runde) {
        l.time = qMin(l.time, seconds([&] { Prognosen::PrognoseBer(schueler, Jahrgaenge_Klassen::stufe); }));
        l.floor = qMin(l.floor, seconds(lesenAlle));
    }
    globalsModule::WaboDb.reset();
    db->close();
    return l;
}

int writeSchool(const QString &file, int students, const QString &type)
{
    if (QFileInfo::exists(file))
        fail(QStringLiteral("Die Datei %1 gibt es schon; sie wird nicht überschrieben.").arg(file));
    FixtureSchool::Summary s;
    auto db = FixtureSchool::createSqlite(file, schoolOptions(students, type), &s);
    if (!db)
        fail(QStringLiteral("Die Schule konnte nicht geschrieben werden."));
    db->close();
    printf("%s: %d Schüler, %d Klassen, %d Kurse, %d Noten, Jahrgänge %s\n", qPrintable(file), s.students, s.classes,
           s.courses, s.grades, qPrintable(s.yearGroups.join(QStringLiteral(", "))));
    return 0;
}

int bench(int students, const QString &type, bool nurPrognosen)
{
    QTemporaryDir dir;
    ScriptedUserInteraction ui;
    const QString school = dir.filePath(QStringLiteral("Schule.rbd"));
    FixtureSchool::Summary summary;
    {
        auto db = FixtureSchool::createSqlite(school, schoolOptions(students, type), &summary);
        if (!db)
            fail(QStringLiteral("Die Schule konnte nicht erzeugt werden."));
        db->close();
    }
    const QList<TableRows> tables = readTables(school);
    QList<Line> lines;
    lines << prognosen(school, summary.yearGroups.value(summary.yearGroups.size() - 1), dir.path());
    if (nurPrognosen) {
        printTable(lines, rowCount(tables), summary.students);
        return 0;
    }

    // Restore into PostgreSQL: that database is then the main database of
    // the backup and the archive.
    auto pgFresh = freshWithSchema(QStringLiteral("postgre"), dir);
    auto pg = takeShared(*pgFresh);
    Line l{QStringLiteral("Wiederherstellung in PostgreSQL"), QStringLiteral("COPY")};
    l.time = restore(pg, school);
    {
        auto floorDb = freshWithSchema(QStringLiteral("postgre"), dir);
        floorDb->db->close();
        l.floor = copyFloor(tables, floorDb->cleanupName);
    }
    lines << l;

    auto myFresh = freshWithSchema(QStringLiteral("mysql"), dir);
    auto my = takeShared(*myFresh);
    l = {QStringLiteral("Wiederherstellung in MariaDB"), QStringLiteral("INSERT-Skript (mariadb)")};
    l.time = restore(my, school);
    {
        auto floorDb = freshWithSchema(QStringLiteral("mysql"), dir);
        floorDb->db->close();
        l.floor = insertScriptFloor(tables, floorDb->cleanupName, dir.filePath(QStringLiteral("floor.sql")));
    }
    lines << l;
    my->close();

    const QString copy = dir.filePath(QStringLiteral("Sicherung.rbd"));
    l = {QStringLiteral("Sicherung PostgreSQL -> SQLite"), QStringLiteral("SQLite-Backup-API")};
    l.time = backup(pg, copy);
    l.floor = backupApiFloor(copy, dir.filePath(QStringLiteral("Sicherung-api.rbd")));
    lines << l;

    // One year group: archived from PostgreSQL, inserted into an empty one.
    const QString jahrgang = summary.yearGroups.value(0);
    const QString folder = dir.filePath(QStringLiteral("Archiv"));
    QDir().mkpath(folder);
    QString archive;
    l = {QStringLiteral("Archiv eines Jahrgangs (PostgreSQL)"), QStringLiteral("SQLite-Backup-API")};
    l.time = seconds([&] { archive = globalsModule::JahrgangArchivieren(*pg, jahrgang, QStringLiteral("BEN"), folder); });
    if (archive.isEmpty())
        fail(QStringLiteral("Das Archiv ließ sich nicht schreiben: ") + ui.messages().join(QLatin1Char('\n')));
    l.floor = backupApiFloor(archive, dir.filePath(QStringLiteral("Archiv-api.rbd")));
    lines << l;

    auto intoFresh = freshWithSchema(QStringLiteral("postgre"), dir);
    l = {QStringLiteral("Einfügen des Jahrgangs (PostgreSQL)"), QStringLiteral("COPY")};
    bool inserted = false;
    l.time = seconds([&] { inserted = globalsModule::JahrgangEinfuegen(*intoFresh->db, archive); });
    if (!inserted)
        fail(QStringLiteral("Das Einfügen ist gescheitert: ") + ui.messages().join(QLatin1Char('\n')));
    {
        auto floorDb = freshWithSchema(QStringLiteral("postgre"), dir);
        floorDb->db->close();
        l.floor = copyFloor(readTables(archive), floorDb->cleanupName);
    }
    lines << l;
    intoFresh->db->close();
    pg->close();

    printTable(lines, rowCount(tables), summary.students);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString writeTo, type = QStringLiteral("StS");
    int students = 1000;
    bool nurPrognosen = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args.at(i);
        const QString next = args.value(i + 1);
        if (a == QLatin1String("--write-school") && !next.isEmpty()) {
            writeTo = next;
            ++i;
        } else if (a == QLatin1String("--students") && next.toInt() > 0) {
            students = next.toInt();
            ++i;
        } else if (a == QLatin1String("--prognoses-only")) {
            nurPrognosen = true;
        } else if (a == QLatin1String("--type") && (next == QLatin1String("StS") || next == QLatin1String("Gy"))) {
            type = next;
            ++i;
        } else {
            fail(QStringLiteral("Aufruf: wabo-bench [--write-school DATEI] [--students N] [--type StS|Gy] [--prognoses-only]"));
        }
    }
    if (!writeTo.isEmpty())
        return writeSchool(QFileInfo(writeTo).absoluteFilePath(), students, type);
    return bench(students, type, nurPrognosen);
}
