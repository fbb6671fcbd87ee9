#include "db/SchemaRepair.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace SchemaRepair {

namespace {

using Schema::Column;
using Schema::Table;

Column vc(const QString &name, int width)
{
    return Column{name, QStringLiteral("VarChar(%1)").arg(width)};
}
Column integer(const QString &name)
{
    return Column{name, QStringLiteral("Integer")};
}

// What the database holds, read from its catalogue once and kept up to date
// while the steps add to it. Asking the catalogue instead of running a
// failing select keeps a server transaction usable.
class Catalog {
public:
    explicit Catalog(Database &db) : m_db(db)
    {
        for (const QString &t : db.tables())
            m_tables.insert(t.toLower());
    }
    bool hasTable(const QString &t) const { return m_tables.contains(t.toLower()); }
    bool hasColumn(const QString &t, const QString &c)
    {
        if (!hasTable(t))
            return false;
        const QString key = t.toLower();
        if (!m_columns.contains(key)) {
            QSet<QString> cols;
            for (const ColumnInfo &ci : m_db.columns(t))
                cols.insert(ci.name.toLower());
            m_columns.insert(key, cols);
        }
        return m_columns.value(key).contains(c.toLower());
    }
    void tableAdded(const Table &t)
    {
        m_tables.insert(t.name.toLower());
        QSet<QString> cols;
        for (const Column &c : t.columns)
            cols.insert(c.name.toLower());
        m_columns.insert(t.name.toLower(), cols);
    }
    void columnAdded(const QString &t, const QString &c)
    {
        hasColumn(t, c);
        m_columns[t.toLower()].insert(c.toLower());
    }

private:
    Database &m_db;
    QSet<QString> m_tables;
    QHash<QString, QSet<QString>> m_columns;
};

// One step of the schema upgrade: when the probe column (empty: the table
// itself) is missing, create the table or add the columns.
struct Step {
    QString table;
    QString probe;
    QList<QPair<QString, Column>> adds; // table, column
    Table create;                       // used when adds is empty
};

Step addStep(const QString &table, const QString &probe, const QList<Column> &cols)
{
    Step s;
    s.table = table;
    s.probe = probe;
    for (const Column &c : cols)
        s.adds.append({table, c});
    return s;
}

Step createStep(const QString &probe, const Table &t)
{
    Step s;
    s.table = t.name;
    s.probe = probe;
    s.create = t;
    return s;
}

Table repairTable(const QString &name, const QList<QPair<QString, int>> &widths, const QStringList &drop = {})
{
    Table t = Schema::createdTable(name);
    for (const auto &w : widths)
        t.columns[t.indexOf(w.first)].type = QStringLiteral("VarChar(%1)").arg(w.second);
    for (const QString &d : drop)
        t.columns.removeAt(t.indexOf(d));
    return t;
}

QList<Step> buildSteps()
{
    const QString sn = QStringLiteral("SchNummer");
    QList<Step> s;
    s << createStep(sn, Schema::createdTable(QStringLiteral("Pruefungen")));
    s << createStep(sn, Schema::createdTable(QStringLiteral("MSAPruefung")));
    s << createStep(sn, Schema::createdTable(QStringLiteral("MSAPruefungTeiln")));
    s << addStep(QStringLiteral("Prognosen"), QStringLiteral("Prognose10"), {vc(QStringLiteral("Prognose10"), 10)});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("PF1"),
                 {vc(QStringLiteral("PF1"), 100), vc(QStringLiteral("PF2"), 100)});
    {
        QList<Column> cols;
        for (const char *n : {"D1", "D1E", "D2", "D3", "M1", "M1a", "M1b", "M1c", "M2", "M3", "M4"})
            cols << vc(QString::fromLatin1(n), 10);
        s << addStep(QStringLiteral("MSAPruefungTeiln"), QStringLiteral("M1"), cols);
    }
    s << addStep(QStringLiteral("NiveauSch"), QStringLiteral("Stufe"), {vc(QStringLiteral("Stufe"), 10)});
    s << addStep(QStringLiteral("Jahrgaenge"), QStringLiteral("Jahresnoten5"),
                 {integer(QStringLiteral("Jahresnoten5")), integer(QStringLiteral("Jahresnoten7")),
                  integer(QStringLiteral("Jahresnoten8"))});
    s << addStep(QStringLiteral("Kurse"), QStringLiteral("Schule"), {vc(QStringLiteral("Schule"), 10)});
    s << addStep(QStringLiteral("KurseSch"), QStringLiteral("ID"), {Column{QStringLiteral("ID"), QStringLiteral("Integer (10,0)")}});
    {
        QList<Column> za, lb;
        for (int level = 5; level <= 10; ++level) {
            for (int half = 1; half <= 2; ++half)
                za << vc(QStringLiteral("ZA%1%2").arg(level, 2, 10, QLatin1Char('0')).arg(half), 200);
            lb << vc(QStringLiteral("Lb%1").arg(level, 2, 10, QLatin1Char('0')), 200);
        }
        s << addStep(QStringLiteral("Jahrgaenge"), QStringLiteral("ZA051"), za);
        s << addStep(QStringLiteral("Jahrgaenge"), QStringLiteral("Lb05"), lb);
    }
    s << createStep(sn, Schema::createdTable(QStringLiteral("KompetenzenFach")));
    s << createStep(sn, repairTable(QStringLiteral("ZBemerkung"),
                                    {{QStringLiteral("BemNeig"), 1000}, {QStringLiteral("BemNoten"), 1000},
                                     {QStringLiteral("BemEntw"), 3000}}));
    s << createStep(QStringLiteral("Stufe"), Schema::createdTable(QStringLiteral("Vermerke")));
    s << addStep(QStringLiteral("Faecher"), QStringLiteral("Hauptfach"), {vc(QStringLiteral("Hauptfach"), 100)});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("Abschluss9"), {vc(QStringLiteral("Abschluss9"), 100)});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("AbschlussPr9"), {vc(QStringLiteral("AbschlussPr9"), 10)});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("SchSprachen"), {vc(QStringLiteral("SchSprachen"), 100)});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("AbschlPr10ESA"),
                 {vc(QStringLiteral("AbschlPr10ESA"), 10), vc(QStringLiteral("AbschlPr10MSA"), 10)});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("StatusArt"), {integer(QStringLiteral("StatusArt"))});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("Abschluss"), {vc(QStringLiteral("Abschluss"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("Schrftl"), {vc(QStringLiteral("Schrftl"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("PrfGew"), {integer(QStringLiteral("PrfGew"))});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("Art"), {vc(QStringLiteral("Art"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("NoteJahr"), {vc(QStringLiteral("NoteJahr"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("NoteHj2"), {vc(QStringLiteral("NoteHJ2"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("schr1"), {vc(QStringLiteral("schr1"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("schr2"), {vc(QStringLiteral("schr2"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("mndl1"), {vc(QStringLiteral("mndl1"), 100)});
    s << addStep(QStringLiteral("NotenSch"), QStringLiteral("Mndl2"), {vc(QStringLiteral("Mndl2"), 100)});
    s << addStep(QStringLiteral("Kurse"), QStringLiteral("Gewichtung"), {vc(QStringLiteral("Gewichtung"), 10)});
    s << addStep(QStringLiteral("Kurse"), QStringLiteral("GewichtKl"), {vc(QStringLiteral("GewichtKl"), 15)});
    s << addStep(QStringLiteral("Kurse"), QStringLiteral("Kursname"), {vc(QStringLiteral("Kursname"), 100)});
    s << addStep(QStringLiteral("Pruefungen"), QStringLiteral("KlStufe"), {vc(QStringLiteral("KlStufe"), 10)});
    s << addStep(QStringLiteral("Kurse"), QStringLiteral("KursJgUebergr"), {vc(QStringLiteral("KursJgUebergr"), 100)});
    s << addStep(QStringLiteral("FehlzSch"), QStringLiteral("Versp"), {integer(QStringLiteral("Versp"))});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("MSAPruefung"), {vc(QStringLiteral("MSAPruefung"), 100)});
    s << addStep(QStringLiteral("MSAPruefung"), QStringLiteral("ZeugnNote"), {vc(QStringLiteral("ZeugnNote"), 100)});
    {
        Step st = addStep(QStringLiteral("Pruefungen"), QStringLiteral("Jahrgang"), {vc(QStringLiteral("Jahrgang"), 20)});
        st.adds.append({QStringLiteral("MSAPruefung"), vc(QStringLiteral("Jahrgang"), 20)});
        s << st;
    }
    s << addStep(QStringLiteral("Pruefungen"), QStringLiteral("Abschl"), {vc(QStringLiteral("Abschl"), 10)});
    s << addStep(QStringLiteral("Pruefungen"), QStringLiteral("muendl"), {integer(QStringLiteral("muendl"))});
    s << createStep(QString(), repairTable(QStringLiteral("ZusatzLeistungen"),
                                           {{QStringLiteral("Thema"), 300}, {QStringLiteral("Zusatz"), 300}}));
    s << createStep(QString(), repairTable(QStringLiteral("Prognosen"), {{QStringLiteral("Erlaeuterung"), 500}},
                                           {QStringLiteral("Prognose10")}));
    s << createStep(QString(), Schema::createdTable(QStringLiteral("Foerdern")));
    s << createStep(QString(), Schema::createdTable(QStringLiteral("ZwNotenSch")));
    s << addStep(QStringLiteral("ZwNotenSch"), QStringLiteral("Jahrgang"), {vc(QStringLiteral("Jahrgang"), 100)});
    s << addStep(QStringLiteral("Jahrgaenge"), QStringLiteral("JgWP5"), {vc(QStringLiteral("JgWP5"), 200)});
    for (int area = 1; area <= 5; ++area) {
        for (int level = 5; level <= 10; ++level) {
            const QString c = QStringLiteral("JgWP%1_%2").arg(area).arg(level, 2, 10, QLatin1Char('0'));
            s << addStep(QStringLiteral("Jahrgaenge"), c, {vc(c, 200)});
        }
    }
    for (int level = 5; level <= 10; ++level) {
        const QString c = QStringLiteral("JahrgFaecher%1").arg(level, 2, 10, QLatin1Char('0'));
        s << addStep(QStringLiteral("Jahrgaenge"), c, {vc(c, 200)});
    }
    s << addStep(QStringLiteral("Jahrgaenge"), QStringLiteral("WP_1"), {Column{QStringLiteral("WP_1"), QStringLiteral("VarChar")}});
    s << addStep(QStringLiteral("Schueler"), QStringLiteral("AbschlussBem"), {Column{QStringLiteral("AbschlussBem"), QStringLiteral("VarChar(500)"), true}});
    s << addStep(QStringLiteral("Fremdsprachen"), QStringLiteral("PraxThema"), {Column{QStringLiteral("PraxThema"), QStringLiteral("VarChar(500)"), true}});
    s << addStep(QStringLiteral("Fremdsprachen"), QStringLiteral("PraxNote"), {vc(QStringLiteral("PraxNote"), 100)});
    return s;
}

const QList<Step> &steps()
{
    static const QList<Step> s = buildSteps();
    return s;
}

bool indexExists(Database &db, const QString &name)
{
    RecordSet rs;
    switch (db.kind()) {
    case DbKind::SQLite:
        rs = db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND lower(name) = lower(?)"), {name});
        break;
    case DbKind::PostgreSQL:
        rs = db.select(QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() AND lower(indexname) = lower(?)"),
                       {name});
        break;
    case DbKind::MySQL:
        rs = db.select(QStringLiteral("SELECT index_name FROM information_schema.statistics WHERE table_schema = DATABASE() AND lower(index_name) = lower(?)"),
                       {name});
        break;
    }
    return rs.isValid() && !rs.eof();
}

// ---------------------------------------------------------------------------
// Row access for the corrections: by rowid on SQLite, by primary key on a
// server (which has no rowid).

QString selectWithKey(Database &db, const QString &table, const QStringList &cols, const QString &where)
{
    QStringList parts;
    if (db.isSQLite())
        parts << QStringLiteral("rowid AS wabo_rid");
    else
        parts << Schema::currentTable(table).key;
    parts << cols;
    return QStringLiteral("SELECT ") + parts.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table
        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
}

bool updateRow(Database &db, const QString &table, const QString &column, const QVariant &value, const RecordSet &rs)
{
    QVariantList params{value};
    QString where;
    if (db.isSQLite()) {
        where = QStringLiteral("rowid = ?");
        params << rs.value(QStringLiteral("wabo_rid"));
    } else {
        QStringList conds;
        for (const QString &k : Schema::currentTable(table).key) {
            conds << k + QStringLiteral(" = ?");
            params << rs.value(k);
        }
        where = conds.join(QStringLiteral(" AND "));
    }
    return db.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + column + QStringLiteral(" = ? WHERE ")
                          + where,
                      params);
}

void correctClassLetters(Database &db)   // A
{
    RecordSet rs = db.select(selectWithKey(db, QStringLiteral("Klassen"), {QStringLiteral("KlasseKurz"), QStringLiteral("KlasseID")}, {}));
    for (; !rs.eof(); rs.moveNext()) {
        const QString kurz = rs.text(QStringLiteral("KlasseKurz"));
        if (!rs.text(QStringLiteral("KlasseID")).isEmpty() || kurz.isEmpty())
            continue;
        updateRow(db, QStringLiteral("Klassen"), QStringLiteral("KlasseID"), kurz.right(1).toLower(), rs);
    }
}

void correctEmptyDate(Database &db, const QString &column)   // B
{
    RecordSet rs = db.select(selectWithKey(db, QStringLiteral("Schueler"), {column}, {}));
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.text(column).trimmed().isEmpty())
            updateRow(db, QStringLiteral("Schueler"), column, QDate(1900, 1, 1), rs);
    }
}

void correctQuotedDashes(Database &db)   // C
{
    RecordSet rs = db.select(selectWithKey(db, QStringLiteral("Faecher"), {QStringLiteral("FachZusatz")}, {}));
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.text(QStringLiteral("FachZusatz")).trimmed() == QLatin1String("\"---\""))
            updateRow(db, QStringLiteral("Faecher"), QStringLiteral("FachZusatz"), QStringLiteral("---"), rs);
    }
}

void correctCrossYearMarker(Database &db)   // D
{
    db.execute(QStringLiteral("UPDATE Kurse SET KursJgUebergr = ? WHERE KursJgUebergr = ?"), {QString(QLatin1String("")), QStringLiteral("0")});
}

void correctCourseNames(Database &db, const Hooks &hooks)   // E
{
    RecordSet rs = db.select(selectWithKey(db, QStringLiteral("Kurse"), {QStringLiteral("Kursname"), QStringLiteral("FachKuerzel")},
                                           QStringLiteral("Kursname = ?")),
                             {QStringLiteral("0")});
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("FachKuerzel"));
        const QString name = hooks.fachname ? hooks.fachname(code) : code;
        updateRow(db, QStringLiteral("Kurse"), QStringLiteral("Kursname"), name, rs);
    }
}

void correctMembershipNumbers(Database &db)   // F
{
    RecordSet rs = db.select(selectWithKey(db, QStringLiteral("KurseSch"), {QStringLiteral("ID")}, QStringLiteral("ID = ? OR ID IS NULL")),
                             {0});
    qint64 next = 0;
    if (!db.isSQLite() && rs.rowCount() > 0)
        next = db.scalar(QStringLiteral("SELECT MAX(ID) FROM KurseSch")).toLongLong();
    for (; !rs.eof(); rs.moveNext()) {
        // SQLite: the row's own rowid; a server has none, so the rows get
        // the next free numbers.
        const qint64 id = db.isSQLite() ? rs.integer(QStringLiteral("wabo_rid")) : ++next;
        updateRow(db, QStringLiteral("KurseSch"), QStringLiteral("ID"), id, rs);
    }
}

void correctGenderCodes(Database &db)   // G
{
    RecordSet rs = db.select(selectWithKey(db, QStringLiteral("Schueler"), {QStringLiteral("Geschl")},
                                           QStringLiteral("Geschl = ? OR Geschl = ? OR Geschl = ? OR Geschl = ?")),
                             {QStringLiteral("weiblich"), QStringLiteral("männlich"), QStringLiteral("W"), QStringLiteral("M")});
    for (; !rs.eof(); rs.moveNext()) {
        const QString g = rs.text(QStringLiteral("Geschl"));
        QString to;
        if (g == QLatin1String("weiblich") || g == QLatin1String("W"))
            to = QStringLiteral("w");
        else if (g == QStringLiteral("männlich") || g == QLatin1String("M"))
            to = QStringLiteral("m");
        if (!to.isEmpty())
            updateRow(db, QStringLiteral("Schueler"), QStringLiteral("Geschl"), to, rs);
    }
}

// ---------------------------------------------------------------------------
// Rebuilds

enum class Copy { Int, Text, IntAsText, Zero };
struct CopyCol {
    QString name;    // column of the current layout
    QString readAs;  // name under which it is read
    Copy how;
};

QString keyText(DbKind kind, const QVariantList &values, const QList<int> &keyPos)
{
    QStringList parts;
    for (int p : keyPos) {
        QString s = values.at(p).toString();
        if (kind == DbKind::MySQL) {
            // The server runs utf8mb4_bin: case counts ('K' is not 'k'),
            // trailing blanks do not (PAD SPACE).
            while (s.endsWith(QLatin1Char(' ')))
                s.chop(1);
        }
        parts << s;
    }
    return parts.join(QChar(0x1f));
}

bool failWith(Database &db, const QString &message)
{
    reportDbError(QStringLiteral("Datenbankfehler: ") + (message.isEmpty() ? db.errorMessage() : message));
    return false;
}

bool rebuild(Database &db, const QString &table, const QString &staging, const QList<CopyCol> &cols)
{
    const Table &def = Schema::currentTable(table);
    const DbKind kind = db.kind();
    bool hasSource = db.hasTable(table);

    // A staging table left behind by an interrupted earlier run: when the
    // table itself is gone, the staging table holds its rows in the current
    // layout and takes its place; otherwise it is stale and goes.
    if (db.hasTable(staging)) {
        if (!hasSource) {
            if (!db.tryExecute(QStringLiteral("ALTER TABLE ") + staging + QStringLiteral(" RENAME TO ") + table))
                return failWith(db, {});
            hasSource = true;
            if (db.hasColumn(table, QStringLiteral("Neu1")))
                return true;
        } else if (!db.tryExecute(QStringLiteral("DROP TABLE ") + staging)) {
            return failWith(db, {});
        }
    }

    // Read every row first; the result is held in memory, so no statement
    // of the old table is open when it is dropped.
    QStringList names;
    for (const CopyCol &c : cols)
        names << c.name;
    QList<int> keyPos;
    for (const QString &k : def.key) {
        for (int i = 0; i < cols.size(); ++i) {
            if (cols.at(i).name.compare(k, Qt::CaseInsensitive) == 0)
                keyPos << i;
        }
    }
    QVector<QVariantList> rows;
    if (hasSource) {
        RecordSet rs = db.trySelect(QStringLiteral("SELECT * FROM ") + table
                                    + (db.isSQLite() ? QStringLiteral(" ORDER BY rowid") : QString()));
        if (!rs.isValid())
            return failWith(db, {});
        for (const CopyCol &c : cols) {
            if (c.how != Copy::Zero && rs.columnIndex(c.readAs) < 0)
                return failWith(db, QStringLiteral("In der Tabelle %1 fehlt die Spalte %2.").arg(table, c.name));
        }
        QSet<QString> seen;
        int doubled = 0;
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList v;
            for (const CopyCol &c : cols) {
                switch (c.how) {
                case Copy::Int: v << rs.integer(c.readAs); break;
                case Copy::Text: v << rs.text(c.readAs); break;
                case Copy::Zero: v << qint64(0); break;
                case Copy::IntAsText: {
                    const QString t = rs.text(c.readAs);
                    // SQLite keeps the text as it is; a server column of
                    // integer type takes a number or no value.
                    if (kind == DbKind::SQLite)
                        v << t;
                    else if (t.trimmed().isEmpty())
                        v << QVariant();
                    else
                        v << rs.integer(c.readAs);
                    break;
                }
                }
            }
            // Of rows with equal keys the first one read stays.
            const QString k = keyText(kind, v, keyPos);
            if (seen.contains(k)) {
                ++doubled;
                continue;
            }
            seen.insert(k);
            rows.append(v);
        }
        // Rows the new key cannot take twice are never dropped in silence.
        if (doubled > 0)
            reportDbError(QStringLiteral("Beim Umbau der Tabelle %1 wurden %2 Zeilen nicht übernommen, weil ihr "
                                         "Schlüssel schon bei einer anderen Zeile steht.")
                              .arg(table)
                              .arg(doubled));
    }

    auto fill = [&](const QString &into) { return db.insertRows(into, names, rows); };

    if (kind != DbKind::MySQL) {
        // Schema changes are transactional here: one unit does it all.
        Transaction tx(db);
        bool ok = db.execute(Schema::createStatement(kind, def, staging)) && fill(staging);
        if (ok && hasSource)
            ok = db.execute(QStringLiteral("DROP TABLE ") + table);
        ok = ok && db.execute(Schema::createStatement(kind, def)) && fill(table)
            && db.execute(QStringLiteral("DROP TABLE ") + staging);
        Q_UNUSED(ok);
        return tx.commit();
    }

    // MySQL commits every schema change at once. The old table is replaced
    // only after the copy is complete, by one atomic rename.
    const QString old = table + QStringLiteral("Alt");
    db.tryExecute(QStringLiteral("DROP TABLE IF EXISTS ") + old);
    if (!db.execute(Schema::createStatement(kind, def, staging)))
        return failWith(db, {});
    {
        Transaction tx(db);
        fill(staging);
        if (!tx.commit()) {
            db.tryExecute(QStringLiteral("DROP TABLE ") + staging);
            return false;
        }
    }
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + staging).toLongLong() != rows.size()) {
        db.tryExecute(QStringLiteral("DROP TABLE ") + staging);
        return failWith(db, QStringLiteral("Die Kopie der Tabelle %1 ist unvollständig.").arg(table));
    }
    const QString rename = hasSource ? QStringLiteral("RENAME TABLE %1 TO %2, %3 TO %1").arg(table, old, staging)
                                     : QStringLiteral("RENAME TABLE %1 TO %2").arg(staging, table);
    if (!db.execute(rename)) {
        const QString msg = db.errorMessage();
        db.tryExecute(QStringLiteral("DROP TABLE ") + staging);
        return failWith(db, msg);
    }
    if (hasSource)
        db.tryExecute(QStringLiteral("DROP TABLE ") + old);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------

bool upgradeSchema(Database &db)
{
    const DbKind kind = db.kind();
    Catalog cat(db);
    Transaction tx(db);
    for (const Step &s : steps()) {
        const bool present = s.probe.isEmpty() ? cat.hasTable(s.table) : cat.hasColumn(s.table, s.probe);
        if (present)
            continue;
        if (s.adds.isEmpty()) {
            // A table that exists without its probe column cannot be
            // created again; it is left as it is.
            if (cat.hasTable(s.create.name))
                continue;
            if (db.execute(Schema::createStatement(kind, s.create)))
                cat.tableAdded(s.create);
            continue;
        }
        for (const auto &a : s.adds) {
            if (!cat.hasTable(a.first) || cat.hasColumn(a.first, a.second.name))
                continue;
            if (db.execute(QStringLiteral("ALTER TABLE ") + a.first + QStringLiteral(" ADD Column ") + a.second.name
                           + QLatin1Char(' ') + Schema::columnSql(kind, a.first, a.second)))
                cat.columnAdded(a.first, a.second.name);
        }
    }
    for (const Schema::Index &i : Schema::currentIndexes()) {
        if (!cat.hasTable(i.table) || indexExists(db, i.name))
            continue;
        bool allColumns = true;
        for (const QString &c : i.columns)
            allColumns = allColumns && cat.hasColumn(i.table, c);
        if (allColumns)
            db.execute(Schema::createIndexStatement(i));
    }
    return tx.commit();
}

QList<Cleanup> cleanupDeletes(DbKind kind)
{
    // MySQL's LENGTH counts bytes; the subject code is measured in characters.
    const QString len = kind == DbKind::MySQL ? QStringLiteral("CHAR_LENGTH") : QStringLiteral("LENGTH");
    const QVariantList none;
    const QVariantList zero{0};
    const QVariantList empty{QString(QLatin1String(""))};
    return {
        {QStringLiteral("Kurse"), len + QStringLiteral("(FachKuerzel) <> 3"), none},
        {QStringLiteral("NotenSch"), len + QStringLiteral("(FachKuerzel) <> 3"), none},
        {QStringLiteral("Pruefungen"), QStringLiteral("Abschl <> ? AND Abschl <> ?"), {QStringLiteral("ESA"), QStringLiteral("MSA")}},
        {QStringLiteral("Pruefungen"), QStringLiteral("Jahrgang = ? OR Jahrgang IS NULL"), empty},
        {QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = ?"), empty},
        {QStringLiteral("Kurse"), QStringLiteral("FachKuerzel IS NULL"), none},
        {QStringLiteral("Klassen"), QStringLiteral("Jahrgang IS NULL"), none},
        {QStringLiteral("Lehrer"), QStringLiteral("LehrerKuerzel IS NULL"), none},
        {QStringLiteral("Schueler"), QStringLiteral("SchNummer = ?"), zero},
        {QStringLiteral("Schueler"), QStringLiteral("Jahrgang = ?"), empty},
        {QStringLiteral("Schueler"), QStringLiteral("Jahrgang IS NULL"), none},
        {QStringLiteral("NotenSch"), QStringLiteral("FachKuerzel = ?"), empty},
        {QStringLiteral("NotenSch"), QStringLiteral("FachKuerzel IS NULL"), none},
        {QStringLiteral("ZwNotenSch"), QStringLiteral("Datum = ?"), empty},
        {QStringLiteral("ZwNotenSch"), QStringLiteral("Datum IS NULL"), none},
        {QStringLiteral("NotenSch"), QStringLiteral("SchNummer = ?"), zero},
        {QStringLiteral("KurseSch"), QStringLiteral("SchNummer = ?"), zero},
        {QStringLiteral("KurseSch"), QStringLiteral("SchNummer IS NULL"), none},
        {QStringLiteral("Kompetenzen"), QStringLiteral("KompArt IS NULL"), none},
        {QStringLiteral("NiveauSch"), QStringLiteral("Stufe = ?"), empty},
        {QStringLiteral("NiveauSch"), QStringLiteral("Stufe IS NULL"), none},
        {QStringLiteral("Pruefungen"), QStringLiteral("Abschl = ?"), empty},
        {QStringLiteral("Pruefungen"), QStringLiteral("Abschl IS NULL"), none},
    };
}

bool correctData(Database &db, const Hooks &hooks, Result *result)
{
    Result local;
    Result &r = result ? *result : local;
    Catalog cat(db);
    auto has = [&cat](const QString &t, const QStringList &cols) {
        for (const QString &c : cols) {
            if (!cat.hasColumn(t, c))
                return false;
        }
        return true;
    };
    const QList<Cleanup> deletes = cleanupDeletes(db.kind());
    // Only tables the database has; a missing table has nothing to delete.
    QList<Cleanup> applicable;
    static const QRegularExpression ident(QStringLiteral("([A-Za-z_]+)(?=\\)|\\s)"));
    for (const Cleanup &d : deletes) {
        // The column the condition tests (inside LENGTH(...) or before a blank).
        const QString column = ident.match(d.condition).captured(1);
        if (cat.hasColumn(d.table, column))
            applicable << d;
    }
    // A backup copy before the first delete that would remove rows.
    bool anyToRemove = false;
    for (const Cleanup &d : applicable) {
        const QVariant n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + d.table + QStringLiteral(" WHERE ") + d.condition,
                                     d.params);
        if (n.toLongLong() > 0) {
            anyToRemove = true;
            break;
        }
    }
    if (anyToRemove && hooks.backup) {
        r.backupPath = hooks.backup(db);
        if (r.backupPath.isEmpty()) {
            r.deletesSkipped = true;
            if (hooks.inform)
                hooks.inform(QStringLiteral("Die Datenbank enthält unvollständige oder ungültige Datensätze. Sie wurden nicht "
                                            "entfernt, weil keine Sicherungskopie angelegt werden konnte."));
        }
    }

    Transaction tx(db);
    if (has(QStringLiteral("Klassen"), {QStringLiteral("KlasseKurz"), QStringLiteral("KlasseID")}))
        correctClassLetters(db);
    for (const QString &c : {QStringLiteral("Gebtag"), QStringLiteral("Eintritt"), QStringLiteral("Abgang")}) {
        if (has(QStringLiteral("Schueler"), {c}))
            correctEmptyDate(db, c);
    }
    if (has(QStringLiteral("Faecher"), {QStringLiteral("FachZusatz")}))
        correctQuotedDashes(db);
    if (has(QStringLiteral("Kurse"), {QStringLiteral("KursJgUebergr")}))
        correctCrossYearMarker(db);
    if (has(QStringLiteral("Kurse"), {QStringLiteral("Kursname"), QStringLiteral("FachKuerzel")}))
        correctCourseNames(db, hooks);
    if (has(QStringLiteral("KurseSch"), {QStringLiteral("ID")}))
        correctMembershipNumbers(db);
    if (has(QStringLiteral("Schueler"), {QStringLiteral("Geschl")}))
        correctGenderCodes(db);

    QList<QPair<QString, int>> removed;
    if (!r.deletesSkipped) {
        for (const Cleanup &d : applicable) {
            const int n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + d.table + QStringLiteral(" WHERE ") + d.condition,
                                    d.params)
                              .toInt();
            if (n <= 0)
                continue;
            db.execute(QStringLiteral("DELETE FROM ") + d.table + QStringLiteral(" WHERE ") + d.condition, d.params);
            bool found = false;
            for (auto &p : removed) {
                if (p.first == d.table) {
                    p.second += n;
                    found = true;
                }
            }
            if (!found)
                removed.append({d.table, n});
        }
    }
    if (!tx.commit())
        return false;
    r.removed = removed;
    if (!removed.isEmpty() && hooks.inform) {
        QStringList lines;
        for (const auto &p : removed)
            lines << QStringLiteral("%1: %2").arg(p.first).arg(p.second);
        QString text = QStringLiteral("Beim Prüfen der Datenbank wurden unvollständige oder ungültige Datensätze entfernt:\n")
            + lines.join(QLatin1Char('\n'));
        if (!r.backupPath.isEmpty())
            text += QStringLiteral("\n\nDer Stand davor ist gesichert in:\n") + r.backupPath;
        hooks.inform(text);
    }
    return true;
}

bool bringToCurrentSchema(Database &db)
{
    bool ok = upgradeSchema(db);
    if (!db.hasColumn(QStringLiteral("NotenSch"), QStringLiteral("Neu1")))
        ok = globalsModule::NotenschKorrektur(db) && ok;
    if (!db.hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("Neu1")))
        ok = globalsModule::PruefungKorrektur(db) && ok;
    return ok;
}

Result run(Database &db, const Hooks &hooks)
{
    Result r;
    if (db.isSQLite())
        db.tryExecute(QStringLiteral("VACUUM"));
    r.schemaOk = upgradeSchema(db);
    r.dataOk = correctData(db, hooks, &r);
    if (!db.hasColumn(QStringLiteral("NotenSch"), QStringLiteral("Neu1")))
        r.gradesRebuilt = globalsModule::NotenschKorrektur(db);
    if (!db.hasColumn(QStringLiteral("Pruefungen"), QStringLiteral("Neu1")))
        r.examsRebuilt = globalsModule::PruefungKorrektur(db);
    return r;
}

} // namespace SchemaRepair

namespace globalsModule {

using SchemaRepair::Copy;
using SchemaRepair::CopyCol;

bool NotenschKorrektur(Database &db)
{
    const auto t = [](const char *n) { return CopyCol{QString::fromLatin1(n), QString::fromLatin1(n), Copy::Text}; };
    const QList<CopyCol> cols{
        {QStringLiteral("SchNummer"), QStringLiteral("Schnummer"), Copy::Int},
        t("FachKuerzel"), t("Stufe"), t("KursArt"), t("Niveau"), t("schr1"), t("schr2"),
        {QStringLiteral("Schrftl"), QStringLiteral("schrftl"), Copy::Text},
        t("mndl1"),
        {QStringLiteral("Mndl2"), QStringLiteral("mndl2"), Copy::Text},
        {QStringLiteral("Mndl"), QStringLiteral("mndl"), Copy::Text},
        t("Note"),
        {QStringLiteral("NoteHJ2"), QStringLiteral("NoteHj2"), Copy::Text},
        t("Art"), t("Prf"),
        {QStringLiteral("PrfGew"), QStringLiteral("PrfGew"), Copy::IntAsText},
        t("NoteJahr"),
        {QStringLiteral("Fehlzeit"), QStringLiteral("Fehlzeit"), Copy::Int},
        {QStringLiteral("ueFehlzeit"), QStringLiteral("ueFehlzeit"), Copy::Int},
        {QStringLiteral("Versp"), QStringLiteral("Versp"), Copy::Int},
        t("LehrerKuerzel"),
    };
    return SchemaRepair::rebuild(db, QStringLiteral("NotenSch"), QStringLiteral("NotenSchNeu"), cols);
}

bool PruefungKorrektur(Database &db)
{
    const auto t = [](const char *n) { return CopyCol{QString::fromLatin1(n), QString::fromLatin1(n), Copy::Text}; };
    const QList<CopyCol> cols{
        {QStringLiteral("SchNummer"), QStringLiteral("Schnummer"), Copy::Int},
        t("Jahrgang"), t("KlStufe"), t("Fach"), t("sNote"), t("mNote"), t("PFNote"), t("Abschl"), t("vlJahrNote"),
        {QStringLiteral("muendl"), QStringLiteral("muendl"), Copy::Int},
        {QStringLiteral("Neu1"), QStringLiteral("Neu1"), Copy::Zero},
    };
    return SchemaRepair::rebuild(db, QStringLiteral("Pruefungen"), QStringLiteral("PruefungNeu"), cols);
}

} // namespace globalsModule
